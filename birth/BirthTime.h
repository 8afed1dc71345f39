// How sure the ascendant and the Moon's places are when the birth time is
// known only roughly: the minutes around the birth at which the engine gives
// the same ascendant sign, and the Moon the same sign, nakshatra and pada.
// Every answer is the engine's own (CalcAscendant, CalcMoon) for other
// minutes of local clock time, run on a copy of the birth record with its
// place, zone and daylight saving exactly as entered. Where the place's
// clocks are known (PlaceClocks), each minute is then read in the clock the
// place kept at that minute. Plain C++.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "moment/LocalClock.h"
#include "engine/Clock.h"
#include "engine/EngineState.h"
#include "zodiac/Zodiac.h"

namespace birth {

inline constexpr int kMinutesPerDay = 1440;

// How far the searches reach. The ascendant's: the birth date and the dates
// either side of it, from 00:00 the day before to 23:59 the day after (a
// sign that holds beyond, as at the poles, is cut there and marked open).
// The Moon's: four days either side of the birth minute, longer than the
// Moon keeps a sign (two and a half days at its slowest).
inline constexpr int kAscendantSearchFirst = -kMinutesPerDay;
inline constexpr int kAscendantSearchLast = 2 * kMinutesPerDay - 1;
inline constexpr int kMoonSearchMinutes = 4 * kMinutesPerDay;

// A minute of clock time with the civil date it falls on, and a change of
// the clocks as read on them: the clock's own (moment::LocalClock).
using ClockMinute = moment::LocalTime;
using ClockShift = moment::ClockShift;

// Consecutive minutes for which the engine gives one value.
struct Run {
  std::optional<int> value;  // a sign 0 (Aries) .. 11 (Pisces), a nakshatra 0 (Ashwini) .. 26
                             // (Revati) or a pada 1..4; none where the engine gave none (a fault)
  int first = 0, last = 0;  // minutes from 00:00 of the birth date, both included;
                            // negative on the dates before it
  ClockMinute from, to;     // the same as clock times
  bool openFrom = false;    // the value held at the search's first minute: it began then or before
  bool openTo = false;      // it held at the search's last minute: it lasts until then or after
  std::string fault{};      // where there is no value: the engine's word for why ("Overflow")
  std::vector<ClockShift> shifts{};  // the changes of the place's clocks within the run
  friend bool operator==(const Run&, const Run&) = default;
};

// The sign of a run of signs; none where the engine gave none.
inline std::optional<zodiac::Sign> SignOf(const Run& run) {
  if (!run.value || *run.value < 0 || *run.value >= zodiac::kSignCount) return std::nullopt;
  return zodiac::SignAt(*run.value);
}

// The nakshatra of a run of nakshatras; none where the engine gave none.
inline std::optional<zodiac::Nakshatra> NakshatraOf(const Run& run) {
  if (!run.value || *run.value < 0 || *run.value >= zodiac::kNakshatraCount) return std::nullopt;
  return zodiac::NakshatraAt(*run.value);
}

// The ascendant sign of the birth minute and the minutes that share it.
struct AscendantWindow {
  Run run;
  int birthMinute = 0;  // minutes from 00:00 of the birth date
  ClockMinute birth;    // the same as a clock time
  int earlier = 0;      // the birth could be this many minutes earlier, the sign the same
  int later = 0;        // or this many later
};

// The Moon's sign, nakshatra and pada at the birth minute and the minutes
// that share each (the pada's run lies within the other two).
struct MoonWindows {
  Run sign;
  Run nakshatra;
  Run pada;
};

struct TimeWindows {
  AscendantWindow ascendant;
  std::vector<Run> risingSigns;  // see FindRisingSigns
  MoonWindows moon;
  bool placeClocks = false;  // read in the place's clocks; else at the entered offset
  int enteredOffset = 0;     // the entered zone and daylight saving, minutes ahead of universal time
};

// Each of these is nothing when the birth's input fields are no real date
// and clock time (hour 0..23, minute 0..59, a year of which the days around
// fit the record). The record's other input fields are taken as they are.
// The minutes are those of the entered clock, evenly apart; each is read on
// `clock`: with the place's clocks (a zone from the atlas, not one typed)
// in the clock of that minute, so a skipped hour never shows, a repeated one
// shows twice with its offsets, the day's rising signs run from its 00:00 to
// its 23:59 as the place's clocks showed them, and a run notes the changes
// it crosses. A clock that keeps the entered offset reads them as entered.
// A minute at which the engine faults (engine::EngineFault) gives no value,
// and its run says why; any other exception is a fault of the program and
// leaves the search.

// The ascendant's window: the run of the birth minute's sign, from the
// ascendant computed minute by minute.
std::optional<AscendantWindow> FindAscendantWindow(const engine::EngineState& birth, const moment::LocalClock& clock);

// The rising signs of the birth date: the runs of consecutive minutes from
// 00:00 to 23:59 with one ascendant sign, in order, without gaps; the first
// run begins and the last ends where the sign changes, on the date before
// or after if need be. At high latitudes a sign may last a minute, or rise
// twice in a day: each run is listed as the engine gives it.
std::optional<std::vector<Run>> FindRisingSigns(const engine::EngineState& birth, const moment::LocalClock& clock);

// The Moon's windows, found by halving the minutes (moment::LastSame): the
// Moon never moves backward, so a place it leaves does not come back within
// the search.
std::optional<MoonWindows> FindMoonWindows(const engine::EngineState& birth, const moment::LocalClock& clock);

// All of them at once (the ascendant's window and the rising signs share
// their minutes).
std::optional<TimeWindows> FindTimeWindows(const engine::EngineState& birth, const moment::LocalClock& clock);

// The clock a birth's record is read on where nothing else is known: its
// own entered zone and daylight saving.
moment::LocalClock EnteredClock(const engine::EngineState& birth);

}  // namespace birth
