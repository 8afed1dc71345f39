/*
 * Builds the modal about box: the product picture on the left, and beside it the caption as a bold
 * title, a rule, the product description, a business text with a link, a home-page link and the
 * licence and credits, with OK at the bottom right. Each link opens its web page through the
 * widgets helpers, and OK accepts the dialog. The three wrapped paragraphs get one fixed width and
 * the height they need at it, and the box is fixed at the natural size of its layout.
 */
#include "shell/frmAbout.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assets/Pictures.h"
#include "platform/Platform.h"
#include "widgets/LinkLabel.h"
#include "widgets/ProductText.h"
#include "widgets/WebPages.h"
#include "widgets/WindowLook.h"

namespace {

constexpr int kPictureSide = 96;  // logical pixels

// A wrapping label in plain-text format, so any markup in the text is shown as written rather than
// rendered; the object name is read as Latin-1.
QLabel* Wrapped(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QString::fromLatin1(platform::kWindowCaption));
  setModal(true);
  widgets::UseVerdana(this);

  QLabel* productPicture = widgets::ProductPicture(this, kPictureSide, "Picture1");

  auto* title = new QLabel(QString::fromLatin1(platform::kWindowCaption), this);
  title->setObjectName(QStringLiteral("Label2"));
  QFont titleFont = title->font();
  titleFont.setBold(true);
  // The title is 1.4 times the label's own point size: a 10 point face gives 14 points.
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
  title->setFont(titleFont);

  auto* separator = new QFrame(this);
  separator->setObjectName(QStringLiteral("Line1"));
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);

  auto* description = Wrapped(widgets::ProductDescription(), "Label1", this);

  auto* moreDetailsLink = new LinkLabel(widgets::MoreDetailsLink(), this);
  moreDetailsLink->setObjectName(QStringLiteral("lblCoBrand"));
  connect(moreDetailsLink, &LinkLabel::clicked, this, [] { widgets::OpenFullyBrandedPage(); });

  auto* business = Wrapped(widgets::BusinessOpportunity(), "Label3", this);

  auto* homePageLink = new LinkLabel(widgets::HomePageLink(), this);
  homePageLink->setObjectName(QStringLiteral("lblHomePage"));
  connect(homePageLink, &LinkLabel::clicked, this, [] { widgets::OpenHomePage(); });

  auto* licence = Wrapped(widgets::LicenceAndCredits(), "lblLicence", this);
  licence->setForegroundRole(QPalette::PlaceholderText);  // small print, quieter than the text

  auto* okButton = new QPushButton(tr("OK"), this);
  okButton->setObjectName(QStringLiteral("cmdOK"));
  // As the default button, OK is what Enter presses.
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

  // Picture on the left, the text beside it, OK at the bottom right.
  auto* text = new QVBoxLayout;
  text->setSpacing(6);
  text->addWidget(title);
  text->addWidget(separator);
  text->addWidget(description);
  text->addSpacing(8);
  text->addWidget(business);
  text->addWidget(moreDetailsLink, 0, Qt::AlignLeft);
  text->addSpacing(8);
  text->addWidget(homePageLink, 0, Qt::AlignLeft);
  text->addSpacing(8);
  text->addWidget(licence);

  auto* body = new QHBoxLayout;
  body->setSpacing(18);
  body->addWidget(productPicture, 0, Qt::AlignTop);
  body->addLayout(text, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(okButton);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 18, 18, 14);
  layout->addLayout(body);
  layout->addSpacing(8);
  layout->addLayout(buttons);

  // A fixed measure for the text, so the wrapped paragraphs get the height
  // they need at that width and the box its natural size.
  const int measure = fontMetrics().averageCharWidth() * 58;
  // The measure is 58 average character widths of the dialog's font, so 406 pixels at 7 pixels a
  // character. Each paragraph is fixed at that width, and heightForWidth gives the height its
  // wrapped text takes there, so the layout can neither stretch nor squeeze it.
  for (QLabel* label : {description, business, licence}) label->setFixedSize(measure, label->heightForWidth(measure));
  // With SetFixedSize the dialog takes its layout's size hint, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
