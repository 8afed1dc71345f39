// Time primitives and the sidereal ascendant.
#include "engine/Ephemeris.h"

#include <cmath>
#include <cstdint>

#include "engine/Checked.h"
#include "engine/Formulas.h"
#include "engine/Numeric.h"
#include "engine/Texts.h"

namespace engine {

using detail::Div;
using detail::Finite;
using detail::Linear;
using detail::Quadratic;

void detail::Fail(const char* what) { throw EngineFault(what); }

namespace {

// 15 October 1582, the first Gregorian day, as the Julian calendar's count
// reads it (5 October).
constexpr int kFirstGregorianDay = 2299171;

// The Julian Day Number of a date in whole numbers of either kind (see
// FloorDiv). Months are counted from March, so that February's length is
// last; 48, 1200 and 4800 months are the 4, 100 and 400 years of the
// leap-year rules.
template <class N>
N DayCount(N month, N day, N year) {
  using detail::FloorDiv;
  const N M = 12 * (year + 4800) + month - 3;  // months since March of -4800
  const N m = M - 12 * FloorDiv(M, 12);        // 0 = March ... 11 = February
  N J = day + FloorDiv(365 * M + (2 * m + 7), 12) + FloorDiv(M, 48) - 32083;
  if (J >= kFirstGregorianDay) J = J + FloorDiv(M, 4800) - FloorDiv(M, 1200) + 38;
  return J;
}

// The ayanamsa at T centuries from the 1900 epoch, in seconds of arc: the
// mean longitude of the Moon's node, twice the Sun's mean longitude, and
// the value the rest is taken from.
constexpr Quadratic kNode1900{933060, -6962911, 7.5};
constexpr Linear kTwiceSun1900{2013816, 259205536};
constexpr double kAyanamsaOffset1900 = 80861.27;

// Greenwich mean sidereal time at 0h universal time, hours, for T centuries
// from the 1900 epoch.
constexpr Quadratic kSiderealTime1900{6.6460656, 2400.0513, 0.0000258};

}  // namespace

double CalcJulianDay(double month, double day, double year) { return Finite(DayCount(month, day, year)); }

double detail::JulianDayNumber(int month, int day, int year) {
  return static_cast<double>(DayCount<std::int64_t>(month, day, year));
}

double ArcTan2(double y, double x) {
  const auto sgn = [](double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); };
  if (x > 0) return std::atan(Div(y, x));
  if (x == 0) return y == 0 ? 0.0 : sgn(y) * kPi / 2;
  if (x < 0) return sgn(y) * (kPi - std::atan(std::fabs(Div(y, x))));
  detail::Fail("Overflow");  // x is NaN
}

double Normalize360(double& angle) {
  if (angle < 0) angle += 360;
  if (angle > 360) angle -= 360;
  return angle;
}

std::string FormatLongitude(const EngineState& state, double longitude) {
  std::string text;
  WriteLongitude(text, PartsOf(longitude), state.SignAbbrevs);
  return text;
}

double CalcAyanamsa(double T) {
  // A negative node longitude is left as it is.
  const double omega = SubtractWhileAtLeast(Finite(kNode1900.At(T) / kArcSecondsPerDegree), 360);
  const double twiceSun = Finite(kTwiceSun1900.At(T) / kArcSecondsPerDegree);
  const double n =
      detail::kSunTerm * std::sin(twiceSun * kDegToRad) + detail::kNodeTerm * std::sin(omega * kDegToRad);
  const double v = n - T * (detail::kPrecessionPerCentury + detail::kPrecessionGrowth * T);
  return Finite((v - kAyanamsaOffset1900) / kArcSecondsPerDegree);
}

bool ZoneIsAhead(const EngineState& s) { return s.ZoneAheadFlag || s.Longitude < 0; }

double InputLongitude(const EngineState& s) {
  const double longitude = s.LongDeg + s.LongMin / 60.0;
  return s.EastFlag ? -longitude : longitude;  // 0 degrees East is -0
}

bool InputZoneIsAhead(const EngineState& s) { return s.ZoneAheadFlag || InputLongitude(s) < 0; }

BirthMoment BirthMomentOf(const EngineState& s) {
  BirthMoment m;
  m.localHours = s.BirthHour + s.BirthMinute / 60.0;
  m.zoneHours = s.ZoneHour + s.ZoneMinute / 60.0;
  m.longitude = InputLongitude(s);  // East is negative
  m.latitude = s.LatDeg + s.LatMin / 60.0;
  if (!s.NorthFlag) m.latitude = -m.latitude;  // South is negative
  const bool ahead = InputZoneIsAhead(s);
  // Daylight saving always makes universal time one hour earlier.
  if (s.DSTFlag) m.zoneHours += ahead ? 1 : -1;
  m.julianDayNumber = detail::JulianDayNumber(s.BirthMonth, s.BirthDay, s.BirthYear);
  // The offset is a magnitude: its direction is the zone's own when the zone
  // says it is ahead, else the hemisphere's (-0 counts as West).
  m.universalHours = ahead ? m.localHours - m.zoneHours : m.localHours + m.zoneHours;
  return m;
}

double JulianDayUTOf(const BirthMoment& m) {
  // The sum CalcAscendant divides into centuries, counted from JD 0.
  return kJulianDay1900 + ((m.julianDayNumber - kJulianDay1900) + m.universalHours / 24 - 0.5);
}

double BirthJulianDayUT(const EngineState& state) { return JulianDayUTOf(BirthMomentOf(state)); }

void detail::WriteBirthMoment(EngineState& s, const BirthMoment& m) {
  s.LocalHours = m.localHours;
  s.ZoneHours = m.zoneHours;
  s.Longitude = m.longitude;
  s.Latitude = m.latitude;
  s.JulianDayNumber = m.julianDayNumber;
  s.UniversalHours = m.universalHours;
}

void CalcAscendant(EngineState& s) {
  s.SignAbbrevs = SignAbbrevsTable();
  s.DegToRad = kDegToRad;
  s.RadToDeg = kRadToDeg;
  const BirthMoment birth = BirthMomentOf(s);
  detail::WriteBirthMoment(s, birth);

  const double T = Finite(((birth.julianDayNumber - kJulianDay1900) + birth.universalHours / 24 - 0.5) /
                          kDaysPerJulianCentury);
  s.Centuries = T;
  s.Ayanamsa = CalcAyanamsa(T);

  // Greenwich sidereal time in hours, never reduced to 24; local sidereal
  // time in degrees, reduced below 360 (a negative value would stay).
  const double G = Finite(kSiderealTime1900.At(T) + birth.universalHours);
  const double L = SubtractWhileAtLeast(Finite(kDegreesPerHour * G - birth.longitude), 360);
  s.Ramc = L * kDegToRad;
  s.Obliquity = Finite(detail::kObliquity.At(T) * kDegToRad);

  // The tropical ascendant from the right ascension of the meridian theta,
  // the obliquity eps and the latitude phi, its quadrant put right.
  const double theta = s.Ramc;
  const double eps = s.Obliquity;
  const double phi = birth.latitude * kDegToRad;
  const double cosTheta = std::cos(theta);
  const double x = Finite(-std::sin(theta) * std::cos(eps) - std::sin(eps) * std::tan(phi));
  double a = ArcTan2(cosTheta, x);
  if (a < 0) a += kPi;
  if (cosTheta < 0) a += kPi;
  s.Ascendant = SubtractWhileAtLeast(a * kRadToDeg, 360);  // tropical

  s.Ascendant = s.Ascendant + s.Ayanamsa;
  Normalize360(s.Ascendant);  // sidereal
  const LongitudeParts parts = PartsOf(s.Ascendant);
  WriteLongitude(s.AscendantText, parts, s.SignAbbrevs);
  s.AscendantSign = SignOf(parts);
}

}  // namespace engine
