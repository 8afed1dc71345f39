// The nine grahas of a birth beside the same Swiss Ephemeris calls made
// raw: what planets::Compute adds to the library's own work (the sidereal
// zodiac, the signs, nakshatras, houses, navamsas and the texts). Each
// iteration takes the next of a set of births, so the library's cache of
// the last moment never answers for it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Ephemeris.h"
#include "planets/EphemerisFolder.h"
#include "planets/Planets.h"

// Only for the raw calls compared with: the program's layers above planets/
// never include it.
#include <swephexp.h>

namespace {

using namespace engine;

constexpr int kBirths = 1024;

// Births over 150 years, each computed by the engine as the program does.
const std::vector<EngineState>& Births() {
  static const std::vector<EngineState> births = [] {
    std::vector<EngineState> all(kBirths);
    for (int i = 0; i < kBirths; ++i) {
      EngineState& s = all[static_cast<std::size_t>(i)];
      s.BirthMonth = static_cast<std::int16_t>(1 + i % 12);
      s.BirthDay = static_cast<std::int16_t>(1 + i % 28);
      s.BirthYear = static_cast<std::int16_t>(1901 + (i * 37) % 150);
      s.BirthHour = static_cast<std::int16_t>(i % 24);
      s.BirthMinute = static_cast<std::int16_t>(i % 60);
      s.ZoneHour = 5;
      s.ZoneMinute = 30;
      s.LongDeg = static_cast<std::int16_t>(i % 180);
      s.LatDeg = static_cast<std::int16_t>(i % 66);
      s.EastFlag = i % 2;
      s.NorthFlag = i % 3;
      CalcAscendant(s);
      CalcMoon(s, FixedClock({2026, 12, 12}));
    }
    return all;
  }();
  return births;
}

void BM_Compute(benchmark::State& state) {
  const std::vector<EngineState>& births = Births();
  std::size_t i = 0;
  for (auto _ : state) {
    planets::Positions p = planets::Compute(births[i++ % births.size()]);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_Compute);

// The calls Compute makes, with its flags: the Sun, the Moon (for its speed),
// the five planets and the mean node.
void BM_RawCalls(benchmark::State& state) {
  const std::vector<EngineState>& births = Births();
  std::vector<double> moments;
  for (const EngineState& s : births) moments.push_back(BirthJulianDayUT(s));
  planets::Compute(births[0]);  // the same data folder as Compute's
  constexpr int kBodies[] = {SE_SUN, SE_MOON, SE_MARS, SE_MERCURY, SE_JUPITER, SE_VENUS, SE_SATURN, SE_MEAN_NODE};
  std::size_t i = 0;
  for (auto _ : state) {
    const double jd = moments[i++ % moments.size()];
    double xx[6];
    char error[AS_MAXCH];
    for (const int body : kBodies) {
      benchmark::DoNotOptimize(swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_SPEED, xx, error));
      benchmark::DoNotOptimize(xx);
    }
  }
}
BENCHMARK(BM_RawCalls);

// What a thread pays once, the first time it computes planets: the data
// files checked and copied into sealed memory, and the private folder made,
// locked and removed; with `digests`, the digests of the copies too, which a
// thread works out once it has checked 64 places. (Compute above, after its
// first 64 births' places checked, reads the known files unchecked; run with
// SE_EPHE_PATH naming a folder of other files, it checks each place.)
void BM_EphemerisFolder(benchmark::State& state) {
  const std::vector<std::string> folders{planets::DefaultEphemerisFolder()};
  for (auto _ : state) {
    planets::PrivateEphemerisFolder folder(folders);
    if (state.range(0)) benchmark::DoNotOptimize(folder.AllKnown());
  }
}
BENCHMARK(BM_EphemerisFolder)->ArgName("digests")->Arg(0)->Arg(1);

// The grahas of the births, computed once.
const std::vector<planets::Positions>& KnownPositions() {
  static const std::vector<planets::Positions> known = [] {
    std::vector<planets::Positions> all;
    for (const EngineState& s : Births()) all.push_back(planets::Compute(s));
    return all;
  }();
  return known;
}

// The wrapping alone: the ten placements (the ascendant and the grahas) of
// a birth, from longitudes already known.
void BM_Placements(benchmark::State& state) {
  const std::vector<planets::Positions>& known = KnownPositions();
  std::size_t i = 0;
  for (auto _ : state) {
    const planets::Positions& p = known[i++ % known.size()];
    for (const planets::GrahaPosition& g : p.grahas) {
      planets::Placement placed = planets::Place(g.place.longitude, p.ascendant.sign);
      benchmark::DoNotOptimize(placed);
    }
    planets::Placement ascendant = planets::Place(p.ascendant.longitude, p.ascendant.sign);
    benchmark::DoNotOptimize(ascendant);
  }
}
BENCHMARK(BM_Placements);

// The sixteen varga signs of the ten placements of a birth, one varga at a
// time (Placement::In): what holding them in every placement would add to
// BM_Placements.
void BM_VargasOneByOne(benchmark::State& state) {
  const std::vector<planets::Positions>& known = KnownPositions();
  std::size_t i = 0;
  for (auto _ : state) {
    const planets::Positions& p = known[i++ % known.size()];
    const auto all = [](const planets::Placement& place) {
      for (const zodiac::Varga varga : zodiac::kVargas) benchmark::DoNotOptimize(place.In(varga));
    };
    for (const planets::GrahaPosition& g : p.grahas) all(g.place);
    all(p.ascendant);
  }
}
BENCHMARK(BM_VargasOneByOne);

// The same, all sixteen of a placement at once (zodiac::SignsIn), as the
// tool's --vargas and the tables work them out: at most 2 µs a birth.
void BM_Vargas(benchmark::State& state) {
  const std::vector<planets::Positions>& known = KnownPositions();
  std::size_t i = 0;
  for (auto _ : state) {
    const planets::Positions& p = known[i++ % known.size()];
    for (const planets::GrahaPosition& g : p.grahas) benchmark::DoNotOptimize(zodiac::SignsIn(g.place.longitude));
    benchmark::DoNotOptimize(zodiac::SignsIn(p.ascendant.longitude));
  }
}
BENCHMARK(BM_Vargas);

}  // namespace

BENCHMARK_MAIN();
