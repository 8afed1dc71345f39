// The birth chart on screen: paints a chart description in the widget's own
// palette and font, square, as large as its place allows.
#pragma once

#include <QWidget>

#include "chart/Chart.h"

class ChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(QWidget* parent = nullptr);

  void SetChart(chart::Chart chart);
  const chart::Chart& Chart() const { return chart_; }
  // Where the chart is drawn, in the widget: square, at the top of its
  // place, under the layout switch.
  QRectF Square() const;

  // Small enough for two side by side at 100 %; large enough that six
  // bodies in one sign still fit at a readable size.
  QSize sizeHint() const override { return {320, 320}; }
  QSize minimumSizeHint() const override { return {280, 280}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  chart::Chart chart_;
};
