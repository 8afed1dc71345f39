// Times on a clock as people read them: a minute on the day of a birth or
// another, the open end of a window, the changes of the clocks a window
// crosses. In the user's language (i18n::Tr, context "BirthTime"). Plain C++.
#pragma once

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "moment/LocalClock.h"

namespace report {

// "09:05".
std::string HoursAndMinutes(const moment::LocalTime& time);

// "11:02", or "23:10 on 31 Dec 1999" for a minute on another date than
// `day`; a time the clocks showed twice names its offset, "01:10 (+1:00)".
std::string ClockText(const moment::LocalTime& time, const engine::CivilDate& day);

// A time at an open end of a run: "05:40 on 31 Dec 1999 or earlier", "...
// or later"; the time alone where the end is not open.
std::string OrEarlier(const std::string& time, bool open);
std::string OrLater(const std::string& time, bool open);

// " At 01:00 on 28 Mar 2021 the clocks went forward to 02:00 (0:00 to
// +1:00)." for each change, a date where it is not `day`; empty where there
// is none.
std::string ShiftsText(const std::vector<moment::ClockShift>& shifts, const engine::CivilDate& day);

}  // namespace report
