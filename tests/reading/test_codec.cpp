/*
 * Checks the byte codec for saved lines and the Latin-1 conversions. EncodeLine adds 85 to each
 * byte and drops any byte that would pass 255, and DecodeLine subtracts 85 and drops any byte
 * below 85, so the two undo each other over 0..170 plain and 85..255 on disk. Utf8ToLatin1 writes
 * '?' for what Latin-1 cannot hold or what is not well-formed UTF-8, and Latin1ToUtf8 inverts it
 * for every byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "reading/LineCodec.h"

using namespace reading;

namespace {

// Integer codes let bytes above 127 be written as numbers; the cast keeps the low eight bits of
// each.
std::string Bytes(std::initializer_list<int> codes) {
  std::string s;
  for (const int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

TEST(EncodeLine, ShiftsBy85AndDropsWhatDoesNotFit) {
  EXPECT_EQ(EncodeLine("0123456789"), Bytes({133, 134, 135, 136, 137, 138, 139, 140, 141, 142}));
  EXPECT_EQ(EncodeLine("-1980"), Bytes({130, 134, 142, 141, 133}));
  // 0 becomes 85 and 170 becomes 255, the top; 171 and 255 would pass 255 and are dropped, and 'A'
  // (65) becomes 150.
  EXPECT_EQ(EncodeLine(Bytes({0, 170, 171, 255, 'A'})), Bytes({85, 255, 150}));
  EXPECT_EQ(EncodeLine(""), "");
}

TEST(DecodeLine, DropsBytesBelow85) {
  // 84, 13 and 10 lie below 85 and are dropped, which also removes CR and LF; 85, 150 and 255 give
  // 0, 'A' and 170.
  EXPECT_EQ(DecodeLine(Bytes({84, 85, 0, 13, 10, 150, 255})), Bytes({0, 'A', 170}));
}

TEST(LineCodec, EveryByteSurvives) {
  // On disk: every byte 85..255 comes back from a read and a rewrite.
  std::string disk, plain;
  // Both ranges hold 171 values, each the other's image under the shift, so each direction must
  // round-trip.
  for (int b = 85; b <= 255; ++b) disk.push_back(static_cast<char>(b));
  for (int b = 0; b <= 170; ++b) plain.push_back(static_cast<char>(b));
  EXPECT_EQ(EncodeLine(DecodeLine(disk)), disk);
  EXPECT_EQ(DecodeLine(EncodeLine(plain)), plain);
  EXPECT_EQ(DecodeLine(disk), plain);
}

TEST(Latin1, Utf8ToLatin1) {
  struct Case {
    const char* name;
    std::string utf8, latin1;
  };
  const Case cases[] = {
      {"ascii", "Asha 7", "Asha 7"},
      {"upper half", "\xC2\xA1\xC3\xA9\xC3\xBF", Bytes({0xA1, 0xE9, 0xFF})},
      {"beyond U+00FF", "Li \xE6\x9D\x8E \xE2\x82\xAC", "Li ? ?"},
      {"four bytes", "\xF0\x9F\x98\x80!", "?!"},
      {"cut at the end", "ab\xC3", "ab?"},
      {"cut midway", "\xE2\x82x", "?x"},
      {"overlong", "\xC0\xAF\xE0\x80\xAF", "?????"},
      {"surrogate", "\xED\xA0\x80", "???"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"stray continuation", "\x80\xBF", "??"},
      {"invalid leads", "\xF5\xFE\xFF", "???"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToLatin1(c.utf8), c.latin1) << c.name;
}

TEST(Latin1, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  for (int b = 0; b <= 255; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = Latin1ToUtf8(all);
  // Bytes 0..127 stay one byte in UTF-8 and 128..255 take two, giving 384.
  EXPECT_EQ(utf8.size(), 128u + 2 * 128u);
  EXPECT_EQ(Latin1ToUtf8(Bytes({0xE9})), "\xC3\xA9");
  EXPECT_EQ(Utf8ToLatin1(utf8), all);
}

}  // namespace
