// The decisions of start-up that need no window: whether to ask about an
// update, and which promotional label comes to the front. Plain C++.
#pragma once

#include <string>
#include <string_view>

#include "engine/Clock.h"

namespace shell {

// The stored previous-start date is written as YYYY-MM-DD.
std::string FormatStoredDate(const engine::CivilDate& date);

struct ReminderDecision {
  bool ask = false;    // ask whether to check for an update
  bool store = false;  // store today's date afterwards (not already stored)
};

// `stored` is the previous-start text from the settings ("" on the first
// run). The question comes when the stored date lies more than 14 days
// before or after today. A text that is no date counts as a first run, so
// the reminder is never silenced for good. Today's date is stored unless it
// is stored already: writing the settings costs a start-up three syncs to
// disk, which a busy disk makes tens of milliseconds.
ReminderDecision DecideUpdateReminder(std::string_view stored, const engine::CivilDate& today);

// Calendar days from `from` to `to` (negative when `to` is earlier).
long DaysBetween(const engine::CivilDate& from, const engine::CivilDate& to);

// Which of the main window's two promotional labels comes to the front.
enum class FrontLabel { Cobrand, FullBrand, Unchanged };

// For a uniform draw x in [0, 1): 6x + 1 rounded (halves to even); 1, 3, 5
// bring the co-brand label forward, 2, 4, 6 the fully-branded one, and 7
// changes nothing.
FrontLabel ChooseFrontLabel(double x);

}  // namespace shell
