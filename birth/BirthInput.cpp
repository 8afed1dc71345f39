#include "birth/BirthInput.h"

#include "engine/Numeric.h"
#include "i18n/Translate.h"

namespace birth {

namespace {

Verdict Refuse(std::string message, Field field, Icon icon = Icon::Stop, bool moveFocus = true) {
  return {false, std::move(message), icon, field, moveFocus};
}

// A number the checks can judge: one that fits, not below zero (zones and
// coordinates are magnitudes).
std::optional<int> Magnitude(int value) {
  const auto fits = Fit16(value);
  if (!fits || *fits < 0) return std::nullopt;
  return *fits;
}

// Degrees up to `limit`, and `limit` itself only with no minutes past it (a
// minute that is no minute at all is the minutes' own check).
bool DegreesOk(const std::optional<int>& degrees, const std::optional<int>& minutes, int limit) {
  if (!degrees || *degrees > limit) return false;
  return *degrees < limit || !minutes || *minutes == 0;
}

bool MinutesOk(const std::optional<int>& minutes) { return minutes && *minutes <= 59; }

// A longitude or a latitude: its farthest degrees and what each refusal says.
struct CoordinateRule {
  int limit;
  const char* degreeMessage;
  Field degreeField;
  const char* minuteMessage;
  Field minuteField;
};

Verdict CheckCoordinate(int degrees, int minutes, const CoordinateRule& rule) {
  const auto deg = Magnitude(degrees);
  const auto min = Magnitude(minutes);
  if (!DegreesOk(deg, min, rule.limit)) return Refuse(rule.degreeMessage, rule.degreeField);
  if (!MinutesOk(min)) return Refuse(rule.minuteMessage, rule.minuteField);
  return {};
}

}  // namespace

std::optional<std::int16_t> Fit16(int value) {
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(value);
}

bool IsLeapYear(int year) { return year % 4 == 0; }

Verdict Check(const BirthInput& in) {
  if (engine::TrimBlanks(in.name).empty()) return Refuse(TAROVEL_TR("BirthData", "Please Enter Name"), Field::Name);

  // The calendar, by list positions: m = 0 for January, d = 0 for day 1; a
  // year or day that is no number counts as 0 and day 1.
  const auto year = Fit16(in.date.year);
  const auto month = Fit16(in.date.month);
  const auto day = Fit16(in.date.day);
  const int y = year ? *year : 0;
  const int m = month ? *month - 1 : -1;
  const int d = day ? *day - 1 : 0;
  if (m == 1 && ((IsLeapYear(y) && (d == 29 || d == 30)) || (!IsLeapYear(y) && d >= 28 && d <= 30)))
    return Refuse(TAROVEL_TR("BirthData", "Please Enter Correct Date Or Month!"), Field::Date, Icon::Information,
                  false);
  if ((m == 3 || m == 5 || m == 8 || m == 10) && d == 30)
    return Refuse(TAROVEL_TR("BirthData", "Please Enter Correct Date Or Month !"), Field::Date, Icon::Information,
                  false);

  // Values no place or zone on Earth has.
  const auto zoneHour = Magnitude(in.zone.hours);
  const auto zoneMinute = Magnitude(in.zone.minutes);
  if (!zoneHour || *zoneHour > 14 || !zoneMinute || *zoneMinute > 59)
    return Refuse(TAROVEL_TR("BirthData", "Please Enter Correct Hour and Minute of Time Zone"), Field::ZoneHour);
  const Verdict longitude = CheckCoordinate(in.longitude.degrees, in.longitude.minutes,
                                            {180, TAROVEL_TR("BirthData", "Please Enter Correct Degree of Longitude"),
                                             Field::LonDeg,
                                             TAROVEL_TR("BirthData", "Please Enter Correct Minute of Longitude"),
                                             Field::LonMin});
  if (!longitude.ok) return longitude;
  return CheckCoordinate(in.latitude.degrees, in.latitude.minutes,
                         {90, TAROVEL_TR("BirthData", "Please Enter Correct Degree of Latitude"), Field::LatDeg,
                          TAROVEL_TR("BirthData", "Please Enter Correct Minute of Latitude"), Field::LatMin});
}

void CopyToEngine(const BirthInput& in, engine::EngineState& s) {
  // Row by row; a number that does not fit skips its row only.
  const auto copy = [](int value, std::int16_t& field) {
    if (const auto v = Fit16(value)) field = *v;
  };
  s.BirthName.assign(in.name);
  copy(in.date.month, s.BirthMonth);
  copy(in.date.day, s.BirthDay);
  copy(in.date.year, s.BirthYear);
  copy(in.hour, s.BirthHour);
  copy(in.minute, s.BirthMinute);
  copy(in.longitude.degrees, s.LongDeg);
  copy(in.longitude.minutes, s.LongMin);
  copy(in.latitude.degrees, s.LatDeg);
  copy(in.latitude.minutes, s.LatMin);
  copy(in.zone.hours, s.ZoneHour);
  copy(in.zone.minutes, s.ZoneMinute);
  s.DSTFlag = in.dst;
  s.EastFlag = in.longitude.east;
  s.NorthFlag = in.latitude.north;
  // The one place the zone's direction reaches the engine.
  s.ZoneAheadFlag = in.zone.direction == ZoneDirection::Ahead;
}

}  // namespace birth
