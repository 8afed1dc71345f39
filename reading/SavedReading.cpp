#include "reading/SavedReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/Ephemeris.h"
#include "engine/Numeric.h"
#include "engine/Utf8.h"
#include "reading/LineCodec.h"
#include "reading/StandIn.h"

namespace reading {

namespace {

std::string Flag(bool on) { return on ? "1" : "0"; }

// True when the text is exactly one of the entries "lo".."hi" of a list:
// plain decimal digits, no sign, blank or leading zero.
bool IsListEntry(std::string_view text, int lo, int hi) {
  if (text.empty() || text.size() > 4) return false;
  if (text.size() > 1 && text[0] == '0') return false;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= lo && value <= hi;
}

std::optional<std::string> ListEntry(const std::string& text, int lo, int hi) {
  if (IsListEntry(text, lo, hi)) return text;
  return std::nullopt;
}

// The month line names the month by number; the list position is that
// number less one, rounded halves to even as any whole-number property is.
std::optional<int> MonthIndex(std::string_view text) {
  const auto value = engine::ParseNumber(text);
  if (!value) return std::nullopt;
  const double index = engine::RoundHalfEven(*value - 1.0);
  if (index < 0.0 || index > 11.0) return std::nullopt;
  return static_cast<int>(index);
}

// The zone hour as a magnitude, as every reader expects, but with a leading
// minus where the zone's own direction changes the result: ahead of
// universal time at a place the hemisphere rule would put behind it (West,
// or longitude 0). Such a file reads back to the same ascendant.
std::string ZoneHourText(const engine::EngineState& s) {
  const bool hemisphereSaysAhead = engine::InputLongitude(s) < 0;
  if (s.ZoneHour < 0) return std::to_string(s.ZoneHour);  // not a magnitude: written as it stands
  const bool marked = s.ZoneAheadFlag && !hemisphereSaysAhead;
  return birth::ZoneHourText(s.ZoneHour, s.ZoneMinute,
                             marked ? birth::ZoneDirection::Ahead : birth::ZoneDirection::FromLongitude);
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The longest name line 16 can hold, in bytes of UTF-8.
constexpr std::size_t kMaxNameBytes = (kMaxLineBytes - kNameLineTag.size()) / 2;

// What line 16 may carry: UTF-8 without control characters (C0, DEL, C1),
// which no name of a person holds. The writer and the reader ask the same.
bool IsWholeName(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const engine::Utf8Char c = engine::DecodeUtf8(utf8, i);
    if (!c.valid || c.code < 0x20 || (c.code >= 0x7F && c.code <= 0x9F)) return false;
    i += c.length;
  }
  return true;
}

std::string NameLine(std::string_view utf8) {
  std::string line(kNameLineTag);
  for (const char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    line += kHexDigits[b >> 4];
    line += kHexDigits[b & 0x0F];
  }
  return line;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The name of line 16 (decoded), when the line is the tag and pairs of hex
// digits spelling a whole name.
std::optional<std::string> NameOfLine(std::string_view line) {
  if (line.substr(0, kNameLineTag.size()) != kNameLineTag) return std::nullopt;
  const std::string_view hex = line.substr(kNameLineTag.size());
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string name;
  name.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexValue(hex[i]), low = HexValue(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    name.push_back(static_cast<char>(high << 4 | low));
  }
  if (!IsWholeName(name)) return std::nullopt;
  return name;
}

// The name a file holds: line 16's when line 1 is its stand-in, else line 1's.
std::string NameOfLines(const SavedLines& saved) {
  const std::string line1 = DecodeLine(saved.lines[0]);
  if (saved.nameLine) {
    const std::string line16 = DecodeLine(*saved.nameLine);
    // A byte that no shifted character gives is damage too.
    if (line16.size() == saved.nameLine->size())
      if (auto name = NameOfLine(line16); name && StandIn(*name) == line1) return std::move(*name);
  }
  return Latin1ToUtf8(line1);
}

}  // namespace

SavedName SaveName(std::string_view name) {
  SavedName saved;
  saved.standIn = StandIn(name);
  // Line 16 only where line 1 does not hold the name: otherwise the file
  // stays as every reader knows it.
  const std::string_view standIn = saved.standIn;
  const bool line1Whole = standIn.size() <= kMaxLineBytes;
  if (line1Whole && Latin1ToUtf8(standIn) != name && name.size() <= kMaxNameBytes && IsWholeName(name))
    saved.line16 = NameLine(name);
  saved.reopened = saved.line16 ? std::string(name) : Latin1ToUtf8(standIn.substr(0, kMaxLineBytes));
  saved.kept = saved.reopened == name;
  return saved;
}

std::array<std::string, kLineCount> ReadingTexts(const engine::EngineState& s) {
  return {
      StandIn(s.BirthName),
      std::to_string(s.BirthMonth),
      std::to_string(s.BirthDay),
      std::to_string(s.BirthYear),
      std::to_string(s.BirthHour),
      std::to_string(s.BirthMinute),
      std::to_string(s.LongDeg),
      std::to_string(s.LongMin),
      std::to_string(s.LatDeg),
      std::to_string(s.LatMin),
      ZoneHourText(s),
      std::to_string(s.ZoneMinute),
      Flag(s.EastFlag),
      Flag(s.NorthFlag),
      Flag(s.DSTFlag),
  };
}

std::string WriteReading(const engine::EngineState& state) {
  std::string file;
  const auto add = [&file](const std::string& text) {
    file += EncodeLine(text);
    file += "\r\n";
  };
  for (const auto& text : ReadingTexts(state)) add(text);
  if (const SavedName name = SaveName(state.BirthName); name.line16) add(*name.line16);
  return file;
}

void SavedLineReader::EndLine() {
  if (result_.count < kLineCount) {
    result_.lines[result_.count++] = std::move(current_);
  } else {
    result_.nameLine = std::move(current_);
    done_ = true;
  }
  current_.clear();
  inLine_ = false;
}

void SavedLineReader::Feed(std::string_view chunk) {
  if (done_) return;
  bool lastChunk = false;
  if (chunk.size() >= kMaxScannedBytes - scanned_) {
    chunk = chunk.substr(0, kMaxScannedBytes - scanned_);
    lastChunk = true;
  }
  scanned_ += chunk.size();

  std::size_t i = 0;
  while (i < chunk.size() && !done_) {
    if (afterCR_) {
      afterCR_ = false;
      if (chunk[i] == '\n') {
        ++i;
        continue;
      }
    }
    const std::size_t end = chunk.find_first_of("\r\n", i);
    const std::size_t stop = end == std::string_view::npos ? chunk.size() : end;
    if (stop > i) {
      inLine_ = true;
      const std::size_t room = kMaxLineBytes - current_.size();
      // A name line too long to be ours is of no use: nothing more to read.
      if (result_.count == kLineCount && stop - i > room) {
        current_.clear();
        inLine_ = false;
        done_ = true;
        break;
      }
      current_.append(chunk.substr(i, std::min(stop - i, room)));
    }
    if (end == std::string_view::npos) break;
    afterCR_ = chunk[end] == '\r';
    EndLine();
    i = end + 1;
  }

  // Past the scanning limit the file counts as ended.
  if (lastChunk && !done_) {
    if (inLine_) EndLine();
    done_ = true;
  }
}

SavedLines SavedLineReader::Finish() {
  if (!done_ && inLine_) EndLine();
  done_ = true;
  return std::move(result_);
}

SavedLines ReadSavedBytes(std::string_view bytes) {
  SavedLineReader reader;
  reader.Feed(bytes);
  return reader.Finish();
}

SavedLines ReadSavedFile(const std::filesystem::path& path) {
  SavedLines unopened;
  unopened.opened = false;

  // Opened without waiting, so a pipe put at that name cannot keep the open
  // waiting forever, and only then looked at: what is read is what was
  // checked. A folder, pipe or device is no saved reading.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    unopened.openError = errno;
    return unopened;
  }
  struct stat info {};
  const bool looked = ::fstat(fd, &info) == 0;
  if (!looked || !S_ISREG(info.st_mode)) {
    unopened.openError = !looked ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    ::close(fd);
    return unopened;
  }

  SavedLineReader reader;
  std::string buffer(16 * 1024, '\0');
  while (!reader.Done()) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // end of file or a read error: what came so far counts
    reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
  ::close(fd);
  return reader.Finish();
}

std::array<std::string, kLineCount> DecodeSavedLines(const SavedLines& saved) {
  std::array<std::string, kLineCount> decoded;
  decoded[0] = NameOfLines(saved);
  for (std::size_t i = 1; i < kLineCount; ++i) decoded[i] = Latin1ToUtf8(DecodeLine(saved.lines[i]));
  return decoded;
}

ReopenedReading MapReading(const std::array<std::string, kLineCount>& d) {
  ReopenedReading r;
  r.name = d[0];
  r.monthIndex = MonthIndex(d[1]);
  r.day = ListEntry(d[2], 1, 31);
  r.year = ListEntry(d[3], 1901, 2050);
  r.hour = ListEntry(d[4], 0, 23);
  r.minute = ListEntry(d[5], 0, 59);
  r.lonDeg = d[6];
  r.lonMin = d[7];
  r.latDeg = d[8];
  r.latMin = d[9];
  r.zoneHour = d[10];
  r.zoneMinute = d[11];
  r.zoneDirection = birth::ZoneDirectionOfText(d[10]);
  r.east = d[12] == "1";
  r.north = d[13] == "1";
  r.dst = d[14] == "1";
  return r;
}

ReopenedReading ReopenReading(const SavedLines& saved) {
  ReopenedReading r = MapReading(DecodeSavedLines(saved));
  // Lines 2 to 6 (indexes 1 to 5), in file order.
  const bool taken[] = {r.monthIndex.has_value(), r.day.has_value(), r.year.has_value(), r.hour.has_value(),
                        r.minute.has_value()};
  for (std::size_t line = 1; line <= 5; ++line)
    if (line < saved.count && !taken[line - 1]) r.damagedDateOrTime = true;
  return r;
}

void ApplyReading(const ReopenedReading& r, birth::BirthTexts& t) {
  t.name = r.name;
  if (r.monthIndex) t.monthIndex = *r.monthIndex;
  if (r.day) t.day = *r.day;
  if (r.year) t.year = *r.year;
  if (r.hour) t.hour = *r.hour;
  if (r.minute) t.minute = *r.minute;
  t.lonDeg = r.lonDeg;
  t.lonMin = r.lonMin;
  t.latDeg = r.latDeg;
  t.latMin = r.latMin;
  t.zoneHour = r.zoneHour;
  t.zoneMinute = r.zoneMinute;
  t.zoneDirection = r.zoneDirection;
  t.east = r.east;
  t.north = r.north;
  t.dst = r.dst;
}

bool PathEndsInVed(std::string_view path) { return engine::LastChars(path, 3) == "ved"; }

}  // namespace reading
