/*
 * Sets items in rows, carrying to a new row when the next item's preferred width would overflow.
 * One routine, Place, both measures and positions: heightForWidth calls it with a zero-height rect
 * and place false, and setGeometry calls it to place. The layout owns the items it holds. The gap
 * serves both between items in a row and between rows.
 */
#include "widgets/FlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace widgets {

// With margins cleared, the first row starts at the widget's very edge unless a caller sets
// margins again.
FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), gap_(spacing) {
  setContentsMargins(0, 0, 0, 0);
}

// Deletes each item left, since the layout owns them; takeAt returns null once the list is empty,
// which ends the loop.
FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::takeAt(int index) {
  // An out-of-range index, the destructor's signal to stop, yields null rather than an error.
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

// One item per row is always allowed, so the minimum is the widest and tallest single visible item
// plus margins.
QSize FlowLayout::minimumSize() const {
  QSize least;
  for (const QLayoutItem* item : items_)
    if (!item->isEmpty()) least = least.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  return least + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
  int width = 0, height = 0, shown = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    width += item->sizeHint().width();
    height = std::max(height, item->sizeHint().height());
    ++shown;
  }
  const QMargins m = contentsMargins();
  // Items of widths 50, 60 and 70 with a gap of 6 give 180 + 2×6 = 192, plus margins.
  return {width + std::max(0, shown - 1) * gap_ + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Place(rect, true);
}

int FlowLayout::Place(const QRect& rect, bool place) const {
  const QMargins m = contentsMargins();
  const QRect room = rect.marginsRemoved(m);
  int top = room.top();
  qsizetype first = 0;
  while (first < items_.size()) {
    // A row: as many items as fit, at least one.
    qsizetype end = first;
    int width = 0, height = 0;
    for (; end < items_.size(); ++end) {
      const QLayoutItem* item = items_[end];
      // Hidden items take neither width nor a gap, and skipping them here keeps the placing loop
      // below in step.
      if (item->isEmpty()) continue;
      const int wants = item->sizeHint().width() + (width > 0 ? gap_ : 0);
      // The width > 0 guard always admits a row's first item, even one wider than the room, so
      // each row advances `first` and the loop ends.
      if (width > 0 && width + wants > room.width()) break;
      width += wants;
      height = std::max(height, item->sizeHint().height());
    }
    if (place) {
      int left = room.left();
      for (qsizetype i = first; i < end; ++i) {
        QLayoutItem* item = items_[i];
        if (item->isEmpty()) continue;
        const QSize size = item->sizeHint();
        // In a row 30 tall, an item 20 tall sits 5 down.
        item->setGeometry(QRect(QPoint(left, top + (height - size.height()) / 2), size));  // centred down the row
        left += size.width() + gap_;
      }
    }
    // A row of only hidden items adds no height and no gap.
    if (height > 0) top += height + gap_;
    first = end;
  }
  // The last row's trailing gap is taken back: two rows 20 tall with gap 6 take top from 0 to 52,
  // giving 46; with no items, 0 plus margins.
  return std::max(0, top - gap_ - room.top()) + m.top() + m.bottom();
}

}  // namespace widgets
