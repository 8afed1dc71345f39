// The tool where the Swiss Ephemeris and the atlas cannot be opened: their
// forwarders are built here with names no library has, so every call meets
// the library missing. A birth is refused with the reason, and a place with
// the atlas not installed; neither ends the process.
#include <gtest/gtest.h>

#include "CliRun.h"
#include "planets/Planets.h"

#ifdef TAROVEL_HAVE_ATLAS
#include "cli/AtlasPlaceLookup.h"
#include "platform/GeonamesAtlas.h"
#endif

namespace {

TEST(WithoutTheSwissEphemeris, TheGrahasAndTheSunriseAreErrors) {
  const support::Result r = support::RunCli(support::kExample1Args);
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("the planets could not be computed (Sun: the Swiss Ephemeris (libtarovel-no-swe.so.0) could "
                       "not be loaded)"),
            std::string::npos)
      << r.err;

  const planets::SunRiseSet day = planets::SunRiseAndSet(2451716.77, 2451717.77, 18.5, 73.9);  // 21 June 2000 in Pune
  EXPECT_FALSE(day.ok);
  EXPECT_NE(day.error.find("could not be loaded"), std::string::npos) << day.error;
}

#ifdef TAROVEL_HAVE_ATLAS
TEST(WithoutTheAtlas, APlaceIsRefusedAsTheAtlasIsNotInstalled) {
  platform::GeonamesAtlas atlas;
  EXPECT_EQ(atlas.Load(), 0u);
  EXPECT_TRUE(atlas.Suggest(QStringLiteral("Pu"), 10).empty());
  cli::AtlasPlaceLookup places(atlas);
  const support::Result r =
      support::RunCli({"--name", "Example", "--date", "2000-01-01", "--time", "12:00", "--place", "Pune"}, "", &places);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("the atlas is not installed (libtarovel-no-geonames.so.0 could not be loaded)"),
            std::string::npos)
      << r.err;
}
#endif

}  // namespace
