// The result window's "Moon and Periods" page: the Moon's place, the periods
// at birth and today, and the Vimshottari table of the cycle that holds the
// birth, with the person's age at the start of each period, to be copied
// into a spreadsheet.
#pragma once

#include <vector>

#include <QWidget>

#include "natal/Chart.h"
#include "report/Summary.h"

class QAction;
class QTreeWidget;
class QTreeWidgetItem;

class MoonPage : public QWidget {
  Q_OBJECT

 public:
  MoonPage(const natal::Chart& chart, QWidget* parent = nullptr);

  // Opens the major period running today (or, where today is not known, the
  // one running at birth) and scrolls its sub-period into view.
  void RevealToday();

  // The selected rows of the period table (or, with none selected, the
  // current one), or all of them, on the clipboard as tab-separated text
  // with a header line: what a spreadsheet pastes as a table.
  void CopySelectedPeriods();
  void CopyAllPeriods();

 private:
  void FillPeriods(const engine::Table& table);

  QTreeWidget* periods_ = nullptr;
  QTreeWidgetItem* current_ = nullptr;  // today's sub-period, else the birth's
  std::vector<report::PeriodRow> rows_;  // each item holds its index here
};
