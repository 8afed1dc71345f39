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

// The atlas writes the zone as a saved reading gives it back: India's as "5"
// and "30" (no longer "-5" and "-30"), the minus kept only where the
// longitude would not say ahead. Through the boxes, the engine's moment is
// the same as with the zone's own direction; the words beside the boxes say
// which way it runs.
TEST(ZoneDirection, AsSavedIsTheSameBirth) {
  struct Case {
    const char* place;
    Zone zone;
    Longitude longitude;
    const char* hourText;
    const char* minuteText;
    ZoneRuns runs;
  };
  const Case cases[] = {
      {"Kolkata", {5, 30, ZoneDirection::Ahead}, {88, 22, true}, "5", "30", ZoneRuns::AheadEast},
      {"New York", {5, 0, ZoneDirection::FromLongitude}, {74, 0, false}, "5", "0", ZoneRuns::BehindWest},
      {"Madrid", {1, 0, ZoneDirection::Ahead}, {3, 42, false}, "-1", "0", ZoneRuns::AheadByTheMinus},
      {"Greenwich, summer", {0, 0, ZoneDirection::FromLongitude}, {0, 0, true}, "0", "0", ZoneRuns::UniversalTime},
      {"on the meridian, ahead", {1, 0, ZoneDirection::Ahead}, {0, 0, true}, "-1", "0", ZoneRuns::AheadByTheMinus},
      {"Tonga", {13, 0, ZoneDirection::Ahead}, {175, 12, false}, "-13", "0", ZoneRuns::AheadByTheMinus},
  };
  for (const Case& c : cases) {
    const Zone saved = ZoneAsSaved(c.zone, c.longitude);
    EXPECT_EQ(ZoneHourText(saved), c.hourText) << c.place;
    EXPECT_EQ(ZoneMinuteText(saved), c.minuteText) << c.place;

    BirthTexts t = Complete();
    t.lonDeg = std::to_string(c.longitude.degrees);
    t.lonMin = std::to_string(c.longitude.minutes);
    t.east = c.longitude.east;
    t.zoneHour = c.hourText;
    t.zoneMinute = c.minuteText;
    t.zoneDirection = ZoneDirectionOfText(t.zoneHour);  // as the main window reads its boxes
    const BirthInput typed = ParseBirthTexts(t);
    BirthInput own = typed;
    own.zone = c.zone;
    engine::EngineState fromBoxes, fromZone;
    CopyToEngine(typed, fromBoxes);
    CopyToEngine(own, fromZone);
    EXPECT_EQ(engine::InputZoneIsAhead(fromBoxes), engine::InputZoneIsAhead(fromZone)) << c.place;
    EXPECT_EQ(engine::BirthJulianDayUT(fromBoxes), engine::BirthJulianDayUT(fromZone)) << c.place;
    EXPECT_EQ(ZoneRunsOf(typed), c.runs) << c.place;
  }
  BirthInput blank = ParseBirthTexts(Complete());
  blank.zone.hours = kNoNumber;
  EXPECT_EQ(ZoneRunsOf(blank), ZoneRuns::Unknown);
}

// A birth put back into the form reads as the same birth: what Edit Birth
// relies on. West of Greenwich and ahead of universal time, South, half-hour
// zones ahead and behind, daylight saving, a name in Devanagari, place names.
TEST(BirthInput, TheFormsTextsGiveTheBirthBack) {
  BirthInput london;
  london.name = "Ravi";
  london.date = {1975, 7, 14};
  london.hour = 23;
  london.minute = 59;
  london.latitude = {51, 30, true};
  london.longitude = {0, 7, false};
  london.zone = {0, 0, ZoneDirection::FromLongitude};
  london.dst = true;
  london.city = "London";
  london.country = "United Kingdom";
  BirthInput madrid = london;
  madrid.longitude = {3, 42, false};
  madrid.zone = {1, 0, ZoneDirection::Ahead};
  BirthInput adelaide = london;
  adelaide.name = "\xE0\xA4\x86\xE0\xA4\xB6\xE0\xA4\xBE";  // आशा
  adelaide.date = {2050, 12, 31};
  adelaide.hour = 0;
  adelaide.minute = 0;
  adelaide.latitude = {34, 56, false};
  adelaide.longitude = {138, 36, true};
  adelaide.zone = {9, 30, ZoneDirection::Ahead};
  adelaide.dst = false;
  adelaide.city = "Adelaide";
  adelaide.state = "South Australia";
  adelaide.country = "Australia";
  BirthInput newfoundland = adelaide;
  newfoundland.date = {1901, 1, 1};
  newfoundland.latitude = {47, 34, true};
  newfoundland.longitude = {52, 43, false};
  newfoundland.zone = {3, 30, ZoneDirection::FromLongitude};
  BirthInput halfHourAhead = newfoundland;
  halfHourAhead.zone = {0, 30, ZoneDirection::Ahead};

  for (const BirthInput& birth : {london, madrid, adelaide, newfoundland, halfHourAhead}) {
    const BirthTexts texts = TextsOf(birth);
    EXPECT_EQ(ZoneDirectionOfText(texts.zoneHour), birth.zone.direction) << texts.zoneHour;
    const CheckedBirth read = ReadBirthTexts(texts);
    EXPECT_TRUE(read.verdict.ok) << read.verdict.message;
    EXPECT_EQ(read.input, birth) << birth.name << " " << texts.zoneHour << ":" << texts.zoneMinute;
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

namespace {

// The form's texts are read once into numbers; Check on those numbers, after
// the texts' blank checks, says what the texts always said, however odd the
// text: no number, a number beyond 16 bits, a sign, a fraction.
TEST(BirthInput, TheNumbersGetTheTextsVerdict) {
  struct Case {
    const char* lonDeg;
    const char* lonMin;
    const char* latDeg;
    const char* latMin;
    const char* zoneHour;
    const char* message;  // nullptr: passes
  };
  const Case cases[] = {
      {"77", "13", "28", "37", "5", nullptr},
      {"180", "x", "28", "37", "5", "Please Enter Correct Minute of Longitude"},  // no minutes past 180
      {"180", "99999", "28", "37", "5", "Please Enter Correct Minute of Longitude"},
      {"180", "-1", "28", "37", "5", "Please Enter Correct Minute of Longitude"},
      {"180", "75", "28", "37", "5", "Please Enter Correct Degree of Longitude"},
      {"77", "13", "90", "40000", "5", "Please Enter Correct Minute of Latitude"},
      {"77", "13", "90", "0.4", "5", nullptr},
      {"77", "13", "-0.4", "37", "5", nullptr},
      {"77", "13", "-32768", "37", "5", "Please Enter Correct Degree of Latitude"},
      {"77", "13", "28", "37", "-32768", "Please Enter Correct Hour and Minute of Time Zone"},
      {"77", "13", "28", "37", "-14.5", nullptr},  // the magnitude, to even
      {"77", "13", "28", "37", "1e1", "Please Enter Correct Hour and Minute of Time Zone"},
  };
  for (const Case& c : cases) {
    BirthTexts t = Complete();
    t.lonDeg = c.lonDeg, t.lonMin = c.lonMin, t.latDeg = c.latDeg, t.latMin = c.latMin, t.zoneHour = c.zoneHour;
    SCOPED_TRACE(std::string(c.lonDeg) + " " + c.lonMin + " " + c.latDeg + " " + c.latMin + " " + c.zoneHour);
    const CheckedBirth read = ReadBirthTexts(t);
    EXPECT_EQ(read.verdict.message, c.message ? c.message : "");
    EXPECT_EQ(read.verdict.ok, !c.message);
    EXPECT_EQ(Check(ParseBirthTexts(t)).message, read.verdict.message);
  }
}

// A date or time that is no number passes the calendar as it always did
// (year 0, day 1) and leaves the engine's field as it was.
TEST(BirthInput, WhatNoFieldHoldsKeepsThePreviousValue) {
  BirthTexts t = Complete();
  t.monthIndex = 1;
  t.day = "29";
  t.year = "abc";
  t.hour = "70000";
  ASSERT_TRUE(ValidateBirthData(t).ok);
  const BirthInput in = ParseBirthTexts(t);
  EXPECT_EQ(in.date.year, kNoNumber);
  EXPECT_EQ(in.hour, kNoNumber);
  engine::EngineState s;
  s.BirthYear = 1975;
  s.BirthHour = 6;
  CopyToEngine(in, s);
  EXPECT_EQ(s.BirthYear, 1975);
  EXPECT_EQ(s.BirthHour, 6);
  EXPECT_EQ(s.BirthMonth, 2);
  EXPECT_EQ(s.BirthDay, 29);
  EXPECT_EQ(s.BirthName, "Asha");

  BirthInput unlisted = in;  // a month no list holds points nowhere in the calendar
  unlisted.date = {1901, kNoNumber, 31};
  EXPECT_TRUE(Check(unlisted).ok);
}

// A birth given as numbers, as the command-line tool and the atlas give it:
// the same checks, and the engine's fields exactly as from the texts.
TEST(BirthInput, NumbersAndTextsReachTheEngineAlike) {
  BirthInput in;
  in.name = "Asha";
  in.date = {1975, 7, 15};
  in.hour = 6;
  in.minute = 45;
  in.latitude = {0, 30, false};  // 0°30' South
  in.longitude = {46, 38, false};
  in.zone = {5, 30, ZoneDirection::Ahead};
  in.dst = true;
  BirthTexts t = Complete();
  t.monthIndex = 6, t.day = "15", t.year = "1975", t.hour = "6", t.minute = "45";
  t.latDeg = "0", t.latMin = "30", t.north = false;
  t.lonDeg = "46", t.lonMin = "38", t.east = false;
  t.zoneHour = "-5", t.zoneMinute = "-30", t.zoneDirection = ZoneDirection::Ahead, t.dst = true;
  EXPECT_EQ(ParseBirthTexts(t), in);
  EXPECT_TRUE(Check(in).ok);

  engine::EngineState fromNumbers, fromTexts;
  CopyToEngine(in, fromNumbers);
  CopyBirthData(t, fromTexts);
  engine::CalcAscendant(fromNumbers);
  engine::CalcAscendant(fromTexts);
  EXPECT_EQ(fromNumbers.AscendantText, fromTexts.AscendantText);
  EXPECT_EQ(fromNumbers.LatMin, 30);
  EXPECT_FALSE(fromNumbers.NorthFlag);
  EXPECT_TRUE(fromNumbers.ZoneAheadFlag);

  in.name = "   ";
  EXPECT_EQ(Check(in).message, "Please Enter Name");
  in.name = "Asha";
  in.zone.hours = -5;  // the zone's numbers are magnitudes
  EXPECT_EQ(Check(in).field, Field::ZoneHour);
}

}  // namespace
