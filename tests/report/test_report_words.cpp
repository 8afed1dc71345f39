// The reading in the user's words: with a translator installed, every word
// the report's texts show comes through it, in the context that names it,
// and sentences built from pieces are whole patterns a translation can
// reorder. Without one they are the English the other tests pin down.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MarkingTranslator.h"
#include "birth/BirthTime.h"
#include "report/BirthTime.h"
#include "report/Planets.h"
#include "report/ReadingReport.h"
#include "report/Shown.h"
#include "report/Summary.h"
#include "../birth/ExampleOne.h"

namespace {

using support::MarkingTranslator;
using support::UnmarkedWords;

// Everything the result window, the report and the band show of a reading,
// one text after another.
std::string EverythingShown(const birth::Reading& r) {
  std::string all;
  const auto add = [&all](const std::string& text) { all += text + "\n"; };
  // a fact's label is its key, shown as it is looked up
  const auto fact = [&add](const report::Fact& f) { add(i18n::Tr("Report", f.label) + ": " + f.value); };
  for (const report::Fact& f : report::BirthFacts(natal::Make(r))) fact(f);
  const report::MoonSummary moon = report::DescribeMoon(natal::Make(r));
  for (const auto* facts : {&moon.moon, &moon.periods})
    for (const report::Fact& f : *facts) fact(f);
  add(moon.topocentric);
  add(moon.todayNote);
  if (moon.table) {
    const std::vector<report::PeriodRow> rows = report::PeriodRows(*moon.table);
    for (const report::PeriodRow& row : rows)
      add(row.majorLord + row.subLord + row.from + row.to + row.age + report::RunningText(row));
    add(report::TabSeparated(rows));
  }
  const report::BirthTimeSummary time = report::DescribeBirthTime(natal::Make(r));
  add(time.sentence + time.bandText + time.day);
  for (const report::WindowRow& row : time.moon) add(row.what + row.value + row.from + row.to);
  for (const report::RisingSignRow& row : time.rising) add(row.sign + row.from + row.to + row.length);
  for (const planets::Node node : {planets::Node::Mean, planets::Node::True}) {
    const std::optional<planets::Positions> positions = natal::Make(r, {node}).grahas;
    if (!positions) continue;
    for (const report::PlanetRow& row : report::PlanetRows(*positions)) add(row.body + ": " + report::PlanetLine(row));
    add(report::NodeText(node));
  }
  // the whole report, the sign's eight sections with it
  for (const chart::Layout layout : {chart::Layout::SouthIndian, chart::Layout::NorthIndian})
    add(report::PlainText(report::BuildReadingReport(natal::Make(r), "", layout)));
  return all;
}

birth::BirthTexts Nameless() {
  birth::BirthTexts t = ExampleOne();
  t.name = "\u0906\u0936\u093E";  // no Latin letters: what the person typed is no word of ours
  t.city = t.state = t.country = "";
  return t;
}

TEST(ReportWords, EveryWordShownComesThroughTheTranslator) {
  // Example 1 (its topocentric Moon has other lords), a birth whose cycle
  // today has left (a repetition, the report's long note), one before it,
  // and daylight saving.
  struct Case {
    const char* name;
    const char* year;
    engine::CivilDate today;
    bool dst;
  };
  const Case cases[] = {{"Example 1", "2000", {2026, 12, 13}, false},
                        {"today in a repetition", "1905", {2090, 1, 1}, true},
                        {"today cycles before", "2050", {1800, 1, 1}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    birth::BirthTexts t = Nameless();
    t.year = c.year;
    t.dst = c.dst;
    MarkingTranslator translator;
    const birth::Reading r = birth::Calculate(t, c.today);
    ASSERT_TRUE(r.Complete());
    // The zone's "UTC" and the vargas' keys ("D10") are the same in every
    // language, and the sign's English name is there to give it in English.
    EXPECT_EQ(UnmarkedWords(EverythingShown(r)), (std::set<std::string>{"UTC", "D", r.sign.EnglishName}));
  }
}

TEST(ReportWords, NamesInTheirContextsAndPatternsWhole) {
  MarkingTranslator translator;
  const birth::Reading r = birth::Calculate(Nameless(), {2026, 12, 13});
  const std::vector<report::Fact> facts = report::BirthFacts(natal::Make(r));
  EXPECT_EQ(facts[1].value, "1 {Month:January} 2000");
  EXPECT_EQ(facts.back().value, "13\u00B0 12' 18\"{Report: }{Sign:Pisces}{Report: (}{Pictures:Meena}{Report:)}");
  const report::MoonSummary moon = report::DescribeMoon(natal::Make(r));
  EXPECT_EQ(moon.moon[1].value, "{MoonSign:Libra (Thula)}");
  EXPECT_EQ(moon.moon[2].value, "{Nakshatra:Swati}{Report:, pada }4");
  EXPECT_EQ(moon.periods[1].value,
            "4{Vimshottari: years} 5{Vimshottari: months} 13{Vimshottari: days}{Report: of }{Graha:Rahu}");
  EXPECT_EQ(moon.periods.back().value, "{Graha:Jupiter}{Report: from }14 {MonthAbbrev:Jun} 2004");
  // Saturn was retrograde: the table's mark, which a language may write as a word.
  const std::optional<planets::Positions> positions = natal::Make(r).grahas;
  ASSERT_TRUE(positions);
  const std::vector<report::PlanetRow> planets = report::PlanetRows(*positions);
  EXPECT_EQ(planets[1 + static_cast<std::size_t>(zodiac::Graha::Saturn)].retrograde, "{Report:R}");
  // So is the combust one (अस्त in Hindi, where the chart's is अ).
  const auto combust = std::find_if(planets.begin(), planets.end(), [](const auto& p) { return !p.combust.empty(); });
  ASSERT_NE(combust, planets.end());
  EXPECT_EQ(combust->combust, "{Report:C}");
  // The labels stay English, the keys the windows name their labels by; the
  // report shows them looked up, and still dates today's periods.
  EXPECT_EQ(facts[1].label, "Date");
  EXPECT_EQ(moon.periods[2].label, "Periods today");
  const std::string report = report::PlainText(report::BuildReadingReport(natal::Make(r), "", chart::Layout::SouthIndian));
  EXPECT_NE(report.find("{Report:Periods today}: " + moon.periods[2].value + " (13 {MonthAbbrev:Dec} 2026)"),
            std::string::npos);
  // A language that names the sign in the last heading has the pattern for
  // it (Hindi: "%1 राशि के लिए शुभ: "); English keeps "Lucky For....Rashi: ".
  EXPECT_NE(report.find("{Report:Lucky For }{SignTable:Meena}{Report: Rashi: }\r\n"), std::string::npos) << report;
}

// Each case of the ascendant's window is one sentence, looked up whole (a
// translation cannot build "born no earlier" from pieces), and the English is
// as it always was. So is the range, one pattern for each end that falls on
// another date.
TEST(ReportWords, TheAscendantWindowInAWord) {
  using birth::ClockMinute;
  using engine::CivilDate;
  struct Case {
    const char* name;
    birth::AscendantWindow window;
    const char* sentence;
    const char* marked;  // as the marking translator has it; empty: not checked
  };
  const CivilDate day{2000, 1, 1}, before{1999, 12, 31}, after{2000, 1, 2};
  const auto window = [&](int sign, ClockMinute from, ClockMinute to, ClockMinute at, bool openFrom = false,
                          bool openTo = false) {
    const auto minutes = [&](const ClockMinute& m) {
      return (m.date == before ? -1440 : m.date == after ? 1440 : 0) + m.hour * 60 + m.minute;
    };
    birth::AscendantWindow w;
    w.run = {sign, minutes(from), minutes(to), from, to, openFrom, openTo};
    w.birth = at;
    w.birthMinute = minutes(at);
    w.earlier = w.birthMinute - w.run.first;
    w.later = w.run.last - w.birthMinute;
    return w;
  };
  const Case cases[] = {
      {"Example 1", window(11, {day, 11, 23}, {day, 12, 48}, {day, 12, 0}),
       "Pisces rises here from 11:23 to 12:48; born up to 37 minutes earlier or 48 minutes later, the ascendant "
       "stays Pisces.",
       "{Sign:Pisces}{BirthTime: rises here }{BirthTime:from }11:23{BirthTime: to }12:48{BirthTime:; born up to }"
       "37{BirthTime: minutes}{BirthTime: earlier or }48{BirthTime: minutes}{BirthTime: later, the ascendant stays }"
       "{Sign:Pisces}{BirthTime:.}"},
      {"across midnight", window(5, {before, 23, 15}, {day, 1, 30}, {day, 0, 10}),
       "Virgo rises here from 23:15 on 31 Dec 1999 to 01:30; born up to 55 minutes earlier or 80 minutes later, the "
       "ascendant stays Virgo.",
       "{Sign:Virgo}{BirthTime: rises here }{BirthTime:from }23:15{BirthTime: on }31 {MonthAbbrev:Dec} "
       "1999{BirthTime: to }01:30{BirthTime:; born up to }55{BirthTime: minutes}{BirthTime: earlier or }"
       "80{BirthTime: minutes}{BirthTime: later, the ascendant stays }{Sign:Virgo}{BirthTime:.}"},
      {"born on its first minute", window(0, {day, 12, 49}, {day, 14, 24}, {day, 12, 49}),
       "Aries rises here from 12:49 to 14:24; born no earlier or up to 95 minutes later, the ascendant stays Aries.",
       "{Sign:Aries}{BirthTime: rises here }{BirthTime:from }12:49{BirthTime: to }14:24"
       "{BirthTime:; born no earlier or up to }95{BirthTime: minutes}{BirthTime: later, the ascendant stays }"
       "{Sign:Aries}{BirthTime:.}"},
      {"born on its last minute", window(0, {day, 12, 49}, {day, 14, 24}, {day, 14, 24}),
       "Aries rises here from 12:49 to 14:24; born up to 95 minutes earlier or no later, the ascendant stays Aries.",
       "{Sign:Aries}{BirthTime: rises here }{BirthTime:from }12:49{BirthTime: to }14:24{BirthTime:; born up to }"
       "95{BirthTime: minutes}{BirthTime: earlier or no later, the ascendant stays }{Sign:Aries}{BirthTime:.}"},
      {"one minute later", window(0, {day, 12, 49}, {day, 12, 51}, {day, 12, 50}),
       "Aries rises here from 12:49 to 12:51; born up to 1 minute earlier or 1 minute later, the ascendant stays "
       "Aries.",
       ""},
      {"a minute's sign", window(3, {day, 1, 54}, {day, 1, 54}, {day, 1, 54}),
       "Cancer rises here only at 01:54; born a minute earlier or later, the ascendant changes.", ""},
      {"beyond the search", window(5, {before, 0, 0}, {after, 23, 59}, {day, 12, 0}, true, true),
       "Virgo rises here from 00:00 on 31 Dec 1999 or earlier to 23:59 on 2 Jan 2000 or later; born up to at least "
       "2160 minutes earlier or at least 2159 minutes later, the ascendant stays Virgo.",
       ""},
      {"no sign", window(-1, {day, 3, 0}, {day, 3, 1}, {day, 3, 0}),
       "The engine gives no ascendant here from 03:00 to 03:01.",
       "{BirthTime:The engine gives no ascendant here }{BirthTime:from }03:00{BirthTime: to }03:01{BirthTime:.}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(report::AscendantWindowSentence(c.window), c.sentence);
    if (*c.marked == '\0') continue;
    MarkingTranslator translator;
    EXPECT_EQ(report::AscendantWindowSentence(c.window), c.marked);
  }
}

TEST(ReportWords, TheEnginesTextsShown) {
  MarkingTranslator translator;
  EXPECT_EQ(report::ShownLongitude(330 + 13 + 12 / 60.0 + 18.5 / 3600), "13\u00B0 12' 18\" {SignAbbrev:Pis}");
  EXPECT_EQ(report::ShownLongitude(360.0), "0\u00B0 0' 0\" ");  // past Pisces: no sign, as the engine writes it
  EXPECT_EQ(report::ShownLords({5, 1, 7}), "{GrahaAbbrev:Ra}/{GrahaAbbrev:Ve}/{GrahaAbbrev:Sa}");
  EXPECT_EQ(report::ShownNextDasha({6, 2453171}), "{GrahaAbbrev:Ju}/{GrahaAbbrev:Ju}  {EngineText:(M/D/Y) }6{EngineText:/}14{EngineText:/}2004");
  EXPECT_EQ(report::ShownBalanceDifference({1, 2, 3}), "1{EngineText: year }2{EngineText: month(s) }3{EngineText: days}");
  EXPECT_EQ(report::ShownBalanceDifference({0, 0, 0}), "0{EngineText: days}");
  EXPECT_EQ(report::ShownBalanceDifference({0, 11, 0}), "11{EngineText: month(s) }0{EngineText: days}");
  EXPECT_EQ(report::SignName(zodiac::Sign::Pisces), "{Sign:Pisces}");
  EXPECT_EQ(report::LordName(0), "{Graha:Ketu}");
}

}  // namespace
