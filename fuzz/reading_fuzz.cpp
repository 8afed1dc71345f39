// Arbitrary bytes through the saved-reading reader, the line codec and the
// reopen mapping, checking what must hold for any input. Built as a libFuzzer
// target, and with replay_main.cpp as a plain replay of the seed corpus.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Require.h"
#include "reading/LineCodec.h"
#include "reading/SavedReading.h"
#include "reading/StandIn.h"

using namespace reading;

namespace {

std::string Keep(std::string_view bytes, bool (*keep)(unsigned char)) {
  std::string out;
  for (const char c : bytes) {
    if (keep(static_cast<unsigned char>(c))) out.push_back(c);
  }
  return out;
}

bool IsDigits(const std::string& s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return s.size() == 1 || s[0] != '0';
}

void CheckListEntry(const std::optional<std::string>& entry, int lo, int hi) {
  if (!entry) return;
  REQUIRE(IsDigits(*entry) && entry->size() <= 4);
  const int value = std::stoi(*entry);
  REQUIRE(value >= lo && value <= hi);
}

void CheckBounded(const SavedLines& saved) {
  REQUIRE(saved.opened);
  REQUIRE(saved.count <= kLineCount);
  for (std::size_t i = 0; i < kLineCount; ++i) {
    REQUIRE(saved.lines[i].size() <= kMaxLineBytes);
    REQUIRE(saved.lines[i].find_first_of("\r\n") == std::string::npos);
    if (i >= saved.count) REQUIRE(saved.lines[i].empty());
  }
  if (saved.nameLine) {
    REQUIRE(saved.count == kLineCount);
    REQUIRE(saved.nameLine->size() <= kMaxLineBytes);
    REQUIRE(saved.nameLine->find_first_of("\r\n") == std::string::npos);
  }
}

void CheckReader(std::string_view bytes) {
  const SavedLines whole = ReadSavedBytes(bytes);
  CheckBounded(whole);

  // The same bytes in chunks whose sizes the input picks: the result must
  // not depend on where a read happened to end.
  SavedLineReader reader;
  std::size_t at = 0, k = 0;
  while (at < bytes.size() && !reader.Done()) {
    const std::size_t size = 1 + static_cast<unsigned char>(bytes[k++ % bytes.size()]) % 23;
    reader.Feed(bytes.substr(at, size));
    at += size;
  }
  const SavedLines pieces = reader.Finish();
  REQUIRE(pieces.count == whole.count);
  REQUIRE(pieces.lines == whole.lines);
  REQUIRE(pieces.nameLine == whole.nameLine);

  const auto decoded = DecodeSavedLines(whole);
  for (std::size_t i = 1; i < kLineCount; ++i) REQUIRE(decoded[i].size() <= 2 * whole.lines[i].size());
  // The name is line 1's, or line 16's when line 1 is its stand-in.
  const std::string line1 = DecodeLine(whole.lines[0]);
  REQUIRE(decoded[0] == Latin1ToUtf8(line1) ||
          (whole.nameLine && StandIn(decoded[0]) == line1 && 2 * decoded[0].size() < whole.nameLine->size()));

  const ReopenedReading r = MapReading(decoded);
  REQUIRE(r.name == decoded[0]);
  if (r.monthIndex) REQUIRE(*r.monthIndex >= 0 && *r.monthIndex <= 11);
  CheckListEntry(r.day, 1, 31);
  CheckListEntry(r.year, 1901, 2050);
  CheckListEntry(r.hour, 0, 23);
  CheckListEntry(r.minute, 0, 59);
  REQUIRE(r.lonDeg == decoded[6] && r.zoneMinute == decoded[11]);
  REQUIRE(r.east == (decoded[12] == "1") && r.dst == (decoded[14] == "1"));
}

void CheckCodec(std::string_view bytes) {
  const std::string encoded = EncodeLine(bytes);
  REQUIRE(encoded.find_first_of("\r\n") == std::string::npos);
  // Plain bytes up to 170 come back; disk bytes from 85 up survive a rewrite.
  REQUIRE(DecodeLine(encoded) == Keep(bytes, [](unsigned char b) { return b <= 170; }));
  REQUIRE(EncodeLine(DecodeLine(bytes)) == Keep(bytes, [](unsigned char b) { return b >= 85; }));

  REQUIRE(Utf8ToLatin1(Latin1ToUtf8(bytes)) == bytes);
  REQUIRE(Utf8ToLatin1(bytes).size() <= bytes.size());
}

// A reading made from the input, written and read back.
void CheckWriter(std::string_view bytes) {
  if (bytes.size() < 24) return;
  engine::EngineState s;
  std::int16_t* fields[] = {&s.BirthMonth, &s.BirthDay, &s.BirthYear, &s.BirthHour, &s.BirthMinute, &s.LongDeg,
                            &s.LongMin,    &s.LatDeg,   &s.LatMin,    &s.ZoneHour,  &s.ZoneMinute};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    const auto hi = static_cast<unsigned char>(bytes[2 * i]), lo = static_cast<unsigned char>(bytes[2 * i + 1]);
    *fields[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(hi << 8 | lo));
  }
  const auto flags = static_cast<unsigned char>(bytes[22]);
  s.EastFlag = flags & 1;
  s.NorthFlag = flags & 2;
  s.DSTFlag = flags & 4;
  s.BirthName = std::string(bytes.substr(23));

  const SavedLines saved = ReadSavedBytes(WriteReading(s));
  CheckBounded(saved);
  REQUIRE(saved.count == kLineCount);
  const auto texts = ReadingTexts(s);
  const auto decoded = DecodeSavedLines(saved);
  // What the writer says reopening gives is what it gives.
  const SavedName name = SaveName(s.BirthName);
  REQUIRE(texts[0] == name.standIn);
  REQUIRE(saved.nameLine.has_value() == name.line16.has_value());
  REQUIRE(decoded[0] == name.reopened);
  REQUIRE(name.kept == (name.reopened == s.BirthName));
  for (std::size_t i = 1; i < kLineCount; ++i) REQUIRE(decoded[i] == texts[i]);

  const ReopenedReading r = MapReading(decoded);
  const bool monthFits = s.BirthMonth >= 1 && s.BirthMonth <= 12;
  REQUIRE(r.monthIndex.has_value() == monthFits);
  if (monthFits) REQUIRE(*r.monthIndex == s.BirthMonth - 1);
  REQUIRE(r.day.has_value() == (s.BirthDay >= 1 && s.BirthDay <= 31));
  REQUIRE(r.east == s.EastFlag && r.north == s.NorthFlag && r.dst == s.DSTFlag);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckReader(bytes);
  CheckCodec(bytes);
  CheckWriter(bytes);
  return 0;
}
