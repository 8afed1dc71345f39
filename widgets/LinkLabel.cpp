#include "widgets/LinkLabel.h"

#include "widgets/Accessibility.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <iterator>
#include <utility>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  widgets::InstallAccessibleInterfaces();  // before anything below asks for this label's interface
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  setForegroundRole(QPalette::Link);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  setKeyboardFollowable(true);
}

bool LinkLabel::Measured::SameAs(const Measured& o) const {
  return width == o.width && text == o.text && font == o.font && margins == o.margins && frame == o.frame &&
         margin == o.margin && indent == o.indent && dpi == o.dpi && alignment == o.alignment &&
         wordWrap == o.wordWrap && least == o.least && most == o.most;
}

LinkLabel::Measured LinkLabel::Now(int width) const {
  return {width,       text(),     font(),        contentsMargins(), frameWidth(), margin(), indent(), logicalDpiY(),
          alignment(), wordWrap(), minimumSize(), maximumSize(), QSize()};
}

QSize LinkLabel::Remembered(int width) const {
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

Qt::LayoutDirection LinkLabel::TextDirection() const {
  return text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

int LinkLabel::DrawnIndent() const {
  // As QLabel: no indent given, but a frame: half an x in from it.
  int indent = this->indent();
  if (indent < 0 && frameWidth()) indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
  return std::max(indent, 0);
}

QSize LinkLabel::SizeFor(int width) const {
  // As QLabel measures a plain text of its own (QLabelPrivate::sizeForWidth).
  const QFontMetrics metrics = fontMetrics();
  const Qt::Alignment align = QStyle::visualAlignment(TextDirection(), alignment());
  int indent = this->indent();
  if (indent < 0 && frameWidth()) indent = metrics.horizontalAdvance(QLatin1Char('x')) - 2 * margin();
  indent = std::max(indent, 0);
  const QMargins around = contentsMargins();
  const int across = 2 * margin() + (align & (Qt::AlignLeft | Qt::AlignRight) ? indent : 0) + around.left() + around.right();
  const int down = 2 * margin() + (align & (Qt::AlignTop | Qt::AlignBottom) ? indent : 0) + around.top() + around.bottom();
  if (minimumWidth() > 0) width = std::max(width, minimumWidth());
  // Centring only rounds; the size is all that is wanted.
  const int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | (wordWrap() ? Qt::TextWordWrap : 0);
  const bool tryWidths = width < 0 && wordWrap();
  if (tryWidths)
    width = std::min(metrics.averageCharWidth() * 80, maximumWidth());
  else if (width < 0)
    width = kUnbounded;
  width -= across;
  QRect box = metrics.boundingRect(0, 0, width, kUnbounded, flags, text());
  // A paragraph asked for no width in particular: narrower where it stays short.
  if (tryWidths && box.height() < 4 * metrics.lineSpacing() && box.width() > width / 2)
    box = metrics.boundingRect(0, 0, width / 2, kUnbounded, flags, text());
  if (tryWidths && box.height() < 2 * metrics.lineSpacing() && box.width() > width / 4)
    box = metrics.boundingRect(0, 0, width / 4, kUnbounded, flags, text());
  return QSize(box.width() + across, box.height() + down).expandedTo(minimumSize());
}

QSize LinkLabel::sizeHint() const { return Remembered(-1); }

QSize LinkLabel::minimumSizeHint() const {
  // Its longest word wide (the whole text, unwrapped), a line tall.
  const QSize hint = Remembered(-1);
  return {Remembered(0).width(), std::min(Remembered(QWIDGETSIZE_MAX).height(), hint.height())};
}

int LinkLabel::heightForWidth(int width) const { return Remembered(width).height(); }

void LinkLabel::changeEvent(QEvent* event) {
  std::fill(std::begin(measured_), std::end(measured_), Measured{});  // a style or a screen may measure otherwise
  QLabel::changeEvent(event);
}

void LinkLabel::setKeyboardFollowable(bool on) {
  setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
  const int room = on ? 2 : 0;  // for the focus frame
  setContentsMargins(room, room / 2, room, room / 2);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Like a button: the click counts only when released over the label.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      emit clicked();
      event->accept();
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

void LinkLabel::paintEvent(QPaintEvent*) {
  // As QLabel draws a plain text of its own.
  QStylePainter painter(this);
  drawFrame(&painter);
  const Qt::LayoutDirection direction = TextDirection();
  const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
  QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const int indent = DrawnIndent();
  if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
  if (align & Qt::AlignRight) room.setRight(room.right() - indent);
  if (align & Qt::AlignTop) room.setTop(room.top() + indent);
  if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
  const int flags = int(align) | (wordWrap() ? Qt::TextWordWrap : 0) |
                    (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
  style()->drawItemText(&painter, room, flags, palette(), isEnabled(), text(), foregroundRole());
  if (!hasFocus()) return;
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.backgroundColor = palette().color(backgroundRole());
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
