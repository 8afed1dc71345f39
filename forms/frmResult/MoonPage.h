// The result window's "Moon and Periods" page: the Moon's place, the periods
// at birth and today, and the Vimshottari table of the cycle that holds the
// birth, with the person's age at the start of each period, to be copied
// into a spreadsheet. Also the labels the window's pages and birth band show
// a fact or a note with.
#pragma once

#include <vector>

#include <QWidget>

#include "natal/Chart.h"
#include "report/Summary.h"

class QAction;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace forms {

// "Moon longitude" -> "lblMoonLongitude" (with the prefix "lbl").
QString FactObjectName(const QString& prefix, const std::string& label);

// A fact's caption and its value, selectable, named prefix + the caption in
// camel case (the caption adds "Caption"); the value's accessible name is
// "caption: value", what a screen reader should say.
QLabel* FactCaption(const report::Fact& fact, const QString& prefix, QWidget* parent);
QLabel* FactValue(const report::Fact& fact, const QString& prefix, QWidget* parent);

// A note that wraps, named `name`, hidden while its text is empty; read out
// whole, with what it is about as its description.
QLabel* NoteLabel(const std::string& text, const char* name, const QString& about, QWidget* parent);

// Lets a label wrap between words and never within one: it is never made
// narrower than its longest word.
void WrapAtWords(QLabel* label);

}  // namespace forms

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
