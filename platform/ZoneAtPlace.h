// The zone and daylight saving at a place at a local date and time, worked out
// from the place's IANA zone with QTimeZone. Qt Core only.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

#include "birth/BirthInput.h"
#include "moment/PlaceClocks.h"

namespace platform {

// Why the offset in force is what it is.
enum class ZoneKind {
  Standard,
  DaylightSaving,
  WarTime,           // daylight saving kept up for more than a year, or named war time
  DoubleSummerTime,  // two hours or more ahead of standard time
  LocalMeanTime,     // before the zone kept a standard time: the place's own longitude
};

// Whether the local time names one moment.
enum class LocalMoment {
  Unique,
  Skipped,   // in the hour jumped over when clocks went forward: the offset before the change is taken
  Repeated,  // in the hour that came twice when clocks went back: the first is taken
};

struct ZoneAtPlace {
  bool ok = false;  // false when this machine does not know the zone id

  // The zone less daylight saving: {5, 30, Ahead} for 5:30 ahead; {5, 0,
  // FromLongitude} for five hours behind (the hemisphere rule gives that
  // West of Greenwich, where such zones are); {0, 0, FromLongitude}.
  birth::Zone zone;
  bool dst = false;  // daylight saving in force

  int offsetMinutes = 0;  // in force, ahead of universal time positive, DST included
  int zoneMinutes = 0;    // the zone's: offsetMinutes less the DST hour
  ZoneKind kind = ZoneKind::Standard;
  LocalMoment moment = LocalMoment::Unique;
  QString abbreviation;  // the zone data's, "IST"; empty for local mean time
  // One line naming the zone, the offset in force and why, in the user's
  // language: "Zone from atlas: Asia/Kolkata, +6:30 war time on 1 Jan 1943".
  QString note;
  QString noteInEnglish;  // the same in English, for JSON and messages on standard error
};

// The zone at `zoneId` for the local `date` and `time` (minute precision) at
// a place at `longitude` (degrees, East positive), which is used when the
// zone data gives local mean time (four minutes per degree). Offsets with
// seconds round to the nearest minute. When daylight saving is in force the
// zone is the offset less one hour and DST is ticked, so a double summer
// time keeps its second hour in the zone.
ZoneAtPlace FindZoneAtPlace(const QByteArray& zoneId, double longitude, QDate date, QTime time);

// The clocks kept at `zoneId` from a week before the local `date` to 150
// years after: the birth time's windows, the panchanga of its day, the
// transits on any day of the life and Saturn's stays to the 100th birthday
// are all read on them. The offset in force then and each change, the
// offsets as FindZoneAtPlace takes them (rounded to the minute, local mean
// time at `longitude`). Nothing where the zone is unknown.
std::optional<moment::PlaceClocks> ClocksAround(const QByteArray& zoneId, double longitude, QDate date);

// "+5:30", "-4:00", "0:00": minutes ahead of universal time as hours and minutes.
QString OffsetText(int minutesAhead);

}  // namespace platform
