// The grahas from the Swiss Ephemeris. The only file of the program that
// includes its header (which defines OK, ERR, TRUE and the like as macros).
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "engine/Ephemeris.h"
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

}  // namespace

std::string DefaultEphemerisFolder() { return TAROVEL_EPHEMERIS_FOLDER; }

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
  const double ascendant = Normalized(state.Ascendant);
  const int ascendantSign = SignOf(ascendant);
  p.ascendant = Place(state, ascendant, ascendantSign);
  p.ascendant.text = state.AscendantText;

  Tropical rahu;
  for (const Graha graha : kGrahas) {
    // Ketu is Rahu turned half a circle: one call for both.
    const Tropical t = graha == Graha::Ketu ? rahu : TropicalOf(graha, p.julianDayUT, node);
    if (!t.ok) {
      p.error = std::string(Name(graha)) + ": " + t.error;
      return p;
    }
    if (graha == Graha::Rahu) rahu = t;
    p.analytic = p.analytic || t.analytic;

    GrahaPosition& g = p.grahas[static_cast<int>(graha)];
    g.graha = graha;
    double longitude = Sidereal(t.longitude, state.Ayanamsa);
    // The Moon is the engine's own, already sidereal: the chart then agrees
    // with its nakshatra and periods. The library gives only its speed.
    if (graha == Graha::Moon) longitude = Normalized(state.MoonLongitude);
    if (graha == Graha::Ketu) longitude = Normalized(p[Graha::Rahu].place.longitude + kOpposite);
    g.place = Place(state, longitude, ascendantSign);
    g.speed = t.speed;
    g.retrograde = t.speed < 0;
  }
  p.ok = true;
  return p;
}

}  // namespace planets
