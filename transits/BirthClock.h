// The birth's clock through the life: whole minutes from the birth as local
// civil times and as instants. The zone offset and daylight saving stay as
// entered for the birth. Inside transits/.
#pragma once

#include <cstdint>

#include "engine/Clock.h"
#include "engine/EngineState.h"
#include "transits/Transits.h"

namespace transits::detail {

class BirthClock {
 public:
  explicit BirthClock(const engine::EngineState& birth);

  // The moment `minute` minutes after the birth (before it where negative).
  Moment At(std::int64_t minute) const;

  // The minutes from the birth to a clock time of a civil date.
  std::int64_t MinuteOf(const engine::CivilDate& date, int hour, int minute) const;

 private:
  std::int64_t birthDay_ = 0;  // the Julian day number of the birth's civil date
  int birthMinuteOfDay_ = 0;
  double birthJulianDayUT_ = 0;
};

}  // namespace transits::detail
