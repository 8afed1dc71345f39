#include <gtest/gtest.h>

#include "CliRun.h"
#include "ManualPage.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/CsvReader.h"
#include "cli/Output.h"
#include "cli/PlaceLookup.h"
#include "engine/Ephemeris.h"
#include "i18n/Translate.h"
#include "version/Version.h"

namespace {

using namespace support;

TEST(SingleBirth, PrintsTheAscendantAndTheMoon) {
  const Result r = RunCli(kExample1Args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Ascendant: 13\u00B0 12' 18\" Pis\nAscendant sign: Pis\n"), std::string::npos) << r.out;
  for (const char* label : {"Moon longitude: ", "Moon nakshatra: ", "Moon periods at birth: ", "Moon next dasha: ",
                            "Topocentric Moon longitude: ", "Dasha balance difference: ", "Moon periods today: ",
                            "Topocentric Moon periods today: ", "Moon sign: "})
    EXPECT_NE(r.out.find(std::string("\n") + label), std::string::npos) << label;
  EXPECT_TRUE(r.err.empty());
}

// The Moon's pada and its periods written out beside the engine's own texts.
TEST(SingleBirth, PadaAndPeriodsWrittenOut) {
  const Result r = RunCli(kExample1Args);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* line : {"\nMoon nakshatra: Swati\nMoon nakshatra pada: 4\n",
                           "\nMoon periods at birth: Ra/Ve/Sa\nMoon periods at birth in full: Rahu / Venus / Saturn\n",
                           "\nMoon next dasha: Ju/Ju  (M/D/Y) 6/14/2004\nMoon next dasha in full: Jupiter from 2004-06-14\n",
                           "\nMoon periods today in full: Saturn / Ketu / Saturn\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

// --periods: the table of the cycle, the birth's and today's rows marked;
// --json: the sub-periods from the one at birth to the end of the cycle,
// joined end to start, opening with the periods at birth, and the pada.
TEST(SingleBirth, ThePeriodsTable) {
  const Result text = RunCli(With(kExample1Args, "--periods", ""));
  ASSERT_EQ(text.status, 0) << text.err;
  for (const char* line : {"Vimshottari periods, the 120-year cycle from 1986-06-14 to 2106-06-15:\n",
                           "\n  Ketu    2026-02-25  2027-04-06  age 26y 1m    today\n"})
    EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;

  const Result json = RunCli(With(kExample1Args, "--json", ""));
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find(",\"NakshatraPada\":4,"), std::string::npos);
  const std::string& out = json.out;
  EXPECT_NE(out.find(",\"Periods\":[{\"Dasha\":\"Ra\",\"Bhukti\":\"Ve\",\"Start\":\"1998-01-01\",\"End\":\"2001-01-01\","),
            std::string::npos);
  // each sub-period starts on the day number the one before ends
  std::vector<std::string> starts, ends;
  for (std::size_t at = out.find("\"StartDayNumber\":"); at != std::string::npos;
       at = out.find("\"StartDayNumber\":", at + 1)) {
    const std::size_t s = at + 17, e = out.find("\"EndDayNumber\":", at) + 15;
    starts.push_back(out.substr(s, out.find(',', s) - s));
    ends.push_back(out.substr(e, out.find_first_of(",}", e) - e));
  }
  ASSERT_GT(starts.size(), 9u);
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i], ends[i - 1]) << i;
  // the next major period's first sub-period starts on the next dasha's day
  EXPECT_NE(out.find("{\"Dasha\":\"Ju\",\"Bhukti\":\"Ju\",\"Start\":\"2004-06-14\""), std::string::npos);
}

// --planets and --periods in a CSV batch: columns of their own after the
// row's, only when asked for, agreeing with the JSON of the same birth.
TEST(Batch, PlanetsAndPeriodsInCsv) {
  const std::string input = kHeader + "A,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\nB,2000,2,30,12,0,5,30,0,77,13,1,28,37,1\n";
  const Result plain = RunCli({"--batch", "-", "--today", "2026-12-12"}, input);
  const Result both = RunCli({"--batch", "-", "--planets", "--periods", "--today", "2026-12-12"}, input);
  const Result json = RunCli({"--batch", "-", "--json", "--planets", "--today", "2026-12-12"}, input);
  ASSERT_EQ(both.status, 1) << both.err;
  std::istringstream plainLines(plain.out), lines(both.out);
  std::string plainHeader, header, row, refused;
  std::getline(plainLines, plainHeader);
  std::getline(lines, header);
  std::getline(lines, row);
  std::getline(lines, refused);
  EXPECT_EQ(plainHeader.find("sun_lon"), std::string::npos);
  EXPECT_EQ(header, plainHeader.substr(0, plainHeader.size() - 6) +
                        ",sun_lon,sun_sign,moon_lon,moon_sign_abbrev,mars_lon,mars_sign,mercury_lon,mercury_sign,jupiter_lon,"
                        "jupiter_sign,venus_lon,venus_sign,saturn_lon,saturn_sign,rahu_lon,rahu_sign,ketu_lon,ketu_sign,"
                        "dasha_at_birth,bhukti_at_birth,antara_at_birth,dasha_today,bhukti_today,antara_today,error");
  const auto columns = [](const std::string& line) { return std::count(line.begin(), line.end(), ','); };
  EXPECT_EQ(columns(row), columns(header)) << row;
  EXPECT_EQ(columns(refused), columns(header)) << refused;
  // Example 1: Rahu / Venus / Saturn at birth, Saturn / Ketu / Saturn today.
  EXPECT_NE(row.find(",Rahu,Venus,Saturn,Saturn,Ketu,Saturn,"), std::string::npos) << row;
  // each graha's longitude and sign as the JSON has them
  const std::string sun = json.out.substr(json.out.find("{\"Name\":\"Sun\""));
  const std::string longitude = sun.substr(sun.find("\"Longitude\":") + 12);
  EXPECT_NE(row.find("," + longitude.substr(0, longitude.find(',')) + ",Sag,"), std::string::npos) << row;
}

// Every column of a CSV batch has a name of its own, whatever is asked for:
// with --planets the Moon's sign came twice as moon_sign, the row's in words
// and the graha's abbreviated.
TEST(Batch, EachCsvColumnHasANameOfItsOwn) {
  const Result r = RunCli({"--batch", "-", "--reading", "--windows", "--vargas", "--panchanga", "--planets", "--periods",
                           "--today", "2026-12-12"},
                          kHeader + "A,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::vector<std::string>> rows = CsvRows(r.out);
  ASSERT_EQ(rows.size(), 2u);
  std::map<std::string, int> seen;
  for (std::string name : rows[0]) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ++seen[name];
  }
  for (const auto& [name, times] : seen) EXPECT_EQ(times, 1) << name;
  EXPECT_EQ(seen.size(), rows[1].size());
}

// The manual page names every option of --help, and this version.
TEST(CommandLine, TheManualPageFollowsTheHelp) {
  const Result help = RunCli({"--help"});
  const std::string page = support::ManualPageText(TAROVEL_MAN_PAGE);
  ASSERT_FALSE(page.empty()) << TAROVEL_MAN_PAGE;
  EXPECT_NE(page.find(std::string("\"tarovel-cli ") + version::kVersion + "\""), std::string::npos);
  const std::vector<std::string> named = support::OptionsNamedIn(help.out);
  EXPECT_GE(named.size(), 14u);
  for (const std::string& word : named) EXPECT_NE(page.find(word), std::string::npos) << word << " is not in the page";
  for (const char* status : {".B 0", ".B 1", ".B 2", ".B 3"}) EXPECT_NE(page.find(status), std::string::npos) << status;
}

TEST(SingleBirth, ReadingFollowsTheAscendant) {
  const Result r = RunCli(With(kExample1Args, "--reading", ""));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto sign = r.out.find("Ascendant sign: Pis\nReading of the ascendant sign:\n  Vedic name: Meena\n");
  ASSERT_NE(sign, std::string::npos) << r.out;
  const auto last = r.out.find("  Not compatible with: Aries, Leo, Sagittarius\nMoon longitude: ");
  EXPECT_NE(last, std::string::npos) << r.out;
  EXPECT_EQ(RunCli(kExample1Args).out.find("Reading of"), std::string::npos);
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
    auto args = With(With(With(kExample1Args, "--zone", c.zone), "--lon", c.lon), "--json", "");
    if (c.dst) args.push_back("--dst");
    const Result r = RunCli(args);
    ASSERT_EQ(r.status, 0) << c.zone << " " << c.lon << ": " << r.err;
    EXPECT_NEAR(UniversalHoursOf(r.out), c.universalHours, 1e-6) << c.zone << " " << c.lon;
  }
  const Result east = RunCli(With(kExample1Args, "--zone", "-5:30"));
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
      {With(kExample1Args, "--lat", "95:00N"), "--lat \"95:00N\": Please Enter Correct Degree of Latitude"},
      {With(kExample1Args, "--lat", "28:60N"), "Please Enter Correct Minute of Latitude"},
      {With(kExample1Args, "--lon", "180:01E"), "Please Enter Correct Degree of Longitude"},
      {With(kExample1Args, "--lon", "77:13X"), "--lon \"77:13X\""},
      {With(kExample1Args, "--zone", "15:00"), "Please Enter Correct Hour and Minute of Time Zone"},
      {With(kExample1Args, "--zone", "5"), "--zone \"5\": expected H:MM"},
      {With(kExample1Args, "--date", "2001-02-29"), "Please Enter Correct Date Or Month!"},
      {With(kExample1Args, "--date", "2001-04-31"), "Please Enter Correct Date Or Month !"},
      {With(kExample1Args, "--date", "1850-01-01"), "1901 to 2050"},
      {With(kExample1Args, "--date", "2000/01/01"), "YYYY-MM-DD"},
      {With(kExample1Args, "--time", "24:00"), "hour"},
      {With(kExample1Args, "--name", "   "), "Please Enter Name"},
  };
  for (const auto& c : cases) {
    const Result r = RunCli(c.args);
    EXPECT_EQ(r.status, 1) << c.expected;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << c.expected;  // nothing computed from a refused value
  }
}

// A name cannot write lines of its own: "Ascendant sign: Ari" was printed
// before the real one.
TEST(SingleBirth, ControlCharactersInANameAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"X\nAscendant sign: Ari", "--name \"X\\nAscendant sign: Ari\": a name cannot hold control characters"},
      {"X\rY", "--name \"X\\rY\""},
      {"Tab\there", "--name \"Tab\\there\""},
      {"\x1b[31mRed", "--name \"\\x1b[31mRed\""},
      {"Next\xC2\x85Line", "a name cannot hold control characters"},  // U+0085, NEL
  };
  for (const auto& [name, message] : cases) {
    const Result r = RunCli(With(kExample1Args, "--name", name));
    EXPECT_EQ(r.status, 1) << message;
    EXPECT_TRUE(r.out.empty()) << message;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  EXPECT_EQ(RunCli(With(kExample1Args, "--name", "Zo\xC3\xAB O'Neill-Smith")).status, 0);  // letters of any script pass
}

TEST(SingleBirth, DecimalDegrees) {
  const std::string typed = RunCli(kExample1Args).out;  // 28:37N, 77:13E
  struct Case {
    const char *lat, *lon;
    const char* note;  // on standard error, or nullptr
  };
  const Case same[] = {
      {"28.6167", "77.2167", "note: --lat 28.6167 is taken as 28:37N, to the nearest minute\n"},
      {"+28.61666", "77.21667", "note: --lon 77.21667 is taken as 77:13E, to the nearest minute\n"},
  };
  for (const Case& c : same) {
    const Result r = RunCli(With(With(kExample1Args, "--lat", c.lat), "--lon", c.lon));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, typed) << c.lat;
    EXPECT_NE(r.err.find(c.note), std::string::npos) << r.err;
  }
  // exact to the minute: no note; South and West are negative
  const Result exact = RunCli(With(With(kExample1Args, "--lat", "-33.5"), "--lon", "-70.75"));
  EXPECT_EQ(exact.status, 0);
  EXPECT_TRUE(exact.err.empty()) << exact.err;
  EXPECT_EQ(exact.out, RunCli(With(With(kExample1Args, "--lat", "33:30S"), "--lon", "70:45W")).out);
  // rounded to nothing: 0:00, North and East as the form takes zero
  EXPECT_EQ(RunCli(With(With(kExample1Args, "--lat", "-0.001"), "--lon", "-0.004")).out,
            RunCli(With(With(kExample1Args, "--lat", "0:00N"), "--lon", "0:00E")).out);

  const std::pair<std::vector<std::string>, const char*> refused[] = {
      {With(kExample1Args, "--lat", "95.5"), "--lat \"95.5\": Please Enter Correct Degree of Latitude"},
      {With(kExample1Args, "--lon", "180.01"), "--lon \"180.01\": Please Enter Correct Degree of Longitude"},
      {With(kExample1Args, "--lat", "1e9"),
       "--lat \"1e9\": expected DD:MM followed by N or S, or signed decimal degrees"},
      {With(kExample1Args, "--lon", "12.3.4"), "--lon \"12.3.4\": expected DDD:MM followed by E or W"},
      {With(kExample1Args, "--lat", "99999999999999999999"), "Please Enter Correct Degree of Latitude"},
  };
  for (const auto& [args, message] : refused) {
    const Result r = RunCli(args);
    EXPECT_EQ(r.status, 1) << message;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  }
}

// One birth without an option it needs is a usage error (status 2, as the
// help says; it was 1, a refused birth), and the place's options say that
// --place would do.
TEST(CommandLine, MissingOptions) {
  const std::pair<const char*, const char*> cases[] = {
      {"--name", "tarovel-cli: --name is missing\n"},
      {"--date", "tarovel-cli: --date is missing\n"},
      {"--time", "tarovel-cli: --time is missing\n"},
      {"--zone", "tarovel-cli: --zone is missing (give --zone, --lon and --lat, or --place \"City, State, Country\" "
                 "to take them from the atlas)\n"},
      {"--lon", "tarovel-cli: --lon is missing (give --zone, --lon and --lat, or --place"},
      {"--lat", "tarovel-cli: --lat is missing (give --zone, --lon and --lat, or --place"},
  };
  for (const auto& [flag, message] : cases) {
    const Result r = RunCli(Without(kExample1Args, flag));
    EXPECT_EQ(r.status, 2) << flag;
    EXPECT_EQ(r.err.rfind(message, 0), 0u) << r.err;
    // one line, and where the help is: not the whole help
    EXPECT_EQ(r.err.substr(r.err.find('\n') + 1), "Try 'tarovel-cli --help' for more information.\n") << flag;
    EXPECT_TRUE(r.out.empty());
  }
}

// An unknown option names the nearest where a slip explains it, dashes and
// case aside; the status stays a usage error's.
TEST(CommandLine, AnUnknownOptionSuggestsTheNearest) {
  const std::pair<const char*, const char*> cases[] = {
      {"--planet", "--planet (did you mean --planets?)"},
      {"--plantes", "--plantes (did you mean --planets?)"},
      {"--transit=yes", "--transit (did you mean --transits?)"},
      {"--jsno", "--jsno (did you mean --json?)"},
      {"-json", "-json (did you mean --json?)"},
      {"--JSON", "--JSON (did you mean --json?)"},
      {"--tody", "--tody (did you mean --today?)"},
      {"--lan", "--lan (did you mean --lon, --lat or --lang?)"},
      {"--bogus", "--bogus"},
      {"--verbose", "--verbose"},
      {"--x", "--x"},
      {"Asha", "Asha"},
  };
  for (const auto& [arg, said] : cases) {
    const Result r = RunCli({arg});
    EXPECT_EQ(r.status, 2) << arg;
    EXPECT_EQ(r.err, std::string("tarovel-cli: unknown option ") + said +
                         "\nTry 'tarovel-cli --help' for more information.\n");
  }
}

TEST(CommandLine, UsageErrors) {
  EXPECT_EQ(RunCli({}).status, 2);
  EXPECT_EQ(RunCli({"--bogus"}).status, 2);
  EXPECT_EQ(RunCli({"--bogus"}).err, "tarovel-cli: unknown option --bogus\nTry 'tarovel-cli --help' for more information.\n");
  EXPECT_EQ(RunCli({"--name"}).status, 2);
  EXPECT_EQ(RunCli({"--batch", "-", "--date", "2000-01-01"}).status, 2);
  EXPECT_EQ(RunCli(With(kExample1Args, "--today", "2026-02-30")).status, 2);
  EXPECT_EQ(RunCli({"--batch", "/nonexistent/births.csv"}).status, 2);
}

// --lang: English needs nothing; another language needs the build's
// translations, and a language not offered is refused like any bad value.
TEST(CommandLine, LanguageOfTheTextOutput) {
  const cli::UseLanguage loads = [](const std::string&) { return true; };
  const cli::UseLanguage fails = [](const std::string&) { return false; };
  const struct {
    const char* lang;
    const cli::UseLanguage* useLanguage;
    int status;
    const char* err;  // how standard error begins
  } cases[] = {
      {"en", nullptr, 0, ""},
      {"hi", nullptr, 2, "tarovel-cli: --lang hi is not available in this build (it has no translations)\n"},
      {"hi", &fails, 2, "tarovel-cli: --lang hi: the translations cannot be loaded\n"},
      {"hi", &loads, 0, ""},
      {"fr", &loads, 2, "tarovel-cli: --lang \"fr\": expected en or hi\nTry 'tarovel-cli --help' for more information.\n"},
      {"HI", &loads, 2, "tarovel-cli: --lang \"HI\": expected en or hi\n"},
  };
  for (const auto& c : cases) {
    const Result r = RunCli(With(kExample1Args, "--lang", c.lang), "", nullptr, c.useLanguage ? *c.useLanguage : nullptr);
    EXPECT_EQ(r.status, c.status) << c.lang << ' ' << r.err;
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.lang << ' ' << r.err;
  }
}

// With another language in place, the JSON, the CSV and the messages on
// standard error are the English ones byte for byte (a translator that marks
// every text it is asked for shows any that slip through), English never asks
// for a language, and the language goes when the run ends.
TEST(CommandLine, ALanguageLeavesJsonCsvAndMessagesEnglish) {
  std::vector<std::string> asked;
  const cli::UseLanguage marking = [&asked](const std::string& code) {
    asked.push_back(code);
    i18n::SetTranslator([](const char*, const char* source) { return "<" + std::string(source) + ">"; });
    return true;
  };
  const std::string row = "A,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\nB,2000,1,1,12,0,5,30,0,77,13,1,95,0,1\n";
  const struct {
    std::vector<std::string> args;
    std::string input;
  } cases[] = {
      {With(kExample1Args, "--json", ""), ""},
      {With(With(With(kExample1Args, "--json", ""), "--periods", ""), "--windows", ""), ""},
      {{"--batch", "-"}, kHeader + row},
      {{"--batch", "-", "--json", "--periods", "--planets", "--windows", "--reading"}, kHeader + row},
      {With(kExample1Args, "--date", "2000-02-30"), ""},
      {With(With(kExample1Args, "--lon", "77.2089"), "--json", ""), ""},
      {With(kExample1Args, "--lon", "200:00E"), ""},
      {{"--batch", "-", "--json"}, "no header\n"},
  };
  for (const auto& c : cases) {
    const Result english = RunCli(c.args, c.input);
    const Result other = RunCli(With(c.args, "--lang", "hi"), c.input, nullptr, marking);
    const Result englishAsked = RunCli(With(c.args, "--lang", "en"), c.input, nullptr, marking);
    EXPECT_EQ(other.status, english.status) << c.args[0] << ' ' << c.input;
    EXPECT_EQ(other.out, english.out) << c.args[0] << ' ' << c.input;
    EXPECT_EQ(other.err, english.err) << c.args[0] << ' ' << c.input;
    EXPECT_EQ(englishAsked.out, english.out);
    EXPECT_FALSE(i18n::Translating());
  }
  EXPECT_EQ(asked, std::vector<std::string>(std::size(cases), "hi"));
}

// A folder opens like a file and then reads as nothing: it was told as a
// batch without its header.
TEST(CommandLine, ABatchFromAFolder) {
  const std::string folder = testing::TempDir();
  for (const std::string& path : {folder, folder + "/."}) {
    const Result r = RunCli({"--batch", path});
    EXPECT_EQ(r.status, 2) << path;
    EXPECT_EQ(r.err, "tarovel-cli: --batch \"" + path + "\": a folder, not a file\n");
    EXPECT_TRUE(r.out.empty());
  }
}

// What the command line gives is echoed with its control characters shown,
// as a file name from another user may hold terminal commands.
TEST(CommandLine, EchoedValuesShowTheirControlCharacters) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--batch", "/nonexistent/\x1b]0;owned\a.csv"}, "--batch \"/nonexistent/\\x1b]0;owned\\x07.csv\": cannot open"},
      {With(kExample1Args, "--today", "\x1b[2J"), "--today \"\\x1b[2J\": expected a real date"},
      {{"--\x1b[2Jx"}, "unknown option --\\x1b[2Jx\n"},
  };
  for (const auto& [args, message] : cases) {
    const Result r = RunCli(args);
    EXPECT_EQ(r.status, 2) << message;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
  }
}

// The usual form, which a man page is made from: the synopsis, one option a
// line, the exit statuses.
TEST(CommandLine, HelpAndVersion) {
  const Result help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: tarovel-cli --name NAME ", 0), 0u) << help.out;
  for (const char* option : {"--name", "--date", "--time", "--zone", "--dst", "--lon", "--lat", "--place", "--batch",
                             "--today", "--reading", "--json", "-h, --help", "--version"})
    EXPECT_NE(help.out.find(std::string("\n  ") + option + " "), std::string::npos) << option;
  EXPECT_NE(help.out.find("\nExit status:\n  0  every birth was computed\n  1  some birth was refused\n  2  usage error"),
            std::string::npos);
  EXPECT_NE(help.out.find("\n  3  the output could not be written"), std::string::npos);
  EXPECT_EQ(RunCli({"-h"}).out, help.out);

  const Result version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("tarovel-cli ") + TAROVEL_VERSION + "\n");
}

// A stream that takes nothing, as a full disk does.
class FullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CommandLine, LostOutputHasAStatusOfItsOwn) {
  const std::string batch = "name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,"
                            "lat_min,north\nA,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  for (const std::vector<const char*>& argv : std::vector<std::vector<const char*>>{
           {"tarovel-cli", "--help"}, {"tarovel-cli", "--batch", "-", "--today", "2026-12-12"}}) {
    std::istringstream in(batch);
    FullBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(cli::Run(static_cast<int>(argv.size()), argv.data(), in, out, err), cli::kOutputLost) << argv[1];
    EXPECT_EQ(err.str(), "tarovel-cli: cannot write the output: the output stream failed\n");
  }
}

// A string is valid JSON whatever its bytes: controls escaped, characters
// kept whole, each byte that starts no character replaced on its own.
TEST(Json, StringsEscapeControlsAndReplaceBrokenUtf8) {
  const std::string kReplaced = "\uFFFD";
  struct Case {
    const char* name;
    std::string text, json;
  };
  const Case cases[] = {
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"controls", "\n\r\t\x1b\x7f", "\"\\n\\r\\t\\u001b\x7f\""},
      {"two, three and four bytes", "\u00e9\u20ac\U0001F600", "\"\u00e9\u20ac\U0001F600\""},
      {"a lone continuation byte", "a\x80" "b", "\"a" + kReplaced + "b\""},
      {"a sequence cut short", "\xE2\x82z", "\"" + kReplaced + kReplaced + "z\""},
      {"overlong", "\xC0\xAF", "\"" + kReplaced + kReplaced + "\""},
      {"a surrogate", "\xED\xA0\x80", "\"" + kReplaced + kReplaced + kReplaced + "\""},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\"" + kReplaced + kReplaced + kReplaced + kReplaced + "\""},
  };
  for (const Case& c : cases) {
    std::string out;
    cli::AppendJsonString(out, c.text);
    EXPECT_EQ(out, c.json) << c.name;
  }
}

// Every number reads back to the same double.
TEST(Json, EveryFieldByNameAndNumbersRoundTrip) {
  const Result r = RunCli(With(kExample1Args, "--json", ""));
  ASSERT_EQ(r.status, 0) << r.err;
  engine::EngineState s;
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
  engine::CalcAscendant(s);
  engine::CalcMoon(s, engine::FixedClock({2026, 12, 12}));
  const auto number = [&](const std::string& name) {
    const auto at = r.out.find("\"" + name + "\":");
    EXPECT_NE(at, std::string::npos) << name;
    return std::strtod(r.out.c_str() + at + name.size() + 3, nullptr);
  };
  const std::pair<const char*, double> doubles[] = {
      {"JulianDayNumber", s.JulianDayNumber},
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
                           "\"EastFlag\":true", "\"MoonSign\":\"Libra (Thula)\""})
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
  EXPECT_NE(r.out.find(",\"Sign\":{\"VedicName\":\"Meena\",\"EnglishName\":\"Pisces\","), std::string::npos);
  EXPECT_NE(r.out.find("\"NotCompatibleWith\":\"Aries, Leo, Sagittarius\"}}\n"), std::string::npos);
}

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
  EXPECT_EQ(second, "{\"row\":2,\"line\":3,\"name\":\"B\",\"error\":\"dst \\\"9\\\": expected 0 or 1\"}");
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

// A quote inside an unquoted field of a row too long once opened a quoted
// field, depending on the reads, and the rows after it vanished into it.
TEST(Batch, ARowTooLongKeepsTheRowsAfterIt) {
  std::string stray = "Str,";
  while (stray.size() < 70000) stray += "xxxx\"";
  std::string input = kHeader + stray + "\n";
  for (int i = 0; i < 100; ++i) input += "P" + std::to_string(i) + ",2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  for (const bool json : {false, true}) {
    std::vector<std::string> args = {"--batch", "-", "--today", "2026-12-12"};
    if (json) args.push_back("--json");
    const Result r = RunCli(args, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tarovel-cli: row 1 (line 2): the row is too long (more than 65536 bytes)\n");
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), json ? 101 : 102) << "json " << json;
    EXPECT_NE(r.out.find(json ? "\"BirthName\":\"P99\"" : "\nP99,"), std::string::npos) << "json " << json;
  }
}

// Gives `text`, then fails as a disk that cannot be read does.
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override {
    errno = EIO;
    throw std::ios_base::failure("read");
  }

 private:
  std::string text_;
};

// An input that fails was taken for its end: a batch cut short passed for
// whole.
TEST(Batch, AnInputThatFailsIsToldNotTakenForItsEnd) {
  for (const char* jobs : {"1", "7"}) {
    SCOPED_TRACE(std::string(jobs) + " jobs");
    const auto run = [&](const std::string& text) {
      FailingInput failing(text);
      std::istream in(&failing);
      std::ostringstream out, err;
      const char* argv[] = {"tarovel-cli", "--batch", "-", "--today", "2026-12-12", "--jobs", jobs};
      const int status = cli::Run(7, argv, in, out, err);
      return Result{status, out.str(), err.str()};
    };
    const Result atOnce = run("");
    EXPECT_EQ(atOnce.status, 2);
    EXPECT_EQ(atOnce.err, "tarovel-cli: cannot read the input: Input/output error\n");
    EXPECT_TRUE(atOnce.out.empty());

    // part way: the rows read stand, and the message says after which one it stopped
    std::string text = kHeader;
    for (int i = 0; i < 10000; ++i) text += "A,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
    const Result partWay = run(text + "Cut short,2000,1");
    EXPECT_EQ(partWay.status, 2);
    const auto rows = CsvRows(partWay.out);
    ASSERT_GT(rows.size(), 1u);
    EXPECT_LT(rows.size(), 10001u);
    EXPECT_EQ(partWay.err, "tarovel-cli: cannot read the input after row " + std::to_string(rows.size() - 1) +
                               ": Input/output error\n");
    for (std::size_t i = 1; i < rows.size(); ++i) ASSERT_EQ(rows[i].back(), "") << "row " << i;
  }
}

TEST(CsvReader, FieldsStayValidUntilTheNextRecord) {
  // every field here is copied out of its quotes; the first ones must not move as later ones are made
  std::istringstream in("\"a\"\"1\",\"b\"\"2\",\"c\"\"3\",\"d\"\"4\"x,\"e\"\"5\"\nnext\n");
  cli::CsvReader reader(in);
  std::vector<std::string_view> fields;
  ASSERT_EQ(reader.Next(fields), cli::CsvReader::Status::Record);
  EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()),
            (std::vector<std::string>{"a\"1", "b\"2", "c\"3", "d\"4x", "e\"5"}));
}

// The records of `text` as the reader gives them ("status@line|field|..."),
// the header first, read `readBytes` at a time.
std::vector<std::string> Records(const std::string& text, std::size_t maxRecord, std::size_t readBytes) {
  std::istringstream in(text);
  cli::CsvReader reader(in, maxRecord, readBytes);
  std::vector<std::string> out;
  std::vector<std::string_view> fields;
  for (auto status = reader.Header(fields, maxRecord);; status = reader.Next(fields)) {
    if (status == cli::CsvReader::Status::End) break;
    std::string record = std::to_string(static_cast<int>(status)) + "@" + std::to_string(reader.line());
    for (std::string_view f : fields) (record += '|') += f;
    out.push_back(record);
  }
  return out;
}

// Records cross the reads from the stream as they come: the same records
// whatever the size of the reads.
TEST(CsvReader, RecordsAcrossReads) {
  const std::string text = "h1,h2\r\n\"a,\"\"b\"\"\nc\",d\n\n\ne,\"\"\r\n" + std::string(40, 'x') + ",y\nlast,\"open";
  const std::vector<std::string> expected = {"0@1|h1|h2", "0@2|a,\"b\"\nc|d", "0@6|e|", "1@7", "2@8|last|open"};
  for (std::size_t readBytes : {1, 2, 5, 64}) EXPECT_EQ(Records(text, 32, readBytes), expected) << readBytes;
}

// A row past the limit is skipped as far as its own end, read by the same
// rules as any row: a quote inside an unquoted field is a plain character,
// and a line break inside a quoted field does not end it. Where the reads
// happen to begin and end must not matter, so every row is read at every
// read size, with every shift of the reads against the row.
struct LongRow {
  const char* name;
  std::string row;                    // longer than the limit of 32 bytes
  std::vector<std::string> expected;  // from the long row on, after the header "h"
};

void PrintTo(const LongRow& c, std::ostream* os) { *os << c.name; }

class CsvReaderLongRow : public testing::TestWithParam<LongRow> {};

TEST_P(CsvReaderLongRow, SkippedToItsOwnEndAtEveryReadBoundary) {
  const LongRow& c = GetParam();
  for (std::size_t shift = 0; shift < 48; ++shift) {  // blank lines move the row against the reads
    std::vector<std::string> expected = {"0@1|h"};
    for (const std::string& record : c.expected) {
      const std::size_t at = record.find('@'), end = record.find('|');
      expected.push_back(record.substr(0, at + 1) + std::to_string(std::stoul(record.substr(at + 1)) + shift) +
                         (end == std::string::npos ? "" : record.substr(end)));
    }
    const std::string text = "h\n" + std::string(shift, '\n') + c.row;
    for (std::size_t readBytes = 1; readBytes <= 48; ++readBytes)
      ASSERT_EQ(Records(text, 32, readBytes), expected) << "shift " << shift << ", read size " << readBytes;
  }
}

const std::string kLong(40, 'x');

INSTANTIATE_TEST_SUITE_P(
    CsvReader, CsvReaderLongRow,
    testing::Values(
        LongRow{"StrayQuotesInUnquotedFields", kLong + ",ab\"c,d\",e\"f\"" + kLong + ",g\"\nnext,1\n\"q\",2\n",
                {"1@2", "0@3|next|1", "0@4|q|2"}},
        LongRow{"StrayQuotesAfterTheLimit", "a,b," + kLong + "\"," + kLong + "x\"y\nnext,\"1\"\n",
                {"1@2", "0@3|next|1"}},
        LongRow{"QuotedLineBreaksPastTheLimit", "a,\"" + kLong + "\n,\"\"\n\",b\nnext\n", {"1@2", "0@5|next"}},
        LongRow{"QuotedFieldClosedPastTheLimit", kLong + ",\"" + kLong + "\",c\r\nnext\r\n", {"1@2", "0@3|next"}},
        LongRow{"CarriageReturnsAlone", kLong + "\r" + kLong + kLong + "\rnext\r", {"1@2", "1@2", "0@2|next"}},
        LongRow{"QuoteNeverClosed", kLong + ",\"" + kLong + "\nnext,1\n", {"2@2"}}),
    [](const testing::TestParamInfo<LongRow>& info) { return std::string(info.param.name); });

// Cells a spreadsheet would run as formulas are written as text, whatever
// column they are in.
TEST(Batch, FormulaCellsAreWrittenAsText) {
  const Result r = RunCli({"--batch", "-", "--today", "2026-12-12"},
                          kHeader +
                              "=HYPERLINK(\"http://x\"),2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n"
                              "+1,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n"
                              "-Ravi,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n"
                              "@Asha,2000,1,1,12,0,5,30,0,77,13,1,95,0,1\n"
                              "Mary=Jane,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n");
  std::istringstream lines(r.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line.substr(0, line.find(",\"13")));
  ASSERT_EQ(rows.size(), 6u) << r.out;
  EXPECT_EQ(rows[1], "\"'=HYPERLINK(\"\"http://x\"\")\"");
  EXPECT_EQ(rows[2], "\"'+1\"");
  EXPECT_EQ(rows[3], "\"'-Ravi\"");
  EXPECT_EQ(rows[4].rfind("\"'@Asha\",,,", 0), 0u) << rows[4];  // a refused row too
  EXPECT_EQ(rows[5], "Mary=Jane");
  EXPECT_EQ(CsvRows(r.out)[3][0], "'-Ravi");
}

// Spreadsheets capitalise headers: the names are matched without regard to
// case, and anything else in them is still no header.
TEST(Batch, HeaderNamesInAnyCase) {
  const std::string row = "A,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  const std::string expected = RunCli({"--batch", "-", "--today", "2026-12-12"}, kHeader + row).out;
  std::string upper = kHeader;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const std::string& header : {upper, std::string("Name,Year,Month,Day,Hour,Minute,Zone_Hour,Zone_Minute,DST,"
                                                        "Lon_Deg,Lon_Min,East,Lat_Deg,Lat_Min,North\n")}) {
    const Result r = RunCli({"--batch", "-", "--today", "2026-12-12"}, header + row);
    EXPECT_EQ(r.status, 0) << header << r.err;
    EXPECT_EQ(r.out, expected) << header;
  }
  EXPECT_EQ(RunCli({"--batch", "-"}, "name ,year,month,day,hour,minute,place\n" + row).status, 2);
}

TEST(Batch, HeaderWithAByteOrderMarkOrTooLong) {
  const std::string row = "A,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  const Result bom = RunCli({"--batch", "-", "--today", "2026-12-12"}, "\xEF\xBB\xBF" + kHeader + row);
  EXPECT_EQ(bom.status, 0) << bom.err;
  EXPECT_EQ(CsvRows(bom.out).size(), 2u);
  // a byte-order mark anywhere else is no header
  EXPECT_EQ(RunCli({"--batch", "-"}, "\n\xEF\xBB\xBF" + kHeader + row).status, 2);
  // a header is short: what is not is refused without reading on
  for (const std::string& endless : {std::string(5000, 'x'), std::string(5000, '\n'), std::string(5000, '\0')}) {
    const Result r = RunCli({"--batch", "-"}, endless + kHeader + row);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("tarovel-cli: the batch must begin with the header\n", 0), 0u) << r.err;
  }
}

// A refused name comes back in its row's name cell and on standard error
// with its control characters shown as the messages show them: raw, a
// vertical tab or a NUL went into the cell, and a tab before "=" made a
// formula of it.
TEST(Batch, ControlCharactersInANameRefuseTheRow) {
  const std::string reason = ": a name cannot hold control characters (a line break, a tab, ...)";
  struct Case {
    std::string cell;   // as the input holds it
    std::string shown;  // the name cell, and the value in the message
  };
  const Case cases[] = {
      {"\"X\nAscendant sign: Ari\"", "X\\nAscendant sign: Ari"},
      {"Tab\there", "Tab\\there"},
      {"\t=1+2", "\\t=1+2"},
      {"\"\r=1+2\"", "\\r=1+2"},
      {"Vertical\vtab", "Vertical\\x0btab"},
      {std::string("N\0L", 3), "N\\x00L"},
      {"\x1b[2J", "\\x1b[2J"},
      {"Next\xC2\x85Line", "Next\\xc2\\x85Line"},  // U+0085, NEL
  };
  std::string input = kHeader;
  for (const Case& c : cases) input += c.cell + ",2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  input += "Fine,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  const Result r = RunCli({"--batch", "-", "--today", "2026-12-12"}, input);
  EXPECT_EQ(r.status, 1);
  const auto rows = CsvRows(r.out);
  ASSERT_EQ(rows.size(), std::size(cases) + 2) << r.out;
  std::istringstream messages(r.err);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string described = "name \"" + cases[i].shown + "\"" + reason;
    EXPECT_EQ(rows[i + 1][0], cases[i].shown) << i;
    EXPECT_EQ(rows[i + 1][1], "") << i;
    EXPECT_EQ(rows[i + 1].back(), described) << i;
    std::string message;
    std::getline(messages, message);
    EXPECT_EQ(message.substr(message.find("): ") + 3), described) << i;
  }
  EXPECT_EQ(rows.back().back(), "");
  EXPECT_NE(r.err.find("row 2 (line 4): "), std::string::npos) << r.err;  // the first took two lines
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), std::ssize(cases)) << r.err;
}

// Quoted as CSV needs, and as text where a spreadsheet would run a formula.
TEST(Csv, FieldsQuotedAsNeeded) {
  const std::pair<std::string, std::string> cases[] = {
      {"Asha", "Asha"},
      {"", ""},
      {"Rao, Ravi", "\"Rao, Ravi\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {" padded ", "\" padded \""},
      {"Mary=Jane", "Mary=Jane"},
      {"=1+2", "\"'=1+2\""},
      {"+1", "\"'+1\""},
      {"-Ravi", "\"'-Ravi\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},
      {"\t=1+2", "\"'\t=1+2\""},
      {"\r=1+2", "\"'\r=1+2\""},
      {"=\"x\"", "\"'=\"\"x\"\"\""},
  };
  for (const auto& [field, written] : cases) {
    std::string out;
    cli::AppendCsvField(out, field);
    EXPECT_EQ(out, written) << field;
  }
}

// The birth's place and moment under their own names, signed as the engine
// takes them (longitude positive West, latitude positive North): the
// engine reuses two of the fields as scratch, and "Longitude" showed the
// local sidereal time (17.55 for New Delhi) and "UniversalHours" -1246.7.
TEST(Json, ThePlaceAndTheMomentAreTheBirths) {
  struct Case {
    const char *lon, *lat, *zone;
    bool dst;
    double longitude, latitude, universalHours, zoneHours;
  };
  const Case cases[] = {
      {"77:13E", "28:37N", "5:30", false, -(77 + 13 / 60.0), 28 + 37 / 60.0, 6.5, 5.5},
      {"72:53E", "19:04N", "5:30", true, -(72 + 53 / 60.0), 19 + 4 / 60.0, 5.5, 6.5},
      {"70:45W", "33:30S", "-4:00", false, 70.75, -33.5, 16, 4},
      {"0:00E", "0:00N", "+0:00", false, 0, 0, 12, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args =
        With(With(With(With(kExample1Args, "--lon", c.lon), "--lat", c.lat), "--zone", c.zone), "--json", "");
    if (c.dst) args.push_back("--dst");
    const Result r = RunCli(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto number = [&](const std::string& name) {
      const auto at = r.out.find("\"" + name + "\":");
      return at == std::string::npos ? -1e9 : std::strtod(r.out.c_str() + at + name.size() + 3, nullptr);
    };
    EXPECT_DOUBLE_EQ(number("Longitude"), c.longitude) << c.lon;
    EXPECT_DOUBLE_EQ(number("Latitude"), c.latitude) << c.lat;
    EXPECT_DOUBLE_EQ(number("UniversalHours"), c.universalHours) << c.lon;
    EXPECT_DOUBLE_EQ(number("ZoneHours"), c.zoneHours) << c.lon;
    EXPECT_DOUBLE_EQ(number("LocalHours"), 12);
    EXPECT_NEAR(UniversalHoursOf(r.out), c.universalHours, 1e-6) << "as the ascendant took it";
  }
}

// The keys of a JSON object, not those of the objects within it.
std::vector<std::string> TopLevelKeys(const std::string& json) {
  std::vector<std::string> keys;
  int depth = 0;
  bool inString = false;
  std::string text;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\') text += json[++i];
      else if (c == '"') inString = false;
      else text += c;
      continue;
    }
    if (c == '"') {
      inString = true;
      text.clear();
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == ':' && depth == 1) {
      keys.push_back(text);
    }
  }
  return keys;
}

// One birth and a batch row write one shape: a row holds what differs from
// birth to birth, and so does one birth, which used to add the constant
// tables (4.3 KB of them). A row gains the periods, the planets and the
// sign with --periods, --planets and --reading; one birth always has them.
TEST(Json, OneShapeForOneBirthAndABatchRow) {
  const std::string input = kHeader + "Example,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  const Result row = RunCli({"--batch", "-", "--json", "--today", "2026-12-12"}, input);
  ASSERT_EQ(row.status, 0) << row.err;
  EXPECT_NE(row.out.find(",\"AscendantSign\":\"Pis\",\"NakshatraPada\":4}\n"), std::string::npos) << row.out;
  const Result full =
      RunCli({"--batch", "-", "--json", "--periods", "--planets", "--reading", "--today", "2026-12-12"}, input);
  const Result single = RunCli(With(kExample1Args, "--json", ""));
  ASSERT_EQ(single.status, 0) << single.err;
  EXPECT_EQ(TopLevelKeys(single.out), TopLevelKeys(full.out));
  EXPECT_EQ(single.out, full.out);
  for (const char* table : {"SignAbbrevs", "DegToRad", "RadToDeg", "DashaLords", "DashaYears", "NakshatraNames"}) {
    EXPECT_EQ(single.out.find(std::string("\"") + table + "\":"), std::string::npos) << table;
    EXPECT_EQ(full.out.find(std::string("\"") + table + "\":"), std::string::npos) << table;
  }
  // the lean row's keys open the full one, in the same order
  const std::vector<std::string> lean = TopLevelKeys(row.out), all = TopLevelKeys(single.out);
  ASSERT_LT(lean.size(), all.size());
  EXPECT_TRUE(std::equal(lean.begin(), lean.end(), all.begin()));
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
  f.latitude = {22, 34, true};
  f.longitude = {88, 22, true};
  f.zone = {5, 30};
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

// A place column fills the cells a row leaves empty, for the row's own moment.
TEST(Place, BatchRowsByPlace) {
  FakePlaces places;
  places.answers["Kolkata"].place = Kolkata(true);
  places.answers["Kolkata"].matches = 1;
  auto& partial = places.answers["Kolk"];
  partial.partial = true;
  partial.matches = 1;
  partial.candidates.push_back({"Kolkata, State of West Bengal, India", 4631392});
  const std::string full = kHeader.substr(0, kHeader.size() - 1) + ",place\n";
  const Result r = RunCli({"--batch", "-", "--today", "2026-12-12"},
                          full +
                              "Filled,1943,1,1,12,0,,,,,,,,,,Kolkata\n"
                              "Typed,1943,1,1,12,0,5,30,1,88,22,1,22,34,1,\n"
                              "Own zone,1943,1,1,12,0,5,30,0,,,,,,,Kolkata\n"
                              "Typed zone,1943,1,1,12,0,5,30,0,88,22,1,22,34,1,\n"
                              "Nothing asked,1943,1,1,12,0,5,30,1,88,22,1,22,34,1,Nowhere\n"
                              "Partial,1943,1,1,12,0,,,,,,,,,,Kolk\n"
                              "Empty,1943,1,1,12,0,,,,,,,,,,\n",
                          &places);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(places.asked, (std::vector<std::string>{"Kolkata 1943-1-1 12:0", "Kolkata 1943-1-1 12:0", "Kolk 1943-1-1 12:0"}));
  const auto rows = CsvRows(r.out);
  ASSERT_EQ(rows.size(), 8u) << r.out;
  // the reading: all but the name and the place taken
  const auto reading = [](std::vector<std::string> row) {
    row.erase(row.end() - 4, row.end() - 1);
    return row.erase(row.begin()), row;
  };
  EXPECT_EQ(reading(rows[1]), reading(rows[2]));  // war time from the atlas
  EXPECT_EQ(reading(rows[3]), reading(rows[4]));  // the zone given stands
  // the place each row took, as the JSON's Place has it: an unexpected match
  // shows in CSV too
  const auto taken = [](const std::vector<std::string>& row) {
    return std::vector<std::string>(row.end() - 4, row.end() - 1);
  };
  EXPECT_EQ(taken(rows[0]), (std::vector<std::string>{"place_name", "place_lat", "place_lon"}));
  EXPECT_EQ(taken(rows[1]), (std::vector<std::string>{"Kolkata, State of West Bengal, India", "22:34N", "88:22E"}));
  EXPECT_EQ(taken(rows[2]), (std::vector<std::string>{"", "", ""}));  // an empty place cell
  EXPECT_EQ(taken(rows[5]), (std::vector<std::string>{"", "", ""}));  // nothing left for the atlas to fill
  for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size());
  EXPECT_EQ(rows[5].back(), "");
  EXPECT_EQ(rows[6].back(),
            "place \"Kolk\": this only begins a name; give the name in full: Kolkata, State of West Bengal, India "
            "(population 4,631,392)");
  EXPECT_EQ(rows[7].back(), "zone_hour: expected a whole number");  // no place: the cells are checked as ever

  // the place alone
  const Result alone = RunCli({"--batch", "-", "--json", "--today", "2026-12-12"},
                              "name,year,month,day,hour,minute,place\nA,1943,1,1,12,0,Kolkata\nB,1943,1,1,12,0,\n", &places);
  std::istringstream lines(alone.out);
  std::string a, b;
  std::getline(lines, a);
  std::getline(lines, b);
  EXPECT_NE(a.find("\"LongDeg\":88,\"LongMin\":22,\"LatDeg\":22,\"LatMin\":34,\"EastFlag\":true,\"NorthFlag\":true,"
                   "\"DSTFlag\":true,"),
            std::string::npos)
      << a;
  EXPECT_NE(a.find(",\"Place\":\"Kolkata, State of West Bengal, India\",\"ZoneNote\":\"Zone from atlas: Asia/Kolkata, "
                   "+6:30 war time on 1 Jan 1943\"}"),
            std::string::npos)
      << a;
  EXPECT_EQ(b.rfind("{\"row\":2,\"line\":3,\"name\":", 0), 0u) << b;
  EXPECT_NE(b.find(",\"error\":\"place: no place given\"}"), std::string::npos) << b;

  // without the atlas a place column cannot be read
  const Result unavailable = RunCli({"--batch", "-"}, "name,year,month,day,hour,minute,place\n");
  EXPECT_EQ(unavailable.status, 2);
  EXPECT_NE(unavailable.err.find("the place column is not available in this build"), std::string::npos);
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
