/*
 * Turns a chart::Chart into a painted square and a description for screen readers. SetChart stores
 * the chart, rebuilds the accessible description from every body in every place, and asks for a
 * repaint. paintEvent hands the stored chart, the square from Square and colours taken from the
 * widget's palette to chart::Paint.
 */
#include "forms/frmResult/ChartView.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPainter>

#include "chart/view/ChartPainter.h"
#include "i18n/Translate.h"

namespace {

// A body's name in full, in the user's language: "Sa" is read out as "Saturn".
QString FullName(const chart::Body& body) {
  // The ascendant is answered first because only the other bodies have a graha to dereference.
  if (body.IsAscendant()) return QCoreApplication::translate("ChartView", "Ascendant");
  return QString::fromStdString(i18n::Tr("Graha", zodiac::Name(*body.graha)));
}

// What the picture says, for screen readers.
QString Description(const chart::Chart& chart) {
  QStringList placed;
  for (const chart::Place& place : chart.places)
    for (const chart::Body& body : place.bodies)
      placed << QCoreApplication::translate("ChartView", "%1 in %2 %3%4")
                        .arg(FullName(body), QString::fromStdString(i18n::Tr("Sign", zodiac::Name(place.sign))),
                             QString::fromStdString(body.degree),
                             body.retrograde ? QCoreApplication::translate("ChartView", " retrograde") : QString()) +
                    (body.combust ? QCoreApplication::translate("ChartView", " combust") : QString());
  // A chart with no bodies in any place is still described, so a screen reader never reads out an
  // empty string.
  return placed.isEmpty() ? QCoreApplication::translate("ChartView", "Nothing placed")
                          : placed.join(QStringLiteral(", "));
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

QRectF ChartView::Square() const {
  // One pixel is kept free on each side. For example, a 300 by 200 widget gives a side of 198,
  // drawn from x 51 and y 1.
  const int side = std::min(width(), height()) - 2;
  return {(width() - side) / 2.0, 1, static_cast<qreal>(side), static_cast<qreal>(side)};
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  chart::Paint(painter, Square(), chart_, chart::FromPalette(palette()), font());
}
