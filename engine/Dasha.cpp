// The Moon's outputs: the nakshatra of a sidereal longitude, the Vimshottari
// periods at birth and on a day, the next major period and the difference of
// the two balances, each worked out as a value and written as the record's
// text from it; and the tables CalcMoon loads, from the zodiac's.
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Checked.h"
#include "engine/Ephemeris.h"
#include "engine/Formulas.h"
#include "engine/Numeric.h"
#include "engine/Texts.h"

namespace engine {

using detail::Div;
using detail::Finite;

namespace {

using Years = decltype(EngineState::DashaYears);  // the nine lords' and a tenth entry, 0 as loaded

// The balance difference counts months of 30 days.
constexpr double kDaysPerMonth = 30;

constexpr Years kLoadedYears = [] {
  Years years{};
  for (int k = 0; k < kLordCount; ++k) years[k] = zodiac::kDashaYears[k];
  return years;
}();

int NextLord(int lord) { return lord + 1 == kLordCount ? 0 : lord + 1; }

// The periods of the record's years: each entry's as a share of the major
// period it is a sub-period of, and as a major period in days. Reading a
// lord outside the entries faults.
class Periods {
 public:
  explicit Periods(const Years& years) {
    for (std::size_t k = 0; k < years.size(); ++k) {
      shares_[k] = years[k] / kDashaCycleYears;
      days_[k] = kDaysPerYear * years[k];
    }
  }
  double Share(int lord) const { return shares_[detail::Index(lord, shares_.size())]; }
  double Days(int lord) const { return days_[detail::Index(lord, days_.size())]; }

 private:
  Years shares_, days_;
};

// The walk through the periods in turn from lord's, each length(k) long: it
// stops in the first whose end lies past `elapsed` (an end equal to it
// belongs to the next period) and gives its lord and the running sum at its
// end; nine periods without one bring it round to lord.
struct Walk {
  int lord;
  double end;
};
template <class Length>
Walk WalkFrom(double elapsed, int lord, Length length) {
  double end = 0;
  int k = lord;
  for (int step = 0; step < kLordCount; ++step) {
    end += length(k);
    if (end > elapsed) break;
    k = NextLord(k);
  }
  return {k, end};
}

// The walk through the sub-periods of lord's major period to the point where
// the fraction `remaining` of it is still to run: its lord is the
// sub-period's (BhuktiLord).
Walk SubPeriodWalk(const Periods& p, double remaining, int lord) {
  return WalkFrom(1 - remaining, lord, [&p](int k) { return p.Share(k); });
}

// The sub-period and sub-sub-period lords at that point (BhuktiLord and
// AntaraLord): the sub-sub-period is the sub-period of the sub-period.
struct SubLords {
  int bhukti, antara;
};
SubLords SubLordsAt(const Periods& p, double remaining, int lord) {
  const Walk walk = SubPeriodWalk(p, remaining, lord);
  const double fraction = Div(walk.end - (1 - remaining), p.Share(walk.lord));
  return {walk.lord, SubPeriodWalk(p, fraction, walk.lord).lord};
}

// The nine major periods from lord's, in days, summed as a walk sums them; a
// fault for a lord that is not one of the nine.
double CycleDays(const Periods& p, int lord) {
  detail::Index(lord, kLordCount);
  double days = 0;
  for (int step = 0, k = lord; step < kLordCount; ++step, k = NextLord(k)) days += p.Days(k);
  return days;
}

// The lords `elapsed` days after the start of lord's major period.
PeriodLords LordsOf(const Periods& p, double elapsed, int lord) {
  elapsed = AddWhileNegative(Finite(elapsed), kDashaCycleDays);  // whole cycles back
  // Past the cycle's end the periods come round again (a walk past it would
  // stop on the first lord); fmod takes the whole cycles off exactly.
  const double cycle = CycleDays(p, lord);
  if (elapsed >= cycle && cycle > 0) elapsed = std::fmod(elapsed, cycle);
  const Walk major = WalkFrom(elapsed, lord, [&p](int k) { return p.Days(k); });
  const SubLords sub = SubLordsAt(p, Div(major.end - elapsed, p.Days(major.lord)), major.lord);
  return {major.lord, sub.bhukti, sub.antara};
}

// n = longitude * 60 / 800, nakshatras from the start of Ashwini, whose
// floor is the nakshatra's index; a fault where the index lies outside the
// names.
double NakshatraCount(const EngineState& s, double lambda) {
  const double n = Finite(lambda * kArcMinutesPerDegree / zodiac::kArcMinutesPerNakshatra);
  detail::Index(std::floor(n), s.NakshatraNames.size());
  return n;
}

// The periods at birth for n nakshatras (n from 0, or -0, to below 28): the
// lords repeat every nine nakshatras, and the fraction of the nakshatra
// still to run is the fraction of its lord's period.
BirthPeriods PeriodsOfNakshatra(const EngineState& s, const Periods& p, double n) {
  n = SubtractWhileAtLeast(n, kLordCount);
  const int L = static_cast<int>(detail::Index(std::floor(n), s.DashaYears.size()));
  const double r = 1 - (n - std::floor(n));
  const SubLords sub = SubLordsAt(p, r, L);
  const double balance = Finite(p.Days(L) * r);
  return {{L, sub.bhukti, sub.antara}, s.JulianDayNumber + balance};
}

BalanceSpan BalanceSpanOf(const Periods& p, const PeriodEnd& geo, const PeriodEnd& topo) {
  double d = RoundHalfEven(std::fabs(geo.end - topo.end));
  if (geo.lord != topo.lord) {
    if (geo.lord < topo.lord) {
      d = p.Days(topo.lord) - d;
    } else {
      d = RoundHalfEven(std::fabs(p.Days(geo.lord) - d));
    }
  }
  BalanceSpan span;
  span.years = std::floor(d / kDaysPerYear);
  if (span.years != 0) d = d - span.years * kDaysPerYear;  // every whole year, not just one
  span.months = std::floor(d / kDaysPerMonth);
  span.days = std::floor(SubtractWhileAtLeast(d, kDaysPerMonth));
  return span;
}

// The texts of one sidereal Moon longitude's outputs.
struct MoonTexts {
  std::string& longitude;
  std::string& nakshatra;
  std::string& atBirth;
  std::string& nextDasha;
};

// The four outputs of one sidereal Moon longitude, in turn, each value with
// its text (a fault leaves the later ones as they were).
PeriodEnd WriteOutputs(EngineState& s, const Periods& p, double lambda, const MoonTexts& texts,
                       MoonValues& values) {
  const LongitudeParts parts = PartsOf(lambda);
  WriteLongitude(texts.longitude, parts, s.SignAbbrevs);
  values.sign = SignOf(parts);

  const double n = NakshatraCount(s, lambda);
  texts.nakshatra.assign(s.NakshatraNames[static_cast<std::size_t>(n)]);
  values.nakshatra = zodiac::NakshatraOf(lambda);

  const BirthPeriods birth = PeriodsOfNakshatra(s, p, n);
  WriteLords(texts.atBirth, birth.lords, s.DashaLords);
  values.periodsAtBirth = birth.lords;

  const NextDasha next{NextLord(birth.lords.major), birth.end};
  WriteNextDasha(texts.nextDasha, next, s.DashaLords);
  values.nextDasha = next;
  return {birth.lords.major, birth.end};
}

// The periods running on the day numbered today, from the end of the major
// period running at birth.
void WritePeriodsNow(const EngineState& s, const Periods& p, double today, const PeriodEnd& end, std::string& text,
                     MoonValues& values) {
  const PeriodLords lords = LordsOf(p, today - end.end, NextLord(end.lord));
  WriteLords(text, lords, s.DashaLords);
  values.periodsNow = lords;
}

// The nakshatras' names, looked up in the zodiac once.
const std::array<std::string_view, zodiac::kNakshatraCount>& NakshatraNamesTable() {
  static const auto names = [] {
    std::array<std::string_view, zodiac::kNakshatraCount> n;
    for (int k = 0; k < zodiac::kNakshatraCount; ++k) n[k] = zodiac::Name(zodiac::NakshatraAt(k));
    return n;
  }();
  return names;
}

}  // namespace

const std::string& SignAbbrevsTable() {
  static const std::string table = [] {
    std::string text;
    for (int k = 0; k < zodiac::kSignCount; ++k) text += zodiac::Abbrev(zodiac::SignAt(k));
    return text;
  }();
  return table;
}

const std::string& DashaLordsTable() {
  static const std::string table = [] {
    std::string text;
    for (const zodiac::Graha lord : zodiac::kDashaOrder) text += zodiac::Abbrev(lord);
    return text;
  }();
  return table;
}

void LoadMoonTables(EngineState& s) {
  // A record reused birth after birth holds the tables already.
  const auto load = [](std::string& field, std::string_view value) {
    if (field != value) field.assign(value);
  };
  load(s.DashaLords, DashaLordsTable());
  s.DashaYears = kLoadedYears;
  load(s.SignAbbrevs, SignAbbrevsTable());
  const auto& names = NakshatraNamesTable();
  for (int k = 0; k < zodiac::kNakshatraCount; ++k) load(s.NakshatraNames[k], names[k]);
  s.NakshatraNames[zodiac::kNakshatraCount].clear();
}

BirthPeriods PeriodsAtBirth(const EngineState& s, double lambda) {
  return PeriodsOfNakshatra(s, Periods(s.DashaYears), NakshatraCount(s, lambda));
}

PeriodLords LordsAt(const EngineState& s, double elapsed, int lord) {
  return LordsOf(Periods(s.DashaYears), elapsed, lord);
}

int BhuktiLord(const EngineState& s, double remaining, int lord) {
  return SubPeriodWalk(Periods(s.DashaYears), remaining, lord).lord;
}

int AntaraLord(const EngineState& s, double remaining, int lord) {
  return SubLordsAt(Periods(s.DashaYears), remaining, lord).antara;
}

std::string PeriodLordsAt(const EngineState& s, double elapsed, int lord) {
  std::string text;
  WriteLords(text, LordsAt(s, elapsed, lord), s.DashaLords);
  return text;
}

CivilDate DateOfDayNumber(double x) {
  const DateParts date = DatePartsOf(x);
  constexpr double kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  if (!(date.year >= kLeast && date.year <= kMost)) detail::Fail("Overflow");
  return {static_cast<int>(date.year), static_cast<int>(date.month), static_cast<int>(date.day)};
}

std::string DayNumberToDate(double x) {
  std::string text;
  WriteDate(text, DatePartsOf(x));
  return text;
}

PeriodEnd WriteLongitudeOutputs(EngineState& s, double lambda, std::string& text, std::string& nakshatra,
                                std::string& atBirth, std::string& nextDasha) {
  MoonValues values;
  return WriteOutputs(s, Periods(s.DashaYears), lambda, {text, nakshatra, atBirth, nextDasha}, values);
}

BalanceSpan BalanceSpanOf(const EngineState& s, const PeriodEnd& geo, const PeriodEnd& topo) {
  return BalanceSpanOf(Periods(s.DashaYears), geo, topo);
}

std::string BalanceDifference(const EngineState& s, const PeriodEnd& geo, const PeriodEnd& topo) {
  std::string text;
  WriteBalanceDifference(text, BalanceSpanOf(s, geo, topo));
  return text;
}

void detail::WriteMoonOutputs(EngineState& s, const Clock& clock) {
  const Periods p(s.DashaYears);
  s.MoonLongitude += s.MoonAyanamsa;
  if (s.MoonLongitude < 0) s.MoonLongitude += 360;
  const PeriodEnd geo = WriteOutputs(s, p, s.MoonLongitude,
                                     {s.MoonLongitudeText, s.MoonNakshatra, s.MoonPeriodsAtBirth, s.MoonNextDasha},
                                     s.MoonOutputs);
  s.TopoMoonLongitude += s.MoonAyanamsa;
  if (s.TopoMoonLongitude < 0) s.TopoMoonLongitude += 360;
  const PeriodEnd topo = WriteOutputs(
      s, p, s.TopoMoonLongitude,
      {s.TopoMoonLongitudeText, s.TopoMoonNakshatra, s.TopoMoonPeriodsAtBirth, s.TopoMoonNextDasha},
      s.TopoMoonOutputs);

  const BalanceSpan span = BalanceSpanOf(p, geo, topo);
  WriteBalanceDifference(s.DashaBalanceDifference, span);
  s.DashaBalanceSpan = span;

  const CivilDate today = clock.Today();
  const double todayNumber = detail::JulianDayNumber(today.month, today.day, today.year);
  WritePeriodsNow(s, p, todayNumber, geo, s.MoonPeriodsNow, s.MoonOutputs);
  WritePeriodsNow(s, p, todayNumber, topo, s.TopoMoonPeriodsNow, s.TopoMoonOutputs);

  // The Moon sign is the sign the geocentric longitude's text ends with;
  // past Pisces it ends with none, and the sign keeps its value.
  if (const std::optional<zodiac::Sign> sign = s.MoonOutputs.sign) {
    s.MoonSign.assign(MoonSignText(*sign));
    s.MoonSignValue = sign;
  }
}

}  // namespace engine
