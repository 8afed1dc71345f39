// The engine against the reference engine, the straightforward evaluation it
// was before it was made fast (tests/engine/reference): whole births, and
// each public procedure at the edges of its truncations. OracleSlow runs a
// million births and is left out of the sanitizer build.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "OracleSupport.h"
#include "engine/Formulas.h"

namespace {

using engine::EngineFault;
using engine::EngineState;
using engine::FixedClock;
using oracle::Birth;

const FixedClock kToday({2026, 12, 12});
constexpr double kInfinity = std::numeric_limits<double>::infinity();

void CompareBirths(std::uint64_t seed, long supported, long extreme) {
  std::mt19937_64 rng(seed);
  oracle::Comparison comparison(kToday);
  for (long i = 0; i < supported; ++i) comparison.Check(oracle::SupportedBirth(rng), i % 97 == 0);
  for (long i = 0; i < extreme; ++i) comparison.Check(oracle::ExtremeBirth(rng), i % 7 == 0);
  EXPECT_EQ(comparison.failed(), 0) << comparison.Report();
}

// The series alone at T centuries from J2000.0: the supported years, the
// centuries around them where the angle addition is still used, and beyond.
void CompareSeries(std::uint64_t seed, long count) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> supported(-1.0, 0.51), near(-10.0, 10.0), far(-400.0, 800.0);
  std::vector<double> centuries{0.0, -0.0, 1e-9, -1e-9, 0.5, -0.99, 9.99, 10.0, 10.01, -10.0, -10.01, 1e6, -1e6};
  for (long i = 0; i < count; ++i) centuries.push_back(i % 10 == 0 ? far(rng) : i % 10 == 1 ? near(rng) : supported(rng));
  long differ = 0;
  double first = 0;
  for (double t : centuries) {
    const auto fast = engine::MoonSeries(t);
    const auto ref = reference::MoonSeries(t);
    const bool same = oracle::SameBits(fast.F, ref.F) && oracle::SameBits(fast.longitude, ref.longitude) &&
                      oracle::SameBits(fast.latitude, ref.latitude) && oracle::SameBits(fast.parallax, ref.parallax);
    if (!same && differ++ == 0) first = t;
  }
  EXPECT_EQ(differ, 0) << "first at T = " << first;
}

TEST(Oracle, SeededBirthsAgree) { CompareBirths(20240611, 20000, 2000); }

TEST(Oracle, MoonSeriesAgrees) { CompareSeries(17, 30000); }

TEST(OracleSlow, AMillionSeededBirthsAgree) {
  CompareBirths(19011231, 1000000, 50000);
  CompareSeries(18991231, 3000000);
}

// Places and moments at the edges of the input: the poles, Greenwich either
// way, the date line, universal time before 0h and after 24h, the first and
// last supported days and the J2000.0 epoch itself.
TEST(Oracle, EdgeBirthsAgree) {
  std::vector<Birth> births;
  const Birth base{6, 15, 1975, 12, 0, 5, 30, 77, 13, 28, 37, true, true, false, false};
  for (bool north : {true, false}) {
    Birth b = base;
    b.latDeg = 90;
    b.latMin = 0;
    b.north = north;
    births.push_back(b);
  }
  for (bool east : {true, false})
    for (std::int16_t deg : {0, 180}) {
      Birth b = base;
      b.lonDeg = deg;
      b.lonMin = 0;
      b.east = east;
      births.push_back(b);
    }
  for (bool dst : {false, true})
    for (bool ahead : {false, true}) {
      Birth early = base;  // 14 hours ahead at midnight: universal time is negative
      early.hour = 0;
      early.zoneHour = 14;
      early.zoneMinute = 0;
      early.dst = dst;
      early.zoneAhead = ahead;
      births.push_back(early);
      Birth late = early;  // 14:59 behind at 23:59, West: universal time past 38h
      late.hour = 23;
      late.minute = 59;
      late.zoneMinute = 59;
      late.east = false;
      births.push_back(late);
    }
  births.push_back({1, 1, 1901, 0, 0, 14, 59, 180, 0, 90, 0, true, false, true, true});
  births.push_back({12, 31, 2050, 23, 59, 14, 59, 180, 0, 90, 0, false, true, true, false});
  births.push_back({1, 1, 2000, 12, 0, 0, 0, 0, 0, 0, 0, false, true, false, false});  // T = 0 for the Moon
  births.push_back({2, 29, 2000, 12, 0, 0, 0, 0, 0, 0, 0, true, true, true, false});

  oracle::Comparison comparison(kToday);
  for (const Birth& b : births) {
    comparison.Check(b, true);
    comparison.Check(b);  // again on the record the first run left
  }
  EXPECT_EQ(comparison.failed(), 0) << comparison.Report();
}

// ---- The public procedures at the edges of their truncations ---------------

EngineState LoadedRecord(double julianDay) {
  EngineState s;
  reference::LoadMoonTables(s);
  s.JulianDayNumber = julianDay;
  return s;
}

// The double nearest x and its neighbours a few steps either way.
std::vector<double> Around(double x, int steps = 2) {
  std::vector<double> values{x};
  double up = x, down = x;
  for (int i = 0; i < steps; ++i) {
    up = std::nextafter(up, kInfinity);
    down = std::nextafter(down, -kInfinity);
    values.push_back(up);
    values.push_back(down);
  }
  return values;
}

// Longitudes on and beside every edge a longitude's outputs have: signs,
// nakshatras and their quarters, the sub-periods and sub-sub-periods within
// each nakshatra, the second of arc, and 0 and 360.
std::vector<double> EdgeLongitudes() {
  const EngineState s = LoadedRecord(2451545);
  std::vector<double> edges;
  const auto add = [&](double x) {
    for (double v : Around(x)) edges.push_back(v);
  };
  for (int k = 0; k <= 12; ++k) add(30.0 * k);
  for (int k = 0; k <= 27 * 4; ++k) add(k * 200 / 60.0);  // nakshatra quarters
  for (int k = 0; k <= 27; ++k) add(k * 800 / 60.0);
  // A nakshatra's lord runs its sub-periods in turn from its own; the
  // elapsed fraction of each sub-period's end, and inside every sub-period
  // the ends of its sub-sub-periods.
  for (int nakshatra = 0; nakshatra < 27; ++nakshatra) {
    const int lord = nakshatra % 9;
    double elapsed = 0;
    for (int b = 0; b < 9; ++b) {
      const int sub = (lord + b) % 9;
      const double span = s.DashaYears[sub] / 120;
      double inner = 0;
      for (int a = 0; a < 9; ++a) {
        inner += s.DashaYears[(sub + a) % 9] / 120;
        add((nakshatra + elapsed + span * inner) * 800 / 60);
      }
      elapsed += span;
    }
  }
  std::mt19937_64 rng(5);
  for (int i = 0; i < 2000; ++i) {  // the next second of arc, just short of it
    const double degrees = static_cast<double>(rng() % 360), minutes = static_cast<double>(rng() % 60);
    const double seconds = static_cast<double>(rng() % 60) + 1;
    add(degrees + minutes / 60 + seconds / 3600);
    add(degrees + (minutes + 1) / 60);
  }
  for (double x : {0.0, -0.0, 360.0, 359.9999999999, 29.99999999999, 1e-300, -1e-300, 365.0, 373.0, 375.0, -15.5,
                   1e300, 9e15, 2e16, std::numeric_limits<double>::quiet_NaN(), kInfinity})
    add(x);
  return edges;
}

struct LongitudeOutputs {
  std::string text = "before", nakshatra = "before", atBirth = "before", next = "before";
  engine::PeriodEnd end{-1, -1};
  std::string outcome = "done";
};

template <class Write>
LongitudeOutputs Outputs(EngineState s, double lambda, Write write) {
  LongitudeOutputs o;
  try {
    const auto end = write(s, lambda, o.text, o.nakshatra, o.atBirth, o.next);
    o.end = {end.lord, end.end};
  } catch (const EngineFault& fault) {
    o.outcome = fault.what();
  }
  return o;
}

// The tables as loaded and tables someone changed: the engine reads either
// from the record.
std::vector<EngineState> LoadedAndChangedRecords(double julianDay) {
  std::vector<EngineState> records(2, LoadedRecord(julianDay));
  records[1].SignAbbrevs.resize(30);
  records[1].DashaLords = "KeVeSuMoMaRaJuSa";
  records[1].NakshatraNames[26] = "Revati ";
  return records;
}

TEST(Oracle, LongitudeOutputsAtEveryEdge) {
  int checked = 0;
  const std::vector<double> longitudes = EdgeLongitudes();
  for (double julianDay : {2451545.0, 2415385.5, 2470172.0, 0.0}) {
    for (const EngineState& s : LoadedAndChangedRecords(julianDay)) {
      for (double lambda : longitudes) {
        const auto fast = Outputs(s, lambda, engine::WriteLongitudeOutputs);
        const auto ref = Outputs(s, lambda, reference::WriteLongitudeOutputs);
        ASSERT_EQ(fast.outcome, ref.outcome) << lambda;
        ASSERT_EQ(fast.text, ref.text) << lambda;
        ASSERT_EQ(fast.nakshatra, ref.nakshatra) << lambda;
        ASSERT_EQ(fast.atBirth, ref.atBirth) << lambda;
        ASSERT_EQ(fast.next, ref.next) << lambda;
        ASSERT_EQ(fast.end.lord, ref.end.lord) << lambda;
        ASSERT_TRUE(oracle::SameBits(fast.end.end, ref.end.end)) << lambda;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 80000);
}

std::string Formatted(std::string (*format)(const EngineState&, double), const EngineState& s, double x) {
  try {
    return format(s, x);
  } catch (const EngineFault& fault) {
    return std::string("fault: ") + fault.what();
  }
}

TEST(Oracle, FormatLongitudeAtEveryEdgeAndWithAnyAbbreviations) {
  EngineState s = LoadedRecord(0);
  // The abbreviations come from the record; a short or empty list leaves
  // the later signs without one.
  for (const char* abbrevs : {"AriTauGemCanLeoVirLibScoSagCapAquPis", "AriTau", "", "AriTauGemCanLeoVirLibScoSagCapAquPisXy"}) {
    s.SignAbbrevs = abbrevs;
    for (double x : EdgeLongitudes()) {
      for (double lon : {x, -x, 3 * x}) {
        ASSERT_EQ(Formatted(engine::FormatLongitude, s, lon), Formatted(reference::FormatLongitude, s, lon))
            << lon << " with " << abbrevs;
      }
    }
  }
}

std::string DateText(std::string (*convert)(double), double x) {
  try {
    return convert(x);
  } catch (const EngineFault& fault) {
    return std::string("fault: ") + fault.what();
  }
}

TEST(Oracle, DayNumberToDateAtMidnightsAndCalendarEdges) {
  std::vector<double> days;
  for (double jd : {2415385.0, 2415020.0, 2451544.0, 2451604.0, 2451605.0, 2470172.0, 2299160.0, 0.0, -1.0,
                    1999999.0, 9999999.0, 10000000.0})
    for (double v : Around(jd + 0.5, 3)) days.push_back(v);
  std::mt19937_64 rng(3);
  for (int i = 0; i < 3000; ++i) {
    const double jd = 2415000 + static_cast<double>(rng() % 60000);
    for (double v : Around(jd + 0.5, 1)) days.push_back(v);
    days.push_back(jd + static_cast<double>(rng() % 1000) / 1000);
  }
  for (double x : {1e15, 9e15, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN()}) days.push_back(x);
  for (double x : days) ASSERT_EQ(DateText(engine::DayNumberToDate, x), DateText(reference::DayNumberToDate, x)) << x;
}

// The day number of a month, day and year, or nothing where it faults.
std::optional<double> JulianDay(double (*calc)(double, double, double), const std::array<double, 3>& date) {
  try {
    return calc(date[0], date[1], date[2]);
  } catch (const EngineFault&) {
    return std::nullopt;
  }
}

// Whole dates of any size take integer arithmetic, anything else the doubles:
// both give what the reference gives.
TEST(Oracle, CalcJulianDayForAnyNumbers) {
  std::mt19937_64 rng(23);
  std::uniform_int_distribution<int> month(-30, 30), day(-40, 40), year(-40000, 40000);
  std::vector<std::array<double, 3>> dates;
  for (int i = 0; i < 20000; ++i) dates.push_back({double(month(rng)), double(day(rng)), double(year(rng))});
  for (double big : {1e9, -1e9, 1e9 + 1, 123456789012.0, 1e15, 9e15, -9e15, 1e300})
    dates.push_back({3, 1, big}), dates.push_back({big, 1, 2000}), dates.push_back({3, big, 2000});
  for (double part : {0.5, -0.5, 0.25, 1e-9})
    dates.push_back({3 + part, 1, 2000}), dates.push_back({3, 1 + part, 2000}), dates.push_back({3, 1, 2000 + part});
  dates.push_back({10, 4, 1582}), dates.push_back({10, 15, 1582}), dates.push_back({-0.0, -0.0, -0.0});
  for (const auto& date : dates) {
    const auto& [m, d, y] = date;
    const auto fast = JulianDay(engine::CalcJulianDay, date), ref = JulianDay(reference::CalcJulianDay, date);
    ASSERT_EQ(fast.has_value(), ref.has_value()) << m << "/" << d << "/" << y;
    if (fast) {
      ASSERT_TRUE(oracle::SameBits(*fast, *ref)) << m << "/" << d << "/" << y << ": " << *fast << " " << *ref;
    }
  }
}

// Today's date comes as ints and takes the integers throughout, whatever
// the ints: the same day number as the doubles give.
TEST(Oracle, JulianDayNumberOfAnyInts) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  std::mt19937_64 rng(29);
  std::vector<std::array<int, 3>> dates;
  for (int a : {kMin, -1, 0, 1, 2, 12, 13, 1582, 1000000000, kMax})
    for (int b : {kMin, 0, 1, 15, 31, kMax}) {
      dates.push_back({a, b, 2026});
      dates.push_back({2, b, a});
      dates.push_back({a, 1, b});
    }
  for (int i = 0; i < 20000; ++i)
    dates.push_back({static_cast<int>(rng()), static_cast<int>(rng()), static_cast<int>(rng() % 20001) - 10000});
  for (const auto& [m, d, y] : dates) {
    const double fast = engine::detail::JulianDayNumber(m, d, y);
    const double ref = reference::CalcJulianDay(m, d, y);
    ASSERT_TRUE(oracle::SameBits(fast, ref)) << m << "/" << d << "/" << y << ": " << fast << " " << ref;
  }
}

// The sub-period ends of every lord's period, as fractions still to run,
// and beside them; then values outside 0..1.
std::vector<double> EdgeRemainders(const EngineState& s, int lord) {
  std::vector<double> values;
  double elapsed = 0;
  for (int k = 0; k < 9; ++k) {
    elapsed += s.DashaYears[(lord + k) % 9] / 120;
    for (double v : Around(1 - elapsed)) values.push_back(v);
  }
  for (double x : {1.0, 0.0, -0.0, -0.5, 1.5, 1e-17, std::numeric_limits<double>::quiet_NaN()}) values.push_back(x);
  return values;
}

template <class F>
std::string Lord(F lordOf) {
  try {
    return std::to_string(lordOf());
  } catch (const EngineFault& fault) {
    return std::string("fault: ") + fault.what();
  }
}

TEST(Oracle, SubPeriodLordsAtEveryEnd) {
  EngineState standard = LoadedRecord(0);
  EngineState empty;  // no tables loaded: every period is zero long
  EngineState odd = standard;
  odd.DashaYears = {1, 2, 3, 4, 5, 6, 7, 8, 9.5, 0};
  for (const EngineState* s : {&standard, &empty, &odd}) {
    for (int lord = -1; lord <= 10; ++lord) {
      for (double r : EdgeRemainders(standard, (lord + 9) % 9)) {
        ASSERT_EQ(Lord([&] { return engine::BhuktiLord(*s, r, lord); }),
                  Lord([&] { return reference::BhuktiLord(*s, r, lord); }))
            << r << " lord " << lord;
        ASSERT_EQ(Lord([&] { return engine::AntaraLord(*s, r, lord); }),
                  Lord([&] { return reference::AntaraLord(*s, r, lord); }))
            << r << " lord " << lord;
      }
    }
  }
}

std::string Lords(std::string (*lordsAt)(const EngineState&, double, int), const EngineState& s, double elapsed,
                  int lord) {
  try {
    return lordsAt(s, elapsed, lord);
  } catch (const EngineFault& fault) {
    return std::string("fault: ") + fault.what();
  }
}

// Past one whole cycle the engine takes the cycle as repeating, where the
// reference walked off its end and named the first lord three times: there
// the reference is asked for the same day of the cycle.
double WithinTheCycle(const EngineState& s, double elapsed) {
  double cycle = 0;
  for (int k = 0; k < 9; ++k) cycle += 365.25 * s.DashaYears[k];
  return std::isfinite(elapsed) && elapsed >= cycle ? std::fmod(elapsed, cycle) : elapsed;
}

TEST(Oracle, PeriodLordsAtEveryEndAndPastTheCycle) {
  EngineState standard = LoadedRecord(0);
  EngineState odd = standard;
  odd.DashaYears[4] = 7.5;
  odd.DashaLords = "KeVeSu";  // the later lords have no abbreviation
  for (const EngineState* s : {&standard, &odd}) {
    for (int lord = -1; lord <= 10; ++lord) {
      std::vector<double> elapsed;
      double end = 0;
      for (int k = 0; k < 9; ++k) {
        const int major = ((lord % 9) + 9 + k) % 9;
        const double years = s->DashaYears[major];
        // inside this period: the ends of its sub-periods
        double inner = 0;
        for (int b = 0; b < 9; ++b) {
          inner += s->DashaYears[(major + b) % 9] / 120;
          for (double v : Around(end + 365.25 * years * inner, 1)) elapsed.push_back(v);
        }
        end += 365.25 * years;
        for (double v : Around(end)) elapsed.push_back(v);
      }
      for (double x : {0.0, -0.0, -1.0, -43830.0, -43831.5, 43830.0, 43831.0, 1e6, -1e6, 1e17, -1e17,
                       std::numeric_limits<double>::quiet_NaN(), kInfinity})
        elapsed.push_back(x);
      for (double x : elapsed) {
        ASSERT_EQ(Lords(engine::PeriodLordsAt, *s, x, lord),
                  Lords(reference::PeriodLordsAt, *s, WithinTheCycle(*s, x), lord))
            << x << " lord " << lord;
      }
    }
  }
}

TEST(Oracle, BalanceDifferenceAtHalvesAndAcrossLords) {
  const EngineState s = LoadedRecord(0);
  std::mt19937_64 rng(9);
  std::vector<double> gaps;
  for (double g : {0.0, 0.5, 1.5, 2.5, 29.5, 30.0, 30.5, 365.0, 365.25, 365.5, 730.5, 2556.75, 7305.0, 43830.0})
    for (double v : Around(g, 1)) gaps.push_back(v);
  for (int i = 0; i < 2000; ++i) gaps.push_back(static_cast<double>(rng() % 8000000) / 64);
  for (double gap : gaps) {
    for (int geoLord = 0; geoLord < 9; ++geoLord) {
      for (int topoLord : {geoLord, (geoLord + 1) % 9, (geoLord + 8) % 9}) {
        const engine::PeriodEnd geo{geoLord, 2451545.25}, topo{topoLord, 2451545.25 + gap};
        const reference::PeriodEnd refGeo{geo.lord, geo.end}, refTopo{topo.lord, topo.end};
        ASSERT_EQ(engine::BalanceDifference(s, geo, topo), reference::BalanceDifference(s, refGeo, refTopo))
            << gap << " lords " << geoLord << " " << topoLord;
        ASSERT_EQ(engine::BalanceDifference(s, topo, geo), reference::BalanceDifference(s, refTopo, refGeo))
            << gap << " lords " << topoLord << " " << geoLord;
      }
    }
  }
}

// LoadMoonTables leaves the tables as they always were, whatever the record
// held before: nothing, the tables already, or tables someone changed.
TEST(Oracle, TablesAreRestoredWhateverTheRecordHeld) {
  std::vector<EngineState> records(5);
  reference::LoadMoonTables(records[1]);
  records[2] = records[1];
  records[2].NakshatraNames[13] = "Chitra ";
  records[2].NakshatraNames[27] = "extra";
  records[3] = records[1];
  records[3].DashaYears[9] = 1;
  records[3].DashaLords = "KeVe";
  records[4] = records[1];
  records[4].SignAbbrevs.clear();
  records[4].NakshatraNames[0].clear();
  for (const EngineState& before : records) {
    EngineState fast = before, ref = before;
    engine::LoadMoonTables(fast);
    reference::LoadMoonTables(ref);
    EXPECT_EQ(oracle::Differences(fast, ref), "");
  }
}

}  // namespace
