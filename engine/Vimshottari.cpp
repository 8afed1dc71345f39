#include "engine/Vimshottari.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "engine/Checked.h"
#include "engine/Digits.h"
#include "engine/Ephemeris.h"
#include "i18n/Translate.h"

namespace engine {

namespace {

using detail::Finite;

// The months as the engine writes them; shown in the user's language where
// they are displayed.
constexpr std::string_view kMonths[12] = {
    TAROVEL_TR("MonthAbbrev", "Jan"), TAROVEL_TR("MonthAbbrev", "Feb"), TAROVEL_TR("MonthAbbrev", "Mar"),
    TAROVEL_TR("MonthAbbrev", "Apr"), TAROVEL_TR("MonthAbbrev", "May"), TAROVEL_TR("MonthAbbrev", "Jun"),
    TAROVEL_TR("MonthAbbrev", "Jul"), TAROVEL_TR("MonthAbbrev", "Aug"), TAROVEL_TR("MonthAbbrev", "Sep"),
    TAROVEL_TR("MonthAbbrev", "Oct"), TAROVEL_TR("MonthAbbrev", "Nov"), TAROVEL_TR("MonthAbbrev", "Dec")};

// A record holding the engine's own tables, loaded once: the periods of a
// day are the engine's answer for them.
const EngineState& Tables() {
  static const EngineState tables = [] {
    EngineState s;
    LoadMoonTables(s);
    return s;
  }();
  return tables;
}

int Next(int lord, int steps = 1) { return (lord + steps) % kLordCount; }

int Distance(int from, int to) { return (to - from + kLordCount) % kLordCount; }

// A major period's length in days, as the engine counts it.
double MajorDays(int lord) { return kDaysPerYear * LordYears(lord); }

// Its nine sub-periods; the boundaries come from the same running sum of
// years / 120 that BhuktiLord walks.
void FillSubPeriods(MajorPeriod& major) {
  const Period& p = major.period;
  const double length = MajorDays(p.lord);
  double sum = 0;
  double start = p.start;
  for (int j = 0; j < kLordCount; ++j) {
    const int lord = Next(p.lord, j);
    sum += LordYears(lord) / kDashaCycleYears;
    const double end = j + 1 == kLordCount ? p.end : p.start + length * sum;
    major.sub[j] = {lord, start, end};
    start = end;
  }
}

// Whole months from one date to a later one: a month is complete on the
// day of the month `from` fell on (a day the month lacks: on the next).
// Counted in 64 bits: any two years of ints are within them.
std::int64_t CompletedMonths(const CivilDate& from, const CivilDate& to) {
  const std::int64_t months = (std::int64_t{to.year} - from.year) * 12 + (std::int64_t{to.month} - from.month);
  return to.day < from.day ? months - 1 : months;
}

bool Before(const CivilDate& a, const CivilDate& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// "1 year", "4 years": one pattern for one and one for more, which a
// translation may make the same.
std::string Counted(int n, const char* one, const char* more) {
  return i18n::Arg(i18n::Tr("Vimshottari", n == 1 ? one : more), {std::to_string(n)});
}

}  // namespace

std::string_view LordAbbrev(int lord) {
  return lord < 0 || lord >= kLordCount ? std::string_view() : zodiac::Abbrev(zodiac::DashaLord(lord));
}

std::string_view LordName(int lord) {
  return lord < 0 || lord >= kLordCount ? std::string_view() : zodiac::Name(zodiac::DashaLord(lord));
}

double LordYears(int lord) { return lord < 0 || lord >= kLordCount ? 0 : zodiac::kDashaYears[lord]; }

std::string FullLordNames(const PeriodLords& lords) {
  const auto name = [](int lord) { return i18n::Tr("Graha", LordName(lord)); };
  return name(lords.major) + " / " + name(lords.sub) + " / " + name(lords.subSub);
}

std::string IsoDate(const CivilDate& date) {
  return std::to_string(date.year) + "-" + TwoDigits(date.month) + "-" + TwoDigits(date.day);
}

std::string_view MonthAbbrev(int month) { return month < 1 || month > 12 ? std::string_view() : kMonths[month - 1]; }

std::string ReadableDate(const CivilDate& date) {
  if (date.month < 1 || date.month > 12) return IsoDate(date);
  return std::to_string(date.day) + " " + i18n::Tr("MonthAbbrev", MonthAbbrev(date.month)) + " " +
         std::to_string(date.year);
}

Table Build(const EngineState& state, double lambda, const CivilDate& today) {
  // The engine's own periods at birth: the lords and the end of the major
  // period, not a copy of its sums.
  const BirthPeriods birth = PeriodsAtBirth(state, lambda);
  const int L = birth.lords.major;
  const double end = birth.end;

  Table t;
  t.birthLord = L;
  t.birthDay = state.JulianDayNumber;
  t.nextStart = end;

  t.majors[0].period = {L, end - MajorDays(L), end};
  double elapsed = 0;  // days after nextStart: sums of quarter days, exact
  for (int i = 1; i < kLordCount; ++i) {
    const int lord = Next(L, i);
    const double start = end + elapsed;
    elapsed += MajorDays(lord);
    t.majors[i].period = {lord, start, end + elapsed};
  }
  for (MajorPeriod& major : t.majors) FillSubPeriods(major);

  t.atBirth = {0, Distance(L, birth.lords.sub)};
  t.todayDay = static_cast<double>(DayNumberOf(today));
  t.todayRepeating = LocateRepeating(t, t.todayDay);
  if (t.todayRepeating && t.todayRepeating->cycle == 0) t.today = t.todayRepeating->row;
  return t;
}

std::optional<Position> Locate(const Table& t, double day) {
  const std::optional<CyclePosition> p = LocateRepeating(t, day);
  if (!p || p->cycle != 0) return std::nullopt;
  return p->row;
}

std::optional<CyclePosition> LocateRepeating(const Table& t, double day) {
  // Days from the start of the next major period: both near 2.4 million
  // and within a factor of two, so the difference is exact, as are the
  // sums of quarter days it is compared with.
  const double fromNext = Finite(day - t.nextStart);
  const double first = MajorDays(t.birthLord);
  // The table's cycle runs from -first to kDashaCycleDays - first. Whole
  // cycles are taken off exactly (whole multiples of a whole number), and a
  // quotient rounded across a cycle's start is put right.
  double cycles = std::floor((fromNext + first) / kDashaCycleDays);
  if (!(std::fabs(cycles) < std::numeric_limits<int>::max())) return std::nullopt;
  double inCycle = fromNext - cycles * kDashaCycleDays;
  if (inCycle < -first) {
    cycles -= 1;
    inCycle += kDashaCycleDays;
  } else if (inCycle >= kDashaCycleDays - first) {
    cycles += 1;
    inCycle -= kDashaCycleDays;
  }
  // The engine's own answer for that day.
  const PeriodLords lords = LordsAt(Tables(), inCycle, Next(t.birthLord));
  return CyclePosition{{Distance(t.birthLord, lords.major), Distance(lords.major, lords.sub)},
                       static_cast<int>(cycles)};
}

Span BalanceAtBirth(const Table& t) {
  const CivilDate from = DateOfDayNumber(t.birthDay);
  const CivilDate to = DateOfDayNumber(t.nextStart);
  // Whole months first (a day past the month's end counts as its last day),
  // then the days left over.
  const int months = static_cast<int>(CompletedMonths(from, to));  // within a cycle
  if (months < 0) return {};
  const int monthIndex = from.month - 1 + months;
  const int year = from.year + monthIndex / 12, month = monthIndex % 12 + 1;
  const int day = std::min(from.day, DaysInMonth(year, month));
  const auto days = DayNumberOf(to) - DayNumberOf({year, month, day});
  return {months / 12, months % 12, static_cast<int>(days)};
}

Age AgeOn(const CivilDate& birth, const CivilDate& date) {
  const bool before = Before(date, birth);
  const std::int64_t months = before ? -CompletedMonths(date, birth) : CompletedMonths(birth, date);
  return {static_cast<int>(months / 12), static_cast<int>(months % 12), before};
}

Age AgeAtStart(const Table& t, const Period& period) {
  return AgeOn(DateOfDayNumber(t.birthDay), DateOfDayNumber(period.start));
}

std::string SpanText(const Span& span) {
  std::string text;
  const auto add = [&text](int n, const char* one, const char* more) {
    if (n == 0) return;
    if (!text.empty()) text += " ";
    text += Counted(n, one, more);
  };
  add(span.years, TAROVEL_TR("Vimshottari", "%1 year"), TAROVEL_TR("Vimshottari", "%1 years"));
  add(span.months, TAROVEL_TR("Vimshottari", "%1 month"), TAROVEL_TR("Vimshottari", "%1 months"));
  add(span.days, TAROVEL_TR("Vimshottari", "%1 day"), TAROVEL_TR("Vimshottari", "%1 days"));
  return text.empty() ? i18n::Arg(i18n::Tr("Vimshottari", "%1 days"), {"0"}) : text;
}

std::vector<SubPeriodRow> SubPeriodsFromBirth(const Table& t) {
  std::vector<SubPeriodRow> rows;
  for (int m = t.atBirth.major; m < kLordCount; ++m) {
    const MajorPeriod& major = t.majors[m];
    for (int s = m == t.atBirth.major ? t.atBirth.sub : 0; s < kLordCount; ++s)
      rows.push_back({major.period.lord, major.sub[s].lord, major.sub[s].start, major.sub[s].end});
  }
  return rows;
}

}  // namespace engine
