// The benchmarks' one birth as a natal chart: New Delhi's longitude and zone
// on 1 June 2000 at noon, at a latitude North.
#pragma once

#include "OneBirth.h"
#include "natal/Chart.h"

namespace bench {

inline birth::BirthInput InputAt(int latitude) {
  birth::BirthInput input;
  input.name = "Bench";
  input.date = {2000, 6, 1};
  input.hour = 12;
  input.latitude = {latitude, 0, true};
  input.longitude = {77, 13, true};
  input.zone = {5, 30};
  return input;
}

inline natal::Chart ChartAt(int latitude) { return natal::Make(birth::Calculate(InputAt(latitude), {2026, 12, 14})); }

}  // namespace bench
