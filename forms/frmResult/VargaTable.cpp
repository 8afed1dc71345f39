/*
 * Fills a fixed grid from report::VargaTable: one row for the ascendant and each graha, and one
 * column each for the body, each varga and vargottama. It then sizes the grid so every row shows,
 * and resizeEvent sets that height again on each resize.
 */
#include "forms/frmResult/VargaTable.h"

#include "forms/frmResult/PageParts.h"
#include "report/Vargas.h"
#include "zodiac/Varga.h"

namespace {

constexpr int kRowCount = 1 + planets::kGrahaCount;   // the ascendant and the grahas
constexpr int kColumnCount = 1 + zodiac::kVargaCount + 1;  // the body, the vargas, vargottama

using forms::Text;

}  // namespace

VargaTable::VargaTable(QWidget* parent) : QTableWidget(kRowCount, kColumnCount, parent) {
  setObjectName(QStringLiteral("tblVargas"));
  setAccessibleName(tr("Divisional charts"));
  forms::ReadAsList(this);
  forms::SpreadAcross(this);
}

void VargaTable::Show(const planets::Positions& positions) {
  const report::Table table = report::VargaTable(positions);
  QStringList headers;
  for (const std::string& header : table.headers) headers << Text(header);
  setHorizontalHeaderLabels(headers);
  for (int v = 0; v < zodiac::kVargaCount; ++v)
    horizontalHeaderItem(1 + v)->setToolTip(Text(report::VargaName(zodiac::kVargas[static_cast<std::size_t>(v)])));
  // Report rows beyond the fixed count are skipped, and missing rows stay empty; cells are read by
  // index, so each row must hold kColumnCount cells.
  for (int r = 0; r < kRowCount && r < static_cast<int>(table.rows.size()); ++r) {
    const std::vector<std::string>& cells = table.rows[static_cast<std::size_t>(r)].cells;
    for (int c = 0; c < kColumnCount; ++c) {
      auto* item = new QTableWidgetItem(Text(cells[static_cast<std::size_t>(c)]));
      // Every column but the body's is centred.
      if (c > 0) item->setTextAlignment(Qt::AlignCenter);
      setItem(r, c, item);
    }
  }
  forms::FitTable(this);  // never scrolls sideways: a narrow page does
}

void VargaTable::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  // every row still in view
  if (const int height = forms::RowsHeight(this); height != this->height()) setFixedHeight(height);
}
