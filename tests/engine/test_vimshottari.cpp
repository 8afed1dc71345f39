// The period table against the engine's own texts: the sub-period running at
// birth, the one running today and the start of the next major period, for
// seeded births and for longitudes and days on the boundaries themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "Births.h"
#include "MarkingTranslator.h"
#include "engine/Ephemeris.h"
#include "engine/Vimshottari.h"

using engine::CivilDate;
using engine::EngineState;

namespace {

std::string FirstTwo(const std::string& lords) { return lords.substr(0, 5); }

std::string Lords(const engine::Table& t, const engine::Position& p) {
  return std::string(engine::LordAbbrev(t.majors[p.major].period.lord)) + "/" +
         std::string(engine::LordAbbrev(t.SubPeriod(p).lord));
}

double DayOf(const CivilDate& d) { return engine::CalcJulianDay(d.month, d.day, d.year); }

// Day numbers compared as the dates they print as.
double Printed(double day) { return std::floor(day + 0.5); }

// What the engine says and what the table says, for one longitude of a state.
struct Engine {
  std::string atBirth, next, now;
};

// The three agreements, and the day ranges the table shows around the birth
// and today.
void ExpectAgreement(const engine::Table& t, const Engine& e) {
  SCOPED_TRACE(e.atBirth + " | " + e.next + " | " + e.now);
  EXPECT_EQ(Lords(t, t.atBirth), FirstTwo(e.atBirth));
  EXPECT_EQ(t.atBirth.major, 0);
  const engine::Period& birth = t.SubPeriod(t.atBirth);
  EXPECT_LE(Printed(birth.start), t.birthDay);
  EXPECT_GE(Printed(birth.end), t.birthDay);

  const engine::Period& nextMajor = t.majors[1].period;
  EXPECT_EQ(t.majors[1].sub[0].start, nextMajor.start);
  const std::string lord(engine::LordAbbrev(nextMajor.lord));
  EXPECT_EQ(lord + "/" + lord + "  " + engine::DayNumberToDate(nextMajor.start), e.next);

  if (t.today) {
    EXPECT_EQ(Lords(t, *t.today), FirstTwo(e.now));
    const engine::Period& now = t.SubPeriod(*t.today);
    EXPECT_LE(Printed(now.start), t.todayDay);
    EXPECT_GE(Printed(now.end), t.todayDay);
  } else {
    EXPECT_TRUE(t.todayDay < t.CycleStart() + 1e-6 || t.todayDay > t.CycleEnd() - 1e-6);
  }

  // With the cycle repeating, today is always somewhere, a whole number of
  // cycles from the table's rows.
  ASSERT_TRUE(t.todayRepeating);
  const engine::CyclePosition& repeating = *t.todayRepeating;
  EXPECT_EQ(Lords(t, repeating.row), FirstTwo(e.now));
  EXPECT_EQ(repeating.cycle == 0, t.today.has_value());
  if (t.today) {
    EXPECT_EQ(repeating.row, *t.today);
  }
  const engine::Period& now = t.SubPeriod(repeating.row);
  const double shift = repeating.cycle * engine::kDashaCycleDays;
  EXPECT_LE(Printed(now.start + shift), t.todayDay);
  EXPECT_GE(Printed(now.end + shift), t.todayDay);
}

Engine FromState(const EngineState& s) { return {s.MoonPeriodsAtBirth, s.MoonNextDasha, s.MoonPeriodsNow}; }

// The engine's outputs for a longitude alone, as CalcMoon writes them.
Engine ForLongitude(EngineState& s, double lambda, double todayDay) {
  Engine e;
  std::string text, nakshatra;
  const engine::PeriodEnd end = engine::WriteLongitudeOutputs(s, lambda, text, nakshatra, e.atBirth, e.next);
  e.now = engine::PeriodLordsAt(s, todayDay - end.end, (end.lord + 1) % 9);
  return e;
}

CivilDate RandomDate(std::mt19937& rng, int fromYear, int toYear) {
  std::uniform_int_distribution<int> year(fromYear, toYear), month(1, 12), day(1, 31);
  CivilDate d{year(rng), month(rng), day(rng)};
  while (!engine::IsRealDate(d)) --d.day;
  return d;
}

CivilDate DateOf(double day) { return engine::DateOfDayNumber(day); }

TEST(Vimshottari, AgreesWithTheEngineForSeededBirths) {
  std::mt19937 rng(20261213);
  std::uniform_int_distribution<int> hour(0, 23), minute(0, 59), lonDeg(0, 179), latDeg(0, 66), zone(0, 12), flag(0, 1);
  int outside = 0, boundaryDays = 0;
  for (int i = 0; i < 3000; ++i) {
    EngineState s;
    const CivilDate b = RandomDate(rng, 1901, 2050);
    support::Fill(s, {b.month, b.day, b.year, hour(rng), minute(rng), zone(rng), 30 * flag(rng), flag(rng) == 1,
                             lonDeg(rng), minute(rng), flag(rng) == 1, latDeg(rng), minute(rng), flag(rng) == 1});
    const CivilDate today = RandomDate(rng, 1901, 2150);
    engine::CalcMoon(s, engine::FixedClock(today));
    const engine::Table t = engine::Build(s, s.MoonLongitude, today);
    ExpectAgreement(t, FromState(s));
    if (!t.today) ++outside;

    // Today on the days around a sub-period boundary of this birth's cycle.
    std::uniform_int_distribution<int> major(0, 8), sub(0, 8);
    const double boundary = t.majors[major(rng)].sub[sub(rng)].start;
    for (double day : {Printed(boundary) - 1, Printed(boundary), Printed(boundary) + 1}) {
      engine::CalcMoon(s, engine::FixedClock(DateOf(day)));
      ExpectAgreement(engine::Build(s, s.MoonLongitude, DateOf(day)), FromState(s));
      ++boundaryDays;
    }
    // The topocentric Moon has a table of its own (today: the last day above).
    ExpectAgreement(engine::Build(s, s.TopoMoonLongitude, DateOf(Printed(boundary) + 1)),
                    {s.TopoMoonPeriodsAtBirth, s.TopoMoonNextDasha, s.TopoMoonPeriodsNow});
    if (HasFailure()) return;
  }
  EXPECT_GT(outside, 100);  // the seeds reach todays outside the cycle too, before and after it
  EXPECT_EQ(boundaryDays, 9000);
}

// Longitudes a few ulps either side of the exact points where the lords
// change: the start of each nakshatra (major periods) and of each sub-period
// within it. The table and the engine must flip on the same double.
TEST(Vimshottari, AgreesOnTheBoundariesThemselves) {
  EngineState s;
  engine::LoadMoonTables(s);
  s.JulianDayNumber = engine::CalcJulianDay(1, 1, 2000);
  const CivilDate today{2026, 12, 13};
  int flips = 0;
  for (int q = 0; q < 27; ++q) {
    double fraction = 0;
    for (int j = 0; j <= 9; ++j) {
      const double exact = (q + fraction) * 800 / 60;
      double lambda = exact;
      for (int k = 0; k < 4; ++k) lambda = std::nextafter(lambda, 0.0);
      std::string previous;
      for (int k = 0; k < 8 && lambda < 360; ++k, lambda = std::nextafter(lambda, 400.0)) {
        const engine::Table t = engine::Build(s, lambda, today);
        const Engine e = ForLongitude(s, lambda, t.todayDay);
        ExpectAgreement(t, e);
        if (!previous.empty() && previous != e.atBirth) ++flips;
        previous = e.atBirth;
        if (HasFailure()) return;
        // Today on the first day of each sub-period of the cycle (once per boundary).
        if (k != 4) continue;
        for (const auto& major : t.majors)
          for (const auto& period : major.sub) {
            const engine::Table onDay = engine::Build(s, lambda, DateOf(period.start));
            ExpectAgreement(onDay, ForLongitude(s, lambda, onDay.todayDay));
          }
        if (HasFailure()) return;
      }
      if (j < 9) fraction += engine::LordYears((q % 9 + j) % 9) / 120;
    }
  }
  EXPECT_GT(flips, 100);  // the ulps do cross the boundaries
}

TEST(Vimshottari, Example1) {
  EngineState s;
  support::Fill(s, support::kExample1);
  const CivilDate today{2026, 12, 13};
  engine::CalcMoon(s, engine::FixedClock(today));
  ASSERT_EQ(s.MoonPeriodsAtBirth, "Ra/Ve/Sa");
  const engine::Table t = engine::Build(s, s.MoonLongitude, today);
  EXPECT_EQ(engine::LordName(t.birthLord), "Rahu");
  EXPECT_EQ(engine::ReadableDate(DateOf(t.nextStart)), "14 Jun 2004");
  EXPECT_EQ(engine::IsoDate(DateOf(t.nextStart)), "2004-06-14");
  EXPECT_EQ(engine::SpanText(engine::BalanceAtBirth(t)), "4 years 5 months 13 days");
  // Rahu (18 y) from 1986, then Jupiter, Saturn, ... Mars ends the cycle.
  EXPECT_EQ(engine::IsoDate(DateOf(t.CycleStart())), "1986-06-14");
  EXPECT_EQ(t.majors[8].period.lord, 4);
  EXPECT_DOUBLE_EQ(t.CycleEnd() - t.CycleStart(), engine::kDashaCycleDays);
  ASSERT_TRUE(t.today);
  EXPECT_EQ(Lords(t, *t.today), FirstTwo(s.MoonPeriodsNow));

  const auto rows = engine::SubPeriodsFromBirth(t);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(engine::LordAbbrev(rows.front().dashaLord), "Ra");
  EXPECT_EQ(engine::LordAbbrev(rows.front().bhuktiLord), "Ve");
  EXPECT_EQ(rows.size(), 9u - t.atBirth.sub + 8 * 9);
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].start, rows[i - 1].end);
  EXPECT_EQ(rows.back().end, t.CycleEnd());
}

TEST(Vimshottari, TodayOutsideTheCycle) {
  EngineState s;
  support::Fill(s, {3, 5, 1905, 6, 0, 5, 30, false, 77, 13, true, 28, 37, true});
  const CivilDate today{2090, 1, 1};
  engine::CalcMoon(s, engine::FixedClock(today));
  const engine::Table t = engine::Build(s, s.MoonLongitude, today);
  EXPECT_LT(t.CycleEnd(), t.todayDay);
  EXPECT_FALSE(t.today);
  EXPECT_FALSE(engine::Locate(t, t.CycleEnd()));
  EXPECT_FALSE(engine::Locate(t, t.CycleStart() - 1));
  EXPECT_TRUE(engine::Locate(t, t.CycleEnd() - 1));

  // In the cycle's second round, as the engine's periods today.
  ASSERT_TRUE(t.todayRepeating);
  EXPECT_EQ(t.todayRepeating->cycle, 1);
  EXPECT_EQ(Lords(t, t.todayRepeating->row), FirstTwo(s.MoonPeriodsNow));
  struct Case {
    double day;
    engine::CyclePosition position;
  };
  const Case cases[] = {
      {t.CycleEnd(), {{0, 0}, 1}},                       // the first day of the next round
      {t.CycleEnd() - 1, {{8, 8}, 0}},                   // the last of the table's own
      {t.CycleStart() - 1, {{8, 8}, -1}},                // the last of the round before
      {t.CycleStart() + 5 * engine::kDashaCycleDays, {{0, 0}, 5}},
      {t.SubPeriod({3, 2}).start - 3 * engine::kDashaCycleDays, {{3, 2}, -3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(engine::LocateRepeating(t, c.day), c.position);
  }
}

TEST(Vimshottari, DatesAreDayNumberToDates) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> day(2415000, 2500000);
  for (int i = 0; i < 2000; ++i) {
    const double x = i < 4 ? 2451544.5 + i * 0.25 : day(rng);
    const CivilDate d = engine::DateOfDayNumber(x);
    EXPECT_EQ(engine::DayNumberToDate(x),
              "(M/D/Y) " + std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year));
  }
  // A day number whose year no int holds has no civil date to give.
  for (double x : {1e15, -1e15}) EXPECT_THROW(engine::DateOfDayNumber(x), engine::EngineFault) << x;
  EXPECT_EQ(engine::IsoDate({987, 3, 4}), "987-03-04");
  EXPECT_EQ(engine::ReadableDate({2004, 6, 14}), "14 Jun 2004");
}

TEST(Vimshottari, PadaAtItsBoundaries) {
  struct Case {
    double lambda;
    int index, pada;
  };
  const double quarter = 800.0 / 60 / 4;  // 3 degrees 20 minutes
  const Case cases[] = {
      {0, 0, 1},
      {std::nextafter(quarter, 0.0), 0, 1},
      {quarter, 0, 2},
      {2 * quarter, 0, 3},
      {3 * quarter, 0, 4},
      {std::nextafter(4 * quarter, 0.0), 0, 4},
      {4 * quarter, 1, 1},
      {186.7 , 14, 1},            // Example 1's Moon, 16 deg 42 min Libra: Swati
      {std::nextafter(360.0, 0.0), 26, 4},
      {360, 27, 1},               // the engine's empty 28th name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lambda);
    const zodiac::NakshatraPlace p = zodiac::NakshatraOf(c.lambda);
    EXPECT_EQ(p.index, c.index);
    EXPECT_EQ(p.pada, c.pada);
  }
  // The nakshatra always the engine's, whatever the pada.
  EngineState s;
  engine::LoadMoonTables(s);
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> lambda(0, 360);
  for (int i = 0; i < 1000; ++i) {
    const double edge = std::round(lambda(rng) / quarter) * quarter;
    const double l = i % 3 == 0 ? lambda(rng) : std::nextafter(edge, i % 3 == 1 ? 0.0 : 400.0);
    std::string text, nakshatra, atBirth, next;
    engine::WriteLongitudeOutputs(s, l, text, nakshatra, atBirth, next);
    EXPECT_EQ(s.NakshatraNames[zodiac::NakshatraOf(l).index], nakshatra);
  }
}

TEST(Vimshottari, LordNamesAndSpans) {
  EXPECT_EQ(engine::FullLordNames({5, 1, 7}), "Rahu / Venus / Saturn");
  EXPECT_EQ(engine::FullLordNames({0, 8, 0}), "Ketu / Mercury / Ketu");
  EXPECT_EQ(engine::LordName(9), "");
  EXPECT_EQ(engine::SpanText({1, 1, 1}), "1 year 1 month 1 day");
  EXPECT_EQ(engine::SpanText({0, 2, 0}), "2 months");
  EXPECT_EQ(engine::SpanText({}), "0 days");
}

// What people read comes in their words; what the record holds, which goes
// to files and scripts, stays English and never asks for a translation.
TEST(Vimshottari, ShownTextsInTheUsersWordsAndTheRecordInEnglish) {
  support::MarkingTranslator translator;
  EXPECT_EQ(engine::ReadableDate({2004, 6, 14}), "14 {MonthAbbrev:Jun} 2004");
  EXPECT_EQ(engine::FullLordNames({5, 1, 7}), "{Graha:Rahu} / {Graha:Venus} / {Graha:Saturn}");
  EXPECT_EQ(engine::SpanText({1, 2, 0}), "1{Vimshottari: year} 2{Vimshottari: months}");
  EXPECT_EQ(engine::SpanText({0, 0, 1}), "1{Vimshottari: day}");
  EXPECT_EQ(engine::SpanText({}), "0{Vimshottari: days}");
  EXPECT_EQ(engine::IsoDate({2004, 6, 14}), "2004-06-14");
  EXPECT_EQ(engine::LordName(5), "Rahu");

  const int before = translator.lookups();
  EngineState s;
  support::Fill(s, support::kExample1);
  engine::CalcAscendant(s);
  engine::CalcMoon(s, engine::FixedClock({2020, 1, 1}));
  engine::Build(s, s.MoonLongitude, {2020, 1, 1});
  EXPECT_EQ(translator.lookups(), before);
  EXPECT_EQ(s.AscendantText.substr(s.AscendantText.size() - 3), "Pis");
  EXPECT_EQ(s.MoonSign, "Libra (Thula)");
}

TEST(Vimshottari, BalanceIsACalendarDifference) {
  struct Case {
    CivilDate from, to;
    engine::Span span;
  };
  const Case cases[] = {
      {{2000, 1, 1}, {2004, 6, 14}, {4, 5, 13}},
      {{2001, 1, 31}, {2001, 3, 1}, {0, 1, 1}},   // to the end of February, then a day
      {{2000, 2, 29}, {2001, 2, 28}, {0, 11, 30}},
      {{2000, 5, 10}, {2000, 5, 10}, {0, 0, 0}},
      {{1999, 12, 31}, {2000, 1, 1}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    engine::Table t;
    t.birthDay = DayOf(c.from);
    t.nextStart = DayOf(c.to) + 0.3;
    const engine::Span s = engine::BalanceAtBirth(t);
    EXPECT_EQ(s.years, c.span.years);
    EXPECT_EQ(s.months, c.span.months);
    EXPECT_EQ(s.days, c.span.days);
  }
}

TEST(Vimshottari, AgeByTheCalendar) {
  struct Case {
    const char* name;
    CivilDate birth, date;
    engine::Age age;
  };
  const Case cases[] = {
      {"the day before a birthday", {2000, 3, 15}, {2010, 3, 14}, {9, 11, false}},
      {"on the birthday", {2000, 3, 15}, {2010, 3, 15}, {10, 0, false}},
      {"the birth date itself", {2000, 3, 15}, {2000, 3, 15}, {0, 0, false}},
      {"a day into the next year", {1999, 12, 31}, {2000, 1, 1}, {0, 0, false}},
      {"the 31st: not in February", {2000, 1, 31}, {2000, 2, 29}, {0, 0, false}},
      {"the 31st: the first of March", {2000, 1, 31}, {2000, 3, 1}, {0, 1, false}},
      {"the 31st: not on the 30th of April", {2000, 1, 31}, {2000, 4, 30}, {0, 2, false}},
      {"the 31st: on the 31st of March", {2000, 1, 31}, {2000, 3, 31}, {0, 2, false}},
      {"29 February: not on the 28th", {2000, 2, 29}, {2001, 2, 28}, {0, 11, false}},
      {"29 February: the first of March", {2000, 2, 29}, {2001, 3, 1}, {1, 0, false}},
      {"29 February: a leap year's own", {2000, 2, 29}, {2004, 2, 29}, {4, 0, false}},
      {"29 February: the day before it", {2000, 2, 29}, {2004, 2, 28}, {3, 11, false}},
      {"a day before birth", {2000, 3, 15}, {2000, 3, 14}, {0, 0, true}},
      {"years and months before birth", {2000, 3, 15}, {1995, 3, 16}, {-4, -11, true}},
      {"whole years before birth", {2000, 3, 15}, {1995, 3, 15}, {-5, 0, true}},
      {"before a birth on the 31st", {2000, 3, 31}, {2000, 2, 29}, {0, -1, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::AgeOn(c.birth, c.date), c.age);
  }
}

// Example 1, born 1 January 2000 in Rahu's period, which began in 1986.
TEST(Vimshottari, AgesAtTheStartOfThePeriods) {
  EngineState s;
  support::Fill(s, support::kExample1);
  const CivilDate today{2026, 12, 13};
  engine::CalcMoon(s, engine::FixedClock(today));
  const engine::Table t = engine::Build(s, s.MoonLongitude, today);
  EXPECT_EQ(engine::AgeAtStart(t, t.majors[0].period), (engine::Age{-13, -6, true}));  // 14 Jun 1986
  EXPECT_EQ(engine::AgeAtStart(t, t.majors[1].period), (engine::Age{4, 5, false}));    // 14 Jun 2004
  // Each start against the date the table prints for it.
  for (const auto& major : t.majors)
    for (const auto& sub : major.sub) {
      const engine::Age age = engine::AgeAtStart(t, sub);
      EXPECT_EQ(age.beforeBirth, sub.start < t.birthDay - 0.5) << sub.start;
      EXPECT_EQ(age, engine::AgeOn({2000, 1, 1}, DateOf(sub.start))) << sub.start;
    }
}

}  // namespace
