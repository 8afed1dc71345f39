/*
 * Turns universal minutes into clock readings and back, using either one entered offset or a
 * place's table of changes. AtPlace checks the table with Valid and builds one shared Place. That
 * Place keeps the table and each distinct offset the place ever kept, and Read and InstantOf test
 * every such offset against PlaceClocks::OffsetAt. The calendar helpers let WallTime and InstantOf
 * move between day counts and civil dates.
 */
#include "moment/LocalClock.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Clock.h"
#include "engine/Vimshottari.h"

namespace moment {

namespace {

// Valid refuses any offset whose size is more than this, so a full 1440 minutes either way still
// passes.
constexpr int kMostOffset = kMinutesPerDay;  // minutes either way, more than any zone

// Days from 0000-03-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kEpochShift = 719468;
constexpr std::int64_t kDaysPerEra = 146097;  // 400 years

// The Julian day number of 1970-01-01.
constexpr std::int64_t kEpochDayNumber = 2440588;

}  // namespace

std::int64_t DaysSinceEpoch(const engine::CivilDate& date) { return engine::DayNumberOf(date) - kEpochDayNumber; }

// DayNumberOf's inverse, by eras of 400 years counted from March so that the
// leap day ends a year: exact for every year an int holds.
engine::CivilDate DateOfDays(std::int64_t days) {
  // Worked for days 0: shifted 719468, era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306, month
  // 10, giving day 1, civil month 1 and year 1970.
  const std::int64_t shifted = days + kEpochShift;
  const std::int64_t era = FloorDiv(shifted, kDaysPerEra);
  const std::int64_t dayOfEra = shifted - era * kDaysPerEra;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t month = (5 * dayOfYear + 2) / 153;
  const auto day = static_cast<int>(dayOfYear - (153 * month + 2) / 5 + 1);
  const auto civilMonth = static_cast<int>(month < 10 ? month + 3 : month - 9);
  // Years here begin in March, so January and February belong to the next civil year.
  const auto year = static_cast<int>(yearOfEra + era * 400 + (civilMonth <= 2 ? 1 : 0));
  return {year, civilMonth, day};
}

engine::CivilDate AddDays(const engine::CivilDate& date, std::int64_t days) {
  // Zero days returns the date as given, without converting it to a count and back.
  return days == 0 ? date : DateOfDays(DaysSinceEpoch(date) + days);
}

namespace {

// Each result has two digits, with a leading zero below ten, as in "05".
std::string Two(int n) { return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10); }

std::string HoursAndMinutes(const LocalTime& t) { return Two(t.hour) + ":" + Two(t.minute); }

}  // namespace

std::string IsoText(const LocalTime& t) {
  std::string text = engine::IsoDate(t.date) + "T" + HoursAndMinutes(t);
  // An offset is added only to a time the clocks showed twice, so that the text names one instant.
  if (t.repeatedOffset) {
    const int size = std::abs(*t.repeatedOffset);
    text += (*t.repeatedOffset < 0 ? "-" : "+") + Two(size / kMinutesPerHour) + ":" + Two(size % kMinutesPerHour);
  }
  return text;
}

std::string OffsetText(int minutesAhead) {
  const int size = std::abs(minutesAhead);
  // Hours are not padded and zero has no sign: 330 gives "+5:30" and 0 gives "0:00".
  const char* sign = minutesAhead > 0 ? "+" : minutesAhead < 0 ? "-" : "";
  return sign + std::to_string(size / kMinutesPerHour) + ":" + Two(size % kMinutesPerHour);
}

int PlaceClocks::OffsetAt(UtcMinute minute) const {
  // The last change at or before the minute.
  const auto after = std::upper_bound(changes.begin(), changes.end(), minute,
                                      [](UtcMinute m, const ClockChange& c) { return m < c.at; });
  // upper_bound makes a change take effect at its own minute; a minute before the first change
  // keeps offsetBefore.
  return after == changes.begin() ? offsetBefore : std::prev(after)->offset;
}

bool PlaceClocks::Valid() const {
  const auto within = [](int offset) { return std::abs(offset) <= kMostOffset; };
  if (!within(offsetBefore)) return false;
  for (std::size_t i = 0; i < changes.size(); ++i)
    if (!within(changes[i].offset) || (i > 0 && changes[i].at <= changes[i - 1].at)) return false;
  return true;
}

LocalClock LocalClock::Entered(int minutesAhead) {
  LocalClock clock;
  clock.offset_ = minutesAhead;
  return clock;
}

LocalClock LocalClock::AtPlace(PlaceClocks clocks, int enteredMinutesAhead) {
  LocalClock clock = Entered(enteredMinutesAhead);
  // Invalid clocks leave clocks_ null, so every method falls back to the entered offset.
  if (!clocks.Valid()) return clock;
  auto place = std::make_shared<Place>();
  // offsetBefore comes first, and then each later offset is added once.
  place->offsets.push_back(clocks.offsetBefore);
  for (const ClockChange& c : clocks.changes)
    if (std::find(place->offsets.begin(), place->offsets.end(), c.offset) == place->offsets.end())
      place->offsets.push_back(c.offset);
  place->clocks = std::move(clocks);
  clock.clocks_ = std::move(place);
  return clock;
}

int LocalClock::OffsetAt(UtcMinute instant) const { return clocks_ ? clocks_->clocks.OffsetAt(instant) : offset_; }

LocalTime LocalClock::WallTime(std::int64_t wall) {
  // Floor division puts negative walls on the previous day: wall -1 reads 1969-12-31 23:59.
  const std::int64_t days = FloorDiv(wall, kMinutesPerDay);
  const auto ofDay = static_cast<int>(wall - days * kMinutesPerDay);
  return {DateOfDays(days), ofDay / kMinutesPerHour, ofDay % kMinutesPerHour};
}

LocalTime LocalClock::Read(UtcMinute instant) const {
  const int offset = OffsetAt(instant);
  const std::int64_t wall = instant + offset;
  LocalTime time = WallTime(wall);
  if (clocks_) {
    // Shown twice: another offset of the place's reads the same at another instant.
    const auto other = [&](int o) { return o != offset && clocks_->clocks.OffsetAt(wall - o) == o; };
    if (std::any_of(clocks_->offsets.begin(), clocks_->offsets.end(), other)) time.repeatedOffset = offset;
  }
  return time;
}

UtcMinute LocalClock::InstantOf(const LocalTime& time) const {
  const std::int64_t wall = DaysSinceEpoch(time.date) * kMinutesPerDay + time.MinuteOfDay();
  if (!clocks_) return wall - offset_;
  std::optional<UtcMinute> first;
  for (const int o : clocks_->offsets) {
    const UtcMinute instant = wall - o;
    // An offset counts only where the place kept it at the instant it implies.
    if (clocks_->clocks.OffsetAt(instant) != o) continue;
    if (time.repeatedOffset == o) return instant;
    // If no candidate matches repeatedOffset, the earliest matching instant is used.
    if (!first || instant < *first) first = instant;
  }
  if (first) return *first;
  // Skipped: read in the offset before the change that skipped it.
  const PlaceClocks& clocks = clocks_->clocks;
  int before = clocks.offsetBefore;
  for (const ClockChange& c : clocks.changes) {
    // A wall time inside the gap of a forward change has no instant that matches; with before 0
    // and offset 60, 02:30 becomes 02:30 universal time.
    if (wall >= c.at + before && wall < c.at + c.offset) return wall - before;
    before = c.offset;
  }
  return wall - OffsetAt(wall);  // not reached for valid clocks
}

std::vector<ClockShift> LocalClock::ShiftsWithin(UtcMinute from, UtcMinute to) const {
  std::vector<ClockShift> shifts;
  if (!clocks_) return shifts;
  const PlaceClocks& clocks = clocks_->clocks;
  int before = clocks.offsetBefore;
  for (const ClockChange& c : clocks.changes) {
    if (c.at > to) break;
    // A change that keeps the same offset is not reported, but it still updates before for the
    // next change.
    if (c.at > from && c.offset != before)
      shifts.push_back({c.at, WallTime(c.at + before), WallTime(c.at + c.offset), before, c.offset});
    before = c.offset;
  }
  return shifts;
}

}  // namespace moment
