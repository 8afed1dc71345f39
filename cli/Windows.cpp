/*
 * Writes how long parts of a birth's reading would stay the same around the given time. The parts
 * are the ascendant, each rising sign, and the Moon's sign, nakshatra and pada. The text form uses
 * report helpers for translated sentences. The JSON form gives ISO minutes with open-end flags and
 * any clock changes, and the CSV form gives only the ascendant window's two ends in English. A run
 * that crosses a clock change carries its shifts: the JSON writes them as before-and-after pairs
 * and the text as a sentence.
 */
#include "cli/Windows.h"

#include <algorithm>

#include "cli/Output.h"
#include "i18n/Translate.h"
#include "report/BirthTime.h"
#include "report/Clock.h"
#include "report/Shown.h"

namespace cli {

namespace {

// "2000-05-31T00:00", "... or earlier" where the search was cut there: in
// English, for the CSV.
std::string FromText(const birth::Run& run) {
  // For example, "2000-05-31T00:00 or earlier" where the search stopped at that start.
  return moment::IsoText(run.from) + (run.openFrom ? " or earlier" : "");
}
std::string ToText(const birth::Run& run) { return moment::IsoText(run.to) + (run.openTo ? " or later" : ""); }

void AppendSpanJson(std::string& out, const birth::Run& run) {
  out += "\"From\":";
  AppendJsonString(out, moment::IsoText(run.from));
  out += ",\"To\":";
  AppendJsonString(out, moment::IsoText(run.to));
  if (run.openFrom) out += ",\"OpenFrom\":true";
  if (run.openTo) out += ",\"OpenTo\":true";
  // ClockChanges is left out entirely when the run has no shifts.
  if (run.shifts.empty()) return;
  // the instant of each change read on the clocks before and after it
  out += ",\"ClockChanges\":[";
  for (std::size_t i = 0; i < run.shifts.size(); ++i) {
    const birth::ClockShift& shift = run.shifts[i];
    moment::LocalTime before = shift.before, after = shift.after;
    // The times are copied so the run's shifts stay unchanged; each copy takes the offset of its
    // own side of the change before it is written.
    before.repeatedOffset = shift.offsetBefore;
    after.repeatedOffset = shift.offsetAfter;
    out += i ? ",{\"Before\":" : "{\"Before\":";
    AppendJsonString(out, moment::IsoText(before));
    out += ",\"After\":";
    AppendJsonString(out, moment::IsoText(after));
    out += '}';
  }
  out += ']';
}

void AppendSignRunJson(std::string& out, const birth::Run& run) {
  out += "{\"Sign\":";
  const std::optional<zodiac::Sign> sign = birth::SignOf(run);
  // An unknown sign is written as an empty string.
  AppendJsonString(out, sign ? zodiac::Abbrev(*sign) : std::string_view());
  out += ',';
  AppendSpanJson(out, run);
  out += '}';
}

}  // namespace

void AppendWindowsText(std::string& out, const birth::TimeWindows& w) {
  using i18n::Tr;
  // The same in the user's words.
  const auto span = [&w](const birth::Run& run) {
    // The span joins the ends with the open-end wording and adds the shifts sentence after a full
    // stop only when shifts exist.
    return i18n::Arg(Tr("Cli", "%1 to %2"), {report::OrEarlier(moment::IsoText(run.from), run.openFrom),
                                             report::OrLater(moment::IsoText(run.to), run.openTo)}) +
           (run.shifts.empty() ? "" : "." + report::ShiftsText(run.shifts, w.ascendant.birth.date));
  };
  out += Tr("Cli", "Ascendant window: ") + report::AscendantWindowSentence(w.ascendant) + '\n';
  const std::pair<std::string, const birth::Run*> moon[] = {
      {Tr("Cli", "Moon sign window: "), &w.moon.sign},
      {Tr("Cli", "Moon nakshatra window: "), &w.moon.nakshatra},
      {Tr("Cli", "Moon nakshatra pada window: "), &w.moon.pada}};
  for (const auto& [label, run] : moon) out += label + span(*run) + '\n';
  out += Tr("Cli", "Rising signs:\n");
  constexpr std::size_t kSignColumn = 13;  // "Sagittarius" and two blanks
  for (const birth::Run& run : w.risingSigns) {
    const std::optional<zodiac::Sign> sign = birth::SignOf(run);
    const std::string name = sign ? report::SignName(*sign) : std::string();
    out += "  ";
    out += name;
    // Names are padded to column 13: "Leo" gets 10 blanks, and a name of 12 or more still gets
    // one.
    out.append(kSignColumn - std::min(kSignColumn - 1, DisplayWidth(name)), ' ');
    out += span(run) + '\n';
  }
}

void AppendWindowsJson(std::string& out, const birth::TimeWindows& w) {
  out += ",\"AscendantWindow\":";
  AppendSignRunJson(out, w.ascendant.run);
  out += ",\"RisingSigns\":[";
  for (std::size_t i = 0; i < w.risingSigns.size(); ++i) {
    if (i) out += ',';
    AppendSignRunJson(out, w.risingSigns[i]);
  }
  out += ']';
  const std::pair<const char*, const birth::Run*> moon[] = {
      {",\"MoonSignWindow\":{", &w.moon.sign}, {",\"NakshatraWindow\":{", &w.moon.nakshatra},
      {",\"PadaWindow\":{", &w.moon.pada}};
  // Each key opens an object that AppendSpanJson fills and the following brace closes.
  for (const auto& [key, run] : moon) {
    out += key;
    AppendSpanJson(out, *run);
    out += '}';
  }
}

// Both cells are always written, empty when there are no windows, so the row keeps its column
// count.
void AppendWindowsCsv(std::string& out, const std::optional<birth::TimeWindows>& w) {
  out += ',';
  if (w) AppendCsvField(out, FromText(w->ascendant.run));
  out += ',';
  if (w) AppendCsvField(out, ToText(w->ascendant.run));
}

}  // namespace cli
