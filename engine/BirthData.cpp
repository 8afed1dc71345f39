/*
 * Checks the main window's birth texts and copies them into the engine's record. ValidateBirthData
 * runs its checks in a fixed order and returns the first Refuse verdict, or a default Verdict (ok)
 * when all pass. CopyBirthData converts each text on its own, so one bad text leaves only its own
 * field unchanged. Zone texts are read as rounded magnitudes, and ZoneTextIsAhead reads their sign
 * separately.
 */
#include "engine/BirthData.h"

#include <cmath>
#include <optional>

#include "engine/Numeric.h"

namespace modBirthData {

using modEphemeris::ParseNumber;
using modEphemeris::TextToInt16;
using modEphemeris::ToInt16;
using modEphemeris::TrimBlanks;

namespace {

bool Blank(const std::string& text) { return TrimBlanks(text).empty(); }

// Only the two date messages override the defaults, passing Information and leaving the focus
// where it is.
Verdict Refuse(std::string message, Field field, Icon icon = Icon::Stop, bool moveFocus = true) {
  return {false, std::move(message), icon, field, moveFocus};
}

// A zone text as the Calculate command reads it: the magnitude, rounded.
std::optional<int> ZoneValue(const std::string& text) {
  const auto number = ParseNumber(text);
  if (!number) return std::nullopt;
  // fabs drops the sign, so "-5.5" and "5.5" give the same magnitude; the sign is read only by
  // ZoneTextIsAhead.
  const auto value = ToInt16(std::fabs(*number));
  if (!value) return std::nullopt;
  return *value;
}

// A coordinate text: a whole, non-negative number that fits.
std::optional<int> CoordinateValue(const std::string& text) {
  const auto value = TextToInt16(text);
  // Negative texts are refused because the hemisphere comes from the north and east options, not
  // from a sign.
  if (!value || *value < 0) return std::nullopt;
  return *value;
}

// Degrees up to `limit`, and `limit` itself only with zero minutes.
bool DegreesOk(const std::optional<int>& degrees, const std::optional<int>& minutes, int limit) {
  if (!degrees || *degrees > limit) return false;
  // With limit 90: 90° 0' passes and 90° 1' fails. 90° with unreadable minutes passes here, and
  // MinutesOk then refuses the minutes.
  return *degrees < limit || !minutes || *minutes == 0;
}

bool MinutesOk(const std::optional<int>& minutes) { return minutes && *minutes <= 59; }

}  // namespace

// A bare every-fourth-year rule, so 1900 and 2100 count as leap years.
bool IsLeapYear(int year) { return year % 4 == 0; }

bool ZoneTextIsAhead(const std::string& zoneHour) {
  const auto text = TrimBlanks(zoneHour);
  return !text.empty() && text.front() == '-';
}

Verdict ValidateBirthData(const BirthTexts& t) {
  if (Blank(t.name)) return Refuse("Please Enter Name", Field::Name);
  if (Blank(t.zoneHour) || Blank(t.zoneMinute))
    return Refuse("Please Enter Hour and Minute of Time Zone", Field::ZoneHour);
  if (Blank(t.lonDeg)) return Refuse("Please Enter Degree of Longitude", Field::LonDeg);
  if (Blank(t.lonMin)) return Refuse("Please Enter Minute of Longitude", Field::LonMin);
  if (Blank(t.latDeg)) return Refuse("Please Enter Degree of Latitude", Field::LatDeg);
  if (Blank(t.latMin)) return Refuse("Please Enter Minute of Latitude", Field::LatMin);

  // The calendar, by list positions: m = 0 for January, d = 0 for day 1.
  const auto year = TextToInt16(t.year);
  const auto day = TextToInt16(t.day);
  // An unreadable year becomes 0, a leap year by this rule. An unreadable day becomes d = 0 (day
  // 1), which no calendar check refuses.
  const int y = year ? *year : 0;
  const int m = t.monthIndex;
  const int d = day ? *day - 1 : 0;
  // February (m = 1): in a leap year d 29 and 30 (days 30 and 31) are refused, otherwise d 28 to
  // 30 (days 29 to 31).
  if (m == 1 && ((IsLeapYear(y) && (d == 29 || d == 30)) || (!IsLeapYear(y) && d >= 28 && d <= 30)))
    return Refuse("Please Enter Correct Date Or Month!", Field::Date, Icon::Information, false);
  // April, June, September and November by list position; d = 30 is day 31.
  if ((m == 3 || m == 5 || m == 8 || m == 10) && d == 30)
    return Refuse("Please Enter Correct Date Or Month !", Field::Date, Icon::Information, false);

  // Values no place or zone on Earth has.
  const auto zoneHour = ZoneValue(t.zoneHour);
  const auto zoneMinute = ZoneValue(t.zoneMinute);
  // Example: "-14.4" rounds to 14 and passes; "14.6" rounds to 15 and is refused.
  if (!zoneHour || *zoneHour > 14 || !zoneMinute || *zoneMinute > 59)
    return Refuse("Please Enter Correct Hour and Minute of Time Zone", Field::ZoneHour);
  const auto lonDeg = CoordinateValue(t.lonDeg);
  const auto lonMin = CoordinateValue(t.lonMin);
  if (!DegreesOk(lonDeg, lonMin, 180)) return Refuse("Please Enter Correct Degree of Longitude", Field::LonDeg);
  if (!MinutesOk(lonMin)) return Refuse("Please Enter Correct Minute of Longitude", Field::LonMin);
  const auto latDeg = CoordinateValue(t.latDeg);
  const auto latMin = CoordinateValue(t.latMin);
  if (!DegreesOk(latDeg, latMin, 90)) return Refuse("Please Enter Correct Degree of Latitude", Field::LatDeg);
  if (!MinutesOk(latMin)) return Refuse("Please Enter Correct Minute of Latitude", Field::LatMin);
  return {};
}

void CopyBirthData(const BirthTexts& t, modEphemeris::EngineState& s) {
  // Row by row; a failed conversion skips its row only.
  const auto copy = [](const std::string& text, std::int16_t& field) {
    if (const auto v = TextToInt16(text)) field = *v;
  };
  const auto copyMagnitude = [](const std::string& text, std::int16_t& field) {
    if (const auto number = ParseNumber(text)) {
      if (const auto v = ToInt16(std::fabs(*number))) field = *v;
    }
  };
  s.BirthName = std::string(TrimBlanks(t.name));
  // A month position outside 0..11 leaves BirthMonth as the previous calculation left it.
  if (t.monthIndex >= 0 && t.monthIndex <= 11) s.BirthMonth = static_cast<std::int16_t>(t.monthIndex + 1);
  copy(t.day, s.BirthDay);
  copy(t.year, s.BirthYear);
  copy(t.hour, s.BirthHour);
  copy(t.minute, s.BirthMinute);
  copy(t.lonDeg, s.LongDeg);
  copy(t.lonMin, s.LongMin);
  copy(t.latDeg, s.LatDeg);
  copy(t.latMin, s.LatMin);
  copyMagnitude(t.zoneHour, s.ZoneHour);
  copyMagnitude(t.zoneMinute, s.ZoneMinute);
  s.DSTFlag = t.dst;
  s.EastFlag = t.east;
  s.NorthFlag = t.north;
  // Read from the raw text, because copyMagnitude has already dropped the sign.
  s.ZoneAheadFlag = ZoneTextIsAhead(t.zoneHour);
}

}  // namespace modBirthData
