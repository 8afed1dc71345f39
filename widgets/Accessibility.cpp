#include "widgets/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "widgets/LinkLabel.h"
#include "widgets/PromotionPanel.h"

namespace accessibility {

namespace {

// A link label: role Link, named by its text, and pressable, so assistive
// tools can follow it as a click or Enter would.
class LinkInterface final : public QAccessibleWidget {
 public:
  explicit LinkInterface(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Link()->text();
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

  void doAction(const QString& action) override {
    if (action == pressAction())
      Link()->Follow();
    else
      QAccessibleWidget::doAction(action);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  LinkLabel* Link() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("LinkLabel")) return new LinkInterface(static_cast<LinkLabel*>(object));
  // a framed panel would otherwise be told as a frame, which readers take for a window
  if (className == QLatin1String("PromotionPanel"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
  return nullptr;
}

}  // namespace

void InstallInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace accessibility
