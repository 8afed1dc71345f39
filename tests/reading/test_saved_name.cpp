// A name in any script survives a saved reading: line 1 keeps a readable
// stand-in for programs that read fifteen lines, line 16 the whole name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading/LineCodec.h"
#include "reading/SavedReading.h"
#include "reading/StandIn.h"
#include "SampleReading.h"

using namespace reading;

namespace {

engine::EngineState WithName(const std::string& name) {
  engine::EngineState s = Sample();
  s.BirthName = name;
  return s;
}

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string s;
  for (std::size_t i = 0; i < times; ++i) s += piece;
  return s;
}

std::vector<std::string> SplitCrLf(const std::string& file) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t end = file.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(file.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// What a program that reads fifteen lines and stops there is given.
std::string FirstFifteenLines(const std::string& file) {
  std::string s;
  const std::vector<std::string> lines = SplitCrLf(file);
  for (std::size_t i = 0; i < kLineCount; ++i) s += lines.at(i) + "\r\n";
  return s;
}

// The writer before line 16: the name as Latin-1, then the other lines.
std::string WriterOfOld(const engine::EngineState& s) {
  auto texts = ReadingTexts(s);
  texts[0] = Utf8ToLatin1(s.BirthName);
  std::string file;
  for (const auto& text : texts) file += EncodeLine(text) + "\r\n";
  return file;
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (const char c : bytes) {
    hex += digits[static_cast<unsigned char>(c) >> 4];
    hex += digits[static_cast<unsigned char>(c) & 0x0F];
  }
  return hex;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

const std::string kAsha = "\u0906\u0936\u093E \u0915\u0941\u092E\u093E\u0930";  // आशा कुमार

struct NameCase {
  const char* label;
  std::string name;     // UTF-8, as the engine holds it
  std::string standIn;  // line 1, as a reader of fifteen lines gives it (UTF-8)
};

class NameRoundTrip : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRoundTrip, ComesBackWholeAndOlderReadersSeeTheStandIn) {
  const NameCase& c = GetParam();
  const std::string file = WriteReading(WithName(c.name));

  EXPECT_EQ(ReopenReading(ReadSavedBytes(file)).name, c.name);
  EXPECT_EQ(ReopenReading(ReadSavedBytes(FirstFifteenLines(file))).name, c.standIn);
  EXPECT_EQ(Latin1ToUtf8(StandIn(c.name)), c.standIn);

  // Line 16 only where line 1 is not the name; every byte a shifted one.
  const std::vector<std::string> lines = SplitCrLf(file);
  EXPECT_EQ(lines.size(), c.standIn == c.name ? kLineCount : kLineCount + 1);
  std::string joined;
  for (const auto& line : lines) joined += line + "\r\n";
  EXPECT_EQ(joined, file);
  for (const auto& line : lines)
    for (const char b : line) EXPECT_GE(static_cast<unsigned char>(b), 85u);

  // Into a fresh main window and out through Calculate's copy.
  birth::BirthTexts texts;
  ApplyReading(ReopenReading(ReadSavedBytes(file)), texts);
  engine::EngineState back;
  birth::CopyBirthData(texts, back);
  EXPECT_EQ(back.BirthName, c.name);
  EXPECT_EQ(ReadingTexts(back), ReadingTexts(WithName(c.name)));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, NameRoundTrip,
    ::testing::Values(
        NameCase{"Latin1", "Asha Rao", "Asha Rao"},
        NameCase{"Latin1UpToCode170", "\u00A1Hola \u00AA", "\u00A1Hola \u00AA"},
        NameCase{"Diacritics", "Zo\u00EB M\u00FCller", "Zoe Muller"},
        NameCase{"Mixed", "Zo\u00EB M\u00FCller \u0906\u0936\u093E", "Zoe Muller ???"},
        NameCase{"Devanagari", kAsha, "??? ?????"},
        NameCase{"Tamil", "\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD", "?????"},              // தமிழ்
        NameCase{"Arabic", "\u0641\u0627\u0637\u0645\u0629", "?????"},             // فاطمة
        NameCase{"Emoji", "Asha \U0001F338", "Asha ?"},                            // a blossom
        NameCase{"EmojiSequence", "\U0001F469\u200D\U0001F467 \U0001F44D\U0001F3FD", "?? ?"},  // joiner, skin tone
        NameCase{"Iast", "K\u1E5B\u1E63\u1E47a D\u0101sa", "Krsna Dasa"},
        NameCase{"Vietnamese", "Nguy\u1EC5n Th\u1ECB \u00C1nh", "Nguyen Thi Anh"},
        NameCase{"Polish", "\u0141ukasz \u017B\u00F3\u0142\u0107", "Lukasz Zolc"},
        NameCase{"Spelled", "Stra\u00DFe \u00C6r\u00F8 \u0152uvre", "Strasse AEro OEuvre"},
        NameCase{"Decomposed", "Zoe\u0308", "Zoe"},
        NameCase{"CurlyApostrophe", "O\u2019Neil", "O'Neil"},
        NameCase{"LongestDevanagari", Repeated("\u0906", 169), Repeated("?", 169)}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

// Names of characters up to code 170 make the file the older writer made.
TEST(SavedName, Latin1NamesKeepTheirBytes) {
  for (const std::string name : {"Asha", "Mara-Lou O'Neil", "\u00A1Hola \u00AA", "", "  padded ", "A\tB",
                                 "\u00A0\u00A9"}) {
    const engine::EngineState s = WithName(name);
    EXPECT_EQ(WriteReading(s), WriterOfOld(s)) << name;
    EXPECT_FALSE(SaveName(name).line16) << name;
  }
}

// Line 16 as it must not be taken: the name comes from line 1, and the rest
// of the file reads as ever.
TEST(SavedName, DamagedNameLineIsIgnored) {
  const std::string tag(kNameLineTag);
  const std::string hex = Hex(kAsha);
  const std::string standIn = StandIn(kAsha);  // "??? ?????"
  const std::string tab = "\u0906\u0936\u093E\t\u0915";
  const std::string nel = "\u0906\u0936\u093E\u0085\u0915";
  const std::string del = "\u0906\u0936\u093E\x7F\u0915";
  const std::string tooLong = Repeated("\u0906", 200);  // 600 bytes: 1206 in hex
  struct Case {
    const char* label;
    std::string line1;   // before encoding
    std::string line16;  // on disk, encoded
  };
  const Case cases[] = {
      {"odd hex", standIn, EncodeLine(tag + hex + "A")},
      {"hex cut by one digit", standIn, EncodeLine(tag + hex.substr(1))},
      {"not hex", standIn, EncodeLine(tag + "ZZ" + hex)},
      {"small letters", standIn, EncodeLine(tag + Lower(hex))},
      {"no tag", standIn, EncodeLine(hex)},
      {"another tag", standIn, EncodeLine("UTF-16:" + hex)},
      {"empty", standIn, ""},
      {"tag alone", standIn, EncodeLine(tag)},
      {"a byte no shift gives", standIn, EncodeLine(tag + hex.substr(0, 4)) + " " + EncodeLine(hex.substr(4))},
      {"UTF-8 cut short", standIn, EncodeLine(tag + hex.substr(0, hex.size() - 2))},
      {"surrogate", StandIn("\xED\xA0\x80"), EncodeLine(tag + "EDA080")},
      {"overlong", StandIn("\xC0\xAF"), EncodeLine(tag + "C0AF")},
      {"beyond U+10FFFF", StandIn("\xF4\x90\x80\x80"), EncodeLine(tag + "F4908080")},
      {"a tab", StandIn(tab), EncodeLine(tag + Hex(tab))},
      {"a C1 control", StandIn(nel), EncodeLine(tag + Hex(nel))},
      {"DEL", StandIn(del), EncodeLine(tag + Hex(del))},
      {"a NUL", std::string(1, '\0'), EncodeLine(tag + "00")},
      {"another name", standIn, EncodeLine(tag + Hex("Zo\u00EB"))},
      {"line 1 changed since", "Asha", EncodeLine(tag + hex)},
      {"longer than a line", StandIn(tooLong), EncodeLine(tag + Hex(tooLong))},
      {"longer than a line, then more", StandIn(tooLong), EncodeLine(tag + Hex(tooLong)) + "\r\n" + EncodeLine(tag)},
  };
  std::vector<std::string> lines = SplitCrLf(WriteReading(WithName("Asha")));
  for (const auto& c : cases) {
    lines[0] = EncodeLine(c.line1);
    std::string file;
    for (const auto& line : lines) file += line + "\r\n";
    file += c.line16 + "\r\n";
    const SavedLines saved = ReadSavedBytes(file);
    const ReopenedReading r = ReopenReading(saved);
    EXPECT_EQ(r.name, Latin1ToUtf8(c.line1)) << c.label;
    EXPECT_EQ(r.year, "1980") << c.label;
    EXPECT_FALSE(r.damagedDateOrTime) << c.label;
    if (saved.nameLine) {
      EXPECT_LE(saved.nameLine->size(), kMaxLineBytes) << c.label;
    }
  }
  // The line as written, for contrast.
  lines[0] = EncodeLine(standIn);
  std::string file;
  for (const auto& line : lines) file += line + "\r\n";
  EXPECT_EQ(ReopenReading(ReadSavedBytes(file + EncodeLine(tag + hex))).name, kAsha);
}

// What a file cannot hold is known before it is written, as what reopening
// will give; the window tells the user.
TEST(SavedName, WhatCannotBeKeptIsKnown) {
  struct Case {
    const char* label;
    std::string name;
    bool kept;
    std::string reopened;
  };
  const Case cases[] = {
      {"Devanagari, the longest line 16", Repeated("\u0906", 169), true, Repeated("\u0906", 169)},
      {"Devanagari, one more", Repeated("\u0906", 170), false, Repeated("?", 170)},
      {"Latin-1 longer than a line", Repeated("a", kMaxLineBytes + 1), false, Repeated("a", kMaxLineBytes)},
      {"Latin-1 as long as a line", Repeated("a", kMaxLineBytes), true, Repeated("a", kMaxLineBytes)},
      {"a tab beside Devanagari", "\u0906\u0936\u093E\tX", false, "???\tX"},
      {"a tab in Latin-1", "A\tB", true, "A\tB"},
      {"not UTF-8", "bad \xFF\xC3", false, "bad ??"},
      {"empty", "", true, ""},
  };
  for (const auto& c : cases) {
    const SavedName saved = SaveName(c.name);
    EXPECT_EQ(saved.kept, c.kept) << c.label;
    EXPECT_EQ(saved.reopened, c.reopened) << c.label;
    EXPECT_EQ(ReopenReading(ReadSavedBytes(WriteReading(WithName(c.name)))).name, c.reopened) << c.label;
  }
}

// The reader goes as far as line 16 and no further; a line 16 too long to
// be a name ends the reading there.
TEST(SavedName, ReaderStopsAfterTheNameLine) {
  const std::string written = WriteReading(WithName(kAsha));
  const std::string sixteen = SplitCrLf(written).at(kLineCount);
  struct Case {
    const char* label;
    std::string bytes;
    std::size_t needed;  // bytes fed when the reader is done; 0: only at the end
    bool nameLine;
  };
  const std::string fifteen = FirstFifteenLines(written);
  const std::string huge(1'000'000, EncodeLine("A")[0]);
  const Case cases[] = {
      {"sixteen lines and more", written + "junk\r\n", written.size() - 1, true},  // done at the CR
      {"fifteen lines", fifteen, 0, false},
      {"a huge line 16", fifteen + huge + "\r\n", fifteen.size() + kMaxLineBytes + 1, false},
      {"a line 16 exactly as long as a line", fifteen + huge.substr(0, kMaxLineBytes) + "\r\n",
       fifteen.size() + kMaxLineBytes + 1, true},
  };
  for (const auto& c : cases) {
    SavedLineReader reader;
    std::size_t fed = 0;
    while (fed < c.bytes.size() && !reader.Done()) reader.Feed(std::string_view(c.bytes).substr(fed++, 1));
    EXPECT_EQ(reader.Done() ? fed : 0, c.needed) << c.label;
    const SavedLines saved = reader.Finish();
    EXPECT_EQ(saved.count, kLineCount) << c.label;
    EXPECT_EQ(saved.nameLine.has_value(), c.nameLine) << c.label;
  }
  EXPECT_EQ(ReadSavedBytes(written).nameLine, sixteen);
}

}  // namespace
