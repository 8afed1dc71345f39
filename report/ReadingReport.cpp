#include "report/ReadingReport.h"

#include "report/Planets.h"
#include "report/Summary.h"

namespace report {

namespace {

constexpr char kLineBreak[] = "\r\n";

void Heading(std::vector<ReportRun>& runs, const std::string& text) {
  runs.push_back({RunStyle::Heading, text + kLineBreak});
}

void Row(std::vector<ReportRun>& runs, const std::string& label, const std::string& value) {
  runs.push_back({RunStyle::Label, label + ": "});
  runs.push_back({RunStyle::Value, value + kLineBreak});
}

void Rows(std::vector<ReportRun>& runs, const std::vector<Fact>& facts) {
  for (const Fact& fact : facts) Row(runs, fact.label, fact.value);
}

void Paragraph(std::vector<ReportRun>& runs, const std::string& text) {
  if (!text.empty()) runs.push_back({RunStyle::Value, text + kLineBreak});
}

void BlankLine(std::vector<ReportRun>& runs) { runs.push_back({RunStyle::Value, kLineBreak}); }

std::string Marks(const vimshottari::Table& t, int major, int sub) {
  std::string marks;
  const vimshottari::Position here{major, sub};
  const auto matches = [&](const vimshottari::Position& p) { return sub < 0 ? p.major == major : p == here; };
  if (matches(t.atBirth)) marks += " (at birth)";
  if (t.today && matches(*t.today)) marks += " (today)";
  return marks;
}

void Periods(std::vector<ReportRun>& runs, const vimshottari::Table& t) {
  Heading(runs, kMajorPeriodsHeading);
  for (int m = 0; m < vimshottari::kLordCount; ++m) {
    const vimshottari::Period& major = t.majors[m].period;
    Row(runs, std::string(vimshottari::LordName(major.lord)), PeriodDates(major) + Marks(t, m, -1));
  }
  // The sub-periods of the major period running today, or at birth when
  // today lies outside the cycle.
  const int m = t.today ? t.today->major : t.atBirth.major;
  BlankLine(runs);
  Heading(runs, "Sub-periods Of " + std::string(vimshottari::LordName(t.majors[m].period.lord)) + ": ");
  for (int s = 0; s < vimshottari::kLordCount; ++s) {
    const vimshottari::Period& sub = t.majors[m].sub[s];
    Row(runs, vimshottari::FullLordNames(std::string(vimshottari::LordAbbrev(t.majors[m].period.lord)) + "/" +
                                         std::string(vimshottari::LordAbbrev(sub.lord))),
        PeriodDates(sub) + Marks(t, m, s));
  }
}

void Planets(std::vector<ReportRun>& runs, const planets::Positions& positions) {
  Heading(runs, kPlanetsHeading);
  if (!positions.ok) {
    Paragraph(runs, kPlanetsUnavailable);
    return;
  }
  for (const PlanetRow& row : PlanetRows(positions)) Row(runs, row.body, PlanetLine(row));
  Paragraph(runs, NodeText(positions.node));
  if (positions.analytic) Paragraph(runs, kAnalyticNote);
}

}  // namespace

std::string ChartHeading(chart::Layout layout) {
  return layout == chart::Layout::NorthIndian ? "Birth Chart (North Indian): " : "Birth Chart (South Indian): ";
}

std::vector<ReportRun> BuildReadingReport(const birth::Reading& reading, std::string_view siteAddress,
                                          chart::Layout layout, const std::optional<planets::Positions>& positions) {
  std::vector<ReportRun> runs;
  Heading(runs, kBirthHeading);
  Rows(runs, BirthFacts(reading));
  BlankLine(runs);

  const std::vector<ReportRun> sign = BuildReportRuns(reading.sign, siteAddress);
  runs.insert(runs.end(), sign.begin(), sign.end());
  runs.push_back({RunStyle::Value, std::string(kLineBreak) + kLineBreak});

  Heading(runs, kMoonHeading);
  const MoonSummary moon = DescribeMoon(reading);
  if (!moon.available) {
    Paragraph(runs, "The Moon and its periods could not be computed for this birth.");
  } else {
    Rows(runs, moon.moon);
    for (const Fact& fact : moon.periods) {
      // On paper "today" needs its date.
      const bool today = fact.label == "Periods today" && reading.today.year != 0;
      Row(runs, fact.label, today ? fact.value + " (" + vimshottari::ReadableDate(reading.today) + ")" : fact.value);
    }
    Paragraph(runs, moon.topocentric);
    Paragraph(runs, moon.todayNote);
    if (moon.table) {
      BlankLine(runs);
      Periods(runs, *moon.table);
    }
  }
  if (positions) {
    BlankLine(runs);
    Planets(runs, *positions);
  }
  BlankLine(runs);
  Heading(runs, ChartHeading(layout));
  return runs;
}

}  // namespace report
