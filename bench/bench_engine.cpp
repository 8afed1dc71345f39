// The engine per birth beside the engine as it was (the reference engine of
// the oracle tests), and the trigonometry under both, for scale. Ends with a
// summary of the figures per birth and their ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include <unistd.h>

#include "engine/Ephemeris.h"
#include "reference/ReferenceEngine.h"

namespace {

using namespace engine;

void Fill(EngineState& s, int i) {
  s.BirthMonth = static_cast<std::int16_t>(1 + i % 12);
  s.BirthDay = static_cast<std::int16_t>(1 + i % 28);
  s.BirthYear = static_cast<std::int16_t>(1901 + i % 150);
  s.BirthHour = static_cast<std::int16_t>(i % 24);
  s.BirthMinute = static_cast<std::int16_t>(i % 60);
  s.ZoneHour = 5;
  s.ZoneMinute = 30;
  s.LongDeg = static_cast<std::int16_t>(i % 180);
  s.LongMin = 13;
  s.LatDeg = static_cast<std::int16_t>(i % 66);
  s.LatMin = 37;
  s.EastFlag = i % 2;
  s.NorthFlag = i % 3;
  s.DSTFlag = i % 5 == 0;
}

// CalcAscendant and CalcMoon for one birth, as the Calculate command runs
// them, on one record reused birth after birth.
template <void (*Ascendant)(EngineState&), void (*Moon)(EngineState&, const Clock&)>
void Births(benchmark::State& state) {
  EngineState s;
  const FixedClock clock({2026, 12, 12});
  int i = 0;
  for (auto _ : state) {
    Fill(s, i++);
    Ascendant(s);
    Moon(s, clock);
    benchmark::DoNotOptimize(s.MoonSign.data());
  }
}
void BM_Engine(benchmark::State& state) { Births<CalcAscendant, CalcMoon>(state); }
void BM_ReferenceEngine(benchmark::State& state) { Births<reference::CalcAscendant, reference::CalcMoon>(state); }

void BM_AscendantOnly(benchmark::State& state) {
  EngineState s;
  int i = 0;
  for (auto _ : state) {
    Fill(s, i++);
    CalcAscendant(s);
    benchmark::DoNotOptimize(s.AscendantText.data());
  }
}

// The lunar series alone, over the supported years.
template <auto Series>
void LunarSeries(benchmark::State& state) {
  double t = -0.99;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Series(t));
    t = t < 0.5 ? t + 1.37e-4 : -0.99;
  }
}
void BM_MoonSeries(benchmark::State& state) { LunarSeries<MoonSeries>(state); }
void BM_ReferenceMoonSeries(benchmark::State& state) { LunarSeries<reference::MoonSeries>(state); }

// The floor under the engine as it was: the 119 sine, cosine, tangent and
// arctangent calls one birth made (68 of them in the lunar series), nothing
// else.
void BM_TrigonometryAlone(benchmark::State& state) {
  double x = 0.1;
  for (auto _ : state) {
    double sum = 0;
    for (int k = 0; k < 100; ++k) sum += std::sin(x + k * 1234.567);
    for (int k = 0; k < 8; ++k) sum += std::tan(x + k * 0.1);
    for (int k = 0; k < 11; ++k) sum += std::atan(x + k);
    benchmark::DoNotOptimize(sum);
    x += 1e-3;
  }
}

// The trigonometry the engine makes now for one birth, at arguments of the
// sizes it meets (radians): the ascendant's 2 sines, 2 sine-cosine pairs, a
// tangent and an arctangent; the Moon's 2 sines for its ayanamsa; in the
// series 4 pairs (D, M, M', F) and about 5 sines and a cosine for the
// terms whose bounds leave a last bit in doubt; then the conversions, the
// topocentric correction and the unused latitude's arc sine (8 pairs, 3
// tangents, a sine, a cosine, 7 arctangents). 38 calls.
void BM_TrigonometryOfTheEngine(benchmark::State& state) {
  double x = 0.1;
  const auto both = [](double a) {
    // sin and cos of one argument: the compiler calls sincos once
    return std::sin(a) + std::cos(a);
  };
  for (auto _ : state) {
    double sum = 0;
    // ascendant
    sum += std::sin(1257.1 + x) + std::sin(5.9 + x) + both(4.1 + x) + both(0.409 + x) + std::tan(0.5 + x) +
           std::atan(0.7 + x);
    // Moon: ayanamsa, series
    sum += std::sin(2.18 + x) + std::sin(628.3 + x);
    for (int k = 0; k < 4; ++k) sum += both(3100.0 + 431.7 * k + x);
    for (int k = 0; k < 5; ++k) sum += std::sin(3300.0 + 517.3 * k + x);
    sum += std::cos(3600.0 + x);
    // conversions and topocentric correction
    for (int k = 0; k < 8; ++k) sum += both(0.3 + 0.7 * k + x);
    sum += std::tan(0.05 + x) + std::tan(0.6 + x) + std::tan(0.3 + x) + std::sin(0.0166 + x) + std::cos(1.6 + x);
    for (int k = 0; k < 7; ++k) sum += std::atan(0.2 + 0.9 * k + x);
    benchmark::DoNotOptimize(sum);
    x += 1e-9;
  }
}

// Minimum and median over the repetitions: on a shared machine the minimum
// is the figure nearest the unloaded one.
benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* b) {
  return b->Repetitions(5)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->DisplayAggregatesOnly(true);
}
BENCHMARK(BM_Engine)->Apply([](auto* b) { Repeated(b); });
BENCHMARK(BM_ReferenceEngine)->Apply([](auto* b) { Repeated(b); });
BENCHMARK(BM_TrigonometryAlone)->Apply([](auto* b) { Repeated(b); });
BENCHMARK(BM_TrigonometryOfTheEngine)->Apply([](auto* b) { Repeated(b); });
BENCHMARK(BM_MoonSeries)->Apply([](auto* b) { Repeated(b); });
BENCHMARK(BM_ReferenceMoonSeries)->Apply([](auto* b) { Repeated(b); });
BENCHMARK(BM_AscendantOnly)->Apply([](auto* b) { Repeated(b); });

// Prints the runs as usual and keeps each benchmark's minimum CPU time for
// the summary.
class Summary : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, as the library's own reporter does.
  Summary() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
        ns_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }

  void Print() const {
    const auto at = [&](const char* name) {
      const auto it = ns_.find(name);
      return it == ns_.end() ? NAN : it->second;
    };
    const double engine = at("BM_Engine"), before = at("BM_ReferenceEngine");
    const double trig119 = at("BM_TrigonometryAlone"), trigNow = at("BM_TrigonometryOfTheEngine");
    std::printf("\nPer birth (CPU time, the least of the repetitions):\n");
    std::printf("  engine before  %6.2f us   %.2f x the 119-call trigonometry loop\n", before / 1000,
                before / trig119);
    std::printf("  engine now     %6.2f us   %.2f x the 119-call loop, %.2f x its own trigonometry (%.2f us)\n",
                engine / 1000, engine / trig119, engine / trigNow, trigNow / 1000);
    std::printf("  speed-up       %6.2f x\n", before / engine);
    std::printf("  lunar series   %6.2f us before, %.2f us now\n", at("BM_ReferenceMoonSeries") / 1000,
                at("BM_MoonSeries") / 1000);
  }

 private:
  std::map<std::string, double> ns_;
};

// --births=N: N births as BM_Engine runs them and nothing else, for counting
// instructions with callgrind (the count with N = 0 is the program's own).
int CountedBirths(int n) {
  EngineState s;
  const FixedClock clock({2026, 12, 12});
  std::size_t written = 0;
  for (int i = 0; i < n; ++i) {
    Fill(s, i);
    CalcAscendant(s);
    CalcMoon(s, clock);
    written += s.MoonSign.size();
  }
  std::printf("%d births, %zu\n", n, written);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], "--births=", 9) == 0) return CountedBirths(std::atoi(argv[1] + 9));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  summary.Print();
  benchmark::Shutdown();
  return 0;
}
