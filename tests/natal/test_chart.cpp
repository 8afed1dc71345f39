// The natal chart made from a reading: its moment on one clock, its place
// with signed coordinates, the engine's results as values, the grahas.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Ephemeris.h"
#include "natal/Chart.h"

namespace {

using engine::CivilDate;

constexpr CivilDate kToday{2026, 12, 14};

birth::BirthInput Input(CivilDate date, int hour, int minute, birth::Latitude lat, birth::Longitude lon,
                        birth::Zone zone, bool dst = false) {
  birth::BirthInput input;
  input.name = "Asha";
  input.date = date;
  input.hour = hour;
  input.minute = minute;
  input.latitude = lat;
  input.longitude = lon;
  input.zone = zone;
  input.dst = dst;
  return input;
}

// New Delhi, 1 January 2000, 12:00, zone 5:30.
birth::BirthInput Delhi() { return Input({2000, 1, 1}, 12, 0, {28, 37, true}, {77, 13, true}, {5, 30}); }

moment::UtcMinute Utc(CivilDate date, int hour, int minute) {
  return moment::DaysSinceEpoch(date) * moment::kMinutesPerDay + hour * 60 + minute;
}

TEST(NatalChart, TakesTheEnginesResultsAsValues) {
  const birth::Reading reading = birth::Calculate(Delhi(), kToday);
  ASSERT_TRUE(reading.Complete());
  const natal::Chart chart = natal::Make(reading);
  ASSERT_TRUE(chart.ok);
  const engine::EngineState& s = reading.engine;
  EXPECT_EQ(chart.ascendantSign, s.AscendantSign);
  EXPECT_EQ(chart.ascendantDegrees, s.Ascendant);
  EXPECT_EQ(chart.ayanamsaDegrees, -s.Ayanamsa);
  EXPECT_EQ(chart.moon.longitudeDegrees, s.MoonLongitude);
  EXPECT_EQ(chart.moon.values.nakshatra, s.MoonOutputs.nakshatra);
  EXPECT_EQ(chart.topocentricMoon.longitudeDegrees, s.TopoMoonLongitude);
  EXPECT_EQ(chart.balanceDifference, s.DashaBalanceSpan);
  ASSERT_TRUE(chart.periods);
  EXPECT_EQ(chart.periods->birthLord, s.MoonOutputs.periodsAtBirth->major);
  // The grahas are the planets' own for the record, to the last bit.
  ASSERT_TRUE(chart.grahas && chart.grahas->ok);
  const planets::Positions direct = planets::Compute(s);
  for (std::size_t i = 0; i < direct.grahas.size(); ++i)
    EXPECT_EQ(chart.grahas->grahas[i].place.longitude, direct.grahas[i].place.longitude);
}

TEST(NatalChart, MomentAndPlaceCarryTheirSignsAndUnits) {
  struct Case {
    const char* name;
    birth::BirthInput input;
    moment::UtcMinute minute;
    int offset;
    double latitude, longitude;
  };
  const Case cases[] = {
      {"Delhi", Delhi(), Utc({2000, 1, 1}, 6, 30), 330, 28 + 37 / 60.0, 77 + 13 / 60.0},
      // Sao Paulo with daylight saving: west and south are negative.
      {"SaoPaulo", Input({1975, 7, 15}, 6, 45, {23, 33, false}, {46, 38, false}, {3, 0}, true),
       Utc({1975, 7, 15}, 8, 45), -120, -(23 + 33 / 60.0), -(46 + 38 / 60.0)},
      // A zone ahead of universal time at a west longitude.
      {"AheadInTheWest", Input({2010, 6, 1}, 0, 15, {0, 30, false}, {0, 10, false}, {1, 0, birth::ZoneDirection::Ahead}),
       Utc({2010, 5, 31}, 23, 15), 60, -0.5, -(10 / 60.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const natal::Chart chart = natal::Make(birth::Calculate(c.input, kToday));
    ASSERT_TRUE(chart.ok);
    EXPECT_EQ(chart.moment.minute, c.minute);
    EXPECT_EQ(chart.moment.enteredOffsetMinutes, c.offset);
    EXPECT_EQ(chart.moment.OffsetMinutes(), c.offset);
    EXPECT_EQ(chart.moment.clock.Read(chart.moment.minute),
              (moment::LocalTime{c.input.date, c.input.hour, c.input.minute}));
    EXPECT_NEAR(chart.moment.julianDayUT, moment::JulianDayOf(c.minute), 1e-9);
    EXPECT_NEAR(chart.place.latitudeDegrees, c.latitude, 1e-9);
    EXPECT_NEAR(chart.place.longitudeDegrees, c.longitude, 1e-9);
    // Terrestrial time runs ahead of universal time by the library's delta T:
    // some 45 seconds in 1975, 66 in 2000, 66 in 2010.
    const double deltaT = (chart.moment.julianDayTT - chart.moment.julianDayUT) * 86400;
    EXPECT_GT(deltaT, 40);
    EXPECT_LT(deltaT, 70);
  }
}

TEST(NatalChart, ShowsTimesInThePlacesClocksWhereTheAtlasGaveThem) {
  // New York, 01:30 on 2 April 2000: the clocks went forward at 02:00.
  birth::Reading reading =
      birth::Calculate(Input({2000, 4, 2}, 1, 30, {40, 43, true}, {74, 0, false}, {5, 0}), kToday);
  reading.clocks = moment::PlaceClocks{-300, {{Utc({2000, 4, 2}, 7, 0), -240}, {Utc({2000, 10, 29}, 6, 0), -300}}};
  const natal::Chart chart = natal::Make(reading);
  EXPECT_TRUE(chart.moment.clock.FollowsPlace());
  EXPECT_EQ(chart.moment.OffsetMinutes(), -300);
  EXPECT_EQ(chart.moment.clock.Read(Utc({2000, 4, 2}, 10, 37)), (moment::LocalTime{{2000, 4, 2}, 6, 37}));
}

TEST(NatalChart, ARefusedBirthGivesNoChartAndSaysWhy) {
  birth::BirthInput input = Delhi();
  input.name.clear();
  const natal::Chart chart = natal::Make(birth::Calculate(input, kToday));
  EXPECT_FALSE(chart.ok);
  EXPECT_FALSE(chart.error.empty());
  EXPECT_FALSE(chart.grahas);
}

TEST(NatalChart, TakesNothingFromAStepThatFailed) {
  // A failed step leaves the record's fields as the calculation before left
  // them: the chart takes none of them, and places no grahas without both.
  for (const birth::Step step : {birth::Step::CalcAscendant, birth::Step::CalcMoon}) {
    birth::Reading reading = birth::Calculate(Delhi(), kToday);
    reading.faults.push_back({step, "Overflow"});
    const natal::Chart chart = natal::Make(reading);
    ASSERT_TRUE(chart.ok);
    EXPECT_EQ(chart.ascendantDegrees.has_value(), step != birth::Step::CalcAscendant);
    EXPECT_EQ(chart.moon.longitudeDegrees.has_value(), step != birth::Step::CalcMoon);
    EXPECT_EQ(chart.periods.has_value(), step != birth::Step::CalcMoon);
    EXPECT_FALSE(chart.grahas);
  }
}

TEST(NatalChart, AnotherNodeMovesOnlyTheNodes) {
  const natal::Chart mean = natal::Make(birth::Calculate(Delhi(), kToday));
  const natal::Chart trueNode = natal::WithNode(mean, planets::Node::True);
  ASSERT_TRUE(trueNode.grahas && trueNode.grahas->ok);
  EXPECT_EQ(trueNode.grahas->node, planets::Node::True);
  EXPECT_NE((*trueNode.grahas)[zodiac::Graha::Rahu].place.longitude, (*mean.grahas)[zodiac::Graha::Rahu].place.longitude);
  EXPECT_EQ((*trueNode.grahas)[zodiac::Graha::Saturn].place.longitude, (*mean.grahas)[zodiac::Graha::Saturn].place.longitude);
}

}  // namespace
