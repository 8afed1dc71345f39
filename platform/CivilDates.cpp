/*
 * Converts between QDate and the program's civil dates through the Julian day number; a date that
 * is not real gives an invalid QDate.
 */
#include "platform/CivilDates.h"

#include "engine/Ephemeris.h"

namespace platform {

QDate ToQDate(const engine::CivilDate& date) {
  return engine::IsRealDate(date) ? QDate::fromJulianDay(engine::DayNumberOf(date)) : QDate();
}

engine::CivilDate CivilDateOf(const QDate& date) {
  return engine::DateOfDayNumber(static_cast<double>(date.toJulianDay()));
}

}  // namespace platform
