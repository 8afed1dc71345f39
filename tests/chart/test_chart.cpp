// The chart's plain description: which sign sits in which cell or house, and
// where the ascendant and the grahas stand, rasi and navamsa, in both layouts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "chart/Chart.h"
#include "engine/Texts.h"
#include "MadePositions.h"

using chart::Body;
using chart::Chart;
using chart::Layout;

namespace {

using zodiac::Graha;
using zodiac::Sign;

constexpr std::optional<Graha> kAscendant = std::nullopt;

// A natal chart whose ascendant and Moon (either may be missing) stand at
// these longitudes, their signs as the engine takes them.
natal::Chart Record(std::optional<double> ascendant, std::optional<double> moon) {
  natal::Chart c;
  c.ok = true;
  if (ascendant) {
    c.ascendantDegrees = *ascendant;
    c.ascendantSign = engine::SignOf(engine::PartsOf(*ascendant));
  }
  if (moon) {
    c.moon.longitudeDegrees = *moon;
    c.moon.values.sign = engine::SignOf(engine::PartsOf(*moon));
  }
  return c;
}

// Degrees, minutes and seconds into a sign.
constexpr double At(int sign, int degrees, int minutes, int seconds = 0) {
  return 30 * sign + degrees + minutes / 60.0 + seconds / 3600.0;
}

// The place holding a body, or nullptr.
const chart::Place* Holding(const Chart& c, std::optional<Graha> body) {
  for (const chart::Place& p : c.places)
    for (const Body& b : p.bodies)
      if (b.graha == body) return &p;
  return nullptr;
}

TEST(Chart, SouthIndianSignsKeepTheirCells) {
  const Chart c = chart::Describe(Layout::SouthIndian, Record(At(11, 13, 12, 18), At(6, 16, 42, 10)));
  // Round the border clockwise from the top left: Pisces, Aries ... Aquarius.
  const int order[12][3] = {{11, 0, 0}, {0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 1, 3}, {4, 2, 3},
                            {5, 3, 3},  {6, 3, 2}, {7, 3, 1}, {8, 3, 0}, {9, 2, 0}, {10, 1, 0}};
  for (const auto& [sign, row, column] : order) {
    SCOPED_TRACE(std::string(zodiac::Name(zodiac::SignAt(sign))));
    const chart::Place& p = c.places[sign];
    EXPECT_EQ(p.sign, zodiac::SignAt(sign));
    EXPECT_EQ(p.signNumber, sign + 1);
    EXPECT_EQ(p.row, row);
    EXPECT_EQ(p.column, column);
    EXPECT_DOUBLE_EQ(p.centre.x, column * 0.25 + 0.125);
    EXPECT_DOUBLE_EQ(p.centre.y, row * 0.25 + 0.125);
  }
  EXPECT_EQ(c.places[11].bodies, (std::vector<Body>{{kAscendant, "13\u00B012'"}}));
  EXPECT_EQ(c.places[6].bodies, (std::vector<Body>{{Graha::Moon, "16\u00B042'"}}));
  EXPECT_EQ(chart::Label(c.places[11].bodies[0]), "Asc 13\u00B012'");
  EXPECT_EQ(c.places[11].house, 1);
  EXPECT_EQ(c.places[6].house, 8);
  // The title takes the centre 2 x 2.
  EXPECT_EQ(c.titleBox[0], (chart::Point{0.25, 0.25}));
  EXPECT_EQ(c.titleBox[2], (chart::Point{0.75, 0.75}));
}

TEST(Chart, BodiesForATableOfAscendantsAndMoons) {
  struct Case {
    int ascSign, moonSign, moonHouse;
  };
  const Case cases[] = {
      {0, 0, 1},  // together: one place, the ascendant first
      {0, 11, 12}, {11, 0, 2}, {3, 9, 7}, {4, 5, 2}, {8, 2, 7}, {10, 1, 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.ascSign << " " << k.moonSign);
    for (Layout layout : {Layout::SouthIndian, Layout::NorthIndian}) {
      const Chart c = chart::Describe(layout, Record(At(k.ascSign, 0, 0), At(k.moonSign, 29, 59, 59)));
      const chart::Place* asc = Holding(c, kAscendant);
      const chart::Place* moon = Holding(c, Graha::Moon);
      ASSERT_TRUE(asc && moon);
      EXPECT_EQ(asc->sign, zodiac::SignAt(k.ascSign));
      EXPECT_EQ(moon->sign, zodiac::SignAt(k.moonSign));
      EXPECT_EQ(asc->house, 1);
      EXPECT_EQ(moon->house, k.moonHouse);
      EXPECT_EQ(asc->bodies.front(), (Body{kAscendant, "0\u00B000'"}));
      EXPECT_EQ(moon->bodies.back(), (Body{Graha::Moon, "29\u00B059'"}));
      if (layout == Layout::NorthIndian) {
        EXPECT_EQ(asc, &c.places[0]);  // house 1
        EXPECT_EQ(moon, &c.places[k.moonHouse - 1]);
      } else {
        EXPECT_EQ(asc, &c.places[k.ascSign]);
      }
      int bodies = 0;
      for (const chart::Place& p : c.places) bodies += static_cast<int>(p.bodies.size());
      EXPECT_EQ(bodies, 2);
    }
  }
}

TEST(Chart, NorthIndianHousesRunCounterClockwiseFromTheTop) {
  const Chart c = chart::Describe(Layout::NorthIndian, Record(At(7, 5, 1), std::nullopt));
  double previous = -1;
  for (int h = 0; h < 12; ++h) {
    const chart::Place& p = c.places[h];
    SCOPED_TRACE(h + 1);
    EXPECT_EQ(p.house, h + 1);
    EXPECT_EQ(p.sign, zodiac::SignAt(7 + h));  // Scorpio first
    EXPECT_EQ(p.signNumber, (7 + h) % 12 + 1);
    EXPECT_EQ(p.row, -1);
    // The four diamonds are houses 1, 4, 7, 10; the rest triangles.
    EXPECT_EQ(p.outline.size(), h % 3 == 0 ? 4u : 3u);
    // Counter-clockwise on screen (y down): the angle from the centre, measured
    // from straight up towards the left, grows house by house.
    double angle = std::atan2(-(p.centre.x - 0.5), -(p.centre.y - 0.5));
    if (angle < 0) angle += 2 * std::numbers::pi;
    if (h > 0) {
      EXPECT_GT(angle, previous);
    }
    previous = angle;
    for (const chart::Point& q : p.outline) {
      EXPECT_GE(q.x, 0);
      EXPECT_LE(q.x, 1);
      EXPECT_GE(q.y, 0);
      EXPECT_LE(q.y, 1);
    }
  }
  EXPECT_EQ(c.places[0].centre, (chart::Point{0.5, 0.25}));   // the top diamond
  EXPECT_EQ(c.places[3].centre, (chart::Point{0.25, 0.5}));   // the left one
  EXPECT_EQ(c.places[6].centre, (chart::Point{0.5, 0.75}));   // the bottom one
  EXPECT_EQ(c.places[9].centre, (chart::Point{0.75, 0.5}));   // the right one
}

TEST(Chart, WhatCannotBePlacedIsLeftOut) {
  // No ascendant: the North Indian houses start at Aries and carry no number.
  const Chart c = chart::Describe(Layout::NorthIndian, Record(std::nullopt, At(2, 3, 4, 5)));
  EXPECT_FALSE(c.hasAscendant);
  EXPECT_EQ(c.places[0].sign, Sign::Aries);
  EXPECT_EQ(c.places[0].house, 0);
  EXPECT_EQ(Holding(c, kAscendant), nullptr);
  ASSERT_NE(Holding(c, Graha::Moon), nullptr);
  EXPECT_EQ(Holding(c, Graha::Moon)->sign, Sign::Gemini);

  // Past Pisces (exactly 360 degrees) the engine gives no sign; nor before it computed anything.
  for (const Chart& none : {chart::Describe(Layout::SouthIndian, Record(360.0, 360.0)),
                            chart::Describe(Layout::SouthIndian, natal::Chart{})})
    for (const chart::Place& p : none.places) EXPECT_TRUE(p.bodies.empty());
  // The Moon left out when asked.
  EXPECT_EQ(Holding(chart::Describe(Layout::SouthIndian, Record(At(1, 2, 3), At(4, 5, 6)), false), Graha::Moon),
            nullptr);
}

TEST(Chart, RasiAndNavamsaOfTheGrahas) {
  // Ascendant 13°12' Pisces; Su Mo Ma Me Ju Ve Sa Ra Ke.
  // Saturn and the nodes retrograde.
  const planets::Positions p =
      support::MadePositions(343.2, {256.28, 196.7, 303.93, 247.68, 1.39, 217.43, 16.55, 101.2, 281.2},
                              {Graha::Saturn, Graha::Rahu, Graha::Ketu});
  for (Layout layout : {Layout::SouthIndian, Layout::NorthIndian}) {
    SCOPED_TRACE(std::string(chart::LayoutKey(layout)));
    const Chart rasi = chart::Describe(layout, p);
    EXPECT_EQ(rasi.division, chart::Division::Rasi);
    EXPECT_EQ(rasi.title, "Rasi");
    ASSERT_NE(Holding(rasi, kAscendant), nullptr);
    EXPECT_EQ(Holding(rasi, kAscendant)->house, 1);
    // Jupiter and Saturn share Aries, in the order of the grahas; "R" for
    // Saturn, none for the nodes.
    const chart::Place* aries = Holding(rasi, Graha::Jupiter);
    ASSERT_NE(aries, nullptr);
    EXPECT_EQ(aries->sign, Sign::Aries);
    EXPECT_EQ(aries->house, 2);
    EXPECT_EQ(aries->bodies, (std::vector<Body>{{Graha::Jupiter, "1\u00B023'"}, {Graha::Saturn, "16\u00B033'", true}}));
    EXPECT_EQ(chart::Label(aries->bodies[1]), "Sa 16\u00B033'R");
    EXPECT_EQ(Holding(rasi, Graha::Saturn), aries);
    EXPECT_EQ(Holding(rasi, Graha::Sun), Holding(rasi, Graha::Mercury));  // both in Sagittarius
    EXPECT_EQ(Holding(rasi, Graha::Sun)->bodies.front(), (Body{Graha::Sun, "16\u00B016'"}));
    EXPECT_EQ(Holding(rasi, Graha::Rahu)->bodies, (std::vector<Body>{{Graha::Rahu, "11\u00B012'"}}));
    EXPECT_EQ(Holding(rasi, Graha::Ketu)->sign, Sign::Capricorn);
    EXPECT_EQ(Holding(rasi, Graha::Ketu)->house, 11);
    int bodies = 0;
    for (const chart::Place& place : rasi.places) bodies += static_cast<int>(place.bodies.size());
    EXPECT_EQ(bodies, 10);

    // The navamsa: the ascendant's part is the fourth of Pisces, whose parts
    // begin at Cancer: Libra. Jupiter at 1°23'24" Aries is in the first part,
    // Aries, nine times as far in.
    const Chart d9 = chart::Describe(layout, p, chart::Division::Navamsa);
    EXPECT_EQ(d9.title, "Navamsa");
    EXPECT_EQ(Holding(d9, kAscendant)->sign, Sign::Libra);
    EXPECT_EQ(Holding(d9, kAscendant)->house, 1);
    EXPECT_EQ(Holding(d9, Graha::Jupiter)->sign, Sign::Aries);
    EXPECT_EQ(Holding(d9, Graha::Jupiter)->house, 7);
    EXPECT_EQ(Holding(d9, Graha::Jupiter)->bodies.front(), (Body{Graha::Jupiter, "12\u00B030'"}));
    for (const planets::GrahaPosition& g : p.grahas)
      EXPECT_EQ(Holding(d9, g.graha)->sign, g.place.Navamsa());
  }
  // Positions the library could not give: an empty chart, nothing placed.
  const Chart empty = chart::Describe(Layout::SouthIndian, planets::Positions{}, chart::Division::Navamsa);
  EXPECT_EQ(empty.title, "Navamsa");
  EXPECT_FALSE(empty.hasAscendant);
  for (const chart::Place& place : empty.places) EXPECT_TRUE(place.bodies.empty());
}

// The mean node always runs backwards and goes unmarked; the true node is
// marked while it does, and not when it turns direct.
TEST(Chart, TheTrueNodeMarkedAsItMoves) {
  const struct {
    planets::Node node;
    bool backward;
    const char* rahu;
  } cases[] = {{planets::Node::Mean, true, "Ra 11\u00B012'"},
               {planets::Node::True, true, "Ra 11\u00B012'R"},
               {planets::Node::True, false, "Ra 11\u00B012'"}};
  for (const auto& c : cases) {
    planets::Positions p = support::MadePositions(
        343.2, {256.28, 196.7, 303.93, 247.68, 1.39, 217.43, 16.55, 101.2, 281.2},
        c.backward ? std::initializer_list<Graha>{Graha::Rahu, Graha::Ketu} : std::initializer_list<Graha>{});
    p.node = c.node;
    const Chart rasi = chart::Describe(Layout::SouthIndian, p);
    EXPECT_EQ(chart::Label(Holding(rasi, Graha::Rahu)->bodies.front()), c.rahu);
    EXPECT_EQ(Holding(rasi, Graha::Ketu)->bodies.front().retrograde, c.node == planets::Node::True && c.backward);
  }
}

// Any varga: its signs and houses, its degrees stretched from the part, its
// title; and a combust graha marked in every chart (Mercury, 8.6° from the
// Sun), never the Sun itself.
TEST(Chart, AnyVargaAndTheCombustMark) {
  planets::Positions p =
      support::MadePositions(343.2, {256.28, 196.7, 303.93, 247.68, 1.39, 217.43, 16.55, 101.2, 281.2},
                              {Graha::Saturn, Graha::Rahu, Graha::Ketu});
  for (planets::GrahaPosition& g : p.grahas)
    g.combust = planets::IsCombust(g.graha, g.place.longitude, p[Graha::Sun].place.longitude, g.retrograde);
  for (const zodiac::Varga varga : zodiac::kVargas) {
    SCOPED_TRACE(std::string(zodiac::Key(varga)));
    const Chart c = chart::Describe(Layout::NorthIndian, p, varga);
    EXPECT_EQ(c.varga, varga);
    EXPECT_EQ(Holding(c, kAscendant)->sign, zodiac::SignIn(varga, 343.2));
    EXPECT_EQ(Holding(c, kAscendant)->house, 1);
    for (const planets::GrahaPosition& g : p.grahas) {
      const chart::Place* place = Holding(c, g.graha);
      ASSERT_NE(place, nullptr);
      EXPECT_EQ(place->sign, zodiac::SignIn(varga, g.place.longitude));
      for (const Body& body : place->bodies)
        if (body.graha == g.graha) {
          EXPECT_EQ(body.combust, g.graha == Graha::Mercury);
        }
    }
  }
  // D10: the ascendant 13°12' Pisces (even) is in its fifth part, counted
  // from Pisces's ninth sign, Scorpio: Pisces.
  const Chart d10 = chart::Describe(Layout::SouthIndian, p, zodiac::Varga::D10);
  EXPECT_EQ(d10.title, "Dasamsa");
  EXPECT_EQ(chart::Title(d10), "Dasamsa");
  EXPECT_EQ(d10.division, chart::Division::Navamsa);
  EXPECT_EQ(Holding(d10, kAscendant)->sign, Sign::Pisces);
  EXPECT_EQ(chart::Title(chart::Describe(Layout::SouthIndian, p, zodiac::Varga::D9)), "Navamsa");
  EXPECT_EQ(chart::Describe(Layout::SouthIndian, p, zodiac::Varga::D1).places[0].bodies,
            chart::Describe(Layout::SouthIndian, p).places[0].bodies);

  const Chart rasi = chart::Describe(Layout::SouthIndian, p);
  const chart::Place* sagittarius = Holding(rasi, Graha::Mercury);
  ASSERT_EQ(sagittarius->bodies.size(), 2u);
  EXPECT_EQ(chart::Label(sagittarius->bodies[0]), "Su 16°16'");
  EXPECT_EQ(chart::Label(sagittarius->bodies[1]), "Me 7°40'C");
  EXPECT_EQ(chart::Label({Graha::Venus, "1°02'", true, true}), "Ve 1°02'RC");
}

TEST(Chart, DegreeTextTruncatesWithinTheSign) {
  EXPECT_EQ(chart::DegreeText(0), "0\u00B000'");
  EXPECT_EQ(chart::DegreeText(45.9999), "15\u00B059'");
  EXPECT_EQ(chart::DegreeText(359.99999999), "29\u00B059'");
  EXPECT_EQ(chart::DegreeText(3 + 20 / 60.0), "3\u00B020'");
}

TEST(Chart, LayoutKeys) {
  for (Layout layout : {Layout::SouthIndian, Layout::NorthIndian})
    EXPECT_EQ(chart::LayoutOfKey(chart::LayoutKey(layout)), layout);
  EXPECT_EQ(chart::LayoutOfKey("north"), Layout::SouthIndian);
  EXPECT_EQ(chart::LayoutOfKey(""), Layout::SouthIndian);
}

// The varga comes back from the settings, where anyone may have written
// anything: only a key exactly as written gives its varga.
TEST(Chart, VargaKeys) {
  for (const zodiac::Varga varga : zodiac::kVargas) EXPECT_EQ(chart::VargaOfKey(zodiac::Key(varga)), varga);
  using namespace std::string_view_literals;
  for (const std::string_view stored :
       {""sv, "d10"sv, " D10"sv, "D10 "sv, "D10\0"sv, "D1O"sv, "D"sv, "D0"sv, "D100"sv, "D-10"sv, "10"sv,
        "Dasamsa"sv, "D\u0967\u0966"sv, "D99999999999999999999"sv, "D10D10"sv})
    EXPECT_EQ(chart::VargaOfKey(stored), zodiac::Varga::D9) << stored;
  EXPECT_EQ(chart::VargaOfKey(std::string(1 << 16, 'D')), zodiac::Varga::D9);
}

}  // namespace
