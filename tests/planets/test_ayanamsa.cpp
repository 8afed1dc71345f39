// The engine's ayanamsas against the Swiss Ephemeris' Lahiri, day by day
// over the years the program takes: the bound the program prints with its
// ayanamsa must hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/Ephemeris.h"
#include "planets/Planets.h"

namespace {

constexpr double kArcSecondsPerDegree = 3600;

TEST(Ayanamsa, TheEnginesStayWithinTheBoundOfLahiriFrom1901To2050) {
  const double first = engine::CalcJulianDay(1, 1, 1901) - 0.5, last = engine::CalcJulianDay(12, 31, 2050) + 0.5;
  double ascendants = 0, moons = 0;  // the largest differences, seconds of arc
  // A day's steps see the half-yearly term of the nutation at its peaks.
  for (double jd = first; jd <= last; jd += 1) {
    const double lahiri = planets::LahiriAyanamsa(jd);
    ASSERT_TRUE(std::isfinite(lahiri)) << jd;
    // The engine keeps its ayanamsas negative, to be added.
    const double ascendant = -engine::CalcAyanamsa((jd - engine::kJulianDay1900) / engine::kDaysPerJulianCentury);
    const double moon = -engine::CalcMoonAyanamsa((jd - engine::kJulianDayJ2000) / engine::kDaysPerJulianCentury);
    ascendants = std::max(ascendants, std::fabs(ascendant - lahiri) * kArcSecondsPerDegree);
    moons = std::max(moons, std::fabs(moon - lahiri) * kArcSecondsPerDegree);
  }
  std::cout << "largest differences from Lahiri: " << ascendants << "\" (ascendant and planets), " << moons
            << "\" (Moon)\n";
  EXPECT_LE(ascendants, planets::kWithinOfLahiri);
  EXPECT_LE(moons, planets::kWithinOfLahiri);
  // A bound far above what is measured says less than it could.
  EXPECT_GT(std::max(ascendants, moons), planets::kWithinOfLahiri - 1);
}

}  // namespace
