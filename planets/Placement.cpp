// Where a sidereal longitude falls: sign, house, nakshatra and navamsa.
#include <algorithm>
#include <cmath>

#include "engine/Ephemeris.h"
#include "engine/Vimshottari.h"
#include "i18n/Translate.h"
#include "planets/Planets.h"
#include "zodiac/Zodiac.h"

namespace planets {

namespace {

constexpr double kDegreesPerSign = zodiac::kDegreesPerSign;
constexpr int kPartsPerSign = 9;
constexpr double kDegreesPerPart = kDegreesPerSign / kPartsPerSign;  // 3°20', not exact in binary
// Nearer than this to a part's boundary counts as on it (about 4 millionths
// of an arc second).
constexpr double kBoundaryTolerance = 1e-9;

// In English, for JSON and the chart's keys; shown as i18n::Tr("GrahaAbbrev" /
// "Graha", ...).
constexpr struct {
  std::string_view abbrev, name;
} kNames[kGrahaCount] = {
    {TAROVEL_TR("GrahaAbbrev", "Su"), TAROVEL_TR("Graha", "Sun")},
    {TAROVEL_TR("GrahaAbbrev", "Mo"), TAROVEL_TR("Graha", "Moon")},
    {TAROVEL_TR("GrahaAbbrev", "Ma"), TAROVEL_TR("Graha", "Mars")},
    {TAROVEL_TR("GrahaAbbrev", "Me"), TAROVEL_TR("Graha", "Mercury")},
    {TAROVEL_TR("GrahaAbbrev", "Ju"), TAROVEL_TR("Graha", "Jupiter")},
    {TAROVEL_TR("GrahaAbbrev", "Ve"), TAROVEL_TR("Graha", "Venus")},
    {TAROVEL_TR("GrahaAbbrev", "Sa"), TAROVEL_TR("Graha", "Saturn")},
    {TAROVEL_TR("GrahaAbbrev", "Ra"), TAROVEL_TR("Graha", "Rahu")},
    {TAROVEL_TR("GrahaAbbrev", "Ke"), TAROVEL_TR("Graha", "Ketu")},
};

}  // namespace

std::string_view Abbrev(Graha graha) { return kNames[static_cast<int>(graha)].abbrev; }
std::string_view Name(Graha graha) { return kNames[static_cast<int>(graha)].name; }
bool IsNode(Graha graha) { return graha == Graha::Rahu || graha == Graha::Ketu; }

std::string_view NodeKey(Node node) { return node == Node::True ? "True" : "Mean"; }
Node NodeOfKey(std::string_view key) { return key == "True" ? Node::True : Node::Mean; }

double Normalized(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360;
  return a >= 360 ? 0.0 : a;  // -1e-17 + 360 rounds to 360
}

double Sidereal(double tropical, double ayanamsa) { return Normalized(tropical + ayanamsa); }

int SignOf(double longitude) {
  return std::clamp(static_cast<int>(std::floor(longitude / kDegreesPerSign)), 0, kSignCount - 1);
}

int HouseOf(int sign, int ascendantSign) { return (sign - ascendantSign + kSignCount) % kSignCount + 1; }

namespace {

struct Division {
  int sign = 0;       // 0..11
  double degree = 0;  // within it
};

Division NavamsaDivision(double longitude) {
  const int sign = SignOf(longitude);
  const double within = longitude - kDegreesPerSign * sign;  // exact: both lie within a factor of two
  double parts = within / kDegreesPerPart;
  const double boundary = std::round(parts);
  if (std::fabs(within - boundary * kDegreesPerPart) < kBoundaryTolerance) parts = boundary;
  const int part = std::clamp(static_cast<int>(std::floor(parts)), 0, kPartsPerSign - 1);
  // Kept a tolerance short of the sign's end, so that adding the sign's start
  // cannot round it into the next.
  const double degree = std::clamp((parts - part) * kDegreesPerSign, 0.0, kDegreesPerSign - kBoundaryTolerance);
  return {(sign * kPartsPerSign + part) % kSignCount, degree};
}

}  // namespace

double NavamsaLongitude(double longitude) {
  const Division d = NavamsaDivision(longitude);
  return kDegreesPerSign * d.sign + d.degree;
}

int NavamsaOf(double longitude) { return NavamsaDivision(longitude).sign; }

Placement Place(const engine::EngineState& state, double longitude, int ascendantSign) {
  Placement p;
  p.longitude = longitude;
  p.text = engine::FormatLongitude(state, longitude);
  p.sign = SignOf(longitude);
  const zodiac::NakshatraPlace n = zodiac::NakshatraOf(longitude);
  p.nakshatra = std::clamp(n.index, 0, 26);
  p.nakshatraName = state.NakshatraNames[static_cast<std::size_t>(p.nakshatra)];
  p.pada = n.pada;
  p.house = HouseOf(p.sign, ascendantSign);
  p.navamsa = NavamsaOf(longitude);
  return p;
}

}  // namespace planets
