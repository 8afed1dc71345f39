// The engine's state record: the birth data copied in by the Calculate
// command, and everything the ascendant and Moon computations derive from it.
// The desktop program keeps one for its whole run (its session owns it).
// Plain C++; no Qt below engine/.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "zodiac/Zodiac.h"

namespace engine {

// ---- The values the engine's texts are written from ---------------------

// The lords of the periods running at one point, as places in the
// Vimshottari order (0 = Ketu ... 8 = Mercury; zodiac::DashaLord gives the
// graha): the major period (dasha), its sub-period (bhukti) and the
// sub-period of that (antara).
struct PeriodLords {
  int major = 0;
  int sub = 0;
  int subSub = 0;
  friend bool operator==(const PeriodLords&, const PeriodLords&) = default;
};

// The major period that follows the one running at birth: its lord and the
// day number (Julian, fractional) it starts on, the birth's JulianDayNumber
// plus the balance. DateOfDayNumber gives its civil date.
struct NextDasha {
  int lord = 0;
  double start = 0;
  friend bool operator==(const NextDasha&, const NextDasha&) = default;
};

// The difference between the geocentric and the topocentric balance at
// birth: whole years of 365.25 days, then whole months of 30 days, then the
// days left, whole numbers all ("y year m month(s) d days").
struct BalanceSpan {
  double years = 0;
  double months = 0;
  double days = 0;
  friend bool operator==(const BalanceSpan&, const BalanceSpan&) = default;
};

// What one sidereal Moon longitude gives, as values. Each is written with
// its text (MoonLongitudeText, MoonNakshatra, MoonPeriodsAtBirth,
// MoonNextDasha, MoonPeriodsNow, or the topocentric ones) and from the same
// numbers, so a fault leaves both as the calculation before left them;
// nothing before the first.
struct MoonValues {
  std::optional<zodiac::Sign> sign;                 // none past Pisces (the text then has no abbreviation)
  std::optional<zodiac::NakshatraPlace> nakshatra;  // index 27 for exactly 360 degrees, which names none
  std::optional<PeriodLords> periodsAtBirth;
  std::optional<NextDasha> nextDasha;
  std::optional<PeriodLords> periodsNow;
};

struct EngineState {
  // ---- Input fields, written only by the Calculate command --------------
  std::string BirthName;          // the person's name, trimmed (UTF-8)
  std::int16_t BirthMonth = 0;    // 1 = January ... 12 = December
  std::int16_t BirthDay = 0;      // day of the month
  std::int16_t BirthYear = 0;     // civil year
  std::int16_t BirthHour = 0;     // local clock hour, 0 to 23
  std::int16_t BirthMinute = 0;   // local clock minute
  std::int16_t ZoneHour = 0;      // hours of the zone offset, magnitude only
  std::int16_t ZoneMinute = 0;    // minutes of the zone offset, magnitude only
  std::int16_t LongDeg = 0;       // degrees of longitude, magnitude
  std::int16_t LongMin = 0;       // minutes of longitude
  std::int16_t LatDeg = 0;        // degrees of latitude, magnitude
  std::int16_t LatMin = 0;        // minutes of latitude
  bool EastFlag = false;          // longitude East (else West)
  bool NorthFlag = false;         // latitude North (else South)
  bool DSTFlag = false;           // daylight-saving time was in force
  bool ZoneAheadFlag = false;     // the zone is ahead of universal time whatever the
                                  // longitude (else the hemisphere decides)

  // ---- Derived by CalcAscendant (CalcMoon rewrites the time/place ones) --
  std::string SignAbbrevs;        // "AriTau...Pis", set at the start of each calculation
  double DegToRad = 0;            // pi/180 to 15 significant digits
  double RadToDeg = 0;            // 180/pi to 15 significant digits
  double LocalHours = 0;          // local clock time, decimal hours
  double ZoneHours = 0;           // zone offset in hours, after daylight saving
  double Longitude = 0;           // degrees, positive West (CalcMoon leaves LST hours here)
  double Latitude = 0;            // degrees, positive North
  double UniversalHours = 0;      // may lie outside 0..24 (CalcMoon leaves F here)
  double JulianDayNumber = 0;     // integral Julian Day Number of the civil date
  double Centuries = 0;           // Julian centuries since JD 2415020.0
  double Ayanamsa = 0;            // degrees, added to a tropical longitude (negative)
  double Ramc = 0;                // local sidereal time as an angle, radians
  double Obliquity = 0;           // radians
  double Ascendant = 0;           // degrees: tropical at first, sidereal at the end
  std::string AscendantText;      // e.g. 13° 12' 18" Pis

  // ---- Moon position, written by CalcMoon --------------------------------
  double GreenwichSidereal = 0;   // hours, 0..24
  double MoonCenturies = 0;       // Julian centuries since J2000.0
  double MoonAyanamsa = 0;        // degrees (negative)
  double MoonObliquity = 0;       // degrees
  double MoonLongitude = 0;       // degrees: tropical at first, sidereal at the end
  double MoonRightAscension = 0;  // hours: geocentric, then topocentric
  double MoonDeclination = 0;     // degrees: geocentric, then topocentric
  double TopoMoonLongitude = 0;   // degrees: tropical at first, sidereal at the end

  // ---- Tables loaded by CalcMoon -----------------------------------------
  std::string DashaLords;                     // "KeVeSuMoMaRaJuSaMe"
  std::array<double, 10> DashaYears{};        // 0..8 filled, 9 stays 0
  std::array<std::string, 28> NakshatraNames; // 0..26 filled, 27 stays empty

  // ---- Moon outputs, in the order they are written -----------------------
  std::string MoonLongitudeText;
  std::string MoonNakshatra;
  std::string MoonPeriodsAtBirth;
  std::string MoonNextDasha;
  std::string TopoMoonLongitudeText;
  std::string TopoMoonNakshatra;
  std::string TopoMoonPeriodsAtBirth;
  std::string TopoMoonNextDasha;
  std::string DashaBalanceDifference;
  std::string MoonPeriodsNow;
  std::string TopoMoonPeriodsNow;
  std::string MoonSign;

  // ---- The same as values, each written with its text -------------------
  std::optional<zodiac::Sign> AscendantSign;     // AscendantText's sign; none past Pisces
  MoonValues MoonOutputs;                        // the geocentric outputs
  MoonValues TopoMoonOutputs;                    // the topocentric outputs
  std::optional<BalanceSpan> DashaBalanceSpan;   // DashaBalanceDifference
  std::optional<zodiac::Sign> MoonSignValue;     // MoonSign's sign
};

}  // namespace engine
