// The Moon's quarter of its nakshatra and the Vimshottari periods of a
// computed birth, as the command-line tool writes them: text lines, the
// --periods table and JSON. Internal to the command-line tool.
#pragma once

#include <string>

#include "engine/Clock.h"
#include "natal/Chart.h"

namespace cli {

// Which Moon: the engine's own (geocentric) or the one seen from the birthplace.
enum class Moon { Geocentric, Topocentric };

// The pada (1..4) of that Moon's nakshatra; 0 where the engine gave none.
int NakshatraPada(const natal::Chart& chart, Moon moon);

// "Jupiter from 2004-06-14": the next major period written out.
std::string NextDashaInFull(const natal::Chart& chart, Moon moon);

// The table of --periods: every major period of the 120-year cycle that
// holds the birth with its nine sub-periods, ISO dates, the periods running
// at birth and today marked.
void AppendPeriodsText(std::string& out, const natal::Chart& chart);

// `,"Periods":[...]`: the sub-periods in order from the one running at birth
// to the end of the cycle, each {"Dasha","Bhukti","Start","End",
// "StartDayNumber","EndDayNumber"}.
void AppendPeriodsJson(std::string& out, const natal::Chart& chart);

}  // namespace cli
