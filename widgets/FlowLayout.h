// A layout that sets its items in a row, left to right, and carries on in a
// row below with what does not fit its width, like words in a paragraph
// (after Qt's Flow Layout example): a row of switches on a narrow page.
#pragma once

#include <QLayout>
#include <QList>

namespace widgets {

class FlowLayout final : public QLayout {
 public:
  // `spacing`: logical pixels between items, across and down.
  explicit FlowLayout(QWidget* parent, int spacing);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return Place(QRect(0, 0, width, 0), false); }
  QSize minimumSize() const override;  // the widest item's
  QSize sizeHint() const override;     // everything on one row
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in `rect` (or only measures them); the height they take.
  int Place(const QRect& rect, bool place) const;

  QList<QLayoutItem*> items_;
  int gap_;
};

}  // namespace widgets
