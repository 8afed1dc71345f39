// The birth data as the main window holds it (texts, list positions and
// options), the checks its texts must pass, how they are read into a
// BirthInput once, and the copy of texts into the engine's input fields.
// Plain C++.
#pragma once

#include <string>
#include <string_view>

#include "birth/BirthInput.h"
#include "engine/EngineState.h"

namespace birth {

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
std::string ZoneHourText(const Zone& zone);
std::string ZoneMinuteText(const Zone& zone);

// The zone as a saved reading gives it back, for a place at `longitude`: its
// direction kept only where the hemisphere rule would not give it (ahead of
// universal time at a longitude West or 0), so India's zone reads "5" and
// "30" in the boxes, and Madrid's still "-1". The birth is the same.
Zone ZoneAsSaved(const Zone& zone, const Longitude& longitude);

// Which way a zone runs, for the words beside the zone boxes.
enum class ZoneRuns {
  Unknown,          // no number in a box
  UniversalTime,    // 0:00
  AheadEast,        // East of Greenwich
  AheadByTheMinus,  // the minus of the boxes' convention, at a longitude West or 0
  BehindWest,       // West of Greenwich, or at 0
};
ZoneRuns ZoneRunsOf(const BirthInput& input);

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

// The form's texts as numbers, each parsed once as the program reads a
// number from a box (blanks around it dropped, an optional sign, a decimal
// point; rounded to the nearest whole number, halves to even), the zone's as
// magnitudes, the month from its list position; kNoNumber where a text holds
// no number or none a 16-bit field holds. The name trimmed, the place names
// as they are.
BirthInput ParseBirthTexts(const BirthTexts& texts);

// The form's texts for a birth, as the form would hold them had the birth
// been typed: the numbers in decimal, the month as its list position, the
// zone in the boxes' convention. ParseBirthTexts gives the birth back.
BirthTexts TextsOf(const BirthInput& input);

// The form read once, and the verdict on it.
struct CheckedBirth {
  Verdict verdict;
  BirthInput input;  // the numbers; to be calculated only when the verdict is ok
};

// The main window's checks: first the texts (a blank name, zone, longitude
// or latitude box, in that order), then the numbers parsed from them
// (Check: the calendar, then values that cannot be right, a text that is
// no number among them). The first failure is the verdict.
CheckedBirth ReadBirthTexts(const BirthTexts& texts);

// ReadBirthTexts's verdict alone.
Verdict ValidateBirthData(const BirthTexts& texts);

// Copies the texts into the engine's input fields: ParseBirthTexts, then
// CopyToEngine. A text that does not convert, or converts to a number
// outside -32768..32767, leaves its field as the previous calculation left
// it.
void CopyBirthData(const BirthTexts& texts, engine::EngineState& state);

}  // namespace birth
