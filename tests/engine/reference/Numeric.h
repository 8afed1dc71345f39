// The numeric helpers the engine used before it was made fast, copied with
// the rest of the reference engine so that the oracle does not move when the
// engine's own helpers do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace reference {

double RoundHalfEven(double x);
std::string_view TrimBlanks(std::string_view text);
std::string FormatWhole(double x);
std::string LastChars(std::string_view text, std::size_t n);
double SubtractWhileAtLeast(double x, double m);
double SubtractWhileAbove(double x, double m);
double AddWhileNegative(double x, double m);

}  // namespace reference
