// The grahas from the Swiss Ephemeris. The only file of the program that
// includes its header (which defines OK, ERR, TRUE and the like as macros).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Ephemeris.h"
#include "engine/Vimshottari.h"
#include "planets/EphemerisFolder.h"
#include "planets/Planets.h"

#include <swephexp.h>

namespace planets {

namespace {

// Geocentric, apparent (light time, aberration, nutation), tropical: the
// library's defaults; from its data files, with the speed.
constexpr int32 kFlags = SEFLG_SWIEPH | SEFLG_SPEED;
constexpr int32 kAnalyticFlags = SEFLG_MOSEPH | SEFLG_SPEED;

constexpr double kOpposite = 180;

// The library's number of each graha; Ketu has none (it is Rahu's opposite).
int BodyOf(Graha graha, Node node) {
  switch (graha) {
    case Graha::Sun: return SE_SUN;
    case Graha::Moon: return SE_MOON;
    case Graha::Mars: return SE_MARS;
    case Graha::Mercury: return SE_MERCURY;
    case Graha::Jupiter: return SE_JUPITER;
    case Graha::Venus: return SE_VENUS;
    case Graha::Saturn: return SE_SATURN;
    case Graha::Rahu:
    case Graha::Ketu: break;
  }
  return node == Node::True ? SE_TRUE_NODE : SE_MEAN_NODE;
}

// The library keeps its state, the data folder included, per thread.
thread_local std::optional<std::string> tChosen;  // by UseEphemerisFolder
thread_local std::unique_ptr<PrivateEphemerisFolder> tFolder;

void SetFolderOnce() {
  if (tFolder) return;
  // Taken whatever is chosen: the library must not find the variable.
  const std::optional<std::string> variable = TakeEphemerisPathFromEnvironment();
  const std::string path = tChosen                        ? *tChosen
                           : variable && !variable->empty() ? *variable
                                                            : DefaultEphemerisFolder();
  // Always a folder of our choosing: the library's own default begins with
  // the current directory, where anyone could have left a file.
  tFolder = std::make_unique<PrivateEphemerisFolder>(EphemerisFolders(path));
  swe_set_ephe_path(tFolder->Path().c_str());
}

bool Usable(int32 flags, const double (&xx)[6]) { return flags >= 0 && std::isfinite(xx[0]) && std::isfinite(xx[3]); }

// The almanacs' horizon: the library's rising and setting without its bits
// is the upper limb's, refracted; the atmosphere is the standard one at sea
// level (1013.25 hPa, 15 °C), some 34' of refraction at the horizon.
constexpr double kPressure = 1013.25;  // hPa
constexpr double kTemperature = 15;    // °C
constexpr double kSunSemidiameter = 0.2667;  // degrees, within half a minute of arc all year
constexpr double kHoursPerDay = 24;

// The next rise or set (`event`) after `start`: OK with the moment, -2 where
// the Sun stays up or down through the search, ERR with `error` filled.
// From the data files, else the analytic ephemeris, as TropicalOf.
int32 NextCrossing(double start, int32 event, double (&geopos)[3], double& moment, std::string& error) {
  char message[AS_MAXCH] = {};
  int32 result = swe_rise_trans(start, SE_SUN, nullptr, SEFLG_SWIEPH, event, geopos, kPressure, kTemperature,
                                &moment, message);
  if (result == ERR) {
    char again[AS_MAXCH] = {};
    result = swe_rise_trans(start, SE_SUN, nullptr, SEFLG_MOSEPH, event, geopos, kPressure, kTemperature, &moment,
                            again);
  }
  if (result == ERR || (result == OK && !std::isfinite(moment))) {
    error = message[0] ? message : "the ephemeris gave no rising or setting";
    return ERR;
  }
  return result;
}

// Whether the Sun's upper limb is seen above the horizon at a moment, for a
// day on which it neither rose nor set.
std::optional<bool> UpperLimbAbove(double moment, double (&geopos)[3], std::string& error) {
  double xx[6] = {};
  char message[AS_MAXCH] = {};
  if (swe_calc_ut(moment, SE_SUN, SEFLG_SWIEPH, xx, message) < 0 &&
      swe_calc_ut(moment, SE_SUN, SEFLG_MOSEPH, xx, message) < 0) {
    error = message[0] ? message : "the ephemeris gave no position";
    return std::nullopt;
  }
  double horizontal[3] = {};
  swe_azalt(moment, SE_ECL2HOR, geopos, kPressure, kTemperature, xx, horizontal);
  return horizontal[2] + kSunSemidiameter > 0;  // the apparent altitude of the centre
}

}  // namespace

std::string DefaultEphemerisFolder() { return TAROVEL_EPHEMERIS_FOLDER; }

bool IsSkyDate(const engine::CivilDate& date) {
  const std::int64_t day = engine::DayNumberOf(date);
  return engine::IsRealDate(date) && day >= engine::DayNumberOf(kFirstSkyDate) &&
         day <= engine::DayNumberOf(kLastSkyDate);
}

std::string SkyDatesRefusal() {
  return "outside the dates the ephemeris covers, " + engine::IsoDate(kFirstSkyDate) + " to " +
         engine::IsoDate(kLastSkyDate);
}

void UseEphemerisFolder(const std::string& folder) {
  swe_close();  // forget the files opened from the old folder
  tChosen = folder;
  tFolder.reset();
}

Tropical TropicalOf(Graha graha, double julianDayUT, Node node) {
  SetFolderOnce();
  Tropical t;
  double xx[6] = {};
  char error[AS_MAXCH] = {};
  int32 flags = swe_calc_ut(julianDayUT, BodyOf(graha, node), kFlags, xx, error);
  if (!Usable(flags, xx)) {
    // A missing file sends the library to its analytic ephemeris on its
    // own; a damaged one fails the call, so that is asked for outright.
    char again[AS_MAXCH] = {};
    flags = swe_calc_ut(julianDayUT, BodyOf(graha, node), kAnalyticFlags, xx, again);
    if (!Usable(flags, xx)) {
      t.error = error[0] ? error : "the ephemeris gave no position";
      return t;
    }
  }
  t.ok = true;
  t.longitude = Normalized(graha == Graha::Ketu ? xx[0] + kOpposite : xx[0]);
  t.speed = xx[3];
  // The library falls back to its analytic ephemeris on its own and says so
  // in the flags it returns, or, where only the Moon's file is missing (it
  // places the Earth too), only in its warning.
  t.analytic = (flags & SEFLG_SWIEPH) == 0 || std::strstr(error, "Moshier") != nullptr;
  return t;
}

Positions Compute(const engine::EngineState& state, Node node) {
  Positions p;
  p.node = node;
  p.julianDayUT = engine::BirthJulianDayUT(state);
  p.ayanamsa = -state.Ayanamsa;
  const double ascendant = Normalized(state.Ascendant);
  const zodiac::Sign ascendantSign = zodiac::SignOf(ascendant);
  p.ascendant = Place(ascendant, ascendantSign);

  Tropical rahu;
  for (const Graha graha : kGrahas) {
    // Ketu is Rahu turned half a circle: one call for both.
    const Tropical t = graha == Graha::Ketu ? rahu : TropicalOf(graha, p.julianDayUT, node);
    if (!t.ok) {
      p.error = std::string(zodiac::Name(graha)) + ": " + t.error;
      return p;
    }
    if (graha == Graha::Rahu) rahu = t;
    p.analytic = p.analytic || t.analytic;

    GrahaPosition& g = p.grahas[static_cast<std::size_t>(zodiac::Index(graha))];
    g.graha = graha;
    double longitude = Sidereal(t.longitude, state.Ayanamsa);
    // The Moon is the engine's own, already sidereal: the chart then agrees
    // with its nakshatra and periods. The library gives only its speed.
    if (graha == Graha::Moon) longitude = Normalized(state.MoonLongitude);
    if (graha == Graha::Ketu) longitude = Normalized(p[Graha::Rahu].place.longitude + kOpposite);
    g.place = Place(longitude, ascendantSign);
    g.speed = t.speed;
    // The mean node moves backward by its definition; the true node by what
    // the library measures, Ketu as Rahu.
    g.retrograde = zodiac::IsNode(graha) && node == Node::Mean ? true : t.speed < 0;
  }
  // The Sun comes first, so every graha's distance from it is known here.
  for (GrahaPosition& g : p.grahas)
    g.combust = IsCombust(g.graha, g.place.longitude, p[Graha::Sun].place.longitude, g.retrograde);
  p.ok = true;
  return p;
}

double LahiriAyanamsa(double julianDayUT) {
  SetFolderOnce();
  // Nothing else here asks for sidereal positions, so the mode set stays harmless.
  swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
  double ayanamsa = 0;
  char error[AS_MAXCH] = {};
  if (swe_get_ayanamsa_ex_ut(julianDayUT, SEFLG_SWIEPH, &ayanamsa, error) < 0 &&
      swe_get_ayanamsa_ex_ut(julianDayUT, SEFLG_MOSEPH, &ayanamsa, error) < 0)
    return std::nan("");
  return ayanamsa;
}

SunRiseSet SunRiseAndSet(const engine::CivilDate& date, double utcOffsetHours, double latitude, double longitudeEast) {
  SetFolderOnce();
  SunRiseSet r;
  // Local midnight: the date's Julian day number is counted from noon.
  const double start = static_cast<double>(engine::DayNumberOf(date)) - 0.5 - utcOffsetHours / kHoursPerDay;
  const double end = start + 1;
  double geopos[3] = {longitudeEast, latitude, 0};
  for (const auto& [event, slot] : {std::pair{SE_CALC_RISE, &r.rise}, std::pair{SE_CALC_SET, &r.set}}) {
    double moment = 0;
    const int32 found = NextCrossing(start, event, geopos, moment, r.error);
    if (found == ERR) return r;
    if (found == OK && moment < end) *slot = moment;
  }
  if (!r.rise && !r.set) {
    const std::optional<bool> above = UpperLimbAbove(start + 0.5, geopos, r.error);
    if (!above) return r;
    r.daylight = *above ? Daylight::PolarDay : Daylight::PolarNight;
  }
  r.ok = true;
  return r;
}

}  // namespace planets
