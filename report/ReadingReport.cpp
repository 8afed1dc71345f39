/*
 * Builds the printed reading as a flat list of styled runs, a CRLF closing each line.
 * BuildReadingReport lays the sections out in a fixed order: birth facts, the sign's own runs, the
 * Moon and its periods, then planets and vargas where the chart has grahas, and transits where
 * given. The panchanga and the birth time follow, and the chart's heading comes last. Small
 * helpers append headings, label and value rows, and paragraphs. TableRuns writes a table as
 * tab-separated lines and keeps the Table itself on its first run.
 */
#include "report/ReadingReport.h"

#include <memory>
#include <string_view>
#include <utility>

#include "report/BirthTime.h"
#include "report/Panchanga.h"
#include "report/Planets.h"
#include "report/Summary.h"
#include "report/Vargas.h"
#include "report/Transits.h"

namespace report {

namespace {

using i18n::Arg;
using i18n::Tr;

constexpr char kLineBreak[] = "\r\n";

void Heading(std::vector<ReportRun>& runs, const std::string& text) {
  runs.push_back({RunStyle::Heading, text + kLineBreak});
}

void Row(std::vector<ReportRun>& runs, const std::string& label, const std::string& value) {
  // The label run carries ": " itself, so the value run follows on the same line.
  runs.push_back({RunStyle::Label, label + ": "});
  runs.push_back({RunStyle::Value, value + kLineBreak});
}

void Rows(std::vector<ReportRun>& runs, const std::vector<Fact>& facts) {
  for (const Fact& fact : facts) Row(runs, Tr("Report", fact.label), fact.value);
}

void Paragraph(std::vector<ReportRun>& runs, const std::string& text) {
  // An empty text adds nothing, not even a line break, so optional notes can be passed unchecked.
  if (!text.empty()) runs.push_back({RunStyle::Value, text + kLineBreak});
}

void BlankLine(std::vector<ReportRun>& runs) { runs.push_back({RunStyle::Value, kLineBreak}); }

// A line of a table: its cells joined by tabs, which a window without the
// table's value lines up in columns.
std::string Cells(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) line += '\t';  // an empty cell keeps its column
    line += cells[i];
  }
  // {"Sign", "From"} gives "Sign\tFrom\r\n"; an empty list gives the line break alone.
  return line + kLineBreak;
}

// Every major period of the cycle with its sub-periods, one line each.
void Periods(std::vector<ReportRun>& runs, const engine::Table& t) {
  Heading(runs, Tr("Report", kPeriodsHeading));
  Table table;
  table.kind = TableKind::Periods;
  table.headers = {Tr("Report", "Period"), Tr("Report", "From"), Tr("Report", "To"), Tr("Report", "Age at start"),
                   Tr("Report", "Running")};
  for (const PeriodRow& row : PeriodRows(t)) {
    const bool major = row.IsMajor();
    // Sub-periods are indented three spaces and named "major / sub". The last two values pass on
    // row.birth and whether row.today is set.
    table.rows.push_back({{major ? row.majorLord : "   " + row.majorLord + " / " + row.subLord, row.from, row.to,
                           row.age, RunningText(row)},
                          major ? RowKind::Major : RowKind::Sub,
                          row.birth,
                          !row.today.empty()});
  }
  TableRuns(runs, std::move(table));
}

// The ascendant's window, the Moon's and the day's rising signs.
void BirthTime(std::vector<ReportRun>& runs, const BirthTimeSummary& summary) {
  Heading(runs, Tr("BirthTime", kBirthTimeHeading));
  // An unavailable summary prints its heading and one sentence, with no table.
  if (!summary.available) {
    Paragraph(runs, Tr("BirthTime", kBirthTimeUnavailable));
    return;
  }
  Paragraph(runs, summary.sentence);
  for (const WindowRow& row : summary.moon)
    Row(runs, row.what, Arg(Tr("Report", "%1, from %2 to %3"), {row.value, row.from, row.to}));
  Row(runs, Tr("Report", "Rising signs"),
      Arg(Tr("Report", "the runs of one ascendant sign from 00:00 to 23:59 on %1"), {summary.day}));
  Table table;
  table.kind = TableKind::RisingSigns;
  // The last column, "at birth", has no header.
  table.headers = {Tr("Report", "Sign"), Tr("Report", "From"), Tr("Report", "To"), Tr("Report", "Length")};
  const std::string atBirth = Tr("Report", "at birth");
  for (const RisingSignRow& row : summary.rising)
    table.rows.push_back(
        {{row.sign, row.from, row.to, row.length, row.birth ? atBirth : ""}, RowKind::Plain, row.birth, false});
  TableRuns(runs, std::move(table));
}

void Planets(std::vector<ReportRun>& runs, const planets::Positions& positions) {
  Heading(runs, Tr("Report", kPlanetsHeading));
  // Without positions nothing follows the heading, not even the vargas.
  if (!positions.ok) {
    Paragraph(runs, Tr("Report", kPlanetsUnavailable));
    return;
  }
  for (const PlanetRow& row : PlanetRows(positions)) Row(runs, row.body, PlanetLine(row));
  Paragraph(runs, NodeText(positions.node));
  Paragraph(runs, AyanamsaText(positions));
  if (positions.analytic) Paragraph(runs, Tr("Report", kAnalyticNote));
  BlankLine(runs);
  Heading(runs, Tr("Report", kVargasHeading));
  TableRuns(runs, VargaTableByVarga(positions));
}

// The vara, the angas with their minutes, and the day's sunrise and sunset.
void Panchanga(std::vector<ReportRun>& runs, const PanchangaSummary& summary) {
  Heading(runs, Tr("Panchanga", kPanchangaHeading));
  if (!summary.available) {
    Paragraph(runs, Tr("Panchanga", kPanchangaUnavailable));
    return;
  }
  Rows(runs, summary.facts);
  Paragraph(runs, summary.varaNote);
  Paragraph(runs, summary.timesNote);
}

}  // namespace

void TableRuns(std::vector<ReportRun>& runs, Table table) {
  // The table's first run is found again by index, not held by reference, because push_back may
  // reallocate runs.
  const std::size_t first = runs.size();
  runs.push_back({RunStyle::Label, Cells(table.headers)});
  for (const TableRow& row : table.rows) {
    // A major row splits in two: its first cell is styled as a label, and a value run starts with
    // the tab before the second cell, so the columns stay aligned. row.cells must not be empty
    // here.
    if (row.kind == RowKind::Major) {
      runs.push_back({RunStyle::Label, row.cells.front()});
      std::string rest(1, '\t');
      rest += Cells(std::vector<std::string>(row.cells.begin() + 1, row.cells.end()));
      runs.push_back({RunStyle::Value, std::move(rest)});
    } else {
      runs.push_back({RunStyle::Value, Cells(row.cells)});
    }
  }
  // E.g. a header, one major row and two sub-rows make 1 + 2 + 1 + 1 = 5 runs, so tableRuns is 5.
  runs[first].tableRuns = runs.size() - first;
  // The table is moved in only after the loop, which still reads its rows; moving it earlier would
  // leave them empty.
  runs[first].table = std::make_shared<const Table>(std::move(table));
}

std::string ChartHeading(chart::Layout layout) {
  return layout == chart::Layout::NorthIndian ? Tr("Report", "Birth Chart (North Indian): ")
                                              : Tr("Report", "Birth Chart (South Indian): ");
}

std::vector<ReportRun> BuildReadingReport(const natal::Chart& chart, std::string_view siteAddress,
                                          chart::Layout layout, const std::optional<transits::Transits>& transits) {
  std::vector<ReportRun> runs;
  Heading(runs, Tr("Report", kBirthHeading));
  Rows(runs, BirthFacts(chart));
  BlankLine(runs);

  // The sign's runs are copied in whole, then closed with two line breaks.
  const std::vector<ReportRun> sign = BuildReportRuns(chart.sign, siteAddress);
  runs.insert(runs.end(), sign.begin(), sign.end());
  runs.push_back({RunStyle::Value, std::string(kLineBreak) + kLineBreak});

  Heading(runs, Tr("Report", kMoonHeading));
  const MoonSummary moon = DescribeMoon(chart);
  if (!moon.available) {
    Paragraph(runs, Tr("Report", "The Moon and its periods could not be computed for this birth."));
  } else {
    Rows(runs, moon.moon);
    for (const Fact& fact : moon.periods) {
      // On paper "today" needs its date.
      const bool today = fact.kind == FactKind::PeriodsToday && chart.today.year != 0;
      const std::string value = today ? fact.value + " (" + engine::ReadableDate(chart.today) + ")" : fact.value;
      Row(runs, Tr("Report", fact.label), value);
    }
    Paragraph(runs, moon.topocentric);
    Paragraph(runs, moon.todayNote);
    if (moon.table) {
      BlankLine(runs);
      Periods(runs, *moon.table);
    }
  }
  if (chart.grahas) {
    BlankLine(runs);
    Planets(runs, *chart.grahas);
  }
  if (transits) {
    BlankLine(runs);
    TransitsRuns(runs, *transits);
  }
  BlankLine(runs);
  // DescribePanchanga and DescribeBirthTime compute afresh each time the report is built.
  Panchanga(runs, DescribePanchanga(chart));
  BlankLine(runs);
  BirthTime(runs, DescribeBirthTime(chart));
  BlankLine(runs);
  Heading(runs, ChartHeading(layout));
  return runs;
}

}  // namespace report
