// What a natal chart costs beside the reading it is made from: the engine's
// run (birth::Calculate), then natal::Make's terrestrial time, its two period
// tables and, with them, the nine grahas. A birth at New Delhi's longitude at
// 28° North, and one at 66°, where the engine's ascendant works harder.
#include <benchmark/benchmark.h>

#include "OneChart.h"
#include "natal/Chart.h"

namespace {

using bench::InputAt;

constexpr engine::CivilDate kToday{2026, 12, 14};

void BM_Calculate(benchmark::State& state) {
  const birth::BirthInput input = InputAt(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(birth::Calculate(input, kToday));
}
BENCHMARK(BM_Calculate)->Arg(28)->Arg(66)->Apply(bench::Repeated);

// The chart alone, from a reading made once.
void BM_MakeChart(benchmark::State& state) {
  const birth::Reading reading = birth::Calculate(InputAt(static_cast<int>(state.range(0))), kToday);
  const natal::Options options{planets::Node::Mean, state.range(1) != 0};
  for (auto _ : state) benchmark::DoNotOptimize(natal::Make(reading, options));
}
BENCHMARK(BM_MakeChart)->ArgNames({"lat", "grahas"})->Args({28, 0})->Args({28, 1})->Args({66, 1})->Apply(bench::Repeated);

}  // namespace

BENCHMARK_MAIN();
