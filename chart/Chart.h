// A birth chart as plain data: the twelve places of the South Indian or the
// North Indian layout, the sign in each, and the ascendant and the grahas in
// theirs, for the rasi chart or any divisional chart (the navamsa, D9, ...). Places carry their outline
// in a unit square (x right, y down), so a painter only scales and draws.
// Plain C++.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "natal/Chart.h"
#include "planets/Planets.h"
#include "zodiac/Varga.h"
#include "zodiac/Zodiac.h"

namespace chart {

enum class Layout { SouthIndian, NorthIndian };

// "South" / "North": the words the layout is remembered by.
std::string_view LayoutKey(Layout layout);
Layout LayoutOfKey(std::string_view key);  // anything else: South Indian

// The varga by its key, "D10" (zodiac::Key) exactly; anything else: the navamsa.
zodiac::Varga VargaOfKey(std::string_view key);

// Whole degrees and minutes: "13°05'".
std::string DegreesMinutes(int degrees, int minutes);

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// What a chart places: the ascendant, or one of the grahas.
struct Body {
  std::optional<zodiac::Graha> graha;  // none: the ascendant
  std::string degree;                  // within the sign, "13°12'"
  bool retrograde = false;             // marked "R" (planets::MarkedRetrograde)
  bool combust = false;                // marked "C": too near the Sun (planets::IsCombust)
  bool IsAscendant() const { return !graha; }
  friend bool operator==(const Body&, const Body&) = default;
};

// A body's short name, in the user's language ("GrahaAbbrev"): "Asc", "Sa".
std::string ShortName(const Body& body);

// What a chart writes for a body, in the user's language (the name as
// ShortName, the retrograde and combust marks in "Chart"): "Sa 16°32'R",
// "Me 2°05'C", "Asc 13°12'".
std::string Label(const Body& body);

// The rasi chart, or the navamsa: each sign cut into nine parts, each part
// standing for a whole sign. Any other varga is drawn by its zodiac::Varga.
enum class Division { Rasi, Navamsa };
constexpr zodiac::Varga VargaOf(Division division) {
  return division == Division::Navamsa ? zodiac::Varga::D9 : zodiac::Varga::D1;
}

struct Place {
  zodiac::Sign sign = zodiac::Sign::Aries;
  int signNumber = 1;  // 1..12, Aries 1
  int house = 0;       // 1..12 counted from the ascendant's sign; 0 without an ascendant
  int row = -1, column = -1;   // South Indian: the cell of the 4 x 4 grid; -1 in the North Indian
  std::vector<Point> outline;  // unit square
  Point centre;                // where its texts go
  std::vector<Body> bodies;
};

struct Chart {
  Layout layout = Layout::SouthIndian;
  Division division = Division::Rasi;  // Navamsa for every varga but the rasi
  zodiac::Varga varga = zodiac::Varga::D1;
  std::string title = "Rasi";  // "Navamsa", "Dasamsa"; in English, shown as Title()
  std::array<Point, 4> titleBox{};  // the South Indian centre (empty in the North Indian)
  std::array<Place, zodiac::kSignCount> places;  // by sign in the South Indian, by house in the North Indian
  bool hasAscendant = false;
};

// The chart of a natal chart's engine results alone: its ascendant, and with
// `moon` its Moon too; a body the engine gave no sign is left out (without
// an ascendant the North Indian houses start at Aries).
Chart Describe(Layout layout, const natal::Chart& natal, bool moon = true);

// The chart of a birth's grahas: the ascendant first, then Su Mo Ma Me Ju Ve
// Sa Ra Ke, each in its sign with whole degrees and minutes. In a varga the
// signs and houses are the varga's and the degrees are those of the varga's
// longitude (the distance into the part, stretched to the whole sign).
// Positions that are not ok give the empty chart of Aries.
Chart Describe(Layout layout, const planets::Positions& positions, zodiac::Varga varga);
inline Chart Describe(Layout layout, const planets::Positions& positions, Division division = Division::Rasi) {
  return Describe(layout, positions, VargaOf(division));
}

// The chart's title in the user's language: "Rasi", "Navamsa" as they
// always were ("Chart"), any other varga by its name ("Varga").
std::string Title(const Chart& chart);

// "13°12'": the whole degrees and minutes (truncated) of a longitude within
// its sign.
std::string DegreeText(double longitude);

}  // namespace chart
