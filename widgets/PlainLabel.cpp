#include "widgets/PlainLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <iterator>
#include <utility>

PlainLabel::PlainLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setTextFormat(Qt::PlainText); }

PlainLabel::~PlainLabel() = default;

bool PlainLabel::Measured::SameAs(const Measured& o) const {
  return width == o.width && text == o.text && font == o.font && margins == o.margins && frame == o.frame &&
         margin == o.margin && indent == o.indent && dpi == o.dpi && alignment == o.alignment &&
         wordWrap == o.wordWrap && mnemonic == o.mnemonic && least == o.least && most == o.most;
}

PlainLabel::Measured PlainLabel::Now(int width) const {
  return {width,       text(),     font(),          contentsMargins(), frameWidth(),  margin(), indent(),
          logicalDpiY(), alignment(), wordWrap(), ShowsMnemonic(), minimumSize(), maximumSize(), QSize()};
}

QSize PlainLabel::Remembered(int width) const {
  Measured now = Now(width);
  const auto found =
      std::find_if(std::begin(measured_), std::end(measured_), [&](const Measured& m) { return m.SameAs(now); });
  if (found != std::end(measured_) && found->size.isValid()) {
    std::rotate(std::begin(measured_), found, found + 1);  // the latest first
    return measured_[0].size;
  }
  now.size = SizeFor(width);
  std::move_backward(std::begin(measured_), std::end(measured_) - 1, std::end(measured_));
  measured_[0] = std::move(now);
  return measured_[0].size;
}

Qt::LayoutDirection PlainLabel::TextDirection() const {
  return text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

int PlainLabel::DrawnIndent() const {
  // As QLabel: no indent given, but a frame: half an x in from it.
  int indent = this->indent();
  if (indent < 0 && frameWidth()) indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
  return std::max(indent, 0);
}

bool PlainLabel::ShowsMnemonic() const { return buddy() && text().contains(QLatin1Char('&')); }

QSize PlainLabel::SizeFor(int width) const {
  // As QLabel measures a plain text (QLabelPrivate::sizeForWidth).
  const QFontMetrics metrics = fontMetrics();
  const Qt::Alignment align = QStyle::visualAlignment(TextDirection(), alignment());
  int indent = this->indent();
  if (indent < 0 && frameWidth()) indent = metrics.horizontalAdvance(QLatin1Char('x')) - 2 * margin();
  indent = std::max(indent, 0);
  const QMargins around = contentsMargins();
  const int across = 2 * margin() + (align & (Qt::AlignLeft | Qt::AlignRight) ? indent : 0) + around.left() + around.right();
  const int down = 2 * margin() + (align & (Qt::AlignTop | Qt::AlignBottom) ? indent : 0) + around.top() + around.bottom();
  if (minimumWidth() > 0) width = std::max(width, minimumWidth());
  // Centring only rounds; the size is all that is wanted. QLabel expands tabs.
  int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs |
              (wordWrap() ? Qt::TextWordWrap : 0);
  if (ShowsMnemonic()) {
    flags |= Qt::TextShowMnemonic;
    QStyleOption option;
    option.initFrom(this);
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) flags |= Qt::TextHideMnemonic;
  }
  const bool tryWidths = width < 0 && wordWrap();
  if (tryWidths)
    width = std::min(metrics.averageCharWidth() * 80, maximumWidth());
  else if (width < 0)
    width = kUnbounded;
  width -= across;
  QRect box = TextExtent(width, flags);
  // A paragraph asked for no width in particular: narrower where it stays short.
  if (tryWidths && box.height() < 4 * metrics.lineSpacing() && box.width() > width / 2)
    box = TextExtent(width / 2, flags);
  if (tryWidths && box.height() < 2 * metrics.lineSpacing() && box.width() > width / 4)
    box = TextExtent(width / 4, flags);
  return QSize(box.width() + across, box.height() + down).expandedTo(minimumSize());
}

bool PlainLabel::LaysOutItself(int flags) const {
  if (flags & (Qt::TextShowMnemonic | Qt::AlignJustify) || text().isEmpty()) return false;
  for (const char32_t c : text().toUcs4()) {
    if (c == U'\t' || c == U'\n' || c == U'\r' || c == U'\x9c') return false;
    switch (QChar::direction(c)) {
      case QChar::DirR: case QChar::DirAL: case QChar::DirAN: case QChar::DirRLE: case QChar::DirRLO:
      case QChar::DirLRE: case QChar::DirLRO: case QChar::DirPDF: case QChar::DirRLI: case QChar::DirLRI:
      case QChar::DirFSI: case QChar::DirPDI:
        return false;
      default:
        break;
    }
  }
  return true;
}

QRect PlainLabel::TextExtent(int width, int flags) const {
  if (!LaysOutItself(flags)) return fontMetrics().boundingRect(0, 0, width, kUnbounded, flags, text());
  // As QFontMetrics lays a text out for its bounding rectangle, but with the
  // text shaped once: the layout is begun once and its lines laid out again
  // for each width.
  const QFont font = this->font();
  if (!laidOut_ || laidOut_->text() != text() || !(laidOut_->font() == font) || laidOutDpi_ != logicalDpiY()) {
    laidOut_ = std::make_unique<QTextLayout>(text(), font);
    laidOutDpi_ = logicalDpiY();
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    laidOut_->setTextOption(option);
    laidOut_->beginLayout();
  }
  const qreal leading = QFontMetricsF(font).leading();
  const qreal lineWidth = flags & Qt::TextWordWrap ? std::max<qreal>(0, width) : 0x01000000;
  qreal height = -leading, widest = 0;
  laidOut_->clearLayout();
  for (QTextLine line = laidOut_->createLine(); line.isValid(); line = laidOut_->createLine()) {
    line.setLineWidth(lineWidth);
    height = qCeil(height + leading);  // each line on a whole pixel
    height += line.ascent() + line.descent();
    widest = std::max(widest, line.naturalTextWidth());
  }
  const QRectF room(QRect(0, 0, width, kUnbounded));
  qreal left = 0, top = 0;
  if (flags & Qt::AlignRight) left = room.width() - widest;
  if (flags & Qt::AlignBottom) top = room.height() - height;
  return QRectF(left, top, widest, height).toAlignedRect();
}

// Without a text, QLabel's own sizes, which it gives a label never given one
// as if it held a character.
QSize PlainLabel::sizeHint() const {
  if (text().isEmpty()) return QLabel::sizeHint();
  ensurePolished();
  return Remembered(-1);
}

QSize PlainLabel::minimumSizeHint() const {
  if (text().isEmpty()) return QLabel::minimumSizeHint();
  ensurePolished();
  // Its longest word wide (the whole text, unwrapped), a line tall.
  const QSize hint = Remembered(-1);
  return {Remembered(0).width(), std::min(Remembered(QWIDGETSIZE_MAX).height(), hint.height())};
}

int PlainLabel::heightForWidth(int width) const {
  return text().isEmpty() ? QLabel::heightForWidth(width) : Remembered(width).height();
}

void PlainLabel::changeEvent(QEvent* event) {
  // a style or a screen may measure otherwise
  std::fill(std::begin(measured_), std::end(measured_), Measured{});
  laidOut_.reset();
  QLabel::changeEvent(event);
}
