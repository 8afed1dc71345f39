// A label that reads as a web link: link colour, underlined, a hand pointer,
// and clicked() on a left click, or on Enter or Space when it has the
// keyboard (Tab stops on it). Screen readers see a link they can press.
// Windows connect it to one of the product's web pages (WebPages.h).
#pragma once

#include <QString>

#include "widgets/PlainLabel.h"

// Measured and drawn as QLabel does a plain text of its own: a label that
// takes the focus would otherwise lay its text out as a document, again for
// each size asked (three links took a tenth of the main window's start, a
// fifth in Hindi).
class LinkLabel : public PlainLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

  // Whether Tab stops on the link (it does unless a window says otherwise).
  void setKeyboardFollowable(bool on);

  // Follows the link, as a click does.
  void Follow() { emit clicked(); }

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
