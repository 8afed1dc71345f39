// A box for one date, written as the report writes dates in the user's
// language ("13 Dec 2026", in Hindi "13 दिसंबर 2026"). A date typed whole
// is taken as typed, in any of the ways report::ReadTypedDate reads, over a
// selection too; Up and Down step a day, Page Up and Page Down a month; the
// button at its end (or Alt+Down) opens a calendar.
#pragma once

#include <optional>

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

class DateBox : public QLineEdit {
  Q_OBJECT

 public:
  DateBox(QDate first, QDate last, QWidget* parent = nullptr);

  QDate date() const { return date_; }
  // A date outside the box's range goes to its nearer end.
  void setDate(QDate date);

 signals:
  void dateChanged(QDate date);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The date the text names, where it names one in range.
  std::optional<QDate> Typed() const;
  // Ends the typing: false where the text names no date, and the date before it stands.
  bool Finish();
  void ShowDate();
  void OpenCalendar();

  QDate first_, last_;
  QDate date_;
  bool editing_ = false;  // typed in since the date was last set or finished
  QDate before_;          // the date when the typing began
  QCalendarWidget* calendar_ = nullptr;  // made when first opened
};
