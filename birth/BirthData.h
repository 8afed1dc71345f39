// The birth data as the main window holds it (texts, list positions and
// options), the checks it must pass before a calculation, and the copy into
// the engine's input fields. Shared by the desktop program and the
// command-line tool so both refuse the same input with the same words.
// Plain C++.
#pragma once

#include <string>
#include <string_view>

#include "engine/EngineState.h"

namespace birth {

// Which way the zone's offset from universal time points. The zone texts
// hold magnitudes; the direction is read once where the zone comes in (the
// zone box, a saved file, a command-line flag or batch column, the atlas)
// and passed on as this.
enum class ZoneDirection {
  FromLongitude,  // the hemisphere decides: East ahead of universal time, West (or 0) behind
  Ahead,          // ahead of universal time whatever the longitude
};

// The zone boxes' own convention, which the time-zone picker writes: a
// zone-hour text whose first character (after blanks) is a minus sign is a
// zone ahead of universal time; any other text leaves it to the longitude.
ZoneDirection ZoneDirectionOfText(std::string_view zoneHour);

// The zone texts in that convention, from magnitudes in hours and minutes.
// A zone ahead writes its hours with a minus ("-5"; "-0" for +0:30), unless
// the whole offset is 0, which points nowhere ("0"); its minutes carry the
// minus too where they are not 0 ("-30"), as the picker writes them.
std::string ZoneHourText(int hours, int minutes, ZoneDirection direction);
std::string ZoneMinuteText(int minutes, ZoneDirection direction);

// Decimal degrees as the degree and minute boxes take them: the magnitude
// to the nearest minute (28.6167 is 28 degrees 37 minutes). Beyond 1000
// degrees it counts as 1000, which the checks refuse like any value beyond
// a place on Earth.
struct WholeMinutes {
  long degrees = 0;
  long minutes = 0;  // 0..59
  long Total() const { return degrees * 60 + minutes; }
};
WholeMinutes ToWholeMinutes(double degrees);

struct BirthTexts {
  std::string name;
  int monthIndex = 0;  // position in the month list, 0 = January
  std::string day = "1";
  std::string year = "1901";
  std::string hour = "0";
  std::string minute = "0";
  std::string latDeg, latMin;
  std::string lonDeg, lonMin;
  std::string zoneHour, zoneMinute;  // a sign in them is no direction: see zoneDirection
  ZoneDirection zoneDirection = ZoneDirection::FromLongitude;
  bool north = true;
  bool east = true;
  bool dst = false;
  // The place by name, as typed or as the atlas filled it. Neither checked
  // nor copied into the engine: it is shown with the reading.
  std::string city, state, country;
};

// The box a message is about; the window moves the focus there.
enum class Field { None, Name, ZoneHour, LonDeg, LonMin, LatDeg, LatMin, Date };

enum class Icon { Stop, Information };

struct Verdict {
  bool ok = true;
  std::string message;        // the exact text, in English: shown as i18n::Tr("BirthData", message),
                              // written as it is to standard error and a batch's error column
  Icon icon = Icon::Stop;
  Field field = Field::None;  // the box concerned
  bool moveFocus = false;     // the date messages leave the focus alone
};

// The checks, in the order the user meets them: missing fields, the
// calendar, then values that cannot be right (zone beyond 14:59, longitude
// beyond 180 degrees, latitude beyond 90, minutes beyond 59, or a text that
// is no number at all). The first failure is the verdict.
Verdict ValidateBirthData(const BirthTexts& texts);

// True for the years the calendar check treats as leap years (every fourth;
// right for 1901 to 2050).
bool IsLeapYear(int year);

// Copies the texts into the engine's input fields, trimmed and rounded
// (halves to even), zone values as magnitudes, and the zone's direction into
// ZoneAheadFlag. A text that does not convert leaves its field as the
// previous calculation left it.
void CopyBirthData(const BirthTexts& texts, engine::EngineState& state);

}  // namespace birth
