// Internal to the engine: what the ascendant and the Moon computations share.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/EngineState.h"

namespace engine::detail {

// Time polynomials, evaluated in the one order the engine has always used,
// c0 + c1 t + c2 t^2 from the left, so that a table of named coefficients
// gives the same double as the expression written out.
struct Linear {
  double c0, c1;
  constexpr double At(double t) const { return c0 + c1 * t; }
};

struct Quadratic {
  double c0, c1, c2;
  constexpr double At(double t) const { return c0 + c1 * t + c2 * (t * t); }
};

// Mean obliquity of the ecliptic in degrees for T centuries from the 1900
// epoch. The Moon computation takes the same polynomial with T counted from
// J2000.0; it always has.
inline constexpr Linear kObliquity{23.452294, -0.0130125};

// The two ayanamsa formulas' common parts, in seconds of arc: the periodic
// terms on the Moon's node and on the Sun's longitude, and the general
// precession, 5025.64 a century and growing by 1.11 a century.
inline constexpr double kNodeTerm = 17.23;
inline constexpr double kSunTerm = 1.27;
inline constexpr double kPrecessionPerCentury = 5025.64;
inline constexpr double kPrecessionGrowth = 1.11;

// Whole numbers in doubles, done in integers. For whole a and b with
// |a| < 2^53 and b > 0, std::floor(a / b) is FloorDiv(a, b): a quotient that
// is not whole lies at least 1/b from the next whole number, and the division
// rounds it by less than |a / b| 2^-53 < 1/b. Sums and differences of such
// numbers are exact too, so the calendar arithmetic gives the same numbers
// either way; in integers the compiler divides by a constant with a multiply.
template <class Integer>
  requires std::is_integral_v<Integer>
constexpr Integer FloorDiv(Integer a, std::type_identity_t<Integer> b) {
  if constexpr (std::is_unsigned_v<Integer>) {
    return a / b;
  } else {
    if (a >= 0) return a / b;
    const Integer q = a / b;
    return a % b != 0 ? q - 1 : q;
  }
}

// The same in doubles, for numbers beyond what the integers hold.
inline double FloorDiv(double a, double b) { return std::floor(a / b); }

// A whole number of ordinary size, far inside the 2^53 that FloorDiv needs
// even after the calendar multiplies it.
inline bool IsSmallWhole(double x) {
  return x >= -1e9 && x <= 1e9 && x == static_cast<double>(static_cast<std::int64_t>(x));
}

// The birth moment from the input fields: LocalHours, ZoneHours, Longitude,
// Latitude, JulianDayNumber and UniversalHours, as both computations take it.
void SetBirthMoment(EngineState& state);

// CalcJulianDay of a date in ints, in integers throughout: for any int the
// sums and products stay far inside 2^53, so the doubles would give the same.
double JulianDayNumber(int month, int day, int year);

}  // namespace engine::detail
