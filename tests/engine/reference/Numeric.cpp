#include "Numeric.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace reference {

double RoundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  const double r = std::round(x);  // halves away from zero
  if (std::fabs(r - x) == 0.5 && std::fmod(r, 2.0) != 0.0) {
    return r - std::copysign(1.0, x);
  }
  return r;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string FormatWhole(double x) {
  if (x == 0) return "0";  // no "-0"
  if (std::fabs(x) < 9e15) {  // the common case, without printf's cost
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(x)).ptr;
    return std::string(digits, end);
  }
  char buffer[400];
  const int n = std::snprintf(buffer, sizeof buffer, "%.0f", x);
  return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::string LastChars(std::string_view text, std::size_t n) {
  std::size_t pos = text.size();
  std::size_t count = 0;
  while (pos > 0 && count < n) {
    --pos;
    // skip UTF-8 continuation bytes so a character is never cut in half
    while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
    ++count;
  }
  return std::string(text.substr(pos));
}

// Beyond 2^52 a subtraction of the step is no longer exact (the loop would
// never end); fmod gives the remainder such a loop stands for.
constexpr double kExactLimit = 4503599627370496.0;

double SubtractWhileAtLeast(double x, double m) {
  if (!(x >= m)) return x;
  if (x >= kExactLimit) return std::fmod(x, m);
  const double n = std::floor(x / m) - 1;
  if (n > 0) x -= n * m;
  while (x >= m) x -= m;
  return x;
}

double SubtractWhileAbove(double x, double m) {
  if (!(x > m)) return x;
  if (x >= kExactLimit) return std::fmod(x, m);
  const double n = std::floor(x / m) - 1;
  if (n > 0) x -= n * m;
  while (x > m) x -= m;
  return x;
}

double AddWhileNegative(double x, double m) {
  if (!(x < 0)) return x;
  if (x <= -kExactLimit) return m + std::fmod(x, m);
  const double n = std::floor(-x / m) - 1;
  if (n > 0) x += n * m;
  while (x < 0) x += m;
  return x;
}

}  // namespace reference
