// Two charts under their captions, side by side, as large as the room their
// page is seen in allows: the viewport of the area the page scrolls in (not
// the page, which a wide table may make wider than what is seen). Where side
// by side they would be too small to read, one goes under the other, the
// controls over them (the Chart page's switches) between the two; a chart is
// never taller than that room, so each can be seen whole (at the top of its
// page, as the page opens).
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class ChartView;
class QLabel;
class QScrollArea;

class ChartPair : public QWidget {
 public:
  explicit ChartPair(QWidget* parent);

  // A chart under its caption, in a column of its own (named columnName),
  // read out as "<caption> chart". `title`, where given, is set to the
  // caption's label.
  void Add(ChartView*& view, const QString& caption, const char* columnName, const char* name,
           const char* captionName, QLabel** title = nullptr);
  // Puts `controls` over the charts (between them, one under the other),
  // as wide as the room seen, for their lines to wrap in.
  void SetControls(QWidget* controls);

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Sizes the charts to the room there is now, and places them.
  void Fit();

  QList<QWidget*> columns_;
  QList<ChartView*> views_;
  QList<QLabel*> captions_;
  QWidget* controls_ = nullptr;
  QPointer<QScrollArea> area_;  // where the page scrolls, once known
};
