/*
 * Tests saving and reopening a reading along its whole path. WriteReading turns engine state into
 * fifteen encoded lines ended by CR LF; ReadSavedFile, ReadSavedBytes and the chunk-fed
 * SavedLineReader split bytes back into at most kLineCount lines of at most kMaxLineBytes, plus an
 * optional name line. ReopenReading and MapReading turn those lines into text-box values, taking
 * date and time only where they name a list entry, and ApplyReading puts them into BirthTexts,
 * from which CopyBirthData rebuilds engine state. Many tests run the chain in that order and
 * compare ReadingTexts before and after.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "reading/LineCodec.h"
#include "engine/Ephemeris.h"
#include "reading/SavedReading.h"
#include "SampleReading.h"

using namespace reading;
namespace fs = std::filesystem;

namespace {

std::string Bytes(std::initializer_list<int> codes) {
  std::string s;
  for (const int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

// The fifteen lines of Sample() as they lie on disk, by hand.
const std::vector<std::string>& SampleDiskLines() {
  // WriteReading(Sample()) must give exactly these lines joined by CR LF; the function-local
  // static builds the vector once and hands the same one to every test.
  static const std::vector<std::string> lines = {
      Bytes({150, 200, 189, 182}),  // Asha
      Bytes({135}),                 // 2
      Bytes({135, 142}),            // 29
      Bytes({134, 142, 141, 133}),  // 1980
      Bytes({138}),                 // 5
      Bytes({140}),                 // 7
      Bytes({130, 140, 140}),       // -77
      Bytes({134, 136}),            // 13
      Bytes({135, 141}),            // 28
      Bytes({133}),                 // 0
      Bytes({138}),                 // 5
      Bytes({136, 133}),            // 30
      Bytes({134}),                 // East
      Bytes({133}),                 // South
      Bytes({134}),                 // DST
  };
  return lines;
}

// The end goes after every line, the last included, so with "\r\n" the result ends like a file
// from WriteReading.
std::string Join(const std::vector<std::string>& lines, const std::string& end) {
  std::string s;
  for (const auto& line : lines) s += line + end;
  return s;
}

// Lines "1".."n" (encoded), each ended by CR LF.
std::string NumberedLines(int n) {
  // Each number is encoded, so every line holds only shifted bytes and no line end falls inside
  // one.
  std::string s;
  for (int i = 1; i <= n; ++i) s += EncodeLine(std::to_string(i)) + "\r\n";
  return s;
}

// The limits every reader result must keep for any input: no more than kLineCount lines, no line
// past kMaxLineBytes, slots after count left empty, and a name line only after a full set of
// fifteen.
void ExpectBounded(const SavedLines& saved) {
  EXPECT_LE(saved.count, kLineCount);
  for (std::size_t i = 0; i < kLineCount; ++i) {
    EXPECT_LE(saved.lines[i].size(), kMaxLineBytes) << "line " << i + 1;
    if (i >= saved.count) {
      EXPECT_TRUE(saved.lines[i].empty()) << "line " << i + 1;
    }
  }
  if (saved.nameLine) {
    EXPECT_EQ(saved.count, kLineCount);
    EXPECT_LE(saved.nameLine->size(), kMaxLineBytes);
  }
}

TEST(WriteReading, BytesOnDisk) {
  const std::string file = WriteReading(Sample());
  EXPECT_EQ(file, Join(SampleDiskLines(), "\r\n"));
  // Nothing but the shifted bytes and the fifteen line ends.
  std::size_t ends = 0;
  // A CR must be followed by LF, and i steps over the LF; any other byte must be a shifted one, at
  // least 85, which is why CR and LF can never occur inside a line.
  for (std::size_t i = 0; i < file.size(); ++i) {
    const auto b = static_cast<unsigned char>(file[i]);
    if (b == '\r') {
      ASSERT_EQ(file[i + 1], '\n');
      ++ends;
      ++i;
    } else {
      EXPECT_GE(b, 85u);
    }
  }
  // The sample name fits Latin-1, so no sixteenth line is written.
  EXPECT_EQ(ends, kLineCount);
}

TEST(WriteReading, IntegersAndFlags) {
  // A default state is filled with the int16 ends to see the texts unclamped; texts is 0-based, so
  // 6 is LongDeg, 8 LatDeg, 10 ZoneHour, 11 ZoneMinute and 12 to 14 the flags as "0" or "1".
  engine::EngineState s;
  s.BirthName = "  padded ";  // the state holds the name as the form trimmed it
  s.LongDeg = -32768;
  s.LatDeg = 32767;
  s.ZoneHour = 0;
  s.ZoneMinute = -5;
  s.EastFlag = false;
  s.NorthFlag = true;
  const auto texts = ReadingTexts(s);
  EXPECT_EQ(texts[0], "  padded ");
  EXPECT_EQ(texts[6], "-32768");
  EXPECT_EQ(texts[8], "32767");
  EXPECT_EQ(texts[10], "0");
  EXPECT_EQ(texts[11], "-5");
  EXPECT_EQ(texts[12], "0");
  EXPECT_EQ(texts[13], "1");
  EXPECT_EQ(texts[14], "0");
}

// Saved and reopened through the main window's texts and the Calculate
// command's copy, the input fields come back unchanged.
TEST(WriteReading, RoundTripThroughTheWindow) {
  // Highest entries of the date and time lists, 1901..2050 years among them; LatMin 75 is no real
  // minute but text boxes pass text as it is.
  engine::EngineState extremes = Sample();
  extremes.BirthName = "Mara-Lou O'Neil";
  extremes.BirthMonth = 12;
  extremes.BirthDay = 31;
  extremes.BirthYear = 2050;
  extremes.BirthHour = 23;
  extremes.BirthMinute = 59;
  extremes.LongDeg = 32767;
  extremes.LongMin = 0;
  extremes.LatDeg = -32768;
  extremes.LatMin = 75;
  extremes.ZoneHour = 14;
  extremes.ZoneMinute = 45;
  extremes.EastFlag = false;
  extremes.NorthFlag = true;
  extremes.DSTFlag = false;
  // Lowest entries of each date and time list: month 1, day 1, year 1901, hour 0, minute 0.
  engine::EngineState first = Sample();
  first.BirthMonth = 1;
  first.BirthDay = 1;
  first.BirthYear = 1901;
  first.BirthHour = 0;
  first.BirthMinute = 0;

  // Comparing ReadingTexts checks what a second save would write, so any field lost or changed on
  // the way back shows up.
  for (const auto& saved : {Sample(), extremes, first}) {
    birth::BirthTexts texts;  // a fresh main window
    ApplyReading(ReopenReading(ReadSavedBytes(WriteReading(saved))), texts);
    engine::EngineState back;
    birth::CopyBirthData(texts, back);
    EXPECT_EQ(ReadingTexts(back), ReadingTexts(saved)) << saved.BirthName;
    EXPECT_EQ(back.BirthName, saved.BirthName);
  }
}

// A zone ahead of universal time west of Greenwich (London in summer, from
// the picker's "-1") is saved with its minus and reopens to the same
// ascendant; where the hemisphere already says ahead, nothing changes.
TEST(WriteReading, ZoneAheadOnlyWhereItChangesTheResult) {
  struct Case {
    const char* name;
    bool ahead;
    bool east;
    int lonDeg, lonMin;
    int zoneHour, zoneMinute;
    const char* line11;
  };
  // line11 is ReadingTexts index 10, the zone hour; with ZoneAheadFlag set, a west longitude gets
  // a minus, and "-0" keeps the direction of a half-hour offset, while a zero offset has no
  // direction to keep.
  const Case cases[] = {
      {"London, ahead", true, false, 0, 7, 1, 0, "-1"},
      {"Greenwich, ahead", true, true, 0, 0, 1, 0, "-1"},  // longitude 0 counts as West
      {"Delhi, ahead anyway", true, true, 77, 13, 1, 0, "1"},
      {"New York, no flag", false, false, 74, 0, 1, 0, "1"},
      {"half an hour ahead, West", true, false, 10, 0, 0, 30, "-0"},  // the minus keeps the direction
      {"no offset at all: nothing to point", true, false, 10, 0, 0, 0, "0"},
  };
  for (const auto& c : cases) {
    engine::EngineState saved = Sample();
    saved.LongDeg = static_cast<std::int16_t>(c.lonDeg);
    saved.LongMin = static_cast<std::int16_t>(c.lonMin);
    saved.EastFlag = c.east;
    saved.ZoneHour = static_cast<std::int16_t>(c.zoneHour);
    saved.ZoneMinute = static_cast<std::int16_t>(c.zoneMinute);
    saved.ZoneAheadFlag = c.ahead;
    EXPECT_EQ(ReadingTexts(saved)[10], c.line11) << c.name;

    birth::BirthTexts texts;
    ApplyReading(ReopenReading(ReadSavedBytes(WriteReading(saved))), texts);
    engine::EngineState back;
    birth::CopyBirthData(texts, back);
    // Equal UniversalHours and AscendantText show that the minus, read back through CopyBirthData,
    // gives the same zone direction as the flag did.
    engine::CalcAscendant(saved);
    engine::CalcAscendant(back);
    EXPECT_EQ(back.UniversalHours, saved.UniversalHours) << c.name;
    EXPECT_EQ(back.AscendantText, saved.AscendantText) << c.name;
  }
}

// Each test gets its own directory under the gtest temp dir, named after the test and removed
// before and after, so files left by an earlier run cannot change the result.
class SavedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(::testing::TempDir()) / (std::string("tarovel_reading_") + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Binary mode keeps CR and LF bytes as given on every platform; the stream is a temporary, so it
  // is closed and flushed before the path is returned.
  fs::path Write(const std::string& name, const std::string& bytes) const {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  fs::path dir_;
};

TEST_F(SavedFile, ReadsWhatWasWritten) {
  const SavedLines saved = ReadSavedFile(Write("asha.ved", WriteReading(Sample())));
  EXPECT_TRUE(saved.opened);
  ASSERT_EQ(saved.count, kLineCount);
  for (std::size_t i = 0; i < kLineCount; ++i) EXPECT_EQ(saved.lines[i], SampleDiskLines()[i]) << i + 1;

  const ReopenedReading r = ReopenReading(saved);
  EXPECT_EQ(r.name, "Asha");
  // monthIndex is the 0-based position in the month list, so month 2 gives 1.
  EXPECT_EQ(r.monthIndex, 1);
  EXPECT_EQ(r.day, "29");
  EXPECT_EQ(r.year, "1980");
  EXPECT_EQ(r.hour, "5");
  EXPECT_EQ(r.minute, "7");
  EXPECT_EQ(r.lonDeg, "-77");  // text boxes take the text as it is
  EXPECT_EQ(r.lonMin, "13");
  EXPECT_EQ(r.latDeg, "28");
  EXPECT_EQ(r.latMin, "0");
  EXPECT_EQ(r.zoneHour, "5");
  EXPECT_EQ(r.zoneMinute, "30");
  EXPECT_TRUE(r.east);
  EXPECT_FALSE(r.north);
  EXPECT_TRUE(r.dst);
}

// Each says why, for the message; a pipe nobody writes to is refused at once.
TEST_F(SavedFile, FilesThatCannotBeRead) {
  // A FIFO that no one writes to; the expected openError of 0 for it, unlike ENOENT and EISDIR,
  // marks a refusal rather than an error from the system.
  ASSERT_EQ(::mkfifo((dir_ / "pipe.ved").c_str(), 0600), 0);
  const struct {
    fs::path path;
    int error;
  } cases[] = {{dir_ / "missing.ved", ENOENT}, {dir_, EISDIR}, {dir_ / "pipe.ved", 0}};
  for (const auto& c : cases) {
    const SavedLines saved = ReadSavedFile(c.path);
    EXPECT_FALSE(saved.opened) << c.path;
    EXPECT_EQ(saved.openError, c.error) << c.path;
    EXPECT_EQ(saved.count, 0u);
    ExpectBounded(saved);
  }
}

TEST_F(SavedFile, HugeLinesAndHugeFiles) {
  // A million-byte first line keeps only its head; the lines after it count.
  const std::string huge(1'000'000, static_cast<char>(EncodeLine("7")[0]));
  const SavedLines saved = ReadSavedFile(Write("huge.ved", huge + "\r\n" + NumberedLines(20)));
  EXPECT_EQ(saved.count, kLineCount);
  EXPECT_EQ(saved.lines[0], huge.substr(0, kMaxLineBytes));
  EXPECT_EQ(saved.lines[1], EncodeLine("1"));
  EXPECT_EQ(saved.lines[14], EncodeLine("14"));
  ExpectBounded(saved);

  // Past the scanning limit the file counts as ended.
  const std::string endless(kMaxScannedBytes + 10, 'x');
  const SavedLines cut = ReadSavedFile(Write("endless.ved", endless + "\n" + NumberedLines(3)));
  EXPECT_EQ(cut.count, 1u);
  EXPECT_EQ(cut.lines[0].size(), kMaxLineBytes);
}

TEST(ReadSavedBytes, ShortLongAndOddFiles) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;  // what the reader keeps, in order
  };
  const std::string e1 = EncodeLine("1"), e2 = EncodeLine("2"), e3 = EncodeLine("3");
  std::vector<std::string> fifteen;
  for (int i = 1; i <= 15; ++i) fifteen.push_back(EncodeLine(std::to_string(i)));
  // CR, LF and CR LF each end a line, LF then CR is two ends with an empty line between, a last
  // line without an end is still kept, and a lone CR yields one empty line.
  const Case cases[] = {
      {"empty", "", {}},
      {"three lines", NumberedLines(3), {e1, e2, e3}},
      {"twenty lines", NumberedLines(20), fifteen},
      {"no final line end", e1 + "\r\n" + e2, {e1, e2}},
      {"CR, LF and CR LF", e1 + "\r" + e2 + "\n" + e3 + "\r\n", {e1, e2, e3}},
      {"LF CR is two ends", e1 + "\n\r" + e2, {e1, "", e2}},
      {"empty lines", "\r\n\r\n" + e3, {"", "", e3}},
      {"a lone CR", "\r", {""}},
  };
  for (const auto& c : cases) {
    const SavedLines saved = ReadSavedBytes(c.bytes);
    EXPECT_TRUE(saved.opened);
    // The sixteenth line becomes the name line only when fifteen lines were kept before it, here
    // just the twenty-line case.
    EXPECT_EQ(saved.nameLine.has_value(), c.lines.size() == kLineCount) << c.name;  // "16" of twenty
    ASSERT_EQ(saved.count, c.lines.size()) << c.name;
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(saved.lines[i], c.lines[i]) << c.name << " line " << i + 1;
    ExpectBounded(saved);
  }
}

TEST(ReadSavedBytes, ChunkBoundariesDoNotMatter) {
  // The trailing line ends let a CR LF pair fall across chunk edges at sizes 1, 2 and 7; each
  // split must match the whole read in count, lines and name line.
  const std::string bytes = WriteReading(Sample()) + "\r\n\n\r";
  const SavedLines whole = ReadSavedBytes(bytes);
  for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{7}}) {
    SavedLineReader reader;
    for (std::size_t i = 0; i < bytes.size() && !reader.Done(); i += size) reader.Feed(std::string_view(bytes).substr(i, size));
    const SavedLines pieces = reader.Finish();
    EXPECT_EQ(pieces.count, whole.count) << size;
    EXPECT_EQ(pieces.lines, whole.lines) << size;
    EXPECT_EQ(pieces.nameLine, whole.nameLine) << size;
  }
  // A CR at the end of one chunk and its LF at the start of the next are one line end.
  SavedLineReader reader;
  // The reader must hold a CR at a chunk's end until it sees whether LF follows; counting both as
  // ends would give three lines here, not two.
  reader.Feed(EncodeLine("1") + "\r");
  reader.Feed("\n" + EncodeLine("2"));
  EXPECT_EQ(reader.Finish().count, 2u);
}

TEST(ReadSavedBytes, BinaryNoise) {
  // A fixed seed keeps the noise identical on every run; 200,000 random bytes hold far more than
  // fifteen CR and LF bytes, so the reader fills every slot.
  std::mt19937 random(1980);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string noise(200'000, '\0');
  for (auto& c : noise) c = static_cast<char>(byte(random));
  const SavedLines saved = ReadSavedBytes(noise);
  EXPECT_EQ(saved.count, kLineCount);
  ExpectBounded(saved);
  const ReopenedReading r = ReopenReading(saved);
  if (r.monthIndex) {
    EXPECT_LE(*r.monthIndex, 11);
  }
}

// Year, hour and minute are list choices and keep their earlier values, while the six text boxes
// after them are emptied and the flags cleared.
TEST(ReopenReading, EmptySlotsStillGoIn) {
  // A short file: the missing fields are emptied and the flags cleared;
  // the lists keep their choice.
  birth::BirthTexts texts;
  texts.name = "before";
  texts.monthIndex = 6;
  texts.day = "12";
  texts.year = "1999";
  texts.hour = "13";
  texts.minute = "14";
  texts.lonDeg = texts.lonMin = texts.latDeg = texts.latMin = texts.zoneHour = texts.zoneMinute = "9";
  texts.east = texts.north = texts.dst = true;

  std::vector<std::string> lines = SampleDiskLines();
  lines.resize(3);  // name, month, day
  ApplyReading(ReopenReading(ReadSavedBytes(Join(lines, "\r\n"))), texts);
  EXPECT_EQ(texts.name, "Asha");
  EXPECT_EQ(texts.monthIndex, 1);
  EXPECT_EQ(texts.day, "29");
  EXPECT_EQ(texts.year, "1999");
  EXPECT_EQ(texts.hour, "13");
  EXPECT_EQ(texts.minute, "14");
  for (const auto* box : {&texts.lonDeg, &texts.lonMin, &texts.latDeg, &texts.latMin, &texts.zoneHour, &texts.zoneMinute})
    EXPECT_EQ(*box, "");
  EXPECT_FALSE(texts.east);
  EXPECT_FALSE(texts.north);
  EXPECT_FALSE(texts.dst);
}

// A date or time line that is there but names no entry of its list makes
// the file unusable; a file that ends before it, or damage elsewhere, does not.
TEST(ReopenReading, DamagedDateOrTime) {
  struct Case {
    std::size_t line;  // 0-based; kLineCount: the sample as it is
    const char* text;  // nullptr: the file ends before this line
    bool damaged;
  };
  const Case cases[] = {
      {kLineCount, "", false},
      {4, "12.0", true},   {4, "24", true},   {4, "", true},     {5, "60", true},   {5, "-1", true},
      {1, "13", true},     {1, "0", true},    {1, "12.5", true}, {1, "", true},     {1, "1.5", false},
      {1, "04", false},    {2, "32", true},   {2, "07", true},   {3, "1900", true}, {3, "2051", true},
      {3, "1901", false},  {3, "2050", false},
      {1, nullptr, false}, {3, nullptr, false}, {5, nullptr, false},  // ends early: missing, not damaged
      {0, "", false},      {6, "abc", false}, {10, "x", false},  {14, "2", false},  // not date or time
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = SampleDiskLines();
    if (c.line < kLineCount) {
      if (c.text)
        lines[c.line] = EncodeLine(c.text);
      else
        lines.resize(c.line);
    }
    const ReopenedReading r = ReopenReading(ReadSavedBytes(Join(lines, "\r\n")));
    EXPECT_EQ(r.damagedDateOrTime, c.damaged) << "line " << c.line + 1 << " \"" << (c.text ? c.text : "(none)") << '"';
  }
  // Blank lines in the date's place are there, so they count as damage.
  EXPECT_TRUE(ReopenReading(ReadSavedBytes("\r\n\r\n\r\n")).damagedDateOrTime);
  EXPECT_FALSE(ReopenReading(ReadSavedBytes("")).damagedDateOrTime);
}

TEST(MapReading, MonthPosition) {
  // The month is read as a number less one and rounded half to even: "2.5" gives 1.5 and so 2,
  // "3.5" gives 2.5 and so 2, "12.5" gives 11.5 and so 12, past the list; spaces and a leading
  // zero are taken, but an exponent and an overflowing number are not.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"1", 0},    {"12", 11},  {" 4 ", 3},  {"04", 3},          {"1.5", 0},  // 0.5 -> 0
      {"2.5", 2},  // 1.5 -> 2
      {"3.5", 2},  // 2.5 -> 2
      {"0.5", 0},  // -0.5 -> 0
      {"12.4", 11}, {"12.5", std::nullopt},  // 11.5 -> 12
      {"0", std::nullopt}, {"13", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt},
      {"May", std::nullopt}, {"1e1", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const auto& [text, index] : cases) {
    // All other lines stay empty, so only the month line bears on the result.
    std::array<std::string, kLineCount> lines;
    lines[1] = text;
    EXPECT_EQ(MapReading(lines).monthIndex, index) << '"' << text << '"';
  }
}

TEST(MapReading, ListsTakeOnlyTheirOwnEntries) {
  struct Case {
    std::size_t line;  // 2 day, 3 year, 4 hour, 5 minute (0-based)
    const char* text;
    bool taken;
  };
  // Day 1..31, year 1901..2050, hour 0..23 and minute 0..59 take only their exact entry text, so
  // spaces, a sign, a leading zero or a decimal point reject the line.
  const Case cases[] = {
      {2, "1", true},     {2, "31", true},    {2, "0", false},     {2, "32", false},  {2, "07", false},
      {2, " 7", false},   {2, "7 ", false},   {2, "+7", false},    {2, "7.0", false}, {2, "", false},
      {3, "1901", true},  {3, "2050", true},  {3, "1900", false},  {3, "2051", false}, {3, "01980", false},
      {4, "0", true},     {4, "23", true},    {4, "24", false},    {4, "-0", false},  {4, "00", false},
      {5, "0", true},     {5, "59", true},    {5, "60", false},    {5, "5a", false},
  };
  for (const auto& c : cases) {
    std::array<std::string, kLineCount> lines;
    lines[c.line] = c.text;
    const ReopenedReading r = MapReading(lines);
    const std::optional<std::string>* fields[] = {&r.day, &r.year, &r.hour, &r.minute};
    const auto& got = *fields[c.line - 2];
    EXPECT_EQ(got.has_value(), c.taken) << "line " << c.line + 1 << " \"" << c.text << '"';
    if (c.taken && got) {
      EXPECT_EQ(*got, c.text);
    }
  }
}

TEST(MapReading, FlagsAreOnlyExactlyOne) {
  // Only the exact text "1" sets a flag; padding, "01", "2", "true" and an empty line all leave it
  // cleared.
  for (const char* text : {"0", "", " 1", "1 ", "01", "2", "true"}) {
    std::array<std::string, kLineCount> lines;
    lines[12] = lines[13] = lines[14] = text;
    const ReopenedReading r = MapReading(lines);
    EXPECT_FALSE(r.east || r.north || r.dst) << '"' << text << '"';
  }
  std::array<std::string, kLineCount> lines;
  lines[12] = lines[13] = lines[14] = "1";
  const ReopenedReading r = MapReading(lines);
  EXPECT_TRUE(r.east && r.north && r.dst);
}

// The last three characters are compared with "ved" case by case, with no dot needed and no regard
// for directories, so "ashaved" and "ved" pass while "ed" is too short.
TEST(PathEndsInVed, LastThreeCharacters) {
  const std::pair<const char*, bool> cases[] = {
      {"asha.ved", true},   {"C:\\Readings\\asha.ved", true}, {"/home/a/\xC3\xA9.ved", true},
      {"ashaved", true},    {"ved", true},                    {"asha.VED", false},
      {"asha.Ved", false},  {"asha.veD", false},              {"asha.ved ", false},
      {"asha.vedx", false}, {"readings.ved/asha.txt", false}, {"ed", false},
      {"", false},
  };
  for (const auto& [path, ok] : cases) EXPECT_EQ(PathEndsInVed(path), ok) << path;
  EXPECT_EQ(kCheckTheFileMessage, "Please Check The File.");
}

}  // namespace
