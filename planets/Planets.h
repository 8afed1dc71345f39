// The nine grahas of a birth: where each stands in the sidereal zodiac of the
// engine's own ayanamsa, its sign, nakshatra and pada, whole-sign house and
// divisional signs, and whether it is retrograde. The Sun and the planets come from
// the Swiss Ephemeris (geocentric, apparent, at the birth's instant in
// universal time); the Moon is the engine's own, so the chart agrees with the
// nakshatra and periods; Rahu is the Moon's mean or true node and Ketu stands
// opposite. Plain C++: the Swiss Ephemeris header stays inside planets/*.cpp.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "engine/EngineState.h"
#include "zodiac/Varga.h"
#include "zodiac/Zodiac.h"

namespace planets {

// The grahas are the zodiac's (zodiac::Name, Abbrev and IsNode name them).
using zodiac::Graha;
using zodiac::kGrahaCount;
using zodiac::kGrahas;

// Which of the Moon's nodes Rahu is.
enum class Node { Mean, True };
std::string_view NodeKey(Node node);        // "Mean" / "True": the words it is remembered by
Node NodeOfKey(std::string_view key);       // anything else: Mean

// ---- Where a sidereal longitude falls (degrees throughout) -----------------

// A tropical longitude made sidereal with the engine's ayanamsa (negative,
// added), in [0, 360).
double Sidereal(double tropical, double ayanamsa);

// Any angle in [0, 360).
double Normalized(double degrees);

// Everything a longitude of the chart says, as values; whoever shows it
// writes its text (report::ShownLongitude, engine::WriteLongitude).
struct Placement {
  double longitude = 0;  // sidereal, [0, 360)
  zodiac::Sign sign = zodiac::Sign::Aries;
  zodiac::Nakshatra nakshatra = zodiac::Nakshatra::Ashwini;
  int pada = 1;   // 1..4
  int house = 1;  // 1..12, whole signs from the ascendant's

  // The sign in a divisional chart (D1 is `sign`, D9 the navamsa), worked
  // out when asked: all sixteen for every placement would cost the grahas
  // of a birth some 4 microseconds, most of them never looked at.
  zodiac::Sign In(zodiac::Varga varga) const { return zodiac::SignIn(varga, longitude); }
  zodiac::Sign Navamsa() const { return In(zodiac::Varga::D9); }
};

// The placement of a sidereal longitude in [0, 360), its house counted from
// the ascendant's sign.
Placement Place(double longitude, zodiac::Sign ascendantSign);

// ---- The grahas of a birth --------------------------------------------------

struct GrahaPosition {
  Graha graha = Graha::Sun;
  Placement place;
  double speed = 0;         // degrees a day in longitude
  bool retrograde = false;  // speed below zero; the mean node always
  bool combust = false;     // too near the Sun (asta): IsCombust
};

struct Positions {
  bool ok = false;          // false: `error` says why, and nothing below is filled
  std::string error;
  Placement ascendant;      // the engine's ascendant
  std::array<GrahaPosition, kGrahaCount> grahas;  // in kGrahas order
  Node node = Node::Mean;
  // The library's data files were missing, damaged (failing its calls, or
  // found so by FilesFoundDamaged's check) or refused, so its built-in
  // analytic (Moshier) ephemeris gave the planets: good to about an arc
  // second within a few thousand years of now, but not the files' precision.
  bool analytic = false;
  double julianDayUT = 0;   // the birth's instant
  double ayanamsa = 0;      // the engine's, degrees, which placed the Sun, the planets and the ascendant (positive)

  const GrahaPosition& operator[](Graha graha) const { return grahas[static_cast<std::size_t>(zodiac::Index(graha))]; }
};

// Whether the chart and the planets' table mark a graha "R": the mean node
// always runs backwards, so its mark would say nothing; the true node stops
// and turns direct for days at a time, and is marked as a planet is.
inline bool MarkedRetrograde(const GrahaPosition& g, Node node) {
  return g.retrograde && !(zodiac::IsNode(g.graha) && node == Node::Mean);
}
// Combustion (asta): a graha within its orb of the Sun, in degrees of
// longitude either side: the Moon 12, Mars 17, Mercury 14 (12 retrograde),
// Jupiter 11, Venus 10 (8 retrograde), Saturn 15; at the orb itself it is
// combust. The Sun, Rahu and Ketu never are (no orb).
std::optional<double> CombustionOrb(Graha graha, bool retrograde);
bool IsCombust(Graha graha, double longitude, double sunLongitude, bool retrograde);

// What the grahas of a birth are placed with: its instant, the engine's
// ayanamsa (degrees, negative: added to a tropical longitude), and the
// sidereal ascendant and Moon the engine gave (degrees).
struct Basis {
  double julianDayUT = 0;
  double ayanamsa = 0;
  double ascendant = 0;
  double moon = 0;
};

// The grahas of a birth. Not ok where the library refuses the date (beyond
// its analytic ephemeris, some 3000 years from now).
Positions Compute(const Basis& basis, Node node = Node::Mean);

// The same for a record whose ascendant and Moon the engine has computed
// (CalcAscendant and CalcMoon).
Positions Compute(const engine::EngineState& state, Node node = Node::Mean);

// Terrestrial time for an instant in universal time: the Julian day plus the
// library's delta T (from its tables, or its own formula beyond them).
double TerrestrialTime(double julianDayUT);

// One body as the library gives it: the tropical geocentric apparent
// longitude (degrees, [0, 360)) and its speed (degrees a day) at a Julian day
// in universal time. Rahu is the node asked for; Ketu and the Moon are the
// library's too here.
struct Tropical {
  bool ok = false;
  double longitude = 0;
  double speed = 0;
  bool analytic = false;  // as Positions::analytic
  std::string error;
};
Tropical TropicalOf(Graha graha, double julianDayUT, Node node = Node::Mean);

// ---- The dates of a sky -----------------------------------------------------

// The dates the program takes for a sky other than a birth's (the transits'
// date, the tool's --today): those the Swiss Ephemeris files it is installed
// with cover, sepl_18.se1 and semo_18.se1, 1800 to 2400. The analytic
// ephemeris, which stands in without the files, would reach some 3000 years
// either side, but only the files' years give the files' precision; and the
// range is the same with or without them, so a date is taken or refused
// alike on every machine. (The files begin 1h08 into 1 January 1800,
// universal time: noon of that day in a zone more than 10h52 ahead comes
// from the analytic ephemeris, and says so.)
inline constexpr engine::CivilDate kFirstSkyDate{1800, 1, 1};
inline constexpr engine::CivilDate kLastSkyDate{2399, 12, 31};

// A real date from kFirstSkyDate to kLastSkyDate.
bool IsSkyDate(const engine::CivilDate& date);

// Why a date outside is refused, naming the range: "outside the dates the
// ephemeris covers, 1800-01-01 to 2399-12-31". English, for messages.
std::string SkyDatesRefusal();

// ---- The ayanamsa ----------------------------------------------------------

// The Swiss Ephemeris' Lahiri ayanamsa (the Indian Calendar Reform
// Committee's, with nutation) at a Julian day in universal time, degrees;
// not a number where the library refuses the date. The program places the
// grahas with the engine's own; this is what that one is measured against.
double LahiriAyanamsa(double julianDayUT);

// Within how many seconds of arc the engine's two ayanamsas stay of Lahiri's
// from 1901 to 2050, rounded up from what tests/planets measure: the
// ascendant's and the planets' 4.02", the Moon's own 6.54" (its series
// starts from J2000 and takes the Sun's longitude once where the other
// takes it twice).
inline constexpr int kWithinOfLahiri = 7;

// ---- The Sun's rising and setting ------------------------------------------

// Whether the Sun crossed the horizon on a date, and where it stayed if not.
enum class Daylight { RisesOrSets, PolarDay, PolarNight };

struct SunRiseSet {
  bool ok = false;  // false: `error` says why (the library refused the date)
  std::string error;
  Daylight daylight = Daylight::RisesOrSets;
  // Julian days in universal time, within the date. Where the Sun crosses,
  // one of the two may still fall on the date before or after (near the
  // polar circles a set can come after midnight); with neither the Sun
  // stayed up (PolarDay) or down (PolarNight) the whole day.
  std::optional<double> rise, set;
};

// The Sun's rising and setting on a civil date at a place, as almanacs print
// them: the upper limb on the horizon, through the refraction of the standard
// atmosphere at sea level. The date runs from `dayStart` to `dayEnd`, Julian
// days in universal time (its two midnights on the place's clock: a day whose
// clocks change is not 24 hours long). Degrees, latitude North and longitude
// East positive.
SunRiseSet SunRiseAndSet(double dayStart, double dayEnd, double latitude, double longitudeEast);

// ---- The data files checked ---------------------------------------------

// The library reads a sealed copy of each data file, made when its folder
// is set (planets/EphemerisFolder.h), so a file changed in place while the
// program runs never reaches it. Every place it gives from them (the Sun,
// the Moon, the planets and the true node, for Compute, TropicalOf and the
// Sun of SunRiseAndSet) is asked again of its analytic ephemeris; where the
// two stand further apart than they do with sound files, a minute either
// side too, or the files fail a call the analytic ephemeris answers, the
// files count as damaged: that place, and every one the thread asks for
// after it until another folder is chosen, comes from the analytic
// ephemeris and is marked so, as for a file that cannot be read. Once a
// thread has checked 64 places, copies known by their digests (the files
// Debian ships) are read unchecked. The mean node and LahiriAyanamsa take
// nothing from the files.

// How far apart the two ephemerides stand: the apparent longitude and
// latitude in seconds of arc, the speed in longitude in seconds of arc a day.
struct Disagreement {
  double longitude = 0, latitude = 0, speed = 0;
};

// A body from the files against the analytic ephemeris at a Julian day in
// universal time, in absolute values, without the check; nothing where
// either refuses it or the files have no part in it (a file missing, a date
// beyond them).
std::optional<Disagreement> FilesFromAnalytic(Graha graha, double julianDayUT, Node node = Node::Mean);

// The most they may disagree by before the files count as damaged; nothing
// for the mean node, which is never checked.
std::optional<Disagreement> AllowedDisagreement(Graha graha, Node node = Node::Mean);

// Whether this thread found its data files damaged since its folder was
// set: what it computed before came from the files, checked (a later part
// of a birth, the panchanga's days or Saturn's years, may reach a stretch
// of them its planets did not).
bool FilesFoundDamaged();

// SE_EPHE_PATH as the program found it (nothing when it was not set). The
// library would read the variable itself, ahead of the folder it is given,
// so it is taken out of the environment the first time it is seen; the
// programs call this at start-up, before any thread, and the planets call it
// again before each folder they set (a value set since is taken then).
std::optional<std::string> TakeEphemerisPathFromEnvironment();

// The folders the library reads its data files from in this thread (the
// library keeps its state per thread), written as SE_EPHE_PATH writes them:
// until set, that variable as the program found it, else the Debian
// package's folder. Only files that pass the checks of
// planets/EphemerisFolder.h reach the library; a folder without them gives
// the analytic ephemeris.
void UseEphemerisFolder(const std::string& folder);
std::string DefaultEphemerisFolder();

}  // namespace planets
