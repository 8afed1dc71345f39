// Time primitives and the sidereal ascendant.
#include "ReferenceEngine.h"

#include <cmath>

#include "Checked.h"
#include "Numeric.h"

namespace reference {

using detail::Div;
using detail::Finite;

double CalcJulianDay(double month, double day, double year) {
  const double M = 12 * (year + 4800) + month - 3;  // months since March of -4800
  const double m = M - 12 * std::floor(M / 12);     // 0 = March ... 11 = February
  double J = day + std::floor((365 * M + (2 * m + 7)) / 12) + std::floor(M / 48) - 32083;
  if (J >= 2299171) {  // 15 October 1582 or later: Gregorian
    J = J + std::floor(M / 4800) - std::floor(M / 1200) + 38;
  }
  return Finite(J);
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
  const double a = std::fabs(Finite(longitude));
  double D = std::floor(a);
  const double f = a - D;
  const double M = std::floor(60 * f);
  const double r = 60 * f - M;
  const double S = std::floor(60 * r);
  const double k = std::floor(D / 30);
  D -= 30 * k;  // what subtracting 30 while D >= 30 leaves (D is whole)
  std::string text = FormatWhole(D);
  text += "\u00B0 ";
  text += FormatWhole(M);
  text += "' ";
  text += FormatWhole(S);
  text += "\" ";
  text += detail::Group(state.SignAbbrevs, k, 3);
  return text;
}

double CalcAyanamsa(double T) {
  // Mean longitude of the Moon's node; a negative value is left as it is.
  const double omega = SubtractWhileAtLeast(Finite((933060 - 6962911 * T + 7.5 * (T * T)) / 3600), 360);
  const double twiceSun = Finite((2013816 + 259205536 * T) / 3600);  // twice the Sun's mean longitude
  const double n = 1.27 * std::sin(twiceSun * kDegToRad) + 17.23 * std::sin(omega * kDegToRad);
  const double v = n - T * (5025.64 + 1.11 * T);
  return Finite((v - 80861.27) / 3600);
}

bool ZoneIsAhead(const EngineState& s) { return s.ZoneAheadFlag || s.Longitude < 0; }

void CalcAscendant(EngineState& s) {
  s.SignAbbrevs = kSignAbbrevs;
  s.DegToRad = kDegToRad;
  s.RadToDeg = kRadToDeg;

  s.LocalHours = s.BirthHour + s.BirthMinute / 60.0;
  s.ZoneHours = s.ZoneHour + s.ZoneMinute / 60.0;
  s.Longitude = s.LongDeg + s.LongMin / 60.0;
  if (s.EastFlag) s.Longitude = -s.Longitude;  // East is negative
  s.Latitude = s.LatDeg + s.LatMin / 60.0;
  if (!s.NorthFlag) s.Latitude = -s.Latitude;  // South is negative
  // Daylight saving always makes universal time one hour earlier.
  if (s.DSTFlag) s.ZoneHours += ZoneIsAhead(s) ? 1 : -1;

  s.JulianDayNumber = CalcJulianDay(s.BirthMonth, s.BirthDay, s.BirthYear);
  // The offset is a magnitude: its direction is the zone's own when the zone
  // says it is ahead, else the hemisphere's (-0 counts as West).
  s.UniversalHours = ZoneIsAhead(s) ? s.LocalHours - s.ZoneHours : s.LocalHours + s.ZoneHours;

  const double T = Finite(((s.JulianDayNumber - 2415020) + s.UniversalHours / 24 - 0.5) / 36525);
  s.Centuries = T;
  s.Ayanamsa = CalcAyanamsa(T);

  // Greenwich sidereal time in hours, never reduced to 24; local sidereal
  // time in degrees, reduced below 360 (a negative value would stay).
  const double G = Finite((6.6460656 + 2400.0513 * T) + 0.0000258 * (T * T) + s.UniversalHours);
  const double L = SubtractWhileAtLeast(Finite(15 * G - s.Longitude), 360);
  s.Ramc = L * s.DegToRad;
  s.Obliquity = Finite((23.452294 - 0.0130125 * T) * s.DegToRad);

  const double theta = s.Ramc;
  const double eps = s.Obliquity;
  const double phi = s.Latitude * s.DegToRad;
  const double y = std::cos(theta);
  const double x = Finite(-std::sin(theta) * std::cos(eps) - std::sin(eps) * std::tan(phi));
  double a = ArcTan2(y, x);
  if (a < 0) a += kPi;
  if (std::cos(theta) < 0) a += kPi;
  a = SubtractWhileAtLeast(a * s.RadToDeg, 360);
  s.Ascendant = a;  // tropical

  s.Ascendant = s.Ascendant + s.Ayanamsa;
  Normalize360(s.Ascendant);  // sidereal
  s.AscendantText = FormatLongitude(s, s.Ascendant);
}

}  // namespace reference
