#include <gtest/gtest.h>

#include "engine/Ephemeris.h"
#include "zodiac/Zodiac.h"

using namespace engine;

namespace {

EngineState Tables(double julianDay = 2451545) {
  EngineState s;
  LoadMoonTables(s);
  s.JulianDayNumber = julianDay;
  return s;
}

struct Outputs {
  std::string text, nakshatra, atBirth, next;
  PeriodEnd end;
};

Outputs At(EngineState& s, double lambda) {
  Outputs o;
  o.end = WriteLongitudeOutputs(s, lambda, o.text, o.nakshatra, o.atBirth, o.next);
  return o;
}

// The record's tables, as they have always read, are the zodiac's.
TEST(Tables, AsLoaded) {
  const EngineState s = Tables();
  EXPECT_EQ(s.DashaLords, "KeVeSuMoMaRaJuSaMe");
  EXPECT_EQ(s.SignAbbrevs, "AriTauGemCanLeoVirLibScoSagCapAquPis");
  double total = 0;
  for (double y : s.DashaYears) total += y;
  EXPECT_EQ(total, 120);
  EXPECT_EQ(s.DashaYears[9], 0);
  for (int lord = 0; lord < 9; ++lord) {
    EXPECT_EQ(s.DashaLords.substr(2 * lord, 2), zodiac::Abbrev(zodiac::DashaLord(lord)));
    EXPECT_EQ(s.DashaYears[lord], zodiac::kDashaYears[lord]);
  }
  for (int k = 0; k < 27; ++k) EXPECT_EQ(s.NakshatraNames[k], zodiac::Name(zodiac::NakshatraAt(k)));
  EXPECT_EQ(s.NakshatraNames[0], "Ashwini");
  EXPECT_EQ(s.NakshatraNames[26], "Revati");
  EXPECT_EQ(s.NakshatraNames[27], "");
}

TEST(Dasha, WorkedExampleAtFortyFiveDegrees) {
  EngineState s = Tables();
  const Outputs o = At(s, 45);
  EXPECT_EQ(o.nakshatra, "Rohini");
  EXPECT_EQ(o.atBirth, "Mo/Ju/Ve");
  EXPECT_EQ(o.end.lord, 3);
  EXPECT_DOUBLE_EQ(o.end.end, 2453827.8125);  // balance of 2282.8125 days
  EXPECT_EQ(o.next, "Ma/Ma  (M/D/Y) 4/2/2006");
  EXPECT_EQ(o.text, "15\u00B0 0' 0\" Tau");
  // The same as values: Moon, Jupiter, Venus.
  const BirthPeriods p = PeriodsAtBirth(s, 45);
  EXPECT_EQ(p.lords, (PeriodLords{3, 6, 1}));
  EXPECT_EQ(p.end, o.end.end);
}

TEST(Dasha, NakshatraEdges) {
  struct Case {
    double lambda;
    const char* nakshatra;
    const char* atBirth;
    int lord;
  };
  const Case cases[] = {
      {0, "Ashwini", "Ke/Ke/Ke", 0},           // r = 1: the whole seven years ahead
      {40.0 / 3, "Bharani", "Ve/Ve/Ve", 1},    // exactly 13 degrees 20 minutes
      {359.99, "Revati", "Me/Sa/Ju", 8},       // index 26 reduces to lord 8; Sa closes its period
  };
  for (const auto& c : cases) {
    EngineState s = Tables();
    const Outputs o = At(s, c.lambda);
    EXPECT_EQ(o.nakshatra, c.nakshatra) << c.lambda;
    EXPECT_EQ(o.atBirth, c.atBirth) << c.lambda;
    EXPECT_EQ(o.end.lord, c.lord) << c.lambda;
  }
  EngineState s = Tables(0);
  EXPECT_DOUBLE_EQ(At(s, 0).end.end, 2556.75);
}

TEST(Dasha, IndexPastTheNamesFaultsAfterTheTextIsWritten) {
  EngineState s = Tables();
  const Outputs ok = At(s, 365);  // index 27 exists and is empty
  EXPECT_EQ(ok.nakshatra, "");
  std::string text, nakshatra = "before", atBirth, next;
  EXPECT_THROW(WriteLongitudeOutputs(s, 375, text, nakshatra, atBirth, next), EngineFault);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(nakshatra, "before");
}

TEST(BhuktiLord, ABoundaryBelongsToTheNextSubPeriod) {
  const EngineState s = Tables();
  // Stand exactly at the end of a sub-period: find a lord and a number of
  // sub-periods whose end survives the trip through `remaining` unrounded.
  int found = 0;
  for (int lord = 0; lord < 9; ++lord) {
    double elapsed = 0;
    int k = lord;
    for (int n = 1; n < 9; ++n) {
      elapsed += s.DashaYears[k] / 120;
      k = (k + 1) % 9;
      const double remaining = 1 - elapsed;
      if (1 - remaining != elapsed) continue;
      ++found;
      EXPECT_EQ(BhuktiLord(s, remaining, lord), k) << "lord " << lord << " after " << n;
      EXPECT_EQ(BhuktiLord(s, remaining + 1e-9, lord), (k + 8) % 9) << "lord " << lord << " after " << n;
    }
  }
  EXPECT_GT(found, 0);
  EXPECT_EQ(BhuktiLord(s, -0.5, 4), 4);  // past the end: the walk comes round to the lord
}

TEST(DayNumberToDate, Conversions) {
  EXPECT_EQ(DayNumberToDate(2451545), "(M/D/Y) 1/1/2000");
  EXPECT_EQ(DayNumberToDate(2453827.8125), "(M/D/Y) 4/2/2006");
  EXPECT_EQ(DayNumberToDate(2415386), "(M/D/Y) 1/1/1901");
  EXPECT_EQ(DayNumberToDate(2470172), "(M/D/Y) 12/31/2050");
}

TEST(PeriodLordsAt, BeforeTheEndOfTheBirthPeriodStartsWithTheBirthLord) {
  const EngineState s = Tables();
  // Born in Mo's period; the count starts at the next lord, Ma.
  EXPECT_EQ(PeriodLordsAt(s, -100, 4).substr(0, 2), "Mo");
  EXPECT_EQ(PeriodLordsAt(s, 0, 4), "Ma/Ma/Ma");
  EXPECT_EQ(PeriodLordsAt(s, 365.25 * 7, 4), "Ra/Ra/Ra");
}

// Past the end of one 120-year cycle the periods come round again: the same
// day of the cycle gives the same lords, a whole number of cycles on.
TEST(PeriodLordsAt, PastTheCycleItRepeats) {
  const EngineState s = Tables();
  const double kCycle = 43830;
  struct Case {
    double elapsed;  // days into the cycle
    const char* lords;
  };
  const Case cases[] = {
      {0, "Ma/Ma/Ma"},
      {365.25 * 7, "Ra/Ra/Ra"},             // the second major period begins
      {365.25 * 7 - 0.5, "Ma/Mo/Su"},       // the last half day of the first
      {kCycle - 1, "Mo/Su/Ve"},             // the last day of the cycle
      {12345.678, nullptr},
  };
  for (const Case& c : cases) {
    const std::string within = PeriodLordsAt(s, c.elapsed, 4);
    if (c.lords) {
      EXPECT_EQ(within, c.lords) << c.elapsed;
    }
    for (double cycles : {1.0, 2.0, 10.0, 1000.0})
      EXPECT_EQ(PeriodLordsAt(s, c.elapsed + cycles * kCycle, 4), within) << c.elapsed << " + " << cycles << " cycles";
  }
}

TEST(BalanceDifference, Texts) {
  const EngineState s = Tables();
  struct Case {
    PeriodEnd geo, topo;
    const char* text;
  };
  const Case cases[] = {
      {{3, 1000}, {3, 1017}, "17 days"},
      {{3, 1000}, {3, 1045}, "1 month(s) 15 days"},
      {{3, 1000}, {3, 1016.5}, "16 days"},                     // halves to even
      {{3, 1000}, {3, 1017.5}, "18 days"},
      {{3, 1000}, {3, 1400}, "1 year 1 month(s) 4 days"},
      {{3, 1000}, {3, 2000}, "2 year 8 month(s) 29 days"},     // every year subtracted
      {{3, 1000}, {4, 1100}, "6 year 8 month(s) 25 days"},     // 7 years of Ma less 100 days
      {{4, 1000}, {3, 1100}, "6 year 8 month(s) 25 days"},     // |7 years of Ma - 100|
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BalanceDifference(s, c.geo, c.topo), c.text) << c.geo.end << " " << c.topo.end;
  }
}

TEST(CalcMoon, PeriodsTodayFollowTheClock) {
  EngineState a, b;
  for (EngineState* s : {&a, &b}) {
    s->BirthMonth = 1;
    s->BirthDay = 1;
    s->BirthYear = 2000;
    s->BirthHour = 12;
    s->NorthFlag = true;
  }
  CalcMoon(a, FixedClock({2001, 1, 1}));
  CalcMoon(b, FixedClock({2040, 1, 1}));
  EXPECT_EQ(a.MoonNextDasha, b.MoonNextDasha);
  EXPECT_NE(a.MoonPeriodsNow, b.MoonPeriodsNow);
}

// A birth in 1903 read in 2026: more than a cycle after the major period
// that follows the birth began, so today lies in the cycle's second round,
// exactly 43830 days after the same day of the first.
TEST(CalcMoon, PeriodsTodayMoreThanACycleAfterTheBirth) {
  EngineState later, earlier;
  for (EngineState* s : {&later, &earlier}) {
    s->BirthMonth = 7;
    s->BirthDay = 1;
    s->BirthYear = 1903;
    s->BirthHour = 12;
    s->ZoneHour = 5;
    s->ZoneMinute = 30;
    s->LongDeg = 77;
    s->EastFlag = true;
    s->LatDeg = 28;
    s->NorthFlag = true;
  }
  CalcMoon(later, FixedClock({2026, 12, 12}));
  CalcMoon(earlier, FixedClock({1906, 12, 12}));
  ASSERT_EQ(later.MoonNextDasha, "Mo/Mo  (M/D/Y) 4/27/1904");
  EXPECT_EQ(later.MoonPeriodsNow, earlier.MoonPeriodsNow);
  EXPECT_EQ(later.MoonPeriodsNow.substr(0, 5), "Mo/Ra");  // 2 years 7 months into the Moon's 10
  EXPECT_EQ(later.TopoMoonPeriodsNow, earlier.TopoMoonPeriodsNow);
}

}  // namespace
