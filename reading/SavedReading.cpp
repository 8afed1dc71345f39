#include "reading/SavedReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/Ephemeris.h"
#include "engine/Numeric.h"
#include "reading/LineCodec.h"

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

}  // namespace

std::array<std::string, kLineCount> ReadingTexts(const engine::EngineState& s) {
  return {
      Utf8ToLatin1(s.BirthName),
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
  for (const auto& text : ReadingTexts(state)) {
    file += EncodeLine(text);
    file += "\r\n";
  }
  return file;
}

void SavedLineReader::EndLine() {
  result_.lines[result_.count++] = std::move(current_);
  current_.clear();
  inLine_ = false;
  if (result_.count == kLineCount) done_ = true;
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
  for (std::size_t i = 0; i < kLineCount; ++i) decoded[i] = Latin1ToUtf8(DecodeLine(saved.lines[i]));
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
