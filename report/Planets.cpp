#include "report/Planets.h"

namespace report {

std::optional<planets::Positions> PlanetsOf(const birth::Reading& reading, planets::Node node) {
  const bool failed = reading.Failed(birth::Step::CalcAscendant) || reading.Failed(birth::Step::CalcMoon);
  const engine::EngineState& s = reading.engine;
  if (!reading.verdict.ok || failed || s.AscendantText.empty() || s.MoonLongitudeText.empty()) return std::nullopt;
  return planets::Compute(s, node);
}

chart::Chart ChartOf(const birth::Reading& reading, const std::optional<planets::Positions>& positions,
                     chart::Layout layout, chart::Division division) {
  if (positions && positions->ok) return chart::Describe(layout, *positions, division);
  if (division == chart::Division::Rasi) return chart::Describe(layout, reading.engine.AscendantText, "");
  return chart::Describe(layout, planets::Positions{}, division);
}

std::string NodeText(planets::Node node) {
  return node == planets::Node::True ? "Rahu is the Moon's true node." : "Rahu is the Moon's mean node.";
}

std::vector<PlanetRow> PlanetRows(const planets::Positions& positions) {
  const auto row = [](std::string body, const planets::Placement& p, bool retrograde) {
    return PlanetRow{std::move(body),
                     p.text,
                     std::string(chart::SignName(p.sign)),
                     p.nakshatraName,
                     std::to_string(p.pada),
                     std::to_string(p.house),
                     std::string(chart::SignName(p.navamsa)),
                     retrograde ? "R" : ""};
  };
  std::vector<PlanetRow> rows{row("Ascendant", positions.ascendant, false)};
  for (const planets::GrahaPosition& g : positions.grahas)
    rows.push_back(row(std::string(planets::Name(g.graha)), g.place, g.retrograde && !planets::IsNode(g.graha)));
  return rows;
}

std::string PlanetLine(const PlanetRow& row) {
  return row.longitude + ", " + row.nakshatra + ", pada " + row.pada + ", house " + row.house + ", navamsa " +
         row.navamsa + (row.retrograde.empty() ? "" : ", retrograde");
}

}  // namespace report
