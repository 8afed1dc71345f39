#include "report/Summary.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#include "chart/Chart.h"
#include "engine/Digits.h"
#include "engine/Ephemeris.h"
#include "engine/Numeric.h"
#include "i18n/Translate.h"
#include "report/Shown.h"

namespace report {

namespace {

using engine::EngineState;

using i18n::Arg;
using i18n::Tr;

constexpr const char* kMonthNames[12] = {
    TAROVEL_TR("Month", "January"), TAROVEL_TR("Month", "February"), TAROVEL_TR("Month", "March"),
    TAROVEL_TR("Month", "April"),   TAROVEL_TR("Month", "May"),      TAROVEL_TR("Month", "June"),
    TAROVEL_TR("Month", "July"),    TAROVEL_TR("Month", "August"),   TAROVEL_TR("Month", "September"),
    TAROVEL_TR("Month", "October"), TAROVEL_TR("Month", "November"), TAROVEL_TR("Month", "December")};

std::string SignedOffset(bool ahead, int hours, int minutes) {
  if (hours == 0 && minutes == 0) return "UTC";
  return std::string("UTC") + (ahead ? "+" : "-") + std::to_string(hours) + ":" + engine::TwoDigits(minutes);
}

std::string Dated(const engine::CivilDate& date) { return engine::ReadableDate(date); }

std::string DateOf(double day) { return Dated(engine::DateOfDayNumber(day)); }

std::string NakshatraText(const std::string& name, const engine::MoonValues& moon) {
  if (!moon.nakshatra) return Tr("Nakshatra", name);
  return Arg(Tr("Report", "%1, pada %2"), {Tr("Nakshatra", name), std::to_string(moon.nakshatra->pada)});
}

// The lords in full; nothing where the engine gave none.
std::string FullLordNames(const std::optional<engine::PeriodLords>& lords) {
  return lords ? engine::FullLordNames(*lords) : std::string();
}

// Where the Moon seen from the birthplace tells another story than the
// Moon seen from the Earth's centre, the engine's own figures for it.
std::string Topocentric(const EngineState& s) {
  const bool nakshatra = s.TopoMoonNakshatra != s.MoonNakshatra;
  const bool atBirth = s.TopoMoonPeriodsAtBirth != s.MoonPeriodsAtBirth;
  const bool now = s.TopoMoonPeriodsNow != s.MoonPeriodsNow;
  if (!nakshatra && !atBirth && !now) return {};
  std::string parts;
  const auto part = [&parts](const std::string& text) { parts += (parts.empty() ? "" : ", ") + text; };
  if (nakshatra)
    part(Arg(Tr("Report", "nakshatra %1"), {NakshatraText(s.TopoMoonNakshatra, s.TopoMoonOutputs)}));
  if (atBirth) part(Arg(Tr("Report", "at birth %1"), {FullLordNames(s.TopoMoonOutputs.periodsAtBirth)}));
  if (now) part(Arg(Tr("Report", "today %1"), {FullLordNames(s.TopoMoonOutputs.periodsNow)}));
  const std::string seen =
      Arg(Tr("Report", "Seen from the birthplace (topocentric Moon %1)"), {ShownLongitude(s.TopoMoonLongitudeText)});
  const std::string differ =
      Arg(Tr("Report", "The balances at birth differ by %1."), {ShownBalanceDifference(s.DashaBalanceDifference)});
  return Arg(Tr("Report", "%1: %2. %3"), {seen, parts, differ});
}

constexpr int kCycleYears = static_cast<int>(engine::kDashaCycleYears);

// "first", "second", "third", "4th" ...
std::string Ordinal(int n) {
  static constexpr const char* kWords[] = {TAROVEL_TR("Report", "first"), TAROVEL_TR("Report", "second"),
                                           TAROVEL_TR("Report", "third")};
  return n >= 1 && n <= 3 ? Tr("Report", kWords[n - 1]) : Arg(Tr("Report", "%1th"), {std::to_string(n)});
}

// Where today lies, outside the table's cycle: in which repetition of it,
// and which rows run today, when the cycle can be counted that far.
std::string TodayOutside(const engine::Table& t, const engine::CivilDate& today) {
  const bool after = t.todayDay >= t.CycleEnd();
  const std::string note =
      after ? Arg(Tr("Report", "Today (%1) lies after this cycle, which ended on %2"),
                  {Dated(today), DateOf(t.CycleEnd())})
            : Arg(Tr("Report", "Today (%1) lies before this cycle, which starts on %2"),
                  {Dated(today), DateOf(t.CycleStart())});
  if (!t.todayRepeating || t.todayRepeating->cycle == 0)
    return Arg(Tr("Report", "%1: no period in the table is running today."), {note});
  const int cycle = t.todayRepeating->cycle;
  const double shift = cycle * engine::kDashaCycleDays;
  const std::string which = cycle > 0    ? Arg(Tr("Report", "its %1 repetition"), {Ordinal(cycle)})
                            : cycle == -1 ? Tr("Report", "the cycle before it")
                                          : Arg(Tr("Report", "%1 cycles before it"), {std::to_string(-cycle)});
  const std::string years = Arg(Tr("Report", "%1 years"), {std::to_string(std::abs(cycle) * kCycleYears)});
  const std::string sentence =
      cycle > 0 ? Tr("Report",
                     "%1. The cycle repeats every %2 years: today falls in %3, from %4 to %5, and the rows marked "
                     "\"%6\" run today, %7 after their dates.")
                : Tr("Report",
                     "%1. The cycle repeats every %2 years: today falls in %3, from %4 to %5, and the rows marked "
                     "\"%6\" run today, %7 before their dates.");
  return Arg(sentence, {note, std::to_string(kCycleYears), which, DateOf(t.CycleStart() + shift),
                        DateOf(t.CycleEnd() + shift), TodayMark(*t.todayRepeating), years});
}

}  // namespace

std::string ZoneText(const EngineState& s) {
  // The direction as the engine takes it, from the input fields alone (the
  // derived longitude holds sidereal time once the Moon is computed).
  const bool ahead = engine::InputZoneIsAhead(s);
  const std::string offset = SignedOffset(ahead, s.ZoneHour, s.ZoneMinute);
  if (!s.DSTFlag) return Arg(Tr("Report", "%1, no daylight saving"), {offset});
  // Daylight saving moves the offset one hour east: ahead grows, behind shrinks.
  const int minutes = (ahead ? 1 : -1) * (s.ZoneHour * 60 + s.ZoneMinute) + 60;
  return Arg(Tr("Report", "%1, daylight saving (%2)"),
             {offset, SignedOffset(minutes >= 0, std::abs(minutes) / 60, std::abs(minutes) % 60)});
}

std::string DayAndMonth(const engine::CivilDate& date) {
  const std::string_view month = engine::MonthAbbrev(date.month);
  return std::to_string(date.day) + " " + (month.empty() ? std::string() : Tr("MonthAbbrev", month));
}

std::string CoordinatesText(const EngineState& s) {
  return chart::DegreesMinutes(s.LatDeg, s.LatMin) + (s.NorthFlag ? Tr("Report", " N, ") : Tr("Report", " S, ")) +
         chart::DegreesMinutes(s.LongDeg, s.LongMin) + (s.EastFlag ? Tr("Report", " E") : Tr("Report", " W"));
}

std::vector<Fact> BirthFacts(const birth::Reading& reading) {
  const EngineState& s = reading.engine;
  std::vector<Fact> facts;
  facts.push_back({TAROVEL_TR("Report", "Name"), s.BirthName});
  const bool month = s.BirthMonth >= 1 && s.BirthMonth <= 12;
  facts.push_back({TAROVEL_TR("Report", "Date"), std::to_string(s.BirthDay) + " " +
                                             (month ? Tr("Month", kMonthNames[s.BirthMonth - 1]) : "") + " " +
                                             std::to_string(s.BirthYear)});
  facts.push_back(
      {TAROVEL_TR("Report", "Time"), engine::TwoDigits(s.BirthHour) + ":" + engine::TwoDigits(s.BirthMinute)});
  std::string place;
  for (const std::string* part : {&reading.city, &reading.state, &reading.country}) {
    const std::string_view trimmed = engine::TrimBlanks(*part);
    if (trimmed.empty()) continue;
    if (!place.empty()) place += ", ";
    place += trimmed;
  }
  if (!place.empty()) facts.push_back({TAROVEL_TR("Report", "Place"), place});
  facts.push_back({TAROVEL_TR("Report", "Coordinates"), CoordinatesText(s)});
  facts.push_back({TAROVEL_TR("Report", "Zone"), ZoneText(s)});
  std::string ascendant = ShownLongitude(s.AscendantText);
  if (!reading.sign.EnglishName.empty()) {
    // The sign's English name stays English: it is there to give it.
    ascendant = Arg(Tr("Report", "%1, %2 (%3)"),
                    {ascendant, reading.sign.EnglishName, Tr("SignTable", reading.sign.VedicName)});
  }
  facts.push_back({TAROVEL_TR("Report", "Ascendant"), ascendant});
  return facts;
}

std::string PeriodDates(const engine::Period& period) {
  return DateOf(period.start) + " - " + DateOf(period.end);
}

std::string AgeText(const engine::Age& age) {
  if (age.beforeBirth) return Tr("Report", "before birth");
  return Arg(Tr("Report", "%1 y %2 m"), {std::to_string(age.years), std::to_string(age.months)});
}

std::string TodayMark(const engine::CyclePosition& today) {
  if (today.cycle == 0) return Tr("Report", "today");
  return Arg(Tr("Report", "today, %1 y"),
             {(today.cycle > 0 ? "+" : "\u2212") + std::to_string(std::abs(today.cycle) * kCycleYears)});
}

std::vector<PeriodRow> PeriodRows(const engine::Table& t) {
  std::vector<PeriodRow> rows;
  rows.reserve(engine::kLordCount * (1 + engine::kLordCount));
  // AgeAtStart's dates, the birth's read once
  const engine::CivilDate born = engine::DateOfDayNumber(t.birthDay);
  const auto row = [&t, &born](const engine::Position& at, const engine::Period& period, int majorLord) {
    PeriodRow r;
    r.at = at;
    r.majorLord = LordName(majorLord);
    if (at.sub >= 0) r.subLord = LordName(period.lord);
    const engine::CivilDate from = engine::DateOfDayNumber(period.start);
    const engine::CivilDate to = engine::DateOfDayNumber(period.end);
    r.from = Dated(from);
    r.to = Dated(to);
    r.isoFrom = engine::IsoDate(from);
    r.isoTo = engine::IsoDate(to);
    r.age = AgeText(engine::AgeOn(born, from));
    const auto here = [&at](const engine::Position& p) { return at.sub < 0 ? p.major == at.major : p == at; };
    r.birth = here(t.atBirth);
    if (t.todayRepeating && here(t.todayRepeating->row)) r.today = TodayMark(*t.todayRepeating);
    return r;
  };
  for (int m = 0; m < engine::kLordCount; ++m) {
    const engine::MajorPeriod& major = t.majors[m];
    rows.push_back(row({m, -1}, major.period, major.period.lord));
    for (int s = 0; s < engine::kLordCount; ++s) rows.push_back(row({m, s}, major.sub[s], major.period.lord));
  }
  return rows;
}

std::string RunningText(const PeriodRow& row) {
  std::string text = row.birth ? Tr("Report", "at birth") : "";
  if (!row.today.empty()) text += (text.empty() ? "" : ", ") + row.today;
  return text;
}

std::string TabSeparated(const std::vector<PeriodRow>& rows) {
  std::string text = Tr("Report", "Major period\tSub-period\tFrom\tTo\tAge at start\tRunning\n");
  for (const PeriodRow& r : rows)
    text += r.majorLord + "\t" + r.subLord + "\t" + r.isoFrom + "\t" + r.isoTo + "\t" + r.age + "\t" +
            RunningText(r) + "\n";
  return text;
}

MoonSummary DescribeMoon(const birth::Reading& reading) {
  MoonSummary m;
  const EngineState& s = reading.engine;
  if (!reading.verdict.ok || reading.Failed(birth::Step::CalcMoon) || s.MoonLongitudeText.empty() ||
      s.DashaLords.empty())
    return m;
  m.available = true;
  m.moon = {{TAROVEL_TR("Report", "Moon longitude"), ShownLongitude(s.MoonLongitudeText)},
            {TAROVEL_TR("Report", "Moon sign"), Tr("MoonSign", s.MoonSign)},
            {TAROVEL_TR("Report", "Nakshatra"), NakshatraText(s.MoonNakshatra, s.MoonOutputs)}};
  const bool knowsToday = reading.today.year != 0;
  try {
    m.table = engine::Build(s, s.MoonLongitude, reading.today);
    if (!knowsToday) {
      m.table->today.reset();
      m.table->todayRepeating.reset();
    }
  } catch (const engine::EngineFault&) {
    // The engine's texts still stand; only the table is missing.
  } catch (const std::exception& failure) {
    // The same, but no fault the engine knows of: a fault of the program.
    std::cerr << "tarovel: the period table is left out: " << failure.what() << '\n';
  }
  const engine::Table* t = m.table ? &*m.table : nullptr;

  m.periods.push_back({TAROVEL_TR("Report", "Periods at birth"), FullLordNames(s.MoonOutputs.periodsAtBirth)});
  if (t)
    m.periods.push_back({TAROVEL_TR("Report", "Balance at birth"),
                         Arg(Tr("Report", "%1 of %2"),
                             {engine::SpanText(engine::BalanceAtBirth(*t)), LordName(t->birthLord)})});
  if (knowsToday)
    m.periods.push_back({TAROVEL_TR("Report", "Periods today"), FullLordNames(s.MoonOutputs.periodsNow)});
  const char* const next = TAROVEL_TR("Report", "Next major period");
  if (t) {
    m.periods.push_back({next, Arg(Tr("Report", "%1 from %2"), {LordName(t->majors[1].period.lord),
                                                               DateOf(t->majors[1].period.start)})});
  } else {
    m.periods.push_back({next, s.MoonOutputs.nextDasha ? ShownNextDasha(*s.MoonOutputs.nextDasha) : std::string()});
  }
  m.topocentric = Topocentric(s);
  if (t && knowsToday && !t->today) m.todayNote = TodayOutside(*t, reading.today);
  return m;
}

}  // namespace report
