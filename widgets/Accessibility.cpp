/*
 * Gives three of the program's widget classes their accessible interfaces through one factory that
 * Qt consults for each object. The factory picks by class name. A LinkLabel becomes a Link that
 * can be pressed, which calls Follow. A ReadOnlyBox becomes read-only text whose value, caret and
 * selection come straight from the box. A PromotionPanel becomes a plain Grouping. Any other class
 * gets null, which leaves it to Qt's own interfaces. The factory has to be installed before a
 * widget's interface is first asked for, which is why LinkLabel's constructor calls
 * InstallAccessibleInterfaces.
 */
#include "widgets/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <QFontMetrics>

#include "widgets/LinkLabel.h"
#include "widgets/PromotionPanel.h"
#include "widgets/ReadOnlyBox.h"

namespace widgets {

namespace {

// A link label: role Link, named by its text, and pressable, so assistive
// tools can follow it as a click or Enter would.
class LinkInterface final : public QAccessibleWidget {
 public:
  explicit LinkInterface(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    // An explicit accessible name wins, and the label's visible text is the name only when none
    // was set.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Link()->text();
    return QAccessibleWidget::text(t);
  }

  // Press comes first, ahead of whatever actions the base widget interface offers.
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

  // Press goes through Follow, so assistive tools trigger the same clicked() signal a mouse click
  // does.
  void doAction(const QString& action) override {
    if (action == pressAction())
      Link()->Follow();
    else
      QAccessibleWidget::doAction(action);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    // Return and Space are the keys advertised, and LinkLabel's keyPressEvent also takes keypad
    // Enter.
    if (action == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  LinkLabel* Link() const { return static_cast<LinkLabel*>(widget()); }
};

// A read-only single-line box: text that can be read, selected and walked
// with the caret, but not edited.
class ReadOnlyTextInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  // The EditableText role makes readers treat the box as a text field, and state() then marks it
  // read-only and not editable.
  explicit ReadOnlyTextInterface(ReadOnlyBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  // Without this cast only Name and Value would be exposed, and readers could not walk the text by
  // character or read the selection.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Box()->text();
    return QAccessibleWidget::text(t);
  }

  // QAccessibleTextInterface
  QString text(int start, int end) const override { return Box()->text().mid(start, end - start); }
  // Counts QString code units, the same units the caret and selection offsets use.
  int characterCount() const override { return static_cast<int>(Box()->text().size()); }
  int cursorPosition() const override { return Box()->cursorPosition(); }
  void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
  int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
  // Both ends are zeroed first, so a caller asking for any index but 0, or asking when nothing is
  // selected, gets an empty range.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Box()->hasSelectedText()) return;
    *start = Box()->selectionStart();
    *end = *start + Box()->selectionLength();
  }
  // The box holds at most one selection, so adding one replaces the existing one.
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { Box()->deselect(); }
  // The interface gives an end, the box wants a length: start 2 and end 5 select 3 characters.
  void setSelection(int, int start, int end) override { Box()->setSelection(start, end - start); }
  // Brings the substring into view by putting the caret at its start, and the end is ignored.
  void scrollToSubstring(int start, int) override { Box()->setCursorPosition(start); }
  // Reports one attribute run, empty, over the whole text.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
  // The point arrives in screen coordinates and is mapped into the box before asking for the caret
  // position there.
  int offsetAtPoint(const QPoint& point) const override {
    return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
  }
  // Finds where the text begins from the caret's rectangle, then steps to the character. For
  // example, with the caret rect centred at x 100 and the text before the caret 40 pixels wide,
  // the text starts at 60. Offset 2, whose preceding text is 15 wide, then lands at x 75. Past the
  // end the width is 1.
  QRect characterRect(int offset) const override {
    const ReadOnlyBox* box = Box();
    const QFontMetrics metrics(box->font());
    const QString shown = box->text();
    const QRect field = box->CaretRect();  // the caret's line: top and height of the text
    const int caretX = metrics.horizontalAdvance(shown.left(box->cursorPosition()));
    const int x = field.center().x() - caretX + metrics.horizontalAdvance(shown.left(offset));
    const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
    return QRect(box->mapToGlobal(QPoint(x, field.top())), QSize(width, field.height()));
  }

 private:
  ReadOnlyBox* Box() const { return static_cast<ReadOnlyBox*>(widget()); }
};

// Null and non-widget objects are refused. The static_casts hold only because the class name has
// already matched.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("LinkLabel")) return new LinkInterface(static_cast<LinkLabel*>(object));
  if (className == QLatin1String("ReadOnlyBox")) return new ReadOnlyTextInterface(static_cast<ReadOnlyBox*>(object));
  // a framed panel would otherwise be told as a frame, which readers take for a window
  if (className == QLatin1String("PromotionPanel"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
  return nullptr;
}

}  // namespace

// The static's initialiser runs once, so installFactory is called on the first call only, and
// later calls just read the flag.
void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace widgets
