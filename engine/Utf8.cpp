#include "engine/Utf8.h"

namespace engine {

namespace {

// The length of the sequence a lead byte starts, and the range the byte
// after it must lie in (which rules out overlong forms, surrogates and code
// points beyond U+10FFFF); length 0 for a byte that starts no character.
struct Lead {
  std::size_t length;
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

Utf8Char DecodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(text[k])); };
  const unsigned b = byte(at);
  const Lead lead = LeadOf(b);
  if (lead.length == 1) return {true, b, 1};
  if (lead.length == 0) return {false, 0, 1};
  // Walk the continuation bytes; stop at the first that does not fit, so a
  // broken sequence is read as one and the next byte starts afresh.
  char32_t code = b & (lead.length == 2 ? 0x1Fu : lead.length == 3 ? 0x0Fu : 0x07u);
  std::size_t got = 1;
  while (got < lead.length && at + got < text.size()) {
    const unsigned c = byte(at + got);
    const bool fits = got == 1 ? c >= lead.secondLow && c <= lead.secondHigh : (c & 0xC0) == 0x80;
    if (!fits) break;
    code = (code << 6) | (c & 0x3F);
    ++got;
  }
  if (got < lead.length) return {false, 0, got};
  return {true, code, got};
}

}  // namespace engine
