// The clocks a place kept around a birth: moment::PlaceClocks, by the names
// the birth's readers have long used. Plain C++.
#pragma once

#include "moment/PlaceClocks.h"

namespace birth {

using moment::ClockChange;
using moment::PlaceClocks;

}  // namespace birth
