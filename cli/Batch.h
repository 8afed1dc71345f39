// Many births from CSV, one output row per input row. Internal to the
// command-line tool.
#pragma once

#include <cstddef>
#include <iosfwd>

#include "engine/Clock.h"
#include "planets/Planets.h"

namespace cli {

class PlaceLookup;

struct BatchOptions {
  bool json = false;
  bool reading = false;
  bool periods = false;  // JSON rows carry the sub-periods
  engine::CivilDate today;
  bool planets = false;  // JSON rows carry the nine grahas
  bool windows = false;  // the birth time's windows: all in JSON, the ascendant's in CSV
  bool vargas = false;   // the sixteen divisional charts: with the planets in JSON, columns in CSV
  bool panchanga = false;  // the panchanga: JSON's "Panchanga", CSV's columns vara ... sunset
  bool transits = false;  // JSON rows carry the transits on `today` and the life's Sade Sati
  planets::Node node = planets::Node::Mean;
  // The threads that compute the rows. Above 1 the reader and the writer
  // keep to this thread and the output is the same, byte for byte, in the
  // same order.
  std::size_t jobs = 1;
  // The reader's limits: a longer row is refused; small ones are for tests,
  // to make rows cross the reads.
  std::size_t maxRowBytes = 64 * 1024;
  std::size_t readBytes = 256 * 1024;
};

// --jobs: from 1 to kMostJobs; by default as many as the cores this process
// may run on (at least 1).
inline constexpr std::size_t kMostJobs = 1024;
std::size_t DefaultJobs();

// Reads the header and then every row of `input`; returns the exit status.
// Stops early when `out` fails (the caller tells that).
int RunBatch(std::istream& input, const BatchOptions& options, std::ostream& out, std::ostream& err,
             PlaceLookup* places);

}  // namespace cli
