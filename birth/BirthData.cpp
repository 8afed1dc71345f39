/*
 * Reads the main window's birth form into numbers and judges it. Blank boxes are caught first,
 * from the texts alone. ParseBirthTexts then turns each box into a number, or kNoNumber, and Check
 * judges those numbers. A leading minus in the zone-hour box marks a zone ahead of universal time;
 * the zone numbers themselves are kept as magnitudes. TextsOf and the zone-text writers produce
 * that convention again, so ParseBirthTexts gives the same birth back. ZoneAsSaved and ZoneRunsOf
 * apply the hemisphere rule: a nonzero East longitude already means ahead.
 */
#include "birth/BirthData.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/Numeric.h"
#include "i18n/Translate.h"

namespace birth {

using engine::ParseNumber;
using engine::ToInt16;
using engine::TrimBlanks;

namespace {

bool Blank(const std::string& text) { return TrimBlanks(text).empty(); }

// Blank-box refusals always use the Stop icon and move the focus to the box.
Verdict Refuse(std::string message, Field field) { return {false, std::move(message), Icon::Stop, field, true}; }

// A box's number as a 16-bit field takes it, or kNoNumber.
int Number(const std::string& text) {
  const auto number = ParseNumber(text);
  if (!number) return kNoNumber;
  // A number that parses but falls outside -32768..32767 becomes kNoNumber, the same as a text
  // holding no number.
  const auto value = ToInt16(*number);
  return value ? *value : kNoNumber;
}

// A zone box's number: the magnitude; a sign in the box is no direction.
int ZoneNumber(const std::string& text) {
  const auto number = ParseNumber(text);
  if (!number) return kNoNumber;
  // The magnitude is taken first, so "-5" reads as 5; the direction is read separately into
  // zoneDirection.
  const auto value = ToInt16(std::fabs(*number));
  return value ? *value : kNoNumber;
}

// The checks that only the texts can make: a box left blank.
Verdict CheckBlanks(const BirthTexts& t) {
  // The first blank box wins. Both zone boxes share one message that points at the zone-hour box.
  if (Blank(t.name)) return Refuse(TAROVEL_TR("BirthData", "Please Enter Name"), Field::Name);
  if (Blank(t.zoneHour) || Blank(t.zoneMinute))
    return Refuse(TAROVEL_TR("BirthData", "Please Enter Hour and Minute of Time Zone"), Field::ZoneHour);
  if (Blank(t.lonDeg)) return Refuse(TAROVEL_TR("BirthData", "Please Enter Degree of Longitude"), Field::LonDeg);
  if (Blank(t.lonMin)) return Refuse(TAROVEL_TR("BirthData", "Please Enter Minute of Longitude"), Field::LonMin);
  if (Blank(t.latDeg)) return Refuse(TAROVEL_TR("BirthData", "Please Enter Degree of Latitude"), Field::LatDeg);
  if (Blank(t.latMin)) return Refuse(TAROVEL_TR("BirthData", "Please Enter Minute of Latitude"), Field::LatMin);
  return {};
}

std::string Signed(int magnitude, bool minus) {
  std::string text = std::to_string(std::abs(magnitude));
  if (minus) text.insert(text.begin(), '-');  // not "-" + text: GCC 12 at -O3 warns of a bogus overlap
  return text;
}

}  // namespace

ZoneDirection ZoneDirectionOfText(std::string_view zoneHour) {
  const auto text = TrimBlanks(zoneHour);
  // Example: "  -5" gives Ahead, while "5" or an empty box gives FromLongitude.
  return !text.empty() && text.front() == '-' ? ZoneDirection::Ahead : ZoneDirection::FromLongitude;
}

std::string ZoneHourText(int hours, int minutes, ZoneDirection direction) {
  // Ahead 0:30 writes "-0" so the direction survives, but ahead 0:00 writes plain "0".
  return Signed(hours, direction == ZoneDirection::Ahead && (hours != 0 || minutes != 0));
}

std::string ZoneMinuteText(int minutes, ZoneDirection direction) {
  return Signed(minutes, direction == ZoneDirection::Ahead && minutes != 0);
}

std::string ZoneHourText(const Zone& zone) { return ZoneHourText(zone.hours, zone.minutes, zone.direction); }

std::string ZoneMinuteText(const Zone& zone) { return ZoneMinuteText(zone.minutes, zone.direction); }

namespace {

// The hemisphere rule's own answer: East of Greenwich is ahead.
bool EastOfGreenwich(const Longitude& longitude) {
  // At exactly 0°0' East this is false, so the prime meridian follows the behind/West branch.
  return longitude.east && (longitude.degrees != 0 || longitude.minutes != 0);
}

}  // namespace

Zone ZoneAsSaved(const Zone& zone, const Longitude& longitude) {
  Zone saved = zone;
  // For a nonzero East longitude Ahead adds nothing, so it is dropped. Example: 5:30 Ahead at 77°
  // East is saved as FromLongitude, with boxes "5" and "30".
  if (EastOfGreenwich(longitude)) saved.direction = ZoneDirection::FromLongitude;
  return saved;
}

ZoneRuns ZoneRunsOf(const BirthInput& input) {
  const Zone& zone = input.zone;
  // A box without a number outranks everything else; after that, 0:00 is universal time whatever
  // the direction.
  if (zone.hours == kNoNumber || zone.minutes == kNoNumber) return ZoneRuns::Unknown;
  if (zone.hours == 0 && zone.minutes == 0) return ZoneRuns::UniversalTime;
  if (EastOfGreenwich(input.longitude)) return ZoneRuns::AheadEast;
  return zone.direction == ZoneDirection::Ahead ? ZoneRuns::AheadByTheMinus : ZoneRuns::BehindWest;
}

WholeMinutes ToWholeMinutes(double degrees) {
  constexpr double kFarthest = 1000;  // keeps the rounding inside a long
  // Example: 28.6167 × 60 = 1717.002 rounds to 1717, giving 28 degrees and 37 minutes. The sign is
  // dropped by fabs.
  const long minutes = std::lround(std::fmin(std::fabs(degrees), kFarthest) * 60);
  return {minutes / 60, minutes % 60};
}

BirthInput ParseBirthTexts(const BirthTexts& t) {
  BirthInput in;
  in.name = TrimBlanks(t.name);
  // A list position outside 0..11 gives kNoNumber, which Check's calendar test then treats as no
  // month.
  const bool listed = t.monthIndex >= 0 && t.monthIndex <= 11;
  in.date = {Number(t.year), listed ? t.monthIndex + 1 : kNoNumber, Number(t.day)};
  in.hour = Number(t.hour);
  in.minute = Number(t.minute);
  in.latitude = {Number(t.latDeg), Number(t.latMin), t.north};
  in.longitude = {Number(t.lonDeg), Number(t.lonMin), t.east};
  // The direction comes from the form's zoneDirection field, never from a sign typed in the box.
  in.zone = {ZoneNumber(t.zoneHour), ZoneNumber(t.zoneMinute), t.zoneDirection};
  in.dst = t.dst;
  in.city = t.city;
  in.state = t.state;
  in.country = t.country;
  return in;
}

BirthTexts TextsOf(const BirthInput& in) {
  BirthTexts t;
  const auto text = [](int number) { return std::to_string(number); };
  t.name = in.name;
  t.monthIndex = in.date.month - 1;
  t.day = text(in.date.day);
  t.year = text(in.date.year);
  t.hour = text(in.hour);
  t.minute = text(in.minute);
  t.latDeg = text(in.latitude.degrees);
  t.latMin = text(in.latitude.minutes);
  t.north = in.latitude.north;
  t.lonDeg = text(in.longitude.degrees);
  t.lonMin = text(in.longitude.minutes);
  t.east = in.longitude.east;
  t.zoneHour = ZoneHourText(in.zone);
  t.zoneMinute = ZoneMinuteText(in.zone);
  t.zoneDirection = in.zone.direction;
  t.dst = in.dst;
  t.city = in.city;
  t.state = in.state;
  t.country = in.country;
  return t;
}

CheckedBirth ReadBirthTexts(const BirthTexts& texts) {
  // On a blank box the input stays a default BirthInput and is never parsed.
  CheckedBirth read{CheckBlanks(texts), {}};
  if (!read.verdict.ok) return read;
  read.input = ParseBirthTexts(texts);
  read.verdict = Check(read.input);
  return read;
}

Verdict ValidateBirthData(const BirthTexts& texts) { return ReadBirthTexts(texts).verdict; }

void CopyBirthData(const BirthTexts& texts, engine::EngineState& state) {
  CopyToEngine(ParseBirthTexts(texts), state);
}

}  // namespace birth
