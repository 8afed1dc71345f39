// Where a sidereal longitude falls: sign, house, nakshatra and the vargas.
#include <algorithm>
#include <cmath>

#include "planets/Planets.h"

namespace planets {

std::string_view NodeKey(Node node) { return node == Node::True ? "True" : "Mean"; }
Node NodeOfKey(std::string_view key) { return key == "True" ? Node::True : Node::Mean; }

// std::fmod keeps the sign of its argument, so a negative angle comes out in (-360, 0] and is
// moved up by one turn: -30 gives -30, then 330.
double Normalized(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360;
  return a >= 360 ? 0.0 : a;  // -1e-17 + 360 rounds to 360
}

double Sidereal(double tropical, double ayanamsa) { return Normalized(tropical + ayanamsa); }

std::optional<double> CombustionOrb(Graha graha, bool retrograde) {
  switch (graha) {
    case Graha::Moon: return 12;
    case Graha::Mars: return 17;
    case Graha::Mercury: return retrograde ? 12 : 14;
    case Graha::Jupiter: return 11;
    case Graha::Venus: return retrograde ? 8 : 10;
    case Graha::Saturn: return 15;
    case Graha::Sun:
    case Graha::Rahu:
    case Graha::Ketu: break;
  }
  return std::nullopt;
}

// Measured the short way round the circle: a longitude of 5 and a Sun at 355 give apart =
// Normalized(-350) = 10, and min(10, 350) = 10, inside Mars's 17.
bool IsCombust(Graha graha, double longitude, double sunLongitude, bool retrograde) {
  const std::optional<double> orb = CombustionOrb(graha, retrograde);
  if (!orb) return false;
  const double apart = Normalized(longitude - sunLongitude);
  return std::min(apart, 360 - apart) <= *orb;
}

Placement Place(double longitude, zodiac::Sign ascendantSign) {
  Placement p;
  p.longitude = longitude;
  p.sign = zodiac::SignOf(longitude);
  const zodiac::NakshatraPlace n = zodiac::NakshatraOf(longitude);
  // The index is clamped into the nakshatra table's range before the lookup; the pada is taken as
  // NakshatraOf gives it.
  p.nakshatra = zodiac::NakshatraAt(std::clamp(n.index, 0, zodiac::kNakshatraCount - 1));
  p.pada = n.pada;
  p.house = zodiac::HouseFrom(p.sign, ascendantSign);
  return p;
}

}  // namespace planets
