// The birth data as the main window holds it (texts, list positions and
// options), the checks it must pass before a calculation, and the copy into
// the engine's input fields. Shared by the desktop program and the
// command-line tool so both refuse the same input with the same words.
#pragma once

#include <string>

#include "engine/EngineState.h"

namespace modBirthData {

struct BirthTexts {
  std::string name;
  int monthIndex = 0;  // position in the month list, 0 = January
  std::string day = "1";
  std::string year = "1901";
  std::string hour = "0";
  std::string minute = "0";
  std::string latDeg, latMin;
  std::string lonDeg, lonMin;
  std::string zoneHour, zoneMinute;
  bool north = true;
  bool east = true;
  bool dst = false;
};

// The box a message is about; the window moves the focus there.
enum class Field { None, Name, ZoneHour, LonDeg, LonMin, LatDeg, LatMin, Date };

enum class Icon { Stop, Information };

struct Verdict {
  bool ok = true;
  std::string message;       // the exact text shown to the user
  Icon icon = Icon::Stop;
  Field field = Field::None; // the box concerned
  bool moveFocus = false;    // the date messages leave the focus alone
};

// The checks, in the order the user meets them: missing fields, the
// calendar, then values that cannot be right (zone beyond 14:59, longitude
// beyond 180 degrees, latitude beyond 90, minutes beyond 59, or a text that
// is no number at all). The first failure is the verdict.
Verdict ValidateBirthData(const BirthTexts& texts);

// True for the years the calendar check treats as leap years (every fourth;
// right for 1901 to 2050).
bool IsLeapYear(int year);

// True when the zone-hour text, trimmed, begins with a minus sign.
bool ZoneTextIsAhead(const std::string& zoneHour);

// Copies the texts into the engine's input fields, trimmed and rounded
// (halves to even), zone values as magnitudes. A zone-hour text that begins
// with a minus sign (as the time-zone picker writes zones ahead of universal
// time) sets ZoneAheadFlag; without a sign the hemisphere decides. A text
// that does not convert leaves its field as the previous calculation left it.
void CopyBirthData(const BirthTexts& texts, modEphemeris::EngineState& state);

}  // namespace modBirthData
