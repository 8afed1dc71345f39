// The engine as it was before it was made fast, kept word for word (but for
// this namespace) as the oracle the fast engine is checked against, and as
// the "before" of the engine benchmark. It shares the state record and the
// clock with the engine and throws the engine's EngineFault (Fault.cpp);
// everything it computes is its own. Do not improve it: its value is that it
// is the straightforward evaluation.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/Clock.h"
#include "engine/EngineState.h"

namespace reference {

using engine::CivilDate;
using engine::Clock;
using engine::DefaultClock;
using engine::EngineState;

// The decimal constants the engine has always used. They are deliberately
// not the full-precision values: the worked examples depend on them.
inline constexpr double kDegToRad = 0.0174532925199433;  // pi/180, 15 digits
inline constexpr double kRadToDeg = 57.2957795130823;    // 180/pi, 15 digits
inline constexpr double kPi = 3.14159265358979;          // 3.1e-15 below the double nearest pi
inline constexpr double kHalfPiArcSin = 1.5707963267949; // pi/2 as ArcSin has it
inline constexpr const char* kSignAbbrevs = "AriTauGemCanLeoVirLibScoSagCapAquPis";
inline constexpr const char* kDashaLords = "KeVeSuMoMaRaJuSaMe";

// ---- Time and angle primitives -------------------------------------------

// Julian Day Number (noon-based, integral) of a civil date; Julian calendar
// before 15 October 1582, Gregorian from then on.
double CalcJulianDay(double month, double day, double year);

// Quadrant arctangent in radians; callers correct the quadrant further.
double ArcTan2(double y, double x);

// One step only: +360 when below 0, then -360 when above 360. Writes back.
double Normalize360(double& angle);

// "D° M' S\" Abb": degrees, minutes, seconds within the sign (all truncated)
// and the sign abbreviation taken from state.SignAbbrevs.
std::string FormatLongitude(const EngineState& state, double longitude);

// True when the zone offset is ahead of universal time: the zone's own flag
// when set, else a place east of Greenwich (longitude below 0; -0 is West).
bool ZoneIsAhead(const EngineState& state);

// ---- Ascendant -------------------------------------------------------------

// Signed ayanamsa in degrees for T in Julian centuries since JD 2415020.0
// (negative: it is added to a tropical longitude).
double CalcAyanamsa(double centuries);

// Derives every ascendant field of the state from its input fields and
// leaves the sidereal ascendant in AscendantText.
void CalcAscendant(EngineState& state);

// ---- Moon ------------------------------------------------------------------

// Mean sidereal time in hours, [0, 24], for T0 centuries from J2000.0 to
// 0h UT of the date and the universal time ut in hours.
double GreenwichSiderealTime(double t0, double ut);

// The Moon's sidereal correction in degrees for T centuries from J2000.0.
double CalcMoonAyanamsa(double centuries);

// Writes MoonDeclination (degrees) and MoonRightAscension (hours, 0..24)
// for an ecliptic longitude, latitude and obliquity in degrees. Returns the
// declination.
double EclipticToEquatorial(EngineState& state, double lambda, double beta, double eps);

// Writes TopoMoonLongitude (degrees, 0..360) for a right ascension in hours
// and a declination and obliquity in degrees; returns the ecliptic latitude.
double EquatorialToEcliptic(EngineState& state, double alpha, double delta, double eps);

// The Moon's tropical ecliptic longitude (0..360, degrees), latitude and
// horizontal parallax (degrees) from the truncated lunar series, for T
// centuries from J2000.0; F is the argument of latitude in radians.
struct GeocentricMoon {
  double longitude = 0;
  double latitude = 0;
  double parallax = 0;
  double F = 0;
};
GeocentricMoon MoonSeries(double centuries);

// Arc sine in radians; |x| = 1 gives +-1.5707963267949.
double ArcSin(double x);

// Loads DashaLords, DashaYears, SignAbbrevs and NakshatraNames (the first
// step of CalcMoon; the dasha procedures below read these tables).
void LoadMoonTables(EngineState& state);

// Computes the Moon and every Moon output; today's date comes from clock.
void CalcMoon(EngineState& state, const Clock& clock = DefaultClock());

// ---- Nakshatra and dasha ---------------------------------------------------

// Lord index (0..8) of the sub-period at the point of a major period of lord
// where the fraction `remaining` is still to run.
int BhuktiLord(const EngineState& state, double remaining, int lord);

// Lord index of the sub-sub-period at the same point.
int AntaraLord(const EngineState& state, double remaining, int lord);

// "(M/D/Y) m/d/y" for a Julian day number.
std::string DayNumberToDate(double dayNumber);

// "Ma/Ju/Ve": the major, sub and sub-sub lords `elapsed` days after the
// start of the major period of lord.
std::string PeriodLordsAt(const EngineState& state, double elapsed, int lord);

// The end of the major period running at birth: its lord and the day number
// (Julian, fractional) at which it ends.
struct PeriodEnd {
  int lord = 0;
  double end = 0;
};

// Writes the four outputs of one sidereal Moon longitude (longitude text,
// nakshatra, periods at birth, next dasha) in that order, using the birth's
// JulianDayNumber and the tables of LoadMoonTables.
PeriodEnd WriteLongitudeOutputs(EngineState& state, double lambda, std::string& text, std::string& nakshatra,
                                std::string& periodsAtBirth, std::string& nextDasha);

// "y year m month(s) d days": the difference between the geocentric and
// the topocentric dasha balance.
std::string BalanceDifference(const EngineState& state, const PeriodEnd& geocentric, const PeriodEnd& topocentric);

}  // namespace reference
