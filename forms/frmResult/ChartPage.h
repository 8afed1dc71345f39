// The result window's "Chart" page: the rasi and the navamsa chart side by
// side in the layout chosen (South or North Indian), the choice of Rahu's
// node, and under them the table of the ascendant and the nine grahas, with
// a note when the planets come from the library's analytic ephemeris.
#pragma once

#include <optional>

#include <QWidget>

#include "birth/Calculate.h"
#include "chart/Chart.h"
#include "planets/Planets.h"

class ChartView;
class QLabel;
class QRadioButton;
class QTableWidget;

class ChartPage : public QWidget {
  Q_OBJECT

 public:
  ChartPage(const birth::Reading& reading, QWidget* parent = nullptr);

  // The layout both charts are drawn in; the switch and the settings follow.
  void ShowLayout(chart::Layout layout);
  // Which node Rahu is; the switch, the charts, the table and the settings follow.
  void ShowNode(planets::Node node);

  // The charts at their least: the window opens no larger than the whole
  // page needs, and the charts grow with it from there.
  QSize sizeHint() const override { return minimumSizeHint(); }

  // A chart under its caption, in a column of its own (named columnName),
  // read out as "<caption> chart".
  static QWidget* ChartColumn(ChartView*& view, const QString& caption, const char* columnName, const char* name,
                              const char* captionName, QWidget* parent);

 private:
  QWidget* BuildSwitches();
  void FillTable();

  birth::Reading reading_;
  std::optional<planets::Positions> positions_;  // nothing when the birth was not computed
  chart::Layout layout_ = chart::Layout::SouthIndian;
  ChartView* rasi_ = nullptr;
  ChartView* navamsa_ = nullptr;
  QRadioButton* south_ = nullptr;
  QRadioButton* north_ = nullptr;
  QRadioButton* meanNode_ = nullptr;
  QRadioButton* trueNode_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* analytic_ = nullptr;
  QLabel* unavailable_ = nullptr;
};
