// A birth as numbers: what every front end reads its input into once (the
// main window its boxes, the command-line tool its flags and cells, a saved
// reading its lines, the atlas its places), what the checks judge and what
// Calculate takes. The engine's 16-bit record is filled from it at one door,
// CopyToEngine. Plain C++.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/EngineState.h"

namespace birth {

// Which way the zone's offset from universal time points. The zone's hours
// and minutes are magnitudes; the direction is read once where the zone
// comes in (the zone box, a saved file, a command-line flag or batch column,
// the atlas, the picker) and passed on as this.
enum class ZoneDirection {
  FromLongitude,  // the hemisphere decides: East ahead of universal time, West (or 0) behind
  Ahead,          // ahead of universal time whatever the longitude
};

// A zone: its offset as magnitudes, and which way it points.
struct Zone {
  int hours = 0;
  int minutes = 0;
  ZoneDirection direction = ZoneDirection::FromLongitude;
  friend bool operator==(const Zone&, const Zone&) = default;
};

// Whole degrees and minutes with the hemisphere, as the engine takes a
// place: 0°30' South is {0, 30, false}, which no signed number of degrees
// alone can say.
struct Latitude {
  int degrees = 0;
  int minutes = 0;
  bool north = true;
  friend bool operator==(const Latitude&, const Latitude&) = default;
};
struct Longitude {
  int degrees = 0;
  int minutes = 0;
  bool east = true;
  friend bool operator==(const Longitude&, const Longitude&) = default;
};

// A number no 16-bit field of the engine holds: where the main window's box
// holds no number at all. The checks refuse it where they look at that
// number, as they refuse any value beyond a place on Earth; a field they do
// not look at keeps, in the engine, what the previous calculation left.
inline constexpr int kNoNumber = std::numeric_limits<int>::min();

struct BirthInput {
  std::string name;  // UTF-8, without blanks around it
  engine::CivilDate date{1901, 1, 1};  // the civil date: month 1..12, day 1..31
  int hour = 0;    // the clock's
  int minute = 0;
  Latitude latitude;
  Longitude longitude;
  Zone zone;
  bool dst = false;  // daylight saving: the clock an hour ahead of the zone
  // The place by name. Neither checked nor copied into the engine: it is
  // shown with the reading.
  std::string city, state, country;
  friend bool operator==(const BirthInput&, const BirthInput&) = default;
};

// The box a message is about; the window moves the focus there.
enum class Field { None, Name, ZoneHour, LonDeg, LonMin, LatDeg, LatMin, Date };

enum class Icon { Stop, Information };

// The checks' result. Refused: the first problem, with the words a person
// reads.
struct Verdict {
  bool ok = true;
  std::string message;        // the exact text, in English: shown as i18n::Tr("BirthData", message),
                              // written as it is to standard error and a batch's error column
  Icon icon = Icon::Stop;
  Field field = Field::None;  // the box concerned
  bool moveFocus = false;     // the date messages leave the focus alone
};

// The checks of a birth's numbers, in the order the user meets them: a
// blank name, the calendar (by the civil date), then values no place or zone
// on Earth has (a zone beyond 14:59, a longitude beyond 180 degrees, a
// latitude beyond 90, minutes beyond 59, a negative or no number). The first
// failure is the verdict. The date and clock time are taken as they are:
// each front end keeps them within its own lists or ranges.
Verdict Check(const BirthInput& input);

// True for the years the calendar check treats as leap years (every fourth;
// right for 1901 to 2050).
bool IsLeapYear(int year);

// A value as a 16-bit field holds it; nothing when it does not fit.
std::optional<std::int16_t> Fit16(int value);

// The engine's door: the input's fields into the record's, row by row (the
// name, the date, the clock, the place, the zone, the flags, the zone's
// direction into ZoneAheadFlag). A number that does not fit a 16-bit field
// (kNoNumber among them) leaves that field as the previous calculation left
// it; after Check every number it looks at fits.
void CopyToEngine(const BirthInput& input, engine::EngineState& state);

}  // namespace birth
