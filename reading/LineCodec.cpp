/*
 * Shifts each byte of a saved-reading line up by 85 and back, and converts between UTF-8 and
 * Latin-1. Because a shifted byte is always 85 or more, an encoded line never holds a CR or an LF.
 */
#include "reading/LineCodec.h"

#include "engine/Utf8.h"

namespace reading {

namespace {

constexpr unsigned kShift = 85;
constexpr unsigned kHighestPlain = 255 - kShift;  // 170

unsigned Byte(char c) { return static_cast<unsigned char>(c); }

}  // namespace

std::string EncodeLine(std::string_view plain) {
  std::string out;
  out.reserve(plain.size());
  for (const char c : plain) {
    // For example, 'A' (65) becomes 150, and 170 becomes 255, the last byte that still fits.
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
  // A broken sequence costs one "?" and the byte that broke it is read afresh.
  for (std::size_t i = 0; i < utf8.size();) {
    const engine::Utf8Char c = engine::DecodeUtf8(utf8, i);
    out.push_back(c.valid && c.code <= 0xFF ? static_cast<char>(c.code) : '?');
    i += c.length;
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
      // For example, 0xE9 gives 0xC3 then 0xA9: the top two bits choose the lead byte and the low
      // six fill the continuation byte.
      out.push_back(static_cast<char>(0xC0 | (b >> 6)));
      out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
    }
  }
  return out;
}

}  // namespace reading
