#include "chart/Chart.h"

#include <algorithm>
#include <charconv>

#include "engine/Ephemeris.h"
#include "engine/Numeric.h"

namespace chart {

namespace {

constexpr std::string_view kNames[kSignCount] = {"Aries", "Taurus",  "Gemini",      "Cancer",
                                                 "Leo",   "Virgo",   "Libra",       "Scorpio",
                                                 "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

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
  text = modEphemeris::TrimBlanks(text);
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

std::string_view SignName(int sign) { return sign < 0 || sign >= kSignCount ? std::string_view() : kNames[sign]; }

std::string_view SignAbbrev(int sign) {
  if (sign < 0 || sign >= kSignCount) return {};
  return std::string_view(modEphemeris::kSignAbbrevs).substr(3 * static_cast<std::size_t>(sign), 3);
}

Placed PlaceOfText(std::string_view text) {
  Placed placed;
  text = modEphemeris::TrimBlanks(text);
  const std::string abbrev = modEphemeris::LastChars(text, 3);
  for (int sign = 0; sign < kSignCount; ++sign)
    if (abbrev == SignAbbrev(sign)) placed.sign = sign;
  if (placed.sign < 0) return placed;
  int degrees = 0, minutes = 0;
  if (TakeNumber(text, degrees) && TakePrefix(text, "\u00B0") && TakeNumber(text, minutes) && TakePrefix(text, "'"))
    placed.degree = std::to_string(degrees) + "\u00B0" + (minutes < 10 ? "0" : "") + std::to_string(minutes) + "'";
  return placed;
}

Chart Describe(Layout layout, std::string_view ascendantText, std::string_view moonText) {
  Chart chart;
  chart.layout = layout;
  const Placed ascendant = PlaceOfText(ascendantText);
  const Placed moon = PlaceOfText(moonText);
  chart.hasAscendant = ascendant.sign >= 0;
  const int first = chart.hasAscendant ? ascendant.sign : 0;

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
    place.house = chart.hasAscendant ? (place.sign - ascendant.sign + kSignCount) % kSignCount + 1 : 0;
    place.centre = Centroid(place.outline);
    // Ascendant first: it is what the chart is read from.
    if (place.sign == ascendant.sign) place.bodies.push_back({"Asc", ascendant.degree});
    if (place.sign == moon.sign) place.bodies.push_back({"Moon", moon.degree});
  }
  if (layout == Layout::SouthIndian) {
    const std::vector<Point> box = Square(0.25, 0.25, 0.5);
    std::copy(box.begin(), box.end(), chart.titleBox.begin());
  }
  return chart;
}

Chart Describe(Layout layout, const modEphemeris::EngineState& state) {
  return Describe(layout, state.AscendantText, state.MoonLongitudeText);
}

}  // namespace chart
