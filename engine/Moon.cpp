// The Moon's geocentric and topocentric position. The series itself is in
// MoonSeries.cpp, the outputs of the two sidereal longitudes in Dasha.cpp.
#include <cmath>

#include "engine/Checked.h"
#include "engine/Ephemeris.h"
#include "engine/Formulas.h"
#include "engine/Numeric.h"

namespace engine {

using detail::Div;
using detail::Finite;
using detail::Quadratic;

namespace {

// Greenwich mean sidereal time in hours at 0h universal time, T0 centuries
// from J2000.0, and sidereal hours per hour of universal time.
constexpr Quadratic kSiderealTimeJ2000{6.697374558, 2400.051336, 0.000025862};
constexpr double kSiderealPerUniversal = 1.002737909;

// The Moon's sidereal correction for T centuries from J2000.0: the mean
// longitude of the Moon's node and the Sun's mean longitude in degrees, and
// the value the rest is taken from in seconds of arc.
constexpr Quadratic kNodeJ2000{125.044555, -1934.1361849, 0.0020762};
constexpr Quadratic kSunJ2000{280.466449, 36000.7698231, 0.0003106};
constexpr double kMoonAyanamsaOffset = 85886.27;

// sin x and cos x.
struct SinCos {
  double sin, cos;
  explicit SinCos(double x) : sin(std::sin(x)), cos(std::cos(x)) {}
};

// EclipticToEquatorial with the obliquity's sine and cosine given.
Equatorial ToEquatorial(double lambda, double beta, const SinCos& e) {
  const SinCos l(lambda * kDegToRad);
  const double b = beta * kDegToRad;
  const SinCos sb(b);
  Equatorial q;
  q.declination = Finite(ArcSin(sb.sin * e.cos + sb.cos * e.sin * l.sin) * kRadToDeg);
  double alpha = ArcTan2(Finite(l.sin * e.cos - std::tan(b) * e.sin), l.cos) * kRadToDeg;
  if (alpha < 0) alpha += 360;
  q.rightAscension = alpha / kDegreesPerHour;
  return q;
}

// EquatorialToEcliptic's two halves, with the obliquity's sine and cosine
// given: the longitude, and the latitude, which CalcMoon computes and does
// not use (where its arc sine would fault, so does the calculation).
double EclipticLongitude(const SinCos& A, double d, const SinCos& e) {
  double lambda = ArcTan2(Finite(A.sin * e.cos + std::tan(d) * e.sin), A.cos) * kRadToDeg;
  if (lambda < 0) lambda += 360;
  return lambda;
}
double EclipticLatitude(const SinCos& A, double d, const SinCos& e) {
  const SinCos sd(d);
  return ArcSin(sd.sin * e.cos - sd.cos * e.sin * A.sin) * kRadToDeg;
}

// The local sidereal time in hours, 0..24, for Greenwich's and a longitude
// in degrees, positive West.
double LocalSiderealTime(double greenwich, double longitude) {
  return SubtractWhileAbove(AddWhileNegative(Finite(greenwich - longitude / kDegreesPerHour), 24), 24);
}

// The Moon seen from an observer at sea level at latitude phi (degrees) and
// local sidereal time lst (hours) rather than from the Earth's centre: the
// geocentric right ascension and declination shifted by the parallax
// (degrees). The right ascension is not brought into 0..24.
Equatorial Topocentric(const Equatorial& geocentric, double lst, double phi, double parallax) {
  const double alpha = geocentric.rightAscension;
  const SinCos delta(geocentric.declination * kDegToRad);
  const double H = kDegreesPerHour * (lst - alpha);  // hour angle, degrees, not reduced
  const SinCos Hr(H * kDegToRad);
  // The observer's place on the flattened Earth: rho sin phi' and rho cos phi'.
  const SinCos u(std::atan(Finite(kEarthAxisRatio * std::tan(phi * kDegToRad))));
  const double rhoSin = kEarthAxisRatio * u.sin;
  const double rhoCos = u.cos;
  const double r = Div(1, std::sin(parallax * kDegToRad));  // distance in Earth radii
  const double shift = ArcTan2(rhoCos * Hr.sin, Finite(r * delta.cos - rhoCos * Hr.cos)) * kRadToDeg;
  const double Hprime = H + shift;
  Equatorial topocentric;
  topocentric.rightAscension = alpha - shift / kDegreesPerHour;
  topocentric.declination =
      std::atan(Div(std::cos(Hprime * kDegToRad) * (r * delta.sin - rhoSin), r * delta.cos * Hr.cos - rhoCos)) *
      kRadToDeg;
  return topocentric;
}

}  // namespace

double GreenwichSiderealTime(double t0, double ut) {
  const double g = Finite(kSiderealTimeJ2000.At(t0) + kSiderealPerUniversal * ut);
  return SubtractWhileAbove(AddWhileNegative(g, 24), 24);
}

double CalcMoonAyanamsa(double T) {
  const double omega = kNodeJ2000.At(T);
  const double sun = kSunJ2000.At(T);
  // the sine of the Sun's longitude itself, not of twice it
  return Finite((detail::kNodeTerm * std::sin(omega * kDegToRad) + detail::kSunTerm * std::sin(sun * kDegToRad) -
                 detail::kPrecessionPerCentury * T - detail::kPrecessionGrowth * (T * T) - kMoonAyanamsaOffset) /
                kArcSecondsPerDegree);
}

double ArcSin(double x) {
  if (x == 1 || x == -1) return x * kHalfPiArcSin;
  return std::atan(Div(x, detail::Sqrt(1 - x * x)));
}

Equatorial EclipticToEquatorial(double lambda, double beta, double eps) {
  return ToEquatorial(lambda, beta, SinCos(eps * kDegToRad));
}

Ecliptic EquatorialToEcliptic(double alpha, double delta, double eps) {
  const SinCos A(kDegreesPerHour * alpha * kDegToRad);
  const double d = delta * kDegToRad;
  const SinCos e(eps * kDegToRad);
  return {EclipticLongitude(A, d, e), EclipticLatitude(A, d, e)};
}

void CalcMoon(EngineState& s, const Clock& clock) {
  // 1. Tables and angle factors.
  LoadMoonTables(s);
  s.DegToRad = kDegToRad;
  s.RadToDeg = kRadToDeg;

  // 2. Birth moment, exactly as the ascendant takes it.
  const BirthMoment birth = BirthMomentOf(s);
  detail::WriteBirthMoment(s, birth);

  // 3. Sidereal time.
  const double T0 = (birth.julianDayNumber - kJulianDayJ2000 - 0.5) / kDaysPerJulianCentury;
  s.GreenwichSidereal = GreenwichSiderealTime(T0, birth.universalHours);

  // 4. Time argument, sidereal correction and obliquity.
  const double T =
      Finite(((birth.julianDayNumber - kJulianDayJ2000) + birth.universalHours / 24 - 0.5) / kDaysPerJulianCentury);
  s.MoonCenturies = T;
  s.MoonAyanamsa = CalcMoonAyanamsa(T);
  s.MoonObliquity = detail::kObliquity.At(T);

  // 5.-7. Mean elements, the three series and the geocentric position. The
  // record has always kept F where universal time was, and (step 9) the
  // local sidereal time where the longitude was; nothing reads them back.
  const GeocentricMoon moon = MoonSeries(T);
  s.UniversalHours = moon.F;
  s.MoonLongitude = moon.longitude;

  // 8. To equatorial.
  const SinCos eps(s.MoonObliquity * kDegToRad);
  const Equatorial geocentric = ToEquatorial(moon.longitude, moon.latitude, eps);
  s.MoonDeclination = geocentric.declination;
  s.MoonRightAscension = geocentric.rightAscension;

  // 9. Topocentric correction for an observer at sea level.
  const double lst = LocalSiderealTime(s.GreenwichSidereal, birth.longitude);
  s.Longitude = lst;
  const Equatorial topocentric = Topocentric(geocentric, lst, birth.latitude, moon.parallax);
  s.MoonRightAscension = topocentric.rightAscension;
  s.MoonDeclination = topocentric.declination;

  // 10. Back to the ecliptic, the latitude computed and not used.
  const SinCos A(kDegreesPerHour * topocentric.rightAscension * kDegToRad);
  const double d = topocentric.declination * kDegToRad;
  s.TopoMoonLongitude = EclipticLongitude(A, d, eps);
  EclipticLatitude(A, d, eps);

  // 11. Sidereal longitudes, each followed by its outputs.
  detail::WriteMoonOutputs(s, clock);
}

}  // namespace engine
