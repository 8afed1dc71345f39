// Where a sidereal longitude falls: the conversion from the tropical zodiac,
// the sign, nakshatra and pada, whole-sign house and navamsa, boundaries
// included.
#include <gtest/gtest.h>

#include <cmath>
#include "Births.h"
#include "engine/Ephemeris.h"
#include "planets/Planets.h"
#include "zodiac/Varga.h"

using namespace planets;

namespace {

// Degrees, minutes and seconds as a longitude arrives from a text.
constexpr double Dms(int degrees, int minutes, double seconds = 0) {
  return degrees + minutes / 60.0 + seconds / 3600.0;
}

// Degrees and minutes into a sign, the whole degrees added first.
constexpr double At(int sign, int degrees, int minutes) { return (30 * sign + degrees) + minutes / 60.0; }

TEST(Sidereal, AddsTheNegativeAyanamsaAndWraps) {
  struct Case {
    double tropical, ayanamsa, sidereal;
  };
  const Case cases[] = {
      {280.0, -23.85, 256.15},  {10.0, -23.85, 346.15}, {23.85, -23.85, 0.0},
      {359.9, 0.2, 0.1},        {360.0, 0.0, 0.0},      {-0.0, -0.0, 0.0},
      {720.5, -0.5, 0.0},       {1e-17, -1e-17, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tropical << " + " << c.ayanamsa);
    const double s = Sidereal(c.tropical, c.ayanamsa);
    EXPECT_NEAR(s, c.sidereal, 1e-12);
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 360.0);
  }
  EXPECT_LT(Sidereal(360.0, -1e-14), 360.0);  // just below a whole circle stays below it
}

TEST(Placement, SignNakshatraPadaHouseAndNavamsa) {
  engine::EngineState state;
  engine::LoadMoonTables(state);
  struct Case {
    const char* name;
    double longitude;
    int ascendantSign;
    const char* text;
    int sign;
    const char* nakshatra;
    int pada, house, navamsa;
  };
  const Case cases[] = {
      {"the first point", 0.0, 0, "0° 0' 0\" Ari", 0, "Ashwini", 1, 1, 0},
      {"just before 3°20'", Dms(3, 19, 59.999), 0, "3° 19' 59\" Ari", 0, "Ashwini", 1, 1, 0},
      {"3°20' exactly", Dms(3, 20), 0, "3° 20' 0\" Ari", 0, "Ashwini", 2, 1, 1},
      {"13°20', the second nakshatra", Dms(13, 20), 11, "13° 20' 0\" Ari", 0, "Bharani", 1, 2, 4},
      {"23°20' in Taurus", At(1, 23, 20), 1, "23° 20' 0\" Tau", 1, "Mrigasira", 1, 1, 4},
      {"the last second of Aries", Dms(29, 59, 59), 0, "29° 59' 59\" Ari", 0, "Krittika", 1, 1, 8},
      {"30° exactly", 30.0, 0, "0° 0' 0\" Tau", 1, "Krittika", 2, 2, 9},
      {"26°40' in Cancer", At(3, 26, 40), 3, "26° 40' 0\" Can", 3, "Ashlesha", 4, 1, 11},
      {"Leo begins a new round", 120.0, 8, "0° 0' 0\" Leo", 4, "Magha", 1, 9, 0},
      {"Sagittarius 3°20'", At(8, 3, 20), 4, "3° 20' 0\" Sag", 8, "Moola", 2, 5, 1},
      // The nearest double lies just below 16°40': the engine's text truncates
      // it, its nakshatra arithmetic and the navamsa count it on the boundary.
      {"Scorpio 16°40'", At(7, 16, 40), 0, "16° 39' 59\" Sco", 7, "Jyeshtha", 1, 8, 8},
      {"the end of the circle", 359.9999999, 0, "29° 59' 59\" Pis", 11, "Revati", 4, 12, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Placement p = Place(c.longitude, zodiac::SignAt(c.ascendantSign));
    EXPECT_EQ(engine::FormatLongitude(state, p.longitude), c.text);  // as the engine writes it
    EXPECT_EQ(p.sign, zodiac::SignAt(c.sign));
    EXPECT_EQ(zodiac::Name(p.nakshatra), c.nakshatra);
    EXPECT_EQ(p.pada, c.pada);
    EXPECT_EQ(p.house, c.house);
    EXPECT_EQ(p.Navamsa(), zodiac::SignAt(c.navamsa));
    EXPECT_EQ(p.In(zodiac::Varga::D1), p.sign);
  }
}

// The navamsa is the zodiac's D9: nine parts of 3°20' in each sign, each
// mapped onto a whole sign counted on from Aries.
zodiac::Sign NavamsaOf(double longitude) { return zodiac::SignIn(zodiac::Varga::D9, longitude); }
double NavamsaLongitude(double longitude) { return zodiac::PlaceIn(zodiac::Varga::D9, longitude).Longitude(); }

TEST(Navamsa, EveryBoundaryWrittenInDegreesAndMinutesBelongsToTheLaterPart) {
  // The 108 parts of the circle, each boundary as degrees and minutes of its
  // sign: the navamsa signs run on from Aries through the circle nine times.
  for (int part = 0; part < 108; ++part) {
    const int sign = part / 9, minutes = (part % 9) * 200;  // 3°20' = 200'
    const double longitude = 30 * sign + Dms(minutes / 60, minutes % 60);
    SCOPED_TRACE(testing::Message() << "part " << part << " at " << longitude);
    EXPECT_EQ(NavamsaOf(longitude), zodiac::SignAt(part));
    EXPECT_DOUBLE_EQ(NavamsaLongitude(longitude), 30.0 * (part % 12));
    if (part > 0) {
      EXPECT_EQ(NavamsaOf(longitude - 1e-6), zodiac::SignAt(part + 107));  // 0.0036" before
    }
  }
  // Nine times the longitude within the part: 1°40' into a part is 15°.
  EXPECT_NEAR(NavamsaLongitude(Dms(1, 40)), 15.0, 1e-9);
  EXPECT_NEAR(NavamsaLongitude(359.0), 330.0 + 21.0, 1e-9);
  EXPECT_LT(NavamsaLongitude(std::nextafter(30.0, 0.0)), 270.0);  // stays in Aries' last part
  EXPECT_EQ(NavamsaOf(std::nextafter(30.0, 0.0)), zodiac::Sign::Sagittarius);
}

// Each orb on either side of the Sun, at the orb itself (combust), a hair
// beyond (not), across 0° Aries, and the retrograde orbs of Mercury and Venus.
TEST(Combustion, OrbsEitherSideOfTheSun) {
  struct Case {
    Graha graha;
    double longitude, sun;
    bool retrograde, combust;
  };
  constexpr double kHair = 1e-9;
  const Case cases[] = {
      {Graha::Moon, 112, 100, false, true},           {Graha::Moon, 112 + kHair, 100, false, false},
      {Graha::Moon, 88, 100, false, true},            {Graha::Moon, 88 - kHair, 100, false, false},
      {Graha::Mars, 357, 14, false, true},            {Graha::Mars, 357 - kHair, 14, false, false},
      {Graha::Mars, 7, 350, false, true},             {Graha::Mars, 7 + kHair, 350, false, false},
      {Graha::Mercury, 214, 200, false, true},        {Graha::Mercury, 214 + kHair, 200, false, false},
      {Graha::Mercury, 212, 200, true, true},         {Graha::Mercury, 213, 200, true, false},
      {Graha::Mercury, 186, 200, false, true},        {Graha::Mercury, 187, 200, true, false},
      {Graha::Jupiter, 11, 0, false, true},           {Graha::Jupiter, 11 + kHair, 0, false, false},
      {Graha::Jupiter, 349, 0, true, true},           {Graha::Jupiter, 349 - kHair, 0, true, false},
      {Graha::Venus, 50, 40, false, true},            {Graha::Venus, 50 + kHair, 40, false, false},
      {Graha::Venus, 48, 40, true, true},             {Graha::Venus, 49, 40, true, false},
      {Graha::Venus, 31, 40, false, true},            {Graha::Venus, 31, 40, true, false},
      {Graha::Saturn, 315, 300, true, true},          {Graha::Saturn, 315 + kHair, 300, false, false},
      {Graha::Saturn, 300, 300, false, true},         {Graha::Saturn, 120, 300, false, false},
      // never: whatever the distance
      {Graha::Sun, 100, 100, false, false},           {Graha::Rahu, 100.5, 100, true, false},
      {Graha::Ketu, 99.5, 100, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << zodiac::Name(c.graha) << " at " << c.longitude << ", the Sun at " << c.sun
                                    << (c.retrograde ? ", retrograde" : ""));
    EXPECT_EQ(IsCombust(c.graha, c.longitude, c.sun, c.retrograde), c.combust);
  }
  EXPECT_FALSE(CombustionOrb(Graha::Sun, false) || CombustionOrb(Graha::Rahu, true) || CombustionOrb(Graha::Ketu, true));
  EXPECT_EQ(CombustionOrb(Graha::Mercury, true), 12);
  EXPECT_EQ(CombustionOrb(Graha::Venus, true), 8);
}

TEST(House, WholeSignsFromTheAscendant) {
  struct Case {
    int sign, ascendant, house;
  };
  const Case cases[] = {{0, 0, 1}, {11, 0, 12}, {0, 11, 2}, {3, 9, 7}, {9, 3, 7}, {5, 6, 12}};
  for (const Case& c : cases)
    EXPECT_EQ(Place(30.0 * c.sign, zodiac::SignAt(c.ascendant)).house, c.house) << c.sign << " from " << c.ascendant;
}

}  // namespace
