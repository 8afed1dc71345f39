// The grahas on a day over a birth: each longitude against the library
// called directly at 12:00 of that date in the birth's clock, made sidereal
// with the engine's ayanamsa of that instant, and the Moon against the engine
// run for it; the sign, nakshatra, pada and both houses from their
// definitions; which way the nodes move; and the moment itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ComputedBirth.h"
#include "engine/Ephemeris.h"
#include "engine/Vimshottari.h"
#include "transits/Transits.h"

using namespace transits;

namespace moment {
// for the failure messages
void PrintTo(const LocalTime& t, std::ostream* out) {
  *out << engine::IsoDate(t.date) << ' ' << t.hour << ':' << t.minute;
}
}  // namespace moment

namespace {

constexpr double kArcSecond = 1.0 / 3600;
constexpr double kTolerance = 1.5 * kArcSecond;

// The zone's offset, daylight saving included, in hours ahead of universal
// time, from the birth as entered: the zone's magnitude, East of Greenwich
// ahead.
double OffsetHours(const support::Birth& b) {
  const double zone = b.zoneHour + b.zoneMinute / 60.0;
  return b.east ? zone + (b.dst ? 1 : 0) : -zone + (b.dst ? 1 : 0);
}

double NoonJulianDay(const support::Birth& b, const engine::CivilDate& d) {
  return static_cast<double>(engine::DayNumberOf(d)) - 0.5 + (kSkyHour - OffsetHours(b)) / 24;
}

double Sidereal(double tropical, double julianDay) {
  const double s = tropical + engine::CalcAyanamsa((julianDay - 2415020) / 36525);
  return s - 360 * std::floor(s / 360);
}

double Apart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

int SignNumber(double longitude) { return static_cast<int>(std::floor(longitude / 30)); }

struct Case {
  support::Birth birth;
  engine::CivilDate date;
};

// Places round the world on both sides of Greenwich and the equator, with
// and without daylight saving, from the program's first years to its last.
const Case kCases[] = {
    {support::kExample1, {2026, 12, 12}},
    {support::kExample2, {2001, 2, 28}},
    {support::kExample3, {1985, 3, 21}},  // the birthday itself
    {{11, 3, 1987, 23, 50, 5, 0, false, 74, 0, false, 40, 43, true}, {2030, 7, 4}},     // New York
    {{6, 21, 2010, 0, 5, 1, 0, true, 18, 57, true, 69, 39, true}, {2024, 1, 1}},        // Tromso, summer time
    {{12, 31, 1955, 23, 59, 9, 0, false, 139, 41, true, 35, 41, true}, {1999, 12, 31}},  // Tokyo
    {{1, 1, 1901, 0, 0, 5, 30, false, 88, 22, true, 22, 34, true}, {1901, 1, 1}},       // Kolkata
    {{12, 31, 2050, 23, 30, 12, 0, true, 174, 46, true, 36, 51, false}, {2150, 6, 15}},  // Auckland
};

TEST(Sky, GrahasAreTheLibrarysAndTheEnginesAtNoonOfTheDate) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.birth.year << "-" << c.birth.month << "-" << c.birth.day << " on "
                                    << c.date.year << "-" << c.date.month << "-" << c.date.day);
    const natal::Chart birth = support::ComputedBirth(c.birth);
    for (const planets::Node node : {planets::Node::Mean, planets::Node::True}) {
      const Sky sky = SkyOn(birth, c.date, node);
      ASSERT_TRUE(sky.ok) << sky.error;
      const double jd = NoonJulianDay(c.birth, c.date);
      EXPECT_NEAR(sky.moment.julianDayUT, jd, 1e-6);

      // the Moon: the engine's, run for 12:00 of the date
      engine::EngineState noon;
      support::Fill(noon, c.birth);
      noon.BirthYear = static_cast<std::int16_t>(c.date.year);
      noon.BirthMonth = static_cast<std::int16_t>(c.date.month);
      noon.BirthDay = static_cast<std::int16_t>(c.date.day);
      noon.BirthHour = kSkyHour;
      noon.BirthMinute = 0;
      engine::CalcAscendant(noon);
      engine::CalcMoon(noon, engine::FixedClock(c.date));

      const double lagna = planets::Normalized(*birth.ascendantDegrees);
      const double moon = planets::Normalized(*birth.moon.longitudeDegrees);
      for (const zodiac::Graha graha : zodiac::kGrahas) {
        SCOPED_TRACE(std::string(zodiac::Name(graha)) + (node == planets::Node::True ? ", true node" : ""));
        const GrahaNow& g = sky[graha];
        EXPECT_EQ(g.graha, graha);
        const auto body = static_cast<planets::Graha>(zodiac::Index(graha));
        const planets::Tropical direct = planets::TropicalOf(body, jd, node);
        ASSERT_TRUE(direct.ok);
        const double expected =
            graha == zodiac::Graha::Moon ? planets::Normalized(noon.MoonLongitude) : Sidereal(direct.longitude, jd);
        EXPECT_LT(Apart(g.longitude, expected), kTolerance) << g.longitude << " against " << expected;
        EXPECT_EQ(g.retrograde, direct.speed < 0);

        // where it falls, by definition
        EXPECT_EQ(zodiac::Index(g.sign), SignNumber(g.longitude));
        const double nakshatras = g.longitude / (40.0 / 3);
        EXPECT_EQ(zodiac::Index(g.nakshatra), static_cast<int>(std::floor(nakshatras)));
        EXPECT_EQ(g.pada, static_cast<int>(std::floor((nakshatras - std::floor(nakshatras)) * 4)) + 1);
        EXPECT_EQ(g.houseFromLagna, (SignNumber(g.longitude) - SignNumber(lagna) + 12) % 12 + 1);
        EXPECT_EQ(g.houseFromMoon, (SignNumber(g.longitude) - SignNumber(moon) + 12) % 12 + 1);
      }
      EXPECT_LT(Apart(sky[zodiac::Graha::Ketu].longitude, sky[zodiac::Graha::Rahu].longitude + 180), 1e-9);
    }
  }
}

// The mean node always moves back; the true node as its speed says, and
// that is forward on some days of a year.
TEST(Sky, NodesMoveAsTheirSpeedSays) {
  const natal::Chart birth = support::ComputedBirth(support::kExample1);
  int forward = 0, days = 0;
  for (int day = 1; day <= 365; day += 4, ++days) {
    const engine::CivilDate date = engine::DateOfDayNumber(engine::CalcJulianDay(1, 1, 2025) + day);
    const Sky mean = SkyOn(birth, date, planets::Node::Mean);
    const Sky truth = SkyOn(birth, date, planets::Node::True);
    ASSERT_TRUE(mean.ok && truth.ok);
    EXPECT_TRUE(mean[zodiac::Graha::Rahu].retrograde);
    EXPECT_TRUE(mean[zodiac::Graha::Ketu].retrograde);
    EXPECT_EQ(truth[zodiac::Graha::Rahu].retrograde, truth[zodiac::Graha::Rahu].speed < 0);
    EXPECT_EQ(truth[zodiac::Graha::Ketu].retrograde, truth[zodiac::Graha::Rahu].retrograde);
    if (!truth[zodiac::Graha::Rahu].retrograde) ++forward;
  }
  EXPECT_GT(forward, days / 10);
  EXPECT_LT(forward, days / 2);
}

// 12:00 of the date in the birth's clock, whatever the zone: the local time
// as asked, the minutes from the birth counted by the calendar, the one
// calendar before the reform of 1582 and year 0 too.
TEST(Sky, MomentIsNoonOfTheDateInTheBirthsClock) {
  const struct {
    support::Birth birth;
    engine::CivilDate date;
    std::int64_t minute;  // from the birth
    int offset;           // minutes ahead of universal time
  } cases[] = {
      {support::kExample1, {2000, 1, 1}, 0, 330},
      {support::kExample1, {2000, 1, 2}, 1440, 330},
      {support::kExample1, {1999, 12, 31}, -1440, 330},
      {support::kExample2, {1975, 7, 16}, 1440 + 5 * 60 + 15, -120},  // summer time, West
      {support::kExample3, {1986, 3, 21}, 365 * 1440 + 11 * 60 + 30, 330},
      {{2, 29, 2000, 23, 59, 0, 0, false, 0, 0, false, 51, 29, true}, {2001, 3, 1}, 366 * 1440 - 11 * 60 - 59, 0},
      {support::kExample1, {1582, 10, 15}, std::int64_t{-152384} * 1440, 330},
      {support::kExample1, {1500, 3, 1}, std::int64_t{-182562} * 1440, 330},
      {support::kExample1, {0, 1, 1}, std::int64_t{-730485} * 1440, 330},
      {support::kExample1, {9999, 12, 31}, std::int64_t{2921939} * 1440, 330},
  };
  for (const auto& c : cases) {
    const natal::Chart birth = support::ComputedBirth(c.birth);
    SCOPED_TRACE(engine::IsoDate(c.date));
    const Moment m = MomentOn(birth, c.date);
    EXPECT_EQ(m.minute, c.minute);
    EXPECT_EQ(m.local, (moment::LocalTime{c.date, kSkyHour, 0}));
    EXPECT_EQ(birth.moment.OffsetMinutes(), c.offset);
    EXPECT_NEAR(m.julianDayUT, NoonJulianDay(c.birth, c.date), 1e-6);
  }
}

TEST(Sky, DateThatIsNoDateIsRefused) {
  const natal::Chart birth = support::ComputedBirth(support::kExample1);
  for (const engine::CivilDate date : {engine::CivilDate{2023, 2, 29}, engine::CivilDate{2024, 13, 1},
                                       engine::CivilDate{40000, 1, 1}}) {
    const Sky sky = SkyOn(birth, date);
    EXPECT_FALSE(sky.ok);
    EXPECT_FALSE(sky.error.empty());
  }
}

// Only the years the ephemeris files cover, on every machine, the first and
// last days taken: before, the engine counted a date before 1582 in the
// Julian calendar, and past the files' years the library blamed a missing
// file.
TEST(Sky, DatesBeyondTheEphemerisAreRefusedWithTheRange) {
  const natal::Chart birth = support::ComputedBirth(support::kExample1);
  const struct {
    engine::CivilDate date;
    bool taken;
  } cases[] = {
      {{-44, 3, 15}, false},  {{0, 1, 1}, false},      {{1500, 3, 1}, false},   {{1799, 12, 31}, false},
      {{1800, 1, 1}, true},   {{2399, 12, 31}, true},  {{2400, 1, 1}, false},   {{9999, 12, 31}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::IsoDate(c.date));
    const Sky sky = SkyOn(birth, c.date);
    EXPECT_EQ(sky.ok, c.taken) << sky.error;
    if (c.taken) {
      EXPECT_FALSE(sky.analytic);
      EXPECT_EQ(sky.moment.local.date, c.date);
    } else {
      EXPECT_EQ(sky.error, "the date " + engine::IsoDate(c.date) +
                               " is outside the dates the ephemeris covers, 1800-01-01 to 2399-12-31");
    }
  }
}

}  // namespace
