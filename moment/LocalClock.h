// The one clock every time a person reads is shown in: an instant read on
// the clock a place kept (its offsets and their changes, from the atlas's
// zone) or on an offset a user typed (the zone and daylight saving as
// entered, for the whole life), and a reading of it turned back into the
// instant. Plain C++.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "moment/Instant.h"
#include "moment/PlaceClocks.h"

namespace moment {

// A reading of a clock to the minute, with the civil date it falls on.
struct LocalTime {
  engine::CivilDate date;
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  // Where the clocks showed this time twice (the hour repeated when they
  // went back): which of the two, by its offset ahead of universal time.
  std::optional<int> repeatedOffset{};

  int MinuteOfDay() const { return hour * kMinutesPerHour + minute; }
  friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// A change of the clocks as read on them: the time they showed as it came
// (in the old offset) and what they showed from then on.
struct ClockShift {
  UtcMinute at = 0;
  LocalTime before, after;  // 01:00 and 02:00 when they went forward an hour
  int offsetBefore = 0, offsetAfter = 0;
  bool Forward() const { return offsetAfter > offsetBefore; }
  friend bool operator==(const ClockShift&, const ClockShift&) = default;
};

// "1999-12-31T23:15": ISO 8601's local date and time, for files and
// scripts; a time the clocks showed twice adds its offset,
// "2021-10-31T01:10+00:00".
std::string IsoText(const LocalTime& time);

// "+5:30", "-4:00", "0:00": minutes ahead of universal time.
std::string OffsetText(int minutesAhead);

class LocalClock {
 public:
  // Universal time.
  LocalClock() = default;

  // A clock kept at one offset throughout, minutes ahead of universal time
  // (negative West): a zone typed or picked, daylight saving as entered.
  static LocalClock Entered(int minutesAhead);

  // The clocks a place kept. Clocks that are not Valid() give the entered
  // offset instead.
  static LocalClock AtPlace(PlaceClocks clocks, int enteredMinutesAhead);

  // Whether this reads the place's clocks (else one offset throughout).
  bool FollowsPlace() const { return clocks_ != nullptr; }

  // Minutes ahead of universal time at an instant.
  int OffsetAt(UtcMinute instant) const;

  // The clock's reading at an instant; a time the clocks showed twice
  // carries the offset it was shown in.
  LocalTime Read(UtcMinute instant) const;

  // The instant a reading names. A time shown twice is its first showing,
  // or the one in `repeatedOffset` where that is one of them; a time the
  // clocks skipped when they went forward is read in the offset before the
  // change (02:30 in an hour skipped at 02:00 is 03:30 after it).
  UtcMinute InstantOf(const LocalTime& time) const;
  UtcMinute InstantOf(const engine::CivilDate& date, int hour, int minute) const {
    return InstantOf(LocalTime{date, hour, minute});
  }

  // The changes of the clocks after `from`, up to and including `to`.
  std::vector<ClockShift> ShiftsWithin(UtcMinute from, UtcMinute to) const;

 private:
  struct Place {
    PlaceClocks clocks;
    std::vector<int> offsets;  // each offset the clocks ever keep, once
  };
  // The reading of minutes of the clock counted as if they were universal time.
  static LocalTime WallTime(std::int64_t wall);

  int offset_ = 0;
  std::shared_ptr<const Place> clocks_;  // shared: a chart's copies keep one table
};

}  // namespace moment
