/*
 * Checks CalcMoon against a worked example of 12 April 1992 and then at its edges: the J2000.0
 * epoch, an early morning east of Greenwich, a record the ascendant already filled, sidereal time
 * within a day, ArcSin at its ends, the coordinate round trip and random 16-bit inputs. Each test
 * fills a record with support::Fill and passes a fixed clock, so the outputs that depend on today
 * repeat from run to run. CalcMoon reuses some ascendant fields as scratch, and the worked example
 * pins those slots down.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Births.h"
#include "engine/Ephemeris.h"

using namespace engine;
using support::Birth;
using support::Fill;

namespace {

const FixedClock kToday({2026, 12, 12});

TEST(CalcMoon, WorkedExampleTwelfthOfApril1992) {
  EngineState s;
  Fill(s, support::kMoonExample);
  CalcMoon(s, kToday);
  EXPECT_EQ(s.JulianDayNumber, 2448725);
  // The day number is noon-based, but MoonCenturies counts to 0h of the date: (2448725 - 0.5 -
  // 2451545) / 36525 = -2820.5 / 36525 ≈ -0.0772211.
  EXPECT_NEAR(s.MoonCenturies, -0.0772211, 5e-8);
  const GeocentricMoon moon = MoonSeries(s.MoonCenturies);
  EXPECT_NEAR(moon.longitude, 133.158, 5e-4);
  EXPECT_NEAR(moon.latitude, -3.228, 5e-4);
  EXPECT_NEAR(moon.parallax, 0.99196, 5e-6);
  EXPECT_NEAR(s.MoonAyanamsa, -23.754, 5e-4);
  // The tropical 133.158 plus the negative MoonAyanamsa -23.754 gives 109.404.
  EXPECT_NEAR(s.MoonLongitude, 109.404, 5e-4);
  // The topocentric tropical value is 132.255, about 0.9 degrees from the geocentric 133.158.
  // Adding -23.754 gives the sidereal 108.501.
  EXPECT_NEAR(s.TopoMoonLongitude - s.MoonAyanamsa, 132.255, 5e-4);
  EXPECT_NEAR(s.TopoMoonLongitude, 108.501, 5e-4);
  // The reused slots: F where universal time was, sidereal hours where the longitude was.
  EXPECT_EQ(s.UniversalHours, moon.F);
  EXPECT_EQ(s.Longitude, s.GreenwichSidereal);  // at longitude 0 the local sidereal time is Greenwich's
  EXPECT_EQ(s.MoonSign, "Cancer (Kataka)");
  EXPECT_EQ(s.MoonNakshatra, "Ashlesha");
}

TEST(CalcMoon, LeavesTheAscendantAlone) {
  EngineState s;
  Fill(s, support::kExample1);
  CalcAscendant(s);
  const std::string text = s.AscendantText;
  const double ayanamsa = s.Ayanamsa;
  CalcMoon(s, kToday);
  EXPECT_EQ(s.AscendantText, text);
  EXPECT_EQ(s.Ayanamsa, ayanamsa);
}

TEST(CalcMoon, EarlyMorningEastGivesNegativeUniversalTimeAndWrappedSiderealTime) {
  EngineState s;
  Birth b = support::kExample1;
  b.hour = 1;
  Fill(s, b);
  CalcAscendant(s);
  // Hour 1 in zone 5.5 east gives 1 - 5.5 = -4.5, before 0h UT of the birth day.
  EXPECT_DOUBLE_EQ(s.UniversalHours, -4.5);
  CalcMoon(s, kToday);
  // The negative universal time does not move the day number back a day: it stays at Example 1's
  // 2451545.
  EXPECT_EQ(s.JulianDayNumber, 2451545);
  EXPECT_GE(s.GreenwichSidereal, 0);
  EXPECT_LE(s.GreenwichSidereal, 24);
}

TEST(CalcMoon, EpochValues) {
  // 2000 January 1, 12h universal time: T = 0, E = 1 and the obliquity is its constant.
  EngineState s;
  Birth b = support::kMoonExample;
  b.month = 1;
  b.day = 1;
  b.year = 2000;
  b.hour = 12;
  Fill(s, b);
  CalcMoon(s, kToday);
  EXPECT_EQ(s.MoonCenturies, 0);
  EXPECT_EQ(s.MoonObliquity, 23.452294);
  // At T = 0 only F's constant term is left, converted with kDegToRad, so exact equality holds.
  EXPECT_EQ(MoonSeries(0).F, 93.2720993 * kDegToRad);
  EXPECT_NEAR(CalcMoonAyanamsa(0), -23.854, 1e-3);
  EXPECT_NEAR(CalcMoonAyanamsa(1) - CalcMoonAyanamsa(0), -1.396, 0.01);  // about: the node and Sun terms wobble
}

TEST(GreenwichSiderealTime, StaysWithinADay) {
  // These universal times run below 0 and past 24 hours, as zone offsets of up to 14 hours can
  // produce.
  for (double ut : {-14.0, -4.5, 0.0, 12.0, 23.99, 38.0}) {
    const double g = GreenwichSiderealTime(-0.5, ut);
    EXPECT_GE(g, 0) << ut;
    EXPECT_LE(g, 24) << ut;
  }
}

TEST(ArcSin, EndsAndFaults) {
  // The ends return the 13-digit pi/2 constant rather than asin's value, so exact equality is
  // checked.
  EXPECT_EQ(ArcSin(1), 1.5707963267949);
  EXPECT_EQ(ArcSin(-1), -1.5707963267949);
  EXPECT_DOUBLE_EQ(ArcSin(0.5), std::asin(0.5));
  EXPECT_THROW(ArcSin(1.0000001), EngineFault);  // a square root of a negative number
}

TEST(Conversions, EquatorialAndBackAgree) {
  // A zero latitude converted to equatorial and back must return the same longitude and latitude
  // within 1e-9, with right ascension in [0, 24) hours.
  const Equatorial q = EclipticToEquatorial(133.158, 0, 23.44);
  const Ecliptic c = EquatorialToEcliptic(q.rightAscension, q.declination, 23.44);
  EXPECT_NEAR(c.longitude, 133.158, 1e-9);
  EXPECT_NEAR(c.latitude, 0, 1e-9);
  EXPECT_GE(q.rightAscension, 0);
  EXPECT_LT(q.rightAscension, 24);
}

// Whatever 16-bit values reach the engine, it either finishes with finite
// numbers and clean texts or stops with an EngineFault: never a crash, a
// hang, or "nan" in a text.
TEST(Engine, ExtremeInputsNeverLeakNonFiniteValues) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> any(-32768, 32767);
  const std::int16_t edges[] = {-32768, -1, 0, 1, 59, 60, 90, 180, 1901, 2050, 32767};
  // Odd i draws an edge value and even i draws from the whole 16-bit range. pick(i + 1) takes the
  // other source, so neighbouring fields of one birth alternate between the two.
  const auto pick = [&](int i) { return i % 2 ? edges[rng() % std::size(edges)] : std::int16_t(any(rng)); };
  for (int i = 0; i < 3000; ++i) {
    EngineState s;
    s.BirthMonth = pick(i);
    s.BirthDay = pick(i + 1);
    s.BirthYear = pick(i);
    s.BirthHour = pick(i + 1);
    s.BirthMinute = pick(i);
    s.ZoneHour = pick(i + 1);
    s.ZoneMinute = pick(i);
    s.LongDeg = pick(i + 1);
    s.LongMin = pick(i);
    s.LatDeg = pick(i + 1);
    s.LatMin = pick(i);
    s.EastFlag = rng() % 2;
    s.NorthFlag = rng() % 2;
    s.DSTFlag = rng() % 2;
    // A fault is an allowed outcome, but the texts written before it must still be free of
    // non-finite values.
    try {
      CalcAscendant(s);
      CalcMoon(s, kToday);
    } catch (const EngineFault&) {
    }
    for (const std::string* text : {&s.AscendantText, &s.MoonLongitudeText, &s.MoonNextDasha,
                                    &s.TopoMoonLongitudeText, &s.DashaBalanceDifference, &s.MoonPeriodsNow}) {
      // Formatting a non-finite double prints it as "nan" or "inf", so searching for those strings
      // catches any leak.
      ASSERT_EQ(text->find("nan"), std::string::npos) << *text;
      ASSERT_EQ(text->find("inf"), std::string::npos) << *text;
    }
  }
}

}  // namespace
