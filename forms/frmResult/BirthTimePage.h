// The result window's "Birth Time" page: how sure the ascendant is when the
// birth time is known only roughly. The ascendant's window in a sentence,
// the Moon's sign, nakshatra and pada windows, and the day's rising signs as
// a table with the birth's run marked.
#pragma once

#include "forms/frmResult/LazyPage.h"
#include "report/BirthTime.h"

class QTableWidget;

class BirthTimePage : public forms::LazyPage {
  Q_OBJECT

 public:
  // Shows the windows already found for the reading (found once per reading,
  // shared with the window's band). The controls are made when the page is
  // first shown: the window opens as quickly as before the page was there.
  explicit BirthTimePage(const report::BirthTimeSummary& summary, QWidget* parent = nullptr);

 private:
  void Build() override;
  QTableWidget* BuildMoonTable();
  QTableWidget* BuildRisingTable();

  report::BirthTimeSummary summary_;
};
