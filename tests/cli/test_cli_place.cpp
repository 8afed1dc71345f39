// --place end to end, through the installed libgeonames atlas and tzdata.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/AtlasPlaceLookup.h"
#include "cli/Cli.h"
#include "platform/GeonamesAtlas.h"

namespace {

struct Result {
  int status;
  std::string out, err;
};

Result RunCli(std::vector<std::string> args) {
  static platform::GeonamesAtlas atlas;
  cli::AtlasPlaceLookup places(atlas);
  args.insert(args.begin(), "tarovel-cli");
  args.insert(args.end(), {"--name", "Example", "--today", "2026-12-12"});
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::istringstream in;
  std::ostringstream out, err;
  const int status = cli::Run(static_cast<int>(argv.size()), argv.data(), in, out, err, &places);
  return {status, out.str(), err.str()};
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
      {{"--date", "1910-01-01", "--time", "06:15", "--place", "kathm"},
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

TEST(PlaceFromAtlas, AmbiguousNamesListTheMostPopulous) {
  const Result r = RunCli({"--date", "1980-06-01", "--time", "12:00", "--place", "London"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("--place \"London\": "), std::string::npos) << r.err;
  const auto england = r.err.find("\n  London, England, United Kingdom (population ");
  const auto ontario = r.err.find("\n  London, Ontario, Canada (population ");
  EXPECT_NE(england, std::string::npos) << r.err;
  EXPECT_LT(england, ontario) << r.err;
}

}  // namespace
