// The grahas from the Swiss Ephemeris against published moments: the Sun at
// the equinox and solstices, the Moon of Meeus' worked example, conjunctions
// and an opposition; then a birth's chart in the engine's zodiac, and the
// same birth with the data files missing or spoiled.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Births.h"
#include "EphemerisFaults.h"
#include "engine/Ephemeris.h"
#include "planets/Planets.h"

using namespace planets;

namespace {

constexpr double kArcSecond = 1.0 / 3600;

// The Julian day (UT) of a civil date and time of day in universal time.
double JulianDay(int year, int month, int day, int hour, int minute) {
  return engine::CalcJulianDay(month, day, year) - 0.5 + (hour + minute / 60.0) / 24;
}

// The difference of two longitudes, -180 to 180.
double Apart(double a, double b) { return std::remainder(a - b, 360.0); }

// The Sun's apparent longitude is a whole quarter at the published minute of
// the equinox and solstices of 2000. Within the minute's rounding (the Sun
// moves 2.5" a minute): the true longitude would be 20" off (aberration), and
// terrestrial time taken for universal time 2.6" (64 seconds).
TEST(Positions, SunAtTheEquinoxAndSolsticesOf2000) {
  struct Case {
    const char* name;
    int month, day, hour, minute;
    double longitude;
  };
  const Case cases[] = {
      {"March equinox", 3, 20, 7, 35, 0},
      {"June solstice", 6, 21, 1, 48, 90},
      {"December solstice", 12, 21, 13, 37, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Tropical sun = TropicalOf(Graha::Sun, JulianDay(2000, c.month, c.day, c.hour, c.minute));
    ASSERT_TRUE(sun.ok) << sun.error;
    EXPECT_FALSE(sun.analytic);
    EXPECT_NEAR(Apart(sun.longitude, c.longitude), 0, 1.3 * kArcSecond);
    EXPECT_NEAR(sun.speed, 0.986, 0.035);  // between aphelion and perihelion
  }
}

// Meeus, Astronomical Algorithms, example 47.a: 1992 April 12, 0h TD, the
// apparent longitude 133.167265° from his truncated series (a few seconds
// from the full theory). The Moon moves 0.55" a second: 59 seconds of
// delta T would put it 32" away, and leaving out nutation 17".
TEST(Positions, MoonOfMeeusExample47a) {
  constexpr double kDeltaT1992 = 59.0;  // seconds
  const Tropical moon = TropicalOf(Graha::Moon, JulianDay(1992, 4, 12, 0, 0) - kDeltaT1992 / 86400);
  ASSERT_TRUE(moon.ok) << moon.error;
  EXPECT_NEAR(moon.longitude, 133.167265, 5 * kArcSecond);
}

// Geocentric, not heliocentric: bodies seen together from the Earth at the
// published moments, and the inner and outer planets retrograde then.
TEST(Positions, ConjunctionsAndAnOppositionSeenFromTheEarth) {
  struct Case {
    const char* name;
    int year, month, day, hour, minute;
    Graha a, b;
    double separation, tolerance;  // a - b, degrees
    bool aRetrograde;
  };
  const Case cases[] = {
      {"transit of Venus, mid-transit", 2004, 6, 8, 8, 20, Graha::Venus, Graha::Sun, 0, 0.05, true},
      {"transit of Mercury, mid-transit", 2019, 11, 11, 15, 20, Graha::Mercury, Graha::Sun, 0, 0.01, true},
      {"the great conjunction", 2020, 12, 21, 18, 20, Graha::Jupiter, Graha::Saturn, 0, 0.01, false},
      {"Mars at opposition", 2003, 8, 28, 17, 58, Graha::Mars, Graha::Sun, 180, 0.01, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double jd = JulianDay(c.year, c.month, c.day, c.hour, c.minute);
    const Tropical a = TropicalOf(c.a, jd), b = TropicalOf(c.b, jd);
    ASSERT_TRUE(a.ok && b.ok) << a.error << b.error;
    EXPECT_NEAR(std::fabs(Apart(a.longitude, b.longitude)), c.separation, c.tolerance);
    EXPECT_EQ(a.speed < 0, c.aRetrograde);
  }
}

using support::Computed;

// The June solstice of 2000 as a birth at Greenwich: the Sun stands at 90°
// plus the engine's ayanamsa, in the zodiac of the engine's ascendant; the
// Moon is the engine's own; Rahu the mean node and Ketu opposite.
TEST(Positions, ABirthInTheEnginesZodiac) {
  const engine::EngineState s = Computed({6, 21, 2000, 1, 48, 0, 0, false, 0, 0, false, 51, 29, true});
  const Positions p = Compute(s);
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_FALSE(p.analytic);
  EXPECT_DOUBLE_EQ(p.julianDayUT, JulianDay(2000, 6, 21, 1, 48));
  EXPECT_NEAR(p[Graha::Sun].place.longitude, 90 + s.Ayanamsa, 1.3 * kArcSecond);
  EXPECT_EQ(engine::FormatLongitude(s, p[Graha::Sun].place.longitude), "6° 8' 24\" Gem");

  EXPECT_EQ(p.ascendant.longitude, s.Ascendant);
  EXPECT_EQ(engine::FormatLongitude(s, p.ascendant.longitude), s.AscendantText);
  EXPECT_EQ(p.ascendant.house, 1);

  const GrahaPosition& moon = p[Graha::Moon];
  EXPECT_EQ(moon.place.longitude, s.MoonLongitude);
  EXPECT_EQ(engine::FormatLongitude(s, moon.place.longitude), s.MoonLongitudeText);
  EXPECT_EQ(zodiac::Name(moon.place.nakshatra), s.MoonNakshatra);
  EXPECT_GT(moon.speed, 11);

  const GrahaPosition& rahu = p[Graha::Rahu];
  const GrahaPosition& ketu = p[Graha::Ketu];
  EXPECT_EQ(ketu.place.longitude, Normalized(rahu.place.longitude + 180));
  EXPECT_EQ(ketu.place.sign, zodiac::Nth(rahu.place.sign, 7));
  EXPECT_TRUE(rahu.retrograde && ketu.retrograde);
  EXPECT_EQ(p.node, Node::Mean);

  for (const GrahaPosition& g : p.grahas) {
    SCOPED_TRACE(std::string(Name(g.graha)));
    EXPECT_EQ(g.place.house, zodiac::HouseFrom(g.place.sign, p.ascendant.sign));
    EXPECT_GE(g.place.longitude, 0);
    EXPECT_LT(g.place.longitude, 360);
  }
  const Positions chosen = Compute(s, Node::True);
  ASSERT_TRUE(chosen.ok);
  EXPECT_EQ(chosen.node, Node::True);
  EXPECT_NE(chosen[Graha::Rahu].place.longitude, rahu.place.longitude);
  EXPECT_NEAR(Apart(chosen[Graha::Rahu].place.longitude, rahu.place.longitude), 0, 2.0);  // within 2°
}

// Without good data files the planets come from the library's analytic
// ephemeris, within a few seconds of the files', and say so: none there,
// damaged, or no file at all (a FIFO, on which the library's open would wait
// for ever). A table of delta T spoiled leaves the planets to the files.
TEST(Positions, WithoutGoodDataFilesTheAnalyticEphemerisIsFlagged) {
  using support::EphemerisFault;
  struct Case {
    const char* what;
    EphemerisFault fault;
    const char* name;
    bool analytic;
  };
  const Case cases[] = {
      {"no files", EphemerisFault::Missing, "", true},
      {"a FIFO", EphemerisFault::Fifo, "sepl_18.se1", true},
      {"a link to a FIFO", EphemerisFault::LinkToFifo, "semo_18.se1", true},
      {"a folder", EphemerisFault::Folder, "sepl_18.se1", true},
      {"an empty file", EphemerisFault::Empty, "semo_18.se1", true},
      {"the planets' truncated", EphemerisFault::Truncated, "sepl_18.se1", true},
      {"the Moon's truncated", EphemerisFault::Truncated, "semo_18.se1", true},
      {"made-up bytes", EphemerisFault::Garbage, "sepl_18.se1", true},
      {"a FIFO for delta T", EphemerisFault::Fifo, "sedeltat.txt", false},
  };
  const engine::EngineState s = Computed(support::kExample1);
  const Positions files[] = {Compute(s, Node::Mean), Compute(s, Node::True)};
  ASSERT_TRUE(files[0].ok) << files[0].error;
  ASSERT_FALSE(files[0].analytic) << "the data files are not installed in " << DefaultEphemerisFolder();

  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "spoiled-ephemeris";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::SpoilEphemeris(folder, DefaultEphemerisFolder(), c.fault, c.name);
    UseEphemerisFolder(folder.string());
    for (const Positions& expected : files) {
      const Positions p = Compute(s, expected.node);
      ASSERT_TRUE(p.ok) << p.error;
      EXPECT_EQ(p.analytic, c.analytic);
      const double within = (expected.node == Node::True ? 10 : 3) * kArcSecond;  // that node follows the Moon
      for (const Graha g : kGrahas) {
        SCOPED_TRACE(std::string(Name(g)));
        EXPECT_NEAR(Apart(p[g].place.longitude, expected[g].place.longitude), 0, within);
        EXPECT_NEAR(p[g].speed, expected[g].speed, 1e-3);
      }
    }
    UseEphemerisFolder(DefaultEphemerisFolder());
  }
  EXPECT_FALSE(Compute(s).analytic);  // the files again
}

// Far beyond the analytic ephemeris the library refuses the date.
TEST(Positions, ADateTheLibraryRefusesIsAnError) {
  engine::EngineState s = Computed(support::kExample1);
  s.BirthYear = 32000;
  const Positions p = Compute(s);
  EXPECT_FALSE(p.ok);
  EXPECT_NE(p.error.find("Sun: "), std::string::npos) << p.error;
}

}  // namespace
