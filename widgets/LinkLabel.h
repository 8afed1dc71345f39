// A label that reads as a web link: link colour, underlined, a hand pointer,
// and clicked() on a left click. Windows connect it to a modHelp page.
#pragma once

#include <QLabel>

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

  // Lets the keyboard reach the link too: Tab stops on it, Enter or Space
  // follows it.
  void setKeyboardFollowable(bool on);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool pressed_ = false;
};
