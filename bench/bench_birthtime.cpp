// The time windows of one birth: the ascendant's window, the rising signs of
// the day, the Moon's windows, and all of them at once, at the latitudes
// where the ascendant's signs are long, short, going back, and endless (the
// pole, where the search runs to its bound).
#include <benchmark/benchmark.h>

#include "OneBirth.h"
#include "birth/BirthTime.h"
#include "engine/EngineState.h"

namespace {

using engine::EngineState;

template <auto Find>
void Windows(benchmark::State& state) {
  const EngineState birth = bench::NoonAt(static_cast<int>(state.range(0)));
  const moment::LocalClock entered = birth::EnteredClock(birth);  // the entered offset throughout
  for (auto _ : state) benchmark::DoNotOptimize(Find(birth, entered));
}

void BM_TimeWindows(benchmark::State& state) { Windows<birth::FindTimeWindows>(state); }
void BM_AscendantWindow(benchmark::State& state) { Windows<birth::FindAscendantWindow>(state); }
void BM_RisingSigns(benchmark::State& state) { Windows<birth::FindRisingSigns>(state); }
void BM_MoonWindows(benchmark::State& state) { Windows<birth::FindMoonWindows>(state); }

BENCHMARK(BM_TimeWindows)->Arg(28)->Arg(60)->Arg(68)->Arg(90)->Apply(bench::AtLatitude);
BENCHMARK(BM_AscendantWindow)->Arg(28)->Arg(90)->Apply(bench::AtLatitude);
BENCHMARK(BM_RisingSigns)->Arg(28)->Arg(90)->Apply(bench::AtLatitude);
BENCHMARK(BM_MoonWindows)->Arg(28)->Apply(bench::AtLatitude);

}  // namespace

BENCHMARK_MAIN();
