/*
 * Makes the Transits page when it is built and refreshes it when the date changes, or when the
 * layout or node remembered from the Chart tab has changed by the time the page is shown. The
 * constructor only copies the chart, asks whether transits are possible and picks the first date.
 * Build makes the controls, works Saturn's life out once into sadeSati_, applies the remembered
 * node to the chart and calls Refresh. Refresh works out the sky on the chosen date and fills both
 * charts, the graha table and the Sade Sati and dhaiya sentences and tables, or shows the
 * unavailable note alone.
 */
#include "forms/frmResult/TransitsPage.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chart/view/ChartSettings.h"
#include "forms/frmResult/ChartPair.h"
#include "forms/frmResult/ChartView.h"
#include "forms/frmResult/DateBox.h"
#include "forms/frmResult/PageParts.h"
#include "engine/Vimshottari.h"
#include "i18n/Translate.h"
#include "planets/Planets.h"
#include "platform/CivilDates.h"
#include "report/Planets.h"
#include "report/Transits.h"
#include "widgets/WindowLook.h"

using widgets::Named;

namespace {

using forms::Text;

// The dates the box offers: those the ephemeris covers, far beyond a life
// on either side.
const QDate kFirstDate = platform::ToQDate(planets::kFirstSkyDate);
const QDate kLastDate = platform::ToQDate(planets::kLastSkyDate);

// The window's read-only table, grown to its rows and across the page.
QTableWidget* MakeTable(const char* name, const QString& said, QWidget* parent) {
  // No headers and no rows at first: Fill sets both from each report table.
  QTableWidget* table = forms::ReadOnlyTable({}, 0, name, said, parent);
  forms::SpreadAcross(table);
  return table;
}

// Fills a table from its value: a major row and the date's rows in bold, the
// date's rows also said so to a screen reader; every row in view.
void Fill(QTableWidget* table, const report::Table& value, const QString& onTheDate) {
  // clear() drops the items and header labels but keeps the row and column counts, which the next
  // two lines reset to the report's sizes.
  table->clear();
  table->setColumnCount(static_cast<int>(value.headers.size()));
  table->setRowCount(static_cast<int>(value.rows.size()));
  QStringList headers;
  for (const std::string& header : value.headers) headers << Text(header);
  table->setHorizontalHeaderLabels(headers);
  QFont bold = table->font();
  bold.setBold(true);
  for (int r = 0; r < table->rowCount(); ++r) {
    const report::TableRow& row = value.rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < table->columnCount(); ++c) {
      const std::size_t i = static_cast<std::size_t>(c);
      // A row with fewer cells than headers gets empty items for the rest, so every column has an
      // item.
      auto* item = new QTableWidgetItem(i < row.cells.size() ? Text(row.cells[i]) : QString());
      if (row.kind == report::RowKind::Major || row.today) item->setFont(bold);
      // Only the first cell carries the spoken date, so a screen reader says it once per row: a
      // cell " Saturn " becomes "Saturn, " followed by onTheDate.
      if (row.today && c == 0) item->setData(Qt::AccessibleTextRole, item->text().trimmed() + QStringLiteral(", ") + onTheDate);
      table->setItem(r, c, item);
    }
  }
  // Sized after filling, so FitTable measures the new texts.
  forms::FitTable(table);
}

QLabel* Sentence(const char* name, const QString& about, QWidget* parent) {
  // NoteLabel hides a note made empty; it is shown here, and Say hides or shows it from then on by
  // its text.
  QLabel* label = forms::NoteLabel(std::string(), name, about, parent);
  label->setVisible(true);
  return label;
}

void Say(QLabel* label, const std::string& text) {
  label->setText(Text(text));
  // read out whole; while empty (and hidden) it keeps what it is about
  label->setAccessibleName(text.empty() ? label->accessibleDescription() : Text(text));
  label->setVisible(!text.empty());
}

}  // namespace

TransitsPage::TransitsPage(const natal::Chart& chart, QWidget* parent)
    : LazyPage(parent), chart_(chart), possible_(report::HasTransits(chart)) {
  setObjectName(QStringLiteral("tabTransits"));
  const QDate first = platform::ToQDate(chart.today);
  // Where the reading's today is not a valid date, the computer's current date is used instead.
  firstDate_ = first.isValid() ? first : QDate::currentDate();
}

void TransitsPage::Build() {
  auto* dateCaption = Named(new QLabel(tr("&Transits on:"), this), "lblTransitsOnCaption");
  date_ = Named(new DateBox(kFirstDate, kLastDate, this), "dteTransitsOn");
  date_->setAccessibleName(tr("Transits on"));
  date_->setDate(firstDate_);
  // as wide as the longest date it writes, in the user's language, and its button
  const QFontMetrics metrics(date_->font());
  int widest = 0;
  // Each month is written on its 28th of 2000, a day every month has, and the widest is kept.
  for (int month = 1; month <= 12; ++month)
    widest = std::max(widest,
                      metrics.horizontalAdvance(QString::fromStdString(engine::ReadableDate({2000, month, 28}))));
  // The box's hinted height is counted for its button, with 24 pixels to spare.
  date_->setMinimumWidth(widest + date_->sizeHint().height() + 24);
  dateCaption->setBuddy(date_);
  dateCaption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);  // never cut, in any language
  moment_ = Named(new widgets::ParagraphLabel(this), "lblTransitsMoment");
  moment_->setTextFormat(Qt::PlainText);
  moment_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  moment_->setWordWrap(true);
  auto* top = new QHBoxLayout;
  top->addWidget(dateCaption);
  top->addWidget(date_);
  top->addStretch(1);

  // Everything the unavailable note replaces lives in body_, so Refresh hides or shows it in one
  // step.
  body_ = Named(new QWidget(this), "fraTransits");
  auto* charts = Named(new ChartPair(body_), "fraTransitsCharts");
  charts->Add(birthChart_, tr("Birth (Rasi)"), "fraTransitsBirth", "chtTransitsBirth", "lblTransitsBirthCaption");
  charts->Add(transitChart_, tr("Gochara"), "fraGochara", "chtTransits", "lblTransitsCaption");

  grahas_ = MakeTable("tblTransits", tr("Transits"), body_);
  now_ = Sentence("lblSadeSatiNow", tr("Sade Sati on the date"), body_);
  next_ = Sentence("lblSadeSatiNext", tr("Next Sade Sati"), body_);
  dhaiyaNow_ = Sentence("lblDhaiyaNow", tr("Dhaiya on the date"), body_);
  sadeSatiTable_ = MakeTable("tblSadeSati", tr("Sade Sati periods"), body_);
  dhaiyaTable_ = MakeTable("tblDhaiya", tr("Dhaiya"), body_);

  auto* body = new QVBoxLayout(body_);
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(8);
  body->addWidget(charts, 0, Qt::AlignLeft);
  body->addWidget(grahas_);
  body->addWidget(
      forms::Heading(Text(i18n::Tr("Report", report::kSadeSatiHeading)).trimmed(), "lblSadeSatiCaption", body_));
  body->addWidget(now_);
  body->addWidget(next_);
  body->addWidget(sadeSatiTable_);
  body->addWidget(
      forms::Heading(Text(i18n::Tr("Report", report::kDhaiyaHeading)).trimmed(), "lblDhaiyaCaption", body_));
  body->addWidget(dhaiyaNow_);
  body->addWidget(dhaiyaTable_);
  body->addStretch(1);

  unavailable_ = forms::NoteLabel(i18n::Tr("Report", report::kTransitsUnavailable), "lblTransitsUnavailable",
                                  tr("Transits not computed"), this);
  // Hidden at first; Refresh decides which of body_ and this note is shown.
  unavailable_->setVisible(false);

  QVBoxLayout* layout = forms::PageLayout(this, 8);
  layout->addLayout(top);
  layout->addWidget(moment_);
  layout->addWidget(body_, 1);
  layout->addWidget(unavailable_);
  layout->addStretch(0);

  // Connected after setDate above, so setting the first date does not refresh a half-made page;
  // the first Refresh comes at the end of Build.
  connect(date_, &DateBox::dateChanged, this, &TransitsPage::Refresh);

  // The layout and node read now are what showEvent later compares with.
  layout_ = chart::RememberedLayout();
  node_ = chart::RememberedNode();
  // Emplaced before the check, so Started() turns true even where transits are not possible;
  // Refresh then shows only the note.
  sadeSati_.emplace();
  if (possible_) {
    const transits::SaturnLife life = transits::SaturnThroughLife(chart_);
    // A failed Saturn life turns possible_ off for good, and sadeSati_ keeps its default value.
    possible_ = life.ok;
    if (life.ok) *sadeSati_ = transits::SadeSatiOf(life, transits::NatalSignsOf(chart_)->moon);
    // The chart is moved into WithNode and replaced by what it returns, so its grahas show the
    // remembered node.
    chart_ = natal::WithNode(std::move(chart_), node_);
  }
  Refresh();
}

void TransitsPage::showEvent(QShowEvent* event) {
  // The Chart tab may have changed the layout or the node since.
  if (Started() && (chart::RememberedLayout() != layout_ || chart::RememberedNode() != node_)) {
    layout_ = chart::RememberedLayout();
    node_ = chart::RememberedNode();
    // The node is put on the chart again even where only the layout changed.
    chart_ = natal::WithNode(std::move(chart_), node_);
    Refresh();
  }
  // The base handler runs after the check, so on a first showing Started() is still false here.
  LazyPage::showEvent(event);
}

void TransitsPage::Refresh() {
  const transits::Sky sky =
      possible_ ? transits::SkyOn(chart_, platform::CivilDateOf(date_->date()), node_) : transits::Sky{};
  const bool ok = possible_ && sky.ok;
  body_->setVisible(ok);
  unavailable_->setVisible(!ok);
  moment_->setVisible(ok);
  // The charts and tables keep what they last showed, hidden behind the note.
  if (!ok) return;
  const QDate date = date_->date();
  const QString onTheDate =
      tr("on %1").arg(QString::fromStdString(engine::ReadableDate({date.year(), date.month(), date.day()})));
  const std::string moment = report::MomentText(sky);
  moment_->setText(tr("Grahas at %1").arg(Text(moment)));
  moment_->setAccessibleName(moment_->text());
  // Measured again for each new text, as WrapAtWords needs.
  forms::WrapAtWords(moment_);
  birthChart_->SetChart(report::ChartOf(chart_, layout_, chart::Division::Rasi));
  transitChart_->SetChart(report::TransitChart(chart_, sky, layout_));
  Fill(grahas_, report::TransitTable(sky), onTheDate);
  // One status, at the sky's moment, drives both the sentences and which rows of the two tables
  // are marked as the date's.
  const transits::Status status = transits::StatusAt(*sadeSati_, sky.moment);
  const report::SadeSatiWords words = report::DescribeSadeSati(*sadeSati_, status, sky.date);
  Say(now_, words.now);
  Say(next_, words.next);
  Say(dhaiyaNow_, words.dhaiya);
  Fill(sadeSatiTable_, report::SadeSatiTable(*sadeSati_, status), onTheDate);
  Fill(dhaiyaTable_, report::DhaiyaTable(*sadeSati_, status), onTheDate);
}
