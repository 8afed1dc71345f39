// Positions made by hand for the chart's tests: the ascendant and the nine
// grahas at longitudes of the test's choosing, placed by the planets'
// own arithmetic, with the grahas named retrograde.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "planets/Planets.h"

namespace support {

inline planets::Positions MadePositions(double ascendant, const std::array<double, planets::kGrahaCount>& longitudes,
                               std::initializer_list<planets::Graha> retrograde) {
  planets::Positions p;
  p.ok = true;
  const zodiac::Sign ascendantSign = zodiac::SignOf(ascendant);
  p.ascendant = planets::Place(ascendant, ascendantSign);
  for (const planets::Graha g : planets::kGrahas) {
    planets::GrahaPosition& position = p.grahas[static_cast<std::size_t>(zodiac::Index(g))];
    position.graha = g;
    position.place = planets::Place(longitudes[static_cast<std::size_t>(zodiac::Index(g))], ascendantSign);
    position.retrograde = std::find(retrograde.begin(), retrograde.end(), g) != retrograde.end();
  }
  return p;
}

}  // namespace support
