#include "chart/Chart.h"

#include <algorithm>
#include <cmath>

#include "engine/Digits.h"
#include "engine/Ephemeris.h"
#include "engine/Texts.h"
#include "i18n/Translate.h"
#include "zodiac/Varga.h"
#include "zodiac/Zodiac.h"

namespace chart {

namespace {

// The ascendant's name beside the grahas' abbreviations, and the titles.
constexpr char kAscendant[] = TAROVEL_TR("GrahaAbbrev", "Asc");
constexpr char kRasi[] = TAROVEL_TR("Chart", "Rasi");
constexpr char kNavamsa[] = TAROVEL_TR("Chart", "Navamsa");

// South Indian: each sign's cell, clockwise round the border from Pisces at
// the top left.
constexpr struct {
  int row, column;
} kSouthCells[zodiac::kSignCount] = {
    {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3},  // Aries .. Virgo
    {3, 2}, {3, 1}, {3, 0}, {2, 0}, {1, 0}, {0, 0},  // Libra .. Pisces
};

// North Indian: the square, its diagonals and the diamond on the side
// midpoints make twelve houses; house 1 is the top diamond and they run
// counter-clockwise.
constexpr Point kTop{0.5, 0}, kLeft{0, 0.5}, kBottom{0.5, 1}, kRight{1, 0.5}, kCentre{0.5, 0.5};
constexpr Point kTopLeft{0, 0}, kBottomLeft{0, 1}, kBottomRight{1, 1}, kTopRight{1, 0};
constexpr Point kInnerTopLeft{0.25, 0.25}, kInnerBottomLeft{0.25, 0.75}, kInnerBottomRight{0.75, 0.75},
    kInnerTopRight{0.75, 0.25};

const std::vector<Point> kHouses[zodiac::kSignCount] = {
    {kTop, kInnerTopLeft, kCentre, kInnerTopRight},           // 1
    {kTopLeft, kTop, kInnerTopLeft},                          // 2
    {kTopLeft, kInnerTopLeft, kLeft},                         // 3
    {kLeft, kInnerTopLeft, kCentre, kInnerBottomLeft},        // 4
    {kLeft, kInnerBottomLeft, kBottomLeft},                   // 5
    {kBottomLeft, kInnerBottomLeft, kBottom},                 // 6
    {kBottom, kInnerBottomLeft, kCentre, kInnerBottomRight},  // 7
    {kBottom, kInnerBottomRight, kBottomRight},               // 8
    {kBottomRight, kInnerBottomRight, kRight},                // 9
    {kRight, kInnerBottomRight, kCentre, kInnerTopRight},     // 10
    {kRight, kInnerTopRight, kTopRight},                      // 11
    {kTopRight, kInnerTopRight, kTop},                        // 12
};

Point Centroid(const std::vector<Point>& outline) {
  Point c;
  for (const Point& p : outline) {
    c.x += p.x / static_cast<double>(outline.size());
    c.y += p.y / static_cast<double>(outline.size());
  }
  return c;
}

std::vector<Point> Square(double x, double y, double side) {
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

}  // namespace

std::string_view LayoutKey(Layout layout) { return layout == Layout::NorthIndian ? "North" : "South"; }

Layout LayoutOfKey(std::string_view key) { return key == "North" ? Layout::NorthIndian : Layout::SouthIndian; }

zodiac::Varga VargaOfKey(std::string_view key) {
  for (const zodiac::Varga varga : zodiac::kVargas)
    if (zodiac::Key(varga) == key) return varga;
  return zodiac::Varga::D9;
}

std::string DegreesMinutes(int degrees, int minutes) {
  return std::to_string(degrees) + "\u00B0" + engine::TwoDigits(minutes) + "'";
}

namespace {

struct Entry {
  zodiac::Sign sign;
  Body body;
};

// The places of a layout with the ascendant's sign (none: the North Indian
// houses then start at Aries) and the bodies in their signs, in the order
// given.
Chart Build(Layout layout, std::optional<zodiac::Sign> ascendantSign, const std::vector<Entry>& entries) {
  Chart chart;
  chart.layout = layout;
  chart.hasAscendant = ascendantSign.has_value();
  const zodiac::Sign first = ascendantSign.value_or(zodiac::Sign::Aries);

  for (int i = 0; i < zodiac::kSignCount; ++i) {
    Place& place = chart.places[static_cast<std::size_t>(i)];
    if (layout == Layout::SouthIndian) {
      place.sign = zodiac::SignAt(i);
      place.row = kSouthCells[i].row;
      place.column = kSouthCells[i].column;
      place.outline = Square(place.column * 0.25, place.row * 0.25, 0.25);
    } else {
      place.sign = zodiac::Nth(first, i + 1);
      place.outline = kHouses[i];
    }
    place.signNumber = zodiac::Index(place.sign) + 1;
    place.house = ascendantSign ? zodiac::HouseFrom(place.sign, *ascendantSign) : 0;
    place.centre = Centroid(place.outline);
    for (const Entry& entry : entries)
      if (entry.sign == place.sign) place.bodies.push_back(entry.body);
  }
  if (layout == Layout::SouthIndian) {
    const std::vector<Point> box = Square(0.25, 0.25, 0.5);
    std::copy(box.begin(), box.end(), chart.titleBox.begin());
  }
  return chart;
}

// "13°12'" of a longitude the engine wrote a text of: its whole degrees and
// minutes within the sign, as the text has them.
std::string EngineDegree(double longitude) {
  const engine::LongitudeParts parts = engine::PartsOf(longitude);
  return DegreesMinutes(static_cast<int>(parts.degrees), static_cast<int>(parts.minutes));
}

}  // namespace

std::string ShortName(const Body& body) {
  return i18n::Tr("GrahaAbbrev", body.graha ? zodiac::Abbrev(*body.graha) : std::string_view(kAscendant));
}

std::string Label(const Body& body) {
  std::string label = ShortName(body);
  if (!body.degree.empty()) label += ' ' + body.degree;
  if (body.retrograde) label += i18n::Tr("Chart", "R");
  if (body.combust) label += i18n::Tr("Chart", "C");
  return label;
}

std::string DegreeText(double longitude) {
  const double within = std::fmod(std::fabs(longitude), zodiac::kDegreesPerSign);
  const int degrees = static_cast<int>(std::floor(within));
  const int minutes = std::min(59, static_cast<int>(std::floor(engine::kArcMinutesPerDegree * (within - degrees))));
  return DegreesMinutes(degrees, minutes);
}

Chart Describe(Layout layout, const natal::Chart& natal, bool moon) {
  std::vector<Entry> entries;
  // Ascendant first: it is what the chart is read from.
  if (natal.ascendantSign && natal.ascendantDegrees)
    entries.push_back({*natal.ascendantSign, {std::nullopt, EngineDegree(*natal.ascendantDegrees)}});
  if (moon && natal.moon.values.sign && natal.moon.longitudeDegrees)
    entries.push_back({*natal.moon.values.sign, {zodiac::Graha::Moon, EngineDegree(*natal.moon.longitudeDegrees)}});
  return Build(layout, natal.ascendantSign, entries);
}

Chart Describe(Layout layout, const planets::Positions& positions, zodiac::Varga varga) {
  const bool rasi = varga == zodiac::Varga::D1;
  const auto titled = [&](Chart chart) {
    chart.varga = varga;
    chart.division = rasi ? Division::Rasi : Division::Navamsa;
    chart.title = rasi ? kRasi : varga == zodiac::Varga::D9 ? kNavamsa : std::string(zodiac::Name(varga));
    return chart;
  };
  if (!positions.ok) return titled(Build(layout, std::nullopt, {}));
  // In the rasi the degrees are those the table's longitudes show; in a
  // varga those of the varga's longitude.
  const auto entry = [&](std::optional<zodiac::Graha> graha, const planets::Placement& place, bool retrograde,
                         bool combust) {
    if (!rasi) {
      const zodiac::VargaPlace in = zodiac::PlaceIn(varga, place.longitude);
      return Entry{in.sign, {graha, DegreeText(in.Longitude()), retrograde, combust}};
    }
    return Entry{place.sign, {graha, EngineDegree(place.longitude), retrograde, combust}};
  };
  std::vector<Entry> entries{entry(std::nullopt, positions.ascendant, false, false)};
  for (const planets::GrahaPosition& g : positions.grahas)
    entries.push_back(entry(g.graha, g.place, planets::MarkedRetrograde(g, positions.node), g.combust));
  return titled(Build(layout, entries.front().sign, entries));
}

std::string Title(const Chart& chart) {
  const bool old = chart.varga == zodiac::Varga::D1 || chart.varga == zodiac::Varga::D9;
  return i18n::Tr(old ? "Chart" : "Varga", chart.title);
}

}  // namespace chart
