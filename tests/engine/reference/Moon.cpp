// The Moon's geocentric and topocentric sidereal longitude from a truncated
// lunar series, and the Moon outputs (nakshatra, dasha periods, Moon sign).
#include <cmath>
#include <string_view>

#include "Checked.h"
#include "ReferenceEngine.h"
#include "Numeric.h"

namespace reference {

using detail::Div;
using detail::Finite;

namespace {

// One periodic term: coefficient x sin (or cos) of (d D + m M + m' M' + f F),
// multiplied once by the eccentricity factor E where `e` is set.
struct Term {
  int d, m, mp, f;
  bool e;
  double coefficient;
};

// Periodic terms of the Moon's longitude (degrees, sine).
constexpr Term kLongitudeTerms[] = {
    {0, 0, 1, 0, false, +6.288774},  {2, 0, -1, 0, false, +1.274027}, {2, 0, 0, 0, false, +0.658314},
    {0, 0, 2, 0, false, +0.213618},  {0, 1, 0, 0, true, -0.185116},   {0, 0, 0, 2, false, -0.114332},
    {2, 0, -2, 0, false, +0.058793}, {2, -1, -1, 0, true, +0.057066}, {2, 0, 1, 0, false, +0.053322},
    {2, -1, 0, 0, true, +0.045758},  {0, 1, -1, 0, true, -0.040923},  {1, 0, 0, 0, false, -0.034720},
    {0, 1, 1, 0, true, -0.030383},   {2, 0, 0, -2, false, +0.015327}, {0, 0, 1, 2, false, -0.012528},
    {0, 0, 1, -2, false, +0.010980}, {4, 0, -1, 0, false, +0.010675}, {0, 0, 3, 0, false, +0.010034},
    {4, 0, -2, 0, false, +0.008548}, {2, 1, -1, 0, true, -0.007888},  {2, 1, 0, 0, true, -0.006766},
    {1, 0, -1, 0, false, -0.005163}, {1, 1, 0, 0, true, +0.004987},   {2, -1, 1, 0, true, +0.004036},
    {2, 0, 2, 0, false, +0.003994},
};

// Periodic terms of the Moon's latitude (degrees, sine).
constexpr Term kLatitudeTerms[] = {
    {0, 0, 0, 1, false, +5.128122},   {0, 0, 1, 1, false, +0.280602},   {0, 0, 1, -1, false, +0.277693},
    {2, 0, 0, -1, false, +0.173237},  {2, 0, -1, 1, false, +0.055413},  {2, 0, -1, -1, false, +0.046271},
    {2, 0, 0, 1, false, +0.032573},   {0, 0, 2, 1, false, +0.017198},   {2, 0, 1, -1, false, +0.009266},
    {0, 0, 2, -1, false, +0.008823},  {2, -1, 0, -1, true, +0.008247},  {2, 0, -2, -1, false, +0.004324},
    {2, 0, 1, 1, false, +0.004200},   {-2, -1, 0, 1, true, +0.003372},  {2, -1, -1, 1, true, +0.002472},
    {2, -1, 0, 1, true, +0.002222},   {2, -1, -1, -1, true, +0.002072}, {0, -1, 1, 1, true, +0.001877},
    {4, 0, -1, -1, false, +0.001828}, {0, 1, 0, 1, true, -0.001803},    {0, 0, 0, 3, false, -0.001750},
    {0, -1, 1, -1, true, +0.001570},  {1, 0, 0, 1, false, -0.001487},   {0, 1, 1, 1, true, -0.001481},
};

// Periodic terms of the Moon's horizontal parallax (degrees, cosine),
// added to a constant 0.950724.
constexpr double kParallaxConstant = 0.950724;
constexpr Term kParallaxTerms[] = {
    {0, 0, 1, 0, false, +0.051818}, {2, 0, -1, 0, false, +0.009531}, {2, 0, 0, 0, false, +0.007843},
    {0, 0, 2, 0, false, +0.002824}, {2, 0, 1, 0, false, +0.000857},  {2, -1, 0, 0, true, +0.000533},
    {2, -1, -1, 0, true, +0.000401}, {0, 1, -1, 0, true, +0.000320}, {1, 0, 0, 0, false, -0.000271},
    {0, 1, 1, 0, true, -0.000264},  {0, 0, 1, -2, false, -0.000198}, {0, 0, 3, 0, false, +0.000173},
    {4, 0, -1, 0, false, +0.000167}, {0, 1, 0, 0, true, -0.000111},  {4, 0, -2, 0, false, +0.000103},
    {2, 0, -2, 0, false, -0.000084}, {2, 1, 0, 0, true, -0.000083},  {2, 0, 2, 0, false, +0.000079},
    {4, 0, 0, 0, false, +0.000072},
};

// Mean elements in radians and the eccentricity factor.
struct Elements {
  double D, M, Mp, F, E;
};

template <std::size_t N>
double SumSeries(const Term (&terms)[N], const Elements& el, double (*fn)(double)) {
  double sum = 0;
  for (const Term& t : terms) {
    double v = t.coefficient * fn(t.d * el.D + t.m * el.M + t.mp * el.Mp + t.f * el.F);
    if (t.e) v *= el.E;
    sum += v;
  }
  return sum;
}

constexpr std::string_view kNakshatraNames[27] = {
    "Ashwini",   "Bharani",         "Krittika",        "Rohini",          "Mrigasira",
    "Ardra",     "Punarvasu",       "Pushya",          "Ashlesha",        "Magha",
    "Poorva Phalguni", "Uttara Phalguni", "Hasta",     "Chitra",          "Swati",
    "Vishakha",  "Anuradha",        "Jyeshtha",        "Moola",           "Purva Ashadha",
    "Uttara Ashadha", "Shravana",   "Dhanistha",       "Shatabhisha",     "Poorva Bhadrapada",
    "Uttara Bhadrapada", "Revati",
};

constexpr double kDashaYears[9] = {7, 20, 6, 10, 7, 18, 16, 19, 17};  // Ke Ve Su Mo Ma Ra Ju Sa Me

// English and Sanskrit name of the Moon's sign, by abbreviation.
constexpr const char* kMoonSigns[12][2] = {
    {"Ari", "Aries (Mesha)"},       {"Tau", "Taurus (Vrishabha)"},   {"Gem", "Gemini (Mithuna)"},
    {"Can", "Cancer (Kataka)"},     {"Leo", "Leo (Simha)"},          {"Vir", "Virgo (Kanya)"},
    {"Lib", "Libra (Thula)"},       {"Sco", "Scorpio (Vrishcika)"},  {"Sag", "Sagittarius (Dhanush)"},
    {"Cap", "Capricorn (Makara)"},  {"Aqu", "Aquarius (Kumbha)"},    {"Pis", "Pisces (Meena)"},
};

double DashaYearsAt(const EngineState& s, double lord) {
  return s.DashaYears[detail::Index(lord, s.DashaYears.size())];
}

std::string LordAbbrev(const EngineState& s, double lord) { return detail::Group(s.DashaLords, lord, 2); }

int NextLord(int lord) { return lord + 1 == 9 ? 0 : lord + 1; }

// The walk shared by BhuktiLord and AntaraLord: the sub lord at `elapsed`
// of lord's period and the running sum at which the walk stopped.
struct Walk {
  int lord;
  double sum;
};

Walk WalkSubPeriods(const EngineState& s, double elapsed, int lord) {
  double sum = 0;
  int k = lord;
  for (int step = 0; step < 9; ++step) {
    sum += DashaYearsAt(s, k) / 120;
    if (sum > elapsed) break;  // equality belongs to the next sub-period
    k = NextLord(k);
  }
  return {k, sum};
}

}  // namespace

PeriodEnd WriteLongitudeOutputs(EngineState& s, double lambda, std::string& text, std::string& nakshatra,
                                std::string& atBirth, std::string& nextDasha) {
  text = FormatLongitude(s, lambda);
  double n = Finite(lambda * 60 / 800);  // one nakshatra is 800 arc minutes
  nakshatra = s.NakshatraNames[detail::Index(std::floor(n), s.NakshatraNames.size())];
  n = SubtractWhileAtLeast(n, 9);
  const double lordIndex = std::floor(n);
  detail::Index(lordIndex, s.DashaYears.size());
  const int L = static_cast<int>(lordIndex);
  const double r = 1 - (n - std::floor(n));
  const int B = BhuktiLord(s, r, L);
  const int A = AntaraLord(s, r, L);
  const double balance = Finite(365.25 * DashaYearsAt(s, L) * r);
  const double end = s.JulianDayNumber + balance;
  atBirth = LordAbbrev(s, L) + "/" + LordAbbrev(s, B) + "/" + LordAbbrev(s, A);
  const int N = NextLord(L);
  nextDasha = LordAbbrev(s, N) + "/" + LordAbbrev(s, N) + "  " + DayNumberToDate(end);
  return {L, end};
}

std::string BalanceDifference(const EngineState& s, const PeriodEnd& geo, const PeriodEnd& topo) {
  double d = RoundHalfEven(std::fabs(geo.end - topo.end));
  if (geo.lord != topo.lord) {
    if (geo.lord < topo.lord) {
      d = 365.25 * DashaYearsAt(s, topo.lord) - d;
    } else {
      d = RoundHalfEven(std::fabs(365.25 * DashaYearsAt(s, geo.lord) - d));
    }
  }
  std::string text;
  const double y = std::floor(d / 365.25);
  if (y != 0) {
    text = FormatWhole(y) + " year ";
    d = d - y * 365.25;  // every whole year, not just one
  }
  const double mo = std::floor(d / 30);
  if (mo != 0) text += FormatWhole(mo) + " month(s) ";
  const double e = SubtractWhileAtLeast(d, 30);
  text += FormatWhole(std::floor(e)) + " days";
  return text;
}

void LoadMoonTables(EngineState& s) {
  // Assign only what differs: a record reused birth after birth already
  // holds the tables, and copying 27 names each time is most of the cost.
  const auto load = [](std::string& field, std::string_view value) {
    if (field != value) field.assign(value);
  };
  load(s.DashaLords, kDashaLords);
  s.DashaYears = {};
  for (int i = 0; i < 9; ++i) s.DashaYears[i] = kDashaYears[i];
  load(s.SignAbbrevs, kSignAbbrevs);
  for (int i = 0; i < 27; ++i) load(s.NakshatraNames[i], kNakshatraNames[i]);
  s.NakshatraNames[27].clear();
}

GeocentricMoon MoonSeries(double T) {
  // Mean elements in degrees, not reduced; D, M, M' and F then in radians.
  const double Lp = Finite(218.3164591 + 481267.88134236 * T);
  Elements el{};
  el.D = Finite(297.8502042 + 445267.1115168 * T) * kDegToRad;
  el.M = Finite(357.5291092 + 35999.0502909 * T) * kDegToRad;
  el.Mp = Finite(134.9634114 + 477198.8676313 * T) * kDegToRad;
  el.F = Finite(93.2720993 + 483202.0175273 * T) * kDegToRad;
  el.E = 1 - 0.002516 * T - 0.0000074 * (T * T);

  GeocentricMoon moon;
  moon.F = el.F;
  const double sumL = Finite(SumSeries(kLongitudeTerms, el, [](double a) { return std::sin(a); }));
  moon.latitude = Finite(SumSeries(kLatitudeTerms, el, [](double a) { return std::sin(a); }));
  moon.parallax = Finite(kParallaxConstant + SumSeries(kParallaxTerms, el, [](double a) { return std::cos(a); }));
  // Into 0..360; exactly 360 stays 360.
  moon.longitude = SubtractWhileAbove(AddWhileNegative(Finite(Lp + sumL), 360), 360);
  return moon;
}

double GreenwichSiderealTime(double t0, double ut) {
  const double g = Finite(6.697374558 + 2400.051336 * t0 + 0.000025862 * (t0 * t0) + 1.002737909 * ut);
  return SubtractWhileAbove(AddWhileNegative(g, 24), 24);
}

double CalcMoonAyanamsa(double T) {
  const double omega = 125.044555 - 1934.1361849 * T + 0.0020762 * (T * T);  // lunar node
  const double sun = 280.466449 + 36000.7698231 * T + 0.0003106 * (T * T);   // Sun's mean longitude
  // the sine of the Sun's longitude itself, not of twice it
  return Finite((17.23 * std::sin(omega * kDegToRad) + 1.27 * std::sin(sun * kDegToRad) - 5025.64 * T -
                 1.11 * (T * T) - 85886.27) /
                3600);
}

double ArcSin(double x) {
  if (x == 1 || x == -1) return x * kHalfPiArcSin;
  return std::atan(Div(x, detail::Sqrt(1 - x * x)));
}

double EclipticToEquatorial(EngineState& s, double lambda, double beta, double eps) {
  const double l = lambda * kDegToRad, b = beta * kDegToRad, e = eps * kDegToRad;
  s.MoonDeclination = Finite(ArcSin(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l)) * kRadToDeg);
  double alpha = ArcTan2(Finite(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e)), std::cos(l)) * kRadToDeg;
  if (alpha < 0) alpha += 360;
  s.MoonRightAscension = alpha / 15;
  return s.MoonDeclination;
}

double EquatorialToEcliptic(EngineState& s, double alpha, double delta, double eps) {
  const double A = 15 * alpha * kDegToRad, d = delta * kDegToRad, e = eps * kDegToRad;
  double lambda = ArcTan2(Finite(std::sin(A) * std::cos(e) + std::tan(d) * std::sin(e)), std::cos(A)) * kRadToDeg;
  if (lambda < 0) lambda += 360;
  s.TopoMoonLongitude = lambda;
  return ArcSin(std::sin(d) * std::cos(e) - std::cos(d) * std::sin(e) * std::sin(A)) * kRadToDeg;
}

int BhuktiLord(const EngineState& s, double remaining, int lord) {
  return WalkSubPeriods(s, 1 - remaining, lord).lord;
}

int AntaraLord(const EngineState& s, double remaining, int lord) {
  const double elapsed = 1 - remaining;
  const Walk walk = WalkSubPeriods(s, elapsed, lord);
  const double fraction = Div(walk.sum - elapsed, DashaYearsAt(s, walk.lord) / 120);
  return BhuktiLord(s, fraction, walk.lord);
}

std::string DayNumberToDate(double x) {
  // Fliegel and Van Flandern, with the floor throughout.
  double l = std::floor(Finite(x) + 0.5) + 68569;
  const double n = std::floor(4 * l / 146097);
  l = l - std::floor((146097 * n + 3) / 4);
  const double i = std::floor(4000 * (l + 1) / 1461001);
  l = l - std::floor(1461 * i / 4) + 31;
  const double j = std::floor(80 * l / 2447);
  const double day = l - std::floor(2447 * j / 80);
  l = std::floor(j / 11);
  const double month = j + 2 - 12 * l;
  const double year = 100 * (n - 49) + i + l;
  return "(M/D/Y) " + FormatWhole(month) + "/" + FormatWhole(day) + "/" + FormatWhole(year);
}

std::string PeriodLordsAt(const EngineState& s, double elapsed, int lord) {
  elapsed = AddWhileNegative(Finite(elapsed), 43830);  // one whole 120-year cycle
  double sum = 0;
  int k = lord;
  for (int step = 0; step < 9; ++step) {
    sum += 365.25 * DashaYearsAt(s, k);
    if (sum > elapsed) break;
    k = NextLord(k);
  }
  const double remaining = Div(sum - elapsed, 365.25 * DashaYearsAt(s, k));
  return LordAbbrev(s, k) + "/" + LordAbbrev(s, BhuktiLord(s, remaining, k)) + "/" +
         LordAbbrev(s, AntaraLord(s, remaining, k));
}

void CalcMoon(EngineState& s, const Clock& clock) {
  // 1. Tables and angle factors.
  LoadMoonTables(s);
  s.DegToRad = kDegToRad;
  s.RadToDeg = kRadToDeg;

  // 2. Birth moment, exactly as the ascendant takes it.
  s.LocalHours = s.BirthHour + s.BirthMinute / 60.0;
  s.ZoneHours = s.ZoneHour + s.ZoneMinute / 60.0;
  s.Longitude = s.LongDeg + s.LongMin / 60.0;
  s.Latitude = s.LatDeg + s.LatMin / 60.0;
  if (s.EastFlag) s.Longitude = -s.Longitude;
  if (!s.NorthFlag) s.Latitude = -s.Latitude;
  if (s.DSTFlag) s.ZoneHours += ZoneIsAhead(s) ? 1 : -1;
  s.JulianDayNumber = CalcJulianDay(s.BirthMonth, s.BirthDay, s.BirthYear);
  s.UniversalHours = ZoneIsAhead(s) ? s.LocalHours - s.ZoneHours : s.LocalHours + s.ZoneHours;

  // 3. Sidereal time.
  const double T0 = (s.JulianDayNumber - 2451545 - 0.5) / 36525;
  s.GreenwichSidereal = GreenwichSiderealTime(T0, s.UniversalHours);

  // 4. Time argument, sidereal correction and obliquity.
  const double T = Finite(((s.JulianDayNumber - 2451545) + s.UniversalHours / 24 - 0.5) / 36525);
  s.MoonCenturies = T;
  s.MoonAyanamsa = CalcMoonAyanamsa(T);
  s.MoonObliquity = 23.452294 - 0.0130125 * T;

  // 5.-7. Mean elements, the three series and the geocentric position.
  const GeocentricMoon moon = MoonSeries(T);
  s.UniversalHours = moon.F;  // the program has always kept F in this slot
  s.MoonLongitude = moon.longitude;
  const double beta = moon.latitude;
  const double parallax = moon.parallax;

  // 8. To equatorial.
  EclipticToEquatorial(s, s.MoonLongitude, beta, s.MoonObliquity);

  // 9. Topocentric correction for an observer at sea level.
  s.Longitude = SubtractWhileAbove(AddWhileNegative(Finite(s.GreenwichSidereal - s.Longitude / 15), 24), 24);
  const double lst = s.Longitude;
  const double alpha = s.MoonRightAscension;
  const double delta = s.MoonDeclination * s.DegToRad;
  const double H = 15 * (lst - alpha);  // degrees, not reduced
  const double Hr = H * s.DegToRad;
  const double u = std::atan(Finite(0.996647 * std::tan(s.Latitude * s.DegToRad)));
  const double rhoSin = 0.996647 * std::sin(u);
  const double rhoCos = std::cos(u);
  const double r = Div(1, std::sin(parallax * s.DegToRad));  // distance in Earth radii
  const double shift =
      ArcTan2(rhoCos * std::sin(Hr), Finite(r * std::cos(delta) - rhoCos * std::cos(Hr))) * s.RadToDeg;
  const double Hprime = H + shift;
  const double alphaTopo = alpha - shift / 15;
  const double deltaTopo =
      std::atan(Div(std::cos(Hprime * s.DegToRad) * (r * std::sin(delta) - rhoSin),
                    r * std::cos(delta) * std::cos(Hr) - rhoCos)) *
      s.RadToDeg;
  s.MoonRightAscension = alphaTopo;
  s.MoonDeclination = deltaTopo;

  // 10. Back to the ecliptic; the latitude is computed and not used.
  EquatorialToEcliptic(s, alphaTopo, deltaTopo, s.MoonObliquity);

  // 11. Sidereal longitudes, each followed by its outputs.
  s.MoonLongitude += s.MoonAyanamsa;
  if (s.MoonLongitude < 0) s.MoonLongitude += 360;
  const PeriodEnd geo = WriteLongitudeOutputs(s, s.MoonLongitude, s.MoonLongitudeText, s.MoonNakshatra,
                                               s.MoonPeriodsAtBirth, s.MoonNextDasha);
  s.TopoMoonLongitude += s.MoonAyanamsa;
  if (s.TopoMoonLongitude < 0) s.TopoMoonLongitude += 360;
  const PeriodEnd topo = WriteLongitudeOutputs(s, s.TopoMoonLongitude, s.TopoMoonLongitudeText,
                                                s.TopoMoonNakshatra, s.TopoMoonPeriodsAtBirth, s.TopoMoonNextDasha);

  s.DashaBalanceDifference = BalanceDifference(s, geo, topo);

  const CivilDate today = clock.Today();
  const double todayNumber = CalcJulianDay(today.month, today.day, today.year);
  s.MoonPeriodsNow = PeriodLordsAt(s, todayNumber - geo.end, NextLord(geo.lord));
  s.TopoMoonPeriodsNow = PeriodLordsAt(s, todayNumber - topo.end, NextLord(topo.lord));

  const std::string abbrev = LastChars(TrimBlanks(s.MoonLongitudeText), 3);
  for (const auto& [key, name] : kMoonSigns) {
    if (abbrev == key) {
      s.MoonSign = name;
      break;
    }
  }
}

}  // namespace reference
