// The Moon's geocentric longitude, latitude and parallax from a truncated
// lunar series.
#include <cmath>
#include <cstddef>

#include "engine/Checked.h"
#include "engine/Ephemeris.h"
#include "engine/Formulas.h"
#include "engine/Numeric.h"

namespace modEphemeris {

using detail::Finite;
using detail::Linear;
using detail::Quadratic;

namespace {

// The multiples of D, M, M' and F in one argument.
struct Multiples {
  int d, m, mp, f;
  friend constexpr bool operator==(const Multiples&, const Multiples&) = default;
};

// One periodic term: coefficient x sin (or cos) of (d D + m M + m' M' + f F),
// multiplied once by the eccentricity factor E where `e` is set.
struct Term {
  Multiples k;
  bool e;
  double coefficient;
};

// Periodic terms of the Moon's longitude (degrees, sine).
constexpr Term kLongitudeTerms[] = {
    {{0, 0, 1, 0}, false, +6.288774},  {{2, 0, -1, 0}, false, +1.274027}, {{2, 0, 0, 0}, false, +0.658314},
    {{0, 0, 2, 0}, false, +0.213618},  {{0, 1, 0, 0}, true, -0.185116},   {{0, 0, 0, 2}, false, -0.114332},
    {{2, 0, -2, 0}, false, +0.058793}, {{2, -1, -1, 0}, true, +0.057066}, {{2, 0, 1, 0}, false, +0.053322},
    {{2, -1, 0, 0}, true, +0.045758},  {{0, 1, -1, 0}, true, -0.040923},  {{1, 0, 0, 0}, false, -0.034720},
    {{0, 1, 1, 0}, true, -0.030383},   {{2, 0, 0, -2}, false, +0.015327}, {{0, 0, 1, 2}, false, -0.012528},
    {{0, 0, 1, -2}, false, +0.010980}, {{4, 0, -1, 0}, false, +0.010675}, {{0, 0, 3, 0}, false, +0.010034},
    {{4, 0, -2, 0}, false, +0.008548}, {{2, 1, -1, 0}, true, -0.007888},  {{2, 1, 0, 0}, true, -0.006766},
    {{1, 0, -1, 0}, false, -0.005163}, {{1, 1, 0, 0}, true, +0.004987},   {{2, -1, 1, 0}, true, +0.004036},
    {{2, 0, 2, 0}, false, +0.003994},
};

// Periodic terms of the Moon's latitude (degrees, sine).
constexpr Term kLatitudeTerms[] = {
    {{0, 0, 0, 1}, false, +5.128122},   {{0, 0, 1, 1}, false, +0.280602},   {{0, 0, 1, -1}, false, +0.277693},
    {{2, 0, 0, -1}, false, +0.173237},  {{2, 0, -1, 1}, false, +0.055413},  {{2, 0, -1, -1}, false, +0.046271},
    {{2, 0, 0, 1}, false, +0.032573},   {{0, 0, 2, 1}, false, +0.017198},   {{2, 0, 1, -1}, false, +0.009266},
    {{0, 0, 2, -1}, false, +0.008823},  {{2, -1, 0, -1}, true, +0.008247},  {{2, 0, -2, -1}, false, +0.004324},
    {{2, 0, 1, 1}, false, +0.004200},   {{-2, -1, 0, 1}, true, +0.003372},  {{2, -1, -1, 1}, true, +0.002472},
    {{2, -1, 0, 1}, true, +0.002222},   {{2, -1, -1, -1}, true, +0.002072}, {{0, -1, 1, 1}, true, +0.001877},
    {{4, 0, -1, -1}, false, +0.001828}, {{0, 1, 0, 1}, true, -0.001803},    {{0, 0, 0, 3}, false, -0.001750},
    {{0, -1, 1, -1}, true, +0.001570},  {{1, 0, 0, 1}, false, -0.001487},   {{0, 1, 1, 1}, true, -0.001481},
};

// Periodic terms of the Moon's horizontal parallax (degrees, cosine),
// added to a constant 0.950724.
constexpr double kParallaxConstant = 0.950724;
constexpr Term kParallaxTerms[] = {
    {{0, 0, 1, 0}, false, +0.051818}, {{2, 0, -1, 0}, false, +0.009531}, {{2, 0, 0, 0}, false, +0.007843},
    {{0, 0, 2, 0}, false, +0.002824}, {{2, 0, 1, 0}, false, +0.000857},  {{2, -1, 0, 0}, true, +0.000533},
    {{2, -1, -1, 0}, true, +0.000401}, {{0, 1, -1, 0}, true, +0.000320}, {{1, 0, 0, 0}, false, -0.000271},
    {{0, 1, 1, 0}, true, -0.000264},  {{0, 0, 1, -2}, false, -0.000198}, {{0, 0, 3, 0}, false, +0.000173},
    {{4, 0, -1, 0}, false, +0.000167}, {{0, 1, 0, 0}, true, -0.000111},  {{4, 0, -2, 0}, false, +0.000103},
    {{2, 0, -2, 0}, false, -0.000084}, {{2, 1, 0, 0}, true, -0.000083},  {{2, 0, 2, 0}, false, +0.000079},
    {{4, 0, 0, 0}, false, +0.000072},
};

// Mean elements in degrees for T centuries from J2000.0, and the factor E
// for the decreasing eccentricity of the Earth's orbit.
constexpr Linear kMoonMeanLongitude{218.3164591, 481267.88134236};  // L'
constexpr Linear kMeanElongation{297.8502042, 445267.1115168};      // D
constexpr Linear kSunMeanAnomaly{357.5291092, 35999.0502909};       // M
constexpr Linear kMoonMeanAnomaly{134.9634114, 477198.8676313};     // M'
constexpr Linear kArgumentOfLatitude{93.2720993, 483202.0175273};   // F
constexpr Quadratic kEccentricityFactor{1, -0.002516, -0.0000074};  // E

// D, M, M' and F in radians, and E.
struct Elements {
  double D, M, Mp, F, E;
};

// The argument of a term as the plain sum rounds it: d D + m M + m' M' + f F
// from the left, each product rounded.
double PlainArgument(const Multiples& k, const Elements& el) {
  return k.d * el.D + k.m * el.M + k.mp * el.Mp + k.f * el.F;
}

// The one loop over a table: the coefficients times wave (sine or cosine) of
// each term's argument, E applied where the term says.
template <std::size_t N>
double SumSeries(const Term (&terms)[N], const Elements& el, double (*wave)(double)) {
  double sum = 0;
  for (const Term& t : terms) {
    double v = t.coefficient * wave(PlainArgument(t.k, el));
    if (t.e) v *= el.E;
    sum += v;
  }
  return sum;
}

}  // namespace

GeocentricMoon MoonSeries(double T) {
  // Mean elements in degrees, not reduced; D, M, M' and F then in radians.
  const double Lp = Finite(kMoonMeanLongitude.At(T));
  Elements el{};
  el.D = Finite(kMeanElongation.At(T)) * kDegToRad;
  el.M = Finite(kSunMeanAnomaly.At(T)) * kDegToRad;
  el.Mp = Finite(kMoonMeanAnomaly.At(T)) * kDegToRad;
  el.F = Finite(kArgumentOfLatitude.At(T)) * kDegToRad;
  el.E = kEccentricityFactor.At(T);

  GeocentricMoon moon;
  moon.F = el.F;
  const double sumL = Finite(SumSeries(kLongitudeTerms, el, [](double a) { return std::sin(a); }));
  moon.latitude = Finite(SumSeries(kLatitudeTerms, el, [](double a) { return std::sin(a); }));
  moon.parallax = Finite(kParallaxConstant + SumSeries(kParallaxTerms, el, [](double a) { return std::cos(a); }));
  // Into 0..360; exactly 360 stays 360.
  moon.longitude = SubtractWhileAbove(AddWhileNegative(Finite(Lp + sumL), 360), 360);
  return moon;
}

}  // namespace modEphemeris
