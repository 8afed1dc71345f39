// A birth's record at another moment of its own clock: the date and clock
// time changed (its place, zone and daylight saving as entered) and the
// engine run again, so that the Moon, the ayanamsa and everything the chart
// reads from the record belong to that moment. What the panchanga steps over
// minutes and the transits take for a day. Plain C++.
#pragma once

#include <string>

#include "engine/Clock.h"
#include "engine/EngineState.h"

namespace planets {

// Sets the record's date and clock time; false, and the record untouched,
// where the year does not fit the record.
bool SetClockTime(engine::EngineState& record, const engine::CivilDate& date, int hour, int minute);

// Runs the engine on the record's input fields as a reading does:
// CalcAscendant, then CalcMoon with `clock`'s today. An ascendant lost (as
// near a pole) keeps the ayanamsa, which comes before anything in
// CalcAscendant that could fault, as the reading does. Empty, or why there is
// no Moon or no ayanamsa.
std::string Recompute(engine::EngineState& record, const engine::Clock& clock);

}  // namespace planets
