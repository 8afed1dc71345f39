/*
 * Checks the engine's low-level pieces against fixed cases: day numbers for civil dates in both
 * directions, the birth instant in universal time, the quadrant arctangent, one-step angle
 * reduction, degree-minute-second text, half-even rounding with 16-bit text parsing, constant-time
 * reductions against their loops, and character-counted suffixes. Each test stands alone. Only the
 * birth-instant test builds a full EngineState, then runs CalcAscendant before CalcMoon to check
 * that the instant survives both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/Ephemeris.h"
#include "engine/Numeric.h"

using namespace engine;

namespace {

// A civil date with the day number expected for it, compared exactly as a double.
struct JulianCase {
  int month, day, year;
  double jd;
};

TEST(CalcJulianDay, KnownDates) {
  const JulianCase cases[] = {
      {1, 1, 1901, 2415386}, {1, 1, 2000, 2451545},   {2, 29, 2000, 2451604},   {3, 1, 1900, 2415080},
      {12, 31, 2050, 2470172}, {10, 4, 1582, 2299160}, {10, 15, 1582, 2299161},
  };
  for (const auto& c : cases) {
    // 4 October 1582 gets 2299160 here but 2299150 from DayNumberOf, because CalcJulianDay counts
    // the Julian calendar before the reform, so 4 and 15 October are adjacent days.
    EXPECT_EQ(CalcJulianDay(c.month, c.day, c.year), c.jd) << c.month << "/" << c.day << "/" << c.year;
  }
}

// The program's one calendar, both ways: the proleptic Gregorian across the
// reform of 1582, year 0 (1 BC, a leap year) and the years before it, to
// 9999; and the engine's own count agrees with it from the reform on, past
// every date the program hands the engine.
TEST(DayNumberOf, TheProlepticGregorianCalendar) {
  const JulianCase cases[] = {
      {11, 24, -4713, 0},      {12, 31, -1, 1721059},   {1, 1, 0, 1721060},       {2, 29, 0, 1721119},
      {3, 1, 0, 1721120},      {1, 1, 1, 1721426},      {2, 28, 1500, 2268982},   {3, 1, 1500, 2268983},
      {10, 4, 1582, 2299150},  {10, 15, 1582, 2299161}, {2, 29, 1600, 2305507},   {3, 1, 1700, 2342032},
      {1, 1, 2000, 2451545},   {12, 31, 9999, 5373484},
  };
  for (const auto& c : cases) {
    const CivilDate date{c.year, c.month, c.day};
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    // Each case goes to a day number and back again, so both directions are checked on the same
    // dates.
    EXPECT_EQ(DayNumberOf(date), c.jd);
    const CivilDate back = DateOfDayNumber(c.jd);
    EXPECT_TRUE(back == date) << back.year << "-" << back.month << "-" << back.day;
  }
  const auto last = DayNumberOf({2400, 12, 31});
  // Every day from the reform to 2400 is checked. ASSERT stops at the first mismatch instead of
  // reporting thousands of them.
  for (auto day = DayNumberOf({1582, 10, 15}); day <= last; ++day) {
    const CivilDate date = DateOfDayNumber(static_cast<double>(day));
    ASSERT_EQ(DayNumberOf(date), day);
    ASSERT_EQ(CalcJulianDay(date.month, date.day, date.year), static_cast<double>(day)) << day;
  }
}

// The birth's instant in universal time, from the input fields alone: the one
// the ascendant counts its centuries from, and still so after the Moon has
// reused UniversalHours.
TEST(BirthJulianDayUT, IsTheAscendantsInstant) {
  struct Case {
    const char* name;
    int month, day, year, hour, minute, zoneHour, zoneMinute;
    bool dst, ahead;
    int lonDeg;
    bool east;
    double jd;  // JD (UT)
  };
  // Each expected instant is local time minus zone and daylight hour. For example, Mumbai at 00:30
  // with zone 5:30 east is 19:00 UT on 20 March, which is 2446145 plus 7/24.
  const Case cases[] = {
      {"J2000 at Greenwich", 1, 1, 2000, 12, 0, 0, 0, false, false, 0, false, 2451545.0},
      {"New Delhi, zone 5:30 east", 1, 1, 2000, 17, 30, 5, 30, false, false, 77, true, 2451545.0},
      {"New York daylight saving", 7, 4, 1990, 8, 0, 5, 0, true, false, 74, false, 2448077.0},
      {"Mumbai just after midnight", 3, 21, 1985, 0, 30, 5, 30, false, false, 72, true, 2446145.29166666667},
      {"zone ahead west of Greenwich", 6, 1, 2010, 14, 0, 1, 0, true, true, 8, false, 2455349.0},
      {"before the Gregorian reform", 10, 4, 1582, 12, 0, 0, 0, false, false, 0, false, 2299160.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineState s;
    s.BirthMonth = static_cast<std::int16_t>(c.month);
    s.BirthDay = static_cast<std::int16_t>(c.day);
    s.BirthYear = static_cast<std::int16_t>(c.year);
    s.BirthHour = static_cast<std::int16_t>(c.hour);
    s.BirthMinute = static_cast<std::int16_t>(c.minute);
    s.ZoneHour = static_cast<std::int16_t>(c.zoneHour);
    s.ZoneMinute = static_cast<std::int16_t>(c.zoneMinute);
    s.DSTFlag = c.dst;
    s.ZoneAheadFlag = c.ahead;
    s.LongDeg = static_cast<std::int16_t>(c.lonDeg);
    s.EastFlag = c.east;
    // The expected instants do not depend on this latitude.
    s.LatDeg = 20;
    s.NorthFlag = true;
    EXPECT_NEAR(BirthJulianDayUT(s), c.jd, 1e-9);
    CalcAscendant(s);
    // Rebuilds the instant from the centuries CalcAscendant stored, counted from kJulianDay1900.
    const double fromCenturies = kJulianDay1900 + s.Centuries * kDaysPerJulianCentury;
    EXPECT_NEAR(BirthJulianDayUT(s), fromCenturies, 1e-8);  // a millisecond
    CalcMoon(s);
    EXPECT_NEAR(BirthJulianDayUT(s), fromCenturies, 1e-8);
  }
}

TEST(ArcTan2, AxesAndQuadrants) {
  EXPECT_EQ(ArcTan2(0, 0), 0);
  EXPECT_EQ(ArcTan2(1, 0), kPi / 2);
  EXPECT_EQ(ArcTan2(-1, 0), -kPi / 2);
  // Unlike std::atan2, a negative x with a zero y gives 0 here, not pi.
  EXPECT_EQ(ArcTan2(0, -1), 0);
  EXPECT_EQ(ArcTan2(1, -1), kPi - std::atan(1.0));
  EXPECT_EQ(ArcTan2(-1, -1), -(kPi - std::atan(1.0)));
  EXPECT_EQ(ArcTan2(1, 1), std::atan(1.0));
  // Half of kPi must equal this literal exactly, not just approximately.
  EXPECT_EQ(kPi / 2, 1.570796326794895);
}

TEST(Normalize360, OneStepOnlyAndWritesBack) {
  // One 360 is added or subtracted at most once, so -400 only reaches -40, 800 reaches 440, and
  // 360 itself is left as it is.
  const std::pair<double, double> cases[] = {{-10, 350}, {370, 10}, {360, 360}, {-400, -40}, {800, 440}, {0, 0}};
  for (const auto& [in, out] : cases) {
    double angle = in;
    EXPECT_EQ(Normalize360(angle), out) << in;
    EXPECT_EQ(angle, out) << in;
  }
}

TEST(FormatLongitude, DegreesMinutesSecondsAndSign) {
  EngineState s;
  s.SignAbbrevs = SignAbbrevsTable();
  const std::pair<double, const char*> cases[] = {
      {0, "0\u00B0 0' 0\" Ari"},        {123.5, "3\u00B0 30' 0\" Leo"},  {45.25, "15\u00B0 15' 0\" Tau"},
      {359.99, "29\u00B0 59' 24\" Pis"}, {-15.5, "15\u00B0 30' 0\" Ari"}, {29.99999, "29\u00B0 59' 59\" Ari"},
      {360, "0\u00B0 0' 0\" "},
  };
  for (const auto& [lon, text] : cases) EXPECT_EQ(FormatLongitude(s, lon), text) << lon;
}

TEST(FormatLongitude, RefusesWhatIsNotANumber) {
  EngineState s;
  s.SignAbbrevs = SignAbbrevsTable();
  EXPECT_THROW(FormatLongitude(s, std::nan("")), EngineFault);
  EXPECT_THROW(FormatLongitude(s, INFINITY), EngineFault);
  // Finite but huge input still returns, ending in the blank where a sign would be.
  EXPECT_EQ(FormatLongitude(s, 1e300).back(), ' ');  // far past Pisces: no sign, and no hang
}

TEST(Numeric, RoundHalfEvenAndInt16) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(-3.5), -4);
  EXPECT_EQ(RoundHalfEven(2.4999), 2);
  EXPECT_EQ(ToInt16(32767.4), 32767);
  // 32767.5 rounds to 32768, which no int16 holds.
  EXPECT_EQ(ToInt16(32767.5), std::nullopt);  // rounds to 32768
  EXPECT_EQ(ToInt16(-32768.5), -32768);       // halves to even
  EXPECT_EQ(TextToInt16(" 12 "), 12);
  EXPECT_EQ(TextToInt16("-5"), -5);
  // Text may carry a fraction, which is rounded half-even, but an exponent, a hex prefix or a
  // second sign are refused.
  EXPECT_EQ(TextToInt16("4.5"), 4);
  EXPECT_EQ(TextToInt16("99999"), std::nullopt);
  for (const char* bad : {"", "  ", "abc", "1e3", "--5", "5-", ".", "1.2.3", "0x10"})
    EXPECT_EQ(TextToInt16(bad), std::nullopt) << bad;
}

// The constant-time reductions must give exactly what the loops give.
TEST(Numeric, ReductionsMatchTheLoops) {
  const auto check = [](double x, double m) {
    // Separate copies, so each loop reduces its own value.
    double a = x, b = x, c = x;
    while (a >= m) a -= m;
    while (b > m) b -= m;
    while (c < 0) c += m;
    ASSERT_EQ(SubtractWhileAtLeast(x, m), a) << x << " " << m;
    ASSERT_EQ(SubtractWhileAbove(x, m), b) << x << " " << m;
    ASSERT_EQ(AddWhileNegative(x, m), c) << x << " " << m;
  };
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> dist(-2e6, 2e6);
  for (int i = 0; i < 20000; ++i) {
    // Every third value is scaled down, to mix small fractional values with large ones.
    const double x = dist(rng) * (i % 3 == 0 ? 1e-3 : 1);
    for (double m : {360.0, 24.0, 30.0, 9.0, 43830.0}) check(x, m);
  }
  // Whole multiples and their neighbours, where an estimate of the quotient
  // is most easily one off.
  for (double m : {360.0, 24.0, 43830.0})
    for (double k : {4.0, 5.0, 97.0, 1e4})
      for (double x : {k * m, std::nextafter(k * m, 0.0), std::nextafter(k * m, 1e300)}) {
        check(x, m);
        // The negated multiples exercise the adding direction.
        check(-x, m);
      }
  EXPECT_EQ(SubtractWhileAtLeast(720, 360), 0);
  // The two subtractions differ only at a whole multiple: 720 reduces to 0 with at-least, but only
  // to 360 with above.
  EXPECT_EQ(SubtractWhileAbove(720, 360), 360);
}

TEST(Numeric, LastCharsCountsCharactersNotBytes) {
  // The degree sign takes two bytes in UTF-8, yet counts as one character here.
  EXPECT_EQ(LastChars("13\u00B0 12' 18\" Pis", 3), "Pis");
  EXPECT_EQ(LastChars("ab", 3), "ab");
  EXPECT_EQ(LastChars("x\u00B0y", 2), "\u00B0y");
}

}  // namespace
