// Natal charts for the tests: a birth of the worked examples (Births.h)
// calculated as the program calculates one, and its chart made.
#pragma once

#include <optional>

#include "Births.h"
#include "birth/Calculate.h"
#include "natal/Chart.h"

namespace support {

inline birth::BirthInput InputOf(const Birth& b) {
  birth::BirthInput input;
  input.name = "Test";
  input.date = {b.year, b.month, b.day};
  input.hour = b.hour;
  input.minute = b.minute;
  input.latitude = {b.latDeg, b.latMin, b.north};
  input.longitude = {b.lonDeg, b.lonMin, b.east};
  input.zone = {b.zoneHour, b.zoneMinute};
  input.dst = b.dst;
  return input;
}

inline constexpr engine::CivilDate kChartsToday{2026, 12, 14};

// The chart of a birth; on the place's clocks where they are given.
inline natal::Chart ChartOf(const Birth& b, const std::optional<moment::PlaceClocks>& clocks = std::nullopt,
                            planets::Node node = planets::Node::Mean) {
  birth::Reading reading = birth::Calculate(InputOf(b), kChartsToday);
  reading.clocks = clocks;
  return natal::Make(reading, {node});
}

// The minute of universal time of a date and clock time at an offset.
inline moment::UtcMinute UtcOf(const engine::CivilDate& date, int hour, int minute, int offsetMinutes = 0) {
  return moment::DaysSinceEpoch(date) * moment::kMinutesPerDay + hour * 60 + minute - offsetMinutes;
}

}  // namespace support
