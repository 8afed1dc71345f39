#include "forms/frmResult/ChartPair.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "forms/frmResult/ChartView.h"
#include "widgets/WindowLook.h"

namespace {

// Logical pixels between the two charts, and around the controls.
constexpr int kGap = 16;
constexpr int kControlsGap = 8;
// Logical pixels between a caption and its chart.
constexpr int kCaptionGap = 2;
// Side by side, each chart at least this wide (six bodies in one sign
// still readable), or the two go one above the other.
constexpr int kLeastSide = 280;
// However little room there is, no smaller than this.
constexpr int kSmallestSide = 120;

}  // namespace

ChartPair::ChartPair(QWidget* parent) : QWidget(parent) {}

void ChartPair::Add(ChartView*& view, const QString& caption, const char* columnName, const char* name,
                    const char* captionName, QLabel** title) {
  auto* column = widgets::Named(new QWidget(this), columnName);
  auto* label = widgets::Named(new QLabel(caption, column), captionName);
  if (title) *title = label;
  label->setAlignment(Qt::AlignCenter);
  view = widgets::Named(new ChartView(column), name);
  view->setAccessibleName(QCoreApplication::translate("ChartPage", "%1 chart").arg(caption));
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kCaptionGap);
  layout->addWidget(label);
  layout->addWidget(view, 1, Qt::AlignHCenter | Qt::AlignTop);
  columns_ << column;
  views_ << view;
  captions_ << label;
}

void ChartPair::SetControls(QWidget* controls) {
  controls_ = controls;
  controls->setParent(this);
}

QSize ChartPair::sizeHint() const {
  // Before it is first fitted: the charts side by side at their own size.
  QSize hint(0, 0);
  for (const QWidget* column : columns_)
    hint = {hint.width() + column->sizeHint().width(), std::max(hint.height(), column->sizeHint().height())};
  hint.rwidth() += std::max<int>(0, static_cast<int>(columns_.size()) - 1) * kGap;
  if (controls_) hint.rheight() += controls_->sizeHint().height() + kControlsGap;
  return hint;
}

bool ChartPair::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
      // The area the page scrolls in is known once the page is in it.
      if (!area_)
        for (QWidget* up = parentWidget(); up; up = up->parentWidget())
          if (auto* area = qobject_cast<QScrollArea*>(up); area && area->widget() && area->widget()->isAncestorOf(this)) {
            area_ = area;
            area->viewport()->installEventFilter(this);
            break;
          }
      Fit();
      break;
    case QEvent::Move:  // what is above it on the page grew or shrank
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutRequest:  // a caption changed
      Fit();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

bool ChartPair::eventFilter(QObject* watched, QEvent* event) {
  if (area_ && watched == area_->viewport() && event->type() == QEvent::Resize) Fit();
  return QWidget::eventFilter(watched, event);
}

void ChartPair::Fit() {
  if (views_.isEmpty() || !isVisible()) return;
  // The room the page is seen in, as if both its scroll bars were shown, so
  // that the charts do not follow them as they come and go; a page shown
  // on its own has its window's.
  QSize room = window()->size();
  QPoint at = mapTo(window(), QPoint());
  if (area_ && area_->widget()) {
    const int bar = area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_);
    room = area_->maximumViewportSize() - QSize(bar, bar);
    at = mapTo(area_->widget(), QPoint());
  }
  int caption = 0;
  for (const QLabel* label : captions_) caption = std::max(caption, label->sizeHint().height());
  caption += kCaptionGap;
  const int width = std::max(kSmallestSide, room.width() - 2 * at.x());  // the page's margin on either side
  const int controls = controls_ ? controls_->heightForWidth(width) : 0;
  const int gaps = controls_ ? kControlsGap : 0;
  const int count = static_cast<int>(views_.size());
  // A chart whole in view once the page is scrolled to it (as the page opens,
  // when it stands at the top).
  const int tall = room.height() - std::min(at.y(), at.x()) - caption;
  // Side by side under the controls, or the first at the top.
  const int besides =
      std::clamp(std::min((width - (count - 1) * kGap) / count, tall - controls - gaps), kSmallestSide, width);
  const int above = std::clamp(std::min(width, tall), kSmallestSide, width);
  const bool stacked = besides < kLeastSide && above > besides;
  const int side = stacked ? above : besides;

  for (ChartView* view : views_) view->setFixedSize(side, side);
  const int column = caption + side;
  int y = 0;
  if (controls_ && !stacked) {
    controls_->setGeometry(0, 0, width, controls);
    y = controls + gaps;
  }
  const int columnWidth = stacked ? width : (width - (count - 1) * kGap) / count;
  for (int i = 0; i < count; ++i) {
    QWidget* shown = columns_[i];
    if (stacked) {
      shown->setGeometry(0, y, columnWidth, column);
      y += column + (i + 1 < count ? kGap : 0);
      if (i == 0 && controls_) {  // between the two
        controls_->setGeometry(0, y - kGap + gaps, width, controls);
        y += controls + 2 * gaps - kGap;
      }
    } else {
      shown->setGeometry(i * (columnWidth + kGap), y, columnWidth, column);
    }
  }
  if (!stacked) y += column;
  setFixedSize(width, y);
}
