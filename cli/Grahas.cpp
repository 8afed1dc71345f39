/*
 * Writes the grahas of computed positions for the command-line tool, as text lines or as a JSON
 * fragment appended to a caller's string. The text form takes its rows from report::PlanetRows and
 * its words through i18n::Tr. The JSON form reads the positions directly and keeps fixed English
 * keys. The fragment begins with a comma, so it must follow a field already written inside an open
 * object.
 */
#include "cli/Grahas.h"

#include <utility>

#include "cli/Output.h"
#include "cli/Vargas.h"
#include "engine/Ephemeris.h"
#include "engine/Texts.h"
#include "i18n/Translate.h"
#include "report/Planets.h"

namespace cli {

std::optional<planets::Node> NodeOfFlag(std::string_view text) {
  if (text == "mean") return planets::Node::Mean;
  if (text == "true") return planets::Node::True;
  return std::nullopt;
}

std::string_view AnalyticNote() { return report::kAnalyticNote; }

void AppendPlanetsText(std::string& out, const planets::Positions& positions) {
  const std::vector<report::PlanetRow> rows = report::PlanetRows(positions);
  out += i18n::Tr("Cli", "Ascendant navamsa: ");
  // Row 0 is the ascendant's, and only its navamsa is written here; the grahas start at row 1.
  out += rows.front().navamsa;
  out += '\n';
  out += i18n::Tr("Report", report::kPlanetsHeading);
  out += report::NodeText(positions.node);
  out += '\n';
  (out += report::AyanamsaText(positions)) += '\n';
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const report::PlanetRow& row = rows[i];
    out += i18n::Arg(i18n::Tr("Cli", "%1: %2, %3 pada %4, house %5, navamsa %6"),
                     {row.body, row.longitude, row.nakshatra, row.pada, row.house, row.navamsa});
    if (!row.retrograde.empty()) out += ", " + row.retrograde;
    // The retrograde mark gets a comma before it, but the combust words get no separator from this
    // code.
    if (!row.combust.empty()) out += i18n::Tr("Report", report::kCombustWords);
    out += '\n';
  }
  if (positions.analytic) (out += i18n::Tr("Report", report::kAnalyticNote)) += '\n';
}

void AppendPlanetsJson(std::string& out, const planets::Positions& positions, bool vargas) {
  out += ",\"AscendantNavamsa\":";
  AppendJsonString(out, zodiac::Abbrev(positions.ascendant.Navamsa()));
  out += ",\"Node\":";
  AppendJsonString(out, planets::NodeKey(positions.node));
  out += positions.analytic ? ",\"AnalyticEphemeris\":true" : ",\"AnalyticEphemeris\":false";
  out += ",\"Planets\":[";
  // One string for every graha's longitude text, declared outside the loop so it is reused.
  std::string longitude;
  for (const planets::GrahaPosition& g : positions.grahas) {
    const planets::Placement& p = g.place;
    // The comma goes before every graha but the Sun, so the array is well formed only when the Sun
    // comes first in positions.grahas.
    if (g.graha != zodiac::Graha::Sun) out += ',';
    out += "{\"Name\":";
    AppendJsonString(out, zodiac::Name(g.graha));
    out += ",\"Abbrev\":";
    AppendJsonString(out, zodiac::Abbrev(g.graha));
    out += ",\"Longitude\":";
    AppendJsonNumber(out, p.longitude);
    out += ",\"LongitudeText\":";
    engine::WriteLongitude(longitude, engine::PartsOf(p.longitude), engine::SignAbbrevsTable());
    AppendJsonString(out, longitude);
    out += ",\"Sign\":";
    AppendJsonString(out, zodiac::Abbrev(p.sign));
    out += ",\"Nakshatra\":";
    AppendJsonString(out, zodiac::Name(p.nakshatra));
    out += ",\"Pada\":";
    // The pada is written as a single character: pada 2 gives '0' + 2, the digit 2.
    out += static_cast<char>('0' + p.pada);
    out += ",\"House\":";
    out += std::to_string(p.house);
    out += g.retrograde ? ",\"Retrograde\":true" : ",\"Retrograde\":false";
    out += ",\"Navamsa\":";
    AppendJsonString(out, zodiac::Abbrev(p.Navamsa()));
    out += g.combust ? ",\"Combust\":true" : ",\"Combust\":false";
    if (vargas) {
      out += ",\"Vargas\":";
      AppendVargasJson(out, p.longitude);
    }
    out += '}';
  }
  out += ']';
  if (vargas) {
    // The ascendant's vargas come after the closing bracket of the Planets array, as a sibling
    // field.
    out += ",\"AscendantVargas\":";
    AppendVargasJson(out, positions.ascendant.longitude);
  }
}

}  // namespace cli
