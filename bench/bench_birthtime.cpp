// The time windows of one birth: the ascendant's window, the rising signs of
// the day, the Moon's windows, and all of them at once, at the latitudes
// where the ascendant's signs are long, short, going back, and endless (the
// pole, where the search runs to its bound).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "birth/BirthTime.h"
#include "engine/EngineState.h"

namespace {

using engine::EngineState;

// New Delhi's longitude and zone on 1 June 2000 at noon, at a latitude North.
EngineState BirthAt(int latitude) {
  EngineState s;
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

template <auto Find>
void Windows(benchmark::State& state) {
  const EngineState birth = BirthAt(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Find(birth));
}

void BM_TimeWindows(benchmark::State& state) { Windows<birth::FindTimeWindows>(state); }
void BM_AscendantWindow(benchmark::State& state) { Windows<birth::FindAscendantWindow>(state); }
void BM_RisingSigns(benchmark::State& state) { Windows<birth::FindRisingSigns>(state); }
void BM_MoonWindows(benchmark::State& state) { Windows<birth::FindMoonWindows>(state); }

// Minimum and median over the repetitions: on a shared machine the minimum
// is the figure nearest the unloaded one.
void Repeated(benchmark::internal::Benchmark* b) {
  b->ArgName("latitude")
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(5)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->DisplayAggregatesOnly(true);
}
BENCHMARK(BM_TimeWindows)->Arg(28)->Arg(60)->Arg(68)->Arg(90)->Apply(Repeated);
BENCHMARK(BM_AscendantWindow)->Arg(28)->Arg(90)->Apply(Repeated);
BENCHMARK(BM_RisingSigns)->Arg(28)->Arg(90)->Apply(Repeated);
BENCHMARK(BM_MoonWindows)->Arg(28)->Apply(Repeated);

}  // namespace

BENCHMARK_MAIN();
