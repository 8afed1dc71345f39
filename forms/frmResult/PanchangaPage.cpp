/*
 * Makes the Panchanga page when it is built, from the copy of the chart taken in the constructor.
 * Where the summary is not available, the page is a single note. Otherwise it is a form of caption
 * and value rows, one per fact, followed by the notes on the vara and on the times.
 */
#include "forms/frmResult/PanchangaPage.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "forms/frmResult/PageParts.h"
#include "i18n/Translate.h"
#include "report/Panchanga.h"

PanchangaPage::PanchangaPage(const natal::Chart& chart, QWidget* parent) : LazyPage(parent), chart_(chart) {
  setObjectName(QStringLiteral("tabPanchanga"));
}

void PanchangaPage::Build() {
  using forms::NoteLabel;
  const report::PanchangaSummary summary = report::DescribePanchanga(chart_);
  // The page's layout is made here, not in the constructor, so the page holds no controls until
  // Build runs.
  QVBoxLayout* layout = forms::PageLayout(this, 6);
  if (!summary.available) {
    layout->addWidget(NoteLabel(i18n::Tr("Panchanga", report::kPanchangaUnavailable), "lblPanchangaUnavailable",
                                tr("Panchanga not worked out"), this));
    // The stretch holds the note at the top of the page rather than spreading it down.
    layout->addStretch(1);
    return;
  }
  auto* form = new QFormLayout;
  form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  form->setVerticalSpacing(8);
  const QString prefix = QStringLiteral("lblPanchanga");
  for (const report::Fact& fact : summary.facts) {
    form->addRow(forms::FactCaption(fact, prefix, this), forms::FactValue(fact, prefix, this));
  }
  layout->addLayout(form);
  layout->addSpacing(6);
  // NoteLabel hides an empty note, so a summary without one leaves only the spacing above.
  layout->addWidget(NoteLabel(summary.varaNote, "lblVaraNote", tr("About the vara"), this));
  layout->addWidget(NoteLabel(summary.timesNote, "lblPanchangaNote",
                              tr("About the times"), this));
  layout->addStretch(1);
}
