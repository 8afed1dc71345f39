// Birth records of the worked examples, shared by the engine tests.
#pragma once

#include "engine/EngineState.h"
#include "engine/Ephemeris.h"

namespace support {

struct Birth {
  int month, day, year, hour, minute, zoneHour, zoneMinute;
  bool dst;
  int lonDeg, lonMin;
  bool east;
  int latDeg, latMin;
  bool north;
};

inline void Fill(engine::EngineState& s, const Birth& b) {
  s.BirthMonth = b.month;
  s.BirthDay = b.day;
  s.BirthYear = b.year;
  s.BirthHour = b.hour;
  s.BirthMinute = b.minute;
  s.ZoneHour = b.zoneHour;
  s.ZoneMinute = b.zoneMinute;
  s.DSTFlag = b.dst;
  s.LongDeg = b.lonDeg;
  s.LongMin = b.lonMin;
  s.EastFlag = b.east;
  s.LatDeg = b.latDeg;
  s.LatMin = b.latMin;
  s.NorthFlag = b.north;
}

// The birth run through the engine as a reading does (its ascendant, then
// its Moon), with a fixed today.
inline engine::EngineState Computed(const Birth& b) {
  engine::EngineState s;
  Fill(s, b);
  engine::CalcAscendant(s);
  engine::CalcMoon(s, engine::FixedClock({2026, 12, 12}));
  return s;
}

// New Delhi, 1 January 2000, 12:00, zone 5:30.
inline constexpr Birth kExample1{1, 1, 2000, 12, 0, 5, 30, false, 77, 13, true, 28, 37, true};
// Sao Paulo, 15 July 1975, 06:45, zone 3:00 with daylight saving.
inline constexpr Birth kExample2{7, 15, 1975, 6, 45, 3, 0, true, 46, 38, false, 23, 33, false};
// Mumbai, 21 March 1985, 00:30, zone 5:30.
inline constexpr Birth kExample3{3, 21, 1985, 0, 30, 5, 30, false, 72, 50, true, 18, 58, true};
// The Moon example: 12 April 1992, 0:00 universal time at 0 N, 0 E/W.
inline constexpr Birth kMoonExample{4, 12, 1992, 0, 0, 0, 0, false, 0, 0, false, 0, 0, true};

}  // namespace support
