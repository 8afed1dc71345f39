// An instant as whole minutes of universal time, the count a place's clock
// changes are given in, and as the Julian day the ephemerides take. Plain C++.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/Clock.h"

namespace moment {

// Minutes of universal time since 1970-01-01 00:00 (negative before).
using UtcMinute = std::int64_t;

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kMinutesPerDay = 1440;
inline constexpr double kUnixEpochJulianDay = 2440587.5;  // 1970-01-01 00:00 UT

// The Julian day (universal time) of a minute.
constexpr double JulianDayOf(UtcMinute minute) {
  return kUnixEpochJulianDay + static_cast<double>(minute) / kMinutesPerDay;
}

// The minute a Julian day (universal time) falls in, rounded to the nearest.
inline UtcMinute NearestMinute(double julianDayUT) {
  return static_cast<UtcMinute>(std::llround((julianDayUT - kUnixEpochJulianDay) * kMinutesPerDay));
}

// The minute that begins on or before a Julian day (universal time).
inline UtcMinute MinuteOn(double julianDayUT) {
  return static_cast<UtcMinute>(std::floor((julianDayUT - kUnixEpochJulianDay) * kMinutesPerDay));
}

// Floor division: the whole days before minute counts that may be negative.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// Days since 1970-01-01 of a date of the program's one calendar (the
// proleptic Gregorian of engine::DayNumberOf), and back.
std::int64_t DaysSinceEpoch(const engine::CivilDate& date);
engine::CivilDate DateOfDays(std::int64_t days);

// The date `days` days after (before, where negative) another.
engine::CivilDate AddDays(const engine::CivilDate& date, std::int64_t days);

}  // namespace moment
