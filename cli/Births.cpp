/*
 * Turns the command-line values of a birth into checked input, and reports each refusal as a
 * Problem told by the flag or column its value came from. ParseDate and SmallNumber read the text,
 * and CheckDateTime and SetDateTime bound the date and time. CheckBeforeAtlas runs birth::Check on
 * a copy whose place is zeroed, and PlaceFromAtlas fills the place and zone or lists the
 * candidates. CalculateBirth runs the calculation in place and clears the reading when a step
 * faults, while Describe renders any Problem as one line.
 */
#include "cli/Births.h"

#include <charconv>

#include "cli/Output.h"

namespace cli {

std::string Describe(const Problem& p) {
  std::string text = p.source;
  // The value is quoted when it is non-empty or the source is a flag, so an empty flag shows as ""
  // while an empty column is left out; ("lat_deg", "95", reason) gives lat_deg "95": reason.
  if (!p.value.empty() || p.source.rfind("--", 0) == 0) {
    text += " \"";
    AppendShown(text, p.value);
    text += "\"";
  }
  text += ": ";
  text += p.reason;
  return text;
}

std::optional<Problem> NameProblem(const char* source, std::string_view name) {
  // The first control character refuses the name, and the name is kept whole as the shown value.
  for (std::size_t i = 0; i < name.size(); ++i)
    if (ControlAt(name, i))
      return Problem{source, std::string(name), "a name cannot hold control characters (a line break, a tab, ...)"};
  return std::nullopt;
}

bool AllDigits(std::string_view s) {
  // An empty string is not all digits, so SmallNumber and ParseDate refuse an empty part.
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string DegreesText(int degrees, int minutes, char hemisphere) {
  std::string text = std::to_string(degrees);
  text += ':';
  // Pads minutes below 10: (28, 7, 'N') gives "28:07N"; a negative minute is not padded.
  if (minutes >= 0 && minutes < 10) text += '0';
  text += std::to_string(minutes);
  text += hemisphere;
  return text;
}

std::string LatitudeText(const PlaceFill& p) {
  return DegreesText(p.latitude.degrees, p.latitude.minutes, p.latitude.north ? 'N' : 'S');
}
std::string LongitudeText(const PlaceFill& p) {
  return DegreesText(p.longitude.degrees, p.longitude.minutes, p.longitude.east ? 'E' : 'W');
}

std::optional<int> SmallNumber(std::string_view s) {
  // Six digits at most keeps the value under 1,000,000, so from_chars cannot overflow an int.
  if (!AllDigits(s) || s.size() > 6) return std::nullopt;
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

namespace {

std::string WithThousands(std::uint32_t n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit whose count of remaining digits is a multiple of three:
    // 1234567 gives "1,234,567".
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::optional<Date> ParseDate(std::string_view s) {
  const auto first = s.find('-');
  // With no first dash, second stays npos and the parse fails.
  const auto second = first == std::string_view::npos ? first : s.find('-', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto y = s.substr(0, first), m = s.substr(first + 1, second - first - 1), d = s.substr(second + 1);
  // The year needs exactly four digits; a further dash lands in the day ("2001-02-03-4" gives
  // "03-4"), which SmallNumber refuses.
  if (y.size() != 4 || m.empty() || m.size() > 2 || d.empty() || d.size() > 2) return std::nullopt;
  const auto yy = SmallNumber(y), mm = SmallNumber(m), dd = SmallNumber(d);
  if (!yy || !mm || !dd) return std::nullopt;
  return Date{*yy, *mm, *dd};
}

Problem Refusal(const birth::Verdict& v, const Sources& sources) {
  const auto it = sources.find(v.field);
  // A field with no recorded source is told as "birth" with no value.
  if (it == sources.end()) return Problem{"birth", "", v.message};
  return Problem{it->second.first, it->second.second, v.message};
}

std::optional<DateTimeFault> CheckDateTime(const Date& d, int hour, int minute) {
  // Ranges are tried in order and only the first failure is told; the day is only bounded by 31
  // here, so 2001-02-30 passes.
  if (d.year < 1901 || d.year > 2050) return DateTimeFault{false, "the year must be from 1901 to 2050"};
  if (d.month < 1 || d.month > 12) return DateTimeFault{false, "the month must be from 1 to 12"};
  if (d.day < 1 || d.day > 31) return DateTimeFault{false, "the day must be from 1 to 31"};
  if (hour < 0 || hour > 23) return DateTimeFault{true, "the hour must be from 0 to 23"};
  if (minute < 0 || minute > 59) return DateTimeFault{true, "the minute must be from 0 to 59"};
  return std::nullopt;
}

std::optional<DateTimeFault> SetDateTime(birth::BirthInput& in, const Date& d, int hour, int minute) {
  // On a fault the input is left unchanged.
  if (auto fault = CheckDateTime(d, hour, minute)) return fault;
  in.date = {d.year, d.month, d.day};
  in.hour = hour;
  in.minute = minute;
  return std::nullopt;
}

std::optional<Problem> CheckBeforeAtlas(const birth::BirthInput& input, const Sources& sources) {
  // The copy gets zeros for zone, longitude and latitude instead of the caller's values, and the
  // caller's input stays as it was.
  birth::BirthInput probe = input;
  probe.zone.hours = probe.zone.minutes = 0;
  probe.longitude.degrees = probe.longitude.minutes = 0;
  probe.latitude.degrees = probe.latitude.minutes = 0;
  const birth::Verdict v = birth::Check(probe);
  if (v.ok) return std::nullopt;
  return Refusal(v, sources);
}

std::optional<Problem> PlaceFromAtlas(PlaceLookup& places, const char* source, const std::string& query,
                                      const Date& d, int hour, int minute, bool oneLine, PlaceFill& fill) {
  constexpr std::size_t kCandidatesShown = 5;
  PlaceLookupResult found = places.Look(query, d.year, d.month, d.day, hour, minute, kCandidatesShown);
  if (!found.place) {
    if (!found.unavailable.empty())
      return Problem{source, query,
                     "the atlas is not installed (" + found.unavailable +
                         "): give the zone, the longitude and the latitude instead"};
    if (found.candidates.empty()) return Problem{source, query, "no place in the atlas begins with this"};
    std::string reason = found.partial ? "this only begins a name; give the name in full:"
                                       : std::to_string(found.matches) +
                                             " places match; give more of \"City, State, Country\":";
    // On one line the first candidate follows a space and the rest "; ", as in " A (population
    // 1,200); B (population 900)".
    const char* separator = oneLine ? " " : "\n  ";
    for (std::size_t i = 0; i < found.candidates.size(); ++i) {
      const PlaceCandidate& c = found.candidates[i];
      reason += (oneLine && i ? "; " : separator) + c.label + " (population " + WithThousands(c.population) + ")";
    }
    // Counts the matches not shown: 8 matches with 5 listed add "and 3 more".
    if (found.matches > found.candidates.size())
      reason += (oneLine ? "; " : separator) + std::string("and ") +
                std::to_string(found.matches - found.candidates.size()) + " more";
    return Problem{source, query, reason};
  }
  fill = std::move(*found.place);
  // The fill is kept even when the zone is unknown; its note becomes the reason.
  if (!fill.zoneKnown) return Problem{source, query, fill.note};
  return std::nullopt;
}

std::optional<std::string> CalculateBirth(const birth::BirthInput& input, const engine::CivilDate& today,
                                          birth::SignCopy signCopy, birth::Reading& reading,
                                          const std::function<Sources()>& sources) {
  birth::CalculateInPlace(reading, input, today, signCopy);
  // Only here is `sources` called; the reading is not reset on a refused check.
  if (!reading.verdict.ok) return Describe(Refusal(reading.verdict, sources()));
  if (!reading.faults.empty()) {
    // The message is built before the reset, because the fault it quotes belongs to the reading.
    std::string failure = "the calculation failed (" + reading.faults.front().what + ")";
    reading = birth::Reading{};
    return failure;
  }
  return std::nullopt;
}

}  // namespace cli
