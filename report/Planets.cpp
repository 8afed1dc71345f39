/*
 * Formats computed positions for the window and the report. ChartOf picks what to draw from the
 * natal chart, and PlanetRows turns each placement into a row of translated strings. PlanetLine
 * joins a row into one line, turning the retrograde and combust marks into words.
 */
#include "report/Planets.h"

#include <algorithm>

#include "i18n/Translate.h"
#include "report/Shown.h"

namespace report {

using i18n::Tr;

chart::Chart ChartOf(const natal::Chart& natal, chart::Layout layout, zodiac::Varga varga) {
  // Full graha positions where present and ok; the rasi falls back to the chart's own ascendant,
  // and any other varga is given empty Positions.
  if (natal.grahas && natal.grahas->ok) return chart::Describe(layout, *natal.grahas, varga);
  if (varga == zodiac::Varga::D1) return chart::Describe(layout, natal, false);
  return chart::Describe(layout, planets::Positions{}, varga);
}

std::string NodeText(planets::Node node) {
  return node == planets::Node::True ? Tr("Report", "Rahu is the Moon's true node.")
                                     : Tr("Report", "Rahu is the Moon's mean node.");
}

std::string AyanamsaText(const planets::Positions& positions) {
  return i18n::Arg(Tr("Report", "Ayanamsa: %1 (the program's own, within %2\" of Lahiri)"),
                   {ShownAngle(positions.ayanamsa), std::to_string(planets::kWithinOfLahiri)});
}

std::vector<PlanetRow> PlanetRows(const planets::Positions& positions) {
  // The table's marks, not the chart's: a table has room for a language's word.
  const std::string retrogradeMark = Tr("Report", "R");
  const std::string combustMark = Tr("Report", "C");
  // The marks are translated once, before the lambda, and copied into each row. An unmarked row
  // keeps an empty string, which PlanetLine reads as no mark.
  const auto row = [&](std::optional<zodiac::Graha> graha, std::string body, const planets::Placement& p,
                       bool retrograde, bool combust) {
    return PlanetRow{graha,
                     std::move(body),
                     ShownLongitude(p.longitude),
                     SignName(p.sign),
                     Tr("Nakshatra", zodiac::Name(p.nakshatra)),
                     std::to_string(p.pada),
                     std::to_string(p.house),
                     SignName(p.Navamsa()),
                     retrograde ? retrogradeMark : "",
                     combust ? combustMark : ""};
  };
  // The ascendant goes first, with no graha and never marked retrograde or combust. The grahas
  // follow in positions.grahas's order.
  std::vector<PlanetRow> rows{row(std::nullopt, Tr("Report", "Ascendant"), positions.ascendant, false, false)};
  for (const planets::GrahaPosition& g : positions.grahas)
    rows.push_back(row(g.graha, Tr("Graha", zodiac::Name(g.graha)), g.place, planets::MarkedRetrograde(g, positions.node),
                       g.combust));
  return rows;
}

std::string PlanetLine(const PlanetRow& row) {
  // The body and sign are left out of the line, since the report prints the body as the row's
  // label.
  return i18n::Arg(Tr("Report", "%1, %2, pada %3, house %4, navamsa %5"),
                   {row.longitude, row.nakshatra, row.pada, row.house, row.navamsa}) +
         (row.retrograde.empty() ? "" : Tr("Report", ", retrograde")) +
         (row.combust.empty() ? "" : Tr("Report", kCombustWords));
}

}  // namespace report
