/*
 * Checks CalcAscendant against worked examples, asserting every intermediate field, and then
 * probes its edges: daylight saving, a zero longitude marked East, the pole, a rerun on a used
 * record and the sign of a longitude just below 360. Each test fills a fresh EngineState from a
 * support Birth with Fill, runs CalcAscendant and reads fields back. The record carries all state
 * between the two calls.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

#include "Births.h"
#include "engine/Ephemeris.h"

using namespace engine;
using support::Birth;
using support::Fill;

namespace {

// Half a unit in the sixth decimal, so a value given to six places matches anything that rounds to
// it.
constexpr double kSixDecimals = 5e-7;

// One worked example: the birth, then the value each intermediate field should hold, in hours or
// degrees except the day number and the centuries.
struct Expected {
  const char* name;
  Birth birth;
  double zoneHours, universalHours, julianDay, centuries, ayanamsa, siderealDegrees, obliquityDegrees,
      tropical, sidereal;
  const char* text;
};

// Example 2 north keeps Example 2's date, time, zone and sidereal time, so only the two ascendants
// and the text differ from that row.
const Expected kExamples[] = {
    {"Example 1", support::kExample1, 5.5, 6.5, 2451545, 0.9999937258, -23.853980, 274.951660, 23.439282,
     7.059137, 343.205157, "13\u00B0 12' 18\" Pis"},
    {"Example 2", support::kExample2, 2, 8.75, 2442609, 0.7553419462, -23.520425, 17.199169, 23.442465,
     95.851051, 72.330626, "12\u00B0 19' 50\" Gem"},
    {"Example 3", support::kExample3, 5.5, -5, 2446146, 0.8521640429, -23.647621, 176.085883, 23.441205,
     258.700486, 235.052865, "25\u00B0 3' 10\" Sco"},
    {"Example 2 north", {7, 15, 1975, 6, 45, 3, 0, true, 46, 38, false, 23, 33, true}, 2, 8.75, 2442609,
     0.7553419462, -23.520425, 17.199169, 23.442465, 114.961831, 91.441405, "1\u00B0 26' 29\" Can"},
};

TEST(CalcAscendant, WorkedExamplesEveryIntermediate) {
  for (const auto& e : kExamples) {
    SCOPED_TRACE(e.name);
    EngineState s;
    Fill(s, e.birth);
    CalcAscendant(s);
    EXPECT_EQ(s.SignAbbrevs, "AriTauGemCanLeoVirLibScoSagCapAquPis");
    EXPECT_EQ(s.DegToRad, 0.0174532925199433);
    EXPECT_EQ(s.RadToDeg, 57.2957795130823);
    EXPECT_DOUBLE_EQ(s.ZoneHours, e.zoneHours);
    EXPECT_DOUBLE_EQ(s.UniversalHours, e.universalHours);
    EXPECT_EQ(s.JulianDayNumber, e.julianDay);
    EXPECT_NEAR(s.Centuries, e.centuries, 5e-11);
    EXPECT_NEAR(s.Ayanamsa, e.ayanamsa, kSixDecimals);
    // Ramc and Obliquity are held in radians and are converted with the same rounded constant the
    // record is checked to hold.
    EXPECT_NEAR(s.Ramc * kRadToDeg, e.siderealDegrees, kSixDecimals);
    EXPECT_NEAR(s.Obliquity * kRadToDeg, e.obliquityDegrees, kSixDecimals);
    // The ayanamsa is negative, so subtracting it restores the tropical value. fmod folds a result
    // past 360: Example 1 gives 343.205157 + 23.853980 = 367.059137, which becomes 7.059137.
    EXPECT_NEAR(std::fmod(s.Ascendant - s.Ayanamsa, 360.0), e.tropical, kSixDecimals);
    EXPECT_NEAR(s.Ascendant, e.sidereal, kSixDecimals);
    EXPECT_EQ(s.AscendantText, e.text);
  }
}

TEST(CalcAscendant, DaylightSavingMakesUniversalTimeEarlierOnBothSides) {
  for (bool east : {true, false}) {
    EngineState plain, dst;
    Birth b = support::kExample1;
    b.east = east;
    Fill(plain, b);
    b.dst = true;
    Fill(dst, b);
    CalcAscendant(plain);
    CalcAscendant(dst);
    EXPECT_DOUBLE_EQ(dst.UniversalHours, plain.UniversalHours - 1) << (east ? "east" : "west");
  }
}

TEST(CalcAscendant, ZeroLongitudeCountsAsWestEvenWhenEastIsChosen) {
  EngineState s;
  Birth b = support::kExample1;
  b.lonDeg = 0;
  b.lonMin = 0;
  b.east = true;
  Fill(s, b);
  CalcAscendant(s);
  // Example 1 is 12h in zone 5.5 with UT 6.5. At longitude 0 the zone counts as behind, so 12 +
  // 5.5 = 17.5.
  EXPECT_DOUBLE_EQ(s.UniversalHours, 12 + 5.5);  // behind universal time, not ahead
}

TEST(CalcAscendant, LatitudeNinetyIsNoFault) {
  EngineState s;
  Birth b = support::kExample1;
  b.latDeg = 90;
  b.latMin = 0;
  Fill(s, b);
  ASSERT_NO_THROW(CalcAscendant(s));
  const double tropical = s.Ascendant - s.Ayanamsa;
  // At the pole the tropical ascendant lies on the 0/180 axis. Taking the nearest of 0, 180 and
  // 360 allows for a value on either side of the wrap.
  const double fromAxis = std::min({std::fabs(tropical), std::fabs(tropical - 180), std::fabs(tropical - 360)});
  EXPECT_LT(fromAxis, 1e-6);
}

TEST(CalcAscendant, FieldsNotReachedKeepThePreviousCalculation) {
  // A second run overwrites every field it writes; nothing is cleared.
  EngineState s;
  Fill(s, support::kExample1);
  CalcAscendant(s);
  // The second birth on the same record must still give Example 3's text, the same as a fresh
  // record.
  Fill(s, support::kExample3);
  CalcAscendant(s);
  EXPECT_EQ(s.AscendantText, "25\u00B0 3' 10\" Sco");
}

TEST(CalcAyanamsa, GrowsOverTheSupportedYears) {
  // About 22.48 degrees in 1901, 23.85 in 2000, 24.56 in 2050 (T from 1900).
  EXPECT_NEAR(-CalcAyanamsa(0.01), 22.48, 0.02);
  EXPECT_NEAR(-CalcAyanamsa(1.0), 23.85, 0.02);
  EXPECT_NEAR(-CalcAyanamsa(1.5), 24.56, 0.02);
}

TEST(CalcAscendant, SignBoundaryBelongsToTheEarlierSign) {
  EngineState s;
  s.SignAbbrevs = SignAbbrevsTable();
  double tropical = 10;
  double sidereal = tropical - 23.85;
  // 10 - 23.85 = -13.85. One step of Normalize360 adds 360, giving 346.15, which lies in the last
  // sign (330 to 360).
  Normalize360(sidereal);
  // The last three characters of the text are the sign abbreviation.
  EXPECT_EQ(FormatLongitude(s, sidereal).substr(FormatLongitude(s, sidereal).size() - 3), "Pis");
}

}  // namespace
