// The atlas per keystroke, against the library's own query, and the one-off
// cost of reading and indexing it.
#include <benchmark/benchmark.h>

#include <geonames.h>

#include <iterator>
#include <string>

#include "platform/GeonamesAtlas.h"
#include "platform/ZoneAtPlace.h"

namespace {

// What is typed, in the language the atlas is set to: in Hindi, English as
// ever and the catalogue's names; in either, names in Indian scripts that
// are found by their Latin spelling (the first of them opens ICU and keys
// the names by sound, outside the timing).
struct Typed {
  const char* language;
  const char* text;
};
const Typed kTyped[] = {
    {"en", "P"}, {"en", "Pu"},   {"en", "Pune"}, {"en", "Lon"}, {"en", "New Y"}, {"en", "Pune, Maharashtra, India"},
    {"hi", "P"}, {"hi", "Pune"}, {"hi", "ब"},    {"hi", "बम्"}, {"hi", "बम्बई"}, {"hi", "दिल्ली, भारत"},
    {"en", "मुंबई"}, {"en", "சென்னை"}, {"hi", "मुंबई"}, {"hi", "प्रयागराज"}};

platform::GeonamesAtlas& Loaded(const char* language) {
  static platform::GeonamesAtlas english, hindi;
  platform::GeonamesAtlas& atlas = language[0] == 'e' ? english : hindi;
  atlas.SetLanguage(QString::fromLatin1(language));
  atlas.Load();
  return atlas;
}

// What the City box asks for on each keystroke: ten suggestions.
void BM_Suggest(benchmark::State& state) {
  const Typed& typed = kTyped[state.range(0)];
  platform::GeonamesAtlas& atlas = Loaded(typed.language);
  const QString text = QString::fromUtf8(typed.text);
  state.SetLabel(std::string(typed.language) + ": " + typed.text);
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Suggest(text, 10));
}
BENCHMARK(BM_Suggest)->DenseRange(0, std::size(kTyped) - 1)->Unit(benchmark::kMicrosecond);

// libgeonames' own search, for comparison.
void BM_LibraryQuery(benchmark::State& state) {
  const char* typed = kTyped[state.range(0)].text;  // the English ones
  state.SetLabel(typed);
  for (auto _ : state) {
    guint length = 0;
    gint* found = geonames_query_cities_sync(typed, GEONAMES_QUERY_DEFAULT, &length, nullptr, nullptr);
    benchmark::DoNotOptimize(found);
    g_free(found);
  }
}
BENCHMARK(BM_LibraryQuery)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Reading the 24,361 places and indexing them, once per run of the program:
// in English, and in Hindi with the catalogue's names.
void BM_LoadAtlas(benchmark::State& state) {
  const char* language = state.range(0) == 0 ? "en" : "hi";
  state.SetLabel(language);
  for (auto _ : state) {
    platform::GeonamesAtlas atlas;
    atlas.SetLanguage(QString::fromLatin1(language));
    benchmark::DoNotOptimize(atlas.Load());
  }
}
BENCHMARK(BM_LoadAtlas)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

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
