#include <gtest/gtest.h>

#include "CompleteTexts.h"
#include "birth/BirthData.h"
#include "engine/Ephemeris.h"

using namespace birth;

namespace {

TEST(ValidateBirthData, CompleteDataPasses) { EXPECT_TRUE(ValidateBirthData(Complete()).ok); }

TEST(ValidateBirthData, MissingFieldsInOrder) {
  struct Case {
    std::string BirthTexts::*field;
    const char* message;
    Field focus;
  };
  const Case order[] = {
      {&BirthTexts::name, "Please Enter Name", Field::Name},
      {&BirthTexts::zoneHour, "Please Enter Hour and Minute of Time Zone", Field::ZoneHour},
      {&BirthTexts::zoneMinute, "Please Enter Hour and Minute of Time Zone", Field::ZoneHour},
      {&BirthTexts::lonDeg, "Please Enter Degree of Longitude", Field::LonDeg},
      {&BirthTexts::lonMin, "Please Enter Minute of Longitude", Field::LonMin},
      {&BirthTexts::latDeg, "Please Enter Degree of Latitude", Field::LatDeg},
      {&BirthTexts::latMin, "Please Enter Minute of Latitude", Field::LatMin},
  };
  for (std::size_t i = 0; i < std::size(order); ++i) {
    // Blank this field and every later one: only this one is reported.
    BirthTexts t = Complete();
    t.day = "31";
    t.monthIndex = 1;  // an impossible date too: the calendar comes last
    for (std::size_t j = i; j < std::size(order); ++j) t.*order[j].field = "   ";
    const Verdict v = ValidateBirthData(t);
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.message, order[i].message);
    EXPECT_EQ(v.icon, Icon::Stop);
    EXPECT_EQ(v.field, order[i].focus);
    EXPECT_TRUE(v.moveFocus);
  }
}

TEST(ValidateBirthData, Calendar) {
  struct Case {
    int month;  // position, 0 = January
    const char* day;
    const char* year;
    const char* message;  // nullptr: passes
  };
  const Case cases[] = {
      {1, "29", "1904", nullptr}, {1, "29", "2000", nullptr}, {1, "29", "2048", nullptr},
      {1, "29", "1901", "Please Enter Correct Date Or Month!"},
      {1, "29", "1999", "Please Enter Correct Date Or Month!"},
      {1, "29", "2050", "Please Enter Correct Date Or Month!"},
      {1, "30", "2000", "Please Enter Correct Date Or Month!"},
      {1, "31", "1901", "Please Enter Correct Date Or Month!"},
      {3, "31", "1980", "Please Enter Correct Date Or Month !"},
      {5, "31", "1980", "Please Enter Correct Date Or Month !"},
      {8, "31", "1980", "Please Enter Correct Date Or Month !"},
      {10, "31", "1980", "Please Enter Correct Date Or Month !"},
      {0, "31", "1980", nullptr}, {2, "31", "1980", nullptr}, {4, "31", "1980", nullptr},
      {6, "31", "1980", nullptr}, {7, "31", "1980", nullptr}, {9, "31", "1980", nullptr},
      {11, "31", "1980", nullptr}, {3, "30", "1980", nullptr},
  };
  for (const auto& c : cases) {
    BirthTexts t = Complete();
    t.monthIndex = c.month;
    t.day = c.day;
    t.year = c.year;
    const Verdict v = ValidateBirthData(t);
    SCOPED_TRACE(std::to_string(c.month + 1) + "/" + c.day + "/" + c.year);
    if (!c.message) {
      EXPECT_TRUE(v.ok) << v.message;
      continue;
    }
    EXPECT_EQ(v.message, c.message);
    EXPECT_EQ(v.icon, Icon::Information);
    EXPECT_FALSE(v.moveFocus);
  }
}

TEST(ValidateBirthData, ImpossibleValuesAfterTheCalendar) {
  struct Case {
    std::string BirthTexts::*field;
    const char* text;
    const char* message;  // nullptr: passes
    Field focus;
  };
  const char* zone = "Please Enter Correct Hour and Minute of Time Zone";
  const char* lonD = "Please Enter Correct Degree of Longitude";
  const char* lonM = "Please Enter Correct Minute of Longitude";
  const char* latD = "Please Enter Correct Degree of Latitude";
  const char* latM = "Please Enter Correct Minute of Latitude";
  const Case cases[] = {
      {&BirthTexts::zoneHour, "14", nullptr, Field::None},
      {&BirthTexts::zoneHour, "-14", nullptr, Field::None},  // the picker's sign is dropped
      {&BirthTexts::zoneHour, "15", zone, Field::ZoneHour},
      {&BirthTexts::zoneHour, "-15", zone, Field::ZoneHour},
      {&BirthTexts::zoneMinute, "-30", nullptr, Field::None},
      {&BirthTexts::zoneMinute, "60", zone, Field::ZoneHour},
      {&BirthTexts::zoneHour, "5x", zone, Field::ZoneHour},
      {&BirthTexts::lonDeg, "180", nullptr, Field::None},
      {&BirthTexts::lonDeg, "181", lonD, Field::LonDeg},
      {&BirthTexts::lonDeg, "abc", lonD, Field::LonDeg},
      {&BirthTexts::lonDeg, "-5", lonD, Field::LonDeg},
      {&BirthTexts::lonMin, "60", lonM, Field::LonMin},
      {&BirthTexts::latDeg, "90", nullptr, Field::None},
      {&BirthTexts::latDeg, "99999", latD, Field::LatDeg},
      {&BirthTexts::latDeg, "91", latD, Field::LatDeg},
      {&BirthTexts::latMin, "75", latM, Field::LatMin},
      {&BirthTexts::latMin, "59.4", nullptr, Field::None},
      {&BirthTexts::latMin, "59.5", latM, Field::LatMin},  // rounds to 60
  };
  for (const auto& c : cases) {
    BirthTexts t = Complete();
    if (c.field == &BirthTexts::lonDeg && std::string(c.text) == "180") t.lonMin = "0";
    if (c.field == &BirthTexts::latDeg && std::string(c.text) == "90") t.latMin = "0";
    t.*c.field = c.text;
    const Verdict v = ValidateBirthData(t);
    SCOPED_TRACE(c.text);
    if (!c.message) {
      EXPECT_TRUE(v.ok) << v.message;
      continue;
    }
    EXPECT_EQ(v.message, c.message);
    EXPECT_EQ(v.field, c.focus);
    EXPECT_EQ(v.icon, Icon::Stop);
  }
  // 180 or 90 degrees with minutes lies nowhere.
  BirthTexts t = Complete();
  t.lonDeg = "180";
  t.lonMin = "1";
  EXPECT_EQ(ValidateBirthData(t).message, "Please Enter Correct Degree of Longitude");
  t = Complete();
  t.latDeg = "90";
  t.latMin = "30";
  EXPECT_EQ(ValidateBirthData(t).message, "Please Enter Correct Degree of Latitude");
}

TEST(CopyBirthData, MapsTrimsAndRounds) {
  BirthTexts t = Complete();
  t.name = "  Asha Rao ";
  t.monthIndex = 6;
  t.day = "15";
  t.year = "1975";
  t.hour = "6";
  t.minute = "45";
  t.zoneHour = "-5";
  t.zoneMinute = "-30";
  t.lonDeg = " 46 ";
  t.lonMin = "38";
  t.latDeg = "23.5";  // halves to even
  t.latMin = "2.5";
  t.east = false;
  t.north = false;
  t.dst = true;
  engine::EngineState s;
  CopyBirthData(t, s);
  EXPECT_EQ(s.BirthName, "Asha Rao");
  EXPECT_EQ(s.BirthMonth, 7);
  EXPECT_EQ(s.BirthDay, 15);
  EXPECT_EQ(s.BirthYear, 1975);
  EXPECT_EQ(s.BirthHour, 6);
  EXPECT_EQ(s.BirthMinute, 45);
  EXPECT_EQ(s.ZoneHour, 5);
  EXPECT_EQ(s.ZoneMinute, 30);
  EXPECT_EQ(s.LongDeg, 46);
  EXPECT_EQ(s.LongMin, 38);
  EXPECT_EQ(s.LatDeg, 24);
  EXPECT_EQ(s.LatMin, 2);
  EXPECT_FALSE(s.EastFlag);
  EXPECT_FALSE(s.NorthFlag);
  EXPECT_TRUE(s.DSTFlag);
}

TEST(CopyBirthData, AFailedConversionKeepsThePreviousValue) {
  engine::EngineState s;
  s.LatDeg = 28;
  BirthTexts t = Complete();
  t.latDeg = "99999";
  CopyBirthData(t, s);
  EXPECT_EQ(s.LatDeg, 28);
  EXPECT_EQ(s.LatMin, 37);  // the rows after it still run
}

}  // namespace

namespace {

// The zone boxes' convention, read and written in one place: a minus before
// the hours marks a zone ahead of universal time.
TEST(ZoneDirection, TheBoxesConvention) {
  EXPECT_EQ(ZoneDirectionOfText("-5"), ZoneDirection::Ahead);
  EXPECT_EQ(ZoneDirectionOfText("  -0"), ZoneDirection::Ahead);
  EXPECT_EQ(ZoneDirectionOfText("5"), ZoneDirection::FromLongitude);
  EXPECT_EQ(ZoneDirectionOfText(""), ZoneDirection::FromLongitude);
  EXPECT_EQ(ZoneDirectionOfText("5-"), ZoneDirection::FromLongitude);

  struct Case {
    int hours, minutes;
    ZoneDirection direction;
    const char* hourText;
    const char* minuteText;
  };
  const Case cases[] = {
      {5, 30, ZoneDirection::Ahead, "-5", "-30"},        // Indian Time, as the picker writes it
      {5, 0, ZoneDirection::Ahead, "-5", "0"},
      {0, 30, ZoneDirection::Ahead, "-0", "-30"},        // the hours still carry the direction
      {0, 0, ZoneDirection::Ahead, "0", "0"},            // a zero offset points nowhere
      {3, 30, ZoneDirection::FromLongitude, "3", "30"},  // Newfoundland
      {0, 0, ZoneDirection::FromLongitude, "0", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZoneHourText(c.hours, c.minutes, c.direction), c.hourText) << c.hours << ":" << c.minutes;
    EXPECT_EQ(ZoneMinuteText(c.minutes, c.direction), c.minuteText) << c.hours << ":" << c.minutes;
  }
}

// The zone's own direction: a zone ahead of universal time is ahead whatever
// the longitude; otherwise the hemisphere decides, as it always has.
TEST(ZoneDirection, UniversalTimeFromThePickersTexts) {
  struct Case {
    const char* name;
    const char* zoneHour;
    const char* zoneMinute;
    bool dst;
    const char* lonDeg;
    const char* lonMin;
    bool east;
    double universalHours;  // for a birth at 12:00 local time
  };
  const Case cases[] = {
      {"London summer, BST", "-1", "0", false, "0", "7", false, 11},
      {"London summer, GMT with DST", "0", "0", true, "0", "7", false, 11},
      {"Madrid winter, CET", "-1", "0", false, "3", "42", false, 11},
      {"Madrid summer, CET with DST", "-1", "0", true, "3", "42", false, 10},
      {"Madrid summer, CED", "-2", "0", false, "3", "42", false, 10},
      {"New York winter, EST", "5", "0", false, "74", "0", false, 17},
      {"New York summer, EST with DST", "5", "0", true, "74", "0", false, 16},
      {"Delhi, IST", "-5", "-30", false, "77", "13", true, 6.5},
      {"Delhi, typed without a sign", "5", "30", false, "77", "13", true, 6.5},
      {"Greenwich, ahead with a sign", "-1", "0", false, "0", "0", false, 11},
      {"Greenwich, no sign: the hemisphere rule", "1", "0", false, "0", "0", true, 13},
  };
  for (const auto& c : cases) {
    BirthTexts t = Complete();
    t.monthIndex = 6;
    t.day = "1";
    t.year = "1990";
    t.hour = "12";
    t.zoneHour = c.zoneHour;
    t.zoneMinute = c.zoneMinute;
    t.dst = c.dst;
    t.lonDeg = c.lonDeg;
    t.lonMin = c.lonMin;
    t.east = c.east;
    t.zoneDirection = ZoneDirectionOfText(t.zoneHour);  // as the main window reads its boxes
    ASSERT_TRUE(ValidateBirthData(t).ok) << c.name;
    engine::EngineState s;
    CopyBirthData(t, s);
    EXPECT_EQ(s.ZoneAheadFlag, std::string(c.zoneHour).front() == '-') << c.name;
    engine::CalcAscendant(s);
    EXPECT_DOUBLE_EQ(s.UniversalHours, c.universalHours) << c.name;
    // The Moon takes the same direction: its time argument holds the same instant.
    engine::CalcMoon(s, engine::FixedClock({2026, 12, 12}));
    const double moonUniversalHours = (s.MoonCenturies * 36525 + 0.5 - (s.JulianDayNumber - 2451545)) * 24;
    EXPECT_NEAR(moonUniversalHours, c.universalHours, 1e-6) << c.name << " (Moon)";
  }
}

}  // namespace
