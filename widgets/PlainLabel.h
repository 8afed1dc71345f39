// A label of plain text that asks a layout for the sizes QLabel would, but
// shapes its text once. QLabel lays its text out afresh for every size it is
// asked (three for its least size alone), each time shaping every word
// again, which in Devanagari costs twice what it does in English; the main
// window's captions and links did so some sixty times on the way to being
// shown. The sizes are remembered as well, with all they depend on.
#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QString>

#include <memory>

class QTextLayout;

class PlainLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PlainLabel(const QString& text, QWidget* parent = nullptr);
  ~PlainLabel() override;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

 protected:
  void changeEvent(QEvent* event) override;

  Qt::LayoutDirection TextDirection() const;
  // The room kept on the side the text is set against, when drawn.
  int DrawnIndent() const;

 private:
  // A size found for a width, with all else it depends on.
  struct Measured {
    int width = -1;
    QString text;
    QFont font;
    QMargins margins;
    int frame = 0, margin = 0, indent = 0, dpi = 0;
    Qt::Alignment alignment;
    bool wordWrap = false, mnemonic = false;
    QSize least, most;
    QSize size;  // none yet
    bool SameAs(const Measured& o) const;
  };
  Measured Now(int width) const;
  // The size for `width` (-1: none in particular), remembered.
  QSize Remembered(int width) const;
  QSize SizeFor(int width) const;
  // Whether QLabel would hide the text's ampersands and underline its mnemonic.
  bool ShowsMnemonic() const;
  // The rectangle QFontMetrics::boundingRect(0, 0, width, kUnbounded, flags,
  // text()) gives, from the text shaped once.
  QRect TextExtent(int width, int flags) const;
  // Whether TextExtent can lay the text out itself: no tabs, breaks or
  // mnemonics to turn into something else first, nothing right to left.
  bool LaysOutItself(int flags) const;

  static constexpr int kUnbounded = 2000;  // QLabel's own bound on a text's extent

  // The widths a layout asks: none, the least, one line and the few it tries.
  mutable Measured measured_[6];  // the latest first
  // The text shaped, its lines laid out again for each width.
  mutable std::unique_ptr<QTextLayout> laidOut_;
  mutable int laidOutDpi_ = 0;
};
