/*
 * Builds the JSON line for one birth. It opens the object, writes the engine's birth fields, the
 * ascendant sign and the Moon's pada, then each part that JsonParts asks for, in a fixed order,
 * and ends with "}\n". Every part writer starts its keys with a comma, so parts can be left out in
 * any mix.
 */
#include "cli/ReadingJson.h"

#include "cli/Grahas.h"
#include "cli/Output.h"
#include "cli/Panchanga.h"
#include "cli/Periods.h"
#include "cli/TransitsJson.h"
#include "cli/Windows.h"
#include "zodiac/Zodiac.h"

namespace cli {

void AppendReadingJson(std::string& out, const birth::Reading& reading, const natal::Chart& chart,
                       const JsonParts& parts) {
  out += '{';
  AppendBirthFields(out, reading.engine);
  out += ",\"AscendantSign\":";
  // An unknown ascendant sign is written as an empty string.
  AppendJsonString(out, reading.ascendantSign ? zodiac::Abbrev(*reading.ascendantSign) : std::string_view());
  out += ",\"NakshatraPada\":";
  // The pada is 0 to 4, so one digit character written bare serves as the JSON number.
  out += static_cast<char>('0' + NakshatraPada(chart, Moon::Geocentric));
  if (parts.periods) AppendPeriodsJson(out, chart);
  if (parts.planets) AppendPlanetsJson(out, *parts.planets, parts.vargas);
  if (parts.windows) AppendWindowsJson(out, *parts.windows);
  if (parts.transits) AppendTransitsJson(out, *parts.transits);
  if (parts.place) {
    out += ",\"Place\":";
    AppendJsonString(out, parts.place->label);
    out += ",\"ZoneNote\":";
    AppendJsonString(out, parts.place->note);
  }
  if (parts.sign) AppendSignRecord(out, *parts.sign);
  if (parts.panchanga) AppendPanchangaJson(out, *parts.panchanga);
  out += "}\n";
}

}  // namespace cli
