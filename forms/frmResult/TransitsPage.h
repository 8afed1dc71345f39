// The result window's "Transits" page: the grahas on a date (today at first;
// the "Transits on" box picks another) beside the birth's rasi in the chosen
// layout, their table with the houses from the lagna and the Moon, where the
// date stands as to Sade Sati, and the life's Sade Sati and dhaiya. Saturn's
// life is worked out when the page is first shown, the sky again when the
// date changes, and its controls are made then too, so the window opens no
// slower for it.
#pragma once

#include <optional>

#include <QDate>

#include "natal/Chart.h"
#include "chart/Chart.h"
#include "forms/frmResult/LazyPage.h"
#include "planets/Planets.h"
#include "transits/Transits.h"

class ChartView;
class DateBox;
class QLabel;
class QTableWidget;

class TransitsPage : public forms::LazyPage {
  Q_OBJECT

 public:
  TransitsPage(const natal::Chart& chart, QWidget* parent = nullptr);

  // Whether Saturn's life has been worked out (the page was shown).
  bool Started() const { return sadeSati_.has_value(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The controls, Saturn's life, and the sky on the reading's today.
  void Build() override;
  void Refresh();

  natal::Chart chart_;  // its grahas with the node shown
  QDate firstDate_;        // the reading's today
  bool possible_ = false;  // the reading has an ascendant and a Moon to count from
  chart::Layout layout_ = chart::Layout::SouthIndian;
  planets::Node node_ = planets::Node::Mean;
  std::optional<transits::SadeSati> sadeSati_;
  DateBox* date_ = nullptr;
  QLabel* moment_ = nullptr;
  ChartView* birthChart_ = nullptr;
  ChartView* transitChart_ = nullptr;
  QTableWidget* grahas_ = nullptr;
  QLabel* now_ = nullptr;
  QLabel* next_ = nullptr;
  QLabel* dhaiyaNow_ = nullptr;
  QTableWidget* sadeSatiTable_ = nullptr;
  QTableWidget* dhaiyaTable_ = nullptr;
  QLabel* unavailable_ = nullptr;
  QWidget* body_ = nullptr;  // everything the note stands in for
};
