// Dates for people: the months' names, and a date as a person types it.
// Dates are written for people by engine::ReadableDate ("15 Mar 2031", in
// Hindi "15 मार्च 2031"); files keep ISO dates. Plain C++.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Clock.h"

namespace report {

// "January" for 1, marked for translation (context "Month"); nothing
// outside 1..12.
std::string_view MonthName(int month);

// A date as a person types it: ISO "2031-03-15"; the day, the month's name
// and the year, "15 March 2031" or "15 Mar 2031" (or the name first, "March
// 15, 2031"), the name in English or in the language in use as the report
// writes it ("15 मार्च 2031"); or three numbers day first, as in India:
// "15/3/2031", "15.03.2031", "15-3-2031". Nothing for a text that names no
// real date.
std::optional<engine::CivilDate> ReadTypedDate(std::string_view text);

}  // namespace report
