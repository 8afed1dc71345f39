// The panchanga in the tool's output: what --panchanga adds to the text, to
// one birth's JSON and to a batch's rows, and that nothing changes without
// it (tests/golden/cli-without-panchanga.txt holds the output as it was).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "CliRun.h"
#include "Golden.h"

namespace {

using namespace support;

// New Delhi at noon, and far North in midwinter, where the Sun stays down.
const std::string kRows = "Example,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n"
                          "Polar,2000,12,21,12,0,1,0,0,18,57,1,69,39,1\n";

struct Run {
  std::vector<std::string> args;
  std::string input;
};

const std::vector<Run>& Runs() {
  static const std::vector<Run> runs = {
      {kExample1Args, ""},
      {With(With(With(kExample1Args, "--reading", ""), "--windows", ""), "--periods", ""), ""},
      {With(With(kExample1Args, "--json", ""), "--windows", ""), ""},
      {{"--batch", "-", "--today", "2026-12-12", "--reading", "--windows"}, kHeader + kRows},
      {{"--batch", "-", "--today", "2026-12-12", "--json", "--planets", "--periods", "--windows", "--reading"},
       kHeader + kRows},
  };
  return runs;
}

// Every run's arguments and output, one after another.
std::string Outputs(const std::string& extraFlag) {
  std::string all;
  for (const Run& run : Runs()) {
    std::vector<std::string> args = run.args;
    if (!extraFlag.empty()) args.push_back(extraFlag);
    all += "==";
    for (const std::string& arg : run.args) all += " " + arg;
    const Result r = RunCli(args, run.input);
    all += "\n-- status " + std::to_string(r.status) + "\n" + r.out;
  }
  return all;
}

TEST(PanchangaOutput, WithoutTheFlagNothingChanges) {
  EXPECT_EQ(GoldenDifference("cli-without-panchanga.txt", Outputs("")), "");
}

// The flag only adds: each output is the one without it with the panchanga
// put in (the text's lines, the JSON's key, the CSV's columns).
TEST(PanchangaOutput, TheFlagOnlyAdds) {
  const std::string with = Outputs("--panchanga");
  std::string without = with;
  const auto cut = [&without](std::string_view from, std::string_view to) {
    for (std::size_t at = without.find(from); at != std::string::npos; at = without.find(from, at))
      without.erase(at, without.find(to, at) - at);
  };
  cut(",\"Panchanga\":{", "}\n");  // the JSON's key, last in its object
  cut(",vara,", ",error\n");          // the CSV header's columns
  cut(",Shanivara,", ",\n");          // and the rows' cells
  cut(",Guruvara,", ",\n");
  // the text's heading and its indented lines
  for (std::size_t at = without.find("\nPanchanga:\n"); at != std::string::npos; at = without.find("\nPanchanga:\n")) {
    std::size_t end = at + 12;
    while (without.compare(end, 2, "  ") == 0) end = without.find('\n', end) + 1;
    without.erase(at + 1, end - at - 1);
  }
  EXPECT_TRUE(without == Outputs("")) << "the flag changed more than it added";
  EXPECT_NE(with, without);
}

const std::string kPolarArgs = "--name P --date 2000-12-21 --time 12:00 --zone +1:00 --lon 18:57E --lat 69:39N";

std::vector<std::string> Args(const std::string& line) {
  std::vector<std::string> args;
  std::istringstream words(line);
  for (std::string word; words >> word;) args.push_back(word);
  return args;
}

// One birth's JSON: the whole object for New Delhi (Saphala Ekadashi, 2000),
// and Tromso in the polar night, without a sunrise or a sunset.
TEST(PanchangaOutput, OneBirthsJson) {
  const struct {
    std::vector<std::string> args;
    std::string panchanga;
  } cases[] = {
      {kExample1Args,
       R"("Panchanga":{"Vara":{"Name":"Shanivara","English":"Saturday"},)"
       R"("Tithi":{"Number":26,"Paksha":"Krishna","Name":"Ekadashi","From":"2000-01-01T11:06","To":"2000-01-02T13:20"},)"
       R"("Yoga":{"Number":7,"Name":"Sukarma","From":"1999-12-31T12:21","To":"2000-01-01T12:38"},)"
       R"("Karana":{"Number":51,"Name":"Bava","From":"2000-01-01T11:06","To":"2000-01-02T00:10"},)"
       R"("Sunrise":"2000-01-01T07:14","Sunset":"2000-01-01T17:35"}})"},
      {Args(kPolarArgs),
       R"("Panchanga":{"Vara":{"Name":"Guruvara","English":"Thursday"},)"
       R"("Tithi":{"Number":26,"Paksha":"Krishna","Name":"Ekadashi","From":"2000-12-20T12:09","To":"2000-12-21T12:26"},)"
       R"("Yoga":{"Number":7,"Name":"Sukarma","From":"2000-12-21T05:21","To":"2000-12-22T04:39"},)"
       R"("Karana":{"Number":52,"Name":"Balava","From":"2000-12-21T00:14","To":"2000-12-21T12:26"},)"
       R"("Sunrise":null,"Sunset":null}})"},
  };
  for (const auto& c : cases) {
    const Result r = RunCli(With(With(c.args, "--json", ""), "--panchanga", ""));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("," + c.panchanga + "\n"), std::string::npos) << r.out;
  }
}

// A batch's rows carry the same as one birth: the JSON row is the single
// birth's object, byte for byte; the CSV's columns follow the others, empty
// for a refused row and where the Sun neither rises nor sets.
TEST(PanchangaOutput, InABatch) {
  const std::string input = kHeader + kRows + "Bad,2000,2,30,12,0,5,30,0,77,13,1,28,37,1\n";
  const Result single = RunCli(With(With(kExample1Args, "--json", ""), "--panchanga", ""));
  const Result json = RunCli({"--batch", "-", "--json", "--panchanga", "--periods", "--planets", "--reading",
                              "--today", "2026-12-12"},
                             input);
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.out.substr(0, json.out.find('\n') + 1), single.out);
  EXPECT_NE(json.out.find("\n{\"row\":3,\"line\":4,"), std::string::npos);

  const Result csv = RunCli({"--batch", "-", "--panchanga", "--windows"}, input);
  const std::vector<std::vector<std::string>> rows = CsvRows(csv.out);
  ASSERT_EQ(rows.size(), 4u) << csv.out;
  const std::vector<std::string> columns = {"vara",       "weekday",   "tithi",       "paksha",      "tithi_name",
                                            "tithi_from", "tithi_to",  "yoga",        "yoga_name",   "yoga_from",
                                            "yoga_to",    "karana",    "karana_name", "karana_from", "karana_to",
                                            "sunrise",    "sunset",    "error"};
  const std::size_t first = rows[0].size() - columns.size();
  EXPECT_EQ(std::vector<std::string>(rows[0].begin() + long(first), rows[0].end()), columns);
  EXPECT_EQ(rows[0][first - 1], "asc_to");
  const std::vector<std::string> example = {"Shanivara", "Saturday", "26", "Krishna", "Ekadashi", "2000-01-01T11:06",
                                            "2000-01-02T13:20", "7", "Sukarma", "1999-12-31T12:21",
                                            "2000-01-01T12:38", "51", "Bava", "2000-01-01T11:06", "2000-01-02T00:10",
                                            "2000-01-01T07:14", "2000-01-01T17:35", ""};
  EXPECT_EQ(std::vector<std::string>(rows[1].begin() + long(first), rows[1].end()), example);
  for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size());
  EXPECT_EQ(rows[2][first], "Guruvara");
  EXPECT_EQ(rows[2][first + 15], "");  // no sunrise
  EXPECT_EQ(rows[2][first + 16], "");  // no sunset
  EXPECT_EQ(rows[3][first], "");
}

// The text: the report's words, one part a line; a birth before sunrise
// takes the day before's vara and says why, the polar day has none.
TEST(PanchangaOutput, Text) {
  const struct {
    std::vector<std::string> args;
    std::string lines;
  } cases[] = {
      {kExample1Args,
       "Panchanga:\n"
       "  Vara: Shanivara (Saturday)\n"
       "  Tithi: Krishna Ekadashi, from 1 Jan 11:06 to 2 Jan 13:20\n"
       "  Nakshatra: Swati, pada 4\n"
       "  Yoga: Sukarma, from 31 Dec 12:21 to 1 Jan 12:38\n"
       "  Karana: Bava, from 1 Jan 11:06 to 2 Jan 00:10\n"
       "  Sunrise: 07:14\n"
       "  Sunset: 17:35\n"},
      {With(kExample1Args, "--time", "05:00"),
       "  Vara: Shukravara (Friday)\n"
       "  Tithi: Krishna Dashami, from 31 Dec 09:15 to 1 Jan 11:05\n"},
      {With(kExample1Args, "--time", "05:00"),
       "  Born before sunrise (07:14): the Vedic day runs from sunrise to sunrise, so the vara is the day "
       "before's.\n"},
      {With(Args(kPolarArgs), "--date", "2000-06-21"),
       "  Vara: Budhavara (Wednesday)\n"},
      {With(Args(kPolarArgs), "--date", "2000-06-21"),
       "  Sunrise: none: the Sun stays above the horizon all day (polar day)\n"
       "  Sunset: none: the Sun stays above the horizon all day (polar day)\n"
       "  There is no sunrise here on 21 Jun 2000, so the vara is that date's weekday.\n"},
  };
  for (const auto& c : cases) {
    const Result r = RunCli(With(c.args, "--panchanga", ""));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.lines), std::string::npos) << r.out;
  }
}

}  // namespace
