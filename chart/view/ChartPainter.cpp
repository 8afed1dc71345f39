#include "chart/view/ChartPainter.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygonF>
#include <QStringList>

namespace chartView {

namespace {

QPointF At(const QRectF& square, const chart::Point& p) {
  return {square.left() + p.x * square.width(), square.top() + p.y * square.height()};
}

QPolygonF Outline(const QRectF& square, const std::vector<chart::Point>& points) {
  QPolygonF polygon;
  for (const chart::Point& p : points) polygon << At(square, p);
  return polygon;
}

struct Line {
  QString text;
  QColor colour;
  bool bold = false;
};

// Lines centred on a point, the font shrunk until the widest fits `width`.
void DrawLines(QPainter& painter, QPointF centre, const std::vector<Line>& lines, QFont font, qreal width) {
  if (lines.empty()) return;
  const qreal smallest = std::max<qreal>(1, font.pixelSize() * 0.55);
  while (true) {
    qreal widest = 0;
    for (const Line& line : lines) {
      QFont f = font;
      f.setBold(line.bold);
      widest = std::max(widest, QFontMetricsF(f).horizontalAdvance(line.text));
    }
    if (widest <= width || font.pixelSize() <= smallest) break;
    font.setPixelSize(font.pixelSize() - 1);
  }
  const qreal height = QFontMetricsF(font).height();
  qreal y = centre.y() - height * static_cast<qreal>(lines.size()) / 2;
  for (const Line& line : lines) {
    QFont f = font;
    f.setBold(line.bold);
    painter.setFont(f);
    painter.setPen(line.colour);
    painter.drawText(QRectF(centre.x() - width, y, 2 * width, height), Qt::AlignCenter, line.text);
    y += height;
  }
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

Colours FromPalette(const QPalette& palette) {
  Colours c;
  c.background = palette.color(QPalette::Base);
  c.lines = palette.color(QPalette::Text);
  c.signs = palette.color(QPalette::PlaceholderText);
  c.bodies = palette.color(QPalette::Text);
  c.ascendant = palette.color(QPalette::Link);
  return c;
}

Colours ForPaper() {
  return {QColor(Qt::white), QColor(Qt::black), QColor(96, 96, 96), QColor(Qt::black), QColor(128, 0, 128)};
}

void Paint(QPainter& painter, const QRectF& area, const chart::Chart& chart, const Colours& colours,
           const QFont& baseFont) {
  const qreal side = std::min(area.width(), area.height());
  if (side <= 0) return;
  const QRectF square(area.center().x() - side / 2, area.center().y() - side / 2, side, side);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (colours.background.alpha() > 0) painter.fillRect(square, colours.background);

  QPen pen(colours.lines, std::max<qreal>(1, side / 220));
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const chart::Place& place : chart.places) painter.drawPolygon(Outline(square, place.outline));

  QFont font = baseFont;
  const bool south = chart.layout == chart::Layout::SouthIndian;
  font.setPixelSize(std::max(6, static_cast<int>(side / (south ? 22 : 24))));

  for (const chart::Place& place : chart.places) {
    std::vector<Line> lines;
    const QString signText = south ? Text(chart::SignName(place.sign)) : QString::number(place.signNumber);
    lines.push_back({signText, colours.signs, false});
    for (const chart::Body& body : place.bodies) {
      const bool asc = body.name == "Asc";
      const QColor colour = asc ? colours.ascendant : colours.bodies;
      if (south) {
        lines.push_back({Text(body.name) + QLatin1Char(' ') + Text(body.degree), colour, true});
      } else {
        lines.push_back({Text(body.name), colour, true});
        if (!body.degree.empty()) lines.push_back({Text(body.degree), colour, false});
      }
    }
    const QPointF centre = At(square, place.centre);
    // The room across the place at its centre: a cell, a diamond or a triangle.
    const bool diamond = place.outline.size() == 4 && !south;
    const qreal width = side * (south ? 0.23 : diamond ? 0.3 : 0.2);
    DrawLines(painter, centre, lines, font, width);

    if (south && place.house == 1) {
      // The South Indian mark of the ascendant's cell: a stroke across its corner.
      const QPointF corner = At(square, place.outline[0]);
      QPen mark(colours.ascendant, pen.widthF() * 1.5);
      painter.setPen(mark);
      painter.drawLine(corner + QPointF(side * 0.07, 0), corner + QPointF(0, side * 0.07));
    }
  }

  if (south) {
    const QRectF box(At(square, chart.titleBox[0]), At(square, chart.titleBox[2]));
    QFont title = baseFont;
    title.setPixelSize(std::max(8, static_cast<int>(side / 12)));
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(colours.signs);
    painter.drawText(box, Qt::AlignCenter, Text(chart.title));
  }
  painter.restore();
}

QImage Render(const chart::Chart& chart, int side, int dotsPerInch, const Colours& colours, const QFont& font) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  const int dotsPerMetre = static_cast<int>(dotsPerInch / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(colours.background.alpha() > 0 ? colours.background : QColor(Qt::transparent));
  QPainter painter(&image);
  Paint(painter, QRectF(0, 0, side, side), chart, colours, font);
  return image;
}

}  // namespace chartView
