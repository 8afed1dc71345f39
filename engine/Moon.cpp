// The Moon's geocentric and topocentric sidereal longitude, and the Moon
// outputs (nakshatra, dasha periods, Moon sign). The series itself is in
// MoonSeries.cpp.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <string_view>

#include "engine/Checked.h"
#include "engine/Ephemeris.h"
#include "engine/Formulas.h"
#include "engine/Numeric.h"
#include "engine/Text.h"

namespace modEphemeris {

using detail::Div;
using detail::Finite;
using detail::Quadratic;
using detail::Text;

namespace {

constexpr std::string_view kNakshatraNames[27] = {
    "Ashwini",   "Bharani",         "Krittika",        "Rohini",          "Mrigasira",
    "Ardra",     "Punarvasu",       "Pushya",          "Ashlesha",        "Magha",
    "Poorva Phalguni", "Uttara Phalguni", "Hasta",     "Chitra",          "Swati",
    "Vishakha",  "Anuradha",        "Jyeshtha",        "Moola",           "Purva Ashadha",
    "Uttara Ashadha", "Shravana",   "Dhanistha",       "Shatabhisha",     "Poorva Bhadrapada",
    "Uttara Bhadrapada", "Revati",
};

constexpr int kLordCount = 9;
constexpr double kDashaYears[kLordCount] = {7, 20, 6, 10, 7, 18, 16, 19, 17};  // Ke Ve Su Mo Ma Ra Ju Sa Me

// English and Sanskrit name of the Moon's sign, by abbreviation.
constexpr std::string_view kMoonSigns[12][2] = {
    {"Ari", "Aries (Mesha)"},       {"Tau", "Taurus (Vrishabha)"},   {"Gem", "Gemini (Mithuna)"},
    {"Can", "Cancer (Kataka)"},     {"Leo", "Leo (Simha)"},          {"Vir", "Virgo (Kanya)"},
    {"Lib", "Libra (Thula)"},       {"Sco", "Scorpio (Vrishcika)"},  {"Sag", "Sagittarius (Dhanush)"},
    {"Cap", "Capricorn (Makara)"},  {"Aqu", "Aquarius (Kumbha)"},    {"Pis", "Pisces (Meena)"},
};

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

constexpr int NextLord(int lord) { return lord + 1 == kLordCount ? 0 : lord + 1; }

// A lord's period as a share of the whole cycle, and in days.
constexpr double ShareOf(double years) { return years / kDashaCycleYears; }
constexpr double DaysOf(double years) { return kDaysPerYear * years; }

// The walks below over the standard years, done once: for each starting
// lord, the running sums the walk adds up, step by step, in its order, as
// fractions of the major period and in days.
struct RunningSums {
  double at[kLordCount][kLordCount];
};
constexpr RunningSums SumsOf(double (*length)(double years)) {
  RunningSums sums{};
  for (int lord = 0; lord < kLordCount; ++lord) {
    double sum = 0;
    int k = lord;
    for (int step = 0; step < kLordCount; ++step) {
      sum += length(kDashaYears[k]);
      sums.at[lord][step] = sum;
      k = NextLord(k);
    }
  }
  return sums;
}
constexpr RunningSums kSubPeriodEnds = SumsOf(ShareOf);
constexpr RunningSums kPeriodEnds = SumsOf(DaysOf);
constexpr auto kShares = [] {
  std::array<double, kLordCount> share{};
  for (int k = 0; k < kLordCount; ++k) share[k] = ShareOf(kDashaYears[k]);
  return share;
}();

// Where a walk through the periods in turn, from a lord's, stopped: the lord
// of the period reached and the running sum at its end.
struct Walk {
  int lord;
  double sum;
};

// The dasha tables a record holds: the lords' abbreviations and years. When
// the years are the standard ones, as LoadMoonTables leaves them, the walks
// read the running sums above instead of adding them up again.
class Dasha {
 public:
  explicit Dasha(const EngineState& s) : s_(s), standard_(true) {
    for (int k = 0; k < kLordCount; ++k) standard_ = standard_ && s.DashaYears[k] == kDashaYears[k];
  }

  double Years(double lord) const { return s_.DashaYears[detail::Index(lord, s_.DashaYears.size())]; }
  double Share(int lord) const {
    return standard_ && lord >= 0 && lord < kLordCount ? kShares[lord] : ShareOf(Years(lord));
  }
  std::string_view Abbrev(double lord) const { return detail::Group(s_.DashaLords, lord, 2); }

  // The sub-period running `elapsed` (a fraction) into the major period of lord.
  Walk SubPeriods(double elapsed, int lord) const {
    return WalkFrom(elapsed, lord, kSubPeriodEnds, ShareOf);
  }
  // The major period running `elapsed` days after the start of lord's.
  Walk Periods(double elapsed, int lord) const {
    return WalkFrom(elapsed, lord, kPeriodEnds, DaysOf);
  }

 private:
  // Equality belongs to the next period; a walk that never stops comes
  // round to the lord it started from.
  Walk WalkFrom(double elapsed, int lord, const RunningSums& table, double (*length)(double years)) const {
    if (standard_ && lord >= 0 && lord < kLordCount) {
      // The running sums rise, so the steps the walk takes are those whose
      // sum is not above `elapsed` (all nine when it is NaN); counted
      // without a branch to mispredict.
      const double(&ends)[kLordCount] = table.at[lord];
      int steps = 0;
      for (int step = 0; step < kLordCount; ++step) steps += !(ends[step] > elapsed);
      if (steps == kLordCount) return {lord, ends[kLordCount - 1]};
      return {(lord + steps) % kLordCount, ends[steps]};
    }
    double sum = 0;
    int k = lord;
    for (int step = 0; step < kLordCount; ++step) {
      sum += length(Years(k));
      if (sum > elapsed) break;
      k = NextLord(k);
    }
    return {k, sum};
  }

  const EngineState& s_;
  bool standard_;
};

// The sub-period and sub-sub-period lords where the fraction `remaining` of
// lord's major period is still to run (BhuktiLord and AntaraLord together).
struct SubLords {
  int bhukti, antara;
};
SubLords SubLordsAt(const Dasha& dasha, double remaining, int lord) {
  const double elapsed = 1 - remaining;
  const Walk walk = dasha.SubPeriods(elapsed, lord);
  const double fraction = Div(walk.sum - elapsed, dasha.Share(walk.lord));
  return {walk.lord, dasha.SubPeriods(1 - fraction, walk.lord).lord};
}

// A calendar date from a Julian day number, Fliegel and Van Flandern with
// the floor throughout, in whole numbers of either kind (floorDiv as in
// DayCount); l is the day number rounded to the nearest day.
template <class N, class FloorDiv>
void AppendDateOf(Text& text, N l, FloorDiv floorDiv) {
  l = l + 68569;
  const N n = floorDiv(4 * l, 146097);
  l = l - floorDiv(146097 * n + 3, 4);
  const N i = floorDiv(4000 * (l + 1), 1461001);
  l = l - floorDiv(1461 * i, 4) + 31;
  const N j = floorDiv(80 * l, 2447);
  const N day = l - floorDiv(2447 * j, 80);
  l = floorDiv(j, 11);
  const N month = j + 2 - 12 * l;
  const N year = 100 * (n - 49) + i + l;
  text << "(M/D/Y) ";
  text.Whole(static_cast<double>(month)) << "/";
  text.Whole(static_cast<double>(day)) << "/";
  text.Whole(static_cast<double>(year));
}

void AppendDate(Text& text, double x) {
  const double l = std::floor(Finite(x) + 0.5);
  if (l >= -1e12 && l <= 1e12) {  // far inside what the integers give alike (see FloorDiv)
    AppendDateOf(text, static_cast<std::int64_t>(l), detail::FloorDiv);
  } else {
    AppendDateOf(text, l, [](double a, double b) { return std::floor(a / b); });
  }
}

void AppendPeriodLordsAt(Text& text, const Dasha& dasha, double elapsed, int lord) {
  elapsed = AddWhileNegative(Finite(elapsed), kDashaCycleDays);  // whole cycles back
  const Walk major = dasha.Periods(elapsed, lord);
  const double remaining = Div(major.sum - elapsed, DaysOf(dasha.Years(major.lord)));
  const SubLords sub = SubLordsAt(dasha, remaining, major.lord);
  text << dasha.Abbrev(major.lord) << "/" << dasha.Abbrev(sub.bhukti) << "/" << dasha.Abbrev(sub.antara);
}

PeriodEnd LongitudeOutputs(EngineState& s, const Dasha& dasha, double lambda, std::string& longitudeText,
                           std::string& nakshatra, std::string& atBirth, std::string& nextDasha) {
  {
    Text text;
    detail::AppendLongitude(text, s.SignAbbrevs, lambda);
    text.CopyTo(longitudeText);
  }
  double n = Finite(lambda * 60 / kArcMinutesPerNakshatra);
  nakshatra = s.NakshatraNames[detail::Index(std::floor(n), s.NakshatraNames.size())];
  // The lords repeat every nine nakshatras. n is below 28 here, and each
  // subtraction of 9 is exact, so n less the nines it holds is the loop's n.
  n = n < 36 ? n - kLordCount * ((n >= 9) + (n >= 18) + (n >= 27)) : SubtractWhileAtLeast(n, kLordCount);
  const double lordIndex = std::floor(n);
  detail::Index(lordIndex, s.DashaYears.size());
  const int L = static_cast<int>(lordIndex);
  const double r = 1 - (n - lordIndex);
  const SubLords sub = SubLordsAt(dasha, r, L);
  const double balance = Finite(DaysOf(dasha.Years(L)) * r);
  const double end = s.JulianDayNumber + balance;
  {
    Text text;
    text << dasha.Abbrev(L) << "/" << dasha.Abbrev(sub.bhukti) << "/" << dasha.Abbrev(sub.antara);
    text.CopyTo(atBirth);
  }
  {
    const int N = NextLord(L);
    Text text;
    text << dasha.Abbrev(N) << "/" << dasha.Abbrev(N) << "  ";
    AppendDate(text, end);
    text.CopyTo(nextDasha);
  }
  return {L, end};
}

void AppendBalanceDifference(Text& text, const Dasha& dasha, const PeriodEnd& geo, const PeriodEnd& topo) {
  double d = RoundHalfEven(std::fabs(geo.end - topo.end));
  if (geo.lord != topo.lord) {
    if (geo.lord < topo.lord) {
      d = DaysOf(dasha.Years(topo.lord)) - d;
    } else {
      d = RoundHalfEven(std::fabs(DaysOf(dasha.Years(geo.lord)) - d));
    }
  }
  const double y = std::floor(d / kDaysPerYear);
  if (y != 0) {
    text.Whole(y) << " year ";
    d = d - y * kDaysPerYear;  // every whole year, not just one
  }
  const double mo = std::floor(d / 30);
  if (mo != 0) text.Whole(mo) << " month(s) ";
  const double e = SubtractWhileAtLeast(d, 30);
  text.Whole(std::floor(e)) << " days";
}

// The field takes the value unless it already holds it: a record reused
// birth after birth holds the tables already.
void Load(std::string& field, std::string_view value) {
  if (!detail::Holds(field, value)) field.assign(value);
}

// The same for each name, unrolled: each comparison has a constant length,
// which the compiler turns into a few word compares.
template <std::size_t... I>
void LoadNames(EngineState& s, std::index_sequence<I...>) {
  const auto load = [](std::string& field, std::string_view value) {
    if (field.size() != value.size() || std::memcmp(field.data(), value.data(), value.size()) != 0)
      field.assign(value);
  };
  (load(s.NakshatraNames[I], kNakshatraNames[I]), ...);
}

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

// EquatorialToEcliptic's parts, with the obliquity's sine and cosine given.
double EclipticLongitude(const SinCos& A, double d, const SinCos& e) {
  double lambda = ArcTan2(Finite(A.sin * e.cos + std::tan(d) * e.sin), A.cos) * kRadToDeg;
  if (lambda < 0) lambda += 360;
  return lambda;
}
double SineOfEclipticLatitude(const SinCos& A, double d, const SinCos& e) {
  const SinCos sd(d);
  return sd.sin * e.cos - sd.cos * e.sin * A.sin;
}

// ArcSin's faults, for a latitude that is computed but not used.
void CheckArcSin(double x) {
  if (x == 1 || x == -1) return;
  Div(x, detail::Sqrt(1 - x * x));
}

}  // namespace

PeriodEnd WriteLongitudeOutputs(EngineState& s, double lambda, std::string& text, std::string& nakshatra,
                                std::string& atBirth, std::string& nextDasha) {
  return LongitudeOutputs(s, Dasha(s), lambda, text, nakshatra, atBirth, nextDasha);
}

std::string BalanceDifference(const EngineState& s, const PeriodEnd& geo, const PeriodEnd& topo) {
  Text text;
  AppendBalanceDifference(text, Dasha(s), geo, topo);
  return std::string(text.view());
}

void LoadMoonTables(EngineState& s) {
  Load(s.DashaLords, kDashaLords);
  s.DashaYears = {};
  for (int i = 0; i < kLordCount; ++i) s.DashaYears[i] = kDashaYears[i];
  Load(s.SignAbbrevs, kSignAbbrevs);
  LoadNames(s, std::make_index_sequence<std::size(kNakshatraNames)>());
  s.NakshatraNames[27].clear();
}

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
  Ecliptic c;
  c.longitude = EclipticLongitude(A, d, e);
  c.latitude = ArcSin(SineOfEclipticLatitude(A, d, e)) * kRadToDeg;
  return c;
}

int BhuktiLord(const EngineState& s, double remaining, int lord) {
  return Dasha(s).SubPeriods(1 - remaining, lord).lord;
}

int AntaraLord(const EngineState& s, double remaining, int lord) { return SubLordsAt(Dasha(s), remaining, lord).antara; }

std::string DayNumberToDate(double x) {
  Text text;
  AppendDate(text, x);
  return std::string(text.view());
}

std::string PeriodLordsAt(const EngineState& s, double elapsed, int lord) {
  Text text;
  AppendPeriodLordsAt(text, Dasha(s), elapsed, lord);
  return std::string(text.view());
}

void CalcMoon(EngineState& s, const Clock& clock) {
  // 1. Tables and angle factors.
  LoadMoonTables(s);
  s.DegToRad = kDegToRad;
  s.RadToDeg = kRadToDeg;

  // 2. Birth moment, exactly as the ascendant takes it.
  detail::SetBirthMoment(s);

  // 3. Sidereal time.
  const double T0 = (s.JulianDayNumber - kJulianDayJ2000 - 0.5) / kDaysPerJulianCentury;
  s.GreenwichSidereal = GreenwichSiderealTime(T0, s.UniversalHours);

  // 4. Time argument, sidereal correction and obliquity.
  const double T =
      Finite(((s.JulianDayNumber - kJulianDayJ2000) + s.UniversalHours / 24 - 0.5) / kDaysPerJulianCentury);
  s.MoonCenturies = T;
  s.MoonAyanamsa = CalcMoonAyanamsa(T);
  s.MoonObliquity = detail::kObliquity.At(T);

  // 5.-7. Mean elements, the three series and the geocentric position.
  const GeocentricMoon moon = MoonSeries(T);
  s.UniversalHours = moon.F;  // the program has always kept F in this slot
  s.MoonLongitude = moon.longitude;

  // 8. To equatorial.
  const SinCos eps(s.MoonObliquity * kDegToRad);
  const Equatorial geocentric = ToEquatorial(s.MoonLongitude, moon.latitude, eps);
  s.MoonDeclination = geocentric.declination;
  s.MoonRightAscension = geocentric.rightAscension;

  // 9. Topocentric correction for an observer at sea level; the local
  // sidereal time in hours is kept where the longitude was.
  s.Longitude = SubtractWhileAbove(
      AddWhileNegative(Finite(s.GreenwichSidereal - s.Longitude / kDegreesPerHour), 24), 24);
  const double lst = s.Longitude;
  const double alpha = s.MoonRightAscension;
  const SinCos delta(s.MoonDeclination * s.DegToRad);
  const double H = kDegreesPerHour * (lst - alpha);  // degrees, not reduced
  const SinCos Hr(H * s.DegToRad);
  const SinCos u(std::atan(Finite(kEarthAxisRatio * std::tan(s.Latitude * s.DegToRad))));
  const double rhoSin = kEarthAxisRatio * u.sin;
  const double rhoCos = u.cos;
  const double r = Div(1, std::sin(moon.parallax * s.DegToRad));  // distance in Earth radii
  const double shift = ArcTan2(rhoCos * Hr.sin, Finite(r * delta.cos - rhoCos * Hr.cos)) * s.RadToDeg;
  const double Hprime = H + shift;
  const double alphaTopo = alpha - shift / kDegreesPerHour;
  const double deltaTopo =
      std::atan(Div(std::cos(Hprime * s.DegToRad) * (r * delta.sin - rhoSin), r * delta.cos * Hr.cos - rhoCos)) *
      s.RadToDeg;
  s.MoonRightAscension = alphaTopo;
  s.MoonDeclination = deltaTopo;

  // 10. Back to the ecliptic. The latitude is not used, but where its arc
  // sine would fault, so does the calculation. Its sine, sin d cos e -
  // cos d sin e sin A, is at most |d| cos e + sin e in size; below 1 by a
  // margin no rounding crosses, the arc sine cannot fault and is not checked.
  const SinCos A(kDegreesPerHour * alphaTopo * kDegToRad);
  const double d = deltaTopo * kDegToRad;
  s.TopoMoonLongitude = EclipticLongitude(A, d, eps);
  constexpr double kSafelyBelowOne = 1 - 0x1p-20;
  if (!(std::fabs(d) * eps.cos + eps.sin < kSafelyBelowOne)) CheckArcSin(SineOfEclipticLatitude(A, d, eps));

  // 11. Sidereal longitudes, each followed by its outputs.
  const Dasha dasha(s);
  s.MoonLongitude += s.MoonAyanamsa;
  if (s.MoonLongitude < 0) s.MoonLongitude += 360;
  const PeriodEnd geo = LongitudeOutputs(s, dasha, s.MoonLongitude, s.MoonLongitudeText, s.MoonNakshatra,
                                         s.MoonPeriodsAtBirth, s.MoonNextDasha);
  s.TopoMoonLongitude += s.MoonAyanamsa;
  if (s.TopoMoonLongitude < 0) s.TopoMoonLongitude += 360;
  const PeriodEnd topo = LongitudeOutputs(s, dasha, s.TopoMoonLongitude, s.TopoMoonLongitudeText,
                                          s.TopoMoonNakshatra, s.TopoMoonPeriodsAtBirth, s.TopoMoonNextDasha);
  {
    Text text;
    AppendBalanceDifference(text, dasha, geo, topo);
    text.CopyTo(s.DashaBalanceDifference);
  }

  const CivilDate today = clock.Today();
  const double todayNumber = CalcJulianDay(today.month, today.day, today.year);
  {
    Text text;
    AppendPeriodLordsAt(text, dasha, todayNumber - geo.end, NextLord(geo.lord));
    text.CopyTo(s.MoonPeriodsNow);
  }
  {
    Text text;
    AppendPeriodLordsAt(text, dasha, todayNumber - topo.end, NextLord(topo.lord));
    text.CopyTo(s.TopoMoonPeriodsNow);
  }

  // Every key is compared (the keys differ, so at most one matches): no
  // early exit to mispredict.
  const std::string_view abbrev = LastCharsView(TrimBlanks(s.MoonLongitudeText), 3);
  int sign = -1;
  for (int k = 0; k < 12; ++k) sign = abbrev == kMoonSigns[k][0] ? k : sign;
  if (sign >= 0) s.MoonSign.assign(kMoonSigns[sign][1]);
}

}  // namespace modEphemeris
