/*
 * Tests the shell's start-up and referral rules through their pure functions, each over a table of
 * cases with the input echoed on failure. The update reminder takes a stored date string and
 * today's date and decides whether to ask and whether to store today. The front label maps a
 * fraction of the unit interval to one of three labels, checked at points and by its share over a
 * dense sample. The referral rules check five form texts in a fixed order and build a
 * percent-encoded query address.
 */
#include <gtest/gtest.h>

#include <map>

#include "shell/rules/ReferralRules.h"
#include "shell/rules/StartUpRules.h"

namespace {

using engine::CivilDate;

// With today fixed, 2026-11-28 is 14 days back and 2026-12-26 14 days ahead, so asking starts at
// 15 days either way.
TEST(UpdateReminder, DayCountsBothWays) {
  const CivilDate today{2026, 12, 12};
  struct Case {
    const char* stored;
    bool ask;
    bool store = true;  // today's date is stored whatever the answer, unless it is stored already
  };
  const Case cases[] = {
      {"", false},                   // first run: store today, ask nothing
      {"2026-12-12", false, false},  // same day: nothing to write
      {"2026-11-28", false},         // 14 days ago
      {"2026-11-27", true},          // 15 days ago
      {"2026-12-26", false},         // 14 days ahead
      {"2026-12-27", true},          // 15 days ahead: the clock was set back
      {"2025-01-01", true},
      {"not a date", false},         // unreadable: treated as a first run, so it is overwritten
      {"2026-02-30", false},
      {"2026-13-01", false},
  };
  for (const auto& c : cases) {
    const auto decision = shell::DecideUpdateReminder(c.stored, today);
    EXPECT_EQ(decision.ask, c.ask) << c.stored;
    EXPECT_EQ(decision.store, c.store) << c.stored;
  }
  EXPECT_EQ(shell::FormatStoredDate({1999, 3, 7}), "1999-03-07");
  // Feb 28 to Mar 1 of 2024 passes Feb 29, so the count is 2, not 1.
  EXPECT_EQ(shell::DaysBetween({2024, 2, 28}, {2024, 3, 1}), 2);  // a leap day between
}

TEST(FrontLabel, RoundsHalvesToEven) {
  using shell::FrontLabel;
  EXPECT_EQ(shell::ChooseFrontLabel(0.0), FrontLabel::Cobrand);
  EXPECT_EQ(shell::ChooseFrontLabel(0.25), FrontLabel::FullBrand);    // 2.5 -> 2
  EXPECT_EQ(shell::ChooseFrontLabel(0.5), FrontLabel::FullBrand);     // 4
  EXPECT_EQ(shell::ChooseFrontLabel(0.75), FrontLabel::FullBrand);    // 5.5 -> 6
  EXPECT_EQ(shell::ChooseFrontLabel(0.99), FrontLabel::Unchanged);    // 6.94 -> 7
  EXPECT_EQ(shell::ChooseFrontLabel(1.0 / 3), FrontLabel::Cobrand);   // 3
  // Over the unit interval: co-brand 5/12, fully-branded 6/12, unchanged 1/12.
  std::map<shell::FrontLabel, int> counts;
  const int n = 120000;
  // Midpoints (i + 0.5) / n never touch 0 or 1; expected counts are 50000, 60000 and 10000, within
  // 120.
  for (int i = 0; i < n; ++i) ++counts[shell::ChooseFrontLabel((i + 0.5) / n)];
  EXPECT_NEAR(counts[FrontLabel::Cobrand], n * 5 / 12, n / 1000);
  EXPECT_NEAR(counts[FrontLabel::FullBrand], n * 6 / 12, n / 1000);
  EXPECT_NEAR(counts[FrontLabel::Unchanged], n * 1 / 12, n / 1000);
}

// A valid form with two distinct addresses; each case below changes one field of it.
shell::ReferralTexts Filled() {
  return {"Asha", "asha@example.com", "Try this", "Ravi", "ravi@example.org"};
}

TEST(ReferAFriend, ChecksInOrder) {
  using shell::ReferralTexts;
  struct Case {
    ReferralTexts texts;
    const char* message;
  };
  ReferralTexts same = Filled();
  // Surrounding spaces are ignored, so this matches yourEmail.
  same.friendEmail = "  asha@example.com ";
  // Unedited placeholder texts fail as an improper address.
  ReferralTexts untouched{"Your Name", "Your Email Address", "Your Message", "Friend's Name", "Friend's Email Address"};
  ReferralTexts noAt = Filled();
  noAt.yourEmail = "asha.example.com";
  ReferralTexts noDot = Filled();
  noDot.friendEmail = "ravi@example";
  ReferralTexts noName = Filled();
  noName.yourName = "   ";
  ReferralTexts placeholderMessage = Filled();
  placeholderMessage.message = "Your Message";
  ReferralTexts noFriend = Filled();
  noFriend.friendName = "Friend's Name";
  const Case cases[] = {
      {same, "Please Enter Distinct Email Addresses"},  // before any other check
      {untouched, "Please Enter Proper Email Address"},
      {noAt, "Please Enter Proper Email Address"},
      {noDot, "Please Enter Proper Email Address"},
      {noName, "Please Enter Your Name"},
      {placeholderMessage, "Please Enter Your Message"},
      {noFriend, "Please Enter Your Friend's Name"},
  };
  for (const auto& c : cases) EXPECT_EQ(shell::CheckReferral(c.texts).message, c.message) << c.message;
  EXPECT_TRUE(shell::CheckReferral(Filled()).ok);
  // Two empty addresses are equal, so the distinctness check fires before the format check.
  ReferralTexts bothBlank = Filled();
  bothBlank.yourEmail = bothBlank.friendEmail = "";
  EXPECT_EQ(shell::CheckReferral(bothBlank).message, "Please Enter Distinct Email Addresses");
}

TEST(ReferAFriend, AddressKeepsKeysAndEscapesValues) {
  shell::ReferralTexts t = Filled();
  t.yourName = "  Asha & Co ";
  t.message = "Try it #1: 100% free? yes=please\u00E9";
  // The name is trimmed, reserved characters and the UTF-8 bytes of é are percent-encoded, taf1 to
  // taf5 follow the fields in order, and taf6 carries the encoded site path.
  const std::string address = shell::ReferralAddress("https://site.example", t);
  EXPECT_EQ(address,
            "https://site.example/tarovel-free-vedic-ascendant/ssd.php?page=quennel-refer-a-friend"
            "&taf1=Asha%20%26%20Co&taf2=asha%40example.com"
            "&taf3=Try%20it%20%231%3A%20100%25%20free%3F%20yes%3Dplease%C3%A9"
            "&taf4=Ravi&taf5=ravi%40example.org"
            "&taf6=https%3A%2F%2Fsite.example%2Ftarovel-free-vedic-ascendant%2F");
}

}  // namespace
