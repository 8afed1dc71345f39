/*
 * Builds the result window's "Birth Time" page from a copy of the BirthTimeSummary taken by the
 * constructor; Build, the LazyPage override, lays out every control. When the summary is
 * available, the page shows the ascendant's window as a sentence in a larger font, an optional
 * Moon table, the rising-sign table for the day and a note about the times. Otherwise the page
 * shows a single note. Both tables are read-only, built by the PageParts helpers, and sized to
 * show every row.
 */
#include "forms/frmResult/BirthTimePage.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "forms/frmResult/PageParts.h"
#include "i18n/Translate.h"

using forms::Text;

BirthTimePage::BirthTimePage(const report::BirthTimeSummary& summary, QWidget* parent)
    : LazyPage(parent), summary_(summary) {
  setObjectName(QStringLiteral("tabBirthTime"));
}

void BirthTimePage::Build() {
  QVBoxLayout* layout = forms::PageLayout(this, 6);
  // An unavailable summary ends the page after its note, so neither the sentence nor the tables
  // read the moon or rising rows.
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

  // The Moon heading and table appear only when there are Moon rows. The rising-sign table is
  // always added, even when it has no rows.
  if (!summary_.moon.empty()) {
    layout->addWidget(forms::Heading(tr("The Moon's windows"), "lblMoonWindowsCaption", this));
    layout->addWidget(BuildMoonTable(), 0, Qt::AlignLeft);
    layout->addSpacing(6);
  }
  layout->addWidget(forms::Heading(tr("Rising signs on %1").arg(Text(summary_.day)), "lblRisingSignsCaption", this));
  layout->addWidget(BuildRisingTable(), 0, Qt::AlignLeft);
  layout->addWidget(forms::NoteLabel(summary_.clockNote, "lblBirthTimeNote", tr("About the times"), this));
  layout->addStretch(1);
}

QTableWidget* BirthTimePage::BuildMoonTable() {
  QTableWidget* table = forms::ReadOnlyTable({tr("Moon"), tr("At birth"), tr("From"), tr("To")},
                                               int(summary_.moon.size()), "tblMoonWindows", tr("The Moon's windows"),
                                               this);
  // ReadOnlyTable was given summary_.moon.size() as the row count, so r always indexes within that
  // vector.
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
    // The birth's row becomes the current cell; if more than one row were marked as the birth, the
    // last one would stay current.
    if (row.birth) table->setCurrentCell(r, 0);
  }
  forms::ShowWholeTable(table);
  return table;
}
