// Time primitives and the sidereal ascendant.
#include "engine/Ephemeris.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/Checked.h"
#include "engine/Formulas.h"
#include "engine/Numeric.h"
#include "engine/Text.h"

namespace engine {

using detail::Div;
using detail::Finite;
using detail::Linear;
using detail::Quadratic;

void detail::Fail(const char* what) { throw EngineFault(what); }

namespace {

// The day count: months from March of the year -4800, and the day number
// that count gives at JD 0.
constexpr std::int64_t kCountFromYear = 4800;
constexpr std::int64_t kJulianDayOfCount = 32083;
// 15 October 1582, the first Gregorian day, as the Julian-calendar count
// reads it (5 October Julian), and the Gregorian correction's offset there.
constexpr std::int64_t kFirstGregorianCount = 2299171;
constexpr std::int64_t kGregorianOffset = 38;

// The Julian Day Number in whole numbers of either kind, N = double or an
// integer (see FloorDiv). Months are counted from March, so that February's
// length is last; 48, 1200 and 4800 months are the 4, 100 and 400 years of
// the leap-year rules.
template <class N>
N DayCount(N month, N day, N year) {
  using detail::FloorDiv;
  const N M = 12 * (year + kCountFromYear) + month - 3;  // months since March of -4800
  const N m = M - 12 * FloorDiv(M, 12);                  // 0 = March ... 11 = February
  N J = day + FloorDiv(365 * M + (2 * m + 7), 12) + FloorDiv(M, 48) - kJulianDayOfCount;
  if (J >= kFirstGregorianCount) {
    J = J + FloorDiv(M, 4800) - FloorDiv(M, 1200) + kGregorianOffset;
  }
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

double CalcJulianDay(double month, double day, double year) {
  using detail::IsSmallWhole;
  if (IsSmallWhole(month) && IsSmallWhole(day) && IsSmallWhole(year)) {  // every date the engine is given
    const auto m = static_cast<std::int64_t>(month), d = static_cast<std::int64_t>(day);
    return static_cast<double>(DayCount(m, d, static_cast<std::int64_t>(year)));
  }
  return Finite(DayCount(month, day, year));
}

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
  detail::Text text;
  detail::AppendLongitude(text, detail::RecordSigns{state.SignAbbrevs}, longitude);
  return std::string(text.view());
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
  // Multiplying by -1 or 1 is exact, and -0 stays -0.
  return (s.LongDeg + s.LongMin / 60.0) * (s.EastFlag ? -1.0 : 1.0);
}

bool InputZoneIsAhead(const EngineState& s) { return s.ZoneAheadFlag || InputLongitude(s) < 0; }

BirthMoment BirthMomentOf(const EngineState& s) {
  // The flags choose signs; multiplying by -1 or 1 is exact (and -0 stays
  // -0), and the choice needs no branch.
  const auto sign = [](bool negative) { return negative ? -1.0 : 1.0; };
  BirthMoment m;
  m.localHours = s.BirthHour + s.BirthMinute / 60.0;
  m.zoneHours = s.ZoneHour + s.ZoneMinute / 60.0;
  m.longitude = InputLongitude(s);                                    // East is negative
  m.latitude = (s.LatDeg + s.LatMin / 60.0) * sign(!s.NorthFlag);     // South is negative
  const bool ahead = InputZoneIsAhead(s);
  // Daylight saving always makes universal time one hour earlier (the
  // offset is never -0, so adding 0 without it changes nothing).
  m.zoneHours += s.DSTFlag ? sign(!ahead) : 0.0;

  // CalcJulianDay's, in 32 bits: from 16-bit fields the day count stays
  // far inside them.
  m.julianDayNumber = DayCount<std::int32_t>(s.BirthMonth, s.BirthDay, s.BirthYear);
  // The offset is a magnitude: its direction is the zone's own when the zone
  // says it is ahead, else the hemisphere's (-0 counts as West). a - b is
  // a + (-b) exactly.
  m.universalHours = m.localHours + m.zoneHours * sign(ahead);
  return m;
}

double BirthJulianDayUT(const EngineState& state) {
  const BirthMoment m = BirthMomentOf(state);
  // The sum CalcAscendant divides into centuries, counted from JD 0.
  return kJulianDay1900 + ((m.julianDayNumber - kJulianDay1900) + m.universalHours / 24 - 0.5);
}

void detail::SetBirthMoment(EngineState& s) {
  const BirthMoment m = BirthMomentOf(s);
  s.LocalHours = m.localHours;
  s.ZoneHours = m.zoneHours;
  s.Longitude = m.longitude;
  s.Latitude = m.latitude;
  s.JulianDayNumber = m.julianDayNumber;
  s.UniversalHours = m.universalHours;
}

void CalcAscendant(EngineState& s) {
  if (!detail::Holds(s.SignAbbrevs, kSignAbbrevs)) s.SignAbbrevs.assign(kSignAbbrevs);
  s.DegToRad = kDegToRad;
  s.RadToDeg = kRadToDeg;
  detail::SetBirthMoment(s);

  const double T = Finite(((s.JulianDayNumber - kJulianDay1900) + s.UniversalHours / 24 - 0.5) / kDaysPerJulianCentury);
  s.Centuries = T;
  s.Ayanamsa = CalcAyanamsa(T);

  // Greenwich sidereal time in hours, never reduced to 24; local sidereal
  // time in degrees, reduced below 360 (a negative value would stay).
  const double G = Finite(kSiderealTime1900.At(T) + s.UniversalHours);
  const double L = SubtractWhileAtLeast(Finite(kDegreesPerHour * G - s.Longitude), 360);
  s.Ramc = L * s.DegToRad;
  s.Obliquity = Finite(detail::kObliquity.At(T) * s.DegToRad);

  const double theta = s.Ramc;
  const double eps = s.Obliquity;
  const double phi = s.Latitude * s.DegToRad;
  const double cosTheta = std::cos(theta);
  const double x = Finite(-std::sin(theta) * std::cos(eps) - std::sin(eps) * std::tan(phi));
  double a = ArcTan2(cosTheta, x);
  if (a < 0) a += kPi;
  if (cosTheta < 0) a += kPi;
  a = SubtractWhileAtLeast(a * s.RadToDeg, 360);
  s.Ascendant = a;  // tropical

  s.Ascendant = s.Ascendant + s.Ayanamsa;
  Normalize360(s.Ascendant);  // sidereal
  detail::Text text;
  detail::AppendLongitude(text, detail::LoadedSigns{}, s.Ascendant);
  text.CopyTo(s.AscendantText);
}

}  // namespace engine
