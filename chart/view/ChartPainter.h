// Paints a chart's plain description with QPainter: lines and text as
// vectors, sized from the square it is given, so it is crisp at any scale
// and on paper. The result window and the report both draw with it.
#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include "chart/Chart.h"

class QPainter;
class QPalette;

namespace chart {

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

// One text of a chart as Paint lays it out.
struct LaidText {
  int place = 0;  // index into the chart's places (-1: the title)
  QString text;
  QRectF rect;    // its own extent: the text's advance by the font's height
  QFont font;
  QColor colour;
};

// The texts of every place, as Paint draws them in `area`: the sign's name
// (or number) on top, the bodies under it in rows, in two or three columns
// when many share a place; as large as fits inside the place's outline (and
// clear of the ascendant's corner mark), never overlapping one another.
std::vector<LaidText> LayOutTexts(const Chart& chart, const QRectF& area, const Colours& colours,
                                  const QFont& font);

// The South Indian chart's title in its middle box (the box is its rect);
// none for a North Indian chart. Its place is -1.
std::optional<LaidText> LayOutTitle(const Chart& chart, const QRectF& area, const Colours& colours,
                                    const QFont& font);

// The chart in the largest square that fits `area`, centred in it.
void Paint(QPainter& painter, const QRectF& area, const Chart& chart, const Colours& colours,
           const QFont& font);

// The chart as an image `side` pixels square, marked as `dotsPerInch`.
QImage Render(const Chart& chart, int side, int dotsPerInch, const Colours& colours, const QFont& font);

}  // namespace chart
