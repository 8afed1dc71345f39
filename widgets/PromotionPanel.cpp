/*
 * Builds a framed panel with two wrapping, centred link labels in a stacked layout, so only one
 * shows at a time; each opens its own web page when clicked. BringToFront picks the link shown.
 * Front reports it, taking any widget other than the co-brand link as the fully-branded one.
 */
#include "widgets/PromotionPanel.h"

#include <QStackedLayout>

#include "widgets/Accessibility.h"
#include "widgets/LinkLabel.h"
#include "widgets/ProductText.h"
#include "widgets/WebPages.h"
#include "widgets/WindowLook.h"

PromotionPanel::PromotionPanel(const char* coBrandName, const QString& coBrandText, QWidget* parent)
    : QFrame(parent) {
  widgets::InstallAccessibleInterfaces();
  using widgets::Named;
  setObjectName(QStringLiteral("fraFullBrand"));
  setFrameShape(QFrame::StyledPanel);
  setAccessibleName(tr("Offers"));
  coBrandLink_ = Named(new LinkLabel(coBrandText, this), coBrandName);
  fullBrandLink_ = Named(new LinkLabel(widgets::FullBrandPromotion(), this), "lblFullBrand");
  for (LinkLabel* link : {coBrandLink_, fullBrandLink_}) {
    link->setWordWrap(true);
    link->setAlignment(Qt::AlignCenter);
    link->setMargin(6);  // the stacked layout leaves no room inside the frame
  }
  connect(fullBrandLink_, &LinkLabel::clicked, this, [] { widgets::OpenFullyBrandedPage(); });
  connect(coBrandLink_, &LinkLabel::clicked, this, [] { widgets::OpenCoBrandPage(); });
  stack_ = new QStackedLayout(this);
  stack_->addWidget(coBrandLink_);
  stack_->addWidget(fullBrandLink_);
  // A stacked layout shows the first widget added, here the co-brand link, so the fully-branded
  // link is brought to front explicitly.
  stack_->setCurrentWidget(fullBrandLink_);
}

void PromotionPanel::BringToFront(Promotion promotion) {
  stack_->setCurrentWidget(promotion == Promotion::FullBrand ? fullBrandLink_ : coBrandLink_);
}

PromotionPanel::Promotion PromotionPanel::Front() const {
  return stack_->currentWidget() == coBrandLink_ ? Promotion::CoBrand : Promotion::FullBrand;
}
