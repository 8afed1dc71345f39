/*
 * Runs the engine again at other instants of a birth. At sets record_ to the date and time the
 * minute reads on the entered clock, and then recomputes, so each call overwrites the record.
 */
#include "natal/Moments.h"

#include "engine/Ephemeris.h"
#include "planets/Recompute.h"

namespace natal {

EngineMoments::EngineMoments(const Chart& chart)
    : entered_(moment::LocalClock::Entered(chart.moment.enteredOffsetMinutes)) {
  birth::CopyToEngine(chart.input, record_);
}

EngineAt EngineMoments::At(moment::UtcMinute minute) {
  EngineAt at;
  // The entered offset is used even where the chart follows the place's clocks.
  const moment::LocalTime t = entered_.Read(minute);
  if (!planets::SetClockTime(record_, t.date, t.hour, t.minute)) {
    at.error = "the date does not fit the engine's record";
    return at;
  }
  // The periods running today are not looked at: any day will do.
  at.error = planets::Recompute(record_, engine::FixedClock(t.date));
  if (!at.error.empty()) return at;
  at.moonDegrees = record_.MoonLongitude;
  at.ayanamsaDegrees = -record_.Ayanamsa;
  return at;
}

}  // namespace natal
