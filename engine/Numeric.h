// Small numeric helpers shared by the engine, the input mapping and the
// command-line tool. Plain C++.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace modEphemeris {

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

// while (x >= m) x -= m, in constant time and with the same result, for a
// whole-valued step m. The repeated subtractions are exact, so one
// subtraction of the multiple gives the identical double.
double SubtractWhileAtLeast(double x, double m);

// while (x > m) x -= m, likewise.
double SubtractWhileAbove(double x, double m);

// while (x < 0) x += m, likewise.
double AddWhileNegative(double x, double m);

}  // namespace modEphemeris
