// --transits: the grahas on --today over the birth and the life's Sade Sati
// and dhaiya, in text and JSON; without the flag nothing changes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "Golden.h"
#include "cli/Batch.h"

namespace {

using namespace support;

const std::string kRow = kHeader + "Example,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";

// The `,"Transits":{...}` of a line, found by its braces; empty without one.
std::string TransitsOf(const std::string& line) {
  const std::size_t at = line.find(",\"Transits\":{");
  if (at == std::string::npos) return {};
  int depth = 0;
  for (std::size_t i = line.find('{', at); i < line.size(); ++i) {
    depth += line[i] == '{' ? 1 : line[i] == '}' ? -1 : 0;
    if (depth == 0) return line.substr(at, i + 1 - at);
  }
  return {};
}

std::string Erased(std::string line, const std::string& part) {
  const std::size_t at = line.find(part);
  if (!part.empty() && at != std::string::npos) line.erase(at, part.size());
  return line;
}

// What scripts read without the flag is as it was: one birth's text and JSON
// and a batch's rows, with every other part asked for.
TEST(Transits, WithoutTheFlagTheOutputIsAsItWas) {
  std::string all;
  for (const auto& args : {kExample1Args, With(With(With(kExample1Args, "--periods", ""), "--windows", ""), "--reading", ""),
                           With(kExample1Args, "--json", ""), With(With(kExample1Args, "--json", ""), "--periods", "")}) {
    const Result r = RunCli(args);
    ASSERT_EQ(r.status, 0) << r.err;
    all += r.out;
  }
  for (const auto& flags : std::vector<std::vector<std::string>>{
           {"--json"}, {"--json", "--planets", "--periods", "--windows", "--reading"}, {"--windows"}}) {
    std::vector<std::string> args = {"--batch", "-", "--today", "2026-12-12"};
    args.insert(args.end(), flags.begin(), flags.end());
    const Result r = RunCli(args, kRow);
    ASSERT_EQ(r.status, 0) << r.err;
    all += r.out;
  }
  const std::string difference = GoldenDifference("cli-without-transits.txt", all);
  EXPECT_TRUE(difference.empty()) << difference;
}

// With the flag the line gains the one key, after the others it was given,
// in the same shape for one birth and a batch row.
TEST(Transits, JsonAddsOneKeyForOneBirthAndABatchRow) {
  const std::vector<std::string> on = With(With(kExample1Args, "--today", "2012-12-12"), "--json", "");
  const Result without = RunCli(on);
  const Result single = RunCli(With(on, "--transits", ""));
  ASSERT_EQ(single.status, 0) << single.err;
  const std::string transits = TransitsOf(single.out);
  ASSERT_FALSE(transits.empty()) << single.out;
  EXPECT_EQ(Erased(single.out, transits), without.out);
  EXPECT_EQ(single.out.find(transits) + transits.size(), single.out.find(",\"Sign\":{"));  // before the sign's record

  EXPECT_EQ(transits.rfind(",\"Transits\":{\"Date\":\"2012-12-12\",\"Moment\":\"2012-12-12T12:00\",\"Planets\":[{\"Name\":"
                           "\"Sun\",\"Longitude\":",
                           0),
            0u)
      << transits;
  for (const char* part :
       {"\"Sign\":\"Sco\",\"Nakshatra\":\"Jyeshtha\",\"Retrograde\":false,\"HouseFromLagna\":9,\"HouseFromMoon\":2}",
        "{\"Name\":\"Ketu\",", "\"SadeSati\":[{\"Sign\":\"Vir\",\"Phase\":\"Rising\",\"From\":\"2009-09-10\",\"To\":\"2011-11-15\"},",
        "\"SadeSatiPeriods\":[{\"From\":\"2009-09-10\",\"To\":\"2017-10-26\"},{\"From\":\"2038-10-22\",\"To\":\"2046-12-08\"},"
        "{\"From\":\"2068-08-30\",\"To\":\"2076-10-11\"},{\"From\":\"2097-10-11\",\"To\":\"2100-03-17\"}]",
        "\"SadeSatiNow\":{\"Phase\":\"Peak\",\"Until\":\"2017-10-26\"}",
        "\"Dhaiya\":[{\"Sign\":\"Tau\",\"House\":8,\"From\":\"2000-06-07\",\"To\":\"2002-07-23\"},"})
    EXPECT_NE(transits.find(part), std::string::npos) << part << "\n" << transits;
  EXPECT_EQ(transits.substr(transits.size() - 3), "}]}");

  // A batch row holds the same, for its --today.
  const Result rows = RunCli({"--batch", "-", "--json", "--planets", "--periods", "--reading", "--transits", "--today",
                              "2012-12-12"},
                             kRow + kRow.substr(kHeader.size()));
  ASSERT_EQ(rows.status, 0) << rows.err;
  EXPECT_EQ(rows.out, single.out + single.out);
}

// Whether Sade Sati runs on the date: inside a period, in a retrograde exit
// between its stays, between periods, and before the birth.
TEST(Transits, WhereTheDateStands) {
  const struct {
    const char* today;
    const char* now;   // JSON
    const char* says;  // text
  } cases[] = {
      {"2012-12-12", "{\"Phase\":\"Peak\",\"Until\":\"2017-10-26\"}",
       "On 12 Dec 2012 Sade Sati is running: the Peak phase, Saturn in Libra, until 2 Nov 2014; this Sade Sati ends "
       "on 26 Oct 2017.\nThe next Sade Sati begins on 22 Oct 2038.\n"},
      {"2017-03-01", "null", "On 1 Mar 2017 Sade Sati is not running.\nThe next Sade Sati begins on 22 Oct 2038.\n"},
      {"2026-12-12", "null", "On 12 Dec 2026 Sade Sati is not running.\nThe next Sade Sati begins on 22 Oct 2038.\n"},
      {"1999-12-31", "null",
       "Whether Sade Sati runs on 31 Dec 1999 cannot be said: Saturn's stays are counted from the birth to the 100th "
       "birthday.\nSade Sati:\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.today);
    const std::vector<std::string> args = With(With(kExample1Args, "--today", c.today), "--transits", "");
    const Result json = RunCli(With(args, "--json", ""));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find(std::string("\"SadeSatiNow\":") + c.now + ",\"Dhaiya\":"), std::string::npos);
    const Result text = RunCli(args);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find(std::string("\n") + c.says), std::string::npos) << text.out;
  }
  // The moment and the houses, and the date's own stay marked in the list.
  const Result text = RunCli(With(With(kExample1Args, "--today", "2012-12-12"), "--transits", ""));
  for (const char* line :
       {"\nTransits (Gochara): 12:00 on 12 Dec 2012, the birth's zone (UTC+05:30)\n  Sun: ",
        ", Jyeshtha, house 9 from the lagna, 2 from the Moon\n",
        "\n  Sade Sati 1: 10 Sep 2009 to 26 Oct 2017 <- on 12 Dec 2012\n",
        "\n    Libra, Peak: 4 Aug 2012 to 2 Nov 2014 <- on 12 Dec 2012\n",
        "\n    Virgo, Rising: 16 May 2012 to 4 Aug 2012 (retrograde return)\n",
        "\nSaturn's Dhaiya:\n  Taurus, house 8 from the Moon: 7 Jun 2000 to 23 Jul 2002\n"})
    EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n" << text.out;
}

// --today takes the dates the ephemeris covers, for one birth or a batch; a
// date outside is a usage error naming the range (1500-03-01 gave the sky of
// the Julian calendar's day, 11 March in the program's, and 9999-12-31 blamed
// a missing file). A system date outside refuses each row, saying why.
TEST(Transits, TodayWithinTheDatesTheEphemerisCovers) {
  const struct {
    const char* today;
    bool taken;
  } cases[] = {
      {"0000-01-01", false}, {"1500-03-01", false}, {"1799-12-31", false}, {"1800-01-01", true},
      {"2399-12-31", true},  {"2400-01-01", false}, {"9999-12-31", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.today);
    for (const std::vector<std::string>& args :
         {With(With(With(kExample1Args, "--today", c.today), "--transits", ""), "--json", ""),
          std::vector<std::string>{"--batch", "-", "--json", "--transits", "--today", c.today}}) {
      const Result r = RunCli(args, kRow);
      if (c.taken) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string("\"Transits\":{\"Date\":\"") + c.today + "\",\"Moment\":\"" + c.today +
                             "T12:00\""),
                  std::string::npos);
      } else {
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, std::string("tarovel-cli: --today \"") + c.today +
                             "\": outside the dates the ephemeris covers, 1800-01-01 to 2399-12-31\n");
        EXPECT_TRUE(r.out.empty());
      }
    }
  }
  cli::BatchOptions options;
  options.json = options.transits = true;
  options.today = {2500, 1, 1};
  std::istringstream in(kRow);
  std::ostringstream out, err;
  EXPECT_EQ(cli::RunBatch(in, options, out, err, nullptr), cli::kRefused);
  EXPECT_NE(out.str().find(",\"error\":\"the transits could not be computed (the date 2500-01-01 is outside the dates "
                           "the ephemeris covers, 1800-01-01 to 2399-12-31)\"}"),
            std::string::npos)
      << out.str();
}

TEST(Transits, InABatchOnlyAsJson) {
  const Result r = RunCli({"--batch", "-", "--transits"}, kRow);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind("tarovel-cli: --transits in a batch needs --json", 0), 0u) << r.err;
}

}  // namespace
