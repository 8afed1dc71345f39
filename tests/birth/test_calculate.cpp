// The one Calculate: the reading of a birth from its texts, the refusal that
// changes nothing, and the record carried from one calculation to the next.
#include <gtest/gtest.h>

#include "CompleteTexts.h"
#include "birth/Calculate.h"

using namespace birth;

namespace {

const engine::CivilDate kToday{2026, 12, 12};

// New Delhi, 1 January 2000, 12:00, zone 5:30 (the first worked example).
BirthTexts Example1() {
  BirthTexts t = Complete();
  t.year = "2000";
  t.hour = "12";
  return t;
}

TEST(Calculate, ExampleOneIsAPiscesReadingWithItsMoon) {
  const Reading r = Calculate(Example1(), kToday);
  ASSERT_TRUE(r.Complete());
  EXPECT_EQ(r.engine.BirthName, "Asha");
  EXPECT_EQ(r.engine.AscendantText, "13\u00B0 12' 18\" Pis");
  EXPECT_EQ(r.ascendantSign, zodiac::Sign::Pisces);
  EXPECT_EQ(r.sign.EnglishName, "Pisces");
  EXPECT_EQ(r.sign.VedicName, "Meena");
  EXPECT_EQ(r.engine.MoonSign, "Libra (Thula)");
  EXPECT_EQ(r.engine.MoonPeriodsAtBirth, "Ra/Ve/Sa");
  EXPECT_FALSE(r.engine.MoonPeriodsNow.empty());
}

TEST(Calculate, ARefusalChangesNothingAndSaysWhy) {
  const Reading before = Calculate(Example1(), kToday);
  BirthTexts unnamed = Example1();
  unnamed.name = "  ";
  unnamed.year = "1975";
  const Reading after = Calculate(unnamed, kToday, before);
  EXPECT_FALSE(after.verdict.ok);
  EXPECT_EQ(after.verdict.message, "Please Enter Name");
  EXPECT_EQ(after.verdict.field, Field::Name);
  EXPECT_EQ(after.engine.BirthName, "Asha");
  EXPECT_EQ(after.engine.BirthYear, 2000);
  EXPECT_EQ(after.engine.AscendantText, before.engine.AscendantText);
  EXPECT_EQ(after.sign, before.sign);
  EXPECT_TRUE(after.faults.empty());
}

TEST(Calculate, TheNextReadingStartsFromTheLast) {
  Reading r = Calculate(Example1(), kToday);
  BirthTexts other = Example1();
  other.name = "Ravi";
  other.hour = "0";  // a different ascendant
  r = Calculate(other, kToday, std::move(r));
  ASSERT_TRUE(r.Complete());
  EXPECT_EQ(r.engine.BirthName, "Ravi");
  ASSERT_TRUE(r.ascendantSign);
  EXPECT_NE(*r.ascendantSign, zodiac::Sign::Pisces);
  EXPECT_EQ(r.sign.EnglishName, zodiac::Name(*r.ascendantSign));  // every field of the new sign
}

TEST(Calculate, TheZonesDirectionReachesTheEngine) {
  // Madrid in winter: West of Greenwich, one hour ahead of universal time.
  BirthTexts madrid = Example1();
  madrid.zoneHour = "1";
  madrid.zoneMinute = "0";
  madrid.lonDeg = "3";
  madrid.lonMin = "42";
  madrid.east = false;
  madrid.zoneDirection = ZoneDirection::Ahead;
  const Reading ahead = Calculate(madrid, kToday);
  EXPECT_TRUE(ahead.engine.ZoneAheadFlag);
  madrid.zoneDirection = ZoneDirection::FromLongitude;
  const Reading behind = Calculate(madrid, kToday);
  EXPECT_FALSE(behind.engine.ZoneAheadFlag);
  // 11:00 universal time against 13:00, in the ascendant's centuries.
  EXPECT_NEAR((behind.engine.Centuries - ahead.engine.Centuries) * 36525 * 24, 2.0, 1e-6);
}

}  // namespace

namespace {

// The reading keeps the birth it was calculated from; a refused one keeps
// the last birth that was calculated.
TEST(Calculate, TheReadingKeepsItsBirth) {
  const Reading r = Calculate(Example1(), kToday);
  ASSERT_TRUE(r.Complete());
  EXPECT_EQ(r.input, ParseBirthTexts(Example1()));
  const Reading again = Calculate(r.input, kToday);
  EXPECT_EQ(again.engine.AscendantText, r.engine.AscendantText);
  EXPECT_EQ(again.engine.MoonLongitudeText, r.engine.MoonLongitudeText);

  BirthInput unnamed = r.input;
  unnamed.name.clear();
  unnamed.date.year = 1975;
  const Reading refused = Calculate(unnamed, kToday, r);
  EXPECT_EQ(refused.verdict.message, "Please Enter Name");
  EXPECT_EQ(refused.input, r.input);
  EXPECT_EQ(refused.engine.BirthYear, 2000);
}

}  // namespace
