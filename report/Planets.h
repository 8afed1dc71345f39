// The grahas of a reading in words: the table the result window's Chart tab
// and the printed report show, one row for the ascendant and each graha.
// Plain C++.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "natal/Chart.h"
#include "chart/Chart.h"
#include "i18n/Translate.h"
#include "planets/Planets.h"

namespace report {

// In English, for standard error too; shown in the user's language
// (i18n::Tr("Report", ...)).
inline constexpr char kPlanetsHeading[] = TAROVEL_TR("Report", "Planets: ");

// Under the planets when the library's data files were missing, damaged or
// no files at all.
inline constexpr char kAnalyticNote[] =
    TAROVEL_TR("Report", "The Swiss Ephemeris data files were not found or could not be read, so the planets come from "
                         "its built-in analytic ephemeris: good to about a second of arc, but not the precision of the "
                         "files.");

inline constexpr char kPlanetsUnavailable[] = TAROVEL_TR("Report", "The planets could not be computed for this birth.");

// The chart the window and the report draw: the natal chart's grahas where
// it has them, else its ascendant alone in the rasi and an empty varga.
chart::Chart ChartOf(const natal::Chart& natal, chart::Layout layout, zodiac::Varga varga);
inline chart::Chart ChartOf(const natal::Chart& natal, chart::Layout layout, chart::Division division) {
  return ChartOf(natal, layout, chart::VargaOf(division));
}

// Shown: "Rahu is the Moon's mean node." / "... true node."
std::string NodeText(planets::Node node);

// "Ayanamsa: 23° 51' 14\" (the program's own, within 4\" of Lahiri)": the
// ayanamsa that placed the grahas, at the birth, as the engine writes an
// angle (whole seconds, cut), and how far it stays of Lahiri's.
std::string AyanamsaText(const planets::Positions& positions);

// A row as shown: names and words in the user's language.
struct PlanetRow {
  std::optional<zodiac::Graha> graha;  // the row's body; none: the ascendant
  std::string body;        // "Ascendant", "Sun" ... "Ketu"
  std::string longitude;   // "16° 16' 52\" Sag", as the engine writes a longitude
  std::string sign;        // "Sagittarius"
  std::string nakshatra;   // "Purva Ashadha"
  std::string pada;        // "1"
  std::string house;       // "10"
  std::string navamsa;     // "Leo"
  std::string retrograde;  // "R" where the chart marks it (planets::MarkedRetrograde)
  std::string combust;     // "C" for a graha too near the Sun, as in the chart
};

// The ascendant, then the grahas in their order.
std::vector<PlanetRow> PlanetRows(const planets::Positions& positions);

// After a graha's line where it is combust; shown in the user's language
// (i18n::Tr("Report", ...)).
inline constexpr char kCombustWords[] = TAROVEL_TR("Report", ", combust");

// "16° 16' 52\" Sag, Purva Ashadha, pada 1, house 10, navamsa Leo",
// ", retrograde" for an "R" and ", combust" for a "C".
std::string PlanetLine(const PlanetRow& row);

}  // namespace report
