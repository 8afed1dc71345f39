// The key filter of the numeric boxes: only digits get in, whether typed,
// pasted or dropped. Anything else is refused with "Only Numbers Are
// Accepted" and the box keeps its text. Text the program sets with setText()
// is not filtered, and neither is it cut to the typing limit.
#pragma once

#include <QClipboard>
#include <QHash>
#include <QObject>

class QDropEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

class DigitsOnlyFilter : public QObject {
  Q_OBJECT

 public:
  // Messages are shown over `owner`.
  explicit DigitsOnlyFilter(QWidget* owner);

  // Filters `box`; with a typingLimit above 0 no more than that many
  // characters can be typed or pasted into it.
  void Watch(QLineEdit* box, int typingLimit = 0);

  // True for the character codes a numeric box takes from the keyboard: the
  // digits 0 to 9 and Backspace.
  static bool AcceptDigitsOnly(char32_t code);

  static constexpr char kRefusal[] = QT_TRANSLATE_NOOP("DigitsOnlyFilter", "Only Numbers Are Accepted");

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnKeyPress(QLineEdit* box, QKeyEvent* event);
  bool OnDrop(QLineEdit* box, QDropEvent* event);
  void ShowContextMenu(QLineEdit* box, const QPoint& globalPos);
  void Paste(QLineEdit* box, QClipboard::Mode mode);
  // Room left for typed or pasted characters once the selection is replaced.
  int Room(QLineEdit* box) const;
  void Refuse();

  QWidget* owner_;
  QHash<QObject*, int> limits_;
};
