// The birth time's windows as the command-line tool writes them: how far
// the birth time could be off with the ascendant's sign, and the Moon's
// sign, nakshatra and pada, the same; and the signs rising on the birth
// date. Local clock times as entered, in ISO form to the minute. An end the
// search reached without the value changing (at the poles) is open: the
// text and CSV say "or earlier" / "or later" after it, JSON adds
// "OpenFrom": true / "OpenTo": true. Internal to the command-line tool.
#pragma once

#include <optional>
#include <string>

#include "birth/BirthTime.h"

namespace cli {

// "Ascendant window: ..." (the sentence), "Moon sign window: FROM to TO",
// the nakshatra's and the pada's, then "Rising signs:" one a line.
void AppendWindowsText(std::string& out, const birth::TimeWindows& windows);

// `,"AscendantWindow":{"Sign","From","To"},"RisingSigns":[{"Sign","From",
// "To"}, ...],"MoonSignWindow":{"From","To"},"NakshatraWindow":{...},
// "PadaWindow":{...}`.
void AppendWindowsJson(std::string& out, const birth::TimeWindows& windows);

// `,asc_from,asc_to`: the cells of the ascendant's window in a CSV row,
// empty when there is none.
void AppendWindowsCsv(std::string& out, const std::optional<birth::TimeWindows>& windows);
inline constexpr char kWindowsCsvHeader[] = ",asc_from,asc_to";
inline constexpr int kWindowsCsvColumns = 2;

}  // namespace cli
