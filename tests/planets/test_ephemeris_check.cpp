// The data files checked: a damaged file gives the analytic ephemeris and
// says so, for every call that reads the files; a file changed in place
// while in use never reaches the library; and the tolerance the check
// allows holds for the sound files over their whole span.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Births.h"
#include "EphemerisFaults.h"
#include "engine/Ephemeris.h"
#include "planets/Planets.h"

using namespace planets;

namespace {

constexpr double kArcSecondsPerDegree = 3600;
constexpr double kMinute = 1.0 / 1440;  // days

// New Delhi at noon: a day the planets' file holds in the stretch the
// flipped bytes spoil, another far from them, and one the Moon's spoils.
constexpr support::Birth k1932{8, 16, 1932, 12, 0, 5, 30, false, 77, 13, true, 28, 37, true};
constexpr support::Birth k2007{6, 15, 2007, 12, 0, 5, 30, false, 77, 13, true, 28, 37, true};
constexpr support::Birth k1981{10, 1, 1981, 12, 0, 5, 30, false, 77, 13, true, 28, 37, true};

using support::Computed;

double ArcSecondsApart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) * kArcSecondsPerDegree; }

// Within what the check lets the analytic ephemeris stand from sound files;
// the mean node is one formula either way, the same to its rounding.
void ExpectWithinAllowed(Graha graha, double longitude, double speed, double expectedLongitude, double expectedSpeed) {
  constexpr Disagreement kRounding{1e-3, 1e-3, 1e-3};
  const Disagreement most = AllowedDisagreement(graha).value_or(kRounding);
  EXPECT_LE(ArcSecondsApart(longitude, expectedLongitude), most.longitude) << longitude << " against " << expectedLongitude;
  EXPECT_LE(std::fabs(speed - expectedSpeed) * kArcSecondsPerDegree, most.speed) << speed << " against " << expectedSpeed;
}

// Eight bytes turned over in a data file, which the library reads on
// unaware: the grahas, the library's one body and the Sun's rising all come
// from the analytic ephemeris (within what the check allows of the files'
// own) and say so. Rising and setting are asked first, so that their own
// check finds the damaged Sun. Far from the damage the file, unknown now,
// is checked and its places kept.
TEST(EphemerisCheck, ADamagedFileGivesTheAnalyticEphemerisAndSaysSo) {
  struct Case {
    const char* what;
    const char* file;
    std::streamoff at;
    support::Birth birth;
    Graha moved;
    bool damaged;
  };
  const Case cases[] = {
      {"the planets' file at 434,500: the Sun of 1932", "sepl_18.se1", 434'500, k1932, Graha::Sun, true},
      {"the planets' file at 322,000: Saturn of 2007", "sepl_18.se1", 322'000, k2007, Graha::Saturn, true},
      {"the planets' file at 1,000: Venus", "sepl_18.se1", 1'000, k1932, Graha::Venus, true},
      {"the Moon's file at 412,000: the Moon of 1981", "semo_18.se1", 412'000, k1981, Graha::Moon, true},
      {"the planets' file at 322,000, a birth of 2000", "sepl_18.se1", 322'000, support::kExample1, Graha::Saturn,
       false},
  };
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "damaged-ephemeris";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::EngineState s = Computed(c.birth);
    const engine::BirthMoment at = engine::BirthMomentOf(s);
    const engine::CivilDate date{c.birth.year, c.birth.month, c.birth.day};
    // The day's two midnights on the birth's clock, in universal time.
    const double midnight =
        static_cast<double>(engine::DayNumberOf(date)) - 0.5 - (at.localHours - at.universalHours) / 24;
    UseEphemerisFolder(DefaultEphemerisFolder());
    const Positions files = Compute(s);
    const Tropical body = TropicalOf(c.moved, files.julianDayUT);
    const SunRiseSet day = SunRiseAndSet(midnight, midnight + 1, at.latitude, -at.longitude);
    ASSERT_TRUE(files.ok && body.ok && day.ok && day.rise && day.set);
    ASSERT_FALSE(files.analytic || FilesFoundDamaged());

    support::SpoilEphemeris(folder, DefaultEphemerisFolder(), support::EphemerisFault::Flipped, c.file, c.at);
    UseEphemerisFolder(folder.string());
    const SunRiseSet spoiled = SunRiseAndSet(midnight, midnight + 1, at.latitude, -at.longitude);
    ASSERT_TRUE(spoiled.ok && spoiled.rise && spoiled.set) << spoiled.error;
    EXPECT_NEAR(*spoiled.rise, *day.rise, kMinute);
    EXPECT_NEAR(*spoiled.set, *day.set, kMinute);
    if (c.moved == Graha::Sun) {
      EXPECT_TRUE(FilesFoundDamaged());
    }

    UseEphemerisFolder(folder.string());
    const Tropical alone = TropicalOf(c.moved, files.julianDayUT);
    ASSERT_TRUE(alone.ok) << alone.error;
    EXPECT_EQ(alone.analytic, c.damaged);
    EXPECT_EQ(FilesFoundDamaged(), c.damaged);
    ExpectWithinAllowed(c.moved, alone.longitude, alone.speed, body.longitude, body.speed);

    UseEphemerisFolder(folder.string());
    const Positions p = Compute(s);
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.analytic, c.damaged);
    EXPECT_EQ(FilesFoundDamaged(), c.damaged);
    for (const Graha g : kGrahas) {
      SCOPED_TRACE(std::string(Name(g)));
      ExpectWithinAllowed(g, p[g].place.longitude, p[g].speed, files[g].place.longitude, files[g].speed);
    }
  }
  UseEphemerisFolder(DefaultEphemerisFolder());
  std::filesystem::remove_all(folder);
}

// The library reads the files through descriptors the program holds: bytes
// turned over in place while it runs once moved the Sun of 1932 by 180°.
// It reads the copy made when the folder was set.
TEST(EphemerisCheck, AFileChangedInPlaceWhileInUseNeverReachesTheLibrary) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "changed-ephemeris";
  const engine::EngineState s = Computed(k1932);
  UseEphemerisFolder(DefaultEphemerisFolder());
  const Positions files = Compute(s);
  ASSERT_TRUE(files.ok);

  support::SpoilEphemeris(folder, DefaultEphemerisFolder(), support::EphemerisFault::None, "");
  UseEphemerisFolder(folder.string());
  ASSERT_FALSE(Compute(Computed(support::kExample1)).analytic);
  support::FlipBytes(folder / "sepl_18.se1", 434'500);
  const Positions p = Compute(s);
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_FALSE(p.analytic);
  for (const Graha g : kGrahas) EXPECT_EQ(p[g].place.longitude, files[g].place.longitude) << Name(g);
  UseEphemerisFolder(DefaultEphemerisFolder());
  std::filesystem::remove_all(folder);
}

// How far the analytic ephemeris stands from the sound files over their
// whole span, 1800 to 2400, for each body the check compares: within what it
// allows. Every 4.3 days, some 51,000 moments a body (label slow); the table
// in docs/performance.md, from which the allowance was set, took finer and
// random steps as well.
TEST(EphemerisCheckSlow, TheAllowedDisagreementHoldsFrom1800To2400) {
  constexpr double kStep = 4.3;  // days
  const double first = engine::CalcJulianDay(1, 2, 1800), last = engine::CalcJulianDay(12, 31, 2399);
  UseEphemerisFolder(DefaultEphemerisFolder());
  const std::pair<Graha, Node> bodies[] = {{Graha::Sun, Node::Mean},    {Graha::Moon, Node::Mean},
                                           {Graha::Mercury, Node::Mean}, {Graha::Venus, Node::Mean},
                                           {Graha::Mars, Node::Mean},    {Graha::Jupiter, Node::Mean},
                                           {Graha::Saturn, Node::Mean},  {Graha::Rahu, Node::True}};
  std::printf("| Body | Longitude | Latitude | Speed |\n|---|---|---|---|\n");
  for (const auto& [graha, node] : bodies) {
    SCOPED_TRACE(std::string(Name(graha)));
    const std::optional<Disagreement> allowed = AllowedDisagreement(graha, node);
    ASSERT_TRUE(allowed);
    Disagreement most;
    for (double jd = first; jd <= last; jd += kStep) {
      const std::optional<Disagreement> d = FilesFromAnalytic(graha, jd, node);
      ASSERT_TRUE(d) << jd;
      most = {std::max(most.longitude, d->longitude), std::max(most.latitude, d->latitude),
              std::max(most.speed, d->speed)};
    }
    std::printf("| %s | %.3f\" | %.3f\" | %.3f\"/day |\n", std::string(Name(graha)).c_str(), most.longitude,
                most.latitude, most.speed);
    EXPECT_LE(most.longitude, allowed->longitude);
    EXPECT_LE(most.latitude, allowed->latitude);
    EXPECT_LE(most.speed, allowed->speed);
  }
}

}  // namespace
