// Internal to the engine: what the ascendant and the Moon computations share.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/Ephemeris.h"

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
// |a| < 2^53 and b > 0, std::floor(a / b) is the floored quotient of the
// integers: a quotient that is not whole lies at least 1/b from the next
// whole number, and the division rounds it by less than |a / b| 2^-53 < 1/b.
// Sums and products below 2^53 are exact too, so the calendar's arithmetic
// gives the same numbers in integers (where the compiler divides by a
// constant with a multiplication) as in doubles.
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((b - 1 - a) / b);
}
inline double FloorDiv(double a, double b) { return std::floor(a / b); }

// CalcJulianDay of a date in ints, in integers: for any int the sums and
// products stay far inside 2^53.
double JulianDayNumber(int month, int day, int year);

// The birth moment into the record: LocalHours, ZoneHours, Longitude,
// Latitude, JulianDayNumber and UniversalHours, as both computations take it.
void WriteBirthMoment(EngineState& state, const BirthMoment& moment);

// The end of CalcMoon: both sidereal Moon longitudes, each followed by its
// outputs, then the balance difference, the periods today and the Moon sign.
void WriteMoonOutputs(EngineState& state, const Clock& clock);

}  // namespace engine::detail
