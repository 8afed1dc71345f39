/*
 * Keeps one date within first_ to last_, along with the text that shows it. Typing updates date_
 * as soon as the text reads as an in-range date, and before_ keeps the date the typing began from.
 * Finish, called on Enter or when focus leaves, falls back to before_ when the text names no date.
 * setDate, the step keys and the calendar all clamp to the range, and dateChanged is emitted only
 * when the date really changes.
 */
#include "forms/frmResult/DateBox.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

#include "engine/Vimshottari.h"
#include "report/Dates.h"

DateBox::DateBox(QDate first, QDate last, QWidget* parent)
    : QLineEdit(parent), first_(first), last_(last), date_(first) {
  QAction* pick = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
  pick->setObjectName(QStringLiteral("actCalendar"));
  pick->setToolTip(tr("Choose from a calendar (Alt+Down)"));
  connect(pick, &QAction::triggered, this, &DateBox::OpenCalendar);
  setToolTip(tr("Type a date (15 Mar 2031, 2031-03-15, 15/3/2031) or step with the arrow keys"));
  // a date typed whole counts at once; one half typed waits
  connect(this, &QLineEdit::textEdited, this, [this] {
    // Only the first edit after a set or a finish records before_, so a rollback returns to the
    // date from before all the typing.
    if (!editing_) {
      editing_ = true;
      before_ = date_;
    }
    if (const std::optional<QDate> typed = Typed(); typed && *typed != date_) {
      date_ = *typed;
      emit dateChanged(date_);
    }
  });
  ShowDate();
}

bool DateBox::Finish() {
  if (!editing_) return true;
  editing_ = false;
  // A readable text already put its date into date_ through the textEdited handler.
  if (Typed()) return true;
  // no date in range: the date before the typing stands, not one typed on the way ("2031-02-3" of "2031-02-30")
  if (date_ != before_) {
    date_ = before_;
    emit dateChanged(date_);
  }
  return false;
}

void DateBox::setDate(QDate date) {
  if (!date.isValid()) return;
  // A date set from outside ends any typing, so a later Finish will not roll back to before_.
  editing_ = false;
  date = std::clamp(date, first_, last_);
  const bool changed = date != date_;
  date_ = date;
  ShowDate();
  if (changed) emit dateChanged(date_);
}

std::optional<QDate> DateBox::Typed() const {
  const std::optional<engine::CivilDate> typed = report::ReadTypedDate(text().trimmed().toStdString());
  if (!typed) return std::nullopt;
  const QDate date(typed->year, typed->month, typed->day);
  if (date < first_ || date > last_) return std::nullopt;
  return date;
}

void DateBox::ShowDate() {
  const QString shown =
      QString::fromStdString(engine::ReadableDate({date_.year(), date_.month(), date_.day()}));
  // The text, and the cursor in it, are left alone when they already read as the date.
  if (text() != shown) setText(shown);
}

void DateBox::keyPressEvent(QKeyEvent* event) {
  // Stepping goes through setDate, so a step past either end stays at that end. The text is
  // selected so that typing replaces it.
  const auto step = [&](QDate to) {
    setDate(to);
    selectAll();
    event->accept();
  };
  switch (event->key()) {
    case Qt::Key_Up: return step(date_.addDays(1));
    case Qt::Key_Down:
      if (event->modifiers() & Qt::AltModifier) {
        OpenCalendar();
        return event->accept();
      }
      return step(date_.addDays(-1));
    case Qt::Key_PageUp: return step(date_.addMonths(1));
    case Qt::Key_PageDown: return step(date_.addMonths(-1));
    case Qt::Key_F4:
      OpenCalendar();
      return event->accept();
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The base class gets the Enter only once the text reads as the date in force.
      if (!Finish()) {
        QApplication::beep();  // the text stays to be mended
        selectAll();
        return event->accept();
      }
      ShowDate();
      break;
    default: break;
  }
  QLineEdit::keyPressEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason) return;  // its own calendar, or a menu
  Finish();
  ShowDate();  // what the box holds is the date in force, never a half-typed one
}

void DateBox::OpenCalendar() {
  if (!calendar_) {
    calendar_ = new QCalendarWidget(this);
    calendar_->setObjectName(QStringLiteral("calDate"));
    // A popup takes focus with Qt::PopupFocusReason, which focusOutEvent passes over so the typing
    // is not finished.
    calendar_->setWindowFlags(Qt::Popup);
    calendar_->setAccessibleName(accessibleName());
    calendar_->setDateRange(first_, last_);
    calendar_->setLocale(locale());  // the months and weekdays in the user's language
    connect(calendar_, &QCalendarWidget::activated, this, [this](QDate date) {
      calendar_->hide();
      setDate(date);
      setFocus();
    });
    // A single click chooses a date just as activation does.
    connect(calendar_, &QCalendarWidget::clicked, calendar_, &QCalendarWidget::activated);
  }
  calendar_->setSelectedDate(date_);
  calendar_->adjustSize();
  // under the box, kept on its screen
  QPoint at = mapToGlobal(QPoint(0, height()));
  if (const QScreen* screen = this->screen()) {
    const QRect room = screen->availableGeometry();
    // The right edge is kept on the screen. For example, with a screen from 0 to 1919, a calendar
    // 300 wide and x at 1800, x becomes 1619. std::max keeps the bounds ordered on a screen
    // narrower than the calendar.
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - calendar_->width())));
    // Where the calendar would run past the bottom, it opens above the box, ending at the box's
    // top.
    if (at.y() + calendar_->height() > room.bottom()) at.setY(mapToGlobal(QPoint(0, 0)).y() - calendar_->height());
  }
  calendar_->move(at);
  calendar_->show();
  calendar_->setFocus();
}
