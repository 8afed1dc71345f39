/*
 * Turns a command line into a result: ParseFlags reads the arguments into Flags and checks how
 * they combine, then Dispatch installs the chosen language, answers --help and --version, fixes
 * one "today", and either hands a CSV batch to RunBatch or computes one birth in RunSingle.
 * RunSingle builds the input from the flags (name, date and time first, then the place from the
 * atlas or from --zone, --lon and --lat), runs CalculateBirth and natal::Make, adds the optional
 * windows, panchanga and transits, and writes everything as text or JSON in one piece. Run wraps
 * Dispatch, drops any installed translator when it returns and turns output that cannot be flushed
 * into its own exit status. The translator set through useLanguage is the one piece of state
 * shared across the run.
 */
#include "cli/Cli.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "birth/BirthData.h"
#include "cli/Batch.h"
#include "cli/Births.h"
#include "cli/Grahas.h"
#include "cli/Output.h"
#include "cli/Panchanga.h"
#include "cli/PlaceLookup.h"
#include "cli/ReadingJson.h"
#include "cli/Vargas.h"
#include "cli/TransitsJson.h"
#include "cli/Windows.h"
#include "engine/Numeric.h"
#include "engine/Texts.h"
#include "signs/LagnaInformation.h"
#include "cli/Periods.h"
#include "engine/Vimshottari.h"
#include "i18n/Translate.h"
#include "planets/Planets.h"
#include "report/Shown.h"
#include "version/Version.h"
#include "zodiac/Zodiac.h"

namespace cli {

namespace {

using birth::BirthInput;
using birth::Field;
using birth::Latitude;
using birth::Longitude;
using birth::Reading;
using birth::ZoneDirection;
using i18n::Arg;
using i18n::Tr;

// The help, in the usual form (a man page is made from it): the synopsis,
// one option a line, then the exit statuses. In English on standard error;
// --help writes it in the user's language.
constexpr char kHelpText[] = TAROVEL_TR("Cli",
    "Usage: tarovel-cli --name NAME --date YYYY-MM-DD --time HH:MM --zone [+|-]H:MM\n"
    "                   --lon LONGITUDE --lat LATITUDE [--dst] [OPTION]...\n"
    "  or:  tarovel-cli --name NAME --date YYYY-MM-DD --time HH:MM --place PLACE [OPTION]...\n"
    "  or:  tarovel-cli --batch FILE [OPTION]...\n"
    "Find the Vedic ascendant (lagna) of a birth, its sign, and the Moon's sidereal\n"
    "longitude, nakshatra and Vimshottari dasha periods.\n"
    "\n"
    "Options:\n"
    "  --name NAME         the person's name (no control characters)\n"
    "  --date YYYY-MM-DD   the date of birth, from 1901 to 2050\n"
    "  --time HH:MM        the local time of birth, from 00:00 to 23:59\n"
    "  --zone [+|-]H:MM    the offset from universal time: + ahead, - behind (unsigned: East ahead)\n"
    "  --dst               daylight saving time was in force\n"
    "  --lon LONGITUDE     DDD:MM followed by E or W, or signed decimal degrees (East positive)\n"
    "  --lat LATITUDE      DD:MM followed by N or S, or signed decimal degrees (North positive)\n"
    "  --place PLACE       \"City[, State][, Country]\" from the atlas, for --zone, --dst, --lon, --lat\n"
    "  --batch FILE        many births from CSV (- for standard input); see Batch input\n"
    "  --jobs N            compute a batch on N threads, 1 to 1024 (default: one a core it may\n"
    "                      use); the output is the same whatever N; one birth ignores it\n"
    "  --today YYYY-MM-DD  the date for the periods running today and for the transits, from\n"
    "                      1800-01-01 to 2399-12-31 (default: the system date)\n"
    "  --reading           add the full reading of the ascendant sign\n"
    "  --periods           add the Vimshottari table: every major period and sub-period of\n"
    "                      the 120-year cycle that holds the birth, with ISO dates; in a CSV\n"
    "                      batch the lords at birth and today: dasha_at_birth ... antara_today\n"
    "  --windows           add the birth time's windows: how far the time could be off with the\n"
    "                      same ascendant sign and Moon, and the signs rising that day\n"
    "  --panchanga         add the panchanga: vara, tithi, nakshatra, yoga and karana, the minutes\n"
    "                      the tithi, yoga and karana last, and the day's sunrise and sunset\n"
    "  --planets           add the nine grahas to batch rows (one birth always has them); in CSV\n"
    "                      the columns sun_lon,sun_sign ... ketu_lon,ketu_sign\n"
    "  --transits          add the transits on --today (the grahas at 12:00 in the birth's zone, with\n"
    "                      their houses from the lagna and the Moon) and Saturn's Sade Sati and\n"
    "                      dhaiya from birth to the 100th birthday (in a batch, JSON only)\n"
    "  --node mean|true    Rahu as the Moon's mean node (the default) or its true node\n"
    "  --vargas            add the sixteen divisional charts, D1 to D60: each body's sign in\n"
    "                      each (JSON: with the planets; CSV: a column per body and chart)\n"
    "  --json              write JSON (one object per line with --batch)\n"
    "  --lang en|hi        the language of the text output: English (the default) or Hindi;\n"
    "                      JSON, CSV and the messages on standard error stay English\n"
    "  -h, --help          show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "Batch input:\n"
    "  A header, then one birth per line:\n"
    "    name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north\n"
    "  optionally followed by ,zone_ahead (1: ahead of universal time whatever the longitude)\n"
    "  and by ,place (the place fills the cells left empty); or the place alone:\n"
    "    name,year,month,day,hour,minute,place\n"
    "  Names in any case. Flags are 0 or 1; the zone columns hold magnitudes. Each input\n"
    "  row gives one output row: CSV ending in an error column (after place_name,\n"
    "  place_lat,place_lon, the place taken, where there is a place column), or a JSON object.\n"
    "\n"
    "Exit status:\n"
    "  0  every birth was computed\n"
    "  1  some birth was refused\n"
    "  2  usage error (an unknown or missing option, a missing value, a batch without its\n"
    "     header), or an input that cannot be read\n"
    "  3  the output could not be written (a full disk, a file-size limit, a closed output)\n");

// After a usage error, as common tools say it: the help is one option away.
constexpr char kTryHelp[] = "Try 'tarovel-cli --help' for more information.\n";

// The parsed command line: each option that takes a value is kept under its own spelling, and a
// repeated option keeps its last value because ParseFlags assigns into the map. A switch can only
// be turned on. node and language start at their defaults and are replaced only after their values
// pass ParseFlags' checks.
struct Flags {
  std::map<std::string, std::string> values;  // option -> value
  bool dst = false, json = false, reading = false, periods = false, planets = false, windows = false, transits = false, help = false, version = false;
  bool vargas = false;
  bool panchanga = false;
  planets::Node node = planets::Node::Mean;
  std::string language = "en";
  std::size_t jobs = 0;  // 0: DefaultJobs()
};

// The languages --lang takes; English is the texts as written.
constexpr const char* kLanguages[] = {"en", "hi"};

// The options, as --help lists them: those that take a value, then the
// switches.
constexpr const char* kValued[] = {"--name", "--date",  "--time",  "--zone", "--lon",
                                   "--lat",  "--place", "--batch", "--jobs", "--today", "--node",
                                   "--lang"};
// Pointers to members let ParseFlags set a switch by looking up its name, and let Suggestion offer
// the same names. "-h" is matched apart from this table, so it is never suggested.
constexpr std::pair<const char*, bool Flags::*> kSwitches[] = {
    {"--dst", &Flags::dst},           {"--reading", &Flags::reading},     {"--periods", &Flags::periods},
    {"--windows", &Flags::windows},   {"--panchanga", &Flags::panchanga}, {"--planets", &Flags::planets},
    {"--transits", &Flags::transits}, {"--vargas", &Flags::vargas},       {"--json", &Flags::json},
    {"--help", &Flags::help},         {"--version", &Flags::version},
};

// The edits (a letter added, dropped or changed, or two swapped) that make
// one word the other, counted up to `most` + 1.
std::size_t EditsBetween(std::string_view a, std::string_view b, std::size_t most) {
  // Two words whose lengths differ by n need at least n edits, so a length gap beyond `most`
  // settles the answer without building the table.
  if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > most) return most + 1;
  // three rows of the table: two back, one back, this one
  std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  // Row zero of the table: turning an empty prefix of `a` into the first j letters of `b` takes j
  // insertions.
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t changed = a[i - 1] == b[j - 1] ? 0 : 1;
      // The cheapest of dropping a[i-1], adding b[j-1], or keeping or changing the letter in
      // place.
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + changed});
      // Two neighbouring letters swapped cost one edit, read from the row two back: "plantes"
      // against "planets" gives 1, where plain adds, drops and changes would give 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) row[j] = std::min(row[j], before[j - 2] + 1);
    }
    // The three buffers rotate, so `last` ends up holding the finished row. The old `before`
    // becomes the next `row`, and each of its cells is written again before it is read.
    std::swap(before, last);
    std::swap(last, row);
  }
  // An empty `a` skips the loop and gives b.size(), which this line caps the same way.
  return std::min(last[b.size()], most + 1);
}

// " (did you mean --planets?)" for an option a slip away from a real one,
// dashes and case aside: a letter or two for a long name, one for a short
// one; nothing where none is that close.
std::string Suggestion(std::string_view unknown) {
  // Drops the leading dashes and lowercases, so "-Planets", "--planets" and "planets" compare
  // alike. A word of dashes only becomes empty, because npos is clamped to the size.
  const auto bare = [](std::string_view option) {
    std::string word(option.substr(std::min(option.find_first_not_of('-'), option.size())));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
  };
  const std::string typed = bare(unknown);
  std::vector<const char*> nearest;
  // Starts above the largest allowance of 2, so the first match within its allowance always sets
  // it.
  std::size_t best = 3;
  const auto consider = [&](const char* option) {
    const std::string word = bare(option);
    // The slack grows with the length of the real option: "dst" and "json" allow one edit,
    // "planets" and "periods" two.
    const std::size_t allowed = std::clamp<std::size_t>(word.size() / 3, 1, 2);
    const std::size_t edits = EditsBetween(typed, word, allowed);
    // Only the closest options survive. A closer match clears the ties found so far, and an equal
    // one joins them.
    if (edits > allowed || edits > best) return;
    if (edits < best) nearest.clear();
    best = edits;
    nearest.push_back(option);
  };
  for (const char* option : kValued) consider(option);
  for (const auto& [option, flag] : kSwitches) consider(option);
  if (nearest.empty()) return {};
  std::string text = " (did you mean ";
  for (std::size_t i = 0; i < nearest.size(); ++i)
    (text += i == 0 ? "" : i + 1 == nearest.size() ? " or " : ", ") += nearest[i];
  return text + "?)";
}

// ---- one birth from flags ----------------------------------------------------

// "28:37N", or signed decimal degrees ("28.6167"), rounded to the minute as
// the form holds them.
std::optional<Problem> Coordinate(const std::string& flag, const std::string& text, char positive, char negative,
                                  int& deg, int& min, bool& hemisphere, std::ostream& err) {
  // The same message serves both forms, and its width hint comes from the axis: "DDD" for
  // longitude (E/W), "DD" for latitude.
  const std::string expected = std::string("expected ") + (positive == 'E' ? "DDD" : "DD") + ":MM followed by " +
                               positive + " or " + negative + ", or signed decimal degrees";
  // Without a colon the text must be a signed decimal. Only digits, signs and dots are let through
  // to ParseNumber.
  if (text.find(':') == std::string::npos) {
    const bool plain = !text.empty() && text.find_first_not_of("+-.0123456789") == std::string::npos;
    const auto degrees = plain ? engine::ParseNumber(text) : std::nullopt;
    if (!degrees) return Problem{flag, text, expected};
    // beyond any place on Earth: the usual check refuses it, by these degrees
    const birth::WholeMinutes whole = birth::ToWholeMinutes(*degrees);  // within 1000 degrees
    deg = static_cast<int>(whole.degrees);
    min = static_cast<int>(whole.minutes);
    // A negative value that rounds to zero minutes counts as the positive side, so "-0.001"
    // becomes 0:00 E and not 0:00 W.
    hemisphere = !(*degrees < 0) || whole.Total() == 0;
    // A note only when rounding moved the value: 28.6167 degrees is 1717.002 minutes, taken as
    // 28:37, and the note is written. 28.5 is exactly 1710 minutes, so it passes silently.
    if (std::fabs(*degrees) * 60 != static_cast<double>(whole.Total()))
      err << "tarovel-cli: note: " << flag << ' ' << text << " is taken as "
          << DegreesText(deg, min, hemisphere ? positive : negative) << ", to the nearest minute\n";
    return std::nullopt;
  }
  // In the colon form the last character is the hemisphere letter, in either case. The text holds
  // a colon, so it is not empty. A missing letter leaves a digit here, which is refused.
  const char h = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
  const std::string_view body = std::string_view(text).substr(0, text.size() - 1);
  const auto colon = body.find(':');
  const auto a = body.substr(0, colon), b = body.substr(colon + 1);
  // The five-digit cap keeps the unchecked SmallNumber dereferences below within reach. Degree and
  // minute ranges are not checked here; the later checks refuse them.
  if ((h != positive && h != negative) || !AllDigits(a) || !AllDigits(b) || a.size() > 5 || b.size() > 5)
    return Problem{flag, text, expected};
  deg = *SmallNumber(a);
  min = *SmallNumber(b);
  hemisphere = h == positive;
  return std::nullopt;
}

// One birth built from the flags. sources records which flag and text gave each field, so a
// refusal can name what the user typed. place is set only on the --place path.
struct Birth {
  BirthInput input;
  Sources sources;
  std::optional<PlaceFill> place;
};

// "12:05" as two runs of at most five digits; nothing for anything else.
std::optional<std::pair<std::string_view, std::string_view>> DigitsAroundColon(std::string_view text) {
  const auto colon = text.find(':');
  const std::string_view a = text.substr(0, colon);
  const std::string_view b = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
  // The callers dereference SmallNumber on both halves without a check, relying on this test of
  // digits and length.
  if (!AllDigits(a) || !AllDigits(b) || a.size() > 5 || b.size() > 5) return std::nullopt;
  return std::pair{a, b};
}

// The moment of birth a place's zone is worked out for.
struct LocalMoment {
  Date date{};
  int hour = 0, minute = 0;
};

// --name, --date and --time into the input.
std::optional<Problem> NameDateTimeFromFlags(const Flags& f, BirthInput& in, LocalMoment& moment) {
  // Dispatch runs MissingOption before RunSingle, so these three exist and at() does not throw.
  const std::string& name = f.values.at("--name");
  const std::string& date = f.values.at("--date");
  const std::string& time = f.values.at("--time");
  // The name is checked as typed and stored with its surrounding blanks trimmed.
  if (auto p = NameProblem("--name", name)) return p;
  in.name = engine::TrimBlanks(name);
  const auto d = ParseDate(date);
  if (!d) return Problem{"--date", date, "expected YYYY-MM-DD"};
  const auto hhmm = DigitsAroundColon(time);
  if (!hhmm) return Problem{"--time", time, "expected HH:MM"};
  // The local moment is kept apart from the input because the atlas needs it to choose the zone
  // and daylight saving in force then.
  moment = {*d, *SmallNumber(hhmm->first), *SmallNumber(hhmm->second)};
  if (const auto fault = SetDateTime(in, *d, moment.hour, moment.minute))
    return fault->time ? Problem{"--time", time, fault->reason} : Problem{"--date", date, fault->reason};
  return std::nullopt;
}

// --place: the place and zone as the atlas gives them for the moment.
std::optional<Problem> PlaceFromAtlasFlag(const Flags& f, PlaceLookup& places, const LocalMoment& m, Birth& b) {
  BirthInput& in = b.input;
  const std::string& place = f.values.at("--place");
  // Before the atlas only the name and date have sources, since those are all CheckBeforeAtlas can
  // fault.
  b.sources = {{Field::Name, {"--name", f.values.at("--name")}}, {Field::Date, {"--date", f.values.at("--date")}}};
  if (auto p = CheckBeforeAtlas(in, b.sources)) return p;
  // emplace() creates the fill the atlas writes into. On failure the function returns here with
  // the problem, and nothing is copied into the input.
  if (auto p = PlaceFromAtlas(places, "--place", place, m.date, m.hour, m.minute, false, b.place.emplace())) return p;
  const PlaceFill& fill = *b.place;
  in.latitude = fill.latitude;
  in.longitude = fill.longitude;
  in.zone = fill.zone;
  in.dst = fill.dst;
  // From here on the zone and coordinate fields are traced to --place, so a later refusal of them
  // names the place string.
  for (Field field : {Field::ZoneHour, Field::LonDeg, Field::LonMin, Field::LatDeg, Field::LatMin})
    b.sources[field] = {"--place", place};
  return std::nullopt;  // the rest of the checks come with the calculation
}

// --zone, --lon, --lat and --dst as typed.
std::optional<Problem> PlaceFromTypedFlags(const Flags& f, Birth& b, std::ostream& err) {
  BirthInput& in = b.input;
  const std::string& zone = f.values.at("--zone");
  const std::string& lon = f.values.at("--lon");
  const std::string& lat = f.values.at("--lat");

  // +H:MM ahead of universal time, -H:MM behind it, no sign: the hemisphere
  // decides.
  std::string_view zoneText = zone;
  // sign stays 0 when the zone has no leading '+' or '-', and the sign is stripped before the
  // digits are read.
  const char sign = !zoneText.empty() && (zoneText.front() == '+' || zoneText.front() == '-') ? zoneText.front() : 0;
  if (sign) zoneText.remove_prefix(1);
  const auto hhmm = DigitsAroundColon(zoneText);
  if (!hhmm) return Problem{"--zone", zone, "expected H:MM, +H:MM or -H:MM"};
  // Only '+' forces the zone ahead. Both '-' and no sign leave the direction to the longitude,
  // which is why a '-' zone is then checked against an East longitude.
  in.zone = {*SmallNumber(hhmm->first), *SmallNumber(hhmm->second),
             sign == '+' ? ZoneDirection::Ahead : ZoneDirection::FromLongitude};

  Longitude& lonIn = in.longitude;
  Latitude& latIn = in.latitude;
  if (auto p = Coordinate("--lon", lon, 'E', 'W', lonIn.degrees, lonIn.minutes, lonIn.east, err)) return p;
  if (auto p = Coordinate("--lat", lat, 'N', 'S', latIn.degrees, latIn.minutes, latIn.north, err)) return p;
  in.dst = f.dst;
  // Exactly 0:00 counts as East by Coordinate's rule, so it is exempt, and a '-' zone stays
  // allowed on the Greenwich meridian itself.
  if (sign == '-' && lonIn.east && (lonIn.degrees != 0 || lonIn.minutes != 0)) {
    // East of Greenwich an unsigned zone is ahead: "behind" has no way in.
    return Problem{"--zone", zone, "a zone behind universal time needs a longitude West of Greenwich"};
  }

  // The sources are set only once every flag has parsed, in one assignment that replaces the whole
  // map.
  b.sources = {{Field::Name, {"--name", f.values.at("--name")}}, {Field::ZoneHour, {"--zone", zone}},
               {Field::LonDeg, {"--lon", lon}}, {Field::LonMin, {"--lon", lon}},
               {Field::LatDeg, {"--lat", lat}}, {Field::LatMin, {"--lat", lat}},
               {Field::Date, {"--date", f.values.at("--date")}}};
  return std::nullopt;
}

// The atlas path dereferences places. Dispatch refuses --place before this point when places is
// null.
std::optional<Problem> BirthFromFlags(const Flags& f, PlaceLookup* places, Birth& b, std::ostream& err) {
  LocalMoment moment;
  if (auto p = NameDateTimeFromFlags(f, b.input, moment)) return p;
  if (f.values.count("--place")) return PlaceFromAtlasFlag(f, *places, moment, b);
  return PlaceFromTypedFlags(f, b, err);
}

// One "label: value" line per sign field, in the order of signs::kSignFields.
void AppendReading(std::string& out, const signs::SignRecord& sign) {
  out += Tr("Cli", "Reading of the ascendant sign:\n");
  for (const auto& field : signs::kSignFields) {
    out += "  ";
    out += signs::ShownLabel(field);
    out += ": ";
    out += signs::ShownValue(sign, field);
    out += '\n';
  }
}

// A value of the engine as shown; nothing where the engine gave none.
template <class Value, class Show>
std::string Shown(const std::optional<Value>& value, Show show) {
  return value ? show(*value) : std::string();
}

// The nakshatra's name in the user's language; exactly 360 degrees names none.
std::string NakshatraName(const zodiac::NakshatraPlace& place) {
  // An index equal to kNakshatraCount, the position reached at exactly 360 degrees, has no name
  // and shows an empty value.
  return place.index < zodiac::kNakshatraCount ? Tr("Nakshatra", zodiac::Name(zodiac::NakshatraAt(place.index)))
                                               : std::string();
}

// Writes the chart as "label: value" lines: name, optional place, ascendant, optional reading, the
// geocentric and topocentric Moon, then today's periods and the Moon sign. An engine value left
// empty shows as an empty value after its label.
void AppendText(std::string& out, const natal::Chart& chart, bool reading, const PlaceFill* place) {
  const auto line = [&out](const std::string& label, const std::string& value) {
    out += label;
    out += ": ";
    out += value;
    out += '\n';
  };
  line(Tr("Cli", "Name"), chart.input.name);
  if (place) {
    // the flags that give the same place by hand
    out += Arg(Tr("Cli", "Place: %1 (--lat %2 --lon %3)\n"),
               {place->shownLabel.empty() ? place->label : place->shownLabel, LatitudeText(*place),
                LongitudeText(*place)});
    out += (place->shownNote.empty() ? place->note : place->shownNote) + '\n';
  }
  line(Tr("Cli", "Ascendant"), Shown(chart.ascendantDegrees, report::ShownLongitude));
  line(Tr("Cli", "Ascendant sign"), chart.ascendantSign ? Tr("SignAbbrev", zodiac::Abbrev(*chart.ascendantSign)) : "");
  if (reading) AppendReading(out, chart.sign);
  // Each Moon as the engine writes it, with its pada and its lords written
  // out; the names and words in the user's language.
  for (const Moon moon : {Moon::Geocentric, Moon::Topocentric}) {
    const bool geo = moon == Moon::Geocentric;
    const std::string who = geo ? Tr("Cli", "Moon") : Tr("Cli", "Topocentric Moon");
    const auto labelled = [&who](const std::string& pattern) { return Arg(pattern, {who}); };
    const natal::EngineMoon& m = geo ? chart.moon : chart.topocentricMoon;
    const engine::MoonValues& values = m.values;
    line(labelled(Tr("Cli", "%1 longitude")), Shown(m.longitudeDegrees, report::ShownLongitude));
    line(labelled(Tr("Cli", "%1 nakshatra")), Shown(values.nakshatra, NakshatraName));
    // The pada is always written as a number, even where the other Moon values are empty.
    line(labelled(Tr("Cli", "%1 nakshatra pada")), std::to_string(NakshatraPada(chart, moon)));
    line(labelled(Tr("Cli", "%1 periods at birth")), Shown(values.periodsAtBirth, report::ShownLords));
    line(labelled(Tr("Cli", "%1 periods at birth in full")), Shown(values.periodsAtBirth, engine::FullLordNames));
    line(labelled(Tr("Cli", "%1 next dasha")), Shown(values.nextDasha, report::ShownNextDasha));
    line(labelled(Tr("Cli", "%1 next dasha in full")), NextDashaInFull(chart, moon));
  }
  const engine::MoonValues& geo = chart.moon.values;
  const engine::MoonValues& topo = chart.topocentricMoon.values;
  line(Tr("Cli", "Dasha balance difference"), Shown(chart.balanceDifference, report::ShownBalanceDifference));
  line(Tr("Cli", "Moon periods today"), Shown(geo.periodsNow, report::ShownLords));
  line(Tr("Cli", "Moon periods today in full"), Shown(geo.periodsNow, engine::FullLordNames));
  line(Tr("Cli", "Topocentric Moon periods today"), Shown(topo.periodsNow, report::ShownLords));
  line(Tr("Cli", "Topocentric Moon periods today in full"), Shown(topo.periodsNow, engine::FullLordNames));
  line(Tr("Cli", "Moon sign"), Shown(chart.moonSign, [](zodiac::Sign sign) {
         return Tr("MoonSign", engine::MoonSignText(sign));
       }));
}

// Computes and writes one birth. Each refusal writes one message to err and returns kRefused
// before anything reaches out, because the text is gathered in full and written only at the end.
int RunSingle(const Flags& f, PlaceLookup* places, const engine::CivilDate& today, std::ostream& out,
              std::ostream& err) {
  Birth b;
  if (auto p = BirthFromFlags(f, places, b, err)) {
    err << "tarovel-cli: " << Describe(*p) << '\n';
    return kRefused;
  }
  Reading reading;
  if (auto failure =
          CalculateBirth(b.input, today, birth::SignCopy::Copy, reading, [&] { return b.sources; })) {
    err << "tarovel-cli: " << *failure << '\n';
    return kRefused;
  }
  // The place's clocks where the atlas gave the zone: every time is read on them.
  if (b.place && b.place->clocks) reading.clocks = *b.place->clocks;
  natal::Chart chart = natal::Make(reading, {f.node});
  // Both outputs dereference the grahas, so a chart without them or with ok false is refused here.
  if (!chart.grahas || !chart.grahas->ok) {
    err << "tarovel-cli: the planets could not be computed ("
        << (chart.grahas ? chart.grahas->error : std::string("the engine gave no ascendant or no Moon")) << ")\n";
    return kRefused;
  }
  // Windows, panchanga and transits are computed only when asked for, and panchanga and transits
  // can still refuse the birth.
  const std::optional<birth::TimeWindows> windows = f.windows ? natal::TimeWindowsOf(chart) : std::nullopt;
  std::optional<panchanga::Panchanga> days;
  if (f.panchanga) {
    days = panchanga::Compute(chart);
    if (!days->ok) {
      err << "tarovel-cli: the panchanga could not be computed (" << days->error << ")\n";
      return kRefused;
    }
  }
  const panchanga::Panchanga* shownDays = days ? &*days : nullptr;
  std::optional<transits::Transits> transits;
  if (f.transits) {
    transits = transits::Compute(chart, today, f.node);
    if (!transits->ok) {
      err << "tarovel-cli: the transits could not be computed (" << transits->error << ")\n";
      return kRefused;
    }
  }
  // Runs after every step that can refuse and before the positions are read for output.
  natal::PlaceGrahasAgainIfFilesDamaged(chart);
  const planets::Positions& grahas = *chart.grahas;
  const PlaceFill* place = b.place ? &*b.place : nullptr;
  std::string text;
  // JSON takes everything in one call with pointers that are null for the parts not computed. The
  // analytic note goes to standard error, so the JSON line stays intact.
  if (f.json) {
    AppendReadingJson(text, reading, chart,
                      {true, &grahas, windows ? &*windows : nullptr, place, &chart.sign, f.vargas, shownDays,
                       transits ? &*transits : nullptr});
    if (grahas.analytic) err << "tarovel-cli: note: " << AnalyticNote() << '\n';
  } else {
    // Text output in a fixed order: chart, planets (always), then vargas, windows, panchanga,
    // periods and transits as asked.
    AppendText(text, chart, f.reading, place);
    AppendPlanetsText(text, grahas);
    if (f.vargas) AppendVargasText(text, grahas);
    if (windows) AppendWindowsText(text, *windows);
    if (days) AppendPanchangaText(text, chart, *days);
    if (f.periods) AppendPeriodsText(text, chart);
    if (transits) AppendTransitsText(text, *transits);
  }
  out << text;
  return kOk;
}

// ---- the command line --------------------------------------------------------

// An option one birth cannot do without: a usage error, as the help says.
// The place's three can all come from --place instead.
std::optional<std::string> MissingOption(const Flags& f) {
  // Reports the first missing option in the order the help lists them. With --place, the zone and
  // coordinates are not required.
  for (const char* flag : {"--name", "--date", "--time"})
    if (!f.values.count(flag)) return std::string(flag) + " is missing";
  if (f.values.count("--place")) return std::nullopt;
  for (const char* flag : {"--zone", "--lon", "--lat"})
    if (!f.values.count(flag))
      return std::string(flag) +
             " is missing (give --zone, --lon and --lat, or --place \"City, State, Country\" to take them from "
             "the atlas)";
  return std::nullopt;
}

// Reads every argument into Flags, then checks the values of --node, --lang and --jobs and the
// combinations. The first problem is returned as a message, and its absence means success.
std::optional<std::string> ParseFlags(int argc, const char* const* argv, Flags& f) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::optional<std::string> inlineValue;
    // Only arguments that start with "--" split at '=': "--name=Ann" gives the value "Ann".
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg.resize(eq);
    }
    // "-h" is the short form of --help. Any other argument, including one without dashes, must be
    // a listed option or it is reported as unknown.
    bool* toggle = arg == "-h" ? &f.help : nullptr;
    for (const auto& [option, flag] : kSwitches)
      if (arg == option) toggle = &(f.*flag);
    if (toggle) {
      // A switch written as "--json=1" is refused and not silently ignored.
      if (inlineValue) return arg + " takes no value";
      *toggle = true;
      continue;
    }
    bool known = false;
    for (const char* name : kValued) known = known || arg == name;
    if (!known) {
      std::string message = "unknown option ";
      AppendShown(message, arg);
      return message + Suggestion(arg);
    }
    if (inlineValue) {
      f.values[arg] = *inlineValue;
    } else {
      if (i + 1 >= argc) return arg + " needs a value";
      // The next argument is taken as the value whatever it looks like: "--name --date" sets the
      // name to "--date".
      f.values[arg] = argv[++i];
    }
  }
  // These checks run after the loop, so the order of the options on the line does not matter.
  if (const auto node = f.values.find("--node"); node != f.values.end()) {
    const auto chosen = NodeOfFlag(node->second);
    if (!chosen) {
      std::string message = "--node \"";
      AppendShown(message, node->second);
      return message + "\": expected mean or true";
    }
    f.node = *chosen;
  }
  if (const auto lang = f.values.find("--lang"); lang != f.values.end()) {
    bool offered = false;
    for (const char* code : kLanguages) offered = offered || lang->second == code;
    if (!offered) {
      std::string message = "--lang \"";
      AppendShown(message, lang->second);
      return message + "\": expected en or hi";
    }
    f.language = lang->second;
  }
  if (const auto jobs = f.values.find("--jobs"); jobs != f.values.end()) {
    const std::string& n = jobs->second;
    // More than four characters is refused before SmallNumber is called, and the count must then
    // lie from 1 to kMostJobs.
    const auto count = n.size() <= 4 ? SmallNumber(n) : std::nullopt;
    if (!count || *count < 1 || static_cast<std::size_t>(*count) > kMostJobs) {
      std::string message = "--jobs \"";
      AppendShown(message, n);
      return message + "\": expected a whole number from 1 to " + std::to_string(kMostJobs);
    }
    f.jobs = static_cast<std::size_t>(*count);
  }
  // A batch takes every birth field from its rows, so the single-birth options and --dst conflict
  // with it.
  if (f.values.count("--batch")) {
    for (const char* single : {"--name", "--date", "--time", "--zone", "--lon", "--lat", "--place"})
      if (f.values.count(single)) return std::string("--batch cannot be combined with ") + single;
    if (f.dst) return "--batch cannot be combined with --dst (use the dst column)";
    if (f.vargas && f.json && !f.planets)
      return "--vargas in a JSON batch needs --planets (the vargas go with each graha)";
    if (f.transits && !f.json) return "--transits in a batch needs --json (the transits do not fit a CSV row)";
  }
  // --place fills the zone, the coordinates and daylight saving, so a second source for any of
  // them is refused.
  if (f.values.count("--place")) {
    // the atlas fills these; a second source would leave one of them unused
    for (const char* filled : {"--zone", "--lon", "--lat"})
      if (f.values.count(filled)) return std::string("--place cannot be combined with ") + filled;
    if (f.dst) return "--place cannot be combined with --dst (the atlas decides daylight saving)";
  }
  return std::nullopt;
}

// The order of steps matters here. Parse errors are reported in English before any language is
// installed. --help comes after the language, so it can be translated, and it wins over --version.
// A bare command writes the English help to err and returns kUsage. Today is fixed before the
// batch and single paths split.
int Dispatch(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
             PlaceLookup* places, const UseLanguage& useLanguage) {
  Flags flags;
  if (auto problem = ParseFlags(argc, argv, flags)) {
    err << "tarovel-cli: " << *problem << '\n' << kTryHelp;
    return kUsage;
  }
  // English is the texts as written and needs no translator. Any other language needs a loader,
  // and that loader must succeed.
  if (flags.language != kLanguages[0]) {
    if (!useLanguage) {
      err << "tarovel-cli: --lang " << flags.language << " is not available in this build (it has no translations)\n";
      return kUsage;
    }
    if (!useLanguage(flags.language)) {
      err << "tarovel-cli: --lang " << flags.language << ": the translations cannot be loaded\n";
      return kUsage;
    }
  }
  if (places) places->SetLanguage(flags.language);  // names of places in it are taken too
  if (flags.help) {
    out << Tr("Cli", kHelpText);
    return kOk;
  }
  if (flags.version) {
    out << "tarovel-cli " << version::kVersion << '\n';
    return kOk;
  }
  // argc <= 1 means no arguments at all. Help and version have already been handled, so any
  // argument gets past this point.
  if (argc <= 1) {
    err << kHelpText;
    return kUsage;
  }

  std::optional<engine::FixedClock> fixed;
  if (const auto it = flags.values.find("--today"); it != flags.values.end()) {
    const auto date = ParseDate(it->second);
    // Two checks, each with its own message: the date must exist in the calendar, then lie within
    // the span planets::IsSkyDate accepts.
    if (!date || !engine::IsRealDate({date->year, date->month, date->day})) {
      err << "tarovel-cli: " << Describe({"--today", it->second, "expected a real date as YYYY-MM-DD"}) << '\n';
      return kUsage;
    }
    // the transits' dates, for the periods too: one "today" for both
    if (!planets::IsSkyDate({date->year, date->month, date->day})) {
      err << "tarovel-cli: " << Describe({"--today", it->second, planets::SkyDatesRefusal()}) << '\n';
      return kUsage;
    }
    fixed.emplace(engine::CivilDate{date->year, date->month, date->day});
  }
  // Today is read once: a batch that runs past midnight keeps one "today".
  const engine::CivilDate today = fixed ? fixed->Today() : engine::DefaultClock().Today();

  if (const auto it = flags.values.find("--batch"); it != flags.values.end()) {
    BatchOptions options{flags.json, flags.reading, flags.periods, today};
    options.planets = flags.planets;
    options.windows = flags.windows;
    options.vargas = flags.vargas;
    options.panchanga = flags.panchanga;
    options.transits = flags.transits;
    options.node = flags.node;
    // A jobs value of 0 means --jobs was not given; a given value is never 0 because ParseFlags
    // refuses it.
    options.jobs = flags.jobs ? flags.jobs : DefaultJobs();
    // "-" reads the batch from the input stream passed to Run and opens no file.
    if (it->second == "-") return RunBatch(in, options, out, err, places);
    std::ifstream file(it->second, std::ios::binary);
    // A folder is refused by name because opening one may not fail by itself. The ignored error
    // code keeps is_directory from throwing, and a failed check falls through to the open test.
    if (std::error_code ignored; std::filesystem::is_directory(it->second, ignored)) {
      err << "tarovel-cli: " << Describe({"--batch", it->second, "a folder, not a file"}) << '\n';
      return kUsage;
    }
    if (!file) {
      err << "tarovel-cli: " << Describe({"--batch", it->second, "cannot open the file"}) << '\n';
      return kUsage;
    }
    return RunBatch(file, options, out, err, places);
  }
  // Missing options are checked only for one birth, after the batch path has returned.
  if (auto missing = MissingOption(flags)) {
    err << "tarovel-cli: " << *missing << '\n' << kTryHelp;
    return kUsage;
  }
  if (flags.values.count("--place") && !places) {
    err << "tarovel-cli: --place is not available in this build (it needs Qt and libgeonames)\n";
    return kUsage;
  }
  return RunSingle(flags, places, today, out, err);
}

}  // namespace

// The public entry point. Its result is the status of Dispatch, unless the output could not be
// flushed.
int Run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
        PlaceLookup* places, const UseLanguage& useLanguage) {
  // The destructor resets the translator on every way out of Run, so a language installed by
  // --lang does not outlive this call.
  struct EnglishAgain {  // a language --lang installed goes with this run
    ~EnglishAgain() { i18n::SetTranslator(nullptr); }
  } englishAgain;
  const int status = Dispatch(argc, argv, in, out, err, places, useLanguage);
  // Lost output is a failure of its own, whatever was computed: a full disk
  // must not pass for a finished batch.
  if (out.flush()) return status;
  // When out writes through a FileOutput that recorded an error number, the system's text for it
  // is shown. Any other stream gets the generic message.
  const auto* file = dynamic_cast<const FileOutput*>(out.rdbuf());
  err << "tarovel-cli: cannot write the output: "
      << (file && file->error() ? std::strerror(file->error()) : "the output stream failed") << '\n';
  return kOutputLost;
}

}  // namespace cli
