// A computed birth as one JSON object: the same keys for one birth and for
// a batch row, described by docs/batch-row.schema.json. Internal to the
// command-line tool.
#pragma once

#include <string>

#include "birth/BirthTime.h"
#include "birth/Calculate.h"
#include "natal/Chart.h"
#include "cli/PlaceLookup.h"
#include "panchanga/Panchanga.h"
#include "planets/Planets.h"
#include "signs/LagnaInformation.h"
#include "transits/Transits.h"

namespace cli {

// What a line holds beyond the birth's own fields; each part left out is
// left out of the line.
struct JsonParts {
  bool periods = false;                                    // "Periods"
  const planets::Positions* planets = nullptr;             // "AscendantNavamsa", "Planets", ...
  const birth::TimeWindows* windows = nullptr;             // "AscendantWindow", "RisingSigns", ...
  const PlaceFill* place = nullptr;                        // "Place", "ZoneNote"
  const signs::SignRecord* sign = nullptr;   // "Sign"
  bool vargas = false;                                     // "Vargas" of each planet, "AscendantVargas"
  const panchanga::Panchanga* panchanga = nullptr;  // "Panchanga"
  const transits::Transits* transits = nullptr;  // "Transits"
};

// Appends the object and its line end: the engine's record as the reading
// left it, then the chart's parts asked for.
void AppendReadingJson(std::string& out, const birth::Reading& reading, const natal::Chart& chart,
                       const JsonParts& parts);

}  // namespace cli
