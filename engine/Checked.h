// Internal to the engine: the runtime checks that turn a non-finite result,
// a division by zero or a bad index into an EngineFault at the point where
// the program's arithmetic would have stopped.
#pragma once

#include <cmath>
#include <cstddef>
#include <string_view>

#include "engine/Ephemeris.h"

namespace engine::detail {

[[noreturn]] void Fail(const char* what);

// The value itself, or a fault when it is NaN or infinite.
inline double Finite(double x) {
  if (!std::isfinite(x)) Fail("Overflow");
  return x;
}

inline double Div(double a, double b) {
  if (b == 0) Fail("Division by zero");
  return Finite(a / b);
}

inline double Sqrt(double x) {
  if (x < 0) Fail("Invalid procedure call");
  return std::sqrt(x);
}

// An array subscript given as a double (the floor has already been taken);
// a fault when it lies outside 0..size-1.
inline std::size_t Index(double i, std::size_t size) {
  if (!(i >= 0) || i >= static_cast<double>(size)) Fail("Subscript out of range");
  return static_cast<std::size_t>(i);
}

// An array subscript given as an int; a fault when it lies outside
// 0..size-1.
inline std::size_t Index(int i, std::size_t size) {
  if (i < 0 || static_cast<std::size_t>(i) >= size) Fail("Subscript out of range");
  return static_cast<std::size_t>(i);
}

// Mid$(text, 3k + 1, 3) style: the `width` characters of group k (fewer at
// the end of the text), empty when the group lies past the end.
inline std::string_view Group(std::string_view text, double k, std::size_t width) {
  if (!(k >= 0)) Fail("Invalid procedure call");
  const double start = k * static_cast<double>(width);
  if (start >= static_cast<double>(text.size())) return {};
  return text.substr(static_cast<std::size_t>(start), width);
}

// The same for a group given as an int.
inline std::string_view Group(std::string_view text, int k, std::size_t width) {
  if (k < 0) Fail("Invalid procedure call");
  const std::size_t start = static_cast<std::size_t>(k) * width;
  if (start >= text.size()) return {};
  return text.substr(start, width);
}

}  // namespace engine::detail
