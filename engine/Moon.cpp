// The Moon's geocentric and topocentric sidereal longitude, and the Moon
// outputs (nakshatra, dasha periods, Moon sign). The series itself is in
// MoonSeries.cpp.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/Checked.h"
#include "engine/Ephemeris.h"
#include "engine/Formulas.h"
#include "engine/Numeric.h"
#include "engine/Text.h"
#include "i18n/Translate.h"

namespace engine {

using detail::Div;
using detail::Finite;
using detail::Quadratic;
using detail::Text;

namespace {

// The names the record holds; marked, they are shown in the user's language.
constexpr std::string_view kNakshatraNames[27] = {
    TAROVEL_TR("Nakshatra", "Ashwini"), TAROVEL_TR("Nakshatra", "Bharani"), TAROVEL_TR("Nakshatra", "Krittika"),
    TAROVEL_TR("Nakshatra", "Rohini"), TAROVEL_TR("Nakshatra", "Mrigasira"), TAROVEL_TR("Nakshatra", "Ardra"),
    TAROVEL_TR("Nakshatra", "Punarvasu"), TAROVEL_TR("Nakshatra", "Pushya"), TAROVEL_TR("Nakshatra", "Ashlesha"),
    TAROVEL_TR("Nakshatra", "Magha"), TAROVEL_TR("Nakshatra", "Poorva Phalguni"),
    TAROVEL_TR("Nakshatra", "Uttara Phalguni"), TAROVEL_TR("Nakshatra", "Hasta"), TAROVEL_TR("Nakshatra", "Chitra"),
    TAROVEL_TR("Nakshatra", "Swati"), TAROVEL_TR("Nakshatra", "Vishakha"), TAROVEL_TR("Nakshatra", "Anuradha"),
    TAROVEL_TR("Nakshatra", "Jyeshtha"), TAROVEL_TR("Nakshatra", "Moola"), TAROVEL_TR("Nakshatra", "Purva Ashadha"),
    TAROVEL_TR("Nakshatra", "Uttara Ashadha"), TAROVEL_TR("Nakshatra", "Shravana"),
    TAROVEL_TR("Nakshatra", "Dhanistha"), TAROVEL_TR("Nakshatra", "Shatabhisha"),
    TAROVEL_TR("Nakshatra", "Poorva Bhadrapada"), TAROVEL_TR("Nakshatra", "Uttara Bhadrapada"),
    TAROVEL_TR("Nakshatra", "Revati"),
};

// English and Sanskrit name of the Moon's sign, in the order of kSignAbbrevs.
constexpr std::string_view kMoonSigns[12] = {
    TAROVEL_TR("MoonSign", "Aries (Mesha)"), TAROVEL_TR("MoonSign", "Taurus (Vrishabha)"),
    TAROVEL_TR("MoonSign", "Gemini (Mithuna)"), TAROVEL_TR("MoonSign", "Cancer (Kataka)"),
    TAROVEL_TR("MoonSign", "Leo (Simha)"), TAROVEL_TR("MoonSign", "Virgo (Kanya)"),
    TAROVEL_TR("MoonSign", "Libra (Thula)"), TAROVEL_TR("MoonSign", "Scorpio (Vrishcika)"),
    TAROVEL_TR("MoonSign", "Sagittarius (Dhanush)"), TAROVEL_TR("MoonSign", "Capricorn (Makara)"),
    TAROVEL_TR("MoonSign", "Aquarius (Kumbha)"), TAROVEL_TR("MoonSign", "Pisces (Meena)"),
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

// The balance difference counts months of 30 days.
constexpr double kDaysPerMonth = 30;

// ---- The periods of a table of years ---------------------------------------
//
// The walks read the periods worked out from a table of years: the record's,
// as LoadMoonTables leaves them or as a caller changed them; or, for
// CalcMoon, which has just loaded them, the same worked out when the program
// is compiled. A lord outside the years' table faults.

constexpr int NextLord(int lord) { return lord + 1 == kLordCount ? 0 : lord + 1; }

using Years = decltype(EngineState::DashaYears);  // the nine lords' and a tenth entry, 0 as loaded
constexpr std::size_t kEntries = std::tuple_size_v<Years>;

// The running ends of the nine periods a walk passes in turn.
using Ends = std::array<double, kLordCount>;

struct Periods {
  // Each entry's period, as a share of the major period it is a sub-period
  // of and in days.
  std::array<double, kEntries> shares{}, days{};
  // From each entry's period, the ends of the nine periods in turn, summed
  // as a walk adds them up. No lord follows the tenth entry: its walk has
  // that one period, and NaN stands for the rest.
  std::array<Ends, kEntries> shareEnds{}, dayEnds{};
};

constexpr Periods PeriodsOf(const Years& years) {
  Periods p;
  for (std::size_t k = 0; k < kEntries; ++k) {
    p.shares[k] = years[k] / kDashaCycleYears;
    p.days[k] = kDaysPerYear * years[k];
  }
  for (int lord = 0; lord < static_cast<int>(kEntries); ++lord) {
    Ends& shareEnds = p.shareEnds[lord];
    Ends& dayEnds = p.dayEnds[lord];
    shareEnds.fill(std::numeric_limits<double>::quiet_NaN());
    dayEnds.fill(std::numeric_limits<double>::quiet_NaN());
    const int periods = lord < kLordCount ? kLordCount : 1;
    double share = 0, day = 0;
    int k = lord;
    for (int step = 0; step < periods; ++step) {
      shareEnds[step] = share += p.shares[k];
      dayEnds[step] = day += p.days[k];
      k = NextLord(k);
    }
  }
  return p;
}

// The years as LoadMoonTables loads them, and their periods.
constexpr Years kLoadedYears = [] {
  Years years{};
  for (int k = 0; k < kLordCount; ++k) years[k] = kDashaYears[k];
  return years;
}();
constexpr Periods kLoadedPeriods = PeriodsOf(kLoadedYears);

double LengthOf(const std::array<double, kEntries>& lengths, int lord) {
  return lengths[detail::Index(lord, lengths.size())];
}

// Where a walk through the periods in turn, from a lord's, stopped: the lord
// of the period reached and the running sum at its end.
struct Walk {
  int lord;
  double end;
};

// The walk through the nine periods from lord's: it stops in the first whose
// end lies past `elapsed` (an end equal to it belongs to the next period);
// one that never stops comes round to lord, at the end of all nine. All
// nine ends are read, from the last back, keeping the earliest past
// `elapsed`: where the walk stops changes from birth to birth, and a loop
// that left there was mispredicted about once a walk, which cost more time
// than the ends it skipped.
Walk WalkFrom(const std::array<Ends, kEntries>& ends, double elapsed, int lord) {
  const Ends& end = ends[detail::Index(lord, ends.size())];
  int steps = kLordCount;
  for (int step = kLordCount - 1; step >= 0; --step)
    if (end[step] > elapsed) steps = step;
  if (steps == kLordCount) {
    if (lord >= kLordCount) detail::Fail("Subscript out of range");  // no lord follows the tenth entry
    return {lord, end[kLordCount - 1]};
  }
  const int reached = lord + steps;  // from the tenth entry the walk stops at once
  return {steps > 0 && reached >= kLordCount ? reached - kLordCount : reached, end[steps]};
}

// The end of all nine periods from lord's, where a walk that never stops
// comes round (no lord follows the tenth entry).
double CycleEnd(const std::array<Ends, kEntries>& ends, int lord) {
  if (lord < 0 || lord >= kLordCount) detail::Fail("Subscript out of range");
  return ends[static_cast<std::size_t>(lord)][kLordCount - 1];
}

// The sub-period and sub-sub-period lords where the fraction `remaining` of
// lord's major period is still to run (BhuktiLord and AntaraLord together).
struct SubLords {
  int bhukti, antara;
};
SubLords SubLordsAt(const Periods& p, double remaining, int lord) {
  const double elapsed = 1 - remaining;
  const Walk walk = WalkFrom(p.shareEnds, elapsed, lord);
  const double fraction = Div(walk.end - elapsed, LengthOf(p.shares, walk.lord));
  return {walk.lord, WalkFrom(p.shareEnds, 1 - fraction, walk.lord).lord};
}

// The lords `elapsed` days after the start of lord's major period.
PeriodLords LordsAt(const Periods& p, double elapsed, int lord) {
  elapsed = AddWhileNegative(Finite(elapsed), kDashaCycleDays);  // whole cycles back
  // Past the cycle's end the periods come round again (a walk past it would
  // stop on the first lord); fmod takes the whole cycles off exactly.
  const double cycle = CycleEnd(p.dayEnds, lord);
  if (elapsed >= cycle && cycle > 0) elapsed = std::fmod(elapsed, cycle);
  const Walk major = WalkFrom(p.dayEnds, elapsed, lord);
  const double remaining = Div(major.end - elapsed, LengthOf(p.days, major.lord));
  const SubLords sub = SubLordsAt(p, remaining, major.lord);
  return {major.lord, sub.bhukti, sub.antara};
}

// The periods at birth for n = longitude * 60 / 800, from 0 (or -0) to below
// 28: the lords repeat every nine nakshatras, and the fraction of the
// nakshatra still to run is the fraction of its lord's period.
BirthPeriods PeriodsOfNakshatra(const EngineState& s, const Periods& p, double n) {
  // The lords repeat every nine nakshatras: n less its whole nines, as
  // subtracting 9 while n is 9 or more leaves it (each subtraction is exact,
  // so one of all the nines gives the same double). n is not negative, so
  // its truncation is its floor.
  const int nakshatra = static_cast<int>(n);
  n -= kLordCount * (nakshatra / kLordCount);
  const int L = nakshatra % kLordCount;
  const double r = 1 - (n - L);
  const SubLords sub = SubLordsAt(p, r, L);
  const double balance = Finite(LengthOf(p.days, L) * r);
  return {{L, sub.bhukti, sub.antara}, s.JulianDayNumber + balance};
}

// n = longitude * 60 / 800, whose floor is the nakshatra's index; a fault
// where the index lies outside the names.
double NakshatraCount(const EngineState& s, double lambda) {
  const double n = Finite(lambda * kArcMinutesPerDegree / kArcMinutesPerNakshatra);
  detail::Index(std::floor(n), s.NakshatraNames.size());
  return n;
}

// ---- Dates ------------------------------------------------------------------

struct DateParts {
  double month, day, year;
};

// A calendar date from a Julian day number l rounded to the nearest day,
// Fliegel and Van Flandern with the floor throughout, in whole numbers of
// either kind (see FloorDiv).
template <class N>
DateParts DateOfDayCount(N l) {
  using detail::FloorDiv;
  l = l + 68569;
  const N n = FloorDiv(4 * l, 146097);
  l = l - FloorDiv(146097 * n + 3, 4);
  const N i = FloorDiv(4000 * (l + 1), 1461001);
  l = l - FloorDiv(1461 * i, 4) + 31;
  const N j = FloorDiv(80 * l, 2447);
  const N day = l - FloorDiv(2447 * j, 80);
  l = FloorDiv(j, 11);
  const N month = j + 2 - 12 * l;
  const N year = 100 * (n - 49) + i + l;
  return {static_cast<double>(month), static_cast<double>(day), static_cast<double>(year)};
}

// The date of a day number rounded to the nearest day. From 2e6 to 1e7
// (the years 763 to 22666) every number the arithmetic meets is whole, not
// negative and below 2^32, so each floor is an unsigned quotient; elsewhere
// the doubles, which give the same numbers (see FloorDiv).
DateParts DateOf(double x) {
  const double y = Finite(x) + 0.5;
  if (y >= 2e6 && y < 1e7) return DateOfDayCount(static_cast<std::uint32_t>(y));  // positive: truncated is floored
  return DateOfDayCount(std::floor(y));
}

// "(M/D/Y) m/d/y"
void AppendDate(Text& text, double x) {
  const DateParts date = DateOf(x);
  text << kDateOrderWords;
  text.Whole(date.month) << "/";
  text.Whole(date.day) << "/";
  text.Whole(date.year);
}

// ---- Texts ------------------------------------------------------------------

// The lords' abbreviations, two letters each from the table of lords (fewer,
// or none, where a caller has cut the record's table short): the record's,
// or, for CalcMoon, which has just loaded it, the table as loaded, whose
// letters are known when the program is compiled (so each abbreviation is
// two bytes to copy).
struct RecordAbbrevs {
  std::string_view lords;
  std::string_view operator()(int lord) const { return detail::Group(lords, lord, 2); }
};
struct LoadedAbbrevs {
  std::string_view operator()(int lord) const { return RecordAbbrevs{kDashaLords}(lord); }
};

// The tables the outputs of a longitude are written from: the periods of
// the years and the signs' and lords' abbreviations. The record's, or, for
// CalcMoon, which has just loaded them, the tables as loaded.
struct RecordTables {
  Periods periods;
  detail::RecordSigns sign;
  RecordAbbrevs abbrev;
};
struct LoadedTables {
  const Periods& periods = kLoadedPeriods;
  detail::LoadedSigns sign;
  LoadedAbbrevs abbrev;
};

// "Ma/Ju/Ve"
void AppendLords(Text& text, const auto& abbrev, const PeriodLords& lords) {
  text << abbrev(lords.major) << "/" << abbrev(lords.sub) << "/" << abbrev(lords.subSub);
}

void WriteLords(std::string& field, const auto& abbrev, const PeriodLords& lords) {
  Text text;
  AppendLords(text, abbrev, lords);
  text.CopyTo(field);
}

// "Ma/Ma  (M/D/Y) 4/2/2006": the next major period and the day it starts.
void AppendNextDasha(Text& text, const auto& abbrev, int lord, double start) {
  text << abbrev(lord) << "/" << abbrev(lord) << "  ";
  AppendDate(text, start);
}

// "y year m month(s) d days"
void AppendBalanceDifference(Text& text, const Periods& p, const PeriodEnd& geo, const PeriodEnd& topo) {
  double d = RoundHalfEven(std::fabs(geo.end - topo.end));
  if (geo.lord != topo.lord) {
    if (geo.lord < topo.lord) {
      d = LengthOf(p.days, topo.lord) - d;
    } else {
      d = RoundHalfEven(std::fabs(LengthOf(p.days, geo.lord) - d));
    }
  }
  const double y = std::floor(d / kDaysPerYear);
  if (y != 0) {
    text.Whole(y) << kYearWord;
    d = d - y * kDaysPerYear;  // every whole year, not just one
  }
  const double mo = std::floor(d / kDaysPerMonth);
  if (mo != 0) text.Whole(mo) << kMonthsWord;
  const double e = SubtractWhileAtLeast(d, kDaysPerMonth);
  text.Whole(std::floor(e)) << kDaysWord;
}

// The four outputs of one sidereal Moon longitude, each written in turn (a
// fault leaves the later ones as they were). Also gives the sign's index of
// the longitude (see AppendLongitude).
struct LongitudeOutputs {
  PeriodEnd end;
  double sign;
};
LongitudeOutputs WriteOutputs(EngineState& s, const auto& tables, double lambda, std::string& longitudeText,
                              std::string& nakshatra, std::string& atBirth, std::string& nextDasha) {
  LongitudeOutputs out;
  {
    Text text;
    out.sign = detail::AppendLongitude(text, tables.sign, lambda);
    text.CopyTo(longitudeText);
  }
  const double n = NakshatraCount(s, lambda);
  nakshatra.assign(s.NakshatraNames[static_cast<std::size_t>(n)]);
  const BirthPeriods periods = PeriodsOfNakshatra(s, tables.periods, n);
  WriteLords(atBirth, tables.abbrev, periods.lords);
  const int major = periods.lords.major;
  {
    Text text;
    AppendNextDasha(text, tables.abbrev, NextLord(major), periods.end);
    text.CopyTo(nextDasha);
  }
  out.end = {major, periods.end};
  return out;
}

template <class Append>
std::string Written(Append append) {
  Text text;
  append(text);
  return std::string(text.view());
}

// True when the record holds the nakshatra names as loaded, as a record
// reused birth after birth does. The names' lengths are known when the
// program is compiled, and so are the words of each compared: every length,
// then every word, with one branch to decide. (A loop comparing the names
// in turn, through the library, took about 50 ns a birth more.)
template <std::size_t... I>
bool HoldsNames(const EngineState& s, std::index_sequence<I...>) {
  const auto& names = s.NakshatraNames;
  if ((... | (names[I].size() ^ kNakshatraNames[I].size())) != 0) return false;
  return (... | detail::Difference(names[I].data(), kNakshatraNames[I].data(), kNakshatraNames[I].size())) == 0;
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

BirthPeriods PeriodsAtBirth(const EngineState& s, double lambda) {
  const double n = NakshatraCount(s, lambda);
  return PeriodsOfNakshatra(s, PeriodsOf(s.DashaYears), n);
}

PeriodLords LordsAt(const EngineState& s, double elapsed, int lord) {
  return LordsAt(PeriodsOf(s.DashaYears), elapsed, lord);
}

CivilDate DateOfDayNumber(double x) {
  const DateParts date = DateOf(x);
  constexpr double kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  if (!(date.year >= kLeast && date.year <= kMost)) detail::Fail("Overflow");
  return {static_cast<int>(date.year), static_cast<int>(date.month), static_cast<int>(date.day)};
}

PeriodEnd WriteLongitudeOutputs(EngineState& s, double lambda, std::string& text, std::string& nakshatra,
                                std::string& atBirth, std::string& nextDasha) {
  const RecordTables tables{PeriodsOf(s.DashaYears), {s.SignAbbrevs}, {s.DashaLords}};
  return WriteOutputs(s, tables, lambda, text, nakshatra, atBirth, nextDasha).end;
}

std::string BalanceDifference(const EngineState& s, const PeriodEnd& geo, const PeriodEnd& topo) {
  return Written([&](Text& text) { AppendBalanceDifference(text, PeriodsOf(s.DashaYears), geo, topo); });
}

void LoadMoonTables(EngineState& s) {
  // A record reused birth after birth holds the tables already: comparing
  // is cheaper than copying them again.
  const auto load = [](std::string& field, std::string_view value) {
    if (!detail::Holds(field, value)) field.assign(value);
  };
  load(s.DashaLords, kDashaLords);
  s.DashaYears = kLoadedYears;
  load(s.SignAbbrevs, kSignAbbrevs);
  if (!HoldsNames(s, std::make_index_sequence<std::size(kNakshatraNames)>())) {
    for (std::size_t k = 0; k < std::size(kNakshatraNames); ++k) load(s.NakshatraNames[k], kNakshatraNames[k]);
  }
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
  return WalkFrom(PeriodsOf(s.DashaYears).shareEnds, 1 - remaining, lord).lord;
}

int AntaraLord(const EngineState& s, double remaining, int lord) {
  return SubLordsAt(PeriodsOf(s.DashaYears), remaining, lord).antara;
}

std::string DayNumberToDate(double x) {
  return Written([x](Text& text) { AppendDate(text, x); });
}

std::string PeriodLordsAt(const EngineState& s, double elapsed, int lord) {
  const PeriodLords lords = LordsAt(PeriodsOf(s.DashaYears), elapsed, lord);
  return Written([&](Text& text) { AppendLords(text, RecordAbbrevs{s.DashaLords}, lords); });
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


  // 11. Sidereal longitudes, each followed by its outputs, from the tables
  // loaded in step 1.
  s.MoonLongitude += s.MoonAyanamsa;
  if (s.MoonLongitude < 0) s.MoonLongitude += 360;
  const LoadedTables tables{};
  const LongitudeOutputs geo = WriteOutputs(s, tables, s.MoonLongitude, s.MoonLongitudeText, s.MoonNakshatra,
                                            s.MoonPeriodsAtBirth, s.MoonNextDasha);
  s.TopoMoonLongitude += s.MoonAyanamsa;
  if (s.TopoMoonLongitude < 0) s.TopoMoonLongitude += 360;
  const LongitudeOutputs topo = WriteOutputs(s, tables, s.TopoMoonLongitude, s.TopoMoonLongitudeText,
                                             s.TopoMoonNakshatra, s.TopoMoonPeriodsAtBirth, s.TopoMoonNextDasha);
  {
    Text text;
    AppendBalanceDifference(text, tables.periods, geo.end, topo.end);
    text.CopyTo(s.DashaBalanceDifference);
  }

  const CivilDate today = clock.Today();
  const double todayNumber = detail::JulianDayNumber(today.month, today.day, today.year);
  WriteLords(s.MoonPeriodsNow, tables.abbrev,
             LordsAt(tables.periods, todayNumber - geo.end.end, NextLord(geo.end.lord)));
  WriteLords(s.TopoMoonPeriodsNow, tables.abbrev,
             LordsAt(tables.periods, todayNumber - topo.end.end, NextLord(topo.end.lord)));

  // The sign is the one whose abbreviation ends the longitude's text (the
  // abbreviations hold no blanks); past Pisces the text ends in a quote
  // mark, which no abbreviation matches, and the field keeps its value.
  if (geo.sign < 12) s.MoonSign.assign(kMoonSigns[static_cast<int>(geo.sign)]);
}

}  // namespace engine
