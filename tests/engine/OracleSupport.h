// Running the engine and the reference engine side by side on the same
// births, and comparing the two records they leave. Shared by the oracle
// tests and by nothing else.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/EngineState.h"
#include "engine/Ephemeris.h"
#include "engine/Texts.h"
#include "reference/ReferenceEngine.h"
#include "zodiac/Zodiac.h"

namespace oracle {

using engine::EngineState;

// Every number the engine writes, each to be the same double as the
// reference's, bit for bit (the command-line tool prints -0 and 0
// differently, and prints every digit).
struct NumberField {
  const char* name;
  double EngineState::*field;
};
inline constexpr NumberField kNumbers[] = {
    {"DegToRad", &EngineState::DegToRad},
    {"RadToDeg", &EngineState::RadToDeg},
    {"LocalHours", &EngineState::LocalHours},
    {"ZoneHours", &EngineState::ZoneHours},
    {"Longitude", &EngineState::Longitude},
    {"Latitude", &EngineState::Latitude},
    {"UniversalHours", &EngineState::UniversalHours},
    {"JulianDayNumber", &EngineState::JulianDayNumber},
    {"Centuries", &EngineState::Centuries},
    {"Ayanamsa", &EngineState::Ayanamsa},
    {"Ramc", &EngineState::Ramc},
    {"Obliquity", &EngineState::Obliquity},
    {"Ascendant", &EngineState::Ascendant},
    {"GreenwichSidereal", &EngineState::GreenwichSidereal},
    {"MoonCenturies", &EngineState::MoonCenturies},
    {"MoonAyanamsa", &EngineState::MoonAyanamsa},
    {"MoonObliquity", &EngineState::MoonObliquity},
    {"MoonLongitude", &EngineState::MoonLongitude},
    {"MoonRightAscension", &EngineState::MoonRightAscension},
    {"MoonDeclination", &EngineState::MoonDeclination},
    {"TopoMoonLongitude", &EngineState::TopoMoonLongitude},
};

// The thirteen texts, then the tables; all must be identical.
struct TextField {
  const char* name;
  std::string EngineState::*field;
};
inline constexpr TextField kTexts[] = {
    {"AscendantText", &EngineState::AscendantText},
    {"MoonLongitudeText", &EngineState::MoonLongitudeText},
    {"MoonNakshatra", &EngineState::MoonNakshatra},
    {"MoonPeriodsAtBirth", &EngineState::MoonPeriodsAtBirth},
    {"MoonNextDasha", &EngineState::MoonNextDasha},
    {"TopoMoonLongitudeText", &EngineState::TopoMoonLongitudeText},
    {"TopoMoonNakshatra", &EngineState::TopoMoonNakshatra},
    {"TopoMoonPeriodsAtBirth", &EngineState::TopoMoonPeriodsAtBirth},
    {"TopoMoonNextDasha", &EngineState::TopoMoonNextDasha},
    {"DashaBalanceDifference", &EngineState::DashaBalanceDifference},
    {"MoonPeriodsNow", &EngineState::MoonPeriodsNow},
    {"TopoMoonPeriodsNow", &EngineState::TopoMoonPeriodsNow},
    {"MoonSign", &EngineState::MoonSign},
    {"SignAbbrevs", &EngineState::SignAbbrevs},
    {"DashaLords", &EngineState::DashaLords},
};

inline bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The differences between the two records, one per line; empty when they agree.
inline std::string Differences(const EngineState& fast, const EngineState& ref) {
  std::ostringstream out;
  out.precision(17);
  for (const auto& f : kNumbers) {
    if (!SameBits(fast.*f.field, ref.*f.field)) out << f.name << ": " << fast.*f.field << " != " << ref.*f.field << '\n';
  }
  for (const auto& f : kTexts) {
    if (fast.*f.field != ref.*f.field) out << f.name << ": \"" << fast.*f.field << "\" != \"" << ref.*f.field << "\"\n";
  }
  for (std::size_t i = 0; i < fast.DashaYears.size(); ++i) {
    if (!SameBits(fast.DashaYears[i], ref.DashaYears[i])) out << "DashaYears[" << i << "]\n";
  }
  for (std::size_t i = 0; i < fast.NakshatraNames.size(); ++i) {
    if (fast.NakshatraNames[i] != ref.NakshatraNames[i]) out << "NakshatraNames[" << i << "]\n";
  }
  return out.str();
}

// What the engine's values say against the reference's texts: each value,
// written by the texts' adapter, gives the text the reference wrote, and a
// value is there exactly where its text is (written with it, it survives a
// fault with it). The pada, in no text, is the zodiac's for the longitude
// when the calculation ran to its end. One line per difference.
inline std::string ValueDifferences(const EngineState& fast, const EngineState& ref, bool finished) {
  std::ostringstream out;
  const auto text = [](auto write, const auto& value, std::string_view table) {
    std::string t;
    write(t, value, table);
    return t;
  };
  const auto sign = [&out](const char* name, const std::optional<zodiac::Sign>& value, const std::string& text) {
    const bool ends = value && text.ends_with(zodiac::Abbrev(*value));
    if (value ? !ends : !(text.empty() || text.ends_with("\" "))) out << name << " and its sign\n";
  };
  sign("AscendantText", fast.AscendantSign, ref.AscendantText);

  struct Moon {
    const char* name;
    const engine::MoonValues& values;
    double longitude;
    const std::string &longitudeText, &nakshatra, &atBirth, &next, &now;
  };
  const Moon moons[] = {
      {"Moon", fast.MoonOutputs, ref.MoonLongitude, ref.MoonLongitudeText, ref.MoonNakshatra,
       ref.MoonPeriodsAtBirth, ref.MoonNextDasha, ref.MoonPeriodsNow},
      {"TopoMoon", fast.TopoMoonOutputs, ref.TopoMoonLongitude, ref.TopoMoonLongitudeText, ref.TopoMoonNakshatra,
       ref.TopoMoonPeriodsAtBirth, ref.TopoMoonNextDasha, ref.TopoMoonPeriodsNow},
  };
  for (const Moon& m : moons) {
    const engine::MoonValues& v = m.values;
    sign(m.name, v.sign, m.longitudeText);
    if (v.nakshatra ? ref.NakshatraNames[static_cast<std::size_t>(v.nakshatra->index)] != m.nakshatra
                    : !m.nakshatra.empty())
      out << m.name << "Nakshatra and its place\n";
    if (finished && (!v.nakshatra || *v.nakshatra != zodiac::NakshatraOf(m.longitude)))
      out << m.name << " pada\n";
    if (v.periodsAtBirth ? text(engine::WriteLords, *v.periodsAtBirth, ref.DashaLords) != m.atBirth
                         : !m.atBirth.empty())
      out << m.name << "PeriodsAtBirth and its lords\n";
    if (v.nextDasha ? text(engine::WriteNextDasha, *v.nextDasha, ref.DashaLords) != m.next : !m.next.empty())
      out << m.name << "NextDasha and its lord and day\n";
    if (v.periodsNow ? text(engine::WriteLords, *v.periodsNow, ref.DashaLords) != m.now : !m.now.empty())
      out << m.name << "PeriodsNow and its lords\n";
  }
  std::string balance;
  if (fast.DashaBalanceSpan) engine::WriteBalanceDifference(balance, *fast.DashaBalanceSpan);
  if (balance != ref.DashaBalanceDifference) out << "DashaBalanceDifference and its span\n";
  if ((fast.MoonSignValue ? std::string(engine::MoonSignText(*fast.MoonSignValue)) : "") != ref.MoonSign)
    out << "MoonSign and its sign\n";
  return out.str();
}

// The input fields of one birth.
struct Birth {
  std::int16_t month, day, year, hour, minute, zoneHour, zoneMinute, lonDeg, lonMin, latDeg, latMin;
  bool east, north, dst, zoneAhead;

  void Into(EngineState& s) const {
    s.BirthMonth = month;
    s.BirthDay = day;
    s.BirthYear = year;
    s.BirthHour = hour;
    s.BirthMinute = minute;
    s.ZoneHour = zoneHour;
    s.ZoneMinute = zoneMinute;
    s.LongDeg = lonDeg;
    s.LongMin = lonMin;
    s.LatDeg = latDeg;
    s.LatMin = latMin;
    s.EastFlag = east;
    s.NorthFlag = north;
    s.DSTFlag = dst;
    s.ZoneAheadFlag = zoneAhead;
  }

  std::string Describe() const {
    std::ostringstream out;
    out << month << '/' << day << '/' << year << ' ' << hour << ':' << minute << " zone " << zoneHour << ':'
        << zoneMinute << (zoneAhead ? " ahead" : "") << (dst ? " DST" : "") << ' ' << lonDeg << '\'' << lonMin
        << (east ? "E " : "W ") << latDeg << '\'' << latMin << (north ? 'N' : 'S');
    return out.str();
  }
};

// A birth the desktop program accepts: a real date from 1901 to 2050, a
// zone up to 14:59, and places up to 180 degrees East or West and 90 North
// or South.
inline Birth SupportedBirth(std::mt19937_64& rng) {
  const auto pick = [&](int lo, int hi) { return static_cast<std::int16_t>(lo + static_cast<int>(rng() % (hi - lo + 1))); };
  Birth b{};
  b.year = pick(1901, 2050);
  b.month = pick(1, 12);
  do b.day = pick(1, 31);
  while (!engine::IsRealDate({b.year, b.month, b.day}));
  b.hour = pick(0, 23);
  b.minute = pick(0, 59);
  b.zoneHour = pick(0, 14);
  b.zoneMinute = rng() % 2 ? pick(0, 59) : static_cast<std::int16_t>(15 * pick(0, 3));
  b.lonDeg = pick(0, 180);
  b.lonMin = b.lonDeg == 180 ? 0 : pick(0, 59);
  b.latDeg = pick(0, 90);
  b.latMin = b.latDeg == 90 ? 0 : pick(0, 59);
  const auto bits = rng();
  b.east = bits & 1;
  b.north = bits & 2;
  b.dst = (bits & 12) == 0;  // one birth in four
  b.zoneAhead = (bits & 48) == 0;
  return b;
}

// Any 16-bit values at all: the engine must fault where the reference does.
inline Birth ExtremeBirth(std::mt19937_64& rng) {
  static constexpr std::int16_t kEdges[] = {-32768, -1, 0, 1, 12, 59, 60, 90, 180, 1901, 2050, 32767};
  const auto any = [&] {
    return rng() % 2 ? kEdges[rng() % std::size(kEdges)] : static_cast<std::int16_t>(rng());
  };
  Birth b{any(), any(), any(), any(), any(), any(), any(), any(), any(), any(), any(), false, false, false, false};
  const auto bits = rng();
  b.east = bits & 1;
  b.north = bits & 2;
  b.dst = bits & 4;
  b.zoneAhead = bits & 8;
  return b;
}

// The Calculate command's two steps, each on its own as the desktop program
// runs them, for either engine.
struct Engine {
  void (*ascendant)(EngineState&);
  void (*moon)(EngineState&, const engine::Clock&);
};
inline constexpr Engine kFast{engine::CalcAscendant, engine::CalcMoon};
inline constexpr Engine kReference{reference::CalcAscendant, reference::CalcMoon};

inline std::string Calculate(const Engine& engine, EngineState& s, const engine::Clock& clock) {
  std::string outcome;
  try {
    engine.ascendant(s);
    outcome = "done";
  } catch (const engine::EngineFault& fault) {
    outcome = std::string("fault: ") + fault.what();
  }
  try {
    engine.moon(s, clock);
    outcome += ", done";
  } catch (const engine::EngineFault& fault) {
    outcome += std::string(", fault: ") + fault.what();
  }
  return outcome;
}

// Where the engine departs from the reference on purpose: more than one
// whole cycle after the major period that follows the birth began, the
// periods running today come round again, where the reference walked off the
// end of the cycle and named its first lord three times. For such a today
// the reference's answer is the one for the same day of the cycle. Keeps
// what the reference wrote for every other today.
inline void ExpectTheCycleRepeating(EngineState& ref, const engine::Clock& clock) {
  constexpr double kCycleDays = 43830;
  const engine::CivilDate today = clock.Today();
  const double todayNumber = reference::CalcJulianDay(today.month, today.day, today.year);
  const std::pair<double, std::string EngineState::*> moons[] = {
      {ref.MoonLongitude, &EngineState::MoonPeriodsNow},
      {ref.TopoMoonLongitude, &EngineState::TopoMoonPeriodsNow},
  };
  for (const auto& [lambda, now] : moons) {
    EngineState scratch = ref;
    std::string text, nakshatra, atBirth, next;
    const reference::PeriodEnd end = reference::WriteLongitudeOutputs(scratch, lambda, text, nakshatra, atBirth, next);
    const double elapsed = todayNumber - end.end;
    if (elapsed >= kCycleDays) ref.*now = reference::PeriodLordsAt(ref, std::fmod(elapsed, kCycleDays), (end.lord + 1) % 9);
  }
}

// Runs both engines over the births, each on its own record reused birth
// after birth (and now and then a fresh one), and collects what differs.
class Comparison {
 public:
  explicit Comparison(const engine::Clock& clock) : clock_(clock) {}

  void Check(const Birth& b, bool freshRecord = false) {
    if (freshRecord) fast_ = ref_ = EngineState{};
    b.Into(fast_);
    b.Into(ref_);
    const std::string fastOutcome = Calculate(kFast, fast_, clock_);
    const std::string refOutcome = Calculate(kReference, ref_, clock_);
    if (refOutcome.ends_with(", done")) ExpectTheCycleRepeating(ref_, clock_);
    ++births_;
    std::string diff = Differences(fast_, ref_) + ValueDifferences(fast_, ref_, fastOutcome == "done, done");
    if (fastOutcome != refOutcome) diff += "outcome: " + fastOutcome + " != " + refOutcome + '\n';
    if (!diff.empty() && failures_.size() < 5) failures_.push_back(b.Describe() + ":\n" + diff);
    failed_ += !diff.empty();
  }

  long failed() const { return failed_; }
  std::string Report() const {
    std::string text = std::to_string(failed_) + " of " + std::to_string(births_) + " births differ\n";
    for (const auto& f : failures_) text += f;
    return text;
  }

 private:
  const engine::Clock& clock_;
  EngineState fast_, ref_;
  long births_ = 0;
  long failed_ = 0;
  std::vector<std::string> failures_;
};

}  // namespace oracle
