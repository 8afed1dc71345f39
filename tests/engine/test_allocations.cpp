// A record reused birth after birth stops allocating once its strings have
// held their longest texts. This executable counts every allocation, so it
// is kept apart from the other tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <random>

#include "engine/Ephemeris.h"

namespace {
long gAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

// Births across the supported dates, places, zones and flags.
void Births(EngineState& s, const Clock& clock, int count) {
  std::mt19937 rng(5);
  const auto pick = [&](int lo, int hi) { return static_cast<std::int16_t>(lo + static_cast<int>(rng() % (hi - lo + 1))); };
  for (int i = 0; i < count; ++i) {
    s.BirthYear = pick(1901, 2050);
    s.BirthMonth = pick(1, 12);
    s.BirthDay = pick(1, 28);
    s.BirthHour = pick(0, 23);
    s.BirthMinute = pick(0, 59);
    s.ZoneHour = pick(0, 14);
    s.ZoneMinute = pick(0, 59);
    s.LongDeg = pick(0, 179);
    s.LongMin = pick(0, 59);
    s.LatDeg = pick(0, 89);
    s.LatMin = pick(0, 59);
    s.EastFlag = rng() % 2;
    s.NorthFlag = rng() % 2;
    s.DSTFlag = rng() % 2;
    s.ZoneAheadFlag = rng() % 2;
    CalcAscendant(s);
    CalcMoon(s, clock);
  }
}

TEST(Allocations, AReusedRecordAllocatesNothingOnceWarm) {
  const FixedClock clock({2026, 12, 12});
  EngineState s;
  const long before = gAllocations;
  Births(s, clock, 5000);  // the first pass gives each string its capacity
  ASSERT_GT(gAllocations, before);  // the tables and the longer texts at least
  const long warm = gAllocations;
  Births(s, clock, 5000);  // the same births again
  EXPECT_EQ(gAllocations - warm, 0);
}

}  // namespace
