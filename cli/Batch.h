// Many births from CSV, one output row per input row. Internal to the
// command-line tool.
#pragma once

#include <iosfwd>

#include "engine/Clock.h"

namespace cli {

class PlaceLookup;

struct BatchOptions {
  bool json = false;
  bool reading = false;
  bool periods = false;  // JSON rows carry the sub-periods
  modEphemeris::CivilDate today;
};

// Reads the header and then every row of `input`; returns the exit status.
// Stops early when `out` fails (the caller tells that).
int RunBatch(std::istream& input, const BatchOptions& options, std::ostream& out, std::ostream& err,
             PlaceLookup* places);

}  // namespace cli
