// The batch per birth, and the one Calculate inside it. Built twice: as
// bench_batch with the engine, and as bench_batch_stubbed with the engine
// left out (StubCalculate.cpp), which times the rest alone: reading,
// parsing, the checks, the record, the output.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "birth/Calculate.h"
#include "cli/Cli.h"

#ifndef TAROVEL_ENGINE_STUBBED
#include "engine/Ephemeris.h"
#include "planets/Planets.h"

// Only for the raw calls the planets are timed beside.
#include <swephexp.h>
#endif

namespace {

constexpr int kRows = 20000;

struct Birth {
  int year, month, day, hour, minute, zoneHour, zoneMinute, dst, lonDeg, lonMin, east, latDeg, latMin, north;
};

// Valid random births, the same every run (as scripts/make-batch.py writes them).
const std::vector<Birth>& Births() {
  static const std::vector<Birth> births = [] {
    std::mt19937 rng(1);
    const auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int zoneMinutes[] = {0, 0, 30, 45};
    std::vector<Birth> all;
    for (int i = 0; i < kRows; ++i) {
      Birth b{};
      b.year = in(1901, 2050);
      b.month = in(1, 12);
      b.day = in(1, days[b.month - 1]);
      b = {b.year, b.month, b.day, in(0, 23), in(0, 59), in(0, 12), zoneMinutes[in(0, 3)], in(0, 1),
           in(0, 179), in(0, 59), in(0, 1), in(0, 66), in(0, 59), in(0, 1)};
      all.push_back(b);
    }
    return all;
  }();
  return births;
}

const std::string& BatchText() {
  static const std::string text = [] {
    std::string t = "name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north\n";
    int i = 0;
    for (const Birth& b : Births()) {
      t += "Person ";
      t += std::to_string(i++);
      for (int v : {b.year, b.month, b.day, b.hour, b.minute, b.zoneHour, b.zoneMinute, b.dst, b.lonDeg, b.lonMin, b.east,
                    b.latDeg, b.latMin, b.north}) {
        t += ',';
        t += std::to_string(v);
      }
      t += '\n';
    }
    return t;
  }();
  return text;
}

// Counts what is written and throws it away.
class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// One job: the cost of a row (scripts/bench-jobs.sh times the batch on every core).
void RunBatch(benchmark::State& state, std::vector<const char*> argv) {
  argv.insert(argv.end(), {"--jobs", "1"});
  for (auto _ : state) {
    std::istringstream in(BatchText());
    NullBuffer sink;
    std::ostream out(&sink), err(&sink);
    benchmark::DoNotOptimize(cli::Run(static_cast<int>(argv.size()), argv.data(), in, out, err));
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_BatchCsv(benchmark::State& state) { RunBatch(state, {"tarovel-cli", "--batch", "-", "--today", "2026-12-12"}); }
BENCHMARK(BM_BatchCsv)->Unit(benchmark::kMillisecond);

void BM_BatchJson(benchmark::State& state) {
  RunBatch(state, {"tarovel-cli", "--batch", "-", "--json", "--today", "2026-12-12"});
}
BENCHMARK(BM_BatchJson)->Unit(benchmark::kMillisecond);

#ifndef TAROVEL_ENGINE_STUBBED
// The births as the batch hands them to CalculateInPlace.
const std::vector<birth::BirthInput>& CalculatorInput() {
  static const std::vector<birth::BirthInput> births = [] {
    std::vector<birth::BirthInput> all;
    for (const Birth& b : Births()) {
      birth::BirthInput in;
      in.name = "Person";
      in.date = {b.year, b.month, b.day};
      in.hour = b.hour;
      in.minute = b.minute;
      in.zone = {b.zoneHour, b.zoneMinute};
      in.longitude = {b.lonDeg, b.lonMin, b.east != 0};
      in.latitude = {b.latDeg, b.latMin, b.north != 0};
      in.dst = b.dst != 0;
      all.push_back(in);
    }
    return all;
  }();
  return births;
}

// With the nine grahas: at most 1.2 times the batch without them plus the
// library's own calls for them (BM_RawPlanetCalls).
void BM_BatchJsonPlanets(benchmark::State& state) {
  RunBatch(state, {"tarovel-cli", "--batch", "-", "--json", "--planets", "--today", "2026-12-12"});
}
BENCHMARK(BM_BatchJsonPlanets)->Unit(benchmark::kMillisecond);

// CSV with the sixteen vargas of every body: the grahas computed for each
// row, then 160 columns more.
void BM_BatchCsvVargas(benchmark::State& state) {
  RunBatch(state, {"tarovel-cli", "--batch", "-", "--vargas", "--today", "2026-12-12"});
}
BENCHMARK(BM_BatchCsvVargas)->Unit(benchmark::kMillisecond);

// The Swiss Ephemeris calls the planets of the same births are made of, raw,
// with the flags planets::Compute uses: the Sun, the Moon (for its speed),
// the five planets and the mean node.
void BM_RawPlanetCalls(benchmark::State& state) {
  std::vector<double> moments;
  birth::Reading reading;
  for (const birth::BirthInput& input : CalculatorInput()) {
    birth::CalculateInPlace(reading, input, {2026, 12, 12}, birth::SignCopy::Skip);
    moments.push_back(engine::BirthJulianDayUT(reading.engine));
  }
  planets::TropicalOf(planets::Graha::Sun, moments[0]);  // the same data folder as Compute's
  constexpr int kBodies[] = {SE_SUN, SE_MOON, SE_MARS, SE_MERCURY, SE_JUPITER, SE_VENUS, SE_SATURN, SE_MEAN_NODE};
  for (auto _ : state) {
    for (const double jd : moments) {
      double xx[6];
      char error[AS_MAXCH];
      for (const int body : kBodies) {
        benchmark::DoNotOptimize(swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_SPEED, xx, error));
        benchmark::DoNotOptimize(xx);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawPlanetCalls)->Unit(benchmark::kMillisecond);

// The same births through CalculateInPlace alone, as the batch calls it: the
// engine and the checks, nothing read and nothing written.
void BM_CalculateOnly(benchmark::State& state) {
  const auto& births = CalculatorInput();
  birth::Reading reading;
  const engine::CivilDate today{2026, 12, 12};
  for (auto _ : state) {
    for (const birth::BirthInput& input : births) birth::CalculateInPlace(reading, input, today, birth::SignCopy::Skip);
    benchmark::DoNotOptimize(reading.engine.MoonSign.data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CalculateOnly)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
