// The time-zone picker: a modal list of named zones; a double-click writes
// the zone's hour and minute into the main window's zone boxes.
#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;

class frmTimeZone : public QDialog {
  Q_OBJECT

 public:
  // Writes into `zoneHour` and `zoneMinute` when the user picks a zone.
  frmTimeZone(QLineEdit* zoneHour, QLineEdit* zoneMinute, QWidget* parent = nullptr);

  // Writes the selected row's texts whole into the two boxes (nothing when no
  // row is selected), then closes.
  void ApplyTimeZone();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* zoneHour_;
  QLineEdit* zoneMinute_;
  QListWidget* zoneList_;
};
