// The engine per birth, and the trigonometry it cannot avoid, for scale.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Ephemeris.h"
#include "tests/engine/reference/ReferenceEngine.h"

namespace {

using namespace modEphemeris;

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

// CalcAscendant and CalcMoon for one birth, as the Calculate command runs them.
void BM_AscendantAndMoon(benchmark::State& state) {
  EngineState s;
  const FixedClock clock({2026, 12, 12});
  int i = 0;
  for (auto _ : state) {
    Fill(s, i++);
    CalcAscendant(s);
    CalcMoon(s, clock);
    benchmark::DoNotOptimize(s.MoonSign.data());
  }
}
BENCHMARK(BM_AscendantAndMoon);

// The same births through the reference engine (tests/engine/reference): the
// engine as it was before it was made fast.
void BM_ReferenceAscendantAndMoon(benchmark::State& state) {
  EngineState s;
  const FixedClock clock({2026, 12, 12});
  int i = 0;
  for (auto _ : state) {
    Fill(s, i++);
    reference::CalcAscendant(s);
    reference::CalcMoon(s, clock);
    benchmark::DoNotOptimize(s.MoonSign.data());
  }
}
BENCHMARK(BM_ReferenceAscendantAndMoon);

void BM_AscendantOnly(benchmark::State& state) {
  EngineState s;
  int i = 0;
  for (auto _ : state) {
    Fill(s, i++);
    CalcAscendant(s);
    benchmark::DoNotOptimize(s.AscendantText.data());
  }
}
BENCHMARK(BM_AscendantOnly);

// The floor under the engine: the 119 sine, cosine, tangent and arctangent
// calls one birth makes (68 of them in the lunar series), nothing else.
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
BENCHMARK(BM_TrigonometryAlone);

}  // namespace

BENCHMARK_MAIN();
