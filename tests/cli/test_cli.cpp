#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/PlaceLookup.h"
#include "engine/Ephemeris.h"

namespace {

struct Result {
  int status;
  std::string out, err;
};

Result RunCli(std::vector<std::string> args, const std::string& input = "",
              cli::PlaceLookup* places = nullptr) {
  args.insert(args.begin(), "tarovel-cli");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = cli::Run(static_cast<int>(argv.size()), argv.data(), in, out, err, places);
  return {status, out.str(), err.str()};
}

const std::vector<std::string> kExample1 = {"--name", "Example", "--date", "2000-01-01", "--time", "12:00",
                                            "--zone", "5:30", "--lon", "77:13E", "--lat", "28:37N",
                                            "--today", "2026-12-12"};

std::vector<std::string> With(std::vector<std::string> args, const std::string& flag, const std::string& value) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == flag) {
      args[i + 1] = value;
      return args;
    }
  args.push_back(flag);
  if (!value.empty()) args.push_back(value);
  return args;
}

std::vector<std::string> Without(std::vector<std::string> args, const std::string& flag) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == flag) args.erase(args.begin() + i, args.begin() + i + 2);
  return args;
}

TEST(SingleBirth, PrintsTheAscendantAndTheMoon) {
  const Result r = RunCli(kExample1);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Ascendant: 13\u00B0 12' 18\" Pis\nAscendant sign: Pis\n"), std::string::npos) << r.out;
  for (const char* label : {"Moon longitude: ", "Moon nakshatra: ", "Moon periods at birth: ", "Moon next dasha: ",
                            "Topocentric Moon longitude: ", "Dasha balance difference: ", "Moon periods today: ",
                            "Topocentric Moon periods today: ", "Moon sign: "})
    EXPECT_NE(r.out.find(std::string("\n") + label), std::string::npos) << label;
  EXPECT_TRUE(r.err.empty());
}

TEST(SingleBirth, ReadingFollowsTheAscendant) {
  const Result r = RunCli(With(kExample1, "--reading", ""));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto sign = r.out.find("Ascendant sign: Pis\nReading of the ascendant sign:\n  Vedic name: Meena\n");
  ASSERT_NE(sign, std::string::npos) << r.out;
  const auto last = r.out.find("  Not compatible with: Aries, Leo, Sagittarius\nMoon longitude: ");
  EXPECT_NE(last, std::string::npos) << r.out;
  EXPECT_EQ(RunCli(kExample1).out.find("Reading of"), std::string::npos);
}

// Universal time of the birth, from the ascendant's centuries in the JSON.
double UniversalHoursOf(const std::string& json) {
  const auto number = [&](const char* name) {
    const auto at = json.find(std::string("\"") + name + "\":");
    return at == std::string::npos ? -1e9 : std::strtod(json.c_str() + at + std::strlen(name) + 3, nullptr);
  };
  return (number("Centuries") * 36525 + 0.5 - (number("JulianDayNumber") - 2415020)) * 24;
}

TEST(SingleBirth, ASignedZoneGivesItsOwnDirection) {
  struct Case {
    const char* zone;
    const char* lon;
    bool dst;
    double universalHours;  // for 12:00 local time
  };
  const Case cases[] = {
      {"5:30", "77:13E", false, 6.5},   // no sign: East is ahead
      {"+5:30", "77:13E", false, 6.5},
      {"+1:00", "0:07W", false, 11},    // London in summer: ahead, though West
      {"1:00", "0:07W", false, 13},     // no sign: West is behind
      {"+1:00", "3:42W", true, 10},     // Madrid in summer, as CET with DST
      {"-5:00", "74:00W", false, 17},   // New York
      {"-5:00", "74:00W", true, 16},
      {"+0:00", "0:00E", true, 11},     // Greenwich: DST still makes it earlier
  };
  for (const auto& c : cases) {
    auto args = With(With(With(kExample1, "--zone", c.zone), "--lon", c.lon), "--json", "");
    if (c.dst) args.push_back("--dst");
    const Result r = RunCli(args);
    ASSERT_EQ(r.status, 0) << c.zone << " " << c.lon << ": " << r.err;
    EXPECT_NEAR(UniversalHoursOf(r.out), c.universalHours, 1e-6) << c.zone << " " << c.lon;
  }
  const Result east = RunCli(With(kExample1, "--zone", "-5:30"));
  EXPECT_EQ(east.status, 1);
  EXPECT_NE(east.err.find("--zone \"-5:30\": a zone behind universal time needs a longitude West"), std::string::npos)
      << east.err;
}

TEST(SingleBirth, RefusedValuesNameTheValue) {
  struct Case {
    std::vector<std::string> args;
    const char* expected;  // in the message
  };
  const Case cases[] = {
      {Without(kExample1, "--lat"), "--lat"},
      {With(kExample1, "--lat", "95:00N"), "--lat \"95:00N\": Please Enter Correct Degree of Latitude"},
      {With(kExample1, "--lat", "28:60N"), "Please Enter Correct Minute of Latitude"},
      {With(kExample1, "--lon", "180:01E"), "Please Enter Correct Degree of Longitude"},
      {With(kExample1, "--lon", "77:13X"), "--lon \"77:13X\""},
      {With(kExample1, "--zone", "15:00"), "Please Enter Correct Hour and Minute of Time Zone"},
      {With(kExample1, "--zone", "5"), "--zone \"5\": expected H:MM"},
      {With(kExample1, "--date", "2001-02-29"), "Please Enter Correct Date Or Month!"},
      {With(kExample1, "--date", "2001-04-31"), "Please Enter Correct Date Or Month !"},
      {With(kExample1, "--date", "1850-01-01"), "1901 to 2050"},
      {With(kExample1, "--date", "2000/01/01"), "YYYY-MM-DD"},
      {With(kExample1, "--time", "24:00"), "hour"},
      {With(kExample1, "--name", "   "), "Please Enter Name"},
  };
  for (const auto& c : cases) {
    const Result r = RunCli(c.args);
    EXPECT_EQ(r.status, 1) << c.expected;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << c.expected;  // nothing computed from a refused value
  }
}

TEST(CommandLine, UsageErrors) {
  EXPECT_EQ(RunCli({}).status, 2);
  EXPECT_EQ(RunCli({"--bogus"}).status, 2);
  EXPECT_EQ(RunCli({"--name"}).status, 2);
  EXPECT_EQ(RunCli({"--batch", "-", "--date", "2000-01-01"}).status, 2);
  EXPECT_EQ(RunCli(With(kExample1, "--today", "2026-02-30")).status, 2);
  EXPECT_EQ(RunCli({"--batch", "/nonexistent/births.csv"}).status, 2);
  const Result help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--batch"), std::string::npos);
}

// Every number reads back to the same double.
TEST(Json, EveryFieldByNameAndNumbersRoundTrip) {
  const Result r = RunCli(With(kExample1, "--json", ""));
  ASSERT_EQ(r.status, 0) << r.err;
  modEphemeris::EngineState s;
  s.BirthMonth = 1;
  s.BirthDay = 1;
  s.BirthYear = 2000;
  s.BirthHour = 12;
  s.ZoneHour = 5;
  s.ZoneMinute = 30;
  s.LongDeg = 77;
  s.LongMin = 13;
  s.EastFlag = true;
  s.LatDeg = 28;
  s.LatMin = 37;
  s.NorthFlag = true;
  modEphemeris::CalcAscendant(s);
  modEphemeris::CalcMoon(s, modEphemeris::FixedClock({2026, 12, 12}));
  const auto number = [&](const std::string& name) {
    const auto at = r.out.find("\"" + name + "\":");
    EXPECT_NE(at, std::string::npos) << name;
    return std::strtod(r.out.c_str() + at + name.size() + 3, nullptr);
  };
  const std::pair<const char*, double> doubles[] = {
      {"DegToRad", s.DegToRad},       {"RadToDeg", s.RadToDeg},
      {"LocalHours", s.LocalHours},   {"ZoneHours", s.ZoneHours},
      {"Longitude", s.Longitude},     {"Latitude", s.Latitude},
      {"UniversalHours", s.UniversalHours}, {"JulianDayNumber", s.JulianDayNumber},
      {"Centuries", s.Centuries},     {"Ayanamsa", s.Ayanamsa},
      {"Ramc", s.Ramc},               {"Obliquity", s.Obliquity},
      {"Ascendant", s.Ascendant},     {"GreenwichSidereal", s.GreenwichSidereal},
      {"MoonCenturies", s.MoonCenturies}, {"MoonAyanamsa", s.MoonAyanamsa},
      {"MoonObliquity", s.MoonObliquity}, {"MoonLongitude", s.MoonLongitude},
      {"MoonRightAscension", s.MoonRightAscension}, {"MoonDeclination", s.MoonDeclination},
      {"TopoMoonLongitude", s.TopoMoonLongitude},
  };
  for (const auto& [name, value] : doubles) EXPECT_EQ(number(name), value) << name;
  for (const char* text : {"\"BirthName\":\"Example\"", "\"AscendantText\":\"13\u00B0 12' 18\\\" Pis\"",
                           "\"EastFlag\":true", "\"DashaYears\":[7,20,6,10,7,18,16,19,17,0]",
                           "\"MoonSign\":\"Libra (Thula)\"", "\"NakshatraNames\":[\"Ashwini\""})
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
  EXPECT_NE(r.out.find(",\"Sign\":{\"VedicName\":\"Meena\",\"EnglishName\":\"Pisces\","), std::string::npos);
  EXPECT_NE(r.out.find("\"NotCompatibleWith\":\"Aries, Leo, Sagittarius\"}}\n"), std::string::npos);
}

const std::string kHeader =
    "name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north\n";

TEST(Batch, RowsInOrderWithRefusalsReported) {
  const std::string input = kHeader +
                            "Asha,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n"
                            "Bad Lat,2000,1,1,12,0,5,30,0,77,13,1,95,0,1\n"
                            "\"Rao, \"\"Ravi\"\"\",1975,7,15,6,45,-3,0,1,46,38,0,23,33,0\r\n"
                            "Short,2000,1,1\n"
                            "Leap,2001,2,29,12,0,5,30,0,77,13,1,28,37,1\n";
  const Result r = RunCli({"--batch", "-", "--today", "2026-12-12"}, input);
  EXPECT_EQ(r.status, 1);
  std::istringstream lines(r.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 6u) << r.out;
  EXPECT_EQ(rows[0],
            "name,ascendant,ascendant_sign,moon_longitude,nakshatra,periods_at_birth,next_dasha,moon_sign,error");
  EXPECT_EQ(rows[1].rfind("Asha,\"13\u00B0 12' 18\"\" Pis\",Pis,", 0), 0u) << rows[1];
  EXPECT_EQ(rows[1].back(), ',') << "a computed row has an empty error";
  // a refused row: the name, empty columns, and the reason in the last one
  EXPECT_EQ(rows[2], "Bad Lat,,,,,,,,\"lat_deg \"\"95\"\": Please Enter Correct Degree of Latitude\"");
  EXPECT_EQ(rows[3].rfind("\"Rao, \"\"Ravi\"\"\",\"12\u00B0 19' 50\"\" Gem\",Gem,", 0), 0u) << rows[3];
  EXPECT_EQ(rows[4], "Short,,,,,,,,\"row: expected 15 columns, found 4\"");
  EXPECT_NE(r.err.find("row 2 (line 3): lat_deg \"95\": Please Enter Correct Degree of Latitude"), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("row 4 (line 5): "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("row 5 (line 6): date \"2001-2-29\": Please Enter Correct Date Or Month!"), std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("row 1 "), std::string::npos);
}

TEST(Batch, ReadingAddsTheSignColumns) {
  const Result r = RunCli({"--batch", "-", "--reading", "--today", "2026-12-12"},
                          kHeader + "A,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\nB,2000,1,1,12,0,5,30,0,77,13,1,95,0,1\n");
  std::istringstream lines(r.out);
  std::string header, a, b;
  std::getline(lines, header);
  std::getline(lines, a);
  std::getline(lines, b);
  EXPECT_NE(header.find(",moon_sign,VedicName,EnglishName,"), std::string::npos) << header;
  EXPECT_NE(a.find(",Meena,Pisces,Jupiter,"), std::string::npos) << a;
  EXPECT_EQ(b, "B" + std::string(35, ',') + "\"lat_deg \"\"95\"\": Please Enter Correct Degree of Latitude\"");
}

TEST(Batch, OptionalZoneAheadColumn) {
  const std::string header = kHeader.substr(0, kHeader.size() - 1) + ",zone_ahead\n";
  const Result r = RunCli({"--batch", "-", "--json", "--today", "2026-12-12"},
                          header +
                              "London,1990,7,1,12,0,1,0,0,0,7,0,51,30,1,1\n"
                              "London typed,1990,7,1,12,0,1,0,0,0,7,0,51,30,1,0\n"
                              "Bad,1990,7,1,12,0,1,0,0,0,7,0,51,30,1,2\n"
                              "Short,1990,7,1,12,0,1,0,0,0,7,0,51,30,1\n");
  EXPECT_EQ(r.status, 1);
  std::istringstream lines(r.out);
  std::string ahead, behind, bad, shortRow;
  std::getline(lines, ahead);
  std::getline(lines, behind);
  std::getline(lines, bad);
  std::getline(lines, shortRow);
  EXPECT_NEAR(UniversalHoursOf(ahead), 11, 1e-6);
  EXPECT_NEAR(UniversalHoursOf(behind), 13, 1e-6);
  EXPECT_NE(bad.find("zone_ahead"), std::string::npos) << bad;
  EXPECT_NE(shortRow.find("expected 16 columns"), std::string::npos) << shortRow;
}

TEST(Batch, JsonOneLinePerBirth) {
  const std::string input = kHeader +
                            "A,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n"
                            "B,2000,1,1,12,0,5,30,9,77,13,1,28,37,1\n";
  const Result r = RunCli({"--batch", "-", "--json", "--today", "2026-12-12"}, input);
  EXPECT_EQ(r.status, 1);
  std::istringstream lines(r.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_EQ(first.rfind("{\"BirthName\":\"A\",", 0), 0u);
  EXPECT_EQ(second, "{\"row\":2,\"error\":\"dst \\\"9\\\": expected 0 or 1\"}");
}

TEST(Batch, BadFilesAreRefusedNotCrashedOn) {
  EXPECT_EQ(RunCli({"--batch", "-"}, "").status, 2);
  EXPECT_EQ(RunCli({"--batch", "-"}, "name,year\n").status, 2);
  const std::string longRow = kHeader + std::string(200000, 'x') + "\nA,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  const Result r = RunCli({"--batch", "-", "--today", "2026-12-12"}, longRow);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("row 1 (line 2): the row is too long"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("\nA,"), std::string::npos);
  const Result open = RunCli({"--batch", "-"}, kHeader + "\"never closed,2000\n");
  EXPECT_EQ(open.status, 1);
  EXPECT_NE(open.err.find("not closed"), std::string::npos);
  const std::string binary = kHeader + std::string("\0\xff\x01,\x80\x90\n", 8);
  EXPECT_EQ(RunCli({"--batch", "-"}, binary).status, 1);
}

// ---- --place -------------------------------------------------------------------

// Answers --place from a fixed table and records what it was asked.
class FakePlaces final : public cli::PlaceLookup {
 public:
  cli::PlaceLookupResult Look(const std::string& query, int year, int month, int day, int hour, int minute,
                                      std::size_t maxCandidates) override {
    asked.push_back(query + " " + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                    " " + std::to_string(hour) + ":" + std::to_string(minute));
    const auto it = answers.find(query);
    if (it == answers.end()) return {};
    cli::PlaceLookupResult r = it->second;
    if (r.candidates.size() > maxCandidates) r.candidates.resize(maxCandidates);
    return r;
  }
  std::map<std::string, cli::PlaceLookupResult> answers;
  std::vector<std::string> asked;
};

// Kolkata as the atlas fills it on 1 January 1943 (war time) and in 1980.
cli::PlaceFill Kolkata(bool warTime) {
  cli::PlaceFill f;
  f.label = "Kolkata, State of West Bengal, India";
  f.latDeg = "22";
  f.latMin = "34";
  f.lonDeg = "88";
  f.lonMin = "22";
  f.zoneHour = "-5";
  f.zoneMinute = "-30";
  f.dst = warTime;
  f.note = warTime ? "Zone from atlas: Asia/Kolkata, +6:30 war time on 1 Jan 1943"
                   : "Zone from atlas: Asia/Kolkata, +5:30 standard time (IST) on 1 Jan 1980";
  return f;
}

const std::vector<std::string> kAtKolkata = {"--name", "Example", "--date", "1943-01-01", "--time", "12:00",
                                             "--place", "Kolk", "--today", "2026-12-12"};

// Everything after the lines --place adds.
std::string FromAscendant(const std::string& out) { return out.substr(out.find("Ascendant: ")); }

TEST(Place, FillsCoordinatesZoneAndDaylightSaving) {
  for (const bool warTime : {true, false}) {
    FakePlaces places;
    places.answers["Kolk"].place = Kolkata(warTime);
    places.answers["Kolk"].matches = 1;
    const Result r = RunCli(kAtKolkata, "", &places);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(places.asked, std::vector<std::string>{"Kolk 1943-1-1 12:0"});  // the zone is for the birth's moment
    EXPECT_NE(r.out.find("Name: Example\nPlace: Kolkata, State of West Bengal, India (--lat 22:34N --lon 88:22E)\n" +
                         Kolkata(warTime).note + "\n"),
              std::string::npos)
        << r.out;

    // the same reading as the values typed by hand
    std::vector<std::string> typed = With(With(With(Without(kAtKolkata, "--place"), "--zone", "5:30"), "--lon", "88:22E"),
                                          "--lat", "22:34N");
    if (warTime) typed = With(typed, "--dst", "");
    EXPECT_EQ(FromAscendant(r.out), FromAscendant(RunCli(typed).out)) << "war time " << warTime;
  }
}

TEST(Place, JsonNamesThePlaceAndTheZone) {
  FakePlaces places;
  places.answers["Kolk"].place = Kolkata(true);
  places.answers["Kolk"].matches = 1;
  const Result r = RunCli(With(kAtKolkata, "--json", ""), "", &places);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(",\"DSTFlag\":true,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(",\"Place\":\"Kolkata, State of West Bengal, India\",\"ZoneNote\":\"Zone from atlas: "
                       "Asia/Kolkata, +6:30 war time on 1 Jan 1943\","),
            std::string::npos)
      << r.out;
}

TEST(Place, UnknownAmbiguousOrZonelessPlacesAreRefused) {
  FakePlaces places;
  auto& many = places.answers["S"];
  many.matches = 7;
  for (const char* label : {"Shanghai, Shanghai Municipality, China", "Shenzhen, Guangdong, China",
                            "Seoul, Seoul, Republic of Korea", "S\u00E3o Paulo, S\u00E3o Paulo, Brazil",
                            "Shenyang, Liaoning Province, China", "Surat, Gujarat, India"})
    many.candidates.push_back({label, 1234567});
  places.answers["Nowhere"].matches = 1;
  places.answers["Nowhere"].place.emplace().zoneKnown = false;
  places.answers["Nowhere"].place->note = "Zone from atlas: Mars/Olympus, not a time zone this computer knows";

  const Result ambiguous = RunCli(With(kAtKolkata, "--place", "S"), "", &places);
  EXPECT_EQ(ambiguous.status, 1);
  EXPECT_TRUE(ambiguous.out.empty());
  EXPECT_NE(ambiguous.err.find("--place \"S\": 7 places match; give more of \"City, State, Country\":\n"
                               "  Shanghai, Shanghai Municipality, China (population 1,234,567)\n"),
            std::string::npos)
      << ambiguous.err;
  EXPECT_NE(ambiguous.err.find("  Shenyang, Liaoning Province, China (population 1,234,567)\n  and 2 more\n"),
            std::string::npos)
      << ambiguous.err;
  EXPECT_EQ(ambiguous.err.find("Surat"), std::string::npos);  // five at most

  const Result unknown = RunCli(With(kAtKolkata, "--place", "Xanadu"), "", &places);
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("--place \"Xanadu\": no place in the atlas begins with this"), std::string::npos)
      << unknown.err;

  const Result zoneless = RunCli(With(kAtKolkata, "--place", "Nowhere"), "", &places);
  EXPECT_EQ(zoneless.status, 1);
  EXPECT_NE(zoneless.err.find("Mars/Olympus, not a time zone this computer knows"), std::string::npos) << zoneless.err;
}

TEST(Place, NameAndDateAreCheckedBeforeTheAtlas) {
  FakePlaces places;
  const Result blank = RunCli(With(kAtKolkata, "--name", " "), "", &places);
  EXPECT_EQ(blank.status, 1);
  EXPECT_NE(blank.err.find("Please Enter Name"), std::string::npos) << blank.err;
  const Result leap = RunCli(With(kAtKolkata, "--date", "1943-02-29"), "", &places);
  EXPECT_EQ(leap.status, 1);
  EXPECT_NE(leap.err.find("--date \"1943-02-29\": Please Enter Correct Date Or Month!"), std::string::npos) << leap.err;
  EXPECT_TRUE(places.asked.empty());
}

TEST(Place, UsageErrors) {
  FakePlaces places;
  for (const auto& [flag, value] : std::vector<std::pair<std::string, std::string>>{
           {"--lat", "22:34N"}, {"--lon", "88:22E"}, {"--zone", "5:30"}, {"--dst", ""}}) {
    const Result r = RunCli(With(kAtKolkata, flag, value), "", &places);
    EXPECT_EQ(r.status, 2) << flag;
    EXPECT_NE(r.err.find("--place cannot be combined with " + flag), std::string::npos) << r.err;
  }
  EXPECT_EQ(RunCli({"--batch", "-", "--place", "Pune"}, kHeader, &places).status, 2);
  EXPECT_TRUE(places.asked.empty());

  const Result unavailable = RunCli(kAtKolkata);  // a build without the atlas
  EXPECT_EQ(unavailable.status, 2);
  EXPECT_NE(unavailable.err.find("--place is not available in this build"), std::string::npos) << unavailable.err;
}

}  // namespace
