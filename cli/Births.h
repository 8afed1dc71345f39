// What the single birth and the batch share: refused values and how they are
// told, the date and time, the checks before the atlas, a place from the
// atlas, and the calculation. Internal to the command-line tool.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "birth/Calculate.h"
#include "cli/PlaceLookup.h"

namespace cli {

// A refused value: where it came from, what it was, and why.
struct Problem {
  std::string source;
  std::string value;
  std::string reason;
};

// "lat_deg \"95\": Please Enter Correct Degree of Latitude". Control
// characters in the value are shown escaped ("\n", "\x1b"), so a value
// cannot forge a line or a terminal command of its own.
std::string Describe(const Problem& problem);

// A name holding control characters (a line break, a tab, an escape) would
// let the name write lines of its own in the text output.
std::optional<Problem> NameProblem(const char* source, std::string_view name);

bool AllDigits(std::string_view s);

// A run of one to six digits as a number; nothing for anything else.
std::optional<int> SmallNumber(std::string_view digits);

// "28:37N": degrees, minutes in two digits, and the hemisphere's letter, as
// --lat and --lon take them.
std::string DegreesText(int degrees, int minutes, char hemisphere);
std::string LatitudeText(const PlaceFill& place);   // "18:31N"
std::string LongitudeText(const PlaceFill& place);  // "73:51E"

struct Date {
  int year, month, day;
};

// YYYY-MM-DD, month and day with one or two digits.
std::optional<Date> ParseDate(std::string_view s);

// Where each checked box of the main window came from, for messages.
using Sources = std::map<birth::Field, std::pair<std::string, std::string>>;  // field -> (source, value)

// A refused check, told by the flag or column the value came from.
Problem Refusal(const birth::Verdict& verdict, const Sources& sources);

// The date and time, within the ranges of the main window's lists; otherwise
// which of the two is wrong, and why.
struct DateTimeFault {
  bool time;  // else the date
  const char* reason;
};
std::optional<DateTimeFault> SetDateTime(birth::BirthInput& input, const Date& date, int hour, int minute);
// The ranges alone.
std::optional<DateTimeFault> CheckDateTime(const Date& date, int hour, int minute);

// The name and the calendar, checked as the main window checks them before
// the place and zone the atlas fills (the zone needs a real date anyway).
std::optional<Problem> CheckBeforeAtlas(const birth::BirthInput& input, const Sources& sources);

// The place and zone for `query` at the local moment, or why not. The
// candidates of an unclear name are listed on lines of their own, or on the
// one line (a batch row and its error column).
std::optional<Problem> PlaceFromAtlas(PlaceLookup& places, const char* source, const std::string& query,
                                      const Date& date, int hour, int minute, bool oneLine, PlaceFill& fill);

// The one Calculate, as the desktop program runs it, in place. A refused
// check is told by the flag or column it came from (`sources` is asked only
// then); a failed step ends this birth, and nothing half-computed carries
// into the next.
std::optional<std::string> CalculateBirth(const birth::BirthInput& input, const engine::CivilDate& today,
                                          birth::SignCopy signCopy,
                                          birth::Reading& reading, const std::function<Sources()>& sources);

}  // namespace cli
