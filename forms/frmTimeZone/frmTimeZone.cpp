/*
 * A modal dialog that lists the named zones of forms::TimeZoneTable and hands one back. A left
 * double-click on the list's viewport reaches eventFilter, which calls ApplyTimeZone. That reads
 * the table row stored on the selected item, keeps its zone in picked_, emits zonePicked and
 * closes the dialog. Pick runs the dialog and returns picked_. Quit rejects without touching
 * picked_.
 */
#include "forms/frmTimeZone/frmTimeZone.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <QCollator>
#include <QLocale>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/frmTimeZone/TimeZoneTable.h"
#include "i18n/qt/Language.h"
#include "platform/Platform.h"

frmTimeZone::frmTimeZone(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTimeZone"));
  setWindowTitle(QString::fromLatin1(platform::kWindowCaption));
  setModal(true);

  auto* hint = new QLabel(tr("Double-click your time zone to fill in the zone boxes."), this);
  hint->setObjectName(QStringLiteral("lblHint"));
  hint->setWordWrap(true);

  zoneList_ = new QListWidget(this);
  zoneList_->setObjectName(QStringLiteral("lstTimeZone"));
  zoneList_->setAccessibleName(tr("Time zones"));
  zoneList_->setSelectionMode(QAbstractItemView::SingleSelection);
  zoneList_->setUniformItemSizes(true);
  // English keeps the table's order; another language lists the zones by the
  // names it shows, as its readers look for them.
  std::vector<int> order(forms::TimeZoneTable.size());
  std::iota(order.begin(), order.end(), 0);
  // In any language but English, the display order comes from the translated names; the item data
  // still points at the table row.
  if (language::Installed() != QLatin1String("en")) {
    QCollator collator{QLocale(language::Installed())};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The comparator calls tr() on every comparison. stable_sort keeps table order for names that
    // compare equal, such as the two "South Australia Daylight Time" rows.
    std::stable_sort(order.begin(), order.end(), [&collator](int a, int b) {
      return collator.compare(tr(forms::TimeZoneTable[std::size_t(a)].listText),
                              tr(forms::TimeZoneTable[std::size_t(b)].listText)) < 0;
    });
  }
  for (const int row : order) {
    auto* item = new QListWidgetItem(tr(forms::TimeZoneTable[std::size_t(row)].listText), zoneList_);
    // ApplyTimeZone reads this index back and checks it against the table's size before using it.
    item->setData(Qt::UserRole, row);  // the table's row, whatever the list's order
  }
  // Only a double-click applies a zone, wherever it lands in the list; Enter
  // belongs to the Quit button.
  zoneList_->viewport()->installEventFilter(this);
  hint->setBuddy(zoneList_);

  auto* quitButton = new QPushButton(tr("&Quit"), this);
  quitButton->setObjectName(QStringLiteral("cmdQuit"));
  quitButton->setDefault(true);
  quitButton->setAutoDefault(true);
  connect(quitButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(quitButton);
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addWidget(zoneList_, 1);
  layout->addLayout(buttons);

  // Wide enough for the longest zone name, tall enough for a good part of the list.
  const QFontMetrics metrics(zoneList_->font());
  int widest = 0;
  for (const auto& row : forms::TimeZoneTable)
    widest = std::max(widest, metrics.horizontalAdvance(tr(row.listText)));
  // The longest translated name, plus the frame on both sides, plus 40 pixels to spare; the height
  // holds 18 text lines.
  zoneList_->setMinimumSize(widest + 2 * zoneList_->frameWidth() + 40, metrics.height() * 18);
  zoneList_->setFocus();
}

std::optional<birth::Zone> frmTimeZone::Pick() {
  // Blocks until the dialog closes by double-click, Quit or Escape.
  exec();
  return picked_;
}

void frmTimeZone::ApplyTimeZone() {
  const QList<QListWidgetItem*> selected = zoneList_->selectedItems();
  // Taken from the selection, not from the clicked point. A double-click on blank space below the
  // items applies whatever item is selected then. With nothing selected, position is -1 and
  // nothing is picked.
  const int position = selected.isEmpty() ? -1 : selected.first()->data(Qt::UserRole).toInt();
  if (position >= 0 && position < static_cast<int>(forms::TimeZoneTable.size())) {
    picked_ = forms::TimeZoneTable[static_cast<std::size_t>(position)].zone;
    emit zonePicked(*picked_);
  }
  // The dialog closes even when nothing was picked. Pick then returns picked_ unchanged.
  accept();
}

bool frmTimeZone::eventFilter(QObject* watched, QEvent* event) {
  if (watched == zoneList_->viewport() && event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    ApplyTimeZone();
    // Consumes the double-click so the list does not also act on it. Other events, and other
    // buttons' double-clicks, go on to QDialog.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
