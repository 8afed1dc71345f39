#include "birth/BirthData.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "birth/Parsed.h"
#include "engine/Numeric.h"
#include "i18n/Translate.h"

namespace birth {

using engine::ParseNumber;
using engine::ToInt16;
using engine::TrimBlanks;

namespace {

bool Blank(const std::string& text) { return TrimBlanks(text).empty(); }

Verdict Refuse(std::string message, Field field, Icon icon = Icon::Stop, bool moveFocus = true) {
  return {false, std::move(message), icon, field, moveFocus};
}

std::optional<int> Int16Of(const std::optional<double>& number) {
  if (!number) return std::nullopt;
  const auto value = ToInt16(*number);
  if (!value) return std::nullopt;
  return *value;
}

// A zone text as the Calculate command reads it: the magnitude, rounded.
std::optional<int> ZoneValue(const std::optional<double>& number) {
  if (!number) return std::nullopt;
  return Int16Of(std::fabs(*number));
}

// A coordinate text: a whole, non-negative number that fits.
std::optional<int> CoordinateValue(const std::optional<double>& number) {
  const auto value = Int16Of(number);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

// Degrees up to `limit`, and `limit` itself only with zero minutes.
bool DegreesOk(const std::optional<int>& degrees, const std::optional<int>& minutes, int limit) {
  if (!degrees || *degrees > limit) return false;
  return *degrees < limit || !minutes || *minutes == 0;
}

bool MinutesOk(const std::optional<int>& minutes) { return minutes && *minutes <= 59; }

std::string Signed(int magnitude, bool minus) {
  std::string text = std::to_string(std::abs(magnitude));
  if (minus) text.insert(text.begin(), '-');  // not "-" + text: GCC 12 at -O3 warns of a bogus overlap
  return text;
}

}  // namespace

ZoneDirection ZoneDirectionOfText(std::string_view zoneHour) {
  const auto text = TrimBlanks(zoneHour);
  return !text.empty() && text.front() == '-' ? ZoneDirection::Ahead : ZoneDirection::FromLongitude;
}

std::string ZoneHourText(int hours, int minutes, ZoneDirection direction) {
  return Signed(hours, direction == ZoneDirection::Ahead && (hours != 0 || minutes != 0));
}

std::string ZoneMinuteText(int minutes, ZoneDirection direction) {
  return Signed(minutes, direction == ZoneDirection::Ahead && minutes != 0);
}

ParsedBirth Parse(const BirthTexts& t) {
  return {ParseNumber(t.day),    ParseNumber(t.year),   ParseNumber(t.hour),     ParseNumber(t.minute),
          ParseNumber(t.lonDeg), ParseNumber(t.lonMin), ParseNumber(t.latDeg),   ParseNumber(t.latMin),
          ParseNumber(t.zoneHour), ParseNumber(t.zoneMinute)};
}

Verdict Check(const BirthTexts& t, const ParsedBirth& n) {
  if (Blank(t.name)) return Refuse(TAROVEL_TR("BirthData", "Please Enter Name"), Field::Name);
  if (Blank(t.zoneHour) || Blank(t.zoneMinute))
    return Refuse(TAROVEL_TR("BirthData", "Please Enter Hour and Minute of Time Zone"), Field::ZoneHour);
  if (Blank(t.lonDeg)) return Refuse(TAROVEL_TR("BirthData", "Please Enter Degree of Longitude"), Field::LonDeg);
  if (Blank(t.lonMin)) return Refuse(TAROVEL_TR("BirthData", "Please Enter Minute of Longitude"), Field::LonMin);
  if (Blank(t.latDeg)) return Refuse(TAROVEL_TR("BirthData", "Please Enter Degree of Latitude"), Field::LatDeg);
  if (Blank(t.latMin)) return Refuse(TAROVEL_TR("BirthData", "Please Enter Minute of Latitude"), Field::LatMin);

  // The calendar, by list positions: m = 0 for January, d = 0 for day 1.
  const auto year = Int16Of(n.year);
  const auto day = Int16Of(n.day);
  const int y = year ? *year : 0;
  const int m = t.monthIndex;
  const int d = day ? *day - 1 : 0;
  if (m == 1 && ((IsLeapYear(y) && (d == 29 || d == 30)) || (!IsLeapYear(y) && d >= 28 && d <= 30)))
    return Refuse(TAROVEL_TR("BirthData", "Please Enter Correct Date Or Month!"), Field::Date, Icon::Information,
                  false);
  if ((m == 3 || m == 5 || m == 8 || m == 10) && d == 30)
    return Refuse(TAROVEL_TR("BirthData", "Please Enter Correct Date Or Month !"), Field::Date, Icon::Information,
                  false);

  // Values no place or zone on Earth has.
  const auto zoneHour = ZoneValue(n.zoneHour);
  const auto zoneMinute = ZoneValue(n.zoneMinute);
  if (!zoneHour || *zoneHour > 14 || !zoneMinute || *zoneMinute > 59)
    return Refuse(TAROVEL_TR("BirthData", "Please Enter Correct Hour and Minute of Time Zone"), Field::ZoneHour);
  const auto lonDeg = CoordinateValue(n.lonDeg);
  const auto lonMin = CoordinateValue(n.lonMin);
  if (!DegreesOk(lonDeg, lonMin, 180))
    return Refuse(TAROVEL_TR("BirthData", "Please Enter Correct Degree of Longitude"), Field::LonDeg);
  if (!MinutesOk(lonMin))
    return Refuse(TAROVEL_TR("BirthData", "Please Enter Correct Minute of Longitude"), Field::LonMin);
  const auto latDeg = CoordinateValue(n.latDeg);
  const auto latMin = CoordinateValue(n.latMin);
  if (!DegreesOk(latDeg, latMin, 90))
    return Refuse(TAROVEL_TR("BirthData", "Please Enter Correct Degree of Latitude"), Field::LatDeg);
  if (!MinutesOk(latMin))
    return Refuse(TAROVEL_TR("BirthData", "Please Enter Correct Minute of Latitude"), Field::LatMin);
  return {};
}

void Copy(const BirthTexts& t, const ParsedBirth& n, engine::EngineState& s) {
  // Row by row; a failed conversion skips its row only.
  const auto copy = [](const std::optional<double>& number, std::int16_t& field) {
    if (number)
      if (const auto v = ToInt16(*number)) field = *v;
  };
  const auto copyMagnitude = [](const std::optional<double>& number, std::int16_t& field) {
    if (number)
      if (const auto v = ToInt16(std::fabs(*number))) field = *v;
  };
  const auto name = TrimBlanks(t.name);
  s.BirthName.assign(name.data(), name.size());
  if (t.monthIndex >= 0 && t.monthIndex <= 11) s.BirthMonth = static_cast<std::int16_t>(t.monthIndex + 1);
  copy(n.day, s.BirthDay);
  copy(n.year, s.BirthYear);
  copy(n.hour, s.BirthHour);
  copy(n.minute, s.BirthMinute);
  copy(n.lonDeg, s.LongDeg);
  copy(n.lonMin, s.LongMin);
  copy(n.latDeg, s.LatDeg);
  copy(n.latMin, s.LatMin);
  copyMagnitude(n.zoneHour, s.ZoneHour);
  copyMagnitude(n.zoneMinute, s.ZoneMinute);
  s.DSTFlag = t.dst;
  s.EastFlag = t.east;
  s.NorthFlag = t.north;
  // The one place the zone's direction reaches the engine.
  s.ZoneAheadFlag = t.zoneDirection == ZoneDirection::Ahead;
}

WholeMinutes ToWholeMinutes(double degrees) {
  constexpr double kFarthest = 1000;  // keeps the rounding inside a long
  const long minutes = std::lround(std::fmin(std::fabs(degrees), kFarthest) * 60);
  return {minutes / 60, minutes % 60};
}

bool IsLeapYear(int year) { return year % 4 == 0; }

Verdict ValidateBirthData(const BirthTexts& texts) { return Check(texts, Parse(texts)); }

void CopyBirthData(const BirthTexts& texts, engine::EngineState& state) { Copy(texts, Parse(texts), state); }

}  // namespace birth
