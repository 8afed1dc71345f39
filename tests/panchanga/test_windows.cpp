// Each anga's window: the fast search against the same longitudes stepped
// minute by minute, for made-up motions and for births computed by the
// engine; what happens where the longitudes stand still or cannot be had;
// and the tithi's edges at new and full moons whose instants are published.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "NatalCharts.h"
#include "engine/Ephemeris.h"
#include "panchanga/Panchanga.h"
#include "planets/Planets.h"

using namespace panchanga;

namespace {

constexpr int kHour = 60;

using moment::UtcMinute;

// Minutes from 00:00 of a date on a clock kept at universal time.
const moment::LocalClock kUniversal;
UtcMinute On(const engine::CivilDate& date, int minute) { return support::UtcOf(date, 0, 0) + minute; }

// The three windows found by walking every minute out from the birth, the
// whole search long.
std::array<Window, 3> Walk(const LongitudesAt& at, const moment::LocalClock& clock, UtcMinute birth) {
  const auto numbers = [&at](UtcMinute minute) -> std::array<int, 3> {
    const std::optional<Longitudes> l = at(minute);
    if (!l) return {0, 0, 0};
    const Angas a = AngasAt(l->moon, l->sun);
    return {a.tithi, a.yoga, a.karana};
  };
  const std::array<int, 3> bounds = {kTithiSearchMinutes, kYogaSearchMinutes, kKaranaSearchMinutes};
  const std::array<int, 3> atBirth = numbers(birth);
  std::array<Window, 3> w;
  for (int k = 0; k < 3; ++k) {
    w[k].number = atBirth[k];
    w[k].first = w[k].last = birth;
  }
  for (int way : {-1, 1}) {
    std::array<bool, 3> done{};
    for (int k = 0; k < 3; ++k) done[k] = atBirth[k] == 0;
    for (int step = 1; !(done[0] && done[1] && done[2]); ++step) {
      const std::array<int, 3> n = numbers(birth + way * step);
      for (int k = 0; k < 3; ++k) {
        if (done[k]) continue;
        if (n[k] != atBirth[k]) {
          done[k] = true;
          continue;
        }
        (way < 0 ? w[k].first : w[k].last) = birth + way * step;
        if (step == bounds[k]) {
          done[k] = true;
          (way < 0 ? w[k].openFrom : w[k].openTo) = true;
        }
      }
    }
  }
  for (Window& window : w) {
    window.from = clock.Read(window.first);
    window.to = clock.Read(window.last);
    window.shifts = clock.ShiftsWithin(window.first, window.last);
  }
  return w;
}

void ExpectSameAsWalked(const LongitudesAt& at, const moment::LocalClock& clock, UtcMinute birth) {
  const Windows fast = FindWindows(at, clock, birth);
  const std::array<Window, 3> walked = Walk(at, clock, birth);
  EXPECT_EQ(fast.tithi, walked[0]);
  EXPECT_EQ(fast.yoga, walked[1]);
  EXPECT_EQ(fast.karana, walked[2]);
  // each window holds the birth, the karana's inside the tithi's
  EXPECT_LE(fast.tithi.first, birth);
  EXPECT_GE(fast.tithi.last, birth);
  EXPECT_GE(fast.karana.first, fast.tithi.first);
  EXPECT_LE(fast.karana.last, fast.tithi.last);
}

// The Moon and the Sun moving evenly, at the speeds given in degrees a day,
// from the longitudes given at 00:00 UT on 1 March 2001.
const engine::CivilDate kDate{2001, 3, 1};
LongitudesAt Even(double moon, double moonSpeed, double sun, double sunSpeed) {
  return [=](UtcMinute minute) -> std::optional<Longitudes> {
    const double days = static_cast<double>(minute - On(kDate, 0)) / 1440.0;
    return Longitudes{moon + moonSpeed * days, sun + sunSpeed * days};
  };
}

// At the Moon's slowest and fastest, and in between; births all through
// three days, so every edge falls at some place in a coarse step.
TEST(Windows, EvenMotionsAgreeWithEveryMinuteWalked) {
  const struct {
    double moon, moonSpeed, sun, sunSpeed;
  } motions[] = {{0, 11.8, 0, 1.02}, {123.4, 13.2, 300.1, 0.99}, {359.9, 15.3, 17.7, 0.95}};
  for (const auto& m : motions) {
    const LongitudesAt at = Even(m.moon, m.moonSpeed, m.sun, m.sunSpeed);
    for (int birth = -1440; birth < 2 * 1440; birth += 97) {
      SCOPED_TRACE(testing::Message() << "moon speed " << m.moonSpeed << ", birth minute " << birth);
      ExpectSameAsWalked(at, kUniversal, On(kDate, birth));
    }
  }
}

// Births computed by the engine, at places and zones all round the world,
// in the program's first and last years and across the turn of a year, with
// and without daylight saving.
TEST(Windows, EngineBirthsAgreeWithEveryMinuteWalked) {
  const support::Birth births[] = {
      support::kExample1,
      support::kExample2,
      support::kExample3,
      {4, 8, 2024, 17, 0, 0, 0, false, 0, 0, false, 51, 29, true},    // Greenwich, before the new moon
      {11, 3, 1987, 23, 50, 5, 0, false, 74, 0, false, 40, 43, true},  // New York
      {6, 21, 2010, 0, 5, 1, 0, true, 18, 57, true, 69, 39, true},     // Tromso, summer time
      {12, 31, 1955, 23, 59, 9, 0, false, 139, 41, true, 35, 41, true},  // Tokyo
      {1, 19, 2038, 3, 14, 10, 0, false, 157, 51, false, 21, 18, true},  // Honolulu
      {1, 1, 1901, 0, 0, 5, 30, false, 88, 22, true, 22, 34, true},      // Kolkata
      {12, 31, 2050, 23, 30, 12, 0, true, 174, 46, true, 36, 51, false},  // Auckland, summer time
  };
  for (const support::Birth& b : births) {
    SCOPED_TRACE(testing::Message() << b.year << "-" << b.month << "-" << b.day << " " << b.hour << ":" << b.minute);
    const natal::Chart chart = support::ChartOf(b);
    ExpectSameAsWalked(EngineLongitudes(chart), chart.moment.clock, chart.moment.minute);
  }
}

// Each minute is asked for once, whichever windows share it.
TEST(Windows, EachMinuteEvaluatedOnce) {
  std::set<UtcMinute> asked;
  bool again = false;
  const LongitudesAt even = Even(40, 13, 10, 1);
  const LongitudesAt at = [&](UtcMinute minute) {
    again = again || !asked.insert(minute).second;
    return even(minute);
  };
  FindWindows(at, kUniversal, On(kDate, 600));
  EXPECT_FALSE(again);
}

// Where the longitudes stand still no edge is found: each window reaches its
// search's bounds and says so.
TEST(Windows, StandingStillEndsOpenAtTheBounds) {
  const Windows w = FindWindows(Even(100, 0, 10, 0), kUniversal, On(kDate, 12 * kHour));
  const struct {
    const Window& window;
    int bound;
  } cases[] = {{w.tithi, kTithiSearchMinutes}, {w.yoga, kYogaSearchMinutes}, {w.karana, kKaranaSearchMinutes}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.window.first, On(kDate, 12 * kHour - c.bound));
    EXPECT_EQ(c.window.last, On(kDate, 12 * kHour + c.bound));
    EXPECT_TRUE(c.window.openFrom);
    EXPECT_TRUE(c.window.openTo);
  }
  EXPECT_EQ(w.tithi.number, 8);  // 90 degrees
  EXPECT_EQ(w.tithi.from, (moment::LocalTime{{2001, 2, 28}, 8, 0}));
  EXPECT_EQ(w.tithi.to, (moment::LocalTime{{2001, 3, 2}, 16, 0}));
}

// A minute without longitudes (the engine faulted, the library refused)
// ends a window as another anga would; a birth minute without them has no
// anga and no window.
TEST(Windows, MinutesWithoutLongitudes) {
  const LongitudesAt even = Even(100, 0, 10, 0);
  const LongitudesAt gap = [&](UtcMinute minute) -> std::optional<Longitudes> {
    if (minute > On(kDate, 700) && minute < On(kDate, 900)) return std::nullopt;
    return even(minute);
  };
  const Windows w = FindWindows(gap, kUniversal, On(kDate, 600));
  EXPECT_EQ(w.tithi.last, On(kDate, 700));
  EXPECT_FALSE(w.tithi.openTo);
  EXPECT_TRUE(w.tithi.openFrom);

  const Windows none = FindWindows(gap, kUniversal, On(kDate, 800));
  EXPECT_EQ(none.tithi, (Window{0, On(kDate, 800), On(kDate, 800), {{2001, 3, 1}, 13, 20}, {{2001, 3, 1}, 13, 20},
                                false, false, {}}));
  EXPECT_EQ(none.karana.number, 0);
}

// The tithi changes from Amavasya to Shukla Pratipada at the new moon, and
// from Purnima to Krishna Pratipada at the full moon. The instants (UT) are
// those published for the eclipses that fell on them; the library's own
// Moon and Sun confirm each (tropical longitudes 0 or 180 degrees apart).
// The engine's Moon is a truncated series and its ayanamsa is the Sun's
// within seconds of arc, so the edge lies within a few minutes.
TEST(Windows, TithiEdgesAtPublishedNewAndFullMoons) {
  struct Case {
    const char* source;
    int year, month, day, hour, minute;  // UT
    bool full;
  };
  const Case cases[] = {
      {"new moon of the total solar eclipse of 2017 Aug 21 (NASA eclipse bulletin)", 2017, 8, 21, 18, 30, false},
      {"full moon of the total lunar eclipse of 2019 Jan 21 (NASA eclipse bulletin)", 2019, 1, 21, 5, 16, true},
      {"new moon of the total solar eclipse of 2024 Apr 8 (NASA eclipse bulletin)", 2024, 4, 8, 18, 21, false},
      {"full moon of the total lunar eclipse of 2025 Mar 14 (NASA eclipse bulletin)", 2025, 3, 14, 6, 55, true},
  };
  constexpr int kTolerance = 4;  // minutes
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const int instant = c.hour * kHour + c.minute;
    const double jd = engine::CalcJulianDay(c.month, c.day, c.year) - 0.5 + instant / 1440.0;
    const planets::Tropical moon = planets::TropicalOf(planets::Graha::Moon, jd);
    const planets::Tropical sun = planets::TropicalOf(planets::Graha::Sun, jd);
    ASSERT_TRUE(moon.ok && sun.ok);
    EXPECT_NEAR(std::remainder(moon.longitude - sun.longitude - (c.full ? 180 : 0), 360.0), 0, 0.01);

    // Born at Greenwich, on universal time, an hour before and an hour after.
    for (int side : {-1, 1}) {
      const natal::Chart chart = support::ChartOf({c.month, c.day, c.year, (instant + side * kHour) / kHour, c.minute,
                                                   0, 0, false, 0, 0, false, 51, 29, true});
      const Windows w = FindWindows(EngineLongitudes(chart), chart.moment.clock, chart.moment.minute);
      const int before = c.full ? 15 : 30, after = before % 30 + 1;
      EXPECT_EQ(w.tithi.number, side < 0 ? before : after);
      const UtcMinute change = side < 0 ? w.tithi.last + 1 : w.tithi.first;  // the new tithi's first minute
      EXPECT_NEAR(static_cast<double>(change - On({c.year, c.month, c.day}, instant)), 0, kTolerance);
      // a karana's edge too
      EXPECT_EQ(side < 0 ? w.karana.last : w.karana.first, side < 0 ? w.tithi.last : w.tithi.first);
    }
  }
}

}  // namespace
