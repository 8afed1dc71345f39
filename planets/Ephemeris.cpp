// The grahas from the Swiss Ephemeris. The only file of the program that
// includes its header (which defines OK, ERR, TRUE and the like as macros).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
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
constexpr double kArcSecondsPerDegree = 3600;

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

// How far the analytic ephemeris may stand from sound data files before a
// file counts as damaged: twice the most the two stood apart from 1800 to
// 2400, the files' span (every 0.73 and 1.9 days and at 150,000 random
// moments; the table in docs/performance.md, and the check of it in
// tests/planets/test_ephemeris_check.cpp), rounded up to a whole second, and
// never under one. The mean node is worked out from its formula, nothing of
// the files, so it has no row and is never checked.
struct Allowed {
  int body;
  Disagreement most;  // longitude and latitude ", speed "/day
};
constexpr Allowed kAllowed[] = {
    {SE_SUN, {1, 1, 1}},    {SE_MOON, {10, 7, 4}}, {SE_MERCURY, {1, 1, 1}}, {SE_VENUS, {2, 1, 1}},
    {SE_MARS, {3, 1, 1}},   {SE_JUPITER, {3, 1, 3}}, {SE_SATURN, {2, 1, 1}}, {SE_TRUE_NODE, {134, 1, 121}},
};

const Disagreement* AllowedFor(int body) {
  for (const Allowed& a : kAllowed)
    if (a.body == body) return &a.most;
  return nullptr;
}

// The library keeps its state, the data folder included, per thread.
thread_local std::optional<std::string> tChosen;  // by UseEphemerisFolder
thread_local std::unique_ptr<PrivateEphemerisFolder> tFolder;
// What the data files of the thread's folder are taken for.
enum class Files {
  Checked,  // each place they give is checked against the analytic ephemeris
  Known,    // each one the library reads is known by its digest: read unchecked
  Damaged,  // they gave what the analytic ephemeris does not, or failed a call
            // it answers: everything since comes from the latter, until
            // another folder is chosen
};
thread_local Files tFiles = Files::Checked;
// A check costs some 20 to 40 µs, the digests of the files some 3.5 ms once:
// a thread that has checked this many places (more than a birth's grahas,
// panchanga and sunrise, fewer than Saturn's years) asks whether its files
// are known, and reads known ones unchecked from then on.
constexpr int kChecksBeforeDigests = 64;
thread_local int tChecks = 0;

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
  tFiles = Files::Checked;
  tChecks = 0;
  swe_set_ephe_path(tFolder->Path().c_str());
}

// One body as the library gave it.
struct Asked {
  int32 flags = ERR;
  double xx[6] = {};  // longitude, latitude, distance and their speeds
  char error[AS_MAXCH] = {};
};

Asked Ask(double julianDayUT, int body, int32 flags) {
  Asked a;
  a.flags = swe_calc_ut(julianDayUT, body, flags, a.xx, a.error);
  return a;
}

bool Usable(const Asked& a) { return a.flags >= 0 && std::isfinite(a.xx[0]) && std::isfinite(a.xx[3]); }

// A missing file, or a date beyond the files, sends the library to its
// analytic ephemeris on its own, and the flags it returns say so.
bool FromFiles(const Asked& a) { return Usable(a) && (a.flags & SEFLG_SWIEPH) != 0; }

Disagreement Apart(const Asked& files, const Asked& analytic) {
  return {std::fabs(std::remainder(files.xx[0] - analytic.xx[0], 360.0)) * kArcSecondsPerDegree,
          std::fabs(files.xx[1] - analytic.xx[1]) * kArcSecondsPerDegree,
          std::fabs(files.xx[3] - analytic.xx[3]) * kArcSecondsPerDegree};
}

bool Within(const Disagreement& d, const Disagreement& most) {
  return d.longitude <= most.longitude && d.latitude <= most.latitude && d.speed <= most.speed;
}

// Whether the files' place of a body stands further from the analytic one
// than it may at a moment.
bool Disagrees(double julianDayUT, int body, const Disagreement& most) {
  const Asked files = Ask(julianDayUT, body, kFlags), analytic = Ask(julianDayUT, body, kAnalyticFlags);
  return FromFiles(files) && Usable(analytic) && !Within(Apart(files, analytic), most);
}

// Where a disagreement is looked for again: the analytic speed now and then
// stands out at a single moment (Jupiter's by 1.03"/day, within 0.16"/day a
// minute either side), a damaged stretch of the files a minute either side
// too.
constexpr double kConfirmDays = 1.0 / 1440;

// Bodies at one moment from the data files, each checked against the
// analytic ephemeris: where any disagrees beyond what it may, or the files
// fail a call that the analytic ephemeris answers, the files are damaged and
// every body comes from the latter. All the files' answers come first: the
// library keeps the Earth and the nutation of its last moment, and going
// back and forth between its two ephemerides works them out anew each time.
void AskChecked(double julianDayUT, std::span<const int> bodies, std::span<Asked> answers) {
  if (tFiles != Files::Damaged) {
    for (std::size_t i = 0; i < bodies.size(); ++i) answers[i] = Ask(julianDayUT, bodies[i], kFlags);
    bool damaged = false;
    for (std::size_t i = 0; i < bodies.size() && !damaged; ++i) {
      const Disagreement* most = AllowedFor(bodies[i]);
      const bool checked = tFiles == Files::Checked && FromFiles(answers[i]) && most;
      if (Usable(answers[i]) && !checked) continue;
      const Asked analytic = Ask(julianDayUT, bodies[i], kAnalyticFlags);
      ++tChecks;
      // Both refused: a date beyond the analytic ephemeris, not a damaged file.
      if (!Usable(analytic)) continue;
      damaged = !Usable(answers[i]) || (!Within(Apart(answers[i], analytic), *most) &&
                                        (Disagrees(julianDayUT - kConfirmDays, bodies[i], *most) ||
                                         Disagrees(julianDayUT + kConfirmDays, bodies[i], *most)));
    }
    if (!damaged) {
      if (tFiles == Files::Checked && tChecks >= kChecksBeforeDigests && tFolder->AllKnown()) tFiles = Files::Known;
      return;
    }
    tFiles = Files::Damaged;
  }
  for (std::size_t i = 0; i < bodies.size(); ++i) answers[i] = Ask(julianDayUT, bodies[i], kAnalyticFlags);
}

Tropical TropicalFrom(Graha graha, const Asked& a) {
  Tropical t;
  if (!Usable(a)) {
    t.error = a.error[0] ? a.error : "the ephemeris gave no position";
    return t;
  }
  t.ok = true;
  t.longitude = Normalized(graha == Graha::Ketu ? a.xx[0] + kOpposite : a.xx[0]);
  t.speed = a.xx[3];
  // The library falls back to its analytic ephemeris on its own and says so
  // in the flags it returns, or, where only the Moon's file is missing (it
  // places the Earth too), only in its warning.
  t.analytic = (a.flags & SEFLG_SWIEPH) == 0 || std::strstr(a.error, "Moshier") != nullptr;
  return t;
}

// The almanacs' horizon: the library's rising and setting without its bits
// is the upper limb's, refracted; the atmosphere is the standard one at sea
// level (1013.25 hPa, 15 °C), some 34' of refraction at the horizon.
constexpr double kPressure = 1013.25;  // hPa
constexpr double kTemperature = 15;    // °C
constexpr double kSunSemidiameter = 0.2667;  // degrees, within half a minute of arc all year

// The next rise or set (`event`) after `start` from one of the library's
// ephemerides: OK with the moment, -2 where the Sun stays up or down through
// the search, ERR with `error` filled.
int32 NextCrossing(double start, int32 event, int32 ephemeris, double (&geopos)[3], double& moment,
                   std::string& error) {
  char message[AS_MAXCH] = {};
  const int32 result = swe_rise_trans(start, SE_SUN, nullptr, ephemeris, event, geopos, kPressure, kTemperature,
                                      &moment, message);
  if (result == ERR || (result == OK && !std::isfinite(moment))) {
    error = message[0] ? message : "the ephemeris gave no rising or setting";
    return ERR;
  }
  return result;
}

// Whether the Sun's upper limb is seen above the horizon at a moment, for a
// day on which it neither rose nor set.
std::optional<bool> UpperLimbAbove(double moment, int32 ephemeris, double (&geopos)[3], std::string& error) {
  Asked sun = Ask(moment, SE_SUN, ephemeris);
  if (sun.flags < 0) {
    error = sun.error[0] ? sun.error : "the ephemeris gave no position";
    return std::nullopt;
  }
  double horizontal[3] = {};
  swe_azalt(moment, SE_ECL2HOR, geopos, kPressure, kTemperature, sun.xx, horizontal);
  return horizontal[2] + kSunSemidiameter > 0;  // the apparent altitude of the centre
}

// The Sun's rising and setting in the day from `start` to `end` (its two
// midnights, Julian days in universal time) from one of the library's
// ephemerides.
SunRiseSet RiseAndSet(double start, double end, int32 ephemeris, double (&geopos)[3]) {
  SunRiseSet r;
  for (const auto& [event, slot] : {std::pair{SE_CALC_RISE, &r.rise}, std::pair{SE_CALC_SET, &r.set}}) {
    double moment = 0;
    const int32 found = NextCrossing(start, event, ephemeris, geopos, moment, r.error);
    if (found == ERR) return r;
    if (found == OK && moment < end) *slot = moment;
  }
  if (!r.rise && !r.set) {
    const std::optional<bool> above = UpperLimbAbove((start + end) / 2, ephemeris, geopos, r.error);
    if (!above) return r;
    r.daylight = *above ? Daylight::PolarDay : Daylight::PolarNight;
  }
  r.ok = true;
  return r;
}

// Whether the files' Sun agrees with the analytic one at each moment that
// decided a day's rising and setting: where the day begins and ends (a
// damaged stretch of the files reaches into it), at each crossing, and
// midway where there was none. Checked as any other place, so a disagreement
// leaves the files damaged.
bool SunAgreesThrough(double start, double end, const SunRiseSet& day) {
  if (tFiles == Files::Known) return true;
  constexpr int kSun[] = {SE_SUN};
  Asked sun[1];
  for (const std::optional<double> moment : {std::optional<double>(start), std::optional<double>(end), day.rise,
                                             day.set, day.rise || day.set ? std::nullopt : std::optional((start + end) / 2)})
    if (moment && tFiles != Files::Damaged) AskChecked(*moment, kSun, sun);
  return tFiles != Files::Damaged;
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
  const int body[] = {BodyOf(graha, node)};
  Asked answer[1];
  AskChecked(julianDayUT, body, answer);
  return TropicalFrom(graha, answer[0]);
}

Positions Compute(const engine::EngineState& state, Node node) {
  return Compute(Basis{engine::BirthJulianDayUT(state), state.Ayanamsa, state.Ascendant, state.MoonLongitude}, node);
}

double TerrestrialTime(double julianDayUT) {
  SetFolderOnce();
  char error[AS_MAXCH] = {};
  return julianDayUT + swe_deltat_ex(julianDayUT, SEFLG_SWIEPH, error);
}

Positions Compute(const Basis& basis, Node node) {
  SetFolderOnce();
  Positions p;
  p.node = node;
  p.julianDayUT = basis.julianDayUT;
  p.ayanamsa = -basis.ayanamsa;
  const double ascendant = Normalized(basis.ascendant);
  const zodiac::Sign ascendantSign = zodiac::SignOf(ascendant);
  p.ascendant = Place(ascendant, ascendantSign);

  // Ketu is Rahu turned half a circle: one call for both.
  constexpr std::size_t kAsked = kGrahaCount - 1;
  std::array<int, kAsked> bodies{};
  for (std::size_t i = 0; i < kAsked; ++i) bodies[i] = BodyOf(kGrahas[i], node);
  std::array<Asked, kAsked> answers;
  AskChecked(p.julianDayUT, bodies, answers);

  for (const Graha graha : kGrahas) {
    const std::size_t i = static_cast<std::size_t>(zodiac::Index(graha));
    const Tropical t = TropicalFrom(graha, answers[std::min(i, kAsked - 1)]);
    if (!t.ok) {
      p.error = std::string(zodiac::Name(graha)) + ": " + t.error;
      return p;
    }
    p.analytic = p.analytic || t.analytic;

    GrahaPosition& g = p.grahas[i];
    g.graha = graha;
    double longitude = Sidereal(t.longitude, basis.ayanamsa);
    // The Moon is the engine's own, already sidereal: the chart then agrees
    // with its nakshatra and periods. The library gives only its speed.
    if (graha == Graha::Moon) longitude = Normalized(basis.moon);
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
  // Precession and nutation alone, nothing of the data files (with them
  // damaged or gone it is the same to 1e-8"): asked of the analytic
  // ephemeris outright, so that no file can reach it.
  if (swe_get_ayanamsa_ex_ut(julianDayUT, SEFLG_MOSEPH, &ayanamsa, error) < 0) return std::nan("");
  return ayanamsa;
}

SunRiseSet SunRiseAndSet(double start, double end, double latitude, double longitudeEast) {
  SetFolderOnce();
  double geopos[3] = {longitudeEast, latitude, 0};
  if (tFiles != Files::Damaged) {
    const SunRiseSet files = RiseAndSet(start, end, SEFLG_SWIEPH, geopos);
    if (files.ok && SunAgreesThrough(start, end, files)) return files;
    if (!files.ok) {
      // Refused by the files alone: they are damaged, as for a place.
      SunRiseSet analytic = RiseAndSet(start, end, SEFLG_MOSEPH, geopos);
      if (analytic.ok) tFiles = Files::Damaged;
      return analytic.ok ? analytic : files;
    }
  }
  return RiseAndSet(start, end, SEFLG_MOSEPH, geopos);
}

std::optional<Disagreement> FilesFromAnalytic(Graha graha, double julianDayUT, Node node) {
  SetFolderOnce();
  const int body = BodyOf(graha, node);
  const Asked files = Ask(julianDayUT, body, kFlags);
  if (!FromFiles(files)) return std::nullopt;
  const Asked analytic = Ask(julianDayUT, body, kAnalyticFlags);
  if (!Usable(analytic)) return std::nullopt;
  return Apart(files, analytic);
}

std::optional<Disagreement> AllowedDisagreement(Graha graha, Node node) {
  const Disagreement* most = AllowedFor(BodyOf(graha, node));
  return most ? std::optional(*most) : std::nullopt;
}

bool FilesFoundDamaged() {
  SetFolderOnce();
  return tFiles == Files::Damaged;
}

}  // namespace planets
