// A reading in words and the report's runs: whose birth, the Moon and its
// periods, the planets, and the eight sign sections kept whole between them.
#include <gtest/gtest.h>

#include <algorithm>

#include "birth/BirthTime.h"
#include "engine/Ephemeris.h"
#include "report/BirthTime.h"
#include "report/Clock.h"
#include "report/Panchanga.h"
#include "report/Planets.h"
#include "report/ReadingReport.h"
#include "report/Summary.h"
#include "../birth/ExampleOne.h"

using report::Fact;
using report::ReportRun;
using report::RunStyle;

namespace {

// Site text passed to every report builder; `ReportFooter` turns it into the footer that the
// section-order test looks for between the sign sections and the Moon section.
constexpr char kSite[] = "https://www.example-site.test";
// A fixed "today", so the periods running today and the marks of today's rows do not change from
// run to run. Tests still compare against the engine's own `periodsNow` rather than naming those
// lords.
const engine::CivilDate kToday{2026, 12, 13};

// Example 1, its place typed with blanks around and no state.
birth::BirthTexts Example1() {
  birth::BirthTexts t = ExampleOne();
  // Blanks around the city test trimming: the Place fact must read "New Delhi, India", with no
  // space before the comma.
  t.city = " New Delhi ";
  // An empty state must drop out of the Place text entirely, with no doubled comma.
  t.state = "";
  return t;
}

// Linear search for the first fact with this label. The "(none)" sentinel lets a test tell a fact
// that was left out from one whose value is empty.
std::string Value(const std::vector<Fact>& facts, const std::string& label) {
  for (const Fact& f : facts)
    if (f.label == label) return f.value;
  return "(none)";
}

TEST(Summary, BirthFactsOfExampleOne) {
  const birth::Reading r = birth::Calculate(Example1(), kToday);
  ASSERT_TRUE(r.Complete());
  const std::vector<Fact> expected = {
      {"Name", "Asha"},
      {"Date", "1 January 2000"},
      {"Time", "12:00"},
      {"Place", "New Delhi, India"},  // trimmed, the missing state left out
      {"Coordinates", "28\u00B037' N, 77\u00B013' E"},
      {"Zone", "UTC+5:30, no daylight saving"},
      {"Ascendant", "13\u00B0 12' 18\" Pisces (Meena)"},
  };
  // Whole-vector equality, so the order, the count and every label and value of the seven facts
  // are checked at once.
  EXPECT_EQ(report::BirthFacts(natal::Make(r)), expected);

  birth::BirthTexts reopened = Example1();  // a .ved file has no place by name
  // With both city and country cleared there is nothing to name, and the Place fact is dropped
  // rather than kept with an empty value.
  reopened.city = reopened.country = "";
  EXPECT_EQ(Value(report::BirthFacts(natal::Make(birth::Calculate(reopened, kToday))), "Place"), "(none)");
}

TEST(Summary, ZoneWithItsDirectionAndDaylightSaving) {
  // `hours` and `minutes` give the size of the offset. `east` is the longitude's hemisphere,
  // `ahead` forces the zone ahead of universal time regardless of longitude, and `dst` adds one
  // hour to the shown summer offset.
  struct Case {
    int hours, minutes;
    bool east, ahead, dst;
    const char* text;
  };
  // Worked cases: 1:00 ahead with DST gives +1:00, then +2:00 in summer; 0:30 west gives -0:30,
  // and one hour more gives +0:30; 1:00 west plus one hour reaches zero, written as plain "UTC"
  // with no number.
  const Case cases[] = {
      {5, 30, true, false, false, "UTC+5:30, no daylight saving"},
      {5, 0, false, false, true, "UTC-5:00, daylight saving (UTC-4:00)"},
      {1, 0, false, true, true, "UTC+1:00, daylight saving (UTC+2:00)"},  // ahead, west of Greenwich
      {0, 0, false, false, true, "UTC, daylight saving (UTC+1:00)"},
      {0, 30, false, false, true, "UTC-0:30, daylight saving (UTC+0:30)"},
      {1, 0, false, false, true, "UTC-1:00, daylight saving (UTC)"},
      {12, 45, true, false, false, "UTC+12:45, no daylight saving"},
  };
  // Starts from Example 1's parsed input and overwrites only the zone, the longitude (degrees,
  // zero minutes, hemisphere) and DST. Without `ahead`, the direction is `FromLongitude`, so the
  // sign of the offset follows the hemisphere.
  const auto zoneText = [](int hours, int minutes, int longitude, bool east, bool ahead, bool dst) {
    birth::BirthInput input = birth::ReadBirthTexts(Example1()).input;
    input.zone = {hours, minutes, ahead ? birth::ZoneDirection::Ahead : birth::ZoneDirection::FromLongitude};
    input.longitude = {longitude, 0, east};
    input.dst = dst;
    return report::ZoneText(natal::Make(birth::Calculate(input, kToday)));
  };
  // Longitude 10 for every case, so only the east flag decides the hemisphere.
  for (const Case& c : cases) EXPECT_EQ(zoneText(c.hours, c.minutes, 10, c.east, c.ahead, c.dst), c.text);
  // Longitude 0 counts as West: behind universal time.
  EXPECT_EQ(zoneText(1, 0, 0, true, false, false), "UTC-1:00, no daylight saving");
}

TEST(Summary, MoonOfExampleOne) {
  const birth::Reading r = birth::Calculate(Example1(), kToday);
  const report::MoonSummary m = report::DescribeMoon(natal::Make(r));
  ASSERT_TRUE(m.available);
  ASSERT_TRUE(m.table);
  EXPECT_EQ(m.moon, (std::vector<Fact>{{"Moon longitude", "16\u00B0 42' 10\" Lib"},
                                       {"Moon sign", "Libra (Thula)"},
                                       {"Nakshatra", "Swati, pada 4"}}));
  // Three levels of lords at birth (major / sub / third), joined by " / ".
  EXPECT_EQ(Value(m.periods, "Periods at birth"), "Rahu / Venus / Saturn");
  EXPECT_EQ(Value(m.periods, "Balance at birth"), "4 years 5 months 13 days of Rahu");
  // Depends on `kToday`, so it is checked against the engine's own periods running now, not a
  // literal.
  EXPECT_EQ(Value(m.periods, "Periods today"), engine::FullLordNames(*r.engine.MoonOutputs.periodsNow));
  EXPECT_EQ(Value(m.periods, "Next major period"), "Jupiter from 14 Jun 2004");
  // Empty because today falls inside the birth's own 120-year cycle, so there is nothing to
  // explain.
  EXPECT_EQ(m.todayNote, "");
  // Example 1's topocentric Moon gives other lords at birth.
  EXPECT_NE(r.engine.TopoMoonPeriodsAtBirth, r.engine.MoonPeriodsAtBirth);
  // The topocentric note must name the topocentric Moon's lords at birth and carry the engine's
  // balance difference text.
  EXPECT_NE(m.topocentric.find(engine::FullLordNames(*r.engine.TopoMoonOutputs.periodsAtBirth)), std::string::npos);
  EXPECT_NE(m.topocentric.find(r.engine.DashaBalanceDifference), std::string::npos);
  EXPECT_EQ(m.topocentric.find("nakshatra"), std::string::npos);  // the same one
}

TEST(Summary, NoMoonWithoutAComputedBirth) {
  const birth::Reading r = birth::Calculate(Example1(), kToday);
  ASSERT_TRUE(report::DescribeMoon(natal::Make(r)).available);
  birth::Reading failed = r;  // the Moon's fields may be the previous birth's
  // The copy still holds Example 1's valid Moon fields, so availability must come from the fault
  // list, not from whether those fields look filled.
  failed.faults.push_back({birth::Step::CalcMoon, "Overflow"});
  birth::Reading refused = r;
  // A refused verdict also hides the Moon, even with no fault recorded.
  refused.verdict.ok = false;
  // A default reading, never computed at all.
  birth::Reading never;
  for (const birth::Reading* reading : {&failed, &refused, &never})
    EXPECT_FALSE(report::DescribeMoon(natal::Make(*reading)).available);
}

TEST(Summary, TodayOutsideTheCycle) {
  birth::BirthTexts t = Example1();
  // Born 1905 with today in 2090, 185 years on, past the end of the 120-year table.
  t.year = "1905";
  const birth::Reading r = birth::Calculate(t, {2090, 1, 1});
  const report::MoonSummary m = report::DescribeMoon(natal::Make(r));
  ASSERT_TRUE(m.table);
  // No row of the table itself runs today.
  EXPECT_FALSE(m.table->today);
  // `rfind` from position 0 returning 0 is a starts-with check; the end date after the prefix is
  // left unchecked.
  EXPECT_EQ(m.todayNote.rfind("Today (1 Jan 2090) lies after this cycle, which ended on ", 0), 0u) << m.todayNote;
  // "Periods today" is still filled from the engine, even when the table cannot mark the rows.
  EXPECT_EQ(Value(m.periods, "Periods today"), engine::FullLordNames(*r.engine.MoonOutputs.periodsNow));
}

// A period that starts on a birthday, the day before or after it, the day of
// the birth, or before the birth: Example 1's table with the birth moved
// around the start of Jupiter's major period, 14 Jun 2004.
TEST(Summary, AgesAtABirthdayBoundary) {
  // Age at a period's start counts completed years and months from birth. A month counts only once
  // the start day reaches the birth's day of the month. Born 15 Jun gives 3 y 11 m at 14 Jun 2004;
  // born 14 May gives 4 y 1 m, but born 15 May gives 4 y 0 m.
  const struct {
    engine::CivilDate born;
    const char* age;
  } cases[] = {
      {{2000, 6, 13}, "4 y 0 m"},  // the birthday the day before
      {{2000, 6, 14}, "4 y 0 m"},  // on the birthday
      {{2000, 6, 15}, "3 y 11 m"},  // the day before the birthday
      {{2000, 5, 15}, "4 y 0 m"},   // a month complete on its 14th
      {{2000, 5, 14}, "4 y 1 m"},
      {{2004, 6, 14}, "0 y 0 m"},  // born the day it starts
      {{2004, 6, 15}, "before birth"},
  };
  const std::optional<engine::Table> table =
      report::DescribeMoon(natal::Make(birth::Calculate(Example1(), kToday))).table;
  ASSERT_TRUE(table);
  for (const auto& c : cases) {
    // A copy with only the birth day moved, so every period date stays put and only the ages
    // change.
    engine::Table t = *table;
    // `CalcJulianDay` takes month, day, year, in that order.
    t.birthDay = engine::CalcJulianDay(c.born.month, c.born.day, c.born.year);
    const std::vector<report::PeriodRow> rows = report::PeriodRows(t);
    // Row 0 is Rahu's major period and rows 1–9 its nine sub-periods, so row 10 is the next major
    // period, Jupiter.
    const report::PeriodRow& jupiter = rows[10];
    ASSERT_EQ(jupiter.majorLord + " " + jupiter.from, "Jupiter 14 Jun 2004");
    EXPECT_EQ(jupiter.age, c.age) << engine::IsoDate(c.born);
    // Jupiter's first sub-period is Jupiter / Jupiter, which starts the same day, so it must show
    // the same age.
    EXPECT_EQ(rows[11].age, c.age) << "its first sub-period starts with it";
  }
}

TEST(Summary, PeriodsAsTabSeparatedText) {
  const birth::Reading r = birth::Calculate(Example1(), kToday);
  const std::vector<report::PeriodRow> rows = report::PeriodRows(*report::DescribeMoon(natal::Make(r)).table);
  const std::string text = report::TabSeparated(rows);
  std::vector<std::string> lines;
  // Only text ended by '\n' becomes a line, so the count check below also requires every line, the
  // last included, to end in a newline.
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  // One header line and one line per period row.
  ASSERT_EQ(lines.size(), 1 + rows.size());
  EXPECT_EQ(lines[0], "Major period\tSub-period\tFrom\tTo\tAge at start\tRunning");
  // A major period's row leaves the sub-period cell empty. Dates are ISO, unlike the "14 Jun 2004"
  // form used on screen.
  EXPECT_EQ(lines[1], "Rahu\t\t1986-06-14\t2004-06-14\tbefore birth\tat birth");
  EXPECT_EQ(lines[7], "Rahu\tVenus\t1998-01-01\t2001-01-01\tbefore birth\tat birth");
  // The first row not running at birth: its "Running" cell is empty and its age is 1 y 0 m.
  EXPECT_EQ(lines[8], "Rahu\tSun\t2001-01-01\t2001-11-25\t1 y 0 m\t");
  for (const std::string& line : lines) {
    // Starts with one empty cell, and each tab opens a new one, so n tabs give n + 1 cells,
    // including empty trailing ones.
    std::vector<std::string> cells{""};
    for (const char c : line) {
      if (c == '\t')
        cells.emplace_back();
      else
        cells.back().push_back(c);
    }
    // Six columns on every line, the header included, even when the last cells are empty.
    EXPECT_EQ(cells.size(), 6u) << line;
    for (const std::string& cell : cells)  // nothing a spreadsheet would take for a formula
      EXPECT_TRUE(cell.empty() || std::string("=+-@").find(cell[0]) == std::string::npos) << line;
  }
  EXPECT_EQ(report::TabSeparated({rows[8]}), lines[0] + "\n" + lines[9] + "\n");
}

// More than 120 years after the birth (or before its cycle), the periods
// running today are those of a repetition of the cycle: marked, and said.
TEST(Summary, TodayInARepetitionOfTheCycle) {
  // `cycle` is +1 when today lies in the repetition after the birth's cycle, and -1 when it lies
  // in the one before. `mark` is the text in a row's today cell, and `says` the opening of the
  // note.
  const struct {
    const char* name;
    const char* year;
    engine::CivilDate today;
    int cycle;
    const char* mark;
    const char* says;
  } cases[] = {
      {"born 1905, today 2090", "1905", {2090, 1, 1}, 1, "today, +120 y",
       "The cycle repeats every 120 years: today falls in its first repetition, from "},
      {"born 2050, today 2026", "2050", {2026, 12, 13}, -1, "today, \u2212120 y",
       "The cycle repeats every 120 years: today falls in the cycle before it, from "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    birth::BirthTexts t = Example1();
    t.year = c.year;
    const birth::Reading r = birth::Calculate(t, c.today);
    const report::MoonSummary m = report::DescribeMoon(natal::Make(r));
    // Outside the cycle `today` stays empty and `todayRepeating` says which repetition today falls
    // in.
    ASSERT_TRUE(m.table && m.table->todayRepeating);
    EXPECT_FALSE(m.table->today);
    EXPECT_EQ(m.table->todayRepeating->cycle, c.cycle);
    EXPECT_NE(m.todayNote.find(c.says), std::string::npos) << m.todayNote;
    // The note must quote the exact mark that the rows carry, so a reader can match them up.
    EXPECT_NE(m.todayNote.find("the rows marked \"" + std::string(c.mark) + "\" run today"), std::string::npos)
        << m.todayNote;
    std::vector<std::string> marked;
    for (const report::PeriodRow& row : report::PeriodRows(*m.table)) {
      if (row.today.empty()) continue;
      EXPECT_EQ(row.today, c.mark);
      // A major row is recorded by its lord alone, a sub-period row as "major / sub".
      marked.push_back(row.IsMajor() ? row.majorLord : row.majorLord + " / " + row.subLord);
    }
    // the engine's own periods today
    const std::string now = engine::FullLordNames(*r.engine.MoonOutputs.periodsNow);
    // `periodsNow` has three levels (as in "Rahu / Venus / Saturn"). Dropping the last one leaves
    // "major / sub".
    const std::string lords = now.substr(0, now.rfind(" / "));
    // Exactly two rows are marked: the major period running today, then its sub-period, in table
    // order.
    EXPECT_EQ(marked, (std::vector<std::string>{lords.substr(0, lords.find(" / ")), lords}));
  }
  // Without a date for today, nothing is marked and nothing said.
  birth::BirthTexts t = Example1();
  t.year = "1905";
  // A default `CivilDate` stands for an unknown today.
  const report::MoonSummary unknown = report::DescribeMoon(natal::Make(birth::Calculate(t, {})));
  EXPECT_EQ(unknown.todayNote, "");
  for (const report::PeriodRow& row : report::PeriodRows(*unknown.table)) EXPECT_EQ(row.today, "");
}

TEST(ReadingReport, OrderOfTheSections) {
  const birth::Reading r = birth::Calculate(Example1(), kToday);
  // Runs of the whole reading in order, each with a style and its text.
  const auto runs = report::BuildReadingReport(natal::Make(r), kSite, chart::Layout::NorthIndian);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.front().text, "Birth Details: \r\n");
  // The report ends on the chart's heading, with nothing after it among the runs.
  EXPECT_EQ(runs.back().text, "Birth Chart (North Indian): \r\n");
  EXPECT_EQ(runs.back().style, RunStyle::Heading);

  // The eight sections whole, in one piece, with their own footers.
  const auto sign = report::BuildReportRuns(r.sign, kSite);
  const auto at = std::search(runs.begin(), runs.end(), sign.begin(), sign.end(),
                              [](const ReportRun& a, const ReportRun& b) { return a.style == b.style && a.text == b.text; });
  ASSERT_NE(at, runs.end());
  // Positions in the plain text order the sections. A sign-section line comes before "Common", and
  // "Lucky For" before the Moon.
  const std::string text = report::PlainText(runs);
  const auto position = [&text](const std::string& what) { return text.find(what); };
  EXPECT_LT(position("Ascendant: 13\u00B0 12' 18\" Pis"), position("Common: \r\n"));
  EXPECT_LT(position("Lucky For....Rashi: "), position("Moon And Periods: \r\n"));
  // The sign sections end with their own footer, then a blank line, then straight into the Moon
  // section.
  EXPECT_NE(position(report::ReportFooter(kSite) + "\r\n\r\nMoon And Periods: \r\n"), std::string::npos);
  // The running periods carry today's date in brackets after the lords.
  EXPECT_NE(position("\r\nPeriods today: " + engine::FullLordNames(*r.engine.MoonOutputs.periodsNow) +
                     " (13 Dec 2026)\r\n"),
            std::string::npos);
  EXPECT_LT(position("Moon And Periods: \r\n"), position(report::kPeriodsHeading));
  EXPECT_LT(position(report::kPeriodsHeading), position(report::kBirthTimeHeading));
  EXPECT_LT(position(report::kBirthTimeHeading), position("Birth Chart (North Indian): "));

  // Every heading a line of its own, every label followed by its value.
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // Each heading is a line of its own, ending in a colon, a space and CRLF.
    if (runs[i].style == RunStyle::Heading) {
      EXPECT_TRUE(runs[i].text.ends_with(": \r\n")) << runs[i].text;
    }
    // A label that does not end its line must be followed directly by its value run. Labels ending
    // in CRLF are table headers and are exempt.
    if (runs[i].style == RunStyle::Label && !runs[i].text.ends_with("\r\n")) {  // not a table's header
      ASSERT_LT(i + 1, runs.size());
      EXPECT_EQ(runs[i + 1].style, RunStyle::Value);
    }
  }
}

// The lines of the report after the line `heading`, up to the next empty one.
std::vector<std::string> LinesAfter(const std::string& text, const std::string& heading) {
  std::vector<std::string> lines;
  std::size_t at = text.find("\r\n" + heading + "\r\n");
  if (at == std::string::npos) return lines;
  at += heading.size() + 4;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos && end > at; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

TEST(ReadingReport, TheWholePeriodTable) {
  const birth::Reading r = birth::Calculate(Example1(), kToday);
  const auto runs = report::BuildReadingReport(natal::Make(r), kSite, chart::Layout::SouthIndian);
  // The same table in its on-screen form: dates in words, sub-periods indented, no sub-period
  // column.
  const std::vector<std::string> lines = LinesAfter(report::PlainText(runs), report::kPeriodsHeading);
  // A header, then every major period of the cycle, each with its nine sub-periods.
  ASSERT_EQ(lines.size(), 1u + 9u * 10u);
  EXPECT_EQ(lines[0], "Period\tFrom\tTo\tAge at start\tRunning");
  EXPECT_EQ(lines[1], "Rahu\t14 Jun 1986\t14 Jun 2004\tbefore birth\tat birth");
  // A sub-period row is indented three spaces and named "major / sub" in one cell.
  EXPECT_EQ(lines[2], "   Rahu / Rahu\t14 Jun 1986\t24 Feb 1989\tbefore birth\t");
  EXPECT_EQ(lines[7], "   Rahu / Venus\t1 Jan 1998\t1 Jan 2001\tbefore birth\tat birth");
  EXPECT_EQ(lines[8], "   Rahu / Sun\t1 Jan 2001\t25 Nov 2001\t1 y 0 m\t");
  // Jupiter starts when Example 1 is 4 years 5 months old, matching the balance of 4 y 5 m 13 d of
  // Rahu at birth.
  EXPECT_EQ(lines[11], "Jupiter\t14 Jun 2004\t14 Jun 2020\t4 y 5 m\t");
  // The last row, well past 100 years of age, ends the 120-year cycle.
  EXPECT_EQ(lines[90], "   Mars / Moon\t14 Nov 2105\t15 Jun 2106\t105 y 10 m\t");
  std::vector<std::string> majors, today;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 4) << lines[i];
    // Rows 1, 11, 21 and so on are the major periods.
    if ((i - 1) % 10 == 0) majors.push_back(lines[i].substr(0, lines[i].find('\t')));
    // Rows whose last cell is "today", recorded by their first cell.
    if (lines[i].ends_with("\ttoday")) today.push_back(lines[i].substr(0, lines[i].find('\t')));
  }
  EXPECT_EQ(majors, (std::vector<std::string>{"Rahu", "Jupiter", "Saturn", "Mercury", "Ketu", "Venus", "Sun", "Moon",
                                              "Mars"}));
  // Today's major period and sub-period, the engine's own periods today.
  const std::string now = engine::FullLordNames(*r.engine.MoonOutputs.periodsNow);
  // Only today's major period and its sub-period are marked, never the third level.
  ASSERT_EQ(today.size(), 2u);
  EXPECT_EQ(today[0], now.substr(0, now.find(" / ")));
  // The sub-period row keeps its three-space indent in its first cell.
  EXPECT_EQ(today[1], "   " + now.substr(0, now.rfind(" / ")));
  // A major period's lord in the label's style, its sub-periods as values.
  const auto rahu = std::find_if(runs.begin(), runs.end(), [](const ReportRun& run) { return run.text == "Rahu"; });
  ASSERT_NE(rahu, runs.end());
  EXPECT_EQ(rahu->style, RunStyle::Label);
}

// Facts carry their kind beside their caption; the report's tables travel as
// values on their first run, whose runs write the same table as lines.
TEST(ReadingReport, FactsByKindAndTablesAsValues) {
  const birth::Reading r = birth::Calculate(Example1(), kToday);
  std::vector<report::FactKind> kinds;
  for (const Fact& f : report::BirthFacts(natal::Make(r))) {
    // Each fact's label is exactly the caption of its kind, so callers can find facts by kind
    // instead of by matching text.
    EXPECT_EQ(f.label, report::Caption(f.kind));
    kinds.push_back(f.kind);
  }
  using K = report::FactKind;
  EXPECT_EQ(kinds, (std::vector<K>{K::Name, K::Date, K::Time, K::Place, K::Coordinates, K::Zone, K::Ascendant}));
  const report::MoonSummary moon = report::DescribeMoon(natal::Make(r));
  for (const std::vector<Fact>* facts : {&moon.moon, &moon.periods})
    for (const Fact& f : *facts) EXPECT_EQ(f.label, report::Caption(f.kind));
  // Third in the periods list, after the periods at birth and the balance.
  EXPECT_EQ(moon.periods[2].kind, K::PeriodsToday);
  // The panchanga's facts each of their own kind, not all "Name": its tithi found by kind.
  const report::PanchangaSummary panchanga = report::DescribePanchanga(natal::Make(r));
  kinds.clear();
  for (const Fact& f : panchanga.facts) {
    EXPECT_EQ(f.label, report::Caption(f.kind));
    kinds.push_back(f.kind);
  }
  EXPECT_EQ(kinds, (std::vector<K>{K::Vara, K::Tithi, K::Nakshatra, K::Yoga, K::Karana, K::Sunrise, K::Sunset}));
  // Found by kind, not by position or label, so the lookup holds if the order of panchanga facts
  // changes.
  const auto tithi = std::find_if(panchanga.facts.begin(), panchanga.facts.end(),
                                  [](const Fact& f) { return f.kind == K::Tithi; });
  ASSERT_NE(tithi, panchanga.facts.end());
  EXPECT_EQ(tithi->value, "Krishna Ekadashi, from 1 Jan 11:06 to 2 Jan 13:20");

  const auto runs = report::BuildReadingReport(natal::Make(r), kSite, chart::Layout::SouthIndian);
  std::vector<const ReportRun*> tables;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // Only a table's first run carries the table; the runs after it are its lines as text.
    if (!runs[i].table) continue;
    tables.push_back(&runs[i]);
    const report::Table& table = *runs[i].table;
    // The runs it spans are its lines: headers, then each row, cells between tabs.
    ASSERT_LE(i + runs[i].tableRuns, runs.size());
    std::string written;
    for (std::size_t k = i; k < i + runs[i].tableRuns; ++k) written += runs[k].text;
    // Joins cells with tabs and ends the line with CRLF, as the report writes each table line.
    const auto line = [](const std::vector<std::string>& cells) {
      std::string text;
      for (std::size_t c = 0; c < cells.size(); ++c) text += (c ? "\t" : "") + cells[c];
      return text + "\r\n";
    };
    std::string lines = line(table.headers);
    for (const report::TableRow& row : table.rows) lines += line(row.cells);
    EXPECT_EQ(written, lines);
  }
  // Exactly three tables in the report, in this order.
  ASSERT_EQ(tables.size(), 3u);  // the periods, the vargas, the rising signs
  EXPECT_EQ(tables[0]->table->kind, report::TableKind::Periods);
  // The 90 rows hold no header; headers are kept apart in `headers`.
  EXPECT_EQ(tables[0]->table->rows.size(), 90u);
  EXPECT_EQ(tables[0]->table->rows[0].kind, report::RowKind::Major);
  EXPECT_EQ(tables[0]->table->rows[1].kind, report::RowKind::Sub);
  // The first major period, Rahu, runs at birth.
  EXPECT_TRUE(tables[0]->table->rows[0].birth);
  EXPECT_EQ(tables[2]->table->kind, report::TableKind::RisingSigns);
  // Exactly one rising-sign row carries the birth.
  EXPECT_EQ(std::count_if(tables[2]->table->rows.begin(), tables[2]->table->rows.end(),
                          [](const report::TableRow& row) { return row.birth; }),
            1);
  // The copy for a spreadsheet is the period table's TSV.
  const std::vector<report::PeriodRow> rows = report::PeriodRows(*moon.table);
  // Whether built from the rows directly or through the table, the tab-separated copy comes out
  // the same.
  EXPECT_EQ(report::TabSeparated(report::PeriodTable(rows)), report::TabSeparated(rows));
  EXPECT_EQ(report::PeriodTable(rows).rows.size(), rows.size());
}

TEST(ReadingReport, WithoutTheMoon) {
  // A reading never computed, with only the sign's Vedic name set, so the sign sections still have
  // something to show.
  birth::Reading r;
  r.sign.VedicName = "Simha";
  const std::string text = report::PlainText(report::BuildReadingReport(natal::Make(r), kSite, chart::Layout::SouthIndian));
  // Without a Moon, the section keeps its heading and gives one sentence in place of its facts.
  EXPECT_NE(text.find("Moon And Periods: \r\nThe Moon and its periods could not be computed for this birth.\r\n"),
            std::string::npos);
  // The period table and its heading are left out altogether.
  EXPECT_EQ(text.find(report::kPeriodsHeading), std::string::npos);
  EXPECT_NE(text.find(std::string(report::kBirthTimeHeading) + "\r\n" + report::kBirthTimeUnavailable + "\r\n"),
            std::string::npos);
  // The chart's heading still ends the report.
  EXPECT_TRUE(text.ends_with("Birth Chart (South Indian): \r\n"));
}

TEST(ReadingReport, PlanetsAfterTheMoonBeforeTheChart) {
  const birth::Reading r = birth::Calculate(Example1(), kToday);
  const natal::Chart chart = natal::Make(r);
  ASSERT_TRUE(chart.grahas && chart.grahas->ok);
  const std::string text = report::PlainText(report::BuildReadingReport(chart, kSite, chart::Layout::SouthIndian));
  const std::string expected =
      "Planets: \r\n"
      "Ascendant: 13\u00B0 12' 18\" Pis, Uttara Bhadrapada, pada 3, house 1, navamsa Libra\r\n"
      "Sun: 16\u00B0 16' 52\" Sag, Purva Ashadha, pada 1, house 10, navamsa Leo\r\n"
      "Moon: 16\u00B0 42' 10\" Lib, Swati, pada 4, house 8, navamsa Pisces\r\n"
      "Mars: 3\u00B0 55' 53\" Aqu, Dhanistha, pada 4, house 12, navamsa Scorpio\r\n"
      "Mercury: 7\u00B0 40' 43\" Sag, Moola, pada 3, house 10, navamsa Gemini, combust\r\n"
      "Jupiter: 1\u00B0 23' 23\" Ari, Ashwini, pada 1, house 2, navamsa Aries\r\n"
      "Venus: 7\u00B0 26' 5\" Sco, Anuradha, pada 2, house 9, navamsa Virgo\r\n"
      "Saturn: 16\u00B0 32' 46\" Ari, Bharani, pada 1, house 2, navamsa Leo, retrograde\r\n"
      "Rahu: 11\u00B0 11' 55\" Can, Pushya, pada 3, house 5, navamsa Libra\r\n"
      "Ketu: 11\u00B0 11' 55\" Cap, Shravana, pada 1, house 11, navamsa Aries\r\n"
      "Rahu is the Moon's mean node.\r\n"
      "Ayanamsa: 23\u00B0 51' 14\" (the program's own, within 7\" of Lahiri)\r\n"
      "\r\nDivisional Charts: \r\n"
      "Varga\tAsc\tSu\tMo\tMa\tMe\tJu\tVe\tSa\tRa\tKe\r\n"
      "D1 Rasi\tPis\tSag\tLib\tAqu\tSag\tAri\tSco\tAri\tCan\tCap\r\n";
  // On failure, prints the report from the Planets heading on.
  EXPECT_NE(text.find(expected), std::string::npos) << text.substr(text.find("Planets: "));
  // On paper a row a varga; Jupiter, in the first ninth of Aries, alone
  // vargottama; the table ends the section.
  EXPECT_NE(text.find("\r\nD9 Navamsa\tLib\tLeo\tPis\tSco\tGem\tAri\tVir\tLeo\tLib\tAri\r\n"), std::string::npos);
  // D60 is the last varga row. The Vargottama row has a check only in Jupiter's column (the
  // seventh cell, after Varga, Asc, Su, Mo, Ma and Me), then a blank line, and the Panchanga
  // follows.
  EXPECT_NE(text.find("\r\nD60 Shashtiamsa\tTau\tLeo\tCan\tVir\tPis\tGem\tCap\tCap\tTau\tSco\r\n"
                      "Vargottama\t\t\t\t\t\t\u2713\t\t\t\t\r\n"
                      "\r\nPanchanga: \r\n"),
            std::string::npos);
  EXPECT_LT(text.find("Moon And Periods: "), text.find("Planets: "));

  natal::Chart analytic = chart;
  // The analytic flag and the true node change the node sentence and add `kAnalyticNote` after the
  // ayanamsa line.
  analytic.grahas->analytic = true;
  analytic.grahas->node = planets::Node::True;
  const std::string noted = report::PlainText(report::BuildReadingReport(analytic, kSite, chart::Layout::SouthIndian));
  EXPECT_NE(noted.find("Rahu is the Moon's true node.\r\nAyanamsa: 23\u00B0 51' 14\" (the program's own, within 7\" of "
                       "Lahiri)\r\n" + std::string(report::kAnalyticNote) + "\r\n"),
            std::string::npos);

  natal::Chart refusedChart = chart;
  // Planet positions present but default-built give the unavailable line under the Planets
  // heading.
  refusedChart.grahas = planets::Positions{};
  const std::string refused =
      report::PlainText(report::BuildReadingReport(refusedChart, kSite, chart::Layout::SouthIndian));
  EXPECT_NE(refused.find("Planets: \r\n" + std::string(report::kPlanetsUnavailable) + "\r\n"), std::string::npos);
}

TEST(ReadingReport, TheBirthTimeSection) {
  const birth::Reading r = birth::Calculate(Example1(), kToday);
  const std::string text = report::PlainText(report::BuildReadingReport(natal::Make(r), kSite, chart::Layout::SouthIndian));
  const report::BirthTimeSummary summary = report::DescribeBirthTime(natal::Make(r));
  const std::vector<std::string> lines = LinesAfter(text, report::kBirthTimeHeading);
  // One ascendant sentence, three Moon lines (sign, nakshatra, pada), the rising-signs intro and
  // the table header, then one line per rising sign.
  ASSERT_EQ(lines.size(), 1u + 3u + 2u + summary.rising.size());
  // Birth at 12:00 within Pisces rising from 11:24 to 12:47 gives 36 minutes earlier and 47
  // minutes later.
  EXPECT_EQ(lines[0],
            "Pisces rises here from 11:24 to 12:47; born up to 36 minutes earlier or 47 minutes later, the ascendant "
            "stays Pisces.");
  EXPECT_EQ(lines[1], "Moon sign: Libra, from 03:07 on 31 Dec 1999 to 14:38 on 2 Jan 2000");
  EXPECT_EQ(lines[2], "Nakshatra: Swati, from 16:09 on 31 Dec 1999 to 18:34");
  EXPECT_EQ(lines[3], "Pada: 4, from 11:56 to 18:34");
  EXPECT_EQ(lines[4], "Rising signs: the runs of one ascendant sign from 00:00 to 23:59 on 1 Jan 2000");
  EXPECT_EQ(lines[5], "Sign\tFrom\tTo\tLength");
  // The first run began the day before, so its start carries the date. The trailing tab leaves the
  // birth cell empty.
  EXPECT_EQ(lines[6], "Virgo\t23:15, 31 Dec\t01:30\t2 h 16 min\t");
  EXPECT_EQ(lines[12], "Pisces\t11:24\t12:47\t1 h 24 min\tat birth");
  // The last run ends on the next day, dated the same way.
  EXPECT_EQ(lines.back(), "Virgo\t23:11\t01:26, 2 Jan\t2 h 16 min\t");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with("\tat birth"); }), 1);
}

TEST(ReadingReport, NoPlanetsWithoutTheAscendantAndTheMoon) {
  // A chart needs both the ascendant and the Moon. A fault in either, or nothing computed, leaves
  // it without planets.
  EXPECT_FALSE(natal::Make(birth::Reading{}).grahas);  // nothing computed
  birth::Reading r = birth::Calculate(Example1(), kToday);
  r.faults.push_back({birth::Step::CalcMoon, "Overflow"});
  EXPECT_FALSE(natal::Make(r).grahas);
  r.faults = {{birth::Step::CalcAscendant, "Overflow"}};
  EXPECT_FALSE(natal::Make(r).grahas);
  r.faults.clear();
  // `Make` also takes options, here the true node.
  EXPECT_TRUE(natal::Make(r, {planets::Node::True}).grahas);
}

// Example 1 at another latitude North, on 1 June 2000 at noon.
birth::Reading NorthernJune(int latitude) {
  birth::BirthTexts t = Example1();
  // Only the latitude changes, in whole degrees with zero minutes. `monthIndex` 5 is June,
  // counting from zero.
  t.latDeg = std::to_string(latitude);
  t.latMin = "0";
  t.monthIndex = 5;
  return birth::Calculate(t, kToday);
}

TEST(BirthTimeSummary, AgreesWithTheWindowsFound) {
  struct Case {
    const char* name;
    birth::Reading reading;
    const char* band;
  };
  // Far North in June the ascendant can go back, so the summary must still agree with the windows
  // when runs repeat a sign.
  const Case cases[] = {
      {"Example 1", birth::Calculate(Example1(), kToday), "rises 11:24\u201312:47"},
      {"68 N in June: a sign goes back", NorthernJune(68), nullptr},
      {"80 N in June: a sign rises twice", NorthernJune(80), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const report::BirthTimeSummary summary = report::DescribeBirthTime(natal::Make(c.reading));
    // The windows are computed on their own, so each summary field can be checked against its
    // source.
    const std::optional<birth::TimeWindows> w = natal::TimeWindowsOf(natal::Make(c.reading));
    ASSERT_TRUE(summary.available && w);
    EXPECT_EQ(summary.sentence, report::AscendantWindowSentence(w->ascendant));
    if (c.band) {
      EXPECT_EQ(summary.bandText, c.band);
    }
    EXPECT_TRUE(summary.bandText.starts_with("rises ")) << summary.bandText;
    ASSERT_EQ(summary.rising.size(), w->risingSigns.size());
    int births = 0;
    for (std::size_t i = 0; i < summary.rising.size(); ++i) {
      const birth::Run& run = w->risingSigns[i];
      const report::RisingSignRow& row = summary.rising[i];
      EXPECT_EQ(row.sign, zodiac::Name(*birth::SignOf(run)));
      EXPECT_TRUE(row.from.starts_with(report::ClockText(run.from, run.from.date))) << row.from;
      EXPECT_TRUE(row.to.starts_with(report::ClockText(run.to, run.to.date))) << row.to;
      // A start longer than "HH:MM" (5 characters) means a date was added, which happens only when
      // the run starts on another day than the birth.
      EXPECT_EQ(row.from.size() > 5, run.from.date != w->ascendant.birth.date) << row.from;  // a date only off the day
      // A run's length counts its minutes inclusively, from `first` to `last` plus one.
      EXPECT_EQ(row.length, report::LengthText(run.last - run.first + 1));
      // The row holding the birth is the one whose run equals the ascendant's own run.
      EXPECT_EQ(row.birth, run == w->ascendant.run) << row.sign << " from " << row.from;
      births += row.birth;
    }
    EXPECT_EQ(births, 1);
    ASSERT_EQ(summary.moon.size(), 3u);
    EXPECT_EQ(summary.moon[0].value, zodiac::Name(*birth::SignOf(w->moon.sign)));
    EXPECT_EQ(summary.moon[1].value, c.reading.engine.MoonNakshatra);
    EXPECT_EQ(summary.moon[2].value, std::to_string(*w->moon.pada.value));
    // The pada's end time is dated against the birth day.
    EXPECT_EQ(summary.moon[2].to, report::ClockText(w->moon.pada.to, w->ascendant.birth.date));
  }
  // Far North the ascendant goes back: a sign rises again the same day.
  for (const int latitude : {68, 80}) {
    std::vector<std::string> signs;
    for (const report::RisingSignRow& row : report::DescribeBirthTime(natal::Make(NorthernJune(latitude))).rising)
      signs.push_back(row.sign);
    // Dropping the last row keeps its sign, which wraps over midnight, from counting as a repeat
    // of the first. A sign found twice after sorting then truly rose twice.
    signs.pop_back();  // the last run ends on the day after, as the first begins on the day before
    std::sort(signs.begin(), signs.end());
    EXPECT_NE(std::adjacent_find(signs.begin(), signs.end()), signs.end()) << latitude;
  }
}

TEST(BirthTimeSummary, NothingWithoutAComputedAscendant) {
  const birth::Reading r = birth::Calculate(Example1(), kToday);
  birth::Reading failed = r;
  failed.faults.push_back({birth::Step::CalcAscendant, "Overflow"});
  birth::Reading refused = r;
  refused.verdict.ok = false;
  birth::Reading never;
  for (const birth::Reading* reading : {&failed, &refused, &never})
    EXPECT_FALSE(report::DescribeBirthTime(natal::Make(*reading)).available);
  birth::Reading noMoon = r;  // the ascendant's windows stand without the Moon's
  noMoon.faults.push_back({birth::Step::CalcMoon, "Overflow"});
  const report::BirthTimeSummary summary = report::DescribeBirthTime(natal::Make(noMoon));
  EXPECT_TRUE(summary.available);
  EXPECT_TRUE(summary.moon.empty());
}

TEST(BirthTimeSummary, Lengths) {
  const struct {
    int minutes;
    bool open;
    const char* text;
  } cases[] = {{1, false, "1 min"},     {45, false, "45 min"},         {60, false, "1 h"},
               {84, false, "1 h 24 min"}, {2160, true, "at least 36 h"}, {0, false, "0 min"}};
  for (const auto& c : cases) EXPECT_EQ(report::LengthText(c.minutes, c.open), c.text) << c.minutes;
}

// The panchanga after the planets, before the birth time's windows: each
// part a line, the note on the vara where the birth came before sunrise.
TEST(ReadingReport, ThePanchangaSection) {
  birth::BirthTexts early = Example1();
  // Birth at 05:00, before the 07:14 sunrise, so the vara is Friday's, and the tithi, karana and
  // pada differ too.
  early.hour = "5";
  const struct {
    birth::BirthTexts birth;
    std::vector<std::string> lines;
  } cases[] = {
      {Example1(),
       {"Vara: Shanivara (Saturday)", "Tithi: Krishna Ekadashi, from 1 Jan 11:06 to 2 Jan 13:20",
        "Nakshatra: Swati, pada 4", "Yoga: Sukarma, from 31 Dec 12:21 to 1 Jan 12:38",
        "Karana: Bava, from 1 Jan 11:06 to 2 Jan 00:10", "Sunrise: 07:14", "Sunset: 17:35",
        report::kPanchangaTimesNote}},
      {early,
       {"Vara: Shukravara (Friday)", "Tithi: Krishna Dashami, from 31 Dec 09:15 to 1 Jan 11:05",
        "Nakshatra: Swati, pada 2", "Yoga: Sukarma, from 31 Dec 12:21 to 1 Jan 12:38",
        "Karana: Vishti, from 31 Dec 22:07 to 1 Jan 11:05", "Sunrise: 07:14", "Sunset: 17:35",
        "Born before sunrise (07:14): the Vedic day runs from sunrise to sunrise, so the vara is the day before's.",
        report::kPanchangaTimesNote}},
  };
  for (const auto& c : cases) {
    const birth::Reading r = birth::Calculate(c.birth, kToday);
    const std::string text = report::PlainText(report::BuildReadingReport(natal::Make(r), kSite, chart::Layout::SouthIndian));
    // The note on sunrise comes after Sunset and before the times note, only for the early birth.
    EXPECT_EQ(LinesAfter(text, report::kPanchangaHeading), c.lines);
    // The panchanga precedes the birth time's windows.
    EXPECT_LT(text.find(report::kPanchangaHeading), text.find(report::kBirthTimeHeading));
  }
  // a birth never computed has none
  const std::string none = report::PlainText(report::BuildReadingReport(natal::Make({}), kSite, chart::Layout::SouthIndian));
  EXPECT_EQ(LinesAfter(none, report::kPanchangaHeading), std::vector<std::string>{report::kPanchangaUnavailable});
}

}  // namespace
