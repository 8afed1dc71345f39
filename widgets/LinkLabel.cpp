/*
 * A label that behaves as a link, drawn and measured like a plain QLabel text through PlainLabel.
 * The constructor installs the accessibility factory, then gives the label link colour, underline,
 * a hand cursor and keyboard focus. A press and release pair emits clicked() only for a left
 * button released inside the label. Return, Enter and Space emit clicked() at once. paintEvent
 * draws the text as QLabel would and adds a focus frame while focused.
 */
#include "widgets/LinkLabel.h"

#include "widgets/Accessibility.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : PlainLabel(text, parent) {
  widgets::InstallAccessibleInterfaces();  // before anything below asks for this label's interface
  setCursor(Qt::PointingHandCursor);
  setForegroundRole(QPalette::Link);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  // Tab stops on every link unless a window turns this off.
  setKeyboardFollowable(true);
}

void LinkLabel::setKeyboardFollowable(bool on) {
  setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
  // Two pixels at the sides and one at top and bottom hold the focus frame. A label that cannot
  // take focus reserves nothing.
  const int room = on ? 2 : 0;  // for the focus frame
  setContentsMargins(room, room / 2, room, room / 2);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  // Only a left press arms the release, and any other button disarms it.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Like a button: the click counts only when released over the label.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Cleared on every release, so a later release with no press of its own cannot count as a click.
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
      // Any key other than Return, Enter or Space goes on to QLabel.
      QLabel::keyPressEvent(event);
  }
}

void LinkLabel::paintEvent(QPaintEvent*) {
  // As QLabel draws a plain text of its own.
  QStylePainter painter(this);
  drawFrame(&painter);
  // Direction is taken from the text and forced in the flags, matching how PlainLabel measured it,
  // so the drawn text fits its measured size.
  const Qt::LayoutDirection direction = TextDirection();
  const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
  QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  // Indent moves only the aligned edges: AlignLeft with AlignVCenter shifts only the left edge.
  const int indent = DrawnIndent();
  if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
  if (align & Qt::AlignRight) room.setRight(room.right() - indent);
  if (align & Qt::AlignTop) room.setTop(room.top() + indent);
  if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
  const int flags = int(align) | Qt::TextExpandTabs | (wordWrap() ? Qt::TextWordWrap : 0) |
                    (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
  style()->drawItemText(&painter, room, flags, palette(), isEnabled(), text(), foregroundRole());
  // The focus frame is drawn only while the label has focus, over the whole widget rect from
  // initFrom.
  if (!hasFocus()) return;
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.backgroundColor = palette().color(backgroundRole());
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
