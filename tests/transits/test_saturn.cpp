// Saturn's stays through a life against a search written here the plain
// way: the same Saturn (the library's, made sidereal with the engine's
// ayanamsa) stepped a day at a time from 1900 to 2155 and each change of sign
// halved down to a second. Over 200 seeded births from 1901 to 2050 round the
// world, every stay, its sign, how it was entered, and its first and last
// moments to the minute (and so their dates within a day); the Sade Sati and dhaiya stays those of the Moon's
// sign; the periods Saturn's passages over the Moon. The sample holds births
// in the middle of a Sade Sati stay and lives with retrograde returns, and
// says so.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "ComputedBirth.h"
#include "engine/Ephemeris.h"
#include "transits/Transits.h"

using namespace transits;

namespace {

constexpr double kMinutesPerDay = 1440;
constexpr double kYear = 365.25;
// The library's moments are whole minutes of the birth's clock, the first in
// the new sign; the crossing lies in the minute before.
constexpr double kMinute = 1 / kMinutesPerDay + 1e-7;

double SaturnAt(double julianDay) {
  const planets::Tropical t = planets::TropicalOf(planets::Graha::Saturn, julianDay);
  EXPECT_TRUE(t.ok) << t.error;
  const double s = t.longitude + engine::CalcAyanamsa((julianDay - 2415020) / 36525);
  return s - 360 * std::floor(s / 360);
}

int SignAt(double julianDay) { return static_cast<int>(std::floor(SaturnAt(julianDay) / 30)) % 12; }

struct Crossing {
  double julianDay;  // the first instant in the new sign, to a second
  int from, to;
};

// Every change of Saturn's sign, a day at a time.
const std::vector<Crossing>& Crossings() {
  static const std::vector<Crossing> all = [] {
    std::vector<Crossing> found;
    const double start = engine::CalcJulianDay(1, 1, 1900), end = engine::CalcJulianDay(1, 1, 2155);
    int sign = SignAt(start);
    for (double day = start + 1; day <= end; ++day) {
      const int next = SignAt(day);
      if (next == sign) continue;
      double in = day - 1, out = day;
      while (out - in > 1.0 / 86400) {
        const double middle = (in + out) / 2;
        (SignAt(middle) == sign ? in : out) = middle;
      }
      found.push_back({out, sign, next});
      sign = next;
    }
    return found;
  }();
  return all;
}

struct ExpectedStay {
  int sign;
  double from, to;  // Julian days; `from` the birth's for the first
  Entry entry;
};

// The stays from the birth to the one under way at the life's end.
std::vector<ExpectedStay> StaysBetween(double birth, double lifeEnd) {
  std::vector<ExpectedStay> stays{{SignAt(birth), birth, 0, Entry::AtBirth}};
  for (const Crossing& c : Crossings()) {
    if (c.julianDay <= birth) continue;
    stays.back().to = c.julianDay;
    if (c.julianDay > lifeEnd) break;
    stays.push_back({c.to, c.julianDay, 0, c.to == (c.from + 1) % 12 ? Entry::Direct : Entry::Retrograde});
  }
  return stays;
}

int House(int sign, int from) { return (sign - from + 12) % 12 + 1; }

// The moment's local time is its instant in the birth's clock.
void ExpectLocalIsInstant(const Moment& m, int offsetMinutes) {
  const double local = m.julianDayUT + offsetMinutes / kMinutesPerDay + 0.5;
  const double day = std::floor(local + 0.5 / kMinutesPerDay);
  const auto minute = static_cast<int>(std::lround((local - day) * kMinutesPerDay)) % 1440;
  EXPECT_EQ(m.local, (moment::LocalTime{engine::DateOfDayNumber(day), minute / 60, minute % 60}));
}

// Births of every kind: any day and minute from 1901 to 2050, zones either
// side of Greenwich, with and without daylight saving, places all over.
std::vector<support::Birth> SeededBirths(int count) {
  std::mt19937 random(20260314);
  const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::vector<support::Birth> births;
  for (int i = 0; i < count; ++i) {
    const int year = pick(1901, 2050), month = pick(1, 12);
    births.push_back({month, pick(1, engine::DaysInMonth(year, month)), year, pick(0, 23), pick(0, 59), pick(0, 12),
                      pick(0, 1) * 30, pick(0, 1) == 1, pick(0, 179), pick(0, 59), pick(0, 1) == 1, pick(0, 65),
                      pick(0, 59), pick(0, 1) == 1});
  }
  // a 29 February, whose 100th birthday falls in a common year
  births.push_back({2, 29, 2000, 6, 30, 5, 30, false, 77, 13, true, 28, 37, true});
  return births;
}

TEST(SaturnThroughLife, StaysAndSadeSatiAgreeWithADayByDaySearch) {
  int cutByBirth = 0, retrogradeReturns = 0, signsTwiceInAPeriod = 0, dhaiyaCutByBirth = 0;
  int fromBeforeBirth = 0, untilAfterLife = 0;  // by a return after the birth, before a return after the life
  for (const support::Birth& b : SeededBirths(200)) {
    SCOPED_TRACE(testing::Message() << b.year << "-" << b.month << "-" << b.day << " " << b.hour << ":" << b.minute
                                    << " zone " << b.zoneHour << ":" << b.zoneMinute << (b.dst ? " DST" : ""));
    const natal::Chart birth = support::ComputedBirth(b);
    const SaturnLife life = SaturnThroughLife(birth);
    ASSERT_TRUE(life.ok) << life.error;
    const int offset = birth.moment.OffsetMinutes();

    const double birthDay = birth.moment.julianDayUT;
    engine::CivilDate hundredth{b.year + 100, b.month, b.day};
    if (!engine::IsRealDate(hundredth)) hundredth = {b.year + 100, 3, 1};
    const double lifeEnd = birthDay + (engine::CalcJulianDay(hundredth.month, hundredth.day, hundredth.year) -
                                       engine::CalcJulianDay(b.month, b.day, b.year));
    EXPECT_EQ(life.birth.local, (moment::LocalTime{{b.year, b.month, b.day}, b.hour, b.minute}));
    EXPECT_EQ(life.lifeEnd.local, (moment::LocalTime{hundredth, b.hour, b.minute}));
    EXPECT_NEAR(life.lifeEnd.julianDayUT, lifeEnd, 1e-6);

    const std::vector<ExpectedStay> expected = StaysBetween(birthDay, lifeEnd);
    ASSERT_EQ(life.stays.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "stay " << i);
      const SaturnStay& stay = life.stays[i];
      EXPECT_EQ(zodiac::Index(stay.sign), expected[i].sign);
      EXPECT_EQ(stay.entry, expected[i].entry);
      EXPECT_NEAR(stay.from.julianDayUT, expected[i].from, i == 0 ? 1e-6 : kMinute);
      EXPECT_NEAR(stay.to.julianDayUT, expected[i].to, kMinute);
      EXPECT_EQ(stay.pastLifeEnd, i + 1 == expected.size());
      ExpectLocalIsInstant(stay.from, offset);
      ExpectLocalIsInstant(stay.to, offset);
      if (i > 0) {
        EXPECT_EQ(stay.from, life.stays[i - 1].to);
      }
    }
    EXPECT_GT(life.stays.back().to.minute, life.lifeEnd.minute);

    // The Sade Sati and the dhaiya: the stays in those signs from the Moon's.
    const int moon = static_cast<int>(std::floor(planets::Normalized(*birth.moon.longitudeDegrees) / 30));
    const SadeSati sadeSati = SadeSatiOf(life, zodiac::SignAt(moon));
    std::vector<ExpectedStay> sade, dhaiya;
    for (const ExpectedStay& e : expected) {
      const int house = House(e.sign, moon);
      if (house == 12 || house == 1 || house == 2) sade.push_back(e);
      if (house == 4 || house == 8) dhaiya.push_back(e);
    }
    ASSERT_EQ(sadeSati.stays.size(), sade.size());
    for (std::size_t i = 0; i < sade.size(); ++i) {
      const SadeSatiStay& s = sadeSati.stays[i];
      EXPECT_EQ(zodiac::Index(s.stay.sign), sade[i].sign);
      const Phase phase = House(sade[i].sign, moon) == 12 ? Phase::Rising
                          : House(sade[i].sign, moon) == 1 ? Phase::Peak
                                                            : Phase::Setting;
      EXPECT_EQ(s.phase, phase);
      EXPECT_NEAR(s.stay.from.julianDayUT, sade[i].from, kMinute);
      EXPECT_NEAR(s.stay.to.julianDayUT, sade[i].to, kMinute);
      cutByBirth += s.stay.entry == Entry::AtBirth;
      retrogradeReturns += s.stay.entry == Entry::Retrograde;
    }
    ASSERT_EQ(sadeSati.dhaiya.size(), dhaiya.size());
    for (std::size_t i = 0; i < dhaiya.size(); ++i) {
      EXPECT_EQ(zodiac::Index(sadeSati.dhaiya[i].stay.sign), dhaiya[i].sign);
      EXPECT_EQ(sadeSati.dhaiya[i].house, House(dhaiya[i].sign, moon));
      EXPECT_NEAR(sadeSati.dhaiya[i].stay.from.julianDayUT, dhaiya[i].from, kMinute);
      EXPECT_NEAR(sadeSati.dhaiya[i].stay.to.julianDayUT, dhaiya[i].to, kMinute);
      dhaiyaCutByBirth += sadeSati.dhaiya[i].stay.entry == Entry::AtBirth;
    }

    // The periods are Saturn's passages: months apart at most within one,
    // two decades between them; a whole one enters the 12th sign and leaves
    // the 2nd some seven and a half years later.
    for (std::size_t p = 0; p < sadeSati.periods.size(); ++p) {
      const SadeSatiPeriod& period = sadeSati.periods[p];
      const auto& first = sadeSati.stays[static_cast<std::size_t>(period.firstStay)];
      const auto& last = sadeSati.stays[static_cast<std::size_t>(period.lastStay)];
      EXPECT_EQ(period.from, first.stay.from);
      EXPECT_EQ(period.to, last.stay.to);
      if (p > 0) {
        EXPECT_EQ(period.firstStay, sadeSati.periods[p - 1].lastStay + 1);
        EXPECT_GT(period.from.julianDayUT - sadeSati.periods[p - 1].to.julianDayUT, 15 * kYear);
      }
      std::set<int> seen;
      bool again = false;
      for (int i = period.firstStay; i <= period.lastStay; ++i) {
        const auto& stay = sadeSati.stays[static_cast<std::size_t>(i)].stay;
        again = again || !seen.insert(zodiac::Index(stay.sign)).second;
        if (i > period.firstStay) {
          EXPECT_LT(stay.from.julianDayUT - sadeSati.stays[static_cast<std::size_t>(i - 1)].stay.to.julianDayUT,
                    kYear);
        }
      }
      signsTwiceInAPeriod += again;
      // only the first can have begun before the birth, only the last go on
      // after the life
      EXPECT_EQ(period.fromBeforeBirth, first.stay.entry != Entry::Direct);
      EXPECT_TRUE(p == 0 || !period.fromBeforeBirth);
      EXPECT_TRUE(p + 1 == sadeSati.periods.size() || !period.untilAfterLife);
      fromBeforeBirth += period.fromBeforeBirth && first.stay.entry == Entry::Retrograde;
      untilAfterLife += period.untilAfterLife && !last.stay.pastLifeEnd;
      if (!period.fromBeforeBirth) {
        EXPECT_EQ(first.phase, Phase::Rising);
        EXPECT_EQ(first.stay.entry, Entry::Direct);
      }
      EXPECT_TRUE(period.untilAfterLife || last.phase == Phase::Setting);
      if (!period.fromBeforeBirth && !period.untilAfterLife) {
        const double years = (period.to.julianDayUT - period.from.julianDayUT) / kYear;
        EXPECT_GT(years, 6);
        EXPECT_LT(years, 9.5);
      }
    }
    if (!sadeSati.periods.empty()) {
      EXPECT_EQ(sadeSati.periods.back().lastStay + 1, static_cast<int>(sadeSati.stays.size()));
    }
  }
  // the cases that matter occur in the sample
  EXPECT_GT(cutByBirth, 10);
  EXPECT_GT(retrogradeReturns, 100);
  EXPECT_GT(signsTwiceInAPeriod, 100);
  EXPECT_GT(dhaiyaCutByBirth, 5);
  EXPECT_GT(fromBeforeBirth, 0);
  EXPECT_GT(untilAfterLife, 0);
}

// Two of Saturn's ingresses as almanacs printed them for India (Lahiri's
// ayanamsa, which the engine's follows to within a minute of arc): Aquarius
// on 17 January 2023 and Pisces on 29 March 2025, local time.
TEST(SaturnThroughLife, IngressesFallOnThePublishedDays) {
  const natal::Chart birth = support::ComputedBirth({6, 1, 2000, 12, 0, 5, 30, false, 77, 13, true, 28, 37, true});
  const SaturnLife life = SaturnThroughLife(birth);
  ASSERT_TRUE(life.ok) << life.error;
  const struct {
    zodiac::Sign sign;
    engine::CivilDate date;
  } ingresses[] = {{zodiac::Sign::Aquarius, {2023, 1, 17}}, {zodiac::Sign::Pisces, {2025, 3, 29}}};
  for (const auto& ingress : ingresses) {
    int found = 0;
    for (const SaturnStay& stay : life.stays)
      if (stay.sign == ingress.sign && stay.entry == Entry::Direct && stay.from.local.date.year == ingress.date.year) {
        ++found;
        EXPECT_EQ(stay.from.local.date, ingress.date);
      }
    EXPECT_EQ(found, 1);
  }
}

TEST(SaturnThroughLife, RefusedWhereTheLibraryRefuses) {
  const natal::Chart birth = support::ComputedBirth({1, 1, 32000, 0, 0, 0, 0, false, 0, 0, false, 0, 0, true});
  const SaturnLife life = SaturnThroughLife(birth);
  EXPECT_FALSE(life.ok);
  EXPECT_FALSE(life.error.empty());
  EXPECT_TRUE(life.stays.empty());
}

}  // namespace
