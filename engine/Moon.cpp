// The Moon's geocentric and topocentric sidereal longitude, and the Moon
// outputs (nakshatra, dasha periods, Moon sign). The series itself is in
// MoonSeries.cpp.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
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

// English and Sanskrit name of the Moon's sign, in the order of kSignAbbrevs.
constexpr std::string_view kMoonSigns[12] = {
    "Aries (Mesha)",      "Taurus (Vrishabha)", "Gemini (Mithuna)",      "Cancer (Kataka)",
    "Leo (Simha)",        "Virgo (Kanya)",      "Libra (Thula)",         "Scorpio (Vrishcika)",
    "Sagittarius (Dhanush)", "Capricorn (Makara)", "Aquarius (Kumbha)",  "Pisces (Meena)",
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
// fractions of the major period and in days; each row ends in a NaN, which
// no sum is above, so that the rows can be read in pairs.
struct RunningSums {
  struct alignas(16) Row {
    double at[kLordCount + 1];
  };
  Row from[kLordCount];
};
constexpr RunningSums SumsOf(double (*length)(double years)) {
  RunningSums sums{};
  for (int lord = 0; lord < kLordCount; ++lord) {
    double sum = 0;
    int k = lord;
    for (int step = 0; step < kLordCount; ++step) {
      sum += length(kDashaYears[k]);
      sums.from[lord].at[step] = sum;
      k = NextLord(k);
    }
    sums.from[lord].at[kLordCount] = std::numeric_limits<double>::quiet_NaN();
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

// The walk over the standard years, from the running sums: since they
// rise, the steps it takes are the nine less those whose sum is above
// `elapsed` (all nine when it is NaN). Counted two sums at a time, without
// a branch: a comparison of pairs gives -1 in each half that holds.
Walk StandardWalk(const RunningSums::Row& ends, double elapsed, int lord) {
  using Pair = double __attribute__((vector_size(16)));
  using Counts = std::int64_t __attribute__((vector_size(16)));
  const Pair e = {elapsed, elapsed};
  Counts above = {0, 0};
  for (int step = 0; step < kLordCount + 1; step += 2) {
    Pair sums;
    std::memcpy(&sums, &ends.at[step], sizeof sums);
    above += sums > e;
  }
  const int steps = kLordCount + static_cast<int>(above[0] + above[1]);
  // After all nine steps the walk is back at its own lord, at the last sum.
  const int reached = lord + steps;
  return {reached >= kLordCount ? reached - kLordCount : reached, ends.at[steps < kLordCount ? steps : kLordCount - 1]};
}

// The tables as a record holds them: the lords' abbreviations and years and
// the nakshatra names, whatever they are. When the years are the standard
// ones, as LoadMoonTables leaves them, the walks read the running sums above
// instead of adding them up again.
class RecordTables {
 public:
  explicit RecordTables(const EngineState& s) : s_(s), standard_(true) {
    for (int k = 0; k < kLordCount; ++k) standard_ = standard_ && s.DashaYears[k] == kDashaYears[k];
  }

  double Years(double lord) const { return s_.DashaYears[detail::Index(lord, s_.DashaYears.size())]; }
  double Share(int lord) const {
    return standard_ && lord >= 0 && lord < kLordCount ? kShares[lord] : ShareOf(Years(lord));
  }
  void Abbrev(Text& text, double lord) const { text << detail::Group(s_.DashaLords, lord, 2); }
  // "Ma/Ju/Ve"
  void Lords(Text& text, int major, int bhukti, int antara) const {
    Abbrev(text, major);
    text << "/";
    Abbrev(text, bhukti);
    text << "/";
    Abbrev(text, antara);
  }
  // "Ma/Ma  ", before the date the major period of lord starts.
  void NextLords(Text& text, int lord) const {
    Abbrev(text, lord);
    text << "/";
    Abbrev(text, lord);
    text << "  ";
  }
  const std::string& NakshatraName(double n) const {
    return s_.NakshatraNames[detail::Index(std::floor(n), s_.NakshatraNames.size())];
  }
  double Longitude(Text& text, double lambda) const {
    return detail::AppendLongitude(text, s_.SignAbbrevs, lambda);
  }

  // The sub-period running `elapsed` (a fraction) into the major period of lord.
  Walk SubPeriods(double elapsed, int lord) const { return WalkFrom(elapsed, lord, kSubPeriodEnds, ShareOf); }
  // The major period running `elapsed` days after the start of lord's.
  Walk Periods(double elapsed, int lord) const { return WalkFrom(elapsed, lord, kPeriodEnds, DaysOf); }
  // The nine major periods from lord's, in days: where a walk that never
  // stops ends.
  double CycleDays(int lord) const { return Periods(std::numeric_limits<double>::infinity(), lord).sum; }

 private:
  // Equality belongs to the next period; a walk that never stops comes
  // round to the lord it started from.
  Walk WalkFrom(double elapsed, int lord, const RunningSums& table, double (*length)(double years)) const {
    if (standard_ && lord >= 0 && lord < kLordCount) return StandardWalk(table.from[lord], elapsed, lord);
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

// The tables as LoadMoonTables leaves them, which is how CalcMoon always
// has them: read from the constants, lords 0 to 8 only.
class LoadedTables {
 public:
  static double Years(int lord) { return kDashaYears[lord]; }
  static double Share(int lord) { return kShares[lord]; }
  static void Lords(Text& text, int major, int bhukti, int antara) {
    char* at = text.Extend(8);
    if constexpr (std::endian::native == std::endian::little) {
      // The eight bytes put together in a register and stored at once: the
      // copy into the field then reads them back in one piece, which a
      // processor cannot forward from several smaller stores.
      const auto code = [](int lord) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(kLordAbbrevs[lord][0])) |
               static_cast<std::uint64_t>(static_cast<unsigned char>(kLordAbbrevs[lord][1])) << 8;
      };
      const std::uint64_t word = code(major) | std::uint64_t{'/'} << 16 | code(bhukti) << 24 |
                                 std::uint64_t{'/'} << 40 | code(antara) << 48;
      std::memcpy(at, &word, 8);
    } else {
      std::memcpy(at, kLordAbbrevs[major].data(), 2);
      at[2] = '/';
      std::memcpy(at + 3, kLordAbbrevs[bhukti].data(), 2);
      at[5] = '/';
      std::memcpy(at + 6, kLordAbbrevs[antara].data(), 2);
    }
  }
  static void NextLords(Text& text, int lord) {
    char* at = text.Extend(7);
    std::memcpy(at, kLordAbbrevs[lord].data(), 2);
    at[2] = '/';
    std::memcpy(at + 3, kLordAbbrevs[lord].data(), 2);
    at[5] = ' ';
    at[6] = ' ';
  }
  static std::string_view NakshatraName(double n) {
    if (!(n >= 0 && n < 28)) detail::Index(std::floor(n), 28);  // faults
    return kNames[static_cast<int>(n)];
  }
  static double Longitude(Text& text, double lambda) { return detail::AppendStandardLongitude(text, lambda); }
  static Walk SubPeriods(double elapsed, int lord) { return StandardWalk(kSubPeriodEnds.from[lord], elapsed, lord); }
  static Walk Periods(double elapsed, int lord) { return StandardWalk(kPeriodEnds.from[lord], elapsed, lord); }
  static double CycleDays(int) { return kDashaCycleDays; }

 private:
  static constexpr auto kLordAbbrevs = [] {
    std::array<std::array<char, 2>, kLordCount> lords{};
    for (int k = 0; k < kLordCount; ++k) lords[k] = {kDashaLords[2 * k], kDashaLords[2 * k + 1]};
    return lords;
  }();
  // NakshatraNames[27] is left empty.
  static constexpr auto kNames = [] {
    std::array<std::string_view, 28> names{};
    for (int k = 0; k < 27; ++k) names[k] = kNakshatraNames[k];
    return names;
  }();
};

// The sub-period and sub-sub-period lords where the fraction `remaining` of
// lord's major period is still to run (BhuktiLord and AntaraLord together).
struct SubLords {
  int bhukti, antara;
};
template <class Tables>
SubLords SubLordsAt(const Tables& tables, double remaining, int lord) {
  const double elapsed = 1 - remaining;
  const Walk walk = tables.SubPeriods(elapsed, lord);
  const double fraction = Div(walk.sum - elapsed, tables.Share(walk.lord));
  return {walk.lord, tables.SubPeriods(1 - fraction, walk.lord).lord};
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
  text.Whole(month) << "/";
  text.Whole(day) << "/";
  text.Whole(year);
}

void AppendDate(Text& text, double x) {
  const double y = Finite(x) + 0.5;
  if (y >= 2e6 && y < 1e7 + 1) {
    // The day number rounded, from 2e6 to 1e7 (the years 763 to 22666):
    // there every number the arithmetic meets is whole, not negative and
    // below 2^32 (n is 56 or more), so each floor is an unsigned quotient.
    AppendDateOf(text, static_cast<std::uint32_t>(y), [](std::uint32_t a, std::uint32_t b) { return a / b; });
    return;
  }
  const double l = std::floor(y);
  if (l >= -1e12 && l <= 1e12) {  // far inside what the integers give alike (see FloorDiv)
    AppendDateOf(text, static_cast<std::int64_t>(l), detail::FloorDiv<std::int64_t>);
  } else {
    AppendDateOf(text, l, [](double a, double b) { return std::floor(a / b); });
  }
}

template <class Tables>
void AppendPeriodLordsAt(Text& text, const Tables& tables, double elapsed, int lord) {
  elapsed = AddWhileNegative(Finite(elapsed), kDashaCycleDays);  // whole cycles back
  // Past the cycle's end the periods come round again (a walk past it would
  // stop on the first lord); fmod takes the whole cycles off exactly.
  const double cycle = tables.CycleDays(lord);
  if (elapsed >= cycle && cycle > 0) elapsed = std::fmod(elapsed, cycle);
  const Walk major = tables.Periods(elapsed, lord);
  const double remaining = Div(major.sum - elapsed, DaysOf(tables.Years(major.lord)));
  const SubLords sub = SubLordsAt(tables, remaining, major.lord);
  tables.Lords(text, major.lord, sub.bhukti, sub.antara);
}

// Also gives the sign's index of the longitude (see AppendLongitude).
template <class Tables>
PeriodEnd LongitudeOutputs(EngineState& s, const Tables& tables, double lambda, std::string& longitudeText,
                           std::string& nakshatra, std::string& atBirth, std::string& nextDasha,
                           double* sign = nullptr) {
  {
    Text text;
    const double k = tables.Longitude(text, lambda);
    if (sign) *sign = k;
    text.CopyTo(longitudeText);
  }
  double n = Finite(lambda * 60 / kArcMinutesPerNakshatra);
  detail::Store(nakshatra, tables.NakshatraName(n));
  // The lords repeat every nine nakshatras. n lies in [0, 28) here (-0
  // too), and each subtraction of 9 is exact, so n less the nines it holds
  // is the loop's n; its floor is its truncation.
  n -= kLordCount * ((n >= 9) + (n >= 18) + (n >= 27));
  const int L = static_cast<int>(n);
  const double r = 1 - (n - L);
  const SubLords sub = SubLordsAt(tables, r, L);
  const double balance = Finite(DaysOf(tables.Years(L)) * r);
  const double end = s.JulianDayNumber + balance;
  {
    Text text;
    tables.Lords(text, L, sub.bhukti, sub.antara);
    text.CopyTo(atBirth);
  }
  {
    Text text;
    tables.NextLords(text, NextLord(L));
    AppendDate(text, end);
    text.CopyTo(nextDasha);
  }
  return {L, end};
}

// RoundHalfEven of a distance (not negative): below 2^52, adding 2^52 and
// taking it away again rounds to the nearest whole number with halves to
// the even one, as the arithmetic itself rounds.
double RoundDistance(double x) {
  constexpr double kUnitsInTheLastPlace = 0x1p52;
  return x < kUnitsInTheLastPlace ? (x + kUnitsInTheLastPlace) - kUnitsInTheLastPlace : RoundHalfEven(x);
}

template <class Tables>
void AppendBalanceDifference(Text& text, const Tables& tables, const PeriodEnd& geo, const PeriodEnd& topo) {
  double d = RoundDistance(std::fabs(geo.end - topo.end));
  if (geo.lord != topo.lord) {
    if (geo.lord < topo.lord) {
      d = DaysOf(tables.Years(topo.lord)) - d;
    } else {
      d = RoundDistance(std::fabs(DaysOf(tables.Years(geo.lord)) - d));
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

// Where n bytes at a and b differ, as set bits: compared in (overlapping)
// words, without a branch once n is a constant.
[[gnu::always_inline]] inline std::uint64_t Difference(const char* a, const char* b, std::size_t n) {
  std::uint64_t difference = 0;
  const auto words = [&](std::size_t at, auto word) {
    decltype(word) p, q;
    std::memcpy(&p, a + at, sizeof p);
    std::memcpy(&q, b + at, sizeof q);
    difference |= p ^ q;
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) words(i, std::uint64_t{});
    words(n - 8, std::uint64_t{});
  } else if (n >= 4) {
    words(0, std::uint32_t{});
    words(n - 4, std::uint32_t{});
  } else {
    for (std::size_t i = 0; i < n; ++i) words(i, std::uint8_t{});
  }
  return difference;
}

// The same for each name, unrolled: every length is compared first and then
// every name's bytes, each with a constant length, and one branch decides.
// Only where some name differs is each one compared and assigned in turn.
template <std::size_t... I>
void LoadNames(EngineState& s, std::index_sequence<I...>) {
  const auto& names = s.NakshatraNames;
  const bool lengths = ((names[I].size() ^ kNakshatraNames[I].size()) | ...) == 0;
  if (lengths && ((Difference(names[I].data(), kNakshatraNames[I].data(), kNakshatraNames[I].size()) | ...)) == 0)
    return;
  (Load(s.NakshatraNames[I], kNakshatraNames[I]), ...);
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

constexpr bool IsLord(int lord) { return lord >= 0 && lord < kLordCount; }

// True when the record holds the tables as LoadMoonTables leaves them.
bool HoldsLoadedTables(const EngineState& s) {
  if (!detail::Holds(s.DashaLords, kDashaLords) || !detail::Holds(s.SignAbbrevs, kSignAbbrevs)) return false;
  for (int k = 0; k < kLordCount; ++k)
    if (s.DashaYears[k] != kDashaYears[k]) return false;
  for (int k = 0; k < 27; ++k)
    if (!detail::Holds(s.NakshatraNames[k], kNakshatraNames[k])) return false;
  return s.NakshatraNames[27].empty();
}

// f(tables) with the constants for a record that holds the loaded tables
// (and lords that are theirs), else with the record's own.
template <class F>
decltype(auto) WithTables(const EngineState& s, bool lordsInRange, F&& f) {
  if (lordsInRange && HoldsLoadedTables(s)) return f(LoadedTables{});
  return f(RecordTables(s));
}

}  // namespace

PeriodEnd WriteLongitudeOutputs(EngineState& s, double lambda, std::string& text, std::string& nakshatra,
                                std::string& atBirth, std::string& nextDasha) {
  return WithTables(s, true, [&](const auto& tables) {
    return LongitudeOutputs(s, tables, lambda, text, nakshatra, atBirth, nextDasha);
  });
}

std::string BalanceDifference(const EngineState& s, const PeriodEnd& geo, const PeriodEnd& topo) {
  Text text;
  WithTables(s, IsLord(geo.lord) && IsLord(topo.lord),
             [&](const auto& tables) { AppendBalanceDifference(text, tables, geo, topo); });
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
  return WithTables(s, IsLord(lord), [&](const auto& tables) { return tables.SubPeriods(1 - remaining, lord).lord; });
}

int AntaraLord(const EngineState& s, double remaining, int lord) {
  return WithTables(s, IsLord(lord), [&](const auto& tables) { return SubLordsAt(tables, remaining, lord).antara; });
}

std::string DayNumberToDate(double x) {
  Text text;
  AppendDate(text, x);
  return std::string(text.view());
}

std::string PeriodLordsAt(const EngineState& s, double elapsed, int lord) {
  Text text;
  WithTables(s, IsLord(lord), [&](const auto& tables) { AppendPeriodLordsAt(text, tables, elapsed, lord); });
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

  // 11. Sidereal longitudes, each followed by its outputs, from the tables
  // loaded in step 1.
  const LoadedTables tables;
  s.MoonLongitude += s.MoonAyanamsa;
  if (s.MoonLongitude < 0) s.MoonLongitude += 360;
  double sign = 0;
  const PeriodEnd geo = LongitudeOutputs(s, tables, s.MoonLongitude, s.MoonLongitudeText, s.MoonNakshatra,
                                         s.MoonPeriodsAtBirth, s.MoonNextDasha, &sign);
  s.TopoMoonLongitude += s.MoonAyanamsa;
  if (s.TopoMoonLongitude < 0) s.TopoMoonLongitude += 360;
  const PeriodEnd topo = LongitudeOutputs(s, tables, s.TopoMoonLongitude, s.TopoMoonLongitudeText,
                                          s.TopoMoonNakshatra, s.TopoMoonPeriodsAtBirth, s.TopoMoonNextDasha);
  {
    Text text;
    AppendBalanceDifference(text, tables, geo, topo);
    text.CopyTo(s.DashaBalanceDifference);
  }

  const CivilDate today = clock.Today();
  const double todayNumber = detail::JulianDayNumber(today.month, today.day, today.year);
  {
    Text text;
    AppendPeriodLordsAt(text, tables, todayNumber - geo.end, NextLord(geo.lord));
    text.CopyTo(s.MoonPeriodsNow);
  }
  {
    Text text;
    AppendPeriodLordsAt(text, tables, todayNumber - topo.end, NextLord(topo.lord));
    text.CopyTo(s.TopoMoonPeriodsNow);
  }

  // The sign is the one whose abbreviation ends the longitude's text (the
  // abbreviations hold no blanks); past Pisces the text ends in a quote
  // mark, which no abbreviation matches, and the field keeps its value.
  if (sign < 12) detail::Store(s.MoonSign, kMoonSigns[static_cast<int>(sign)]);
}

}  // namespace modEphemeris
