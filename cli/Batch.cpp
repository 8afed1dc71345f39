#include "cli/Batch.h"

#include <sched.h>

#include "cli/Periods.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/Births.h"
#include "cli/Cli.h"
#include "cli/CsvReader.h"
#include "cli/Grahas.h"
#include "cli/Output.h"
#include "cli/ReadingJson.h"
#include "cli/Panchanga.h"
#include "cli/Vargas.h"
#include "cli/InOrder.h"
#include "cli/Windows.h"
#include "engine/Numeric.h"
#include "engine/Texts.h"
#include "planets/Planets.h"
#include "signs/LagnaInformation.h"
#include "zodiac/Zodiac.h"

namespace cli {

namespace {

using birth::Field;

// The columns a batch may have, in the order they come.
enum Column : std::size_t {
  kName, kYear, kMonth, kDay, kHour, kMinute,
  kZoneHour, kZoneMinute, kDst, kLonDeg, kLonMin, kEast, kLatDeg, kLatMin, kNorth,
  kZoneAhead, kPlace, kColumnCount
};
constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "name",    "year",    "month",   "day",     "hour",    "minute",  "zone_hour", "zone_minute", "dst",
    "lon_deg", "lon_min", "east",    "lat_deg", "lat_min", "north",   "zone_ahead", "place"};

constexpr std::string_view kHeaderMessage =
    "the batch must begin with the header\n"
    "  name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north\n"
    "(optionally followed by ,zone_ahead and by ,place) or\n"
    "  name,year,month,day,hour,minute,place\n";
constexpr std::size_t kMaxHeaderBytes = 4096;

constexpr std::string_view kCsvOutputHeader =
    "name,ascendant,ascendant_sign,moon_longitude,nakshatra,periods_at_birth,next_dasha,moon_sign";
constexpr std::size_t kCsvOutputColumns = 8;
// Where a place column was read: the place each row took from the atlas, so
// that a name the atlas matched unexpectedly shows.
constexpr std::string_view kCsvPlaceHeader = ",place_name,place_lat,place_lon";
constexpr std::size_t kCsvPlaceColumns = 3;

// Where each column is in a row, or -1 when the header has none.
struct Layout {
  std::array<int, kColumnCount> at{};
  std::size_t columns = 0;
  bool Has(Column c) const { return at[c] >= 0; }
};

std::optional<Layout> LayoutOf(const std::vector<std::string_view>& header) {
  Layout layout;
  layout.at.fill(-1);
  layout.columns = header.size();
  // names as spreadsheets may capitalise them
  const auto is = [&](std::size_t i, Column c) {
    if (i >= header.size() || header[i].size() != kColumnNames[c].size()) return false;
    for (std::size_t k = 0; k < header[i].size(); ++k)
      if (std::tolower(static_cast<unsigned char>(header[i][k])) != kColumnNames[c][k]) return false;
    return true;
  };
  for (std::size_t c = kName; c <= kMinute; ++c) {
    if (!is(c, Column(c))) return std::nullopt;
    layout.at[c] = static_cast<int>(c);
  }
  std::size_t next = kZoneHour;
  if (is(next, kPlace) && header.size() == next + 1) {  // the place alone
    layout.at[kPlace] = static_cast<int>(next);
    return layout;
  }
  for (std::size_t c = kZoneHour; c <= kNorth; ++c, ++next) {
    if (!is(next, Column(c))) return std::nullopt;
    layout.at[c] = static_cast<int>(next);
  }
  for (Column optional : {kZoneAhead, kPlace})
    if (is(next, optional)) layout.at[optional] = static_cast<int>(next++);
  if (next != header.size()) return std::nullopt;
  return layout;
}

// One row's cells by column, trimmed; those the atlas filled are empty, and
// their values are in `fill`.
struct Row {
  std::array<std::string_view, kColumnCount> cell;
  std::array<bool, kColumnCount> fromPlace{};
  std::array<int, kColumnCount> number{};
  std::string_view name;  // untrimmed, as the name box holds it
  PlaceFill fill;
  bool placed = false;  // the atlas was asked and answered
};

// The sources of a refused check, built only for a row that is refused.
Sources SourcesOf(const Row& r) {
  const auto source = [&](Column c, std::string name, std::string value) {
    return r.fromPlace[c] ? std::pair<std::string, std::string>("place", std::string(r.cell[kPlace]))
                          : std::pair<std::string, std::string>(std::move(name), std::move(value));
  };
  const auto cell = [&](Column c) { return std::string(r.cell[c]); };
  // the place's minutes as the cell would have held them
  const std::string zoneMinute = r.fromPlace[kZoneMinute] ? std::to_string(r.fill.zone.minutes) : cell(kZoneMinute);
  return {{Field::Name, {"name", cell(kName)}},
          {Field::ZoneHour, source(kZoneHour, "zone", cell(kZoneHour) + ":" + zoneMinute)},
          {Field::LonDeg, source(kLonDeg, "lon_deg", cell(kLonDeg))},
          {Field::LonMin, source(kLonMin, "lon_min", cell(kLonMin))},
          {Field::LatDeg, source(kLatDeg, "lat_deg", cell(kLatDeg))},
          {Field::LatMin, source(kLatMin, "lat_min", cell(kLatMin))},
          {Field::Date, {"date", cell(kYear) + "-" + cell(kMonth) + "-" + cell(kDay)}}};
}

Problem CellProblem(const Row& r, Column c, const char* reason) {
  return Problem{std::string(kColumnNames[c]), std::string(r.cell[c]), reason};
}

// A whole number of at most five digits (a zone may carry a minus, which is
// dropped: the zone columns hold magnitudes).
std::optional<Problem> Whole(Row& r, Column c, bool allowMinus = false) {
  std::string_view v = r.cell[c];
  if (allowMinus && !v.empty() && v.front() == '-') v.remove_prefix(1);
  if (v.empty() || v.size() > 5) return CellProblem(r, c, "expected a whole number");
  int value = 0;
  for (const char digit : v) {
    if (digit < '0' || digit > '9') return CellProblem(r, c, "expected a whole number");
    value = value * 10 + (digit - '0');
  }
  r.number[c] = value;
  return std::nullopt;
}

// A number cell, or the place's number where the atlas filled it.
std::optional<Problem> Number(Row& r, Column c, int fromPlace, int& out, bool allowMinus = false) {
  if (r.fromPlace[c]) {
    out = fromPlace;
    return std::nullopt;
  }
  if (auto p = Whole(r, c, allowMinus)) return p;
  out = r.number[c];
  return std::nullopt;
}

// A 0 or 1 cell, or the place's flag where the atlas filled it.
std::optional<Problem> Flag(Row& r, Column c, bool fromPlace, bool& out) {
  if (r.fromPlace[c]) {
    out = fromPlace;
    return std::nullopt;
  }
  const std::string_view v = r.cell[c];
  if (v != "0" && v != "1") return CellProblem(r, c, "expected 0 or 1");
  out = v == "1";
  return std::nullopt;
}

// Asks the atlas for the cells left empty, as --place fills the flags.
std::optional<Problem> FillFromPlace(Row& r, const Layout& layout, const Date& d, const birth::BirthInput& in,
                                     PlaceLookup& places) {
  static constexpr Column kFillable[] = {kZoneHour, kZoneMinute, kDst,    kLonDeg, kLonMin,
                                         kEast,     kLatDeg,     kLatMin, kNorth,  kZoneAhead};
  bool wanted = false;
  for (Column c : kFillable)
    wanted = wanted || (r.cell[c].empty() && (c != kZoneAhead || layout.Has(kZoneAhead)));
  if (!wanted) return std::nullopt;
  if (r.cell[kPlace].empty()) {
    if (layout.Has(kZoneHour)) return std::nullopt;  // the usual checks say what is missing
    return Problem{"place", "", "no place given"};
  }
  const Sources early{{Field::Name, {"name", std::string(r.cell[kName])}},
                      {Field::Date, {"date", std::string(r.cell[kYear]) + "-" + std::string(r.cell[kMonth]) + "-" +
                                                 std::string(r.cell[kDay])}}};
  if (auto p = CheckBeforeAtlas(in, early)) return p;
  if (auto p = PlaceFromAtlas(places, "place", std::string(r.cell[kPlace]), d, r.number[kHour], r.number[kMinute],
                              true, r.fill))
    return p;
  r.placed = true;
  for (Column c : kFillable) r.fromPlace[c] = r.cell[c].empty();
  return std::nullopt;
}

// The date and time cells, checked as the main window's lists hold them.
std::optional<Problem> ReadDateTime(Row& r, birth::BirthInput& in, Date& date) {
  for (Column c : {kYear, kMonth, kDay, kHour, kMinute})
    if (auto p = Whole(r, c)) return p;
  date = {r.number[kYear], r.number[kMonth], r.number[kDay]};
  if (const auto fault = CheckDateTime(date, r.number[kHour], r.number[kMinute])) {
    if (fault->time)
      return Problem{"time", std::string(r.cell[kHour]) + ":" + std::string(r.cell[kMinute]), fault->reason};
    return Problem{"date", std::string(r.cell[kYear]) + "-" + std::string(r.cell[kMonth]) + "-" + std::string(r.cell[kDay]),
                   fault->reason};
  }
  in.date = {date.year, date.month, date.day};
  in.hour = r.number[kHour];
  in.minute = r.number[kMinute];
  return std::nullopt;
}

// The zone and place cells, typed or filled from the atlas.
std::optional<Problem> ReadPlaceAndZone(Row& r, const Layout& layout, birth::BirthInput& in) {
  const PlaceFill& f = r.fill;
  if (auto p = Number(r, kZoneHour, f.zone.hours, in.zone.hours, true)) return p;
  if (auto p = Number(r, kZoneMinute, f.zone.minutes, in.zone.minutes, true)) return p;
  if (auto p = Number(r, kLonDeg, f.longitude.degrees, in.longitude.degrees)) return p;
  if (auto p = Number(r, kLonMin, f.longitude.minutes, in.longitude.minutes)) return p;
  if (auto p = Number(r, kLatDeg, f.latitude.degrees, in.latitude.degrees)) return p;
  if (auto p = Number(r, kLatMin, f.latitude.minutes, in.latitude.minutes)) return p;
  if (auto p = Flag(r, kDst, f.dst, in.dst)) return p;
  if (auto p = Flag(r, kEast, f.longitude.east, in.longitude.east)) return p;
  if (auto p = Flag(r, kNorth, f.latitude.north, in.latitude.north)) return p;
  const bool placeAhead = f.zone.direction == birth::ZoneDirection::Ahead;
  bool ahead = false;
  if (layout.Has(kZoneAhead) || r.fromPlace[kZoneAhead]) {
    if (auto p = Flag(r, kZoneAhead, placeAhead, ahead)) return p;
  } else if (r.fromPlace[kZoneHour]) {
    ahead = placeAhead;
  }
  in.zone.direction = ahead ? birth::ZoneDirection::Ahead : birth::ZoneDirection::FromLongitude;
  return std::nullopt;
}

// The birth of a row, each cell read once.
std::optional<Problem> ReadRow(std::span<const std::string_view> fields, const Layout& layout, PlaceLookup* places,
                               Row& r, birth::BirthInput& in) {
  if (fields.size() != layout.columns)
    return Problem{"row", "",
                   "expected " + std::to_string(layout.columns) + " columns, found " + std::to_string(fields.size())};
  // Blanks around a cell are dropped, as the form trims its boxes.
  for (std::size_t c = 0; c < kColumnCount; ++c)
    r.cell[c] =
        layout.at[c] < 0 ? std::string_view() : engine::TrimBlanks(fields[static_cast<std::size_t>(layout.at[c])]);
  r.fromPlace.fill(false);
  r.placed = false;
  r.name = fields[0];
  if (auto p = NameProblem("name", r.name)) return p;
  in.name = engine::TrimBlanks(r.name);
  Date date{};
  if (auto p = ReadDateTime(r, in, date)) return p;
  if (layout.Has(kPlace))
    if (auto p = FillFromPlace(r, layout, date, in, *places)) return p;
  return ReadPlaceAndZone(r, layout, in);
}

// With `reading`, the sign's fields follow (empty while no sign was found),
// with `windows` the ascendant's window, with `vargas` the sixteen signs of
// each body, with `panchanga` its columns, with `place` the place taken
// (empty cells for a row that took none).
// The CSV columns of --planets (each graha's sidereal longitude in degrees
// and its sign) and of --periods (the lords running at birth and today).
// The Moon's sign is abbreviated as every graha's is: "moon_sign" is the
// row's own column, the Moon sign in words.
std::string PlanetsCsvHeader() {
  std::string text;
  for (const zodiac::Graha graha : zodiac::kGrahas) {
    std::string name(zodiac::Name(graha));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ((text += ',') += name) += "_lon";
    ((text += ',') += name) += graha == zodiac::Graha::Moon ? "_sign_abbrev" : "_sign";
  }
  return text;
}
constexpr std::size_t kPlanetsCsvColumns = 2 * zodiac::kGrahaCount;
constexpr std::string_view kPeriodsCsvHeader =
    ",dasha_at_birth,bhukti_at_birth,antara_at_birth,dasha_today,bhukti_today,antara_today";
constexpr std::size_t kPeriodsCsvColumns = 6;

void AppendPlanetsCsv(std::string& out, const planets::Positions& positions) {
  for (const planets::GrahaPosition& g : positions.grahas) {
    out += ',';
    AppendJsonNumber(out, g.place.longitude);
    out += ',';
    out += zodiac::Abbrev(g.place.sign);
  }
}

void AppendPeriodsCsv(std::string& out, const engine::MoonValues& moon) {
  for (const std::optional<engine::PeriodLords>& lords : {moon.periodsAtBirth, moon.periodsNow})
    for (const int lord : {lords ? lords->major : -1, lords ? lords->sub : -1, lords ? lords->subSub : -1}) {
      out += ',';
      if (lord >= 0) out += zodiac::Name(zodiac::DashaLord(lord));
    }
}

void AppendCsvRow(std::string& out, const birth::Reading& r, bool reading, const signs::SignRecord* sign,
                  const std::optional<birth::TimeWindows>* windows, const planets::Positions* vargas,
                  const panchanga::Panchanga* panchanga, const Row* place, const planets::Positions* grahas = nullptr,
                  bool periods = false) {
  const engine::EngineState& s = r.engine;
  AppendCsvField(out, s.BirthName);
  // The record's texts as the engine wrote them from its values, and the sign's abbreviation.
  out.push_back(',');
  AppendCsvField(out, s.AscendantText);
  out.push_back(',');
  if (r.ascendantSign) AppendCsvField(out, zodiac::Abbrev(*r.ascendantSign));
  for (const std::string* field :
       {&s.MoonLongitudeText, &s.MoonNakshatra, &s.MoonPeriodsAtBirth, &s.MoonNextDasha, &s.MoonSign}) {
    out.push_back(',');
    AppendCsvField(out, *field);
  }
  if (reading)
    for (const auto& field : signs::kSignFields) {
      out.push_back(',');
      if (sign) AppendCsvField(out, sign->*field.member);
    }
  if (windows) AppendWindowsCsv(out, *windows);
  if (vargas) AppendVargasCsv(out, *vargas);
  if (panchanga) AppendPanchangaCsv(out, *panchanga);
  if (grahas) AppendPlanetsCsv(out, *grahas);
  if (periods) AppendPeriodsCsv(out, s.MoonOutputs);
  if (place && place->placed) {
    out += ',';
    AppendCsvField(out, place->fill.label);
    (out += ',') += LatitudeText(place->fill);
    (out += ',') += LongitudeText(place->fill);
  } else if (place) {
    out += ",,,";
  }
  out.append(",\n", 2);  // no error
}

// Output gathered in memory and written in large pieces.
class Writer {
 public:
  explicit Writer(std::ostream& out) : out_(out) { text_.reserve(2 * kPiece); }
  std::string& text() { return text_; }
  // false once the output has failed: nothing more is worth computing
  bool Flush(bool force = false) {
    if (text_.size() >= kPiece || force) {
      out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
      text_.clear();
    }
    return static_cast<bool>(out_);
  }

 private:
  static constexpr std::size_t kPiece = 1 << 16;
  std::ostream& out_;
  std::string text_;
};

// Keeps the output aligned with the input: a row with the name and the
// reason, or the row's number and the reason.
void AppendRefusedRow(std::string& text, bool json, std::size_t number, std::size_t line, std::string_view name,
                      std::string_view emptyColumns, const std::string& failure) {
  if (json) {
    text += "{\"row\":";
    text += std::to_string(number);
    text += ",\"line\":";
    text += std::to_string(line);
    text += ",\"name\":";
    AppendJsonString(text, name);
    text += ",\"error\":";
    AppendJsonString(text, failure);
    text += "}\n";
    return;
  }
  std::string shown;  // as the message shows it: a refused name may hold anything
  AppendShown(shown, name);
  AppendCsvField(text, shown);
  text += emptyColumns;
  AppendCsvField(text, failure);
  text += '\n';
}

std::string ReadFailure(const CsvReader& reader) {
  return reader.error() ? std::strerror(reader.error()) : "the input stream failed";
}

// The header's layout, or the exit status of a batch that cannot begin.
std::optional<Layout> ReadHeader(CsvReader& reader, std::vector<std::string_view>& fields, PlaceLookup* places,
                                 std::ostream& err) {
  const auto header = reader.Header(fields, kMaxHeaderBytes);
  if (header == CsvReader::Status::Unreadable) {
    err << "tarovel-cli: cannot read the input: " << ReadFailure(reader) << '\n';
    return std::nullopt;
  }
  std::optional<Layout> layout;
  if (header == CsvReader::Status::Record) layout = LayoutOf(fields);
  if (!layout) {
    err << "tarovel-cli: " << kHeaderMessage;
    return std::nullopt;
  }
  if (layout->Has(kPlace) && !places) {
    err << "tarovel-cli: the place column is not available in this build (it needs Qt and libgeonames)\n";
    return std::nullopt;
  }
  return layout;
}

// The CSV output's header, and how many columns follow the name.
std::string CsvHeader(const BatchOptions& options, const Layout& layout) {
  std::string text(kCsvOutputHeader);
  if (options.reading)
    for (const auto& field : signs::kSignFields) (text += ',') += field.name;
  if (options.windows) text += kWindowsCsvHeader;
  if (options.vargas) text += VargasCsvHeader();
  if (options.panchanga) text += kPanchangaCsvHeader;
  if (options.planets) text += PlanetsCsvHeader();
  if (options.periods) text += kPeriodsCsvHeader;
  if (layout.Has(kPlace)) text += kCsvPlaceHeader;
  return text + ",error\n";
}
std::size_t CsvColumnsAfterTheName(const BatchOptions& options, const Layout& layout) {
  return kCsvOutputColumns - 1 + (options.reading ? signs::kFieldCount : 0) +
         (options.windows ? kWindowsCsvColumns : 0) + (options.vargas ? kVargasCsvColumns : 0) +
         (options.panchanga ? kPanchangaCsvColumns : 0) + (options.planets ? kPlanetsCsvColumns : 0) +
         (options.periods ? kPeriodsCsvColumns : 0) + (layout.Has(kPlace) ? kCsvPlaceColumns : 0) + 1;
}

// A row's cells and the birth read from them, or why the row is refused.
struct Cells {
  Row row;
  birth::BirthInput input;
  std::optional<std::string> refused;
};

// What is carried from row to row: the one record, as the program keeps
// it, and the buffers each row reuses.
struct RowState {
  birth::Reading reading;
  natal::Chart chart;
  const signs::SignRecord* sign = nullptr;  // the sign last looked up
  Cells cells;
  std::optional<birth::TimeWindows> windows;
  panchanga::Panchanga panchanga;
  transits::Transits transits;
};

// What a row did beyond its own output: what one thread running the rows
// in turn would carry to the next, and the note it asks for.
struct RowOutcome {
  bool note = false;  // the planets came from the analytic ephemeris: the note is due (once a batch)
  // The record: left as it was (a row refused before or by the checks),
  // emptied (a calculation that failed), or this birth's.
  enum class Record { Kept, Reset, Calculated } record = Record::Kept;
  // A birth the engine left a field of, which the row before had written:
  // the Moon's sign past Pisces, or the ascendant's where --reading shows
  // its sign (exactly 360 degrees, which a minute of input all but never
  // gives).
  bool leansOnTheRowBefore = false;
  std::optional<zodiac::Sign> moonSign;     // the record's after a calculation
  const signs::SignRecord* sign = nullptr;  // the sign last looked up, after a calculation
  // Whether this thread's ephemeris files were found damaged before and
  // after the row (each thread finds that for itself).
  bool damagedBefore = false, damagedAfter = false;
};

// The chart, and the planets, windows and panchanga a computed row asks
// for, or why they failed.
std::optional<std::string> ComputeExtras(const BatchOptions& options, const Row& r, RowState& st,
                                         RowOutcome& outcome) {
  if (options.reading)
    if (const std::optional<zodiac::Sign> sign = st.reading.ascendantSign)
      if (const auto* found = signs::FindSign(zodiac::Abbrev(*sign))) st.sign = found;
  outcome.record = RowOutcome::Record::Calculated;
  outcome.sign = st.sign;
  outcome.moonSign = st.reading.engine.MoonSignValue;
  outcome.leansOnTheRowBefore =
      !st.reading.engine.MoonOutputs.sign || (options.reading && !st.reading.ascendantSign);
  // The place's clocks only where the atlas gave the whole zone.
  const bool zoneFromPlace =
      r.placed && r.fill.clocks && r.fromPlace[kZoneHour] && r.fromPlace[kZoneMinute] && r.fromPlace[kDst];
  if (zoneFromPlace) st.reading.clocks = *r.fill.clocks;
  const bool grahas = options.planets || options.vargas;
  // A CSV row of the engine's fields alone is written from the reading: a
  // chart would add a fifth to its cost and nothing to it.
  if (!options.json && !grahas && !options.transits && !options.windows && !options.panchanga) return std::nullopt;
  st.chart = natal::Make(st.reading, {options.node, grahas || options.transits, options.periods});
  const auto noteAnalytic = [&] {
    outcome.note = outcome.note || (st.chart.grahas && st.chart.grahas->analytic);
  };
  if (grahas) {
    if (!st.chart.grahas) return std::string("the planets could not be computed (the engine gave no ascendant or Moon)");
    if (!st.chart.grahas->ok) return "the planets could not be computed (" + st.chart.grahas->error + ")";
    noteAnalytic();
  }
  if (options.windows) st.windows = natal::TimeWindowsOf(st.chart);
  if (options.panchanga) {
    st.panchanga = panchanga::Compute(st.chart);
    if (!st.panchanga.ok) return "the panchanga could not be computed (" + st.panchanga.error + ")";
  }
  if (options.transits) {
    st.transits = transits::Compute(st.chart, options.today, options.node);
    if (!st.transits.ok) return "the transits could not be computed (" + st.transits.error + ")";
  }
  if (grahas) {
    natal::PlaceGrahasAgainIfFilesDamaged(st.chart);
    noteAnalytic();
  }
  return std::nullopt;
}

// The cells of a row read as `status`, into `c`.
const Cells& ReadCells(CsvReader::Status status, std::span<const std::string_view> fields, const Layout& layout,
                       const BatchOptions& options, PlaceLookup* places, Cells& c) {
  c.refused.reset();
  if (status == CsvReader::Status::TooLong)
    c.refused = "the row is too long (more than " + std::to_string(options.maxRowBytes) + " bytes)";
  else if (status == CsvReader::Status::Unterminated)
    c.refused = "a quoted field is not closed";
  else if (auto p = ReadRow(fields, layout, places, c.row, c.input))
    c.refused = Describe(*p);
  return c;
}

// The birth of a row read: calculated into `st` with what the options ask
// for, or why it is refused.
std::optional<std::string> ComputeBirth(const Cells& c, const BatchOptions& options, RowState& st,
                                        RowOutcome& outcome) {
  if (c.refused) return c.refused;
  const auto sources = [&] { return SourcesOf(c.row); };
  if (auto failure = CalculateBirth(c.input, options.today, birth::SignCopy::Skip, st.reading, sources)) {
    // a refused birth leaves the record alone; a failed one empties it
    if (st.reading.verdict.ok) outcome.record = RowOutcome::Record::Reset;
    return failure;
  }
  return ComputeExtras(options, c.row, st, outcome);
}

void AppendComputedRow(std::string& text, const BatchOptions& options, const Layout& layout, const Row& row,
                       const RowState& st) {
  const planets::Positions* grahas = st.chart.grahas ? &*st.chart.grahas : nullptr;
  if (options.json) {
    AppendReadingJson(text, st.reading, st.chart,
                      {options.periods, options.planets ? grahas : nullptr, st.windows ? &*st.windows : nullptr,
                       row.placed ? &row.fill : nullptr, options.reading ? st.sign : nullptr, options.vargas,
                       options.panchanga ? &st.panchanga : nullptr, options.transits ? &st.transits : nullptr});
  } else {
    AppendCsvRow(text, st.reading, options.reading, st.sign, options.windows ? &st.windows : nullptr,
                 options.vargas ? grahas : nullptr, options.panchanga ? &st.panchanga : nullptr,
                 layout.Has(kPlace) ? &row : nullptr, options.planets ? grahas : nullptr, options.periods);
  }
}

// What every row of a batch is read and written with.
struct BatchPlan {
  const BatchOptions& options;
  const Layout& layout;
  PlaceLookup* places;
  std::string emptyColumns;  // a refused CSV row's, between the name and the reason
};

// Where a row came from.
struct RowPlace {
  std::size_t number = 0, line = 0;
  std::string_view name;  // the first field as read, or nothing
};

// A row's output row appended to `text`, and for a refused one the line of
// standard error to `errText`.
void AppendRow(std::string& text, std::string& errText, const std::optional<std::string>& failure,
               const RowPlace& at, const BatchPlan& plan, const Row& row, const RowState& st) {
  if (!failure) return AppendComputedRow(text, plan.options, plan.layout, row, st);
  errText += "tarovel-cli: row ";
  ((((errText += std::to_string(at.number)) += " (line ") += std::to_string(at.line)) += "): ") += *failure;
  errText += '\n';
  AppendRefusedRow(text, plan.options.json, at.number, at.line, at.name, plan.emptyColumns, *failure);
}

// ---- every core --------------------------------------------------------------

// Rows read ahead for the workers: their fields copied into `bytes`, which
// never grows past what it reserved, so the views into it stay put; and
// what each row gave, its output rows back to back.
struct Piece {
  struct Entry {
    CsvReader::Status status = CsvReader::Status::Record;
    RowPlace at;
    std::size_t firstField = 0, fieldCount = 0;
    RowOutcome outcome;
    std::size_t textEnd = 0, errEnd = 0;  // where its output ends in `text` and `errText`
  };
  std::string bytes;
  std::vector<std::string_view> fields;
  std::vector<Entry> entries;  // reused: the first `count` are this piece's
  std::vector<Cells> placed;   // with a place column, each row's cells as the reader read them (the atlas is its)
  std::size_t count = 0;
  bool unreadable = false;  // the input failed after these rows
  std::string text, errText;
};

// How many rows go in a piece: a millisecond or a few of work, so that the
// threads share the work evenly to the end and handing a piece over costs
// nothing beside it (the costs of a row in docs/performance.md).
std::size_t RowsAPiece(const BatchOptions& o) {
  if (o.transits) return 2;                // some 10 ms a row
  if (o.panchanga || o.windows) return 8;  // some 0.4 ms
  if (o.planets || o.vargas) return 64;    // some 50 µs
  return 256;                              // a few µs
}
constexpr std::size_t kPieceBytes = 64 * 1024;  // of fields, at most, before the next row
constexpr std::size_t kPiecesAWorker = 4;       // in flight: enough that no worker waits for the reader

class ParallelBatch {
 public:
  ParallelBatch(const BatchPlan& plan, CsvReader& reader, std::ostream& err, std::size_t jobs)
      : plan_(plan),
        reader_(reader),
        err_(err),
        workers_(jobs),
        used_(jobs, 0),
        pieces_(jobs * kPiecesAWorker),
        rowsAPiece_(RowsAPiece(plan.options)) {}

  // The rows after the header, written in order to `writer`.
  int Run(Writer& writer) {
    writer_ = &writer;
    const bool whole = RunInOrder(workers_.size(), pieces_.size(),
                                  {[this](std::size_t slot) { return Fill(pieces_[slot]); },
                                   [this](std::size_t worker, std::size_t slot, const std::atomic<bool>& stopping) {
                                     Compute(worker, pieces_[slot], stopping);
                                   },
                                   [this](std::size_t slot) { return Take(pieces_[slot]); },
                                   [this](std::size_t worker) { Finish(worker); }});
    if (whole) writer.Flush(true);
    return status_ != kOk ? status_ : anyRefused_ ? kRefused : kOk;
  }

 private:
  // This thread: the next rows, as many as a piece takes.
  bool Fill(Piece& p) {
    p.bytes.clear();
    p.bytes.reserve(kPieceBytes + plan_.options.maxRowBytes);  // room for the last row: the views stay put
    p.fields.clear();
    p.count = 0;
    p.unreadable = false;
    while (!ended_ && p.count < rowsAPiece_ && p.bytes.size() < kPieceBytes) {
      const auto next = reader_.Next(fields_);
      if (next == CsvReader::Status::End) {
        ended_ = true;
        break;
      }
      if (next == CsvReader::Status::Unreadable) {
        ended_ = p.unreadable = true;
        break;
      }
      if (p.entries.size() == p.count) p.entries.emplace_back();
      if (plan_.layout.Has(kPlace) && p.placed.size() == p.count) p.placed.emplace_back();
      Piece::Entry& e = p.entries[p.count++];
      e.status = next;
      e.firstField = p.fields.size();
      e.fieldCount = fields_.size();
      for (const std::string_view f : fields_) {
        const std::size_t at = p.bytes.size();
        p.bytes.append(f);
        p.fields.emplace_back(p.bytes.data() + at, f.size());
      }
      e.at = {++number_, reader_.line(), e.fieldCount ? p.fields[e.firstField] : std::string_view()};
      if (plan_.layout.Has(kPlace)) ReadOf(p, e, p.placed[p.count - 1]);
      if (next == CsvReader::Status::Unterminated) ended_ = true;  // it ran to the end of the input
    }
    return p.count > 0 || p.unreadable;
  }

  const Cells& ReadOf(const Piece& p, const Piece::Entry& e, Cells& c) const {
    return ReadCells(e.status, std::span(p.fields).subspan(e.firstField, e.fieldCount), plan_.layout, plan_.options,
                     plan_.places, c);
  }

  // The cells of row `i`: as the reader read them, or read now into `st`.
  const Cells& CellsOf(const Piece& p, std::size_t i, RowState& st) const {
    return plan_.layout.Has(kPlace) ? p.placed[i] : ReadOf(p, p.entries[i], st.cells);
  }

  // A worker: each row of the piece, its output kept with it.
  void Compute(std::size_t worker, Piece& p, const std::atomic<bool>& stopping) {
    RowState& st = workers_[worker];
    used_[worker] = 1;
    p.text.clear();
    p.errText.clear();
    for (std::size_t i = 0; i < p.count && !stopping; ++i) {
      Piece::Entry& e = p.entries[i];
      const Cells& c = CellsOf(p, i, st);
      e.outcome = {};
      e.outcome.damagedBefore = planets::FilesFoundDamaged();
      const std::optional<std::string> failure = ComputeBirth(c, plan_.options, st, e.outcome);
      e.outcome.damagedAfter = planets::FilesFoundDamaged();
      AppendRow(p.text, p.errText, failure, e.at, plan_, c.row, st);
      e.textEnd = p.text.size();
      e.errEnd = p.errText.size();
    }
  }

  // This thread: the piece's rows written as one thread would have written
  // them. A row that leaned on the row before, or met the files' damage
  // otherwise than that thread would have, is computed again here, in
  // turn, from what that thread would have held.
  bool Take(Piece& p) {
    std::size_t textFrom = 0, errFrom = 0;
    std::string& text = writer_->text();
    for (std::size_t i = 0; i < p.count; ++i) {
      const Piece::Entry& e = p.entries[i];
      const RowOutcome* outcome = &e.outcome;
      errText_.clear();
      if (e.outcome.leansOnTheRowBefore || e.outcome.damagedBefore != damaged_ || e.outcome.damagedAfter != damaged_) {
        RowState& st = Own();
        const Cells& c = CellsOf(p, i, st);
        redone_ = {};
        const std::optional<std::string> failure = ComputeBirth(c, plan_.options, st, redone_);
        damaged_ = planets::FilesFoundDamaged();
        AppendRow(text, errText_, failure, e.at, plan_, c.row, st);
        outcome = &redone_;
      } else {
        text.append(p.text, textFrom, e.textEnd - textFrom);
        errText_.append(p.errText, errFrom, e.errEnd - errFrom);
      }
      textFrom = e.textEnd;
      errFrom = e.errEnd;
      Carry(*outcome);
      if (outcome->note && !told_) {
        err_ << "tarovel-cli: note: " << AnalyticNote() << '\n';
        told_ = true;
      }
      if (!errText_.empty()) {
        anyRefused_ = true;
        err_ << errText_;
      }
      if (!writer_->Flush()) {
        status_ = kOutputLost;
        return false;
      }
    }
    if (p.unreadable) {
      writer_->Flush(true);
      err_ << "tarovel-cli: cannot read the input after row " << number_ << ": " << ReadFailure(reader_) << '\n';
      status_ = kUsage;
      return false;
    }
    return true;
  }

  // A worker that computed rows gives back the Swiss Ephemeris's state for
  // its thread (its files open, its buffers), which the library keeps per
  // thread and never frees when a thread ends: a folder chosen closes the
  // files of the one before.
  void Finish(std::size_t worker) {
    if (used_[worker]) planets::UseEphemerisFolder(planets::DefaultEphemerisFolder());
  }

  // What one thread would hold after the row.
  void Carry(const RowOutcome& o) {
    if (o.record == RowOutcome::Record::Reset) moonSign_.reset();
    if (o.record != RowOutcome::Record::Calculated) return;
    moonSign_ = o.moonSign;
    sign_ = o.sign;
  }

  // This thread's own state, as one thread running every row would hold it.
  RowState& Own() {
    if (!own_) own_.emplace();
    engine::EngineState& record = own_->reading.engine;
    record.MoonSignValue = moonSign_;
    record.MoonSign = moonSign_ ? engine::MoonSignText(*moonSign_) : std::string_view();
    own_->sign = sign_;
    return *own_;
  }

  const BatchPlan& plan_;
  CsvReader& reader_;
  std::ostream& err_;
  std::vector<RowState> workers_;
  std::vector<char> used_;  // each worker's own: whether it computed rows
  std::vector<Piece> pieces_;
  std::size_t rowsAPiece_ = 0;
  Writer* writer_ = nullptr;
  // the reader's
  std::vector<std::string_view> fields_;
  std::size_t number_ = 0;
  bool ended_ = false;
  // the writer's
  std::optional<RowState> own_;
  RowOutcome redone_;
  std::string errText_;
  std::optional<zodiac::Sign> moonSign_;
  const signs::SignRecord* sign_ = nullptr;
  bool damaged_ = false;
  bool told_ = false;
  bool anyRefused_ = false;
  int status_ = kOk;
};

}  // namespace

std::size_t DefaultJobs() {
  cpu_set_t cpus;  // those this process may run on (taskset, a container's share), not all the machine's
  CPU_ZERO(&cpus);
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 0)
    return std::min<std::size_t>(static_cast<std::size_t>(CPU_COUNT(&cpus)), kMostJobs);
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostJobs);
}

int RunBatch(std::istream& input, const BatchOptions& options, std::ostream& out, std::ostream& err,
             PlaceLookup* places) {
  CsvReader reader(input, options.maxRowBytes, options.readBytes);
  std::vector<std::string_view> fields;
  const std::optional<Layout> layout = ReadHeader(reader, fields, places, err);
  if (!layout) return kUsage;

  Writer writer(out);
  std::string& text = writer.text();
  if (!options.json) text += CsvHeader(options, *layout);
  // A refused row: the name, the empty columns, and why.
  const BatchPlan plan{options, *layout, places, std::string(CsvColumnsAfterTheName(options, *layout), ',')};
  if (options.jobs > 1) return ParallelBatch(plan, reader, err, options.jobs).Run(writer);

  RowState st;
  bool anyRefused = false, told = false;
  std::string errText;
  for (std::size_t number = 1;; ++number) {
    const auto next = reader.Next(fields);
    if (next == CsvReader::Status::End) break;
    if (next == CsvReader::Status::Unreadable) {
      // the rows read so far stand; what follows is unknown, so the batch is no success
      writer.Flush(true);
      err << "tarovel-cli: cannot read the input after row " << number - 1 << ": " << ReadFailure(reader) << '\n';
      return kUsage;
    }
    RowOutcome outcome;
    const Cells& cells = ReadCells(next, fields, *layout, options, places, st.cells);
    const std::optional<std::string> failure = ComputeBirth(cells, options, st, outcome);
    if (outcome.note && !told) {
      err << "tarovel-cli: note: " << AnalyticNote() << '\n';
      told = true;
    }
    errText.clear();
    AppendRow(text, errText, failure, {number, reader.line(), fields.empty() ? std::string_view() : fields[0]}, plan,
              cells.row, st);
    anyRefused = anyRefused || failure;
    err << errText;
    if (!writer.Flush()) return kOutputLost;
    if (next == CsvReader::Status::Unterminated) break;
  }
  writer.Flush(true);
  return anyRefused ? kRefused : kOk;
}

}  // namespace cli
