// The tithi, yoga and karana of longitudes worked by hand, on and beside every
// kind of boundary; the names in their traditional order; the weekday of
// known dates and the vara before sunrise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panchanga/Panchanga.h"

using namespace panchanga;

namespace {

struct AngaCase {
  const char* name;
  double moon, sun;
  int tithi;
  Paksha paksha;
  TithiName tithiName;
  int karana;
  Karana karanaName;
};

class Angas_ : public testing::TestWithParam<AngaCase> {};

// E = (Moon - Sun) mod 360: tithi floor(E / 12) + 1, karana floor(E / 6) + 1.
TEST_P(Angas_, TithiAndKaranaOfTheElongation) {
  const AngaCase& c = GetParam();
  const Angas a = AngasAt(c.moon, c.sun);
  EXPECT_EQ(a.tithi, c.tithi);
  EXPECT_EQ(a.paksha, c.paksha);
  EXPECT_EQ(a.tithiName, c.tithiName);
  EXPECT_EQ(a.karana, c.karana);
  EXPECT_EQ(a.karanaName, c.karanaName);
}

using enum Paksha;
using enum TithiName;
using enum Karana;

INSTANTIATE_TEST_SUITE_P(
    Boundaries, Angas_,
    testing::Values(
        AngaCase{"new_moon_E_0", 100, 100, 1, Shukla, Pratipada, 1, Kimstughna},
        AngaCase{"E_6_second_karana", 106, 100, 1, Shukla, Pratipada, 2, Bava},
        AngaCase{"E_just_below_12", 111.999, 100, 1, Shukla, Pratipada, 2, Bava},
        AngaCase{"E_12_exactly", 112, 100, 2, Shukla, Dwitiya, 3, Balava},
        AngaCase{"E_12_less_a_rounding", 12 - 1e-12, 0, 2, Shukla, Dwitiya, 3, Balava},
        AngaCase{"E_130_Ekadashi", 130, 0, 11, Shukla, Ekadashi, 22, Vishti},
        AngaCase{"E_just_below_180_Purnima", 279.999, 100, 15, Shukla, Purnima, 30, Bava},
        AngaCase{"full_moon_E_180", 280, 100, 16, Krishna, Pratipada, 31, Balava},
        AngaCase{"E_336_last_movable", 336, 0, 29, Krishna, Chaturdashi, 57, Vishti},
        AngaCase{"E_342_Shakuni", 342, 0, 29, Krishna, Chaturdashi, 58, Shakuni},
        AngaCase{"E_348_Amavasya_across_0", 8, 20, 30, Krishna, Amavasya, 59, Chatushpada},
        AngaCase{"E_354_Naga", 354, 0, 30, Krishna, Amavasya, 60, Naga},
        AngaCase{"E_359_99", 359.99, 0, 30, Krishna, Amavasya, 60, Naga},
        AngaCase{"E_360_less_a_rounding_wraps", 0, 1e-12, 1, Shukla, Pratipada, 1, Kimstughna},
        AngaCase{"longitudes_beyond_the_circle", 725, 355, 1, Shukla, Pratipada, 2, Bava}),
    [](const testing::TestParamInfo<AngaCase>& info) { return std::string(info.param.name); });

// Every half-tithi from 2 to 57 is the next of the seven movable karanas.
TEST(Karana, TheMovableKaranasGoRoundEightTimes) {
  const Karana movable[] = {Bava, Balava, Kaulava, Taitila, Gara, Vanija, Vishti};
  for (int k = 2; k <= 57; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(KaranaOf(k), movable[(k - 2) % 7]);
    // and the longitudes give it from the start of the half-tithi to its end
    EXPECT_EQ(AngasAt(6.0 * (k - 1), 0).karana, k);
    EXPECT_EQ(AngasAt(6.0 * k - 1e-6, 0).karana, k);
  }
}

// (Moon + Sun) mod 360 in parts of 13°20': each part from its first minute of
// arc, written in degrees and minutes, to just below the next.
TEST(Yoga, EachPartOfThirteenDegreesTwentyMinutes) {
  for (int k = 0; k < kYogaCount; ++k) {
    SCOPED_TRACE(k);
    const int arcMinutes = 800 * k;
    const double start = arcMinutes / 60 + (arcMinutes % 60) / 60.0;
    EXPECT_EQ(AngasAt(start, 0).yoga, k + 1);
    EXPECT_EQ(AngasAt(start / 2, start / 2).yoga, k + 1);  // the sum, not either longitude
    EXPECT_EQ(AngasAt(start - 1e-6, 0).yoga, k == 0 ? kYogaCount : k);
    EXPECT_EQ(AngasAt(start, 0).yogaName, YogaOf(k + 1));
  }
  EXPECT_EQ(AngasAt(350, 20).yoga, 1);  // 370 degrees is 10
  EXPECT_EQ(AngasAt(350, 20).yogaName, Yoga::Vishkambha);
}

// The names in their traditional order, for the integrations that index them.
TEST(Names, InTheirOrder) {
  std::vector<std::string> tithis, yogas, karanas, varas, weekdays;
  for (int t = 1; t <= kTithiCount; ++t)
    tithis.push_back(std::string(Name(PakshaOf(t))) + " " + std::string(Name(TithiNameOf(t))));
  for (int y = 1; y <= kYogaCount; ++y) yogas.emplace_back(Name(YogaOf(y)));
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 58, 59, 60}) karanas.emplace_back(Name(KaranaOf(k)));
  for (int v = 0; v < kVaraCount; ++v) {
    varas.emplace_back(Name(static_cast<Vara>(v)));
    weekdays.emplace_back(Weekday(static_cast<Vara>(v)));
  }
  const std::vector<std::string> expectedTithis = {
      "Shukla Pratipada",  "Shukla Dwitiya",     "Shukla Tritiya",    "Shukla Chaturthi", "Shukla Panchami",
      "Shukla Shashthi",   "Shukla Saptami",     "Shukla Ashtami",    "Shukla Navami",    "Shukla Dashami",
      "Shukla Ekadashi",   "Shukla Dwadashi",    "Shukla Trayodashi", "Shukla Chaturdashi", "Shukla Purnima",
      "Krishna Pratipada", "Krishna Dwitiya",    "Krishna Tritiya",   "Krishna Chaturthi", "Krishna Panchami",
      "Krishna Shashthi",  "Krishna Saptami",    "Krishna Ashtami",   "Krishna Navami",   "Krishna Dashami",
      "Krishna Ekadashi",  "Krishna Dwadashi",   "Krishna Trayodashi", "Krishna Chaturdashi", "Krishna Amavasya"};
  const std::vector<std::string> expectedYogas = {
      "Vishkambha", "Priti",   "Ayushman", "Saubhagya", "Shobhana",  "Atiganda", "Sukarma",
      "Dhriti",     "Shula",   "Ganda",    "Vriddhi",   "Dhruva",    "Vyaghata", "Harshana",
      "Vajra",      "Siddhi",  "Vyatipata", "Variyan",  "Parigha",   "Shiva",    "Siddha",
      "Sadhya",     "Shubha",  "Shukla",   "Brahma",    "Indra",     "Vaidhriti"};
  const std::vector<std::string> expectedKaranas = {"Kimstughna", "Bava",   "Balava",  "Kaulava",     "Taitila", "Gara",
                                                    "Vanija",     "Vishti", "Shakuni", "Chatushpada", "Naga"};
  const std::vector<std::string> expectedVaras = {"Ravivara",  "Somavara",   "Mangalavara", "Budhavara",
                                                  "Guruvara",  "Shukravara", "Shanivara"};
  const std::vector<std::string> expectedWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
  EXPECT_EQ(tithis, expectedTithis);
  EXPECT_EQ(yogas, expectedYogas);
  EXPECT_EQ(karanas, expectedKaranas);
  EXPECT_EQ(varas, expectedVaras);
  EXPECT_EQ(weekdays, expectedWeekdays);
}

// Weekdays of dates every calendar agrees on; a birth before sunrise belongs
// to the weekday before, Sunday's before-sunrise to Saturday.
TEST(Vara, WeekdayOfTheDateAndTheDayBeforeSunrise) {
  struct Case {
    engine::CivilDate date;
    Vara weekday;
  };
  const Case cases[] = {
      {{1900, 1, 1}, Vara::Somavara},    // a Monday
      {{1947, 8, 15}, Vara::Shukravara},  // a Friday
      {{1969, 7, 20}, Vara::Ravivara},    // the Moon landing, a Sunday
      {{2000, 1, 1}, Vara::Shanivara},    // a Saturday
      {{2000, 2, 29}, Vara::Mangalavara},  // a Tuesday
      {{2024, 4, 8}, Vara::Somavara},     // the eclipse, a Monday
      {{2025, 3, 14}, Vara::Shukravara},  // the lunar eclipse, a Friday
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
    EXPECT_EQ(WeekdayOf(c.date), c.weekday);
    EXPECT_EQ(VaraOf(c.date, false), c.weekday);
    EXPECT_EQ(VaraOf(c.date, true), static_cast<Vara>((static_cast<int>(c.weekday) + 6) % 7));
  }
  EXPECT_EQ(VaraOf({1969, 7, 20}, true), Vara::Shanivara);
}

}  // namespace
