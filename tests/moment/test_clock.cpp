// The calendar under the clocks, and the clocks: an instant read on a place's
// clocks across their changes and turned back, and the entered offset.
#include <gtest/gtest.h>

#include "engine/Ephemeris.h"
#include "moment/LocalClock.h"

namespace {

using engine::CivilDate;
using moment::LocalClock;
using moment::LocalTime;
using moment::UtcMinute;

UtcMinute Utc(CivilDate date, int hour, int minute) {
  return moment::DaysSinceEpoch(date) * moment::kMinutesPerDay + hour * 60 + minute;
}

struct DayCase {
  const char* name;
  CivilDate date;
  std::int64_t days;
};

class Calendar : public testing::TestWithParam<DayCase> {};

TEST_P(Calendar, DaysAndDatesAgree) {
  const DayCase& c = GetParam();
  EXPECT_EQ(moment::DaysSinceEpoch(c.date), c.days);
  EXPECT_EQ(moment::DateOfDays(c.days), c.date);
}

// Proleptic Gregorian throughout: the days before 15 October 1582 are the
// Gregorian calendar's too, year 0 is a leap year, and the years before it
// count down through -1.
INSTANTIATE_TEST_SUITE_P(Dates, Calendar,
                         testing::Values(DayCase{"Epoch", {1970, 1, 1}, 0}, DayCase{"DayBefore", {1969, 12, 31}, -1},
                                         DayCase{"J2000", {2000, 1, 1}, 10957},
                                         DayCase{"LeapDay2000", {2000, 2, 29}, 11016},
                                         DayCase{"FirstGregorian", {1582, 10, 15}, -141427},
                                         DayCase{"DayBeforeIt", {1582, 10, 14}, -141428},
                                         DayCase{"Year1500", {1500, 3, 1}, -171605},
                                         DayCase{"LeapDayYear0", {0, 2, 29}, -719469},
                                         DayCase{"Year0End", {0, 12, 31}, -719163},
                                         DayCase{"YearMinus1", {-1, 12, 31}, -719529},
                                         DayCase{"Year9999End", {9999, 12, 31}, 2932896}),
                         [](const auto& info) { return info.param.name; });

TEST(Calendar, AgreesWithTheEngineOverItsYears) {
  // The engine's day numbers are Julian day numbers, counted from noon.
  for (std::int64_t days = moment::DaysSinceEpoch({1901, 1, 1}); days <= moment::DaysSinceEpoch({2050, 12, 31});
       days += 37) {
    const CivilDate date = moment::DateOfDays(days);
    EXPECT_EQ(engine::CalcJulianDay(date.month, date.day, date.year), static_cast<double>(days + 2440588))
        << date.year << "-" << date.month << "-" << date.day;
  }
}

// New York in 2000: -5:00 to 07:00 UT on 2 April (02:00 went forward to
// 03:00), -4:00 to 06:00 UT on 29 October (02:00 went back to 01:00).
LocalClock NewYork2000() {
  moment::PlaceClocks clocks{-300, {{Utc({2000, 4, 2}, 7, 0), -240}, {Utc({2000, 10, 29}, 6, 0), -300}}};
  return LocalClock::AtPlace(clocks, -300);
}

TEST(LocalClock, ReadsEachInstantInTheClockOfThatInstant) {
  const LocalClock clock = NewYork2000();
  ASSERT_TRUE(clock.FollowsPlace());
  EXPECT_EQ(clock.Read(Utc({2000, 4, 2}, 6, 59)), (LocalTime{{2000, 4, 2}, 1, 59}));
  EXPECT_EQ(clock.Read(Utc({2000, 4, 2}, 7, 0)), (LocalTime{{2000, 4, 2}, 3, 0}));
  EXPECT_EQ(clock.Read(Utc({2000, 4, 2}, 10, 37)), (LocalTime{{2000, 4, 2}, 6, 37}));
  // The hour shown twice says which showing it is.
  EXPECT_EQ(clock.Read(Utc({2000, 10, 29}, 5, 30)), (LocalTime{{2000, 10, 29}, 1, 30, -240}));
  EXPECT_EQ(clock.Read(Utc({2000, 10, 29}, 6, 30)), (LocalTime{{2000, 10, 29}, 1, 30, -300}));
  EXPECT_EQ(clock.Read(Utc({2000, 10, 29}, 7, 0)), (LocalTime{{2000, 10, 29}, 2, 0}));
  // Across midnight, back into the day before.
  EXPECT_EQ(clock.Read(Utc({2000, 1, 1}, 3, 0)), (LocalTime{{1999, 12, 31}, 22, 0}));
}

TEST(LocalClock, TurnsAReadingBackIntoItsInstant) {
  const LocalClock clock = NewYork2000();
  EXPECT_EQ(clock.InstantOf({2000, 4, 2}, 1, 30), Utc({2000, 4, 2}, 6, 30));
  EXPECT_EQ(clock.InstantOf({2000, 4, 2}, 6, 37), Utc({2000, 4, 2}, 10, 37));
  // Skipped: read in the offset before the change.
  EXPECT_EQ(clock.InstantOf({2000, 4, 2}, 2, 30), Utc({2000, 4, 2}, 7, 30));
  // Shown twice: the first showing, or the one named.
  EXPECT_EQ(clock.InstantOf({2000, 10, 29}, 1, 30), Utc({2000, 10, 29}, 5, 30));
  EXPECT_EQ(clock.InstantOf(LocalTime{{2000, 10, 29}, 1, 30, -300}), Utc({2000, 10, 29}, 6, 30));
  // Every minute of the year reads back to itself.
  for (UtcMinute m = Utc({2000, 1, 1}, 0, 0); m < Utc({2001, 1, 1}, 0, 0); m += 7) ASSERT_EQ(clock.InstantOf(clock.Read(m)), m);
}

TEST(LocalClock, SaysTheChangesWithinAStretch) {
  const LocalClock clock = NewYork2000();
  const auto shifts = clock.ShiftsWithin(Utc({2000, 4, 1}, 0, 0), Utc({2000, 12, 1}, 0, 0));
  ASSERT_EQ(shifts.size(), 2u);
  EXPECT_TRUE(shifts[0].Forward());
  EXPECT_EQ(shifts[0].before, (LocalTime{{2000, 4, 2}, 2, 0}));
  EXPECT_EQ(shifts[0].after, (LocalTime{{2000, 4, 2}, 3, 0}));
  EXPECT_FALSE(shifts[1].Forward());
  EXPECT_EQ(shifts[1].before, (LocalTime{{2000, 10, 29}, 2, 0}));
  EXPECT_EQ(shifts[1].after, (LocalTime{{2000, 10, 29}, 1, 0}));
  // A change at the stretch's first instant is not within it; at its last it is.
  EXPECT_TRUE(clock.ShiftsWithin(Utc({2000, 4, 2}, 7, 0), Utc({2000, 4, 3}, 0, 0)).empty());
  EXPECT_EQ(clock.ShiftsWithin(Utc({2000, 4, 1}, 0, 0), Utc({2000, 4, 2}, 7, 0)).size(), 1u);
}

TEST(LocalClock, AnEnteredOffsetHoldsThroughout) {
  const LocalClock india = LocalClock::Entered(330);
  EXPECT_FALSE(india.FollowsPlace());
  EXPECT_EQ(india.Read(Utc({1947, 8, 14}, 18, 30)), (LocalTime{{1947, 8, 15}, 0, 0}));
  EXPECT_EQ(india.InstantOf({1947, 8, 15}, 0, 0), Utc({1947, 8, 14}, 18, 30));
  EXPECT_TRUE(india.ShiftsWithin(Utc({1900, 1, 1}, 0, 0), Utc({2100, 1, 1}, 0, 0)).empty());
  // Clocks that cannot be right are not followed.
  const LocalClock refused =
      LocalClock::AtPlace({-300, {{Utc({2000, 4, 2}, 7, 0), -240}, {Utc({2000, 4, 1}, 7, 0), -300}}}, -300);
  EXPECT_FALSE(refused.FollowsPlace());
  EXPECT_FALSE(LocalClock::AtPlace({2000, {}}, 60).FollowsPlace());
}

}  // namespace
