// Paints a chart's plain description with QPainter: lines and text as
// vectors, sized from the square it is given, so it is crisp at any scale
// and on paper. The result window and the report both draw with it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>

#include "chart/Chart.h"

class QPainter;
class QPalette;

namespace chartView {

struct Colours {
  QColor background;  // transparent: leave what is under the chart
  QColor lines;
  QColor signs;       // sign names and numbers, quieter than the bodies
  QColor bodies;
  QColor ascendant;   // the ascendant's text and mark
};

// From a widget's palette, so the chart reads in light and dark themes.
Colours FromPalette(const QPalette& palette);

// Black on white, the report's magenta for the ascendant.
Colours ForPaper();

// The chart in the largest square that fits `area`, centred in it.
void Paint(QPainter& painter, const QRectF& area, const chart::Chart& chart, const Colours& colours,
           const QFont& font);

// The chart as an image `side` pixels square, marked as `dotsPerInch`.
QImage Render(const chart::Chart& chart, int side, int dotsPerInch, const Colours& colours, const QFont& font);

}  // namespace chartView
