#include "reading/LineCodec.h"

#include <cstdint>

namespace reading {

namespace {

constexpr unsigned kShift = 85;
constexpr unsigned kHighestPlain = 255 - kShift;  // 170

unsigned Byte(char c) { return static_cast<unsigned char>(c); }

bool IsContinuation(unsigned b) { return (b & 0xC0) == 0x80; }

// Length of the sequence a lead byte starts, and the allowed range of the
// byte after it (this rules out overlong forms, surrogates and code points
// beyond U+10FFFF); 0 for a byte that cannot start a character.
struct Lead {
  int length;
  unsigned secondLow, secondHigh;
};

Lead LeadOf(unsigned b) {
  if (b < 0x80) return {1, 0, 0};
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::string EncodeLine(std::string_view plain) {
  std::string out;
  out.reserve(plain.size());
  for (const char c : plain) {
    if (Byte(c) <= kHighestPlain) out.push_back(static_cast<char>(Byte(c) + kShift));
  }
  return out;
}

std::string DecodeLine(std::string_view encoded) {
  std::string out;
  out.reserve(encoded.size());
  for (const char c : encoded) {
    if (Byte(c) >= kShift) out.push_back(static_cast<char>(Byte(c) - kShift));
  }
  return out;
}

std::string Utf8ToLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned b = Byte(utf8[i]);
    const Lead lead = LeadOf(b);
    if (lead.length == 1) {
      out.push_back(utf8[i]);
      ++i;
      continue;
    }
    // Walk the continuation bytes; stop at the first that does not fit, so
    // a broken sequence costs one "?" and the next byte is read afresh.
    std::uint32_t cp = lead.length == 2 ? (b & 0x1F) : lead.length == 3 ? (b & 0x0F) : (b & 0x07);
    std::size_t j = i + 1;
    int got = 1;
    while (lead.length > 0 && got < lead.length && j < utf8.size()) {
      const unsigned c = Byte(utf8[j]);
      const bool fits = got == 1 ? (c >= lead.secondLow && c <= lead.secondHigh) : IsContinuation(c);
      if (!fits) break;
      cp = (cp << 6) | (c & 0x3F);
      ++j;
      ++got;
    }
    if (lead.length > 0 && got == lead.length && cp <= 0xFF) {
      out.push_back(static_cast<char>(cp));
    } else {
      out.push_back('?');
    }
    i = j;
  }
  return out;
}

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (const char c : latin1) {
    const unsigned b = Byte(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      out.push_back(static_cast<char>(0xC0 | (b >> 6)));
      out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
    }
  }
  return out;
}

}  // namespace reading
