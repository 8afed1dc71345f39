// The time-zone picker: a modal list of named zones; a double-click picks
// one and closes. Whoever opened it writes the zone where it belongs.
#pragma once

#include <QDialog>

#include <optional>

#include "birth/BirthInput.h"

class QListWidget;

class frmTimeZone : public QDialog {
  Q_OBJECT

 public:
  explicit frmTimeZone(QWidget* parent = nullptr);

  // Shows the picker modally; the zone the user picked, or nothing when the
  // picker closed without one.
  std::optional<birth::Zone> Pick();

  // Picks the selected row's zone (nothing when no row is selected), then
  // closes.
  void ApplyTimeZone();

  // The zone picked so far.
  const std::optional<birth::Zone>& Picked() const { return picked_; }

 signals:
  // A zone was picked by a double-click; the picker closes next.
  void zonePicked(const birth::Zone& zone);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* zoneList_;
  std::optional<birth::Zone> picked_;
};
