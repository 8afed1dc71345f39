#include "cli/Periods.h"

#include <algorithm>

#include "cli/Output.h"
#include "engine/Vimshottari.h"

namespace cli {

namespace {

double LongitudeOf(const modEphemeris::EngineState& s, Moon moon) {
  return moon == Moon::Geocentric ? s.MoonLongitude : s.TopoMoonLongitude;
}

std::string Iso(double dayNumber) { return vimshottari::IsoDate(vimshottari::DateOfDayNumber(dayNumber)); }

// One line of the table: the lord's name padded to a column, the dates, a mark.
void AppendRow(std::string& out, int indent, int lord, const vimshottari::Period& period, const char* mark) {
  constexpr std::size_t kNameColumn = 10;
  out.append(static_cast<std::size_t>(indent), ' ');
  const std::string_view name = vimshottari::LordName(lord);
  out += name;
  out.append(kNameColumn - std::min(kNameColumn - 1, name.size() + static_cast<std::size_t>(indent)), ' ');
  out += Iso(period.start);
  out += "  ";
  out += Iso(period.end);
  if (*mark) (out += "  ") += mark;
  out += '\n';
}

}  // namespace

int NakshatraPada(const modEphemeris::EngineState& s, Moon moon) {
  return vimshottari::NakshatraOf(LongitudeOf(s, moon)).pada;
}

std::string NextDashaInFull(const modEphemeris::EngineState& s, Moon moon, const modEphemeris::CivilDate& today) {
  const vimshottari::Table table = vimshottari::Build(s, LongitudeOf(s, moon), today);
  const int next = (table.birthLord + 1) % vimshottari::kLordCount;
  return std::string(vimshottari::LordName(next)) + " from " + Iso(table.nextStart);
}

void AppendPeriodsText(std::string& out, const modEphemeris::EngineState& s, const modEphemeris::CivilDate& today) {
  const vimshottari::Table table = vimshottari::Build(s, s.MoonLongitude, today);
  out += "Vimshottari periods, the 120-year cycle from " + Iso(table.CycleStart()) + " to " + Iso(table.CycleEnd()) +
         ":\n";
  if (!table.today) out += "(today, " + Iso(table.todayDay) + ", lies outside this cycle)\n";
  for (int m = 0; m < vimshottari::kLordCount; ++m) {
    const vimshottari::MajorPeriod& major = table.majors[m];
    const bool birthHere = table.atBirth.major == m;
    const bool todayHere = table.today && table.today->major == m;
    AppendRow(out, 0, major.period.lord, major.period,
              birthHere && todayHere ? "at birth, today" : birthHere ? "at birth" : todayHere ? "today" : "");
    for (int k = 0; k < vimshottari::kLordCount; ++k) {
      const vimshottari::Position here{m, k};
      const bool birth = table.atBirth == here;
      const bool now = table.today && *table.today == here;
      AppendRow(out, 2, major.sub[k].lord, major.sub[k],
                birth && now ? "at birth, today" : birth ? "at birth" : now ? "today" : "");
    }
  }
}

void AppendPeriodsJson(std::string& out, const modEphemeris::EngineState& s, const modEphemeris::CivilDate& today) {
  const vimshottari::Table table = vimshottari::Build(s, s.MoonLongitude, today);
  out += ",\"Periods\":[";
  bool first = true;
  for (const vimshottari::SubPeriodRow& row : vimshottari::SubPeriodsFromBirth(table)) {
    if (!first) out += ',';
    first = false;
    out += "{\"Dasha\":";
    AppendJsonString(out, vimshottari::LordAbbrev(row.dashaLord));
    out += ",\"Bhukti\":";
    AppendJsonString(out, vimshottari::LordAbbrev(row.bhuktiLord));
    out += ",\"Start\":";
    AppendJsonString(out, Iso(row.start));
    out += ",\"End\":";
    AppendJsonString(out, Iso(row.end));
    out += ",\"StartDayNumber\":";
    AppendJsonNumber(out, row.start);
    out += ",\"EndDayNumber\":";
    AppendJsonNumber(out, row.end);
    out += '}';
  }
  out += ']';
}

}  // namespace cli
