/*
 * Writes a Transits result as text lines and as a JSON fragment. The text takes its wording from
 * the report module: the graha rows, the Sade Sati sentences, and the report's Sade Sati and
 * dhaiya tables, which AppendStayLines lays out one row to a line through translated patterns. The
 * JSON reads the transit structures directly: the grahas in the sky, the Sade Sati stays and
 * periods, the status on the date, and the dhaiya stays. Every date there is cut to its local ISO
 * date.
 */
#include "cli/TransitsJson.h"

#include <cstdio>

#include "cli/Output.h"
#include "engine/Numeric.h"
#include "engine/Vimshottari.h"
#include "i18n/Translate.h"
#include "report/Transits.h"

namespace cli {

namespace {

// Only the local date of the moment is written; its time of day is dropped.
void AppendDate(std::string& out, const char* key, const transits::Moment& moment) {
  out += key;
  AppendJsonString(out, engine::IsoDate(moment.local.date));
}

void AppendSpan(std::string& out, const transits::SaturnStay& stay) {
  AppendDate(out, ",\"From\":", stay.from);
  AppendDate(out, ",\"To\":", stay.to);
}

// A Sade Sati or dhaiya table's rows as lines, by their patterns: cells 0
// to 3 the name, the phase or house, entering and leaving; then the note and
// the mark of the date's rows.
void AppendStayLines(std::string& out, const report::Table& table, const char* major, const char* stay,
                     const std::string& onTheDate) {
  for (const report::TableRow& row : table.rows) {
    std::string name = row.cells[0];
    // Leading blanks are stripped from the report's name cell, since each pattern supplies its own
    // indent.
    name.erase(0, name.find_first_not_of(' '));
    // %1 to %4 are filled from the name and cells 1 to 3. Major rows use the major pattern and the
    // others use the stay pattern.
    out += i18n::Arg(i18n::Tr("Cli", row.kind == report::RowKind::Major ? major : stay),
                     {name, row.cells[1], row.cells[2], row.cells[3]});
    // The note in cell 4 is added in parentheses only when it is not empty.
    if (!row.cells[4].empty()) out += " (" + row.cells[4] + ')';
    if (row.today) out += onTheDate;
    out += '\n';
  }
}

}  // namespace

void AppendTransitsText(std::string& out, const transits::Transits& t) {
  using i18n::Arg;
  using i18n::Tr;
  out += Tr("Report", report::kTransitsHeading) + report::MomentText(t.sky) + '\n';
  for (const report::TransitRow& row : report::TransitRows(t.sky)) {
    out += Arg(Tr("Cli", "  %1: %2, %3, house %4 from the lagna, %5 from the Moon"),
               {row.body, row.longitude, row.nakshatra, row.fromLagna, row.fromMoon});
    if (!row.retrograde.empty()) out += ", " + row.retrograde;
    out += '\n';
  }
  const report::SadeSatiWords words = report::DescribeSadeSati(t.sadeSati, t.status, t.sky.date);
  // The three sentences keep the order now, next, dhaiya, and an empty one is skipped.
  for (const std::string* line : {&words.now, &words.next, &words.dhaiya})
    if (!line->empty()) out += *line + '\n';
  // The mark is built once and added to every row flagged today in both tables.
  const std::string onTheDate = Arg(Tr("Cli", " <- on %1"), {engine::ReadableDate(t.sky.date)});
  out += std::string(engine::TrimBlanks(Tr("Report", report::kSadeSatiHeading))) + '\n';
  // The Sade Sati major pattern leaves out %2, so period rows show the name and dates while stay
  // rows also show the phase.
  AppendStayLines(out, report::SadeSatiTable(t.sadeSati, t.status), TAROVEL_TR("Cli", "  %1: %3 to %4"),
                  TAROVEL_TR("Cli", "    %1, %2: %3 to %4"), onTheDate);
  out += std::string(engine::TrimBlanks(Tr("Report", report::kDhaiyaHeading))) + '\n';
  AppendStayLines(out, report::DhaiyaTable(t.sadeSati, t.status), "", TAROVEL_TR("Cli", "  %1, house %2 from the Moon: %3 to %4"),
                  onTheDate);
}

void AppendTransitsJson(std::string& out, const transits::Transits& t) {
  out += ",\"Transits\":{\"Date\":";
  AppendJsonString(out, engine::IsoDate(t.sky.date));
  out += ",\"Moment\":";
  const moment::LocalTime& at = t.sky.moment.local;
  char clock[16];
  // The time is written as "T" and a two-digit hour and minute, so 9:05 gives "T09:05" after the
  // ISO date.
  std::snprintf(clock, sizeof clock, "T%02d:%02d", at.hour, at.minute);
  AppendJsonString(out, engine::IsoDate(at.date) + clock);
  out += ",\"Planets\":[";
  for (const transits::GrahaNow& g : t.sky.grahas) {
    // No comma is written before the Sun, so the list is well formed only when the Sun is the
    // first entry and appears once.
    if (g.graha != zodiac::Graha::Sun) out += ',';
    out += "{\"Name\":";
    AppendJsonString(out, zodiac::Name(g.graha));
    out += ",\"Longitude\":";
    AppendJsonNumber(out, g.longitude);
    out += ",\"Sign\":";
    AppendJsonString(out, zodiac::Abbrev(g.sign));
    out += ",\"Nakshatra\":";
    AppendJsonString(out, zodiac::Name(g.nakshatra));
    // as "Planets" has them: the nodes counted retrograde
    out += g.retrograde || zodiac::IsNode(g.graha) ? ",\"Retrograde\":true" : ",\"Retrograde\":false";
    out += ",\"HouseFromLagna\":" + std::to_string(g.houseFromLagna);
    out += ",\"HouseFromMoon\":" + std::to_string(g.houseFromMoon) + '}';
  }
  out += "],\"SadeSati\":[";
  for (std::size_t i = 0; i < t.sadeSati.stays.size(); ++i) {
    const transits::SadeSatiStay& stay = t.sadeSati.stays[i];
    // A comma leads every stay after the first.
    out += i ? ",{\"Sign\":" : "{\"Sign\":";
    AppendJsonString(out, zodiac::Abbrev(stay.stay.sign));
    out += ",\"Phase\":";
    AppendJsonString(out, transits::Name(stay.phase));
    AppendSpan(out, stay.stay);
    out += '}';
  }
  out += "],\"SadeSatiPeriods\":[";
  for (std::size_t i = 0; i < t.sadeSati.periods.size(); ++i) {
    const transits::SadeSatiPeriod& period = t.sadeSati.periods[i];
    AppendDate(out, i ? ",{\"From\":" : "{\"From\":", period.from);
    AppendDate(out, ",\"To\":", period.to);
    out += '}';
  }
  out += "],\"SadeSatiNow\":";
  // SadeSatiNow is null when the date falls outside any Sade Sati.
  if (const auto& now = t.status.sadeSati) {
    out += "{\"Phase\":";
    AppendJsonString(out, transits::Name(now->phase));
    AppendDate(out, ",\"Until\":", now->until);
    out += '}';
  } else {
    out += "null";
  }
  out += ",\"Dhaiya\":[";
  for (std::size_t i = 0; i < t.sadeSati.dhaiya.size(); ++i) {
    const transits::DhaiyaStay& stay = t.sadeSati.dhaiya[i];
    out += i ? ",{\"Sign\":" : "{\"Sign\":";
    AppendJsonString(out, zodiac::Abbrev(stay.stay.sign));
    out += ",\"House\":" + std::to_string(stay.house);
    AppendSpan(out, stay.stay);
    out += '}';
  }
  out += "]}";
}

}  // namespace cli
