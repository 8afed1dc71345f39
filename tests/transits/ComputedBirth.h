// A birth as the reading has it: calculated as the program calculates one,
// and its natal chart, whose ascendant and Moon the transits count the
// houses and phases from.
#pragma once

#include "NatalCharts.h"

namespace support {

inline natal::Chart ComputedBirth(const Birth& b) { return ChartOf(b); }

}  // namespace support
