// engine: the sidereal ascendant, the Moon, its nakshatra and the
// Vimshottari dasha periods. Angles are degrees unless a name says radians;
// times are decimal hours; longitudes are positive West inside the engine.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/Clock.h"
#include "engine/EngineState.h"
#include "zodiac/Zodiac.h"

namespace engine {

// The decimal constants the engine has always used. They are deliberately
// not the full-precision values: the worked examples depend on them.
inline constexpr double kDegToRad = 0.0174532925199433;  // pi/180, 15 digits
inline constexpr double kRadToDeg = 57.2957795130823;    // 180/pi, 15 digits
inline constexpr double kPi = 3.14159265358979;          // 3.1e-15 below the double nearest pi
inline constexpr double kHalfPiArcSin = 1.5707963267949; // pi/2 as ArcSin has it

// The tables the record holds, from the zodiac's: the signs' abbreviations
// ("AriTauGemCanLeoVirLibScoSagCapAquPis", SignAbbrevs) and the dasha lords'
// in their order ("KeVeSuMoMaRaJuSaMe", DashaLords).
const std::string& SignAbbrevsTable();
const std::string& DashaLordsTable();

// The nine lords of the Vimshottari periods; a lord is a place 0..8 in
// zodiac::kDashaOrder.
inline constexpr int kLordCount = zodiac::kGrahaCount;

// Epochs and calendar units.
inline constexpr double kJulianDay1900 = 2415020;     // JD 2415020.0: 1899 December 31, 12h
inline constexpr double kJulianDayJ2000 = 2451545;    // JD 2451545.0: 2000 January 1, 12h (J2000.0)
inline constexpr double kDaysPerJulianCentury = 36525;
inline constexpr double kDaysPerYear = 365.25;        // the year the dasha periods are counted in
inline constexpr double kDashaCycleYears = 120;       // one Vimshottari cycle of the nine lords
inline constexpr double kDashaCycleDays = 43830;      // the cycle in days
static_assert(kDashaCycleDays == kDashaCycleYears * kDaysPerYear);
static_assert([] {
  double years = 0;
  for (double y : zodiac::kDashaYears) years += y;
  return years == kDashaCycleYears;
}());

// Angle units.
inline constexpr double kDegreesPerHour = 15;          // of right ascension or sidereal time
inline constexpr double kArcMinutesPerDegree = 60;
inline constexpr double kArcSecondsPerDegree = 3600;

// The Earth's polar over its equatorial radius, b/a; six digits, as the
// topocentric correction has always used it.
inline constexpr double kEarthAxisRatio = 0.996647;

// A runtime error inside the engine: a result that is not finite, a division
// by zero, a square root of a negative number or an index out of range. It
// ends the procedure where it happens; fields already written keep their
// new values.
class EngineFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ---- Time and angle primitives -------------------------------------------

// Julian Day Number (noon-based, integral) of a civil date; Julian calendar
// before 15 October 1582, Gregorian from then on. The engine's own, as its
// record has always counted: the program hands it no date before 1800
// (birth::Check, planets::kFirstSkyDate), where it agrees with DayNumberOf,
// which is what everything else counts days with.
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

// The longitude of the input fields in decimal degrees as the engine takes
// it: positive West, East negative (0 degrees East is -0, which counts as
// West). Unlike Longitude, it holds after CalcMoon has reused that field.
double InputLongitude(const EngineState& state);

// ZoneIsAhead for the input fields alone.
bool InputZoneIsAhead(const EngineState& state);

// The birth moment of the input fields, as the ascendant and the Moon take
// it: local and zone hours (the zone after daylight saving, a magnitude),
// longitude (degrees, positive West), latitude (degrees, positive North),
// the Julian Day Number of the civil date and universal time in hours (may
// lie outside 0..24). Reads the input fields only.
struct BirthMoment {
  double localHours = 0;
  double zoneHours = 0;
  double longitude = 0;
  double latitude = 0;
  double julianDayNumber = 0;
  double universalHours = 0;
};
BirthMoment BirthMomentOf(const EngineState& state);

// The Julian day in universal time of the birth: the instant CalcAscendant
// counts its centuries from (Centuries = (JD - 2415020) / 36525). Reads the
// input fields only, so it holds after CalcMoon has reused UniversalHours.
double BirthJulianDayUT(const EngineState& state);
// The same of a moment already worked out.
double JulianDayUTOf(const BirthMoment& m);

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

// Right ascension (hours, 0..24) and declination (degrees).
struct Equatorial {
  double rightAscension = 0;
  double declination = 0;
};

// Ecliptic longitude (degrees, 0..360) and latitude (degrees).
struct Ecliptic {
  double longitude = 0;
  double latitude = 0;
};

// For an ecliptic longitude, latitude and obliquity in degrees.
Equatorial EclipticToEquatorial(double lambda, double beta, double eps);

// For a right ascension in hours and a declination and obliquity in degrees.
Ecliptic EquatorialToEcliptic(double alpha, double delta, double eps);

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

// Loads DashaLords, DashaYears, SignAbbrevs and NakshatraNames from the
// zodiac's tables (the first step of CalcMoon; the dasha procedures below
// read these tables from the record, as loaded or as a caller changed them).
void LoadMoonTables(EngineState& state);

// Computes the Moon and every Moon output; today's date comes from clock.
void CalcMoon(EngineState& state, const Clock& clock = DefaultClock());

// ---- Nakshatra and dasha ---------------------------------------------------

// The periods at birth for a sidereal Moon longitude (degrees): the lords
// then running, and the day number (Julian, fractional) at which that major
// period ends, the birth's JulianDayNumber plus its balance. What
// WriteLongitudeOutputs writes, from the record's tables; faults where it
// does.
struct BirthPeriods {
  PeriodLords lords;
  double end = 0;
};
BirthPeriods PeriodsAtBirth(const EngineState& state, double lambda);

// The lords `elapsed` days after the start of the major period of lord, the
// cycle of the nine periods repeating before and after: what PeriodLordsAt
// writes.
PeriodLords LordsAt(const EngineState& state, double elapsed, int lord);

// The civil date of a Julian day number rounded to the nearest day, the date
// DayNumberToDate writes, in DayNumberOf's calendar; a fault where its year
// does not fit in an int.
CivilDate DateOfDayNumber(double dayNumber);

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
// JulianDayNumber and the record's tables; CalcMoon writes its own the same
// way, each with its value (MoonValues).
PeriodEnd WriteLongitudeOutputs(EngineState& state, double lambda, std::string& text, std::string& nakshatra,
                                std::string& periodsAtBirth, std::string& nextDasha);

// The difference between the geocentric and the topocentric dasha balance,
// from the record's years: what BalanceDifference writes as
// "y year m month(s) d days".
BalanceSpan BalanceSpanOf(const EngineState& state, const PeriodEnd& geocentric, const PeriodEnd& topocentric);
std::string BalanceDifference(const EngineState& state, const PeriodEnd& geocentric, const PeriodEnd& topocentric);

}  // namespace engine
