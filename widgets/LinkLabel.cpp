#include "widgets/LinkLabel.h"

#include "widgets/Accessibility.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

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
         margin == o.margin && indent == o.indent && dpi == o.dpi && alignment == o.alignment && format == o.format &&
         interaction == o.interaction && focus == o.focus && wordWrap == o.wordWrap;
}

LinkLabel::Measured LinkLabel::Now(int width) const {
  return {width, text(), font(), contentsMargins(), frameWidth(), margin(), indent(),
          logicalDpiY(), alignment(), textFormat(), textInteractionFlags(), focusPolicy(), wordWrap()};
}

int LinkLabel::heightForWidth(int width) const {
  Measured now = Now(width);
  for (const Measured& m : measured_)
    if (m.height >= 0 && m.SameAs(now)) return m.height;
  now.height = QLabel::heightForWidth(width);
  measured_[1] = std::exchange(measured_[0], std::move(now));
  return measured_[0].height;
}

void LinkLabel::changeEvent(QEvent* event) {
  measured_[0] = measured_[1] = Measured{};  // a style or a screen may measure otherwise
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

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.backgroundColor = palette().color(backgroundRole());
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
