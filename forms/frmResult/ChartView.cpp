#include "forms/frmResult/ChartView.h"

#include <algorithm>

#include <QPainter>

#include "chart/view/ChartPainter.h"

namespace {

// A body's name in full: "Sa" is read out as "Saturn".
QString FullName(const std::string& name) {
  if (name == "Asc") return QStringLiteral("Ascendant");
  for (const planets::Graha graha : planets::kGrahas)
    if (planets::Abbrev(graha) == name) return QString::fromUtf8(planets::Name(graha).data());
  return QString::fromStdString(name);
}

// What the picture says, for screen readers.
QString Description(const chart::Chart& chart) {
  QStringList placed;
  for (const chart::Place& place : chart.places)
    for (const chart::Body& body : place.bodies)
      placed << QStringLiteral("%1 in %2 %3%4")
                    .arg(FullName(body.name), QString::fromUtf8(chart::SignName(place.sign).data()),
                         QString::fromStdString(body.degree),
                         body.retrograde ? QStringLiteral(" retrograde") : QString());
  return placed.isEmpty() ? QStringLiteral("Nothing placed") : placed.join(QStringLiteral(", "));
}

}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartView::SetChart(chart::Chart chart) {
  chart_ = std::move(chart);
  setAccessibleDescription(Description(chart_));
  update();
}

void ChartView::paintEvent(QPaintEvent*) {
  // Square, at the top of its place, under the layout switch.
  const int side = std::min(width(), height()) - 2;
  const QRectF square((width() - side) / 2.0, 1, side, side);
  QPainter painter(this);
  chart::Paint(painter, square, chart_, chart::FromPalette(palette()), font());
}
