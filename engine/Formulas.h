// Internal to the engine: what the ascendant and the Moon computations share.
#pragma once

#include "engine/EngineState.h"

namespace modEphemeris::detail {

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

// The birth moment from the input fields: LocalHours, ZoneHours, Longitude,
// Latitude, JulianDayNumber and UniversalHours, as both computations take it.
void SetBirthMoment(EngineState& state);

}  // namespace modEphemeris::detail
