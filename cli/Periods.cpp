/*
 * Writes the Vimshottari periods of a chart. The text form is a table of each major period with
 * its sub-periods; the JSON form is an array of the sub-periods from birth onward. Two small
 * helpers give the Moon's pada and the next major period, reading the geocentric or topocentric
 * members of the chart as the Moon argument selects. Mark reads table.atBirth and
 * table.todayRepeating to label the rows that hold the birth and today, and it names the other
 * round of the cycle when today falls outside this one. With no period table, the text writer adds
 * nothing and the JSON writer adds an empty array.
 */
#include "cli/Periods.h"

#include <algorithm>

#include "cli/Output.h"
#include "engine/Vimshottari.h"
#include "i18n/Translate.h"
#include "report/Shown.h"

namespace cli {

namespace {

using i18n::Arg;
using i18n::Tr;

std::string Iso(double dayNumber) { return engine::IsoDate(engine::DateOfDayNumber(dayNumber)); }

// "age 4y 5m", or "before birth" for a period that began before it.
std::string AgeText(const engine::Age& age) {
  // Before birth is checked first, so such a period shows no years or months.
  if (age.beforeBirth) return Tr("Cli", "before birth");
  return Arg(Tr("Cli", "age %1y %2m"), {std::to_string(age.years), std::to_string(age.months)});
}

// One line of the table: the lord's name padded to a column, the dates, the
// age at the start, a mark.
void AppendRow(std::string& out, int indent, const engine::Table& table, const engine::Period& period,
               const std::string& mark) {
  constexpr std::size_t kNameColumn = 10, kAgeColumn = 14;
  out.append(static_cast<std::size_t>(indent), ' ');
  const std::string name = report::LordName(period.lord);
  out += name;
  // The padding places the dates at column 10. For example, indent 2 plus "Venus" (width 5) gives
  // 10 - 7 = 3 blanks. The min keeps at least one blank, so a 12-wide name at indent 0 still gets
  // one.
  out.append(kNameColumn - std::min(kNameColumn - 1, DisplayWidth(name) + static_cast<std::size_t>(indent)), ' ');
  out += Iso(period.start);
  out += "  ";
  out += Iso(period.end);
  out += "  ";
  const std::string age = AgeText(engine::AgeAtStart(table, period));
  out += age;
  // Padding is added only when a mark follows, so unmarked lines end without blanks. Ages are
  // padded to 14, with one blank at the least.
  if (!mark.empty()) out.append(kAgeColumn - std::min(kAgeColumn - 1, DisplayWidth(age)), ' ') += mark;
  out += '\n';
}

// Where today falls with the cycle repeating: "in the next cycle", "2
// cycles on", "in the cycle before".
std::string CycleWords(int cycle) {
  // Plus and minus one have their own wording; otherwise the sign picks the phrase and is dropped
  // from the number, so 3 gives "3 cycles on" and -2 gives "2 cycles before".
  if (cycle == 1) return Tr("Cli", "in the next cycle");
  if (cycle == -1) return Tr("Cli", "in the cycle before");
  return Arg(cycle < 0 ? Tr("Cli", "%1 cycles before") : Tr("Cli", "%1 cycles on"),
             {std::to_string(cycle < 0 ? -cycle : cycle)});
}

// "at birth", "today", both, or nothing; today in another round of the
// cycle says which.
std::string Mark(const engine::Table& table, const engine::Position& here, bool major) {
  // A major row compares only the major lord, so it is marked when any of its sub-periods holds
  // the birth. Sub-period rows compare the whole position.
  const bool birth = major ? table.atBirth.major == here.major : table.atBirth == here;
  const auto& today = table.todayRepeating;
  // todayRepeating is empty when today cannot be placed, and then no row is marked today.
  const bool now = today && (major ? today->row.major == here.major : today->row == here);
  std::string mark = birth ? Tr("Cli", "at birth") : "";
  if (now) {
    if (birth) mark += ", ";
    mark += Tr("Cli", "today");
    // The round is named only when today lies in a round other than this one, which is cycle 0.
    if (today->cycle != 0) (mark += ", ") += CycleWords(today->cycle);
  }
  return mark;
}

}  // namespace

int NakshatraPada(const natal::Chart& chart, Moon moon) {
  const engine::MoonValues& values = moon == Moon::Geocentric ? chart.moon.values : chart.topocentricMoon.values;
  // The result is 0 when the engine gave that Moon no nakshatra.
  return values.nakshatra ? values.nakshatra->pada : 0;
}

std::string NextDashaInFull(const natal::Chart& chart, Moon moon) {
  const std::optional<engine::Table>& table = moon == Moon::Geocentric ? chart.periods : chart.topocentricPeriods;
  if (!table) return {};
  // The lord after the birth's lord wraps through kLordCount, so the last lord is followed by the
  // first.
  const int next = (table->birthLord + 1) % engine::kLordCount;
  return Arg(Tr("Cli", "%1 from %2"), {report::LordName(next), Iso(table->nextStart)});
}

void AppendPeriodsText(std::string& out, const natal::Chart& chart) {
  if (!chart.periods) return;
  const engine::Table& table = *chart.periods;
  out += Arg(Tr("Cli", "Vimshottari periods, the 120-year cycle from %1 to %2:\n"),
             {Iso(table.CycleStart()), Iso(table.CycleEnd())});
  // There are three cases: no placement gives the outside note, another round gives the repeating
  // note naming it, and round 0 adds no note.
  if (const auto& today = table.todayRepeating; !today)
    out += Arg(Tr("Cli", "(today, %1, lies outside this cycle)\n"), {Iso(table.todayDay)});
  else if (today->cycle != 0)
    out += Arg(Tr("Cli", "(today, %1, lies outside this cycle: the periods repeat, and today falls %2, in the rows "
                         "marked today)\n"),
               {Iso(table.todayDay), CycleWords(today->cycle)});
  for (int m = 0; m < engine::kLordCount; ++m) {
    const engine::MajorPeriod& major = table.majors[m];
    // A major row passes sub-index 0, which Mark ignores when major is true.
    AppendRow(out, 0, table, major.period, Mark(table, {m, 0}, true));
    for (int k = 0; k < engine::kLordCount; ++k) AppendRow(out, 2, table, major.sub[k], Mark(table, {m, k}, false));
  }
}

void AppendPeriodsJson(std::string& out, const natal::Chart& chart) {
  out += ",\"Periods\":[";
  if (!chart.periods) {
    out += ']';
    return;
  }
  const engine::Table& table = *chart.periods;
  bool first = true;
  // The first flag puts a comma before every object but the first, so an empty list gives "[]".
  for (const engine::SubPeriodRow& row : engine::SubPeriodsFromBirth(table)) {
    if (!first) out += ',';
    first = false;
    out += "{\"Dasha\":";
    AppendJsonString(out, engine::LordAbbrev(row.dashaLord));
    out += ",\"Bhukti\":";
    AppendJsonString(out, engine::LordAbbrev(row.bhuktiLord));
    out += ",\"Start\":";
    AppendJsonString(out, Iso(row.start));
    out += ",\"End\":";
    AppendJsonString(out, Iso(row.end));
    out += ",\"StartDayNumber\":";
    AppendJsonNumber(out, row.start);
    out += ",\"EndDayNumber\":";
    AppendJsonNumber(out, row.end);
    // AgeAtStart takes a Period built from the row's bhukti lord and dates. The age pair is always
    // written, and BeforeBirth is added only when it is set.
    const engine::Age age = engine::AgeAtStart(table, {row.bhuktiLord, row.start, row.end});
    out += ",\"AgeAtStart\":[" + std::to_string(age.years) + ',' + std::to_string(age.months) + ']';
    if (age.beforeBirth) out += ",\"BeforeBirth\":true";
    out += '}';
  }
  out += ']';
}

}  // namespace cli
