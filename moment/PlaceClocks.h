// The clocks a place kept, as values: what the front end reads from the
// atlas's zone (QTimeZone, in platform/) and hands down, so the plain layers
// read each instant in the clock of that instant. Plain C++.
#pragma once

#include <cstdint>
#include <vector>

#include "moment/Instant.h"

namespace moment {

// A change of a place's clocks: from the instant `at` they run `offset`
// minutes ahead of universal time.
struct ClockChange {
  UtcMinute at = 0;
  int offset = 0;
  friend bool operator==(const ClockChange&, const ClockChange&) = default;
};

// The offset before the first change, then the changes in order. Offsets
// beyond a day either way, or changes out of order, are refused (Valid):
// the clock then keeps the entered offset.
struct PlaceClocks {
  int offsetBefore = 0;
  std::vector<ClockChange> changes;
  int OffsetAt(UtcMinute minute) const;
  bool Valid() const;
  friend bool operator==(const PlaceClocks&, const PlaceClocks&) = default;
};

}  // namespace moment
