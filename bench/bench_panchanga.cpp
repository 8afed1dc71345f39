// The panchanga of one birth: the angas alone, the three windows (the engine
// and the library stepped over the birth's minutes), the day's sunrise and
// sunset, and all of it at once, what a result window adds; at latitudes
// with an ordinary day and in the midnight Sun.
#include <benchmark/benchmark.h>

#include "OneChart.h"
#include "engine/EngineState.h"
#include "panchanga/Panchanga.h"
#include "planets/Planets.h"

namespace {

void BM_Angas(benchmark::State& state) {
  double moon = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(panchanga::AngasAt(moon, 77.5));
    moon += 0.37;
  }
}

// With the number of minutes evaluated; the Moon and the Sun are
// geocentric, so the place does not matter.
void BM_Windows(benchmark::State& state) {
  const natal::Chart birth = bench::ChartAt(28);
  const panchanga::LongitudesAt engine = panchanga::EngineLongitudes(birth);
  int evaluations = 0;
  const panchanga::LongitudesAt counted = [&](moment::UtcMinute minute) {
    ++evaluations;
    return engine(minute);
  };
  for (auto _ : state)
    benchmark::DoNotOptimize(panchanga::FindWindows(counted, birth.moment.clock, birth.moment.minute));
  state.counters["evaluations"] = static_cast<double>(evaluations) / static_cast<double>(state.iterations());
}

void BM_Sunrise(benchmark::State& state) {
  const double latitude = static_cast<double>(state.range(0));
  const double midnight = 2451696.5 - 5.5 / 24;  // 1 June 2000 at 5:30 ahead
  for (auto _ : state) benchmark::DoNotOptimize(planets::SunRiseAndSet(midnight, midnight + 1, latitude, 77.2));
}

void BM_Panchanga(benchmark::State& state) {
  const natal::Chart birth = bench::ChartAt(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(panchanga::Compute(birth));
}

BENCHMARK(BM_Angas)->Apply(bench::Repeated)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Windows)->Apply(bench::Repeated);
BENCHMARK(BM_Sunrise)->Arg(28)->Arg(70)->Apply(bench::AtLatitude);
BENCHMARK(BM_Panchanga)->Arg(28)->Arg(70)->Apply(bench::AtLatitude);

}  // namespace

BENCHMARK_MAIN();
