// A single-line box that shows a value and takes no typing. Assistive tools
// see read-only text, not an editable field (a read-only QLineEdit still
// calls itself editable to them).
#pragma once

#include <QLineEdit>

class ReadOnlyBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit ReadOnlyBox(QWidget* parent = nullptr);

  // Where the caret stands, in the box's coordinates (for assistive tools).
  QRect CaretRect() const { return cursorRect(); }
};
