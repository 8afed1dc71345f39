// The result window's "Chart" page: the rasi and a divisional chart (the
// navamsa until another is chosen) side by side in the layout chosen (South
// or North Indian), the choice of Rahu's node, and under them the table of
// the ascendant and the nine grahas, the ayanamsa that placed them, a note
// when the planets come from the library's analytic ephemeris, and the table
// of the sixteen vargas.
#pragma once

#include <optional>

#include <QWidget>

#include "natal/Chart.h"
#include "chart/Chart.h"
#include "planets/Planets.h"
#include "zodiac/Varga.h"

class ChartView;
class QComboBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class VargaTable;

class ChartPage : public QWidget {
  Q_OBJECT

 public:
  ChartPage(const natal::Chart& chart, QWidget* parent = nullptr);

  // The layout both charts are drawn in, as chosen: the switch and the settings follow.
  void ShowLayout(chart::Layout layout);
  // Which node Rahu is; the switch, the charts, the table and the settings follow.
  void ShowNode(planets::Node node);
  // The divisional chart beside the rasi; the chooser and the caption follow.
  void ShowVarga(zodiac::Varga varga);

  // The charts at their least: the window opens no larger than the whole
  // page needs, and the charts grow with it from there.
  QSize sizeHint() const override { return minimumSizeHint(); }

 private:
  QWidget* BuildSwitches();
  void FillTable();
  // The switch and both charts in `layout`, the settings left as they are.
  void DrawLayout(chart::Layout layout);

  natal::Chart chart_;  // its grahas with the node shown
  chart::Layout layout_ = chart::Layout::SouthIndian;
  zodiac::Varga varga_ = zodiac::Varga::D9;
  ChartView* rasi_ = nullptr;
  ChartView* navamsa_ = nullptr;  // the varga chosen
  QLabel* rasiCaption_ = nullptr;
  QLabel* vargaCaption_ = nullptr;
  QComboBox* vargas_ = nullptr;
  VargaTable* vargaTable_ = nullptr;
  QRadioButton* south_ = nullptr;
  QRadioButton* north_ = nullptr;
  QRadioButton* meanNode_ = nullptr;
  QRadioButton* trueNode_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* ayanamsa_ = nullptr;  // which ayanamsa placed the grahas, and its value
  QLabel* analytic_ = nullptr;
  QLabel* unavailable_ = nullptr;
};
