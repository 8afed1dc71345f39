/*
 * Numeric helpers for turning field text into 16-bit integers, rounding halves to even, writing
 * whole-valued doubles as decimal text, and taking a text's last UTF-8 code points. TextToInt16
 * runs TrimBlanks, ParseNumber, then ToInt16; FormatWhole writes through WriteWhole into a stack
 * buffer of kWholeTextSize.
 */
#include "engine/Numeric.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace engine {

double RoundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  const double r = std::round(x);  // halves away from zero
  // A tie that std::round pushed to an odd value is moved one step back toward zero: 2.5 rounds to
  // 3, which is odd, giving 2; -2.5 rounds to -3, giving -2.
  if (std::fabs(r - x) == 0.5 && std::fmod(r, 2.0) != 0.0) {
    return r - std::copysign(1.0, x);
  }
  return r;
}

std::optional<std::int16_t> ToInt16(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double r = RoundHalfEven(x);
  // The range is checked after rounding, so 32767.5 rounds to 32768 and is refused, while -32768.5
  // rounds to -32768 and is kept.
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::optional<double> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  std::size_t i = 0;
  bool negative = false;
  // The sign is taken off here and applied at the end, because from_chars refuses a leading '+'.
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    i = 1;
  }
  std::size_t digits = 0;
  bool point = false;
  // Only digits and a single point pass, so "1e5", "1.2.3" and "--1" are refused before from_chars
  // sees them.
  for (std::size_t j = i; j < text.size(); ++j) {
    const char c = text[j];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A lone sign or point, such as "-" or ".", has no digits and is refused.
  if (digits == 0) return std::nullopt;
  double value = 0;
  const auto body = text.substr(i);
  const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec == std::errc::result_out_of_range) return std::nullopt;
  if (ec != std::errc() || ptr != body.data() + body.size()) {
    // from_chars does not take "5." or ".5" in every library; fall back.
    std::string copy(body);
    if (copy.front() == '.') copy.insert(copy.begin(), '0');
    if (copy.back() == '.') copy.pop_back();
    const auto [p2, e2] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    if (e2 != std::errc() || p2 != copy.data() + copy.size()) return std::nullopt;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

std::optional<std::int16_t> TextToInt16(std::string_view text) {
  const auto number = ParseNumber(text);
  if (!number) return std::nullopt;
  return ToInt16(*number);
}

char* WriteWhole(char* out, double x) {
  if (x == 0) {  // no "-0"
    *out = '0';
    return out + 1;
  }
  // Below 9e15, which is under 2^53, a whole double converts exactly to long long.
  if (std::fabs(x) < 9e15) {  // the common case, without printf's cost
    return std::to_chars(out, out + kWholeTextSize, static_cast<long long>(x)).ptr;
  }
  const int n = std::snprintf(out, kWholeTextSize, "%.0f", x);
  return out + (n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::string FormatWhole(double x) {
  char digits[kWholeTextSize];
  return std::string(digits, WriteWhole(digits, x));
}

std::string LastChars(std::string_view text, std::size_t n) { return std::string(LastCharsView(text, n)); }

std::string_view LastCharsView(std::string_view text, std::size_t n) {
  std::size_t pos = text.size();
  std::size_t count = 0;
  // Each step lands on a lead byte: for "aé" (61 C3 A9) and n = 1, pos moves from 3 to 2, then
  // past A9 to 1, giving "é".
  while (pos > 0 && count < n) {
    --pos;
    // skip UTF-8 continuation bytes so a character is never cut in half
    while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
    ++count;
  }
  return text.substr(pos);
}

}  // namespace engine
