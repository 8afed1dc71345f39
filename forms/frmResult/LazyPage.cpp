#include "forms/frmResult/LazyPage.h"

#include <QCoreApplication>
#include <QLayout>

namespace forms {

void LazyPage::showEvent(QShowEvent* event) {
  if (!built_) {
    built_ = true;
    Build();
    // Shown and laid out now, as if they had been there all along (a
    // layout would show them only after this event).
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
    if (layout()) layout()->activate();
    // and the area the page scrolls in sized to it now, before anything is
    // drawn at the size the empty page had
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }
  QWidget::showEvent(event);
}

}  // namespace forms
