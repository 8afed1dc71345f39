// The band over the result window's tabs that says whose birth it is: the
// name on the left, beside it the date, time, zone, place, coordinates and
// ascendant (with the ascendant's window), in rows of three where the band is
// wide enough and rows of two where it is not, so that a narrow window (a
// large scale on a small screen) still shows each fact whole.
#pragma once

#include <vector>

#include <QFrame>

#include "natal/Chart.h"
#include "report/BirthTime.h"

class QGridLayout;

class BirthBand : public QFrame {
 public:
  BirthBand(const natal::Chart& chart, const report::BirthTimeSummary& birthTime, QWidget* parent);

  QSize sizeHint() const override { return Least(kWide, false); }
  QSize minimumSizeHint() const override { return Least(kNarrow, true); }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return Least(PerRow(width), true).height(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  static constexpr int kWide = 3;  // facts in a row
  static constexpr int kNarrow = 2;

  // A fact's caption and its value (for the ascendant, with its window),
  // and where it stands in rows of three and in rows of two.
  struct Fact {
    QWidget* caption;
    QWidget* value;
    int wide;  // its place in reading order, in rows of three
    int narrow;
  };

  int PerRow(int width) const { return width >= Least(kWide, true).width() ? kWide : kNarrow; }
  // The room the band takes with `perRow` facts a row: at the least or as it would like.
  QSize Least(int perRow, bool least) const;
  void Arrange(int perRow);

  QWidget* panel_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QWidget* name_ = nullptr;
  std::vector<Fact> facts_;
  int perRow_ = 0;
};
