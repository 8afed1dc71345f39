// The clocks a place kept around a birth, as values: what the front end reads
// from the atlas's zone (QTimeZone, in platform/) and hands down, so the
// plain layers can read each minute in the clock of that minute. Plain C++.
#pragma once

#include <cstdint>
#include <vector>

namespace birth {

// A change of a place's clocks: from the instant `at` (minutes of universal
// time since 1970-01-01 00:00) they run `offset` minutes ahead of universal
// time.
struct ClockChange {
  std::int64_t at = 0;
  int offset = 0;
  friend bool operator==(const ClockChange&, const ClockChange&) = default;
};

// The clocks a place kept around a birth, from its zone's history (the front
// end reads the atlas's zone and passes the values in): the offset before
// the first change, then the changes in order. Offsets beyond a day either
// way, or changes out of order, are refused (the windows then keep the
// entered offset).
struct PlaceClocks {
  int offsetBefore = 0;
  std::vector<ClockChange> changes;
  int OffsetAt(std::int64_t utcMinute) const;
  bool Valid() const;
  friend bool operator==(const PlaceClocks&, const PlaceClocks&) = default;
};

}  // namespace birth
