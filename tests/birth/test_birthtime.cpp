// The time windows against the engine itself: each end of a window is asked
// of the engine again, on a fresh copy of the birth's record set to that
// clock minute and to the minutes just outside, with dates stepped by the
// engine's own day numbers rather than by the windows' calendar.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "CompleteTexts.h"
#include "birth/BirthTime.h"
#include "birth/Calculate.h"
#include "engine/Ephemeris.h"
#include "engine/Numeric.h"
#include "engine/Vimshottari.h"

using birth::ClockMinute;
using engine::CivilDate;
using engine::EngineState;

namespace {

const CivilDate kToday{2026, 12, 12};

// A birth as the main window holds it; the place in degrees and minutes.
struct Birth {
  const char* name;
  int year, month, day, hour, minute;
  int latDeg, latMin;
  bool north;
  int lonDeg, lonMin;
  bool east;
  int zoneHour, zoneMinute;
  bool dst;
};

// The engine record Calculate leaves for the birth.
EngineState RecordOf(const Birth& b) {
  birth::BirthTexts t = Complete();
  t.monthIndex = b.month - 1;
  t.day = std::to_string(b.day);
  t.year = std::to_string(b.year);
  t.hour = std::to_string(b.hour);
  t.minute = std::to_string(b.minute);
  t.latDeg = std::to_string(b.latDeg);
  t.latMin = std::to_string(b.latMin);
  t.north = b.north;
  t.lonDeg = std::to_string(b.lonDeg);
  t.lonMin = std::to_string(b.lonMin);
  t.east = b.east;
  t.zoneHour = std::to_string(b.zoneHour);
  t.zoneMinute = std::to_string(b.zoneMinute);
  t.dst = b.dst;
  const birth::Reading r = birth::Calculate(t, kToday);
  EXPECT_TRUE(r.Complete()) << b.name << ": " << r.verdict.message;
  return r.engine;
}

// The clock minute `minutes` after m (before, when negative).
ClockMinute Step(const ClockMinute& m, int minutes) {
  const int total = m.hour * 60 + m.minute + minutes;
  const int days = static_cast<int>(std::floor(total / 1440.0));
  const int ofDay = total - days * 1440;
  const double day = engine::CalcJulianDay(m.date.month, m.date.day, m.date.year) + days;
  return {engine::DateOfDayNumber(day), ofDay / 60, ofDay % 60};
}

// What the engine gives at a clock minute of the birth, as texts: the
// ascendant's sign as Calculate takes it, the Moon's sign, its nakshatra's
// name and the pada.
struct Engine {
  std::string ascendant, moonSign, nakshatra;
  int pada;
};

Engine EngineAt(const EngineState& birth, const ClockMinute& m) {
  EngineState s = birth;
  s.BirthYear = static_cast<std::int16_t>(m.date.year);
  s.BirthMonth = static_cast<std::int16_t>(m.date.month);
  s.BirthDay = static_cast<std::int16_t>(m.date.day);
  s.BirthHour = static_cast<std::int16_t>(m.hour);
  s.BirthMinute = static_cast<std::int16_t>(m.minute);
  engine::CalcAscendant(s);
  engine::CalcMoon(s, engine::FixedClock(kToday));
  return {engine::LastChars(s.AscendantText, 3), engine::LastChars(s.MoonLongitudeText, 3),
          s.MoonNakshatra, zodiac::NakshatraOf(s.MoonLongitude).pada};
}

std::string SignText(int sign) { return engine::SignAbbrevsTable().substr(3 * sign, 3); }

// One thing the engine gives, read from what it gives at a minute.
using Reading = std::string (*)(const Engine&);
std::string AscendantSign(const Engine& e) { return e.ascendant; }
std::string MoonSign(const Engine& e) { return e.moonSign; }
std::string Nakshatra(const Engine& e) { return e.nakshatra; }
std::string NakshatraAndPada(const Engine& e) { return e.nakshatra + " " + std::to_string(e.pada); }

// A run's ends, at the birth minute's clock: From and To give `value`, the
// minute before From and the one after To do not (unless that end is open:
// the search went no further). Its clock times are its minutes.
void ExpectEnds(const EngineState& birth, const birth::Run& run, const std::string& value, Reading read) {
  const ClockMinute midnight{{birth.BirthYear, birth.BirthMonth, birth.BirthDay}, 0, 0};
  EXPECT_EQ(run.from, Step(midnight, run.first));
  EXPECT_EQ(run.to, Step(midnight, run.last));
  EXPECT_LE(run.first, run.last);
  EXPECT_EQ(read(EngineAt(birth, run.from)), value) << "From " << moment::IsoText(run.from);
  EXPECT_EQ(read(EngineAt(birth, run.to)), value) << "To " << moment::IsoText(run.to);
  if (!run.openFrom) {
    EXPECT_NE(read(EngineAt(birth, Step(run.from, -1))), value) << "before " << moment::IsoText(run.from);
  }
  if (!run.openTo) {
    EXPECT_NE(read(EngineAt(birth, Step(run.to, 1))), value) << "after " << moment::IsoText(run.to);
  }
}

const Birth kBirths[] = {
    {"Example 1, New Delhi at noon", 2000, 1, 1, 12, 0, 28, 37, true, 77, 13, true, 5, 30, false},
    {"just after midnight: the window begins the day before", 2000, 1, 1, 0, 10, 28, 37, true, 77, 13, true, 5, 30, false},
    {"just before midnight: it ends the day after", 1985, 3, 21, 23, 55, 18, 58, true, 72, 50, true, 5, 30, false},
    {"Sao Paulo with daylight saving", 1975, 7, 15, 6, 45, 23, 33, false, 46, 38, false, 3, 0, true},
    {"68 N in June: the ascendant goes back a sign", 2000, 6, 1, 12, 0, 68, 0, true, 77, 13, true, 5, 30, false},
    {"80 N: a sign rises twice", 2000, 6, 1, 12, 0, 80, 0, true, 77, 13, true, 5, 30, false},
    {"the North Pole: one sign all three days", 2000, 6, 1, 12, 0, 90, 0, true, 77, 13, true, 5, 30, false},
    {"the South Pole on the first day of the range", 1901, 1, 1, 0, 0, 90, 0, false, 0, 0, true, 0, 0, false},
    {"the last minute of the range", 2050, 12, 31, 23, 59, 66, 33, false, 180, 0, false, 14, 59, true},
};

// Seeded births the main window accepts, at every latitude.
std::vector<Birth> SeededBirths(int count) {
  std::mt19937 rng(20261231);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<Birth> births;
  for (int i = 0; i < count; ++i) {
    Birth b{"seeded", pick(1901, 2050), pick(1, 12), pick(1, 31), pick(0, 23), pick(0, 59), pick(0, 90), pick(0, 59),
            pick(0, 1) == 1, pick(0, 180), pick(0, 59), pick(0, 1) == 1, pick(0, 12), 15 * pick(0, 3), pick(0, 3) == 0};
    while (!engine::IsRealDate({b.year, b.month, b.day})) --b.day;
    if (b.latDeg == 90) b.latMin = 0;
    if (b.lonDeg == 180) b.lonMin = 0;
    births.push_back(b);
  }
  return births;
}

std::vector<Birth> AllBirths() {
  std::vector<Birth> births(std::begin(kBirths), std::end(kBirths));
  for (const Birth& b : SeededBirths(40)) births.push_back(b);
  return births;
}

TEST(BirthTime, TheAscendantsWindowEndsWhereTheEngineChangesSign) {
  int crossings = 0;
  for (const Birth& b : AllBirths()) {
    SCOPED_TRACE(b.name + std::string(" ") + std::to_string(b.year) + "-" + std::to_string(b.month) + "-" +
                 std::to_string(b.day) + " " + std::to_string(b.hour) + ":" + std::to_string(b.minute) + " lat " +
                 std::to_string(b.latDeg));
    const EngineState birth = RecordOf(b);
    const auto w = birth::FindAscendantWindow(birth, birth::EnteredClock(birth));
    ASSERT_TRUE(w);
    const std::string sign = engine::LastChars(birth.AscendantText, 3);
    ASSERT_EQ(SignText(*w->run.value), sign);
    ExpectEnds(birth, w->run, sign, AscendantSign);
    EXPECT_EQ(w->birth, (ClockMinute{{b.year, b.month, b.day}, b.hour, b.minute}));
    EXPECT_EQ(w->earlier, w->birthMinute - w->run.first);
    EXPECT_EQ(w->later, w->run.last - w->birthMinute);
    EXPECT_EQ(w->birthMinute, b.hour * 60 + b.minute);
    crossings += w->run.from.date != w->birth.date || w->run.to.date != w->birth.date;
    if (HasFailure()) return;
  }
  EXPECT_GE(crossings, 4);  // windows into the neighbouring dates are among them
}

TEST(BirthTime, TheRisingSignsCoverTheDayAsTheEngineGivesThem) {
  for (const Birth& b : AllBirths()) {
    SCOPED_TRACE(b.name + std::string(" ") + std::to_string(b.year) + "-" + std::to_string(b.month) + "-" +
                 std::to_string(b.day) + " lat " + std::to_string(b.latDeg));
    const EngineState birth = RecordOf(b);
    const auto runs = birth::FindRisingSigns(birth, birth::EnteredClock(birth));
    ASSERT_TRUE(runs);
    ASSERT_FALSE(runs->empty());
    EXPECT_LE(runs->front().first, 0);
    EXPECT_GE(runs->back().last, 1439);
    for (std::size_t i = 0; i < runs->size(); ++i) {
      const birth::Run& run = (*runs)[i];
      if (i > 0) {
        EXPECT_EQ(run.first, (*runs)[i - 1].last + 1);
        EXPECT_NE(run.value, (*runs)[i - 1].value);
      }
      ExpectEnds(birth, run, SignText(*run.value), AscendantSign);
    }
    // Every minute of the day, asked again.
    const ClockMinute midnight{{b.year, b.month, b.day}, 0, 0};
    std::size_t k = 0;
    for (int minute = 0; minute < 1440; ++minute) {
      while ((*runs)[k].last < minute) ++k;
      ASSERT_EQ(EngineAt(birth, Step(midnight, minute)).ascendant, SignText(*(*runs)[k].value)) << minute;
    }
    // The birth's window is its run of the day.
    const auto w = birth::FindTimeWindows(birth, birth::EnteredClock(birth));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->risingSigns, *runs);
    int holding = 0;
    for (const birth::Run& run : *runs) holding += run.first <= w->ascendant.birthMinute && w->ascendant.birthMinute <= run.last;
    EXPECT_EQ(holding, 1);
    for (const birth::Run& run : *runs) {
      if (run.first <= w->ascendant.birthMinute && w->ascendant.birthMinute <= run.last) {
        EXPECT_EQ(run, w->ascendant.run);
      }
    }
    if (HasFailure()) return;
  }
}

// At the poles the engine gives one sign all the time; the search stops
// 00:00 the day before and 23:59 the day after, and says so.
TEST(BirthTime, ASignThatOutlastsTheSearchIsCutThereAndOpen) {
  for (bool north : {true, false}) {
    Birth b = kBirths[6];
    b.north = north;
    const auto runs = [&] { const EngineState r = RecordOf(b); return birth::FindRisingSigns(r, birth::EnteredClock(r)); }();
    ASSERT_TRUE(runs);
    ASSERT_EQ(runs->size(), 1u);
    const birth::Run& run = runs->front();
    EXPECT_EQ(run.first, birth::kAscendantSearchFirst);
    EXPECT_EQ(run.last, birth::kAscendantSearchLast);
    EXPECT_TRUE(run.openFrom);
    EXPECT_TRUE(run.openTo);
    EXPECT_EQ(run.from, (ClockMinute{{2000, 5, 31}, 0, 0}));
    EXPECT_EQ(run.to, (ClockMinute{{2000, 6, 2}, 23, 59}));
  }
}

TEST(BirthTime, TheMoonsWindowsEndWhereTheEngineChanges) {
  for (const Birth& b : AllBirths()) {
    SCOPED_TRACE(b.name + std::string(" ") + std::to_string(b.year) + "-" + std::to_string(b.month) + "-" +
                 std::to_string(b.day) + " " + std::to_string(b.hour) + ":" + std::to_string(b.minute));
    const EngineState birth = RecordOf(b);
    const auto moon = birth::FindMoonWindows(birth, birth::EnteredClock(birth));
    ASSERT_TRUE(moon);
    ASSERT_EQ(SignText(*moon->sign.value), engine::LastChars(birth.MoonLongitudeText, 3));
    ASSERT_EQ(birth.NakshatraNames[*moon->nakshatra.value], birth.MoonNakshatra);
    ExpectEnds(birth, moon->sign, SignText(*moon->sign.value), MoonSign);
    ExpectEnds(birth, moon->nakshatra, birth.MoonNakshatra, Nakshatra);
    ExpectEnds(birth, moon->pada, birth.MoonNakshatra + " " + std::to_string(*moon->pada.value), NakshatraAndPada);
    for (const birth::Run* run : {&moon->sign, &moon->nakshatra, &moon->pada}) {
      EXPECT_FALSE(run->openFrom || run->openTo);
      EXPECT_LE(run->first, b.hour * 60 + b.minute);
      EXPECT_GE(run->last, b.hour * 60 + b.minute);
    }
    if (HasFailure()) return;
  }
}

// The halving relies on the engine's Moon never moving backward: minute by
// minute over the whole search, its longitude only grows (round 360), so
// each place holds for one stretch of minutes, the one the windows give.
TEST(BirthTime, TheMoonNeverMovesBackwardSoEachPlaceHoldsOnce) {
  const auto births = SeededBirths(3);
  for (const Birth& b : {kBirths[0], kBirths[6], births[0], births[1], births[2]}) {
    SCOPED_TRACE(b.name);
    EngineState s = RecordOf(b);
    const auto moon = birth::FindMoonWindows(s, birth::EnteredClock(s));
    ASSERT_TRUE(moon);
    const int birthMinute = b.hour * 60 + b.minute;
    const ClockMinute midnight{{b.year, b.month, b.day}, 0, 0};
    double previous = -1;
    for (int minute = birthMinute - birth::kMoonSearchMinutes; minute <= birthMinute + birth::kMoonSearchMinutes;
         ++minute) {
      const ClockMinute m = Step(midnight, minute);
      s.BirthYear = static_cast<std::int16_t>(m.date.year);
      s.BirthMonth = static_cast<std::int16_t>(m.date.month);
      s.BirthDay = static_cast<std::int16_t>(m.date.day);
      s.BirthHour = static_cast<std::int16_t>(m.hour);
      s.BirthMinute = static_cast<std::int16_t>(m.minute);
      engine::CalcMoon(s, engine::FixedClock(kToday));
      const double lambda = s.MoonLongitude;
      ASSERT_TRUE(previous < 0 || lambda > previous || previous - lambda > 300) << minute;
      previous = lambda;
      const zodiac::NakshatraPlace n = zodiac::NakshatraOf(lambda);
      const bool inSign = engine::LastChars(s.MoonLongitudeText, 3) == SignText(*moon->sign.value);
      ASSERT_EQ(inSign, moon->sign.first <= minute && minute <= moon->sign.last) << minute;
      const bool inNakshatra = n.index == moon->nakshatra.value;
      ASSERT_EQ(inNakshatra, moon->nakshatra.first <= minute && minute <= moon->nakshatra.last) << minute;
      const bool inPada = inNakshatra && n.pada == moon->pada.value;
      ASSERT_EQ(inPada, moon->pada.first <= minute && minute <= moon->pada.last) << minute;
    }
  }
}

TEST(BirthTime, NothingForARecordThatIsNoDateAndTime) {
  struct Case {
    const char* name;
    int year, month, day, hour, minute;
  };
  const Case cases[] = {
      {"31 February", 2000, 2, 31, 12, 0},
      {"hour 24", 2000, 1, 1, 24, 0},
      {"minute 60", 2000, 1, 1, 12, 60},
      {"a negative minute", 2000, 1, 1, 12, -1},
      {"the last year a record holds", 32767, 6, 1, 12, 0},
      {"the first", -32768, 6, 1, 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineState s = RecordOf(kBirths[0]);
    s.BirthYear = static_cast<std::int16_t>(c.year);
    s.BirthMonth = static_cast<std::int16_t>(c.month);
    s.BirthDay = static_cast<std::int16_t>(c.day);
    s.BirthHour = static_cast<std::int16_t>(c.hour);
    s.BirthMinute = static_cast<std::int16_t>(c.minute);
    EXPECT_FALSE(birth::FindTimeWindows(s, birth::EnteredClock(s)));
    EXPECT_FALSE(birth::FindAscendantWindow(s, birth::EnteredClock(s)));
    EXPECT_FALSE(birth::FindRisingSigns(s, birth::EnteredClock(s)));
    EXPECT_FALSE(birth::FindMoonWindows(s, birth::EnteredClock(s)));
  }
}

TEST(BirthTime, ClockMinutesInIsoForm) {
  EXPECT_EQ(moment::IsoText({{1999, 12, 31}, 23, 15}), "1999-12-31T23:15");
  EXPECT_EQ(moment::IsoText({{1900, 1, 2}, 0, 0}), "1900-01-02T00:00");
  EXPECT_EQ(moment::IsoText({{2051, 1, 1}, 9, 5}), "2051-01-01T09:05");
  EXPECT_EQ(moment::IsoText({{2021, 10, 31}, 1, 10, 0}), "2021-10-31T01:10+00:00");
  EXPECT_EQ(moment::IsoText({{1945, 5, 1}, 1, 10, -330}), "1945-05-01T01:10-05:30");
}

}  // namespace

namespace {

// Minutes of universal time since 1970 at a UT date and time.
std::int64_t UtcMinute(int year, int month, int day, int hour, int minute) {
  const double days = engine::CalcJulianDay(month, day, year) - 0.5 - 2440587.5;
  return std::llround(days) * 1440 + hour * 60 + minute;
}

// London's clocks around the changes of 2021, as the atlas's zone gives them.
const moment::PlaceClocks kLondonSpring{0, {{UtcMinute(2021, 3, 28, 1, 0), 60}}};
const moment::PlaceClocks kLondonAutumn{60, {{UtcMinute(2021, 10, 31, 1, 0), 0}}};

}  // namespace

// London, 28 March 2021 00:30: Scorpio rose until 01:23 universal time, when
// the clocks showed 02:23, the hour from 01:00 skipped. Typed, the entered
// offset holds throughout, as it always did.
TEST(BirthTime, ThePlacesClocksAcrossAChange) {
  const EngineState spring = RecordOf({"London", 2021, 3, 28, 0, 30, 51, 30, true, 0, 7, false, 0, 0, false});
  const auto typed = birth::FindTimeWindows(spring, birth::EnteredClock(spring));
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->ascendant.run.to, (ClockMinute{{2021, 3, 28}, 1, 23}));
  EXPECT_TRUE(typed->ascendant.run.shifts.empty());
  EXPECT_FALSE(typed->placeClocks);

  const auto placed = birth::FindTimeWindows(spring, moment::LocalClock::AtPlace(kLondonSpring, 0));
  ASSERT_TRUE(placed);
  EXPECT_TRUE(placed->placeClocks);
  const birth::Run& scorpio = placed->ascendant.run;
  EXPECT_EQ(birth::SignOf(scorpio), zodiac::Sign::Scorpio);
  EXPECT_EQ(scorpio.from, typed->ascendant.run.from);  // before the change, the same clock
  EXPECT_EQ(scorpio.to, (ClockMinute{{2021, 3, 28}, 2, 23}));
  EXPECT_EQ(scorpio.last - scorpio.first, typed->ascendant.run.last - typed->ascendant.run.first);
  ASSERT_EQ(scorpio.shifts.size(), 1u);
  EXPECT_EQ(scorpio.shifts.front().before, (ClockMinute{{2021, 3, 28}, 1, 0}));
  EXPECT_EQ(scorpio.shifts.front().after, (ClockMinute{{2021, 3, 28}, 2, 0}));
  EXPECT_EQ(scorpio.shifts.front().offsetBefore, 0);
  EXPECT_EQ(scorpio.shifts.front().offsetAfter, 60);
  // The day the clocks showed: 00:00 to 23:59, 23 hours, none of them in the skipped hour.
  for (const birth::Run& run : placed->risingSigns) {
    for (const ClockMinute& m : {run.from, run.to}) {
      EXPECT_FALSE(m.hour == 1 && (m.date == CivilDate{2021, 3, 28})) << moment::IsoText(m);
      EXPECT_FALSE(m.repeatedOffset);
    }
  }
  EXPECT_LE(placed->risingSigns.front().first, 0);
  EXPECT_LE(placed->risingSigns.back().first, 23 * 60 - 1);
  EXPECT_GE(placed->risingSigns.back().last, 23 * 60 - 1);

  // 31 October, clocks back at 02:00 summer time: 01:00 to 01:59 came twice,
  // each time shown with its offset; the day lasted 25 hours. A little west
  // of London a sign rises in that hour.
  const EngineState autumn = RecordOf({"West Cornwall", 2021, 10, 31, 0, 30, 50, 22, true, 5, 7, false, 0, 0, true});
  const auto back = birth::FindTimeWindows(autumn, moment::LocalClock::AtPlace(kLondonAutumn, 0));
  ASSERT_TRUE(back);
  int twice = 0;
  for (const birth::Run& run : back->risingSigns)
    for (const ClockMinute& m : {run.from, run.to}) {
      const bool repeated = m.date == CivilDate{2021, 10, 31} && m.hour == 1;
      EXPECT_EQ(m.repeatedOffset.has_value(), repeated) << moment::IsoText(m);
      twice += repeated;
    }
  EXPECT_GT(twice, 0);
  EXPECT_LE(back->risingSigns.front().first, 0);
  EXPECT_LE(back->risingSigns.back().first, 25 * 60 - 1);
  EXPECT_GE(back->risingSigns.back().last, 25 * 60 - 1);

  // Clocks no zone keeps are refused: the entered offset holds.
  const moment::PlaceClocks wild{0, {{0, 3000}}};
  EXPECT_EQ(birth::FindTimeWindows(spring, moment::LocalClock::AtPlace(wild, 0))->ascendant.run, typed->ascendant.run);
}
