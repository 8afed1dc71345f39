#include "forms/frmResult/BirthTimePage.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "forms/frmResult/MoonPage.h"
#include "i18n/Translate.h"
#include "widgets/WindowLook.h"

using widgets::Named;

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A heading over a part of the page, read out as it reads.
QLabel* Heading(const QString& text, const char* name, QWidget* parent) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setTextFormat(Qt::PlainText);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setAccessibleName(text);
  return label;
}

}  // namespace

namespace forms {

QTableWidget* ReadOnlyTable(const QStringList& headers, int rows, const char* name, const QString& accessibleName,
                       QWidget* parent) {
  auto* table = Named(new QTableWidget(rows, int(headers.size()), parent), name);
  table->setAccessibleName(accessibleName);
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setHighlightSections(false);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);
  table->setWordWrap(false);
  table->setTextElideMode(Qt::ElideNone);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return table;
}

void SetTableRow(QTableWidget* table, int row, const QStringList& cells, bool marked) {
  for (int c = 0; c < cells.size(); ++c) {
    auto* item = new QTableWidgetItem(cells[c]);
    if (marked) {
      QFont bold = table->font();
      bold.setBold(true);
      item->setFont(bold);
    }
    table->setItem(row, c, item);
  }
}

void ShowWholeTable(QTableWidget* table) {
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  const int frame = 2 * table->frameWidth();
  int width = frame;
  for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
  int height = table->horizontalHeader()->sizeHint().height() + frame;
  for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
  table->setFixedSize(width, height);
}

void KeepColumnsWhole(QTableWidget* table) {
  // The columns as their texts have them, the last not stretched to the table.
  QHeaderView* header = table->horizontalHeader();
  const bool stretched = header->stretchLastSection();
  header->setStretchLastSection(false);
  table->resizeColumnsToContents();
  int width = 2 * table->frameWidth() + (table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0);
  for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
  header->setStretchLastSection(stretched);
  table->setMinimumWidth(width);
}

}  // namespace forms

BirthTimePage::BirthTimePage(const report::BirthTimeSummary& summary, QWidget* parent)
    : LazyPage(parent), summary_(summary) {
  setObjectName(QStringLiteral("tabBirthTime"));
}

void BirthTimePage::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(6);
  if (!summary_.available) {
    layout->addWidget(forms::NoteLabel(i18n::Tr("BirthTime", report::kBirthTimeUnavailable),
                                       "lblBirthTimeUnavailable", tr("Birth time not worked out"), this));
    layout->addStretch(1);
    return;
  }
  QLabel* sentence = forms::NoteLabel(summary_.sentence, "lblAscendantWindow", tr("The ascendant's window"), this);
  QFont larger = sentence->font();
  larger.setPointSizeF(larger.pointSizeF() * 1.15);
  sentence->setFont(larger);
  forms::WrapAtWords(sentence);  // its longest word measured again, in the larger font
  layout->addWidget(sentence);
  layout->addSpacing(6);

  if (!summary_.moon.empty()) {
    layout->addWidget(Heading(tr("The Moon's windows"), "lblMoonWindowsCaption", this));
    layout->addWidget(BuildMoonTable(), 0, Qt::AlignLeft);
    layout->addSpacing(6);
  }
  layout->addWidget(Heading(tr("Rising signs on %1").arg(Text(summary_.day)), "lblRisingSignsCaption", this));
  layout->addWidget(BuildRisingTable(), 0, Qt::AlignLeft);
  layout->addWidget(forms::NoteLabel(summary_.clockNote, "lblBirthTimeNote", tr("About the times"), this));
  layout->addStretch(1);
}

QTableWidget* BirthTimePage::BuildMoonTable() {
  QTableWidget* table = forms::ReadOnlyTable({tr("Moon"), tr("At birth"), tr("From"), tr("To")},
                                               int(summary_.moon.size()), "tblMoonWindows", tr("The Moon's windows"),
                                               this);
  for (int r = 0; r < table->rowCount(); ++r) {
    const report::WindowRow& row = summary_.moon[std::size_t(r)];
    forms::SetTableRow(table, r, {Text(row.what), Text(row.value), Text(row.from), Text(row.to)});
  }
  forms::ShowWholeTable(table);
  return table;
}

QTableWidget* BirthTimePage::BuildRisingTable() {
  QTableWidget* table =
      forms::ReadOnlyTable({tr("Sign"), tr("From"), tr("To"), tr("Length")}, int(summary_.rising.size()),
                             "tblRisingSigns", tr("Rising signs on %1").arg(Text(summary_.day)), this);
  for (int r = 0; r < table->rowCount(); ++r) {
    const report::RisingSignRow& row = summary_.rising[std::size_t(r)];
    // The birth's run in bold and said in words, as the period table marks its rows.
    const QString sign = Text(row.sign) + (row.birth ? QStringLiteral("  (") + tr("birth") + QLatin1Char(')') : QString());
    forms::SetTableRow(table, r, {sign, Text(row.from), Text(row.to), Text(row.length)}, row.birth);
    if (row.birth) table->setCurrentCell(r, 0);
  }
  forms::ShowWholeTable(table);
  return table;
}
