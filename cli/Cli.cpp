#include "cli/Cli.h"

#include <charconv>
#include <istream>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CsvReader.h"
#include "cli/Output.h"
#include "cli/PlaceLookup.h"
#include "birth/Calculate.h"
#include "engine/Numeric.h"
#include "signs/LagnaInformation.h"

namespace cli {

namespace {

using birth::BirthTexts;
using birth::Field;
using birth::Reading;
using birth::ZoneDirection;

constexpr std::string_view kUsageText =
    "Usage:\n"
    "  tarovel-cli --name NAME --date YYYY-MM-DD --time HH:MM --zone H:MM\n"
    "              --lon DDD:MM(E|W) --lat DD:MM(N|S) [--dst] [--today YYYY-MM-DD]\n"
    "              [--reading] [--json]\n"
    "  tarovel-cli --name NAME --date YYYY-MM-DD --time HH:MM --place \"CITY[, STATE][, COUNTRY]\"\n"
    "              [--today YYYY-MM-DD] [--reading] [--json]\n"
    "  tarovel-cli --batch FILE|- [--today YYYY-MM-DD] [--reading] [--json]\n"
    "\n"
    "One birth from flags prints the ascendant and the Moon, one labelled line each;\n"
    "--reading adds the full reading of the ascendant sign after the ascendant.\n"
    "--zone is the offset from universal time: +H:MM ahead of it, -H:MM behind it; without\n"
    "a sign its direction follows the longitude (East ahead, West or 0 behind).\n"
    "--place looks the place up in the offline atlas (a beginning of the name will do when\n"
    "it fits one place) and fills --lat, --lon, --zone and --dst for the date and time, as\n"
    "the main window's City box does; it cannot be combined with those four.\n"
    "--batch reads CSV with the header\n"
    "  name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north\n"
    "and an optional last column zone_ahead (1: the zone is ahead of universal time whatever\n"
    "the longitude; 0 or without it: the longitude decides). Zone columns hold magnitudes.\n"
    "(flags 0 or 1) and writes one CSV row per input row (--reading adds the 27 fields of\n"
    "the sign as columns), or one JSON object per line with --json (the sign under \"Sign\").\n"
    "Exit status: 0 all births computed, 1 some birth refused, 2 usage error.\n";

constexpr std::string_view kBatchHeader =
    "name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north";
constexpr std::string_view kZoneAheadColumn = ",zone_ahead";
constexpr std::size_t kBatchColumns = 15;

constexpr std::string_view kCsvOutputHeader =
    "name,ascendant,ascendant_sign,moon_longitude,nakshatra,periods_at_birth,next_dasha,moon_sign\n";

// A refused value: where it came from, what it was, and why.
struct Problem {
  std::string source;
  std::string value;
  std::string reason;
};

std::string Describe(const Problem& p) {
  std::string text = p.source;
  if (!p.value.empty() || p.source.rfind("--", 0) == 0) {
    text += " \"";
    text += p.value;
    text += "\"";
  }
  text += ": ";
  text += p.reason;
  return text;
}

// ---- small parsers ---------------------------------------------------------

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::optional<int> SmallNumber(std::string_view s) {
  if (!AllDigits(s) || s.size() > 6) return std::nullopt;
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// "A:B" with digits on both sides.
bool SplitColon(std::string_view s, std::string_view& a, std::string_view& b) {
  const auto colon = s.find(':');
  if (colon == std::string_view::npos) return false;
  a = s.substr(0, colon);
  b = s.substr(colon + 1);
  return AllDigits(a) && AllDigits(b) && a.size() <= 5 && b.size() <= 5;
}

struct Date {
  int year, month, day;
};

std::optional<Date> ParseDate(std::string_view s) {
  // YYYY-MM-DD, month and day with one or two digits
  const auto first = s.find('-');
  const auto second = first == std::string_view::npos ? first : s.find('-', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto y = s.substr(0, first), m = s.substr(first + 1, second - first - 1), d = s.substr(second + 1);
  if (y.size() != 4 || m.empty() || m.size() > 2 || d.empty() || d.size() > 2) return std::nullopt;
  const auto yy = SmallNumber(y), mm = SmallNumber(m), dd = SmallNumber(d);
  if (!yy || !mm || !dd) return std::nullopt;
  return Date{*yy, *mm, *dd};
}

bool RealGregorianDate(const Date& d) { return modEphemeris::IsRealDate({d.year, d.month, d.day}); }

// ---- birth data from its sources -------------------------------------------

// Fills the date and time texts; the ranges of the main window's lists.
std::optional<Problem> SetDateTime(BirthTexts& t, int year, int month, int day, int hour, int minute,
                                   const std::string& dateSource, const std::string& dateValue,
                                   const std::string& timeSource, const std::string& timeValue) {
  if (year < 1901 || year > 2050) return Problem{dateSource, dateValue, "the year must be from 1901 to 2050"};
  if (month < 1 || month > 12) return Problem{dateSource, dateValue, "the month must be from 1 to 12"};
  if (day < 1 || day > 31) return Problem{dateSource, dateValue, "the day must be from 1 to 31"};
  if (hour < 0 || hour > 23) return Problem{timeSource, timeValue, "the hour must be from 0 to 23"};
  if (minute < 0 || minute > 59) return Problem{timeSource, timeValue, "the minute must be from 0 to 59"};
  t.year = std::to_string(year);
  t.monthIndex = month - 1;
  t.day = std::to_string(day);
  t.hour = std::to_string(hour);
  t.minute = std::to_string(minute);
  return std::nullopt;
}

// Where each checked box of the main window comes from, for messages.
struct Sources {
  std::map<Field, std::pair<std::string, std::string>> byField;  // field -> (source, value)
};

// A refused check, told by the flag or column the value came from.
Problem Refusal(const birth::Verdict& v, const Sources& sources) {
  const auto it = sources.byField.find(v.field);
  if (it == sources.byField.end()) return Problem{"birth", "", v.message};
  return Problem{it->second.first, it->second.second, v.message};
}

std::optional<Problem> CheckBirth(const BirthTexts& t, const Sources& sources) {
  const birth::Verdict v = birth::ValidateBirthData(t);
  if (v.ok) return std::nullopt;
  return Refusal(v, sources);
}

struct Flags {
  std::map<std::string, std::string> values;  // option -> value
  bool dst = false, json = false, reading = false, help = false;
};

constexpr std::size_t kPlaceCandidatesShown = 5;

std::string WithThousands(std::uint32_t n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Fills the place and zone boxes from the atlas, as choosing the place in the
// main window's City box does.
std::optional<Problem> PlaceFromAtlas(const std::string& query, const Date& d, int hour, int minute,
                                      PlaceLookup& places, BirthTexts& t, PlaceFill& fill) {
  PlaceLookupResult found = places.Look(query, d.year, d.month, d.day, hour, minute, kPlaceCandidatesShown);
  if (found.matches == 0) return Problem{"--place", query, "no place in the atlas begins with this"};
  if (!found.place) {
    std::string reason = std::to_string(found.matches) + " places match; give more of \"City, State, Country\":";
    for (const PlaceCandidate& c : found.candidates)
      reason += "\n  " + c.label + " (population " + WithThousands(c.population) + ")";
    if (found.matches > found.candidates.size())
      reason += "\n  and " + std::to_string(found.matches - found.candidates.size()) + " more";
    return Problem{"--place", query, reason};
  }
  fill = std::move(*found.place);
  if (!fill.zoneKnown) return Problem{"--place", query, fill.note};
  t.latDeg = fill.latDeg;
  t.latMin = fill.latMin;
  t.north = fill.north;
  t.lonDeg = fill.lonDeg;
  t.lonMin = fill.lonMin;
  t.east = fill.east;
  t.zoneHour = fill.zoneHour;
  t.zoneMinute = fill.zoneMinute;
  t.zoneDirection = fill.zoneDirection;
  t.dst = fill.dst;
  return std::nullopt;
}

std::optional<Problem> BirthFromFlags(const Flags& f, PlaceLookup* places, BirthTexts& t, Sources& sources,
                                      std::optional<PlaceFill>& fill) {
  const bool fromPlace = f.values.count("--place") > 0;
  std::vector<const char*> required{"--name", "--date", "--time"};
  if (!fromPlace) required.insert(required.end(), {"--zone", "--lon", "--lat"});
  for (const char* flag : required)
    if (!f.values.count(flag)) return Problem{flag, "", "missing"};
  const std::string& name = f.values.at("--name");
  const std::string& date = f.values.at("--date");
  const std::string& time = f.values.at("--time");

  t.name = name;
  const auto d = ParseDate(date);
  if (!d) return Problem{"--date", date, "expected YYYY-MM-DD"};
  std::string_view hh, mm;
  if (!SplitColon(time, hh, mm)) return Problem{"--time", time, "expected HH:MM"};
  if (auto p = SetDateTime(t, d->year, d->month, d->day, *SmallNumber(hh), *SmallNumber(mm), "--date", date,
                           "--time", time))
    return p;

  if (fromPlace) {
    const std::string& place = f.values.at("--place");
    sources.byField = {{Field::Name, {"--name", name}}, {Field::Date, {"--date", date}}};
    // The name and the calendar first, as the main window checks them before
    // the boxes the atlas fills; the zone needs a real date anyway.
    BirthTexts probe = t;
    probe.zoneHour = probe.zoneMinute = probe.lonDeg = probe.lonMin = probe.latDeg = probe.latMin = "0";
    if (auto p = CheckBirth(probe, sources)) return p;
    if (auto p = PlaceFromAtlas(place, *d, *SmallNumber(hh), *SmallNumber(mm), *places, t, fill.emplace())) return p;
    for (Field field : {Field::ZoneHour, Field::LonDeg, Field::LonMin, Field::LatDeg, Field::LatMin})
      sources.byField[field] = {"--place", place};
    return std::nullopt;  // the rest of the checks come with the calculation
  }

  const std::string& zone = f.values.at("--zone");
  const std::string& lon = f.values.at("--lon");
  const std::string& lat = f.values.at("--lat");

  // +H:MM ahead of universal time, -H:MM behind it, no sign: the hemisphere
  // decides.
  std::string_view zoneText = zone;
  const char sign = !zoneText.empty() && (zoneText.front() == '+' || zoneText.front() == '-') ? zoneText.front() : 0;
  if (sign) zoneText.remove_prefix(1);
  std::string_view zh, zm;
  if (!SplitColon(zoneText, zh, zm)) return Problem{"--zone", zone, "expected H:MM, +H:MM or -H:MM"};
  t.zoneHour = std::string(zh);
  t.zoneMinute = std::string(zm);
  t.zoneDirection = sign == '+' ? ZoneDirection::Ahead : ZoneDirection::FromLongitude;

  const auto coordinate = [](const std::string& text, char positive, char negative, std::string& deg,
                             std::string& min, bool& flag) {
    if (text.empty()) return false;
    const char h = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
    if (h != positive && h != negative) return false;
    std::string_view a, b;
    if (!SplitColon(std::string_view(text).substr(0, text.size() - 1), a, b)) return false;
    deg = std::string(a);
    min = std::string(b);
    flag = h == positive;
    return true;
  };
  if (!coordinate(lon, 'E', 'W', t.lonDeg, t.lonMin, t.east)) return Problem{"--lon", lon, "expected DDD:MM followed by E or W"};
  if (!coordinate(lat, 'N', 'S', t.latDeg, t.latMin, t.north)) return Problem{"--lat", lat, "expected DD:MM followed by N or S"};
  t.dst = f.dst;
  if (sign == '-' && t.east && (std::string_view(t.lonDeg).find_first_not_of('0') != std::string_view::npos ||
                                std::string_view(t.lonMin).find_first_not_of('0') != std::string_view::npos)) {
    // East of Greenwich an unsigned zone is ahead: "behind" has no way in.
    return Problem{"--zone", zone, "a zone behind universal time needs a longitude West of Greenwich"};
  }

  sources.byField = {{Field::Name, {"--name", name}}, {Field::ZoneHour, {"--zone", zone}},
                     {Field::LonDeg, {"--lon", lon}}, {Field::LonMin, {"--lon", lon}},
                     {Field::LatDeg, {"--lat", lat}}, {Field::LatMin, {"--lat", lat}},
                     {Field::Date, {"--date", date}}};
  return std::nullopt;
}

std::optional<Problem> BirthFromRow(const std::vector<std::string>& row, bool zoneAheadColumn, BirthTexts& t,
                                    Sources& sources) {
  static const char* const kNames[kBatchColumns + 1] = {"name",    "year",      "month",       "day",     "hour",
                                                        "minute",  "zone_hour", "zone_minute", "dst",     "lon_deg",
                                                        "lon_min", "east",      "lat_deg",     "lat_min", "north",
                                                        "zone_ahead"};
  const std::size_t columns = kBatchColumns + (zoneAheadColumn ? 1 : 0);
  if (row.size() != columns)
    return Problem{"row", "", "expected " + std::to_string(columns) + " columns, found " + std::to_string(row.size())};
  std::string cell[kBatchColumns + 1];
  for (std::size_t i = 0; i < columns; ++i) cell[i] = std::string(modEphemeris::TrimBlanks(row[i]));

  const auto whole = [&](std::size_t i, bool allowMinus) -> std::optional<Problem> {
    std::string_view v = cell[i];
    if (allowMinus && !v.empty() && v.front() == '-') v.remove_prefix(1);
    if (!AllDigits(v) || v.size() > 5) return Problem{kNames[i], cell[i], "expected a whole number"};
    return std::nullopt;
  };
  const auto flag = [&](std::size_t i, bool& out) -> std::optional<Problem> {
    if (cell[i] != "0" && cell[i] != "1") return Problem{kNames[i], cell[i], "expected 0 or 1"};
    out = cell[i] == "1";
    return std::nullopt;
  };

  t.name = row[0];
  for (std::size_t i : {1, 2, 3, 4, 5})
    if (auto p = whole(i, false)) return p;
  if (auto p = SetDateTime(t, *SmallNumber(cell[1]), *SmallNumber(cell[2]), *SmallNumber(cell[3]),
                           *SmallNumber(cell[4]), *SmallNumber(cell[5]), "date", cell[1] + "-" + cell[2] + "-" + cell[3],
                           "time", cell[4] + ":" + cell[5]))
    return p;
  for (std::size_t i : {6, 7})
    if (auto p = whole(i, true)) return p;
  for (std::size_t i : {9, 10, 12, 13})
    if (auto p = whole(i, false)) return p;
  // A sign in the zone columns is dropped: they hold magnitudes.
  t.zoneHour = cell[6].rfind('-', 0) == 0 ? cell[6].substr(1) : cell[6];
  t.zoneMinute = cell[7];
  t.lonDeg = cell[9];
  t.lonMin = cell[10];
  t.latDeg = cell[12];
  t.latMin = cell[13];
  if (auto p = flag(8, t.dst)) return p;
  if (auto p = flag(11, t.east)) return p;
  if (auto p = flag(14, t.north)) return p;
  bool ahead = false;
  if (zoneAheadColumn)
    if (auto p = flag(15, ahead)) return p;
  t.zoneDirection = ahead ? ZoneDirection::Ahead : ZoneDirection::FromLongitude;

  sources.byField = {{Field::Name, {"name", cell[0]}},      {Field::ZoneHour, {"zone", cell[6] + ":" + cell[7]}},
                     {Field::LonDeg, {"lon_deg", cell[9]}},  {Field::LonMin, {"lon_min", cell[10]}},
                     {Field::LatDeg, {"lat_deg", cell[12]}}, {Field::LatMin, {"lat_min", cell[13]}},
                     {Field::Date, {"date", cell[1] + "-" + cell[2] + "-" + cell[3]}}};
  return std::nullopt;
}

// ---- the calculation ---------------------------------------------------------

// The one Calculate, as the desktop program runs it. A refused check is told
// by the flag or column it came from; a failed step ends this birth, and
// nothing half-computed carries into the next.
std::optional<std::string> CalculateBirth(const BirthTexts& t, const Sources& sources,
                                          const modEphemeris::CivilDate& today, Reading& reading) {
  reading = birth::Calculate(t, today, std::move(reading));
  if (!reading.verdict.ok) return Describe(Refusal(reading.verdict, sources));
  if (!reading.faults.empty()) {
    std::string failure = "the calculation failed (" + reading.faults.front().what + ")";
    reading = Reading{};
    return failure;
  }
  return std::nullopt;
}

void AppendReading(std::string& out, const Reading& r) {
  out += "Reading of the ascendant sign:\n";
  for (const auto& field : modLagnaInformation::kSignFields) {
    out += "  ";
    out += field.label;
    out += ": ";
    out += r.sign.*field.member;
    out += '\n';
  }
}

// "--lat 18:31N --lon 73:51E": the flags that give the same place by hand.
std::string CoordinateFlags(const PlaceFill& p) {
  return "--lat " + p.latDeg + ":" + (p.latMin.size() < 2 ? "0" : "") + p.latMin + (p.north ? "N" : "S") +
         " --lon " + p.lonDeg + ":" + (p.lonMin.size() < 2 ? "0" : "") + p.lonMin + (p.east ? "E" : "W");
}

void AppendText(std::string& out, const Reading& r, bool reading, const PlaceFill* place) {
  const modEphemeris::EngineState& s = r.engine;
  const std::pair<const char*, const std::string*> lines[] = {
      {"Name", &s.BirthName},
      {"Ascendant", &s.AscendantText},
      {"Moon longitude", &s.MoonLongitudeText},
      {"Moon nakshatra", &s.MoonNakshatra},
      {"Moon periods at birth", &s.MoonPeriodsAtBirth},
      {"Moon next dasha", &s.MoonNextDasha},
      {"Topocentric Moon longitude", &s.TopoMoonLongitudeText},
      {"Topocentric Moon nakshatra", &s.TopoMoonNakshatra},
      {"Topocentric Moon periods at birth", &s.TopoMoonPeriodsAtBirth},
      {"Topocentric Moon next dasha", &s.TopoMoonNextDasha},
      {"Dasha balance difference", &s.DashaBalanceDifference},
      {"Moon periods today", &s.MoonPeriodsNow},
      {"Topocentric Moon periods today", &s.TopoMoonPeriodsNow},
      {"Moon sign", &s.MoonSign},
  };
  for (const auto& [label, value] : lines) {
    out += label;
    out += ": ";
    out += *value;
    out += '\n';
    if (value == &s.BirthName && place) {
      out += "Place: " + place->label + " (" + CoordinateFlags(*place) + ")\n";
      out += place->note + '\n';
    }
    if (value == &s.AscendantText) {
      out += "Ascendant sign: " + r.ascendantSign + "\n";
      if (reading) AppendReading(out, r);
    }
  }
}

void AppendCsvRow(std::string& out, const Reading& r, bool reading) {
  const modEphemeris::EngineState& s = r.engine;
  AppendCsvField(out, s.BirthName);
  for (const std::string* field : {&s.AscendantText, &r.ascendantSign, &s.MoonLongitudeText, &s.MoonNakshatra,
                                   &s.MoonPeriodsAtBirth, &s.MoonNextDasha, &s.MoonSign}) {
    out.push_back(',');
    AppendCsvField(out, *field);
  }
  if (reading) {
    for (const auto& field : modLagnaInformation::kSignFields) {
      out.push_back(',');
      AppendCsvField(out, r.sign.*field.member);
    }
  }
  out.push_back('\n');
}

// The engine state, then the ascendant sign's record under "Sign".
void AppendJson(std::string& out, const Reading& r, const PlaceFill* place) {
  out.push_back('{');
  AppendStateFields(out, r.engine);
  if (place) {
    out += ",\"Place\":";
    AppendJsonString(out, place->label);
    out += ",\"ZoneNote\":";
    AppendJsonString(out, place->note);
  }
  out += ",\"Sign\":{";
  bool first = true;
  for (const auto& field : modLagnaInformation::kSignFields) {
    if (!first) out.push_back(',');
    first = false;
    AppendJsonString(out, field.name);
    out.push_back(':');
    AppendJsonString(out, r.sign.*field.member);
  }
  out.push_back('}');
  out += "}\n";
}

// ---- the command line --------------------------------------------------------

std::optional<std::string> ParseFlags(int argc, const char* const* argv, Flags& f) {
  static const char* const kValued[] = {"--name", "--date",  "--time",  "--zone", "--lon",
                                        "--lat",  "--today", "--batch", "--place"};
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::optional<std::string> inlineValue;
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg.resize(eq);
    }
    if (arg == "--dst" || arg == "--json" || arg == "--reading" || arg == "--help" || arg == "-h") {
      if (inlineValue) return arg + " takes no value";
      (arg == "--dst" ? f.dst : arg == "--json" ? f.json : arg == "--reading" ? f.reading : f.help) = true;
      continue;
    }
    bool known = false;
    for (const char* name : kValued) known = known || arg == name;
    if (!known) return "unknown option " + arg;
    if (inlineValue) {
      f.values[arg] = *inlineValue;
    } else {
      if (i + 1 >= argc) return arg + " needs a value";
      f.values[arg] = argv[++i];
    }
  }
  if (f.values.count("--batch")) {
    for (const char* single : {"--name", "--date", "--time", "--zone", "--lon", "--lat", "--place"})
      if (f.values.count(single)) return std::string("--batch cannot be combined with ") + single;
    if (f.dst) return "--batch cannot be combined with --dst (use the dst column)";
  }
  if (f.values.count("--place")) {
    // the atlas fills these; a second source would leave one of them unused
    for (const char* filled : {"--zone", "--lon", "--lat"})
      if (f.values.count(filled)) return std::string("--place cannot be combined with ") + filled;
    if (f.dst) return "--place cannot be combined with --dst (the atlas decides daylight saving)";
  }
  return std::nullopt;
}

int RunSingle(const Flags& f, PlaceLookup* places, const modEphemeris::CivilDate& today, std::ostream& out,
              std::ostream& err) {
  BirthTexts texts;
  Sources sources;
  std::optional<PlaceFill> place;
  if (auto p = BirthFromFlags(f, places, texts, sources, place)) {
    err << "tarovel-cli: " << Describe(*p) << '\n';
    return kRefused;
  }
  Reading reading;
  if (auto failure = CalculateBirth(texts, sources, today, reading)) {
    err << "tarovel-cli: " << *failure << '\n';
    return kRefused;
  }
  std::string text;
  if (f.json) AppendJson(text, reading, place ? &*place : nullptr);
  else AppendText(text, reading, f.reading, place ? &*place : nullptr);
  out << text;
  return kOk;
}

int RunBatch(std::istream& input, const Flags& flags, const modEphemeris::CivilDate& today, std::ostream& out,
             std::ostream& err) {
  const bool json = flags.json;
  CsvReader reader(input);
  std::vector<std::string> row;
  std::string header;
  const auto status = reader.Next(row);
  if (status == CsvReader::Status::Record) {
    for (std::size_t i = 0; i < row.size(); ++i) header += (i ? "," : "") + row[i];
  }
  const bool zoneAheadColumn = header == std::string(kBatchHeader) + std::string(kZoneAheadColumn);
  if (header != kBatchHeader && !zoneAheadColumn) {
    err << "tarovel-cli: the batch must begin with the header\n  " << kBatchHeader
        << "\n(optionally followed by " << kZoneAheadColumn << ")\n";
    return kUsage;
  }
  if (!json) {
    std::string outputHeader(kCsvOutputHeader.substr(0, kCsvOutputHeader.size() - 1));
    if (flags.reading)
      for (const auto& field : modLagnaInformation::kSignFields) outputHeader += std::string(",") + field.name;
    out << outputHeader << '\n';
  }
  const std::string emptyColumns(7 + (flags.reading ? modLagnaInformation::kFieldCount : 0), ',');

  Reading reading;  // carried from birth to birth, as the program keeps its one record
  BirthTexts texts;
  Sources sources;
  std::string line;
  bool anyRefused = false;
  for (std::size_t number = 1;; ++number) {
    const auto next = reader.Next(row);
    if (next == CsvReader::Status::End) break;
    std::optional<std::string> failure;
    if (next == CsvReader::Status::TooLong) {
      failure = "the row is too long";
    } else if (next == CsvReader::Status::Unterminated) {
      failure = "a quoted field is not closed";
    } else if (auto p = BirthFromRow(row, zoneAheadColumn, texts, sources)) {
      failure = Describe(*p);
    } else {
      failure = CalculateBirth(texts, sources, today, reading);
    }
    line.clear();
    if (failure) {
      anyRefused = true;
      err << "tarovel-cli: row " << number << " (line " << reader.line() << "): " << *failure << '\n';
      // Keep the output aligned with the input: a row with the name only.
      if (json) {
        line = "{\"row\":" + std::to_string(number) + ",\"error\":";
        AppendJsonString(line, *failure);
        line += "}\n";
      } else {
        AppendCsvField(line, row.empty() ? std::string() : row[0]);
        line += emptyColumns;
        line += '\n';
      }
    } else if (json) {
      AppendJson(line, reading, nullptr);
    } else {
      AppendCsvRow(line, reading, flags.reading);
    }
    out << line;
    if (next == CsvReader::Status::Unterminated) break;
  }
  return anyRefused ? kRefused : kOk;
}

}  // namespace

int Run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
        PlaceLookup* places) {
  Flags flags;
  if (auto problem = ParseFlags(argc, argv, flags)) {
    err << "tarovel-cli: " << *problem << "\n\n" << kUsageText;
    return kUsage;
  }
  if (flags.help) {
    out << kUsageText;
    return kOk;
  }
  if (argc <= 1) {
    err << kUsageText;
    return kUsage;
  }

  std::optional<modEphemeris::FixedClock> fixed;
  if (const auto it = flags.values.find("--today"); it != flags.values.end()) {
    const auto date = ParseDate(it->second);
    if (!date || !RealGregorianDate(*date)) {
      err << "tarovel-cli: --today \"" << it->second << "\": expected a real date as YYYY-MM-DD\n";
      return kUsage;
    }
    fixed.emplace(modEphemeris::CivilDate{date->year, date->month, date->day});
  }
  // Today is read once: a batch that runs past midnight keeps one "today".
  const modEphemeris::CivilDate today =
      fixed ? fixed->Today() : modEphemeris::DefaultClock().Today();

  if (const auto it = flags.values.find("--batch"); it != flags.values.end()) {
    if (it->second == "-") return RunBatch(in, flags, today, out, err);
    std::ifstream file(it->second, std::ios::binary);
    if (!file) {
      err << "tarovel-cli: --batch \"" << it->second << "\": cannot open the file\n";
      return kUsage;
    }
    return RunBatch(file, flags, today, out, err);
  }
  if (flags.values.count("--place") && !places) {
    err << "tarovel-cli: --place is not available in this build (it needs Qt and libgeonames)\n";
    return kUsage;
  }
  return RunSingle(flags, places, today, out, err);
}

}  // namespace cli
