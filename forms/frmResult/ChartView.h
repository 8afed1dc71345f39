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

  QSize sizeHint() const override { return {280, 280}; }
  QSize minimumSizeHint() const override { return {200, 200}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  chart::Chart chart_;
};
