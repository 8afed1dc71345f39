// The engine run again at other instants of a birth, for the features that
// step through time with the engine's own Moon: the record of the birth
// (its place, zone and daylight saving as given) set to the date and clock
// time the instant reads on the entered clock, as the reading's own record
// was set. Plain C++.
#pragma once

#include <optional>
#include <string>

#include "engine/EngineState.h"
#include "moment/LocalClock.h"
#include "natal/Chart.h"

namespace natal {

// What the engine gives at one instant.
struct EngineAt {
  std::optional<double> moonDegrees;       // sidereal: the engine's lunar series
  double ayanamsaDegrees = 0;              // the engine's (positive, subtracted)
  std::string error;                       // where there is no Moon or no ayanamsa: why
};

class EngineMoments {
 public:
  explicit EngineMoments(const Chart& chart);

  EngineAt At(moment::UtcMinute minute);

 private:
  engine::EngineState record_;
  moment::LocalClock entered_;
};

}  // namespace natal
