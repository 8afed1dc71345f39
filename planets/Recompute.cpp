/*
 * Moves an engine record to another date and clock time and reruns the engine, returning empty or
 * why the Moon or ayanamsa is missing.
 */
#include "planets/Recompute.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <new>

#include "engine/Ephemeris.h"

namespace planets {

bool SetClockTime(engine::EngineState& record, const engine::CivilDate& date, int hour, int minute) {
  using Year = std::numeric_limits<std::int16_t>;
  // Checked before any field is written, so false leaves the record as it was.
  if (date.year < Year::min() || date.year > Year::max()) return false;
  record.BirthYear = static_cast<std::int16_t>(date.year);
  record.BirthMonth = static_cast<std::int16_t>(date.month);
  record.BirthDay = static_cast<std::int16_t>(date.day);
  record.BirthHour = static_cast<std::int16_t>(hour);
  record.BirthMinute = static_cast<std::int16_t>(minute);
  return true;
}

std::string Recompute(engine::EngineState& record, const engine::Clock& clock) {
  // NaN first, so a run that never sets the ayanamsa fails the check below rather than keeping the
  // last moment's value.
  record.Ayanamsa = std::numeric_limits<double>::quiet_NaN();
  try {
    try {
      // A fault here is swallowed so CalcMoon still runs.
      engine::CalcAscendant(record);
    } catch (const engine::EngineFault&) {
    }
    engine::CalcMoon(record, clock);
  } catch (const std::bad_alloc&) {
    // Out of memory propagates instead of becoming a message.
    throw;
  } catch (const std::exception& fault) {
    return std::string("the engine gave no Moon: ") + fault.what();
  }
  if (!std::isfinite(record.Ayanamsa)) return "the engine gave no ayanamsa";
  return {};
}

}  // namespace planets
