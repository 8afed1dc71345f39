// The transits of one birth: the whole life's Saturn stays (what the result
// window and the tool work out once a birth), the Sade Sati and dhaiya made of
// them, the grahas on one date (again each time the date changes), and all of
// it at once.
#include <benchmark/benchmark.h>

#include "OneChart.h"
#include "engine/Ephemeris.h"
#include "engine/EngineState.h"
#include "planets/Planets.h"
#include "transits/Transits.h"

namespace {

using engine::EngineState;

natal::Chart ComputedBirth() { return bench::ChartAt(28); }

// With how many times Saturn was worked out, and the stays found.
void BM_SaturnLife(benchmark::State& state) {
  const natal::Chart birth = ComputedBirth();
  int evaluations = 0;
  std::size_t stays = 0;
  for (auto _ : state) {
    const transits::SaturnLife life = transits::SaturnThroughLife(birth);
    evaluations = life.evaluations;
    stays = life.stays.size();
    benchmark::DoNotOptimize(transits::SadeSatiOf(life, zodiac::Sign::Aries));
  }
  state.counters["evaluations"] = evaluations;
  state.counters["stays"] = static_cast<double>(stays);
}

// The same in a thread's first use of the planets, as in a program just
// started: the data folder set, and the places checked against the analytic
// ephemeris until 64 of them make it worth knowing the files by their
// digests (planets/Planets.h).
void BM_SaturnLifeFirstInAThread(benchmark::State& state) {
  const natal::Chart birth = ComputedBirth();
  for (auto _ : state) {
    planets::UseEphemerisFolder(planets::DefaultEphemerisFolder());
    benchmark::DoNotOptimize(transits::SaturnThroughLife(birth));
  }
}

// A different day each time, so that the library's memory of the last
// moment never answers.
void BM_SkyOn(benchmark::State& state) {
  const natal::Chart birth = ComputedBirth();
  const double first = engine::CalcJulianDay(1, 1, 2026);
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(transits::SkyOn(birth, engine::DateOfDayNumber(first + day)));
    day = (day + 1) % 1024;
  }
}

void BM_Compute(benchmark::State& state) {
  const natal::Chart birth = ComputedBirth();
  for (auto _ : state) benchmark::DoNotOptimize(transits::Compute(birth, {2026, 12, 12}));
}

BENCHMARK(BM_SaturnLife)->Apply(bench::Repeated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaturnLifeFirstInAThread)->Apply(bench::Repeated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkyOn)->Apply(bench::Repeated);
BENCHMARK(BM_Compute)->Apply(bench::Repeated)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
