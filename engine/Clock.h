// Today's date for the engine, behind a small interface so tests can fix it,
// and the civil date it is given as.
#pragma once

#include <cstdint>

namespace engine {

struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// True for a day that exists in the Gregorian calendar.
bool IsRealDate(const CivilDate& date);

// The days of a month (1..12) of the Gregorian calendar.
int DaysInMonth(int year, int month);

// The Julian day number (days counted from the noon of 1 January 4713 BC,
// Julian) of a date of the proleptic Gregorian calendar: the one calendar of
// every date the program reads, shows or counts days between, with its leap
// years before 1582 too and its years counted astronomically (0 is 1 BC, -1
// is 2 BC). Exact for any ints. DateOfDayNumber (engine/Ephemeris.h) is its
// inverse.
std::int64_t DayNumberOf(const CivilDate& date);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual CivilDate Today() const = 0;
};

// The local calendar date of the system clock.
class SystemClock final : public Clock {
 public:
  CivilDate Today() const override;
};

// A clock that always answers the same date.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(CivilDate date) : date_(date) {}
  CivilDate Today() const override { return date_; }

 private:
  CivilDate date_;
};

// The system clock, for callers that do not bring their own.
const Clock& DefaultClock();

}  // namespace engine
