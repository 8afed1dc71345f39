// Arbitrary bytes as a batch: the CSV reader, the rows, the place column and
// both outputs, checking what must hold for any input. Built as a libFuzzer
// target, and with replay_main.cpp as a plain replay of the seed corpus.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Require.h"
#include "cli/Batch.h"
#include "cli/Cli.h"
#include "cli/CsvReader.h"
#include "cli/PlaceLookup.h"

namespace {

// A small atlas of its own, searched as the real one is: a query names the
// places whose label it spells out up to a comma or the end (case ignored),
// else it only begins some labels (partial: never taken alone), else it
// finds nothing. Its places give one match, one in a zone this computer
// lacks, and several of one name. The labels are the atlas's own: nothing of
// the query reaches them.
class Places final : public cli::PlaceLookup {
 public:
  cli::PlaceLookupResult Look(const std::string& query, int, int, int, int, int, std::size_t maxCandidates) override {
    struct Known {
      std::string_view label;
      std::uint32_t population;
      bool zoneKnown;
    };
    static constexpr Known kAtlas[] = {
        {"Alpha, State, Country", 3000, true},   {"Zed, Island", 200, false},
        {"Beta, North, Country", 7000, true},    {"Beta, South, Country", 6000, true},
        {"Beta, East, Country", 5000, true},     {"Beta, West, Country", 4000, true},
        {"Beta, Upper, Country", 3000, true},    {"Beta, Lower, Country", 2000, true},
        {"Beta, Middle, Country", 1000, true},   {"Poona Ghat, Country", 900, true},
        {"Poole, County, Other Country", 800, true},
    };
    const auto lower = [](std::string_view text) {
      std::string out(text);
      for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return out;
    };
    const std::string folded = lower(query);
    std::vector<const Known*> named, begun;
    for (const Known& place : kAtlas) {
      const std::string label = lower(place.label);
      if (folded.empty() || label.compare(0, folded.size(), folded) != 0) continue;
      const bool whole = label.size() == folded.size() || label[folded.size()] == ',';
      (whole ? named : begun).push_back(&place);
    }
    cli::PlaceLookupResult r;
    r.partial = named.empty() && !begun.empty();
    const std::vector<const Known*>& found = named.empty() ? begun : named;
    r.matches = found.size();
    if (found.size() == 1 && !r.partial) {
      cli::PlaceFill& f = r.place.emplace();
      f.label = found.front()->label;
      f.latitude = {18, 31, true};
      f.longitude = {73, 51, true};
      f.zone = {5, 30, birth::ZoneDirection::Ahead};
      f.zoneKnown = found.front()->zoneKnown;
      f.note = f.zoneKnown ? "Zone from atlas: Somewhere" : "this computer lacks the zone of Zed";
      return r;
    }
    for (std::size_t i = 0; i < found.size() && i < maxCandidates; ++i)
      r.candidates.push_back({std::string(found[i]->label), found[i]->population});
    return r;
  }
};

// The records of `text` as the reader gives them (the header first), read
// `readBytes` at a time.
std::vector<std::string> Records(std::string_view text, std::size_t maxHeader, std::size_t maxRecord,
                                 std::size_t readBytes) {
  std::istringstream in{std::string(text)};
  cli::CsvReader reader(in, maxRecord, readBytes);
  std::vector<std::string> records;
  std::vector<std::string_view> fields;
  for (bool first = true;; first = false) {
    const auto status = first ? reader.Header(fields, maxHeader) : reader.Next(fields);
    if (status == cli::CsvReader::Status::End) break;
    std::string record = std::to_string(static_cast<int>(status)) + ":" + std::to_string(reader.line());
    for (std::string_view f : fields) (record += '|') += f;
    records.push_back(record);
    if (first && status == cli::CsvReader::Status::TooLong) break;  // a header gives up at once
    if (status == cli::CsvReader::Status::Unterminated) break;
  }
  return records;
}

// The rows after the header, counted over the whole input at once by the
// rules of CSV, apart from the reader: a quote opens a quoted field only at
// the start of a field, a line break ends a row outside one, blank lines
// are no rows. However long a row is, it counts once.
std::size_t RowsIn(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::size_t rows = 0;
  bool inRow = false, quoted = false, fieldStart = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
      else if (c == '"') quoted = false;
      continue;
    }
    if (c == '\r' || c == '\n') {
      rows += inRow;
      inRow = false;
      fieldStart = true;
      continue;
    }
    inRow = true;
    quoted = c == '"' && fieldStart;
    fieldStart = c == ',';
  }
  rows += inRow;
  return rows == 0 ? 0 : rows - 1;
}

struct Outcome {
  int status;
  std::string out, err;
  bool operator==(const Outcome&) const = default;
};

// Which outputs a run writes.
struct Outputs {
  bool json, reading, planets, windows;
};

Outcome Batch(const std::string& input, const Outputs& outputs, std::size_t maxRowBytes, std::size_t readBytes) {
  cli::BatchOptions options;
  options.json = outputs.json;
  options.reading = outputs.reading;
  options.planets = outputs.planets;
  options.windows = outputs.windows;
  options.today = {2026, 12, 12};
  options.maxRowBytes = maxRowBytes;
  options.readBytes = readBytes;
  std::istringstream in(input);
  std::ostringstream out, err;
  Places places;
  const int status = cli::RunBatch(in, options, out, err, &places);
  return {status, out.str(), err.str()};
}

// C0, DEL, or C1 as UTF-8.
bool HoldsControl(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c < 0x20 || c == 0x7F || (c == 0xC2 && next >= 0x80 && next < 0xA0)) return true;
  }
  return false;
}

// What must hold for any batch run to its end: one output row and one line
// on standard error for each refused row, rows that keep their shape, and
// one output row for each input row.
// A header whose last column is the place (in any case): the output then
// says which place each row took.
bool EndsInPlace(const std::vector<std::string>& records) {
  if (records.empty()) return false;
  std::string header = records.front();
  for (char& c : header) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return header.size() >= 6 && header.compare(header.size() - 6, 6, "|place") == 0;
}

void CheckOutcome(const Outcome& o, const Outputs& outputs, bool placeColumn, std::size_t rowsIn) {
  const bool json = outputs.json;
  REQUIRE(o.status == cli::kOk || o.status == cli::kRefused || o.status == cli::kUsage);
  if (o.status == cli::kUsage) {
    REQUIRE(o.out.empty());
    return;
  }
  // one line for each refused row: nothing in a row writes lines of its own
  std::size_t refused = 0;
  std::istringstream messages(o.err);
  for (std::string line; std::getline(messages, line);) {
    REQUIRE(!HoldsControl(line));
    if (line.rfind("tarovel-cli: note: ", 0) == 0) continue;  // about the whole batch (the ephemeris used)
    REQUIRE(line.rfind("tarovel-cli: row ", 0) == 0);
    ++refused;
  }
  REQUIRE(o.err.empty() || o.err.back() == '\n');
  REQUIRE((refused > 0) == (o.status == cli::kRefused));

  std::istringstream out(o.out);
  cli::CsvReader rows(out, 1 << 22);
  std::vector<std::string_view> fields;
  std::size_t lines = 0, errors = 0, columns = 0;
  if (json) {
    for (std::string line; std::getline(out, line); ++lines) {
      REQUIRE(line.size() >= 2 && line.front() == '{' && line.back() == '}');
      for (const char c : line) REQUIRE(static_cast<unsigned char>(c) >= 0x20);
      errors += line.rfind("{\"row\":", 0) == 0;
    }
  } else {
    for (; rows.Next(fields) == cli::CsvReader::Status::Record; ++lines) {
      if (lines == 0) columns = fields.size();
      REQUIRE(fields.size() == columns);  // refused rows keep the shape
      REQUIRE(fields.size() == 9u + (outputs.reading ? 27u : 0u) + (outputs.windows ? 2u : 0u) +
                                   (placeColumn ? 3u : 0u));
      if (lines > 0) errors += !fields.back().empty();
      for (std::string_view f : fields) {  // no cell a spreadsheet would run, nor a control character
        REQUIRE(f.empty() || std::string_view("=+-@\t\r").find(f.front()) == std::string_view::npos);
        REQUIRE(!HoldsControl(f));
      }
    }
    REQUIRE(lines >= 1);
    --lines;  // the header
  }
  REQUIRE(errors == refused);
  REQUIRE(lines == rowsIn);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  // The reader gives the same records however the input arrives.
  const std::vector<std::string> whole = Records(input, 32, 64, 1 << 16);
  for (std::size_t readBytes : {1, 2, 3, 7, 31, 64}) REQUIRE(Records(input, 32, 64, readBytes) == whole);

  // The whole batch, at the usual row limit and at one that most rows with
  // something extra pass: the same output however the input arrives, and
  // one output row for each input row. The length picks the output, so the
  // same rows meet all of them.
  const bool json = size % 2 == 1;
  const Outputs outputs{json, size / 2 % 2 == 1, json && size / 4 % 2 == 1, size / 8 % 2 == 1};
  const std::size_t rowsIn = RowsIn(input);
  const bool placeColumn = EndsInPlace(Records(input, 4096, 64 * 1024, 1 << 16));
  for (const std::size_t maxRowBytes : {std::size_t{64 * 1024}, std::size_t{128}}) {
    const Outcome o = Batch(input, outputs, maxRowBytes, 1 << 18);
    CheckOutcome(o, outputs, placeColumn, rowsIn);
    for (std::size_t readBytes : {1, 5, 129}) REQUIRE(Batch(input, outputs, maxRowBytes, readBytes) == o);
  }
  return 0;
}
