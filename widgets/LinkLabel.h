// A label that reads as a web link: link colour, underlined, a hand pointer,
// and clicked() on a left click, or on Enter or Space when it has the
// keyboard (Tab stops on it). Screen readers see a link they can press.
// Windows connect it to one of the product's web pages (WebPages.h).
#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QString>

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

  // Whether Tab stops on the link (it does unless a window says otherwise).
  void setKeyboardFollowable(bool on);

  // Follows the link, as a click does.
  void Follow() { emit clicked(); }

  // Measured and drawn as QLabel does a plain text of its own, and
  // remembered. A label that takes the focus would otherwise lay its text
  // out as a document, again for each size asked (three links took a tenth
  // of the main window's start, a fifth in Hindi).
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

 signals:
  void clicked();

 protected:
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // A size found for a width, with all else it depends on.
  struct Measured {
    int width = -1;
    QString text;
    QFont font;
    QMargins margins;
    int frame = 0, margin = 0, indent = 0, dpi = 0;
    Qt::Alignment alignment;
    bool wordWrap = false;
    QSize least, most;
    QSize size;  // none yet
    bool SameAs(const Measured& o) const;
  };
  Measured Now(int width) const;
  // The size for `width` (-1: none in particular), remembered.
  QSize Remembered(int width) const;
  QSize SizeFor(int width) const;
  Qt::LayoutDirection TextDirection() const;
  // The room kept on the side the text is set against, when drawn.
  int DrawnIndent() const;

  static constexpr int kUnbounded = 2000;  // QLabel's own bound on a text's extent

  bool pressed_ = false;
  // The widths a layout asks: none, the least, one line and the few it tries.
  mutable Measured measured_[6];  // the latest first
};
