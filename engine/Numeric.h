// Small numeric helpers shared by the engine, the input mapping and the
// command-line tool. Plain C++.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double x);

// A 16-bit integer from a double, halves to even; nothing when the rounded
// value does not fit in -32768..32767 or x is not finite.
std::optional<std::int16_t> ToInt16(double x);

// A number as the desktop program reads one from a text box: blanks around
// it are ignored, an optional sign, digits with an optional decimal point.
// Nothing for anything else (empty, letters, exponents, several signs).
std::optional<double> ParseNumber(std::string_view text);

// ParseNumber then ToInt16: the conversion behind every numeric field.
std::optional<std::int16_t> TextToInt16(std::string_view text);

// Leading and trailing blanks removed (spaces only, as the form trims).
std::string_view TrimBlanks(std::string_view text);

// A whole-valued double written as a plain decimal integer ("-3", "2031").
std::string FormatWhole(double x);

// FormatWhole's text written at out, which has room for kWholeTextSize
// characters (any double, with its sign); returns the end of the text.
inline constexpr std::size_t kWholeTextSize = 320;
char* WriteWhole(char* out, double x);

// The last n characters (UTF-8 code points) of a text; the whole text when
// it is shorter.
std::string LastChars(std::string_view text, std::size_t n);
std::string_view LastCharsView(std::string_view text, std::size_t n);

namespace detail {

// Beyond 2^52 a subtraction of the step is no longer exact (the loop would
// never end); fmod gives the remainder such a loop stands for.
inline constexpr double kExactLimit = 0x1p52;

// Up to this many steps the loop itself is quicker.
inline constexpr double kFewSteps = 4;

// For y from kFewSteps m up to 2^52: the steps to take at once, one or two
// below y / m, so that the loop after them takes the last one or two. The
// quotient is estimated with a multiplication by 1 / m (a constant where
// these functions are inlined), within one of y / m, and its truncation is
// its floor.
inline double StepsAtOnce(double y, double m) {
  return static_cast<double>(static_cast<std::int64_t>(y * (1 / m))) - 1;
}

}  // namespace detail

// while (x >= m) x -= m, in constant time and with the same result, for a
// whole-valued step m. The repeated subtractions are exact (below 2^52 a
// whole multiple of m taken from x leaves a multiple of x's last place no
// larger than x), so one subtraction of the multiple gives the identical
// double.
inline double SubtractWhileAtLeast(double x, double m) {
  if (!(x >= m)) return x;
  if (x < detail::kFewSteps * m) {
    do x -= m;
    while (x >= m);
    return x;
  }
  if (x >= detail::kExactLimit) return std::fmod(x, m);
  x -= detail::StepsAtOnce(x, m) * m;
  while (x >= m) x -= m;
  return x;
}

// while (x > m) x -= m, likewise.
inline double SubtractWhileAbove(double x, double m) {
  if (!(x > m)) return x;
  if (x < detail::kFewSteps * m) {
    do x -= m;
    while (x > m);
    return x;
  }
  if (x >= detail::kExactLimit) return std::fmod(x, m);
  x -= detail::StepsAtOnce(x, m) * m;
  while (x > m) x -= m;
  return x;
}

// while (x < 0) x += m, likewise.
inline double AddWhileNegative(double x, double m) {
  if (!(x < 0)) return x;
  if (x > -detail::kFewSteps * m) {
    do x += m;
    while (x < 0);
    return x;
  }
  if (x <= -detail::kExactLimit) return m + std::fmod(x, m);
  x += detail::StepsAtOnce(-x, m) * m;
  while (x < 0) x += m;
  return x;
}

}  // namespace engine
