// The Sade Sati from Saturn's stays: the phases of the signs round the Moon's,
// the stays grouped into periods by the gap between them, the dhaiya marked
// with its house, and where a moment stands, on made-up stays where every
// edge can be placed; then a whole life, before, inside and after its
// periods.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "ComputedBirth.h"
#include "engine/Ephemeris.h"
#include "transits/Transits.h"

using namespace transits;
using zodiac::Sign;

namespace {

// Moments in these tests are counted in minutes from the birth, so a day is 1440 of them and a
// made-up year is 365 such days, with no leap days.
constexpr std::int64_t kDay = 1440;
constexpr std::int64_t kYear = 365 * kDay;

// Sets only the minute; the test code reads no other field of a moment built here.
Moment At(std::int64_t minute) {
  Moment m;
  m.minute = minute;
  return m;
}

// A stay of Saturn in one sign over the half-open span from `from` to `to`, in minutes from the
// birth.
struct MadeStay {
  Sign sign;
  std::int64_t from, to;  // minutes
};

// The stays one after another as given, the first from the birth.
SaturnLife LifeOf(const std::vector<MadeStay>& stays) {
  SaturnLife life;
  life.ok = true;
  for (const MadeStay& s : stays) {
    // Only the first stay counts as entered at birth; every later one is marked Direct, even where
    // the made-up signs step backwards, so grouping here cannot depend on the entry.
    const Entry entry = life.stays.empty() ? Entry::AtBirth : Entry::Direct;
    life.stays.push_back({s.sign, At(s.from), At(s.to), entry, false});
  }
  // The last stay runs past the life's end; `stays` must not be empty, or back() has nothing to
  // mark.
  life.stays.back().pastLifeEnd = true;
  return life;
}

// For the first sign moon - 1 is -1, and moon + 10 reaches 21 for the last, so SignAt is asked for
// indices outside 0 to 11 and expected to count them round the zodiac; the nine signs 2 to 10
// ahead have no phase.
TEST(SadeSati, PhasesAreTheTwelfthFirstAndSecondFromTheMoon) {
  for (int moon = 0; moon < zodiac::kSignCount; ++moon) {
    const Sign m = zodiac::SignAt(moon);
    EXPECT_EQ(PhaseOf(zodiac::SignAt(moon - 1), m), Phase::Rising);
    EXPECT_EQ(PhaseOf(m, m), Phase::Peak);
    EXPECT_EQ(PhaseOf(zodiac::SignAt(moon + 1), m), Phase::Setting);
    for (int other = 2; other <= 10; ++other) EXPECT_EQ(PhaseOf(zodiac::SignAt(moon + other), m), std::nullopt);
  }
  EXPECT_EQ(Name(Phase::Rising), "Rising");
  EXPECT_EQ(Name(Phase::Peak), "Peak");
  EXPECT_EQ(Name(Phase::Setting), "Setting");
}

// With the Moon in Aries: Pisces rising, Aries the peak, Taurus setting;
// Cancer and Scorpio the dhaiya.
struct MadePeriod {
  // The flags are expected true when the first stay began at the birth, or when the last is the
  // one under way at the life's end.
  std::int64_t from, to;
  bool fromBeforeBirth, untilAfterLife;
};

struct GroupingCase {
  const char* name;
  std::vector<MadeStay> stays;
  std::vector<MadePeriod> periods;
  // The houses from the Moon of the dhaiya stays, in order; with the Moon in Aries, 4 is Cancer
  // and 8 is Scorpio.
  std::vector<int> dhaiyaHouses;
};

// In the retrograde case, Aquarius for 150 days and Gemini for 100 interrupt without splitting the
// period, so that period runs from 0 to the end of the second Gemini entry. In the gap cases,
// leaving the three signs for kPeriodGapMinutes - 1 minutes keeps one period from Taurus to
// Pisces, while leaving for the full kPeriodGapMinutes starts a new one.
const GroupingCase kGrouping[] = {
    {"one passage",
     {{Sign::Aquarius, 0, 100}, {Sign::Pisces, 100, 200}, {Sign::Aries, 200, 300}, {Sign::Taurus, 300, 400},
      {Sign::Gemini, 400, 500}},
     {{100, 400, false, false}},
     {}},
    {"a retrograde exit into the 11th and back, and one from the 3rd",
     {{Sign::Pisces, 0, 2 * kYear},
      {Sign::Aquarius, 2 * kYear, 2 * kYear + 150 * kDay},
      {Sign::Pisces, 2 * kYear + 150 * kDay, 3 * kYear},
      {Sign::Aries, 3 * kYear, 5 * kYear},
      {Sign::Taurus, 5 * kYear, 7 * kYear},
      {Sign::Gemini, 7 * kYear, 7 * kYear + 100 * kDay},
      {Sign::Taurus, 7 * kYear + 100 * kDay, 7 * kYear + 300 * kDay},
      {Sign::Gemini, 7 * kYear + 300 * kDay, 9 * kYear}},
     {{0, 7 * kYear + 300 * kDay, true, false}},
     {}},
    {"two passages, the dhaiya between them",
     {{Sign::Taurus, 0, 2 * kYear},
      {Sign::Gemini, 2 * kYear, 4 * kYear},
      {Sign::Cancer, 4 * kYear, 6 * kYear},
      {Sign::Leo, 6 * kYear, 12 * kYear},
      {Sign::Scorpio, 12 * kYear, 14 * kYear},
      {Sign::Sagittarius, 14 * kYear, 26 * kYear},
      {Sign::Pisces, 26 * kYear, 28 * kYear}},
     {{0, 2 * kYear, true, false}, {26 * kYear, 28 * kYear, false, true}},
     {4, 8}},
    {"out of the three signs a minute short of the gap: one period",
     {{Sign::Taurus, 0, 100}, {Sign::Gemini, 100, 100 + kPeriodGapMinutes - 1},
      {Sign::Pisces, 100 + kPeriodGapMinutes - 1, 200 + kPeriodGapMinutes}},
     {{0, 200 + kPeriodGapMinutes, true, true}},
     {}},
    {"out for the whole gap: two",
     {{Sign::Taurus, 0, 100}, {Sign::Gemini, 100, 100 + kPeriodGapMinutes},
      {Sign::Pisces, 100 + kPeriodGapMinutes, 200 + kPeriodGapMinutes}},
     {{0, 100, true, false}, {100 + kPeriodGapMinutes, 200 + kPeriodGapMinutes, false, true}},
     {}},
    {"never near the Moon", {{Sign::Leo, 0, 100}, {Sign::Virgo, 100, 200}}, {}, {}},
};

TEST(SadeSati, StaysGroupIntoPeriodsByTheGapBetweenThem) {
  for (const GroupingCase& c : kGrouping) {
    SCOPED_TRACE(c.name);
    const SadeSati s = SadeSatiOf(LifeOf(c.stays), Sign::Aries);
    EXPECT_EQ(s.moonSign, Sign::Aries);
    ASSERT_EQ(s.periods.size(), c.periods.size());
    int next = 0;
    for (std::size_t p = 0; p < c.periods.size(); ++p) {
      EXPECT_EQ(s.periods[p].from.minute, c.periods[p].from);
      EXPECT_EQ(s.periods[p].to.minute, c.periods[p].to);
      EXPECT_EQ(s.periods[p].fromBeforeBirth, c.periods[p].fromBeforeBirth);
      EXPECT_EQ(s.periods[p].untilAfterLife, c.periods[p].untilAfterLife);
      EXPECT_EQ(s.periods[p].firstStay, next);
      next = s.periods[p].lastStay + 1;
    }
    EXPECT_EQ(next, static_cast<int>(s.stays.size()));
    std::vector<int> houses;
    for (const DhaiyaStay& d : s.dhaiya) houses.push_back(d.house);
    EXPECT_EQ(houses, c.dhaiyaHouses);
    // What is known ends where the last made stay ends, even though that stay is past the life's
    // end.
    EXPECT_EQ(s.known.minute, c.stays.back().to);
  }
}

// Rising from 100 to 200, peak to 300, setting to 400; the next passage's
// rising from 10 years on; the dhaiya (Cancer) from 1000 to 2000.
TEST(SadeSati, StatusSaysWhatRunsAndWhatComesNext) {
  // The Sade Sati stays are Pisces, Aries, Taurus and the later Pisces, at indices 0 to 3. Gemini
  // lasts 600 minutes, far short of ten years, but the cases below still expect the passages to
  // form two periods.
  const SadeSati s = SadeSatiOf(LifeOf({{Sign::Aquarius, 0, 100},
                                        {Sign::Pisces, 100, 200},
                                        {Sign::Aries, 200, 300},
                                        {Sign::Taurus, 300, 400},
                                        {Sign::Gemini, 400, 1000},
                                        {Sign::Cancer, 1000, 2000},
                                        {Sign::Leo, 2000, 10 * kYear},
                                        {Sign::Pisces, 10 * kYear, 12 * kYear}}),
                                Sign::Aries);
  ASSERT_EQ(s.periods.size(), 2u);
  // Spans are half-open: minute 100 is inside the rising phase, minute 400 is already outside the
  // period, and 12 years, where the last stay ends, is unknown. Before the birth the status is
  // unknown yet still names the coming period.
  const struct {
    std::int64_t minute;
    std::optional<Phase> phase;
    std::int64_t phaseUntil, until;
    std::optional<std::int64_t> next;
    bool dhaiya, unknown;
  } cases[] = {
      {-kYear, {}, 0, 0, 100, false, true},  // before the birth
      {99, {}, 0, 0, 100, false, false},
      {100, Phase::Rising, 200, 400, 10 * kYear, false, false},
      {199, Phase::Rising, 200, 400, 10 * kYear, false, false},
      {200, Phase::Peak, 300, 400, 10 * kYear, false, false},
      {399, Phase::Setting, 400, 400, 10 * kYear, false, false},
      {400, {}, 0, 0, 10 * kYear, false, false},
      {1500, {}, 0, 0, 10 * kYear, true, false},
      {10 * kYear, Phase::Rising, 12 * kYear, 12 * kYear, {}, false, false},
      {12 * kYear, {}, 0, 0, {}, false, true},  // past what is known
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "minute " << c.minute);
    const Status status = StatusAt(s, At(c.minute));
    ASSERT_EQ(status.sadeSati.has_value(), c.phase.has_value());
    if (c.phase) {
      EXPECT_EQ(status.sadeSati->phase, *c.phase);
      EXPECT_EQ(status.sadeSati->phaseUntil.minute, c.phaseUntil);
      EXPECT_EQ(status.sadeSati->until.minute, c.until);
      // The status's stay and period indices must point at entries whose phase and end agree with
      // what it reports.
      EXPECT_EQ(s.stays[static_cast<std::size_t>(status.sadeSati->stay)].phase, *c.phase);
      EXPECT_EQ(s.periods[static_cast<std::size_t>(status.sadeSati->period)].to.minute, c.until);
    }
    ASSERT_EQ(status.nextSadeSati.has_value(), c.next.has_value());
    if (c.next) {
      EXPECT_EQ(status.nextSadeSati->minute, *c.next);
    }
    EXPECT_EQ(status.dhaiya.has_value(), c.dhaiya);
    if (c.dhaiya) {
      EXPECT_EQ(status.dhaiya->house, 4);
    }
    EXPECT_EQ(status.unknown, c.unknown);
  }
}

// A whole life: on the days before, inside and after each period, what
// Compute says of the date is what the period's stays say.
TEST(SadeSati, ComputeOnDaysAroundEachPeriod) {
  // The life is computed once, for a fixed date, to get its periods; each day checked below is
  // computed again with Compute.
  const natal::Chart birth = support::ComputedBirth(support::kExample1);
  const Transits life = Compute(birth, {2000, 1, 1});
  ASSERT_TRUE(life.ok) << life.error;
  ASSERT_GE(life.sadeSati.periods.size(), 3u);
  EXPECT_EQ(life.sadeSati.moonSign, NatalSignsOf(birth)->moon);

  // Steps whole days through the Julian day number, so month and year ends need no special
  // handling.
  const auto dayAfter = [](const engine::CivilDate& d, int days) {
    return engine::DateOfDayNumber(engine::CalcJulianDay(d.month, d.day, d.year) + days);
  };
  for (std::size_t p = 0; p < life.sadeSati.periods.size(); ++p) {
    const SadeSatiPeriod& period = life.sadeSati.periods[p];
    SCOPED_TRACE(testing::Message() << "period " << p);
    const Transits before = Compute(birth, dayAfter(period.from.local.date, -1));
    const Transits first = Compute(birth, dayAfter(period.from.local.date, 1));
    const Transits last = Compute(birth, dayAfter(period.to.local.date, -1));
    const Transits after = Compute(birth, dayAfter(period.to.local.date, 1));
    ASSERT_TRUE(before.ok && first.ok && last.ok && after.ok);
    // A period with `from` at minute 0 began before the birth, and the day before it lies before
    // the birth, so no coming period is checked there.
    if (period.from.minute > 0) {
      EXPECT_FALSE(before.status.sadeSati);
      ASSERT_TRUE(before.status.nextSadeSati);
      EXPECT_EQ(*before.status.nextSadeSati, period.from);
    }
    // One day after the start and one day before the end must both fall inside the period and name
    // its index and end.
    for (const Transits* inside : {&first, &last}) {
      ASSERT_TRUE(inside->status.sadeSati);
      EXPECT_EQ(inside->status.sadeSati->period, static_cast<int>(p));
      EXPECT_EQ(inside->status.sadeSati->until, period.to);
      // Saturn on the day stands in the phase's sign
      const SadeSatiStay& stay = life.sadeSati.stays[static_cast<std::size_t>(inside->status.sadeSati->stay)];
      EXPECT_EQ(inside->sky[zodiac::Graha::Saturn].sign, stay.stay.sign);
      EXPECT_EQ(inside->status.sadeSati->phase, *PhaseOf(stay.stay.sign, life.sadeSati.moonSign));
    }
    // The day after the start is expected to be still in the first stay, which assumes that stay
    // lasts more than a day.
    EXPECT_EQ(first.status.sadeSati->phase, life.sadeSati.stays[static_cast<std::size_t>(period.firstStay)].phase);
    EXPECT_FALSE(after.status.sadeSati);
    // After the last period nothing follows within the life, so a next one is required only when
    // another period remains.
    if (p + 1 < life.sadeSati.periods.size()) {
      ASSERT_TRUE(after.status.nextSadeSati);
      EXPECT_EQ(*after.status.nextSadeSati, life.sadeSati.periods[p + 1].from);
    }
  }
}

}  // namespace
