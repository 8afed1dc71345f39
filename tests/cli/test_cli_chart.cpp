// The chart's pieces the tool writes: the nine grahas, the birth time's
// windows, the ages at the periods.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "CliRun.h"
#include "MarkingTranslator.h"
#include "planets/Planets.h"

namespace {

using namespace support;

// The text of `key`'s value in a JSON line: up to the next key or the end
// of its object (enough for strings and numbers without commas).
std::string JsonValue(const std::string& json, const std::string& key, std::size_t from = 0) {
  const auto at = json.find("\"" + key + "\":", from);
  if (at == std::string::npos) return "(no " + key + ")";
  const auto begin = at + key.size() + 3;
  return json.substr(begin, json.find_first_of(",}", begin) - begin);
}

// The planets of Example 1 (New Delhi, 1 January 2000, noon), the Sun's as
// the report shows it, and the ayanamsa that placed them; Saturn was
// retrograde.
TEST(Planets, OneLineAGraha) {
  const Result r = RunCli(kExample1Args);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* lines :
       {"\nAscendant navamsa: Libra\nPlanets: Rahu is the Moon's mean node.\n"
        "Ayanamsa: 23\u00B0 51' 14\" (the program's own, within 7\" of Lahiri)\n"
        "Sun: 16\u00B0 16' 52\" Sag, Purva Ashadha pada 1, house 10, navamsa Leo\n"
        "Moon: 16\u00B0 42' 10\" Lib, Swati pada 4, house 8, navamsa Pisces\n",
        "\nSaturn: 16\u00B0 32' 46\" Ari, Bharani pada 1, house 2, navamsa Leo, R\n"
        "Rahu: 11\u00B0 11' 55\" Can, Pushya pada 3, house 5, navamsa Libra\n"
        "Ketu: 11\u00B0 11' 55\" Cap, Shravana pada 1, house 11, navamsa Aries\n"})
    EXPECT_NE(r.out.find(lines), std::string::npos) << lines << r.out;
  EXPECT_EQ(r.out.find(", R\n"), r.out.rfind(", R\n")) << "only Saturn is marked";
  EXPECT_EQ(r.out.find("Swiss Ephemeris"), std::string::npos);
}

// Nine objects in the chart's order; the Moon is the engine's; Ketu stands
// opposite Rahu; the nodes count as retrograde.
TEST(Planets, JsonForOneBirthAndBatchRows) {
  const Result r = RunCli(With(kExample1Args, "--json", ""));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string& json = r.out;
  EXPECT_EQ(JsonValue(json, "AscendantNavamsa"), "\"Lib\"");
  EXPECT_EQ(JsonValue(json, "Node"), "\"Mean\"");
  EXPECT_EQ(JsonValue(json, "AnalyticEphemeris"), "false");
  EXPECT_NE(json.find(",\"Planets\":[{\"Name\":\"Sun\",\"Abbrev\":\"Su\",\"Longitude\":256.28"), std::string::npos)
      << json;
  EXPECT_NE(json.find(",\"LongitudeText\":\"16\u00B0 16' 52\\\" Sag\",\"Sign\":\"Sag\",\"Nakshatra\":\"Purva "
                      "Ashadha\",\"Pada\":1,\"House\":10,\"Retrograde\":false,\"Navamsa\":\"Leo\",\"Combust\":false}"),
            std::string::npos)
      << json;
  std::size_t at = json.find("\"Planets\":[");
  ASSERT_NE(at, std::string::npos);
  std::vector<double> longitudes;
  for (const planets::Graha graha : planets::kGrahas) {
    at = json.find("{\"Name\":", at);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(JsonValue(json, "Name", at), "\"" + std::string(zodiac::Name(graha)) + "\"");
    longitudes.push_back(std::stod(JsonValue(json, "Longitude", at)));
    const std::string retrograde = JsonValue(json, "Retrograde", at);
    EXPECT_EQ(retrograde, zodiac::IsNode(graha) || graha == planets::Graha::Saturn ? "true" : "false")
        << zodiac::Name(graha);
    ++at;
  }
  EXPECT_EQ(longitudes[1], std::stod(JsonValue(json, "MoonLongitude")));
  EXPECT_DOUBLE_EQ(std::fmod(longitudes[7] + 180, 360), longitudes[8]);

  // batch rows: the same planets with --planets, none without
  const std::string input = kHeader + "Example,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  const Result lean = RunCli({"--batch", "-", "--json", "--today", "2026-12-12"}, input);
  ASSERT_EQ(lean.status, 0) << lean.err;
  EXPECT_EQ(lean.out.find("Planets"), std::string::npos);
  EXPECT_EQ(lean.out.find("AscendantNavamsa"), std::string::npos);
  const Result row = RunCli({"--batch", "-", "--json", "--planets", "--today", "2026-12-12"}, input);
  ASSERT_EQ(row.status, 0) << row.err;
  const auto planetsOf = [](const std::string& out) {
    const auto from = out.find(",\"AscendantNavamsa\"");
    return from == std::string::npos ? std::string("(none)") : out.substr(from, out.find(']', from) - from);
  };
  EXPECT_EQ(planetsOf(row.out), planetsOf(json));
}

TEST(Planets, TheNodeChosen) {
  const Result mean = RunCli(With(kExample1Args, "--node", "mean"));
  EXPECT_EQ(mean.out, RunCli(kExample1Args).out);
  const Result r = RunCli(With(kExample1Args, "--node", "true"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\nPlanets: Rahu is the Moon's true node.\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nRahu: 10\u00B0 6' 44\" Can,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nKetu: 10\u00B0 6' 44\" Cap,"), std::string::npos) << r.out;
  const Result json = RunCli({"--batch", "-", "--json", "--planets", "--node", "true"},
                             kHeader + "Example,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n");
  EXPECT_EQ(JsonValue(json.out, "Node"), "\"True\"");
}

// The true node moves direct for days at a time (11 January 2000 among
// them, the library's speed +0.02° a day): marked as it moves, in the text
// and the JSON alike, Ketu as Rahu; the mean node is retrograde always.
TEST(Planets, TheNodesMotion) {
  const struct {
    const char* node;
    const char* date;
    bool retrograde;  // in the JSON
    bool marked;      // "R" in the text
  } cases[] = {{"mean", "2000-01-11", true, false},
               {"true", "2000-01-11", false, false},
               {"true", "2000-01-01", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.node) + " " + c.date);
    const std::vector<std::string> args = With(With(kExample1Args, "--date", c.date), "--node", c.node);
    const Result text = RunCli(args);
    const Result json = RunCli(With(args, "--json", ""));
    ASSERT_EQ(json.status, 0) << json.err;
    for (const char* node : {"Rahu", "Ketu"}) {
      const auto line = text.out.find(std::string("\n") + node + ": ");
      ASSERT_NE(line, std::string::npos) << text.out;
      const std::string shown = text.out.substr(line + 1, text.out.find('\n', line + 1) - line - 1);
      EXPECT_EQ(shown.ends_with(", R"), c.marked) << shown;
      const auto at = json.out.find(std::string("{\"Name\":\"") + node + "\"");
      ASSERT_NE(at, std::string::npos) << json.out;
      EXPECT_EQ(JsonValue(json.out, "Retrograde", at), c.retrograde ? "true" : "false");
    }
  }
}

// The text marks a combust graha as the report does, in the user's words,
// the same grahas the JSON calls combust (Example 1: Mercury, 8 degrees from
// the Sun).
TEST(Planets, CombustAsTheReportSaysIt) {
  const Result text = RunCli(kExample1Args);
  const Result json = RunCli(With(kExample1Args, "--json", ""));
  ASSERT_EQ(text.status, 0) << text.err;
  for (const char* graha : {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"}) {
    const auto at = text.out.find(std::string("\n") + graha + ": ");
    ASSERT_NE(at, std::string::npos) << graha;
    const std::string line = text.out.substr(at + 1, text.out.find('\n', at + 1) - at - 1);
    const std::string combust = JsonValue(json.out, "Combust", json.out.find(std::string("{\"Name\":\"") + graha));
    EXPECT_EQ(line.ends_with(", combust"), combust == "true") << line;
  }
  EXPECT_NE(text.out.find("\nMercury: 7\u00B0 40' 43\" Sag, Moola pada 3, house 10, navamsa Gemini, combust\n"),
            std::string::npos)
      << text.out;
  MarkingTranslator translator;
  const Result marked = RunCli(kExample1Args);
  const auto said = marked.out.find("{Report:, combust}\n");
  EXPECT_NE(said, std::string::npos) << marked.out;
  EXPECT_EQ(said, marked.out.rfind("{Report:, combust}\n"));  // Mercury's line alone
}

TEST(Planets, UsageErrors) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {With(kExample1Args, "--node", "osculating"), "--node \"osculating\": expected mean or true"},
      {With(kExample1Args, "--node", "True"), "expected mean or true"},
  };
  for (const auto& [args, message] : cases) {
    const Result r = RunCli(args, kHeader);
    EXPECT_EQ(r.status, 2) << message;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

// Without the library's data files the planets come from its analytic
// ephemeris: the text says so, JSON has the key and a note on standard
// error, once for a whole batch.
TEST(Planets, TheAnalyticEphemerisIsTold) {
  const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "no-ephemeris";
  std::filesystem::create_directories(empty);
  planets::UseEphemerisFolder(empty.string());
  const Result text = RunCli(kExample1Args);
  const Result json = RunCli(With(kExample1Args, "--json", ""));
  // one job: the folder is this thread's alone (the tool's threads all take SE_EPHE_PATH's)
  const Result batch = RunCli({"--batch", "-", "--json", "--planets", "--jobs", "1"},
                              kHeader + "A,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\nB,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n");
  planets::UseEphemerisFolder(planets::DefaultEphemerisFolder());

  const std::string note = "The Swiss Ephemeris data files were not found or could not be read, so the planets come "
                           "from its built-in analytic ephemeris";
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("\nKetu: "), std::string::npos);
  EXPECT_NE(text.out.find("\n" + note), std::string::npos) << text.out;
  EXPECT_EQ(JsonValue(json.out, "AnalyticEphemeris"), "true");
  EXPECT_EQ(json.err.rfind("tarovel-cli: note: " + note, 0), 0u) << json.err;
  EXPECT_EQ(batch.status, 0);
  EXPECT_EQ(std::count(batch.err.begin(), batch.err.end(), '\n'), 1) << batch.err;
  EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 2);
}

// ---- --windows ------------------------------------------------------------

// Example 1's windows: the sentence, the Moon's three, the day's signs.
TEST(Windows, TextLines) {
  const Result r = RunCli(With(kExample1Args, "--windows", ""));
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* lines :
       {"\nAscendant window: Pisces rises here from 11:24 to 12:47; born up to 36 minutes earlier or 47 minutes "
        "later, the ascendant stays Pisces.\n"
        "Moon sign window: 1999-12-31T03:07 to 2000-01-02T14:38\n"
        "Moon nakshatra window: 1999-12-31T16:09 to 2000-01-01T18:34\n"
        "Moon nakshatra pada window: 2000-01-01T11:56 to 2000-01-01T18:34\n"
        "Rising signs:\n  Virgo        1999-12-31T23:15 to 2000-01-01T01:30\n",
        "\n  Pisces       2000-01-01T11:24 to 2000-01-01T12:47\n",
        "\n  Virgo        2000-01-01T23:11 to 2000-01-02T01:26\n"})
    EXPECT_NE(r.out.find(lines), std::string::npos) << lines << r.out;
  EXPECT_EQ(RunCli(kExample1Args).out.find("window"), std::string::npos);
}

// The same windows in JSON, for one birth and a batch row; at the pole the
// one sign outlasts the search at both ends, which is marked open.
TEST(Windows, JsonAndOpenEnds) {
  struct Case {
    const char* lat;
    const char* date;
    const char* ascendant;  // the object
    const char* rising;     // the first of the rising signs
  };
  const Case cases[] = {
      {"28:37N", "2000-01-01", R"({"Sign":"Pis","From":"2000-01-01T11:24","To":"2000-01-01T12:47"})",
       R"([{"Sign":"Vir","From":"1999-12-31T23:15","To":"2000-01-01T01:30"},{"Sign":"Lib",)"},
      {"90:00N", "2000-06-01",
       R"({"Sign":"Pis","From":"2000-05-31T00:00","To":"2000-06-02T23:59","OpenFrom":true,"OpenTo":true})",
       R"([{"Sign":"Pis","From":"2000-05-31T00:00","To":"2000-06-02T23:59","OpenFrom":true,"OpenTo":true}])"},
  };
  for (const Case& c : cases) {
    const Result r =
        RunCli(With(With(With(With(kExample1Args, "--lat", c.lat), "--date", c.date), "--windows", ""), "--json", ""));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(std::string(",\"AscendantWindow\":") + c.ascendant + ",\"RisingSigns\":" + c.rising),
              std::string::npos)
        << c.lat << "\n" << r.out;
    EXPECT_NE(r.out.find(",\"MoonSignWindow\":{\"From\":"), std::string::npos);
  }
  const Result pole =
      RunCli(With(With(With(kExample1Args, "--lat", "90:00N"), "--date", "2000-06-01"), "--windows", ""));
  EXPECT_NE(pole.out.find("\n  Pisces       2000-05-31T00:00 or earlier to 2000-06-02T23:59 or later\n"),
            std::string::npos)
      << pole.out;

  const std::string input = kHeader + "Example,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  const Result row = RunCli({"--batch", "-", "--json", "--windows", "--today", "2026-12-12"}, input);
  const Result single = RunCli(With(With(kExample1Args, "--json", ""), "--windows", ""));
  const auto windowsOf = [](const std::string& out) {
    const auto from = out.find(",\"AscendantWindow\"");
    return from == std::string::npos ? std::string("(none)") : out.substr(from, out.find("}", out.find("PadaWindow")) - from);
  };
  EXPECT_EQ(windowsOf(row.out), windowsOf(single.out));
  EXPECT_EQ(RunCli({"--batch", "-", "--json", "--today", "2026-12-12"}, input).out.find("Window"), std::string::npos);
}

// CSV rows gain the ascendant's window; refused rows keep the shape.
TEST(Windows, CsvColumns) {
  const Result r = RunCli({"--batch", "-", "--windows", "--today", "2026-12-12"},
                          kHeader + "A,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\nB,2000,1,1,12,0,5,30,0,77,13,1,95,0,1\n"
                                    "Pole,2000,6,1,12,0,5,30,0,77,13,1,90,0,1\n");
  EXPECT_EQ(r.status, 1);
  const auto rows = CsvRows(r.out);
  ASSERT_EQ(rows.size(), 4u) << r.out;
  EXPECT_EQ(rows[0].end()[-3], "asc_from");
  EXPECT_EQ(rows[0].end()[-2], "asc_to");
  EXPECT_EQ(rows[1].end()[-3], "2000-01-01T11:24");
  EXPECT_EQ(rows[1].end()[-2], "2000-01-01T12:47");
  EXPECT_EQ(rows[2].size(), rows[0].size());
  EXPECT_EQ(rows[2].end()[-3], "");
  EXPECT_EQ(rows[3].end()[-3], "2000-05-31T00:00 or earlier");
  EXPECT_EQ(rows[3].end()[-2], "2000-06-02T23:59 or later");
}

// ---- the ages at the periods ------------------------------------------------

// The age at the start of each period: completed years and months, before
// birth for the periods that began before it.
TEST(Periods, AgesAtTheStart) {
  const Result text = RunCli(With(kExample1Args, "--periods", ""));
  ASSERT_EQ(text.status, 0) << text.err;
  for (const char* line : {"\nRahu      1986-06-14  2004-06-14  before birth  at birth\n",
                           "\n  Venus   1998-01-01  2001-01-01  before birth  at birth\n",
                           "\n  Sun     2001-01-01  2001-11-25  age 1y 0m\n",
                           "\nJupiter   2004-06-14  2020-06-14  age 4y 5m\n",
                           "\n  Ketu    2026-02-25  2027-04-06  age 26y 1m    today\n"})
    EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;

  const Result json = RunCli(With(kExample1Args, "--json", ""));
  for (const char* period :
       {R"({"Dasha":"Ra","Bhukti":"Ve","Start":"1998-01-01","End":"2001-01-01",)",
        R"(,"AgeAtStart":[-2,0],"BeforeBirth":true},{"Dasha":"Ra","Bhukti":"Su","Start":"2001-01-01",)",
        R"(,"AgeAtStart":[1,0]},)", R"({"Dasha":"Ju","Bhukti":"Ju","Start":"2004-06-14",)", R"(,"AgeAtStart":[4,5]},)"})
    EXPECT_NE(json.out.find(period), std::string::npos) << period;
  // months before the birth, and no whole year
  const Result close = RunCli(With(With(kExample1Args, "--json", ""), "--date", "2000-06-01"));
  EXPECT_NE(close.out.find(R"("Start":"2000-02-10",)"), std::string::npos);
  EXPECT_NE(close.out.find(R"(,"AgeAtStart":[0,-3],"BeforeBirth":true})"), std::string::npos) << close.out;
}

// More than 120 years after the birth the periods today run in the cycle's
// next round: the table says where, where it used to say only that today
// lay outside the cycle.
TEST(Periods, TodayInTheNextRound) {
  const Result r = RunCli(With(With(kExample1Args, "--date", "1903-07-15"), "--periods", ""));
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* line :
       {"\nMoon periods today: Ju/Ra/Ve\n",
        "\n(today, 2026-12-12, lies outside this cycle: the periods repeat, and today falls in the next cycle, in the "
        "rows marked today)\n",
        "\nJupiter   1891-10-08  1907-10-09  before birth  at birth, today, in the next cycle\n",
        "\n  Rahu    1905-05-16  1907-10-09  age 1y 10m    today, in the next cycle\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
  std::size_t marked = 0;
  for (std::size_t at = r.out.find("today, in the next cycle\n"); at != std::string::npos;
       at = r.out.find("today, in the next cycle\n", at + 1))
    ++marked;
  EXPECT_EQ(marked, 2u) << "the major period and its sub-period";
}

}  // namespace
