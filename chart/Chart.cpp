#include "chart/Chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Digits.h"
#include "engine/Ephemeris.h"
#include "engine/Numeric.h"
#include "i18n/Translate.h"
#include "zodiac/Zodiac.h"

namespace chart {

namespace {

// The bodies' names beside the grahas' abbreviations, and the titles.
constexpr char kAscendant[] = TAROVEL_TR("GrahaAbbrev", "Asc");
constexpr char kMoon[] = TAROVEL_TR("GrahaAbbrev", "Moon");
constexpr char kRasi[] = TAROVEL_TR("Chart", "Rasi");
constexpr char kNavamsa[] = TAROVEL_TR("Chart", "Navamsa");

// South Indian: each sign's cell, clockwise round the border from Pisces at
// the top left.
constexpr struct {
  int row, column;
} kSouthCells[kSignCount] = {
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

const std::vector<Point> kHouses[kSignCount] = {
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

// The whole number that starts `text` after blanks, and the rest after it.
bool TakeNumber(std::string_view& text, int& value) {
  text = engine::TrimBlanks(text);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::string_view LayoutKey(Layout layout) { return layout == Layout::NorthIndian ? "North" : "South"; }

Layout LayoutOfKey(std::string_view key) { return key == "North" ? Layout::NorthIndian : Layout::SouthIndian; }

std::string_view SignName(int sign) {
  return sign < 0 || sign >= kSignCount ? std::string_view() : zodiac::Name(zodiac::SignAt(sign));
}

std::string DegreesMinutes(int degrees, int minutes) {
  return std::to_string(degrees) + "\u00B0" + engine::TwoDigits(minutes) + "'";
}

std::string_view SignAbbrev(int sign) {
  if (sign < 0 || sign >= kSignCount) return {};
  return zodiac::Abbrev(zodiac::SignAt(sign));
}

Placed PlaceOfText(std::string_view text) {
  Placed placed;
  text = engine::TrimBlanks(text);
  const std::string abbrev = engine::LastChars(text, 3);
  for (int sign = 0; sign < kSignCount; ++sign)
    if (abbrev == SignAbbrev(sign)) placed.sign = sign;
  if (placed.sign < 0) return placed;
  int degrees = 0, minutes = 0;
  if (TakeNumber(text, degrees) && TakePrefix(text, "\u00B0") && TakeNumber(text, minutes) && TakePrefix(text, "'"))
    placed.degree = DegreesMinutes(degrees, minutes);
  return placed;
}

namespace {

struct Entry {
  int sign = -1;
  Body body;
};

// The places of a layout with the ascendant's sign (-1: none, the North
// Indian houses then start at Aries) and the bodies in their signs, in the
// order given.
Chart Build(Layout layout, int ascendantSign, const std::vector<Entry>& entries) {
  Chart chart;
  chart.layout = layout;
  chart.hasAscendant = ascendantSign >= 0;
  const int first = chart.hasAscendant ? ascendantSign : 0;

  for (int i = 0; i < kSignCount; ++i) {
    Place& place = chart.places[i];
    if (layout == Layout::SouthIndian) {
      place.sign = i;
      place.row = kSouthCells[i].row;
      place.column = kSouthCells[i].column;
      place.outline = Square(place.column * 0.25, place.row * 0.25, 0.25);
    } else {
      place.sign = (first + i) % kSignCount;
      place.outline = kHouses[i];
    }
    place.signNumber = place.sign + 1;
    place.house = chart.hasAscendant ? (place.sign - ascendantSign + kSignCount) % kSignCount + 1 : 0;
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

}  // namespace

std::string Label(const Body& body) {
  std::string label = i18n::Tr("GrahaAbbrev", body.name);
  if (!body.degree.empty()) label += ' ' + body.degree;
  if (body.retrograde) label += i18n::Tr("Chart", "R");
  return label;
}

std::string DegreeText(double longitude) {
  const double within = std::fmod(std::fabs(longitude), zodiac::kDegreesPerSign);
  const int degrees = static_cast<int>(std::floor(within));
  const int minutes = std::min(59, static_cast<int>(std::floor(engine::kArcMinutesPerDegree * (within - degrees))));
  return DegreesMinutes(degrees, minutes);
}

Chart Describe(Layout layout, std::string_view ascendantText, std::string_view moonText) {
  const Placed ascendant = PlaceOfText(ascendantText);
  const Placed moon = PlaceOfText(moonText);
  // Ascendant first: it is what the chart is read from.
  return Build(layout, ascendant.sign,
               {{ascendant.sign, {kAscendant, ascendant.degree}}, {moon.sign, {kMoon, moon.degree}}});
}

Chart Describe(Layout layout, const engine::EngineState& state) {
  return Describe(layout, state.AscendantText, state.MoonLongitudeText);
}

Chart Describe(Layout layout, const planets::Positions& positions, Division division) {
  if (!positions.ok) {
    Chart empty = Build(layout, -1, {});
    empty.division = division;
    empty.title = division == Division::Navamsa ? kNavamsa : kRasi;
    return empty;
  }
  const bool navamsa = division == Division::Navamsa;
  // In the rasi the degrees are those the table's texts show; in the navamsa
  // those of the navamsa longitude.
  const auto entry = [&](std::string name, const planets::Placement& place, bool retrograde) {
    if (navamsa) return Entry{place.navamsa, {std::move(name), DegreeText(planets::NavamsaLongitude(place.longitude)), retrograde}};
    return Entry{place.sign, {std::move(name), PlaceOfText(place.text).degree, retrograde}};
  };
  std::vector<Entry> entries{entry(kAscendant, positions.ascendant, false)};
  for (const planets::GrahaPosition& g : positions.grahas)
    entries.push_back(entry(std::string(planets::Abbrev(g.graha)), g.place, g.retrograde && !planets::IsNode(g.graha)));
  Chart chart = Build(layout, navamsa ? positions.ascendant.navamsa : positions.ascendant.sign, entries);
  chart.division = division;
  chart.title = navamsa ? kNavamsa : kRasi;
  return chart;
}

}  // namespace chart
