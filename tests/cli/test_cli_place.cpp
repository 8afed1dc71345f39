// --place end to end, through the installed libgeonames atlas and tzdata.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CliRun.h"
#include "cli/AtlasPlaceLookup.h"
#include "i18n/qt/Language.h"
#include "platform/GeonamesAtlas.h"

namespace {

using support::Result;

// The tool with the installed atlas, for a birth named Example on a fixed today.
Result RunCli(std::vector<std::string> args) {
  static platform::GeonamesAtlas atlas;
  cli::AtlasPlaceLookup places(atlas);
  args.insert(args.end(), {"--name", "Example", "--today", "2026-12-12"});
  return support::RunCli(std::move(args), "", &places);
}

std::string FromAscendant(const std::string& out) {
  const auto at = out.find("Ascendant: ");
  return at == std::string::npos ? out : out.substr(at);
}

TEST(PlaceFromAtlas, GivesTheReadingOfTheTypedValues) {
  struct Case {
    std::vector<std::string> place;  // --date, --time, --place
    std::vector<std::string> typed;  // the same birth by hand
    const char* lines;               // what --place adds
  };
  const Case cases[] = {
      {{"--date", "1980-06-01", "--time", "12:00", "--place", "Pune, Maharashtra, India"},
       {"--date", "1980-06-01", "--time", "12:00", "--zone", "5:30", "--lon", "73:51E", "--lat", "18:31N"},
       "Place: Pune, Maharashtra, India (--lat 18:31N --lon 73:51E)\n"
       "Zone from atlas: Asia/Kolkata, +5:30 standard time (IST) on 1 Jun 1980\n"},
      {{"--date", "1910-01-01", "--time", "06:15", "--place", "kathmandu"},
       {"--date", "1910-01-01", "--time", "06:15", "--zone", "5:41", "--lon", "85:19E", "--lat", "27:42N"},
       "Place: Kathmandu, Bagmati Province, Nepal (--lat 27:42N --lon 85:19E)\n"
       "Zone from atlas: Asia/Kathmandu, +5:41 local mean time at 85\u00B019\u2032E on 1 Jan 1910\n"},
      {{"--date", "1943-01-01", "--time", "12:00", "--place", "Kolkata"},
       {"--date", "1943-01-01", "--time", "12:00", "--zone", "5:30", "--dst", "--lon", "88:22E", "--lat", "22:34N"},
       "Zone from atlas: Asia/Kolkata, +6:30 war time on 1 Jan 1943\n"},
  };
  for (const Case& c : cases) {
    const Result r = RunCli(c.place);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.lines), std::string::npos) << r.out;
    EXPECT_EQ(FromAscendant(r.out), FromAscendant(RunCli(c.typed).out)) << c.lines;
  }
}

// New York, 01:30 on 2 April 2000, the night the clocks went forward at
// 02:00: every time is read on the place's clocks, so the Sun rises at 06:37
// (05:37 at the offset of the birth's minute), the Moon leaves Shatabhisha at
// 06:08 and each window that crosses the change says so.
TEST(PlaceFromAtlas, EveryTimeOnThePlacesClocks) {
  const Result r =
      RunCli({"--date", "2000-04-02", "--time", "01:30", "--place", "New York", "--panchanga", "--windows"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* line : {"  Sunrise: 06:37\n", "  Sunset: 19:22\n",
                           "Moon nakshatra window: 2000-04-01T04:13 to 2000-04-02T06:08. At 02:00 the clocks went "
                           "forward to 03:00 (-5:00 to -4:00).\n",
                           "  Tithi: Krishna Trayodashi, from 1 Apr 15:18 to 2 Apr 16:16. At 02:00 the clocks went "
                           "forward to 03:00 (-5:00 to -4:00).\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  // Typed, the offset of the birth's minute holds all day.
  const Result typed = RunCli(
      {"--date", "2000-04-02", "--time", "01:30", "--zone", "5:00", "--lon", "74:00W", "--lat", "40:43N", "--panchanga"});
  EXPECT_NE(typed.out.find("  Sunrise: 05:37\n"), std::string::npos) << typed.out;
}

TEST(PlaceFromAtlas, AmbiguousNamesListTheMostPopulous) {
  const Result r = RunCli({"--date", "1980-06-01", "--time", "12:00", "--place", "London"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("--place \"London\": "), std::string::npos) << r.err;
  const auto england = r.err.find("\n  London, England, United Kingdom (population ");
  const auto ontario = r.err.find("\n  London, Ontario, Canada (population ");
  EXPECT_NE(england, std::string::npos) << r.err;
  EXPECT_LT(england, ontario) << r.err;
}

TEST(PlaceFromAtlas, ABeginningOfANameIsNeverTakenAlone) {
  struct Case {
    const char* place;
    const char* listed;  // the first candidate
  };
  const Case cases[] = {
      {"Poonamal", "Poonamalle, Tamil Nadu, India (population 48,837)"},
      {"Kathm", "Kathmandu, Bagmati Province, Nepal (population 1,442,271)"},
      {"Pune, Mah", "Pune, Maharashtra, India (population 3,124,458)"},
  };
  for (const Case& c : cases) {
    const Result r = RunCli({"--date", "1980-06-01", "--time", "12:00", "--place", c.place});
    EXPECT_EQ(r.status, 1) << c.place;
    EXPECT_TRUE(r.out.empty()) << c.place;
    EXPECT_NE(r.err.find(std::string("--place \"") + c.place + "\": this only begins a name; give the name in full:\n  " +
                         c.listed + "\n"),
              std::string::npos)
        << r.err;
  }
}

TEST(PlaceFromAtlas, FormerNamesGiveThePlaceOfToday) {
  const Result bombay = RunCli({"--date", "1980-06-01", "--time", "12:00", "--place", "Bombay"});
  ASSERT_EQ(bombay.status, 0) << bombay.err;
  EXPECT_NE(bombay.out.find("Place: Mumbai, Maharashtra, India (--lat 19:04N --lon 72:53E)\n"), std::string::npos)
      << bombay.out;
  EXPECT_EQ(bombay.out, RunCli({"--date", "1980-06-01", "--time", "12:00", "--place", "Mumbai"}).out);
  // "Poona" once began Poonamalle only; now it is Pune's old name
  const Result poona = RunCli({"--date", "1980-06-01", "--time", "12:00", "--place", "Poona"});
  EXPECT_NE(poona.out.find("Place: Pune, Maharashtra, India"), std::string::npos) << poona.out << poona.err;
}

std::vector<std::string> BatchRows(const std::string& input) {
  static platform::GeonamesAtlas atlas;
  cli::AtlasPlaceLookup places(atlas);
  const char* argv[] = {"tarovel-cli", "--batch", "-", "--today", "2026-12-12"};
  std::istringstream in(input);
  std::ostringstream out, err;
  cli::Run(5, argv, in, out, err, &places);
  std::istringstream lines(out.str());
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line.substr(line.find(',')));  // without the name
  return rows;
}

TEST(PlaceFromAtlas, BatchRowsByPlace) {
  // the place fills the empty cells, war time in Kolkata included, as typed values would
  const auto filled = BatchRows(
      "name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north,place\n"
      "A,1943,1,1,12,0,,,,,,,,,,Calcutta\n"
      "B,1943,1,1,12,0,5,30,1,88,22,1,22,34,1,\n");
  ASSERT_EQ(filled.size(), 3u);
  // the place taken ends the row, before the error: none for a row that names none
  const std::string calcutta = ",\"Kolkata, State of West Bengal, India\",22:34N,88:22E,";
  ASSERT_GT(filled[1].size(), calcutta.size());
  EXPECT_EQ(filled[1].substr(filled[1].size() - calcutta.size()), calcutta) << filled[1];
  EXPECT_EQ(filled[1].substr(0, filled[1].size() - calcutta.size()) + ",,,,", filled[2]);

  // a name no one meant: the CSV shows which place it was
  const auto atlantis = BatchRows("name,year,month,day,hour,minute,place\nA,1980,6,1,12,0,Atlantis\n");
  ASSERT_EQ(atlantis.size(), 2u);
  EXPECT_NE(atlantis[1].find(",\"Atlantis, Western Cape, South Africa\",33:34S,18:29E,"), std::string::npos)
      << atlantis[1];

  const auto named = BatchRows("name,year,month,day,hour,minute,place\nA,1980,6,1,12,0,London\nB,1980,6,1,12,0,Xanadu\n");
  ASSERT_EQ(named.size(), 3u);
  EXPECT_NE(named[1].find(",\"place \"\"London\"\": 2 places match; give more of \"\"City, State, Country\"\": "
                          "London, England, United Kingdom (population "),
            std::string::npos)
      << named[1];
  EXPECT_NE(named[2].find(",\"place \"\"Xanadu\"\": no place in the atlas begins with this\""), std::string::npos)
      << named[2];
}

// With --lang hi the atlas's Hindi names are taken too; what comes out is
// what the English name gives, and the tool's messages stay English.
TEST(PlaceFromAtlas, HindiNamesWithHindi) {
  static platform::GeonamesAtlas atlas;
  cli::AtlasPlaceLookup places(atlas);
  const auto run = [&](std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.end(), {"--today", "2026-12-12"});
    return support::RunCli(std::move(args), input, &places, [](const std::string& code) {
      return language::InstallForPlainLibraries(QString::fromStdString(code));
    });
  };
  const std::vector<std::string> birth = {"--name", "Example", "--date", "1980-06-01", "--time", "12:00", "--json"};
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = birth;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };

  const Result english = run(with({"--place", "Mumbai"}));
  ASSERT_EQ(english.status, 0) << english.err;
  for (const char* name : {"बम्बई", "Mumbai", "बम्बई, महाराष्ट्र, भारत"}) {
    const Result hindi = run(with({"--lang", "hi", "--place", name}));
    ASSERT_EQ(hindi.status, 0) << name << hindi.err;
    EXPECT_EQ(hindi.out, english.out) << name;
  }
  // in English the Hindi name is no name
  EXPECT_EQ(run(with({"--place", "बम्बई"})).status, 1);
  // names as people type them, in any Indian script, are found by how they
  // sound, whatever the language
  for (const char* name : {"मुंबई", "मुम्बई", "மும்பை"}) {
    EXPECT_EQ(run(with({"--place", name})).out, english.out) << name;
    EXPECT_EQ(run(with({"--lang", "hi", "--place", name})).out, english.out) << name;
  }
  // the text names the place in the language of the run; the JSON above stays English
  const Result text = run({"--name", "Example", "--date", "1980-06-01", "--time", "12:00", "--lang", "hi",
                           "--place", "मुंबई"});
  EXPECT_NE(text.out.find("बम्बई, महाराष्ट्र, भारत (--lat 19:04N --lon 72:53E)\n"), std::string::npos) << text.out;
  EXPECT_NE(run({"--name", "Example", "--date", "1980-06-01", "--time", "12:00", "--place", "मुंबई"})
                .out.find("Place: Mumbai, Maharashtra, India (--lat"),
            std::string::npos);

  // two places of one Hindi name: listed in English
  const Result hyderabad = run(with({"--lang", "hi", "--place", "हैदराबाद"}));
  EXPECT_EQ(hyderabad.status, 1);
  EXPECT_NE(hyderabad.err.find("\n  Hyderabad, Telangana, India (population "), std::string::npos) << hyderabad.err;

  // a batch's place column, in the CSV as the English name gives it
  const Result batch = run({"--lang", "hi", "--batch", "-"},
                           "name,year,month,day,hour,minute,place\nA,1980,6,1,12,0,नई दिल्ली\n");
  EXPECT_NE(batch.out.find(",\"New Delhi, National Capital Territory of Delhi, India\",28:38N,77:13E,"),
            std::string::npos)
      << batch.out << batch.err;
}

}  // namespace

namespace {

// The first line of `out` beginning with `label`.
std::string Line(const std::string& out, const std::string& label) {
  const auto at = out.find("\n" + label);
  return at == std::string::npos ? "(no " + label + ")" : out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

}  // namespace

// London's clocks went forward at 01:00 on 28 March 2021: with the zone
// from the atlas the window is read in them; typed, the entered offset holds.
TEST(PlaceFromAtlas, WindowsInThePlacesClocks) {
  const std::vector<std::string> birth = {"--date", "2021-03-28", "--time", "00:30", "--windows"};
  std::vector<std::string> placed = birth, typed = birth;
  placed.insert(placed.end(), {"--place", "London, England"});
  typed.insert(typed.end(), {"--zone", "0:00", "--lon", "0:07W", "--lat", "51:30N"});
  const Result r = RunCli(placed);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Line(r.out, "Ascendant window: "),
            "Ascendant window: Scorpio rises here from 22:47 on 27 Mar 2021 to 02:23; born up to 103 minutes earlier "
            "or 53 minutes later, the ascendant stays Scorpio. At 01:00 the clocks went forward to 02:00 (0:00 to "
            "+1:00).");
  EXPECT_NE(Line(RunCli(typed).out, "Ascendant window: ").find("to 01:23; born"), std::string::npos);

  placed.push_back("--json");
  const Result json = RunCli(placed);
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"AscendantWindow\":{\"Sign\":\"Sco\",\"From\":\"2021-03-27T22:47\",\"To\":\"2021-03-28T02:"
                          "23\",\"ClockChanges\":[{\"Before\":\"2021-03-28T01:00+00:00\",\"After\":\"2021-03-28T02:00+"
                          "01:00\"}]}"),
            std::string::npos)
      << json.out;
}
