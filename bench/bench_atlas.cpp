// The atlas per keystroke, against the library's own query, and the one-off
// cost of reading and indexing it.
#include <benchmark/benchmark.h>

#include <geonames.h>

#include "platform/GeonamesAtlas.h"
#include "platform/ZoneAtPlace.h"

namespace {

const char* const kTyped[] = {"P", "Pu", "Pune", "Lon", "New Y", "Pune, Maharashtra, India"};

platform::GeonamesAtlas& Loaded() {
  static platform::GeonamesAtlas atlas;
  atlas.Load();
  return atlas;
}

// What the City box asks for on each keystroke: ten suggestions.
void BM_Suggest(benchmark::State& state) {
  platform::GeonamesAtlas& atlas = Loaded();
  const QString typed = QString::fromUtf8(kTyped[state.range(0)]);
  state.SetLabel(kTyped[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Suggest(typed, 10));
}
BENCHMARK(BM_Suggest)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// libgeonames' own search, for comparison.
void BM_LibraryQuery(benchmark::State& state) {
  const char* typed = kTyped[state.range(0)];
  state.SetLabel(typed);
  for (auto _ : state) {
    guint length = 0;
    gint* found = geonames_query_cities_sync(typed, GEONAMES_QUERY_DEFAULT, &length, nullptr, nullptr);
    benchmark::DoNotOptimize(found);
    g_free(found);
  }
}
BENCHMARK(BM_LibraryQuery)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Reading the 24,361 places and indexing them, once per run of the program.
void BM_LoadAtlas(benchmark::State& state) {
  for (auto _ : state) {
    platform::GeonamesAtlas atlas;
    benchmark::DoNotOptimize(atlas.Load());
  }
}
BENCHMARK(BM_LoadAtlas)->Unit(benchmark::kMillisecond);

// Choosing a place, or changing the date while one stands.
void BM_ZoneAtPlace(benchmark::State& state) {
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::FindZoneAtPlace("America/New_York", -74.006, QDate(1901, 1, 1).addDays(day),
                                                       QTime(2, 30)));
    day = (day + 97) % 54000;
  }
}
BENCHMARK(BM_ZoneAtPlace)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
