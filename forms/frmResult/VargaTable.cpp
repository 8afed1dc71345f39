#include "forms/frmResult/VargaTable.h"

#include <QHeaderView>

#include "forms/frmResult/BirthTimePage.h"
#include "report/Vargas.h"
#include "zodiac/Varga.h"

namespace {

constexpr int kRowCount = 1 + planets::kGrahaCount;   // the ascendant and the grahas
constexpr int kColumnCount = 1 + zodiac::kVargaCount + 1;  // the body, the vargas, vargottama

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

VargaTable::VargaTable(QWidget* parent) : QTableWidget(kRowCount, kColumnCount, parent) {
  setObjectName(QStringLiteral("tblVargas"));
  setAccessibleName(tr("Divisional charts"));
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);  // Tab leaves the table, as elsewhere in the window
  setWordWrap(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setStretchLastSection(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void VargaTable::Show(const planets::Positions& positions) {
  const report::Table table = report::VargaTable(positions);
  QStringList headers;
  for (const std::string& header : table.headers) headers << Text(header);
  setHorizontalHeaderLabels(headers);
  for (int v = 0; v < zodiac::kVargaCount; ++v)
    horizontalHeaderItem(1 + v)->setToolTip(Text(report::VargaName(zodiac::kVargas[static_cast<std::size_t>(v)])));
  for (int r = 0; r < kRowCount && r < static_cast<int>(table.rows.size()); ++r) {
    const std::vector<std::string>& cells = table.rows[static_cast<std::size_t>(r)].cells;
    for (int c = 0; c < kColumnCount; ++c) {
      auto* item = new QTableWidgetItem(Text(cells[static_cast<std::size_t>(c)]));
      if (c > 0) item->setTextAlignment(Qt::AlignCenter);
      setItem(r, c, item);
    }
  }
  resizeColumnsToContents();
  resizeRowsToContents();
  forms::KeepColumnsWhole(this);  // never scrolls sideways: a narrow page does
  FitHeight();
}

void VargaTable::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  FitHeight();
}

void VargaTable::FitHeight() {
  int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
  for (int r = 0; r < kRowCount; ++r) height += rowHeight(r);
  if (height != this->height()) setFixedHeight(height);
}
