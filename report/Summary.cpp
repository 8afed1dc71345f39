#include "report/Summary.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#include "chart/Chart.h"
#include "engine/Digits.h"
#include "engine/Ephemeris.h"
#include "engine/Numeric.h"

namespace report {

namespace {

using engine::EngineState;

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};

std::string SignedOffset(bool ahead, int hours, int minutes) {
  if (hours == 0 && minutes == 0) return "UTC";
  return std::string("UTC") + (ahead ? "+" : "-") + std::to_string(hours) + ":" + engine::TwoDigits(minutes);
}

std::string Dated(const engine::CivilDate& date) { return engine::ReadableDate(date); }

std::string DateOf(double day) { return Dated(engine::DateOfDayNumber(day)); }

std::string NakshatraText(const std::string& name, double longitude) {
  return name + ", pada " + std::to_string(engine::NakshatraOf(longitude).pada);
}

// Where the Moon seen from the birthplace tells another story than the
// Moon seen from the Earth's centre, the engine's own figures for it.
std::string Topocentric(const EngineState& s) {
  const bool nakshatra = s.TopoMoonNakshatra != s.MoonNakshatra;
  const bool atBirth = s.TopoMoonPeriodsAtBirth != s.MoonPeriodsAtBirth;
  const bool now = s.TopoMoonPeriodsNow != s.MoonPeriodsNow;
  if (!nakshatra && !atBirth && !now) return {};
  std::string text = "Seen from the birthplace (topocentric Moon " + s.TopoMoonLongitudeText + ")";
  std::vector<std::string> parts;
  if (nakshatra) parts.push_back("nakshatra " + NakshatraText(s.TopoMoonNakshatra, s.TopoMoonLongitude));
  if (atBirth) parts.push_back("at birth " + engine::FullLordNames(s.TopoMoonPeriodsAtBirth));
  if (now) parts.push_back("today " + engine::FullLordNames(s.TopoMoonPeriodsNow));
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? ": " : ", ") + parts[i];
  return text + ". The balances at birth differ by " + s.DashaBalanceDifference + ".";
}

constexpr int kCycleYears = static_cast<int>(engine::kDashaCycleYears);

// "first", "second", "third", "4th" ...
std::string Ordinal(int n) {
  static constexpr const char* kWords[] = {"first", "second", "third"};
  return n >= 1 && n <= 3 ? kWords[n - 1] : std::to_string(n) + "th";
}

// Where today lies, outside the table's cycle: in which repetition of it,
// and which rows run today, when the cycle can be counted that far.
std::string TodayOutside(const engine::Table& t, const engine::CivilDate& today) {
  const bool after = t.todayDay >= t.CycleEnd();
  std::string note = "Today (" + Dated(today) + ") lies " +
                     (after ? "after this cycle, which ended on " + DateOf(t.CycleEnd())
                            : "before this cycle, which starts on " + DateOf(t.CycleStart()));
  if (!t.todayRepeating || t.todayRepeating->cycle == 0) return note + ": no period in the table is running today.";
  const int cycle = t.todayRepeating->cycle;
  const double shift = cycle * engine::kDashaCycleDays;
  const std::string which = cycle > 0 ? "its " + Ordinal(cycle) + " repetition"
                                      : (cycle == -1 ? "the cycle" : std::to_string(-cycle) + " cycles") + " before it";
  const std::string years = std::to_string(std::abs(cycle) * kCycleYears) + " years";
  return note + ". The cycle repeats every " + std::to_string(kCycleYears) + " years: today falls in " + which +
         ", from " + DateOf(t.CycleStart() + shift) + " to " + DateOf(t.CycleEnd() + shift) +
         ", and the rows marked \"" + TodayMark(*t.todayRepeating) + "\" run today, " + years +
         (cycle > 0 ? " after" : " before") + " their dates.";
}

}  // namespace

std::string ZoneText(const EngineState& s) {
  // The direction as the engine takes it, from the input fields alone (the
  // derived longitude holds sidereal time once the Moon is computed).
  const bool ahead = engine::InputZoneIsAhead(s);
  std::string text = SignedOffset(ahead, s.ZoneHour, s.ZoneMinute);
  if (!s.DSTFlag) return text + ", no daylight saving";
  // Daylight saving moves the offset one hour east: ahead grows, behind shrinks.
  const int minutes = (ahead ? 1 : -1) * (s.ZoneHour * 60 + s.ZoneMinute) + 60;
  return text + ", daylight saving (" + SignedOffset(minutes >= 0, std::abs(minutes) / 60, std::abs(minutes) % 60) +
         ")";
}

std::string DayAndMonth(const engine::CivilDate& date) {
  const bool month = date.month >= 1 && date.month <= 12;
  return std::to_string(date.day) + " " + (month ? std::string(kMonthNames[date.month - 1], 3) : std::string());
}

std::string CoordinatesText(const EngineState& s) {
  return chart::DegreesMinutes(s.LatDeg, s.LatMin) + (s.NorthFlag ? " N, " : " S, ") +
         chart::DegreesMinutes(s.LongDeg, s.LongMin) + (s.EastFlag ? " E" : " W");
}

std::vector<Fact> BirthFacts(const birth::Reading& reading) {
  const EngineState& s = reading.engine;
  std::vector<Fact> facts;
  facts.push_back({"Name", s.BirthName});
  const bool month = s.BirthMonth >= 1 && s.BirthMonth <= 12;
  facts.push_back({"Date", std::to_string(s.BirthDay) + " " + (month ? kMonthNames[s.BirthMonth - 1] : "") + " " +
                               std::to_string(s.BirthYear)});
  facts.push_back({"Time", engine::TwoDigits(s.BirthHour) + ":" + engine::TwoDigits(s.BirthMinute)});
  std::string place;
  for (const std::string* part : {&reading.city, &reading.state, &reading.country}) {
    const std::string_view trimmed = engine::TrimBlanks(*part);
    if (trimmed.empty()) continue;
    if (!place.empty()) place += ", ";
    place += trimmed;
  }
  if (!place.empty()) facts.push_back({"Place", place});
  facts.push_back({"Coordinates", CoordinatesText(s)});
  facts.push_back({"Zone", ZoneText(s)});
  std::string ascendant = s.AscendantText;
  if (!reading.sign.EnglishName.empty())
    ascendant += ", " + reading.sign.EnglishName + " (" + reading.sign.VedicName + ")";
  facts.push_back({"Ascendant", ascendant});
  return facts;
}

std::string PeriodDates(const engine::Period& period) {
  return DateOf(period.start) + " - " + DateOf(period.end);
}

std::string AgeText(const engine::Age& age) {
  if (age.beforeBirth) return "before birth";
  return std::to_string(age.years) + " y " + std::to_string(age.months) + " m";
}

std::string TodayMark(const engine::CyclePosition& today) {
  if (today.cycle == 0) return "today";
  return std::string("today, ") + (today.cycle > 0 ? "+" : "\u2212") + std::to_string(std::abs(today.cycle) * kCycleYears) +
         " y";
}

std::vector<PeriodRow> PeriodRows(const engine::Table& t) {
  std::vector<PeriodRow> rows;
  rows.reserve(engine::kLordCount * (1 + engine::kLordCount));
  // AgeAtStart's dates, the birth's read once
  const engine::CivilDate born = engine::DateOfDayNumber(t.birthDay);
  const auto row = [&t, &born](const engine::Position& at, const engine::Period& period, int majorLord) {
    PeriodRow r;
    r.at = at;
    r.majorLord = engine::LordName(majorLord);
    if (at.sub >= 0) r.subLord = engine::LordName(period.lord);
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
  std::string text = row.birth ? "at birth" : "";
  if (!row.today.empty()) text += (text.empty() ? "" : ", ") + row.today;
  return text;
}

std::string TabSeparated(const std::vector<PeriodRow>& rows) {
  std::string text = "Major period\tSub-period\tFrom\tTo\tAge at start\tRunning\n";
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
  m.moon = {{"Moon longitude", s.MoonLongitudeText},
            {"Moon sign", s.MoonSign},
            {"Nakshatra", NakshatraText(s.MoonNakshatra, s.MoonLongitude)}};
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

  m.periods.push_back({"Periods at birth", engine::FullLordNames(s.MoonPeriodsAtBirth)});
  if (t)
    m.periods.push_back({"Balance at birth", engine::SpanText(engine::BalanceAtBirth(*t)) + " of " +
                                                 std::string(engine::LordName(t->birthLord))});
  if (knowsToday)
    m.periods.push_back({"Periods today", engine::FullLordNames(s.MoonPeriodsNow)});
  if (t) {
    m.periods.push_back({"Next major period", std::string(engine::LordName(t->majors[1].period.lord)) +
                                                  " from " + DateOf(t->majors[1].period.start)});
  } else {
    m.periods.push_back({"Next major period", s.MoonNextDasha});
  }
  m.topocentric = Topocentric(s);
  if (t && knowsToday && !t->today) m.todayNote = TodayOutside(*t, reading.today);
  return m;
}

}  // namespace report
