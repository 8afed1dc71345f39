// What the benchmarks of one birth share: the birth, at any latitude, and
// the statistics taken of it.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/EngineState.h"

namespace bench {

// New Delhi's longitude and zone on 1 June 2000 at noon, at a latitude North.
inline engine::EngineState NoonAt(int latitude) {
  engine::EngineState s;
  s.BirthYear = 2000;
  s.BirthMonth = 6;
  s.BirthDay = 1;
  s.BirthHour = 12;
  s.ZoneHour = 5;
  s.ZoneMinute = 30;
  s.LongDeg = 77;
  s.LongMin = 13;
  s.EastFlag = true;
  s.LatDeg = static_cast<std::int16_t>(latitude);
  s.NorthFlag = true;
  return s;
}

// Five runs in microseconds, their mean, median and minimum: on a shared
// machine the minimum is the figure nearest the unloaded one.
inline void Repeated(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMicrosecond)
      ->Repetitions(5)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->DisplayAggregatesOnly(true);
}

// The same, the argument a latitude.
inline void AtLatitude(benchmark::internal::Benchmark* b) { Repeated(b->ArgName("latitude")); }

}  // namespace bench
