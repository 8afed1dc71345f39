// Where a sidereal longitude falls: sign, house, nakshatra and the vargas.
#include <algorithm>
#include <cmath>

#include "planets/Planets.h"

namespace planets {

std::string_view NodeKey(Node node) { return node == Node::True ? "True" : "Mean"; }
Node NodeOfKey(std::string_view key) { return key == "True" ? Node::True : Node::Mean; }

double Normalized(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360;
  return a >= 360 ? 0.0 : a;  // -1e-17 + 360 rounds to 360
}

double Sidereal(double tropical, double ayanamsa) { return Normalized(tropical + ayanamsa); }

Placement Place(double longitude, zodiac::Sign ascendantSign) {
  Placement p;
  p.longitude = longitude;
  p.sign = zodiac::SignOf(longitude);
  const zodiac::NakshatraPlace n = zodiac::NakshatraOf(longitude);
  p.nakshatra = zodiac::NakshatraAt(std::clamp(n.index, 0, zodiac::kNakshatraCount - 1));
  p.pada = n.pada;
  p.house = zodiac::HouseFrom(p.sign, ascendantSign);
  return p;
}

}  // namespace planets
