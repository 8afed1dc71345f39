#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <string>
#include <vector>

#include "zodiac/Varga.h"
#include "zodiac/Zodiac.h"

namespace {

using zodiac::Sign;
using zodiac::Varga;

TEST(Signs, CountHousesAndNthFromAnySign) {
  EXPECT_EQ(zodiac::HouseFrom(Sign::Aries, Sign::Aries), 1);
  EXPECT_EQ(zodiac::HouseFrom(Sign::Pisces, Sign::Aries), 12);
  EXPECT_EQ(zodiac::HouseFrom(Sign::Aries, Sign::Pisces), 2);
  EXPECT_EQ(zodiac::HouseFrom(Sign::Cancer, Sign::Capricorn), 7);
  EXPECT_EQ(zodiac::Nth(Sign::Scorpio, 9), Sign::Cancer);
  EXPECT_EQ(zodiac::Nth(Sign::Aries, 12), Sign::Pisces);
  for (int from = 0; from < zodiac::kSignCount; ++from)
    for (int n = 1; n <= 12; ++n)
      EXPECT_EQ(zodiac::HouseFrom(zodiac::Nth(zodiac::SignAt(from), n), zodiac::SignAt(from)), n);
  EXPECT_EQ(zodiac::SignAt(-1), Sign::Pisces);
  EXPECT_EQ(zodiac::SignAt(25), Sign::Taurus);
}

TEST(Signs, OfALongitudeWithItsEnds) {
  EXPECT_EQ(zodiac::SignOf(0), Sign::Aries);
  EXPECT_EQ(zodiac::SignOf(29.999999), Sign::Aries);
  EXPECT_EQ(zodiac::SignOf(30), Sign::Taurus);
  EXPECT_EQ(zodiac::SignOf(359.9999), Sign::Pisces);
  EXPECT_EQ(zodiac::SignOf(360), Sign::Pisces);  // a rounding at the end of the circle
  EXPECT_EQ(zodiac::SignOf(-1e-12), Sign::Aries);
  EXPECT_DOUBLE_EQ(zodiac::DegreesInSign(345.5), 15.5);
}

TEST(Signs, KindsAndNames) {
  EXPECT_TRUE(zodiac::IsOdd(Sign::Aries));
  EXPECT_FALSE(zodiac::IsOdd(Sign::Taurus));
  EXPECT_EQ(zodiac::ElementOf(Sign::Scorpio), zodiac::Element::Water);
  EXPECT_EQ(zodiac::ElementOf(Sign::Sagittarius), zodiac::Element::Fire);
  EXPECT_EQ(zodiac::QualityOf(Sign::Capricorn), zodiac::Quality::Movable);
  EXPECT_EQ(zodiac::QualityOf(Sign::Aquarius), zodiac::Quality::Fixed);
  EXPECT_EQ(zodiac::QualityOf(Sign::Pisces), zodiac::Quality::Dual);
  std::string abbrevs;
  for (int s = 0; s < zodiac::kSignCount; ++s) {
    const Sign sign = zodiac::SignAt(s);
    abbrevs += zodiac::Abbrev(sign);
    EXPECT_EQ(zodiac::Name(sign).substr(0, 3), zodiac::Abbrev(sign));  // the sign table's lookup key
  }
  EXPECT_EQ(abbrevs, "AriTauGemCanLeoVirLibScoSagCapAquPis");
}

TEST(Nakshatras, PlaceAndLord) {
  EXPECT_EQ(zodiac::NakshatraOf(0), (zodiac::NakshatraPlace{0, 1}));
  EXPECT_EQ(zodiac::NakshatraOf(40.0 / 3), (zodiac::NakshatraPlace{1, 1}));  // 13°20'
  EXPECT_EQ(zodiac::NakshatraOf(13.3), (zodiac::NakshatraPlace{0, 4}));
  EXPECT_EQ(zodiac::NakshatraOf(359.99), (zodiac::NakshatraPlace{26, 4}));
  EXPECT_EQ(zodiac::NakshatraOf(360).index, 27);  // names none
  EXPECT_EQ(zodiac::Name(zodiac::Nakshatra::Revati), "Revati");
  EXPECT_EQ(zodiac::LordOf(zodiac::Nakshatra::Ashwini), zodiac::Graha::Ketu);
  EXPECT_EQ(zodiac::LordOf(zodiac::Nakshatra::Bharani), zodiac::Graha::Venus);
  EXPECT_EQ(zodiac::LordOf(zodiac::Nakshatra::Revati), zodiac::Graha::Mercury);
}

TEST(Grahas, NamesAndTheDashaOrder) {
  std::string lords;
  double years = 0;
  for (int lord = 0; lord < zodiac::kGrahaCount; ++lord) {
    lords += zodiac::Abbrev(zodiac::DashaLord(lord));
    years += zodiac::kDashaYears[static_cast<std::size_t>(lord)];
  }
  EXPECT_EQ(lords, "KeVeSuMoMaRaJuSaMe");
  EXPECT_EQ(years, 120);
  EXPECT_EQ(zodiac::Name(zodiac::Graha::Saturn), "Saturn");
  EXPECT_TRUE(zodiac::IsNode(zodiac::Graha::Ketu));
  EXPECT_FALSE(zodiac::IsNode(zodiac::Graha::Moon));
}

// Worked by hand from the rules (a part is the sign's 30 degrees divided by
// the varga's number, counted from the sign its rule gives), one column per
// varga in D1 D2 D3 D4 D7 D9 D10 D12 D16 D20 D24 D27 D30 D40 D45 D60 order.
struct VargaCase {
  const char* what;
  double longitude;
  std::array<Sign, zodiac::kVargaCount> signs;
};

using enum zodiac::Sign;
const VargaCase kVargaCases[] = {
    // Aries (odd, fire, movable) 10°: on the boundary of several parts, which
    // belongs to the later one.
    {"Aries 10°", 10,
     {Aries, Leo, Leo, Cancer, Gemini, Cancer, Cancer, Leo, Virgo, Libra, Aries, Capricorn, Sagittarius, Taurus,
      Cancer, Sagittarius}},
    // Scorpio (even, water, fixed) 29°: the last parts.
    {"Scorpio 29°", 7 * 30 + 29,
     {Scorpio, Leo, Cancer, Leo, Scorpio, Pisces, Aries, Libra, Scorpio, Cancer, Gemini, Pisces, Scorpio,
      Sagittarius, Pisces, Virgo}},
    // Gemini (odd, air, dual) 3°.
    {"Gemini 3°", 2 * 30 + 3,
     {Gemini, Leo, Gemini, Gemini, Gemini, Libra, Cancer, Cancer, Capricorn, Libra, Libra, Sagittarius, Aries, Leo,
      Aries, Sagittarius}},
    // Taurus (even, earth, fixed) 15°: the second half of an even sign is Leo.
    {"Taurus 15°", 45,
     {Taurus, Leo, Virgo, Scorpio, Aquarius, Taurus, Gemini, Scorpio, Aries, Libra, Cancer, Leo, Pisces, Gemini,
      Gemini, Scorpio}},
};

TEST(Vargas, WorkedByHand) {
  for (const VargaCase& c : kVargaCases)
    for (Varga v : zodiac::kVargas)
      EXPECT_EQ(zodiac::SignIn(v, c.longitude), c.signs[static_cast<std::size_t>(zodiac::Index(v))])
          << c.what << " in " << zodiac::Key(v) << " (" << zodiac::Name(v) << ")";
}

TEST(Vargas, TrimsamsaBoundaries) {
  struct {
    double degrees;
    Sign odd, even;
  } const rows[] = {{0, Aries, Taurus},        {4.99, Aries, Taurus},   {5, Aquarius, Virgo},
                    {11.99, Sagittarius, Virgo}, {12, Sagittarius, Pisces}, {18, Gemini, Pisces},
                    {20, Gemini, Capricorn},  {25, Libra, Scorpio},    {29.999, Libra, Scorpio}};
  for (const auto& r : rows) {
    EXPECT_EQ(zodiac::SignIn(Varga::D30, 4 * 30 + r.degrees), r.odd) << "Leo " << r.degrees;
    EXPECT_EQ(zodiac::SignIn(Varga::D30, 11 * 30 + r.degrees), r.even) << "Pisces " << r.degrees;
  }
}

// The navamsa and the twelfth part as their plain arithmetic has them: the
// navamsa sign is floor(L / (10/3)) mod 12, the dwadasamsa the sign plus
// floor(2.5-degree parts); away from boundaries the rules must agree.
TEST(Vargas, NavamsaAndDwadasamsaAgreeWithTheirArithmetic) {
  for (int i = 0; i < 36000; ++i) {
    const double lon = i / 100.0 + 0.003;
    const int navamsa = static_cast<int>(std::floor(lon * 3 / 10)) % 12;
    EXPECT_EQ(zodiac::Index(zodiac::SignIn(Varga::D9, lon)), navamsa) << lon;
    const int sign = static_cast<int>(lon / 30);
    const int twelfth = (sign + static_cast<int>(std::floor((lon - 30 * sign) / 2.5))) % 12;
    EXPECT_EQ(zodiac::Index(zodiac::SignIn(Varga::D12, lon)), twelfth) << lon;
  }
}

TEST(Vargas, BoundaryWithinToleranceBelongsToTheLaterPart) {
  // 3°20' written in degrees and minutes.
  const double written = 3 + 20.0 / 60;
  EXPECT_EQ(zodiac::SignIn(Varga::D9, written), Taurus);
  EXPECT_EQ(zodiac::SignIn(Varga::D9, written - 1e-10), Taurus);
  EXPECT_EQ(zodiac::SignIn(Varga::D9, written - 1e-6), Aries);
  // A part never leaves its sign, and the degrees stay within it.
  const zodiac::VargaPlace last = zodiac::PlaceIn(Varga::D9, 30 - 1e-12);
  EXPECT_EQ(last.sign, Sagittarius);
  EXPECT_LT(last.degrees, 30);
  EXPECT_NEAR(zodiac::PlaceIn(Varga::D9, 5).degrees, 15, 1e-9);  // halfway into the second part
  EXPECT_EQ(zodiac::PlaceIn(Varga::D1, 123.25).Longitude(), 123.25);
}

// All sixteen at once give SignIn's signs, on every part's boundary, a
// hair either side of it (inside and outside the tolerance) and between.
TEST(Vargas, AllAtOnceAgreeWithEachAlone) {
  std::vector<double> longitudes{0, 359.999999999, 360 - 1e-13};
  for (int sign = 0; sign < zodiac::kSignCount; ++sign)
    for (Varga v : zodiac::kVargas)
      for (int k = 0; k <= zodiac::Parts(v); ++k)
        for (double hair : {0.0, 1e-10, -1e-10, 1e-8, -1e-8, 0.1})
          longitudes.push_back(std::clamp(sign * 30 + k * 30.0 / zodiac::Parts(v) + hair, 0.0, 360 - 1e-13));
  for (const int end : {5, 10, 12, 18, 20, 25})  // the trimsamsa's own boundaries
    for (double hair : {0.0, 1e-10, -1e-10, -1e-8}) longitudes.push_back(4 * 30 + end + hair);
  for (int i = 0; i < 3600; ++i) longitudes.push_back(i / 10.0 + 0.037);
  for (const double lon : longitudes) {
    const zodiac::VargaSigns all = zodiac::SignsIn(lon);
    for (Varga v : zodiac::kVargas)
      ASSERT_EQ(all[static_cast<std::size_t>(zodiac::Index(v))], zodiac::SignIn(v, lon))
          << std::setprecision(17) << lon << " in " << zodiac::Key(v);
  }
  EXPECT_TRUE(zodiac::IsVargottama(zodiac::SignsIn(1)));        // Aries in the Aries navamsa
  EXPECT_FALSE(zodiac::IsVargottama(zodiac::SignsIn(10)));      // Aries in the Cancer navamsa
  EXPECT_TRUE(zodiac::IsVargottama(zodiac::SignsIn(30 + 14)));  // Taurus's middle ninth
}

TEST(Vargas, KeysNamesAndParts) {
  std::string keys;
  for (Varga v : zodiac::kVargas) keys += std::string(zodiac::Key(v)) + " ";
  EXPECT_EQ(keys, "D1 D2 D3 D4 D7 D9 D10 D12 D16 D20 D24 D27 D30 D40 D45 D60 ");
  for (Varga v : zodiac::kVargas) EXPECT_EQ("D" + std::to_string(zodiac::Parts(v)), zodiac::Key(v));
  EXPECT_EQ(zodiac::Name(Varga::D10), "Dasamsa");
}

}  // namespace
