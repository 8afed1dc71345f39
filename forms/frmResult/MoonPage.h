// The result window's "Moon and Periods" page: the Moon's place, the periods
// at birth and today, the Vimshottari table of the cycle that holds the
// birth, and the birth chart with its layout switch. Also the labels both it
// and the window's birth band show a fact with.
#pragma once

#include <QWidget>

#include "birth/Calculate.h"
#include "chart/Chart.h"
#include "report/Summary.h"

class ChartView;
class QLabel;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace factLabels {

// "Moon longitude" -> "lblMoonLongitude" (with the prefix "lbl").
QString ObjectName(const QString& prefix, const std::string& label);

// A fact's caption and its value, selectable, named prefix + the caption in
// camel case (the caption adds "Caption"); the value's accessible name is
// "caption: value", what a screen reader should say.
QLabel* Caption(const report::Fact& fact, const QString& prefix, QWidget* parent);
QLabel* Value(const report::Fact& fact, const QString& prefix, QWidget* parent);

}  // namespace factLabels

class MoonPage : public QWidget {
  Q_OBJECT

 public:
  MoonPage(const birth::Reading& reading, QWidget* parent = nullptr);

  // Opens the major period running today (or, outside the cycle, the one
  // running at birth) and scrolls its sub-period into view.
  void RevealToday();

  // The layout the chart is drawn in; the switch and the settings follow.
  void ShowLayout(chart::Layout layout);

 private:
  QWidget* BuildChart();
  void FillPeriods(const vimshottari::Table& table);

  std::string ascendantText_, moonText_;
  ChartView* chart_ = nullptr;
  QRadioButton* south_ = nullptr;
  QRadioButton* north_ = nullptr;
  QTreeWidget* periods_ = nullptr;
  QTreeWidgetItem* current_ = nullptr;  // today's sub-period, else the birth's
};
