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

namespace forms {

// A table that reads as a list: whole rows selected, nothing edited, no row
// numbers, and Tab leaving it as elsewhere in the window.
QTableWidget* ReadOnlyTable(const QStringList& headers, int rows, const char* name, const QString& accessibleName,
                       QWidget* parent);

// One row's texts; a marked row stands out in bold.
void SetTableRow(QTableWidget* table, int row, const QStringList& cells, bool marked = false);

// Every column as wide as its widest text and every row in view: the table
// never scrolls or cuts a text on its own; where the page has less room, the
// page scrolls.
void ShowWholeTable(QTableWidget* table);

// A table across the page, never narrower than its columns need (once
// filled): where the page has less room, the page scrolls, not the table.
void KeepColumnsWhole(QTableWidget* table);

}  // namespace forms
