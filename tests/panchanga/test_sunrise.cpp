// Sunrise and sunset against NOAA's solar calculator written out here (the
// low-precision solar position of Meeus' Astronomical Algorithms, the upper
// limb at 90°50' from the zenith); the polar day and night; and the
// panchanga of a birth: its clock's sunrise, its vara on either side of
// sunrise and where the Sun does not rise, its angas those of the reading's
// Moon and the chart's Sun.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "NatalCharts.h"
#include "engine/Ephemeris.h"
#include "engine/Vimshottari.h"
#include "panchanga/Panchanga.h"
#include "planets/Planets.h"

using namespace panchanga;

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kMinutesPerDay = 1440;

double Sin(double degrees) { return std::sin(degrees * kDegree); }
double Cos(double degrees) { return std::cos(degrees * kDegree); }

// The Sun's declination (degrees) and the equation of time (minutes) at a
// Julian day, from NOAA's solar calculator.
struct Solar {
  double declination, equationOfTime;
};
Solar SolarAt(double julianDay) {
  const double T = (julianDay - 2451545) / 36525;
  const double L0 = std::fmod(280.46646 + T * (36000.76983 + T * 0.0003032), 360);
  const double M = 357.52911 + T * (35999.05029 - 0.0001537 * T);
  const double e = 0.016708634 - T * (0.000042037 + 0.0000001267 * T);
  const double C = Sin(M) * (1.914602 - T * (0.004817 + 0.000014 * T)) + Sin(2 * M) * (0.019993 - 0.000101 * T) +
                   Sin(3 * M) * 0.000289;
  const double omega = 125.04 - 1934.136 * T;
  const double apparent = L0 + C - 0.00569 - 0.00478 * Sin(omega);
  const double meanObliquity = 23 + (26 + (21.448 - T * (46.815 + T * (0.00059 - T * 0.001813))) / 60) / 60;
  const double obliquity = meanObliquity + 0.00256 * Cos(omega);
  const double y = std::pow(std::tan(obliquity / 2 * kDegree), 2);
  const double eot = y * Sin(2 * L0) - 2 * e * Sin(M) + 4 * e * y * Sin(M) * Cos(2 * L0) -
                     0.5 * y * y * Sin(4 * L0) - 1.25 * e * e * Sin(2 * M);
  return {std::asin(Sin(obliquity) * Sin(apparent)) / kDegree, 4 * eot / kDegree};
}

// The minutes after local midnight at which the Sun rises (way -1) or sets
// (+1), the Sun's place taken at the event itself; nothing where it does
// not cross the horizon.
std::optional<double> Noaa(const engine::CivilDate& date, double offsetHours, double latitude, double longitudeEast,
                           int way) {
  const double midnight = engine::CalcJulianDay(date.month, date.day, date.year) - 0.5 - offsetHours / 24;
  double minutes = 720;
  for (int round = 0; round < 4; ++round) {
    const Solar s = SolarAt(midnight + minutes / kMinutesPerDay);
    const double cosH =
        Cos(90.833) / (Cos(latitude) * Cos(s.declination)) - std::tan(latitude * kDegree) * std::tan(s.declination * kDegree);
    if (std::abs(cosH) > 1) return std::nullopt;
    const double noon = 720 - 4 * longitudeEast - s.equationOfTime + offsetHours * 60;
    minutes = noon + way * 4 * std::acos(cosH) / kDegree;
  }
  return minutes;
}

// The day of a date at a fixed offset, midnight to midnight.
planets::SunRiseSet SunOn(const engine::CivilDate& date, double offsetHours, double latitude, double longitudeEast) {
  const double midnight = engine::CalcJulianDay(date.month, date.day, date.year) - 0.5 - offsetHours / 24;
  return planets::SunRiseAndSet(midnight, midnight + 1, latitude, longitudeEast);
}

struct Place {
  const char* name;
  engine::CivilDate date;
  double offsetHours, latitude, longitudeEast;
};

class Sunrise_ : public testing::TestWithParam<Place> {};

// Within two minutes at middle latitudes: the low-precision Sun, the fixed
// 34' of refraction and 16' of the disc against the library's.
TEST_P(Sunrise_, AgreesWithNoaa) {
  const Place& p = GetParam();
  const planets::SunRiseSet day = SunOn(p.date, p.offsetHours, p.latitude, p.longitudeEast);
  ASSERT_TRUE(day.ok) << day.error;
  EXPECT_EQ(day.daylight, planets::Daylight::RisesOrSets);
  ASSERT_TRUE(day.rise && day.set);
  const double midnight = engine::CalcJulianDay(p.date.month, p.date.day, p.date.year) - 0.5 - p.offsetHours / 24;
  const std::optional<double> rise = Noaa(p.date, p.offsetHours, p.latitude, p.longitudeEast, -1);
  const std::optional<double> set = Noaa(p.date, p.offsetHours, p.latitude, p.longitudeEast, 1);
  ASSERT_TRUE(rise && set);
  EXPECT_NEAR((*day.rise - midnight) * kMinutesPerDay, *rise, 2);
  EXPECT_NEAR((*day.set - midnight) * kMinutesPerDay, *set, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Places, Sunrise_,
    testing::Values(Place{"NewDelhi_2000_Jan_1", {2000, 1, 1}, 5.5, 28.6139, 77.2090},
                    Place{"NewDelhi_2024_Jun_21", {2024, 6, 21}, 5.5, 28.6139, 77.2090},
                    Place{"London_midwinter", {2024, 12, 21}, 0, 51.5074, -0.1278},
                    Place{"London_midsummer_BST", {2024, 6, 21}, 1, 51.5074, -0.1278},
                    Place{"NewYork_equinox", {2023, 3, 20}, -4, 40.7128, -74.0060},
                    Place{"Sydney_summer_time", {2024, 1, 15}, 11, -33.8688, 151.2093},
                    Place{"Quito_on_the_equator", {2024, 9, 22}, -5, -0.1807, -78.4678},
                    Place{"CapeTown_midwinter", {2024, 6, 21}, 2, -33.9249, 18.4241},
                    Place{"Honolulu_1950", {1950, 7, 4}, -10.5, 21.3069, -157.8583}),
    [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

// Tromsø, 69°39' North: the Sun does not set in late June and does not rise
// in late December.
TEST(Sunrise, PolarDayAndPolarNight) {
  const planets::SunRiseSet june = SunOn({2024, 6, 25}, 2, 69.6492, 18.9553);
  ASSERT_TRUE(june.ok) << june.error;
  EXPECT_EQ(june.daylight, planets::Daylight::PolarDay);
  EXPECT_FALSE(june.rise || june.set);

  const planets::SunRiseSet december = SunOn({2024, 12, 20}, 1, 69.6492, 18.9553);
  ASSERT_TRUE(december.ok) << december.error;
  EXPECT_EQ(december.daylight, planets::Daylight::PolarNight);
  EXPECT_FALSE(december.rise || december.set);

  // Two days before the midnight Sun, the Sun rises on the date but sets
  // after midnight, on the next one.
  const planets::SunRiseSet may = SunOn({2024, 5, 16}, 2, 69.6492, 18.9553);
  ASSERT_TRUE(may.ok) << may.error;
  EXPECT_EQ(may.daylight, planets::Daylight::RisesOrSets);
  EXPECT_TRUE(may.rise);
  EXPECT_FALSE(may.set);

  // In March the day there is ordinary.
  const planets::SunRiseSet march = SunOn({2024, 3, 20}, 1, 69.6492, 18.9553);
  ASSERT_TRUE(march.ok) << march.error;
  EXPECT_EQ(march.daylight, planets::Daylight::RisesOrSets);
  EXPECT_TRUE(march.rise && march.set);
}

// ---- The panchanga of a birth -------------------------------------------------

natal::Chart BirthOf(const support::Birth& b) { return support::ChartOf(b); }

int MinuteOfDay(const moment::LocalTime& m) { return m.hour * 60 + m.minute; }

// The birth's sunrise and sunset in its own clock: the zone ahead or behind,
// daylight saving, the longitude East or West as entered.
TEST(Panchanga, SunriseAndSunsetInTheBirthsClock) {
  const struct {
    support::Birth birth;
    double offsetHours, latitude, longitudeEast;  // the same place and clock, written out
  } cases[] = {
      {support::kExample1, 5.5, 28 + 37 / 60.0, 77 + 13 / 60.0},
      {support::kExample2, -2, -(23 + 33 / 60.0), -(46 + 38 / 60.0)},  // Sao Paulo, summer time
      {{11, 3, 1987, 23, 50, 5, 0, false, 74, 0, false, 40, 43, true}, -5, 40 + 43 / 60.0, -74},
  };
  for (const auto& c : cases) {
    const panchanga::Panchanga p = Compute(BirthOf(c.birth));
    ASSERT_TRUE(p.ok) << p.error;
    const engine::CivilDate date{c.birth.year, c.birth.month, c.birth.day};
    SCOPED_TRACE(testing::Message() << date.year << "-" << date.month << "-" << date.day);
    ASSERT_TRUE(p.sun.rise && p.sun.set);
    EXPECT_EQ(p.sun.rise->date, date);
    EXPECT_EQ(p.sun.set->date, date);
    EXPECT_NEAR(MinuteOfDay(*p.sun.rise), *Noaa(date, c.offsetHours, c.latitude, c.longitudeEast, -1), 2.5);
    EXPECT_NEAR(MinuteOfDay(*p.sun.set), *Noaa(date, c.offsetHours, c.latitude, c.longitudeEast, 1), 2.5);
  }
}

// On the place's clocks the day the clocks went forward (New York, 2 April
// 2000, 02:00 to 03:00) has 23 hours: the Sun rises at 06:37 on them, where
// the birth's own offset all day would say 05:37; the windows are the same
// instants, read on the place's clocks, and those that cross the change say so.
TEST(Panchanga, OnThePlacesClocksTheDayTheyChanged) {
  const support::Birth newYork{4, 2, 2000, 1, 30, 5, 0, false, 74, 0, false, 40, 43, true};
  const moment::PlaceClocks clocks{
      -300, {{support::UtcOf({2000, 4, 2}, 7, 0), -240}, {support::UtcOf({2000, 10, 29}, 6, 0), -300}}};
  const panchanga::Panchanga typed = Compute(support::ChartOf(newYork));
  const panchanga::Panchanga placed = Compute(support::ChartOf(newYork, clocks));
  ASSERT_TRUE(typed.ok && placed.ok);
  EXPECT_EQ(typed.sun.rise, (moment::LocalTime{{2000, 4, 2}, 5, 37}));
  EXPECT_EQ(placed.sun.rise, (moment::LocalTime{{2000, 4, 2}, 6, 37}));
  EXPECT_EQ(placed.sun.set, (moment::LocalTime{{2000, 4, 2}, 19, 22}));
  EXPECT_EQ(placed.vara, typed.vara);
  for (const auto& [a, b] : {std::pair{&typed.windows.tithi, &placed.windows.tithi},
                             std::pair{&typed.windows.yoga, &placed.windows.yoga}}) {
    EXPECT_EQ(a->first, b->first);
    EXPECT_EQ(a->last, b->last);
    EXPECT_TRUE(a->shifts.empty());
    ASSERT_EQ(b->shifts.size(), 1u);
    EXPECT_EQ(b->shifts[0].after, (moment::LocalTime{{2000, 4, 2}, 3, 0}));
  }
  EXPECT_EQ(placed.windows.tithi.to, (moment::LocalTime{{2000, 4, 2}, 16, 16}));
  EXPECT_EQ(typed.windows.tithi.to, (moment::LocalTime{{2000, 4, 2}, 15, 16}));
}

// The Vedic day begins at sunrise: born before it, the weekday before. New
// Delhi, Monday 8 April 2024; born in the very minute given for sunrise
// counts as born at it.
TEST(Panchanga, VaraEitherSideOfSunrise) {
  support::Birth b{4, 8, 2024, 5, 0, 5, 30, false, 77, 13, true, 28, 37, true};
  const panchanga::Panchanga early = Compute(BirthOf(b));
  ASSERT_TRUE(early.ok) << early.error;
  ASSERT_TRUE(early.sun.rise);
  EXPECT_TRUE(early.beforeSunrise);
  EXPECT_FALSE(early.noSunrise);
  EXPECT_EQ(early.vara, Vara::Ravivara);

  const int rise = MinuteOfDay(*early.sun.rise);
  const struct {
    int minute;
    bool before;
    Vara vara;
  } cases[] = {{rise - 1, true, Vara::Ravivara}, {rise, false, Vara::Somavara}, {rise + 1, false, Vara::Somavara},
               {23 * 60 + 59, false, Vara::Somavara}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minute);
    b.hour = c.minute / 60;
    b.minute = c.minute % 60;
    const panchanga::Panchanga p = Compute(BirthOf(b));
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.sun.rise, early.sun.rise);
    EXPECT_EQ(p.beforeSunrise, c.before);
    EXPECT_EQ(p.vara, c.vara);
  }
}

// Where the Sun does not rise, the civil date's weekday, even in the small
// hours: Tromsø on Friday 20 December 2024 and Tuesday 25 June 2024.
TEST(Panchanga, VaraWhereTheSunDoesNotRise) {
  const struct {
    support::Birth birth;
    planets::Daylight daylight;
    Vara vara;
  } cases[] = {
      {{12, 20, 2024, 1, 0, 1, 0, false, 18, 57, true, 69, 39, true}, planets::Daylight::PolarNight, Vara::Shukravara},
      {{6, 25, 2024, 1, 0, 1, 0, true, 18, 57, true, 69, 39, true}, planets::Daylight::PolarDay, Vara::Mangalavara},
  };
  for (const auto& c : cases) {
    const panchanga::Panchanga p = Compute(BirthOf(c.birth));
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.sun.daylight, c.daylight);
    EXPECT_FALSE(p.sun.rise || p.sun.set);
    EXPECT_TRUE(p.noSunrise);
    EXPECT_FALSE(p.beforeSunrise);
    EXPECT_EQ(p.vara, c.vara);
  }
}

// The angas are those of the Moon the reading shows and the Sun the chart
// shows; the nakshatra and pada the reading's; the windows hold the birth.
TEST(Panchanga, TheReadingsMoonAndTheChartsSun) {
  for (const support::Birth& b : {support::kExample1, support::kExample2, support::kExample3}) {
    const natal::Chart natal = BirthOf(b);
    const panchanga::Panchanga p = Compute(natal);
    ASSERT_TRUE(p.ok) << p.error;
    ASSERT_TRUE(natal.grahas && natal.grahas->ok);
    const planets::Positions& chart = *natal.grahas;
    EXPECT_EQ(p.angas, AngasAt(chart[planets::Graha::Moon].place.longitude, chart[planets::Graha::Sun].place.longitude));
    const zodiac::NakshatraPlace n = zodiac::NakshatraOf(*natal.moon.longitudeDegrees);
    EXPECT_EQ(p.nakshatra.index, n.index);
    EXPECT_EQ(p.nakshatra.pada, n.pada);
    EXPECT_EQ(p.windows.tithi.number, p.angas.tithi);
    EXPECT_EQ(p.windows.yoga.number, p.angas.yoga);
    EXPECT_EQ(p.windows.karana.number, p.angas.karana);
  }
}

// A birth the checks refuse has no chart, and no panchanga.
TEST(Panchanga, NoRealDateOrTime) {
  for (const support::Birth& b : {support::Birth{2, 30, 2001, 12, 0, 5, 30, false, 77, 13, true, 28, 37, true},
                                  support::Birth{2, 28, 2001, 24, 0, 5, 30, false, 77, 13, true, 28, 37, true},
                                  support::Birth{2, 28, 2001, 12, 60, 5, 30, false, 77, 13, true, 28, 37, true}}) {
    const panchanga::Panchanga p = Compute(BirthOf(b));
    EXPECT_FALSE(p.ok);
    EXPECT_FALSE(p.error.empty());
  }
}

}  // namespace
