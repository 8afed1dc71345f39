#include "forms/frmResult/MoonPage.h"

#include <algorithm>
#include <array>

#include <QAbstractItemDelegate>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "forms/frmResult/PageParts.h"
#include "i18n/Translate.h"
#include "widgets/WindowLook.h"

using forms::Text;
using widgets::Named;

namespace {

enum Column { kPeriod, kFrom, kTo, kAge, kColumnCount };

// Rows the table shows at the least, so that a period opened is seen with
// its sub-periods; a page with less room scrolls.
constexpr int kRowsInView = 12;

// The period table. Every column is as wide as its widest text over the
// whole tree, the periods not opened included, so opening one never cuts a
// date, and nothing is ever elided: where the page has less room than the
// columns, the page scrolls.
class PeriodTree final : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;

  void FitColumns() {
    fitted_ = true;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The delegate measures as it paints, but slowly: it is asked only for
    // the widest text of each column in each font (plain or bold), found by
    // the fonts' metrics.
    struct Widest {
      QTreeWidgetItem* item = nullptr;
      int width = -1;
    };
    const QFont plain = font();
    QFont bold = plain;
    bold.setBold(true);
    const QFontMetrics metrics[2] = {QFontMetrics(plain), QFontMetrics(bold)};
    std::vector<std::array<Widest, 2>> widest(static_cast<std::size_t>(columnCount()));
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
      for (int c = 0; c < columnCount(); ++c) {
        const int b = (*it)->font(c).bold() ? 1 : 0;
        const int width = metrics[b].horizontalAdvance((*it)->text(c)) + (c == kPeriod ? Indent(*it) : 0);
        Widest& w = widest[std::size_t(c)][std::size_t(b)];
        if (width > w.width) w = {*it, width};
      }
    }
    QList<int> widths;
    int rowHeight = 0;
    for (int c = 0; c < columnCount(); ++c) {
      widths << header()->sectionSizeHint(c);
      for (const Widest& w : widest[std::size_t(c)]) {
        if (!w.item) continue;
        const QModelIndex index = indexFromItem(w.item, c);
        const QSize size = itemDelegateForIndex(index)->sizeHint(option, index);
        widths[c] = std::max(widths[c], size.width() + (c == kPeriod ? Indent(w.item) : 0));
        rowHeight = std::max(rowHeight, size.height());
      }
    }
    int total = 0;
    for (int c = 0; c < columnCount(); ++c) {
      header()->resizeSection(c, widths[c]);
      total += widths[c];
    }
    // The period column takes what is left over, never less than its texts:
    // the table is never narrower than all of them side by side.
    const int frame = 2 * frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    setMinimumWidth(total + frame + scrollBar);
    rowHeight_ = rowHeight;
    FitHeight();
  }

  // Where the page around the table scrolls anyway (a short screen), the
  // table shows every row it has open, and a period opened or closed makes
  // it taller or shorter, rather than scrolling within the page.
  void ShowWhole(bool whole) {
    whole_ = whole;
    setVerticalScrollBarPolicy(whole ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    connect(this, &QTreeWidget::itemExpanded, this, &PeriodTree::FitHeight, Qt::UniqueConnection);
    connect(this, &QTreeWidget::itemCollapsed, this, &PeriodTree::FitHeight, Qt::UniqueConnection);
  }
  bool Whole() const { return whole_; }

 protected:
  // Measured when first shown (the window opens no slower for the table on
  // a tab not in view), and again when the font or the style changes.
  void showEvent(QShowEvent* event) override {
    if (!fitted_) FitColumns();
    QTreeWidget::showEvent(event);
  }

  void changeEvent(QEvent* event) override {
    QTreeWidget::changeEvent(event);
    if (fitted_ && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) FitColumns();
  }

 private:
  // Where an item's first column begins: the branches' room.
  int Indent(const QTreeWidgetItem* item) const {
    int depth = rootIsDecorated() ? 1 : 0;
    for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent()) ++depth;
    return indentation() * depth;
  }

  void FitHeight() {
    if (!fitted_) return;
    int rows = whole_ ? 0 : kRowsInView;
    for (int m = 0; whole_ && m < topLevelItemCount(); ++m)
      rows += 1 + (topLevelItem(m)->isExpanded() ? topLevelItem(m)->childCount() : 0);
    const int height = header()->sizeHint().height() + rows * rowHeight_ + 2 * frameWidth();
    if (whole_)
      setFixedHeight(height);
    else
      setMinimumHeight(height);
  }

  bool fitted_ = false;
  bool whole_ = false;
  int rowHeight_ = 0;
};

}  // namespace

MoonPage::MoonPage(const natal::Chart& chart, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fraMoon"));
  const report::MoonSummary summary = report::DescribeMoon(chart);
  using forms::NoteLabel;

  auto* details = new QVBoxLayout;
  if (!summary.available) {
    const std::string note = i18n::Tr("Report", "The Moon and its periods could not be computed for this birth.");
    details->addWidget(NoteLabel(note, "lblMoonUnavailable", tr("Moon not computed"), this));
  } else {
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto* facts : {&summary.moon, &summary.periods})
      for (const report::Fact& fact : *facts) {
        QLabel* value = forms::FactValue(fact, QStringLiteral("lbl"), this);
        forms::WrapAtWords(value);
        form->addRow(forms::FactCaption(fact, QStringLiteral("lbl"), this), value);
      }
    details->addLayout(form);
    details->addWidget(NoteLabel(summary.topocentric, "lblTopocentric", tr("Topocentric Moon"), this));
    details->addWidget(NoteLabel(summary.todayNote, "lblTodayOutside", tr("Today outside the cycle"), this));
  }
  auto* tree = new PeriodTree(this);
  tree->ShowWhole(widgets::ShortScreen(this));
  periods_ = Named(tree, "tvwPeriods");
  periods_->setAccessibleName(tr("Vimshottari periods"));
  periods_->setHeaderLabels({tr("Period"), tr("From"), tr("To"), tr("Age at start")});
  periods_->setRootIsDecorated(true);
  periods_->setUniformRowHeights(true);
  periods_->setTextElideMode(Qt::ElideNone);
  periods_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  periods_->header()->setStretchLastSection(false);
  periods_->header()->setSectionResizeMode(QHeaderView::Fixed);
  periods_->header()->setSectionResizeMode(kPeriod, QHeaderView::Stretch);

  // Copying for a spreadsheet: Ctrl+C and the context menu.
  auto* copy = Named(new QAction(tr("&Copy"), periods_), "mnuCopyPeriods");
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  auto* copyAll = Named(new QAction(tr("Copy &All"), periods_), "mnuCopyAllPeriods");
  connect(copy, &QAction::triggered, this, &MoonPage::CopySelectedPeriods);
  connect(copyAll, &QAction::triggered, this, &MoonPage::CopyAllPeriods);
  periods_->addActions({copy, copyAll});
  periods_->setContextMenuPolicy(Qt::ActionsContextMenu);

  if (summary.table) FillPeriods(*summary.table);
  periods_->setVisible(summary.table.has_value());
  details->addWidget(periods_, 1);
  if (!summary.table || tree->Whole()) details->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(QMargins() + forms::kPageMargin);
  layout->setSpacing(12);
  layout->addLayout(details, 1);
}

void MoonPage::FillPeriods(const engine::Table& t) {
  const auto mark = [&](QTreeWidgetItem* item, const QString& note) {
    item->setText(kPeriod, item->text(kPeriod) + QStringLiteral("  (") + note + QLatin1Char(')'));
  };
  rows_ = report::PeriodRows(t);
  QTreeWidgetItem* major = nullptr;
  QTreeWidgetItem* todayMajor = nullptr;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const report::PeriodRow& row = rows_[i];
    // A sub-period sits under its major period's row: its own lord is enough.
    const QStringList cells{Text(row.IsMajor() ? row.majorLord : row.subLord), Text(row.from), Text(row.to),
                            Text(row.age)};
    auto* item = row.IsMajor() ? new QTreeWidgetItem(periods_, cells) : new QTreeWidgetItem(major, cells);
    item->setData(kPeriod, Qt::UserRole, qulonglong(i));
    if (row.IsMajor()) {
      major = item;
    } else {
      item->setToolTip(kPeriod, Text(row.majorLord) + QStringLiteral(" / ") + Text(row.subLord));
    }
    if (row.birth) {
      mark(item, tr("birth"));
      if (!row.IsMajor() && !t.todayRepeating) current_ = item;
    }
    if (!row.today.empty()) {
      mark(item, Text(row.today));
      if (row.IsMajor()) {
        todayMajor = item;
      } else {
        current_ = item;
      }
    }
  }
  // Today's rows stand out in bold, as a selection would not once the
  // focus moves away.
  if (todayMajor && current_) {
    QFont bold = periods_->font();  // the table's own face, not the application's
    bold.setBold(true);
    for (QTreeWidgetItem* item : {todayMajor, current_})
      for (int c = 0; c < kColumnCount; ++c) item->setFont(c, bold);
  }
  if (current_) {
    current_->parent()->setExpanded(true);
    periods_->setCurrentItem(current_);
  }
}

void MoonPage::RevealToday() {
  if (!current_) return;
  periods_->scrollToItem(current_, QAbstractItemView::PositionAtCenter);
  // A table shown whole is scrolled into view with its page, once laid out.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  for (QWidget* up = parentWidget(); up; up = up->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(up); area && area->widget()) {
      const QRect row = periods_->visualItemRect(current_);
      const QPoint at = periods_->viewport()->mapTo(area->widget(), row.center());
      area->ensureVisible(at.x(), at.y(), 0, row.height());
      break;
    }
}

void MoonPage::CopySelectedPeriods() {
  QList<QTreeWidgetItem*> items = periods_->selectedItems();
  if (items.isEmpty() && periods_->currentItem()) items << periods_->currentItem();
  std::vector<std::size_t> picked;
  for (const QTreeWidgetItem* item : items) picked.push_back(item->data(kPeriod, Qt::UserRole).toULongLong());
  std::sort(picked.begin(), picked.end());  // in the table's order, however they were picked
  std::vector<report::PeriodRow> rows;
  for (const std::size_t i : picked)
    if (i < rows_.size()) rows.push_back(rows_[i]);
  if (!rows.empty()) QGuiApplication::clipboard()->setText(Text(report::TabSeparated(rows)));
}

void MoonPage::CopyAllPeriods() {
  if (!rows_.empty()) QGuiApplication::clipboard()->setText(Text(report::TabSeparated(rows_)));
}
