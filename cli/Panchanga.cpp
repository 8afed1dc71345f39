/*
 * Writes a panchanga in three forms for the command-line tool. The text form is translated lines
 * taken from the report's summary. The JSON form is a fragment that starts with a comma, so it can
 * follow other keys of an object. The CSV form is a run of cells, each led by a comma. JSON and
 * CSV share helpers that give local times as ISO text to the minute and mark the window ends where
 * the search stopped. The CSV writer gives its seventeen cells in the same order as
 * kPanchangaCsvHeader, so the two must change together.
 */
#include "cli/Panchanga.h"

#include <optional>

#include "cli/Output.h"
#include "i18n/Translate.h"
#include "report/Panchanga.h"

namespace cli {

namespace {

// The minute alone: the JSON and CSV name no offset here.
std::string Iso(const moment::LocalTime& m) { return moment::IsoText({m.date, m.hour, m.minute}); }

// A missing time, such as a sunrise on a date when the Sun does not rise, becomes an empty string.
// This leaves the CSV cell empty, while the JSON writes null through AppendTimeJson.
std::string Iso(const std::optional<moment::LocalTime>& m) { return m ? Iso(*m) : std::string(); }

// Each key carries its own leading comma or brace and quotes, such as ",\"Number\":", so the
// caller controls every separator.
void AppendNumber(std::string& out, const char* key, int number) {
  out += key;
  out += std::to_string(number);
}

void AppendString(std::string& out, const char* key, std::string_view text) {
  out += key;
  AppendJsonString(out, text);
}

// OpenFrom and OpenTo are written only when true and are left out otherwise.
void AppendWindowJson(std::string& out, const panchanga::Window& w) {
  AppendString(out, ",\"From\":", Iso(w.from));
  AppendString(out, ",\"To\":", Iso(w.to));
  if (w.openFrom) out += ",\"OpenFrom\":true";
  if (w.openTo) out += ",\"OpenTo\":true";
}

// A missing time is written as a JSON null, not as an empty string.
void AppendTimeJson(std::string& out, const char* key, const std::optional<moment::LocalTime>& m) {
  if (m) {
    AppendString(out, key, Iso(*m));
  } else {
    (out += key) += "null";
  }
}

// A window's end for a CSV cell: "... or earlier" where the search was cut there.
std::string FromCell(const panchanga::Window& w) { return Iso(w.from) + (w.openFrom ? " or earlier" : ""); }
// For example, an open end gives "2000-05-31T06:12 or later"; a closed end gives the bare ISO
// minute.
std::string ToCell(const panchanga::Window& w) { return Iso(w.to) + (w.openTo ? " or later" : ""); }

}  // namespace

void AppendPanchangaText(std::string& out, const natal::Chart& chart, const panchanga::Panchanga& p) {
  // The report chooses the wording and values; only the labels are translated here, under the
  // "Report" context.
  const report::PanchangaSummary summary = report::DescribePanchanga(chart, p);
  out += i18n::Tr("Cli", "Panchanga:\n");
  for (const report::Fact& fact : summary.facts) {
    out += "  ";
    out += i18n::Tr("Report", fact.label);
    out += ": ";
    out += fact.value;
    out += '\n';
  }
  // The weekday note is written only when the report gives one, with the same indent as the facts.
  if (!summary.varaNote.empty()) out += "  " + summary.varaNote + '\n';
}

void AppendPanchangaJson(std::string& out, const panchanga::Panchanga& p) {
  const panchanga::Angas& a = p.angas;
  // This opens both the Panchanga and Vara objects. Each later key string closes the part before
  // it ("},\"Tithi\""), the brace after the karana window closes Karana, and the last brace closes
  // Panchanga.
  AppendString(out, ",\"Panchanga\":{\"Vara\":{\"Name\":", panchanga::Name(p.vara));
  AppendString(out, ",\"English\":", panchanga::Weekday(p.vara));
  AppendNumber(out, "},\"Tithi\":{\"Number\":", a.tithi);
  AppendString(out, ",\"Paksha\":", panchanga::Name(a.paksha));
  AppendString(out, ",\"Name\":", panchanga::Name(a.tithiName));
  AppendWindowJson(out, p.windows.tithi);
  AppendNumber(out, "},\"Yoga\":{\"Number\":", a.yoga);
  AppendString(out, ",\"Name\":", panchanga::Name(a.yogaName));
  AppendWindowJson(out, p.windows.yoga);
  AppendNumber(out, "},\"Karana\":{\"Number\":", a.karana);
  AppendString(out, ",\"Name\":", panchanga::Name(a.karanaName));
  AppendWindowJson(out, p.windows.karana);
  out += '}';
  AppendTimeJson(out, ",\"Sunrise\":", p.sun.rise);
  AppendTimeJson(out, ",\"Sunset\":", p.sun.set);
  out += '}';
}

void AppendPanchangaCsv(std::string& out, const panchanga::Panchanga& p) {
  const panchanga::Angas& a = p.angas;
  const panchanga::Windows& w = p.windows;
  for (const std::string& cell :
       {std::string(panchanga::Name(p.vara)), std::string(panchanga::Weekday(p.vara)), std::to_string(a.tithi),
        std::string(panchanga::Name(a.paksha)), std::string(panchanga::Name(a.tithiName)), FromCell(w.tithi),
        ToCell(w.tithi), std::to_string(a.yoga), std::string(panchanga::Name(a.yogaName)), FromCell(w.yoga),
        ToCell(w.yoga), std::to_string(a.karana), std::string(panchanga::Name(a.karanaName)), FromCell(w.karana),
        ToCell(w.karana), Iso(p.sun.rise), Iso(p.sun.set)}) {
    // Every cell is led by a comma, matching the leading comma of kPanchangaCsvHeader, so the
    // cells can be added to an existing row.
    out += ',';
    AppendCsvField(out, cell);
  }
}

}  // namespace cli
