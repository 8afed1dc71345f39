#include "birth/BirthTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/Digits.h"
#include "engine/Ephemeris.h"
#include "engine/Numeric.h"
#include "engine/Vimshottari.h"
#include "moment/Edge.h"
#include "zodiac/Zodiac.h"

namespace birth {

namespace {

using engine::CivilDate;
using engine::EngineState;

constexpr int kMinutesPerHour = 60;

// A sign the engine gives as its index.
std::optional<int> IndexOf(const std::optional<zodiac::Sign>& sign) {
  if (!sign) return std::nullopt;
  return zodiac::Index(*sign);
}

// Minutes of the birth's entered clock, counted from 00:00 of the birth
// date (negative on the dates before): the record is set to each as the
// reading's was (its place, zone and daylight saving as entered), so they
// lie evenly apart; each is read on the clock the windows are shown in.
class Minutes {
 public:
  static std::optional<Minutes> Of(const EngineState& birth, const moment::LocalClock& clock) {
    const CivilDate date{birth.BirthYear, birth.BirthMonth, birth.BirthDay};
    // The days around must fit the record's 16-bit year.
    using Year = std::numeric_limits<std::int16_t>;
    if (!engine::IsRealDate(date) || date.year <= Year::min() || date.year >= Year::max()) return std::nullopt;
    if (birth.BirthHour < 0 || birth.BirthHour > 23 || birth.BirthMinute < 0 || birth.BirthMinute > 59)
      return std::nullopt;
    return Minutes(birth, date, clock);
  }

  int BirthMinute() const { return birthMinute_; }
  ClockMinute At(int minute) const { return clock_.Read(Utc(minute)); }

  // The first and last minutes the clock showed on the birth date.
  std::pair<int, int> BirthDay() const {
    const auto index = [&](moment::UtcMinute instant) { return static_cast<int>(instant - midnight_); };
    const int first = index(clock_.InstantOf(date_, 0, 0));
    const int last = index(clock_.InstantOf(moment::AddDays(date_, 1), 0, 0)) - 1;
    return {std::max(first, kAscendantSearchFirst), std::min(last, kAscendantSearchLast)};
  }

  // The record, its input fields set to the minute.
  EngineState& Set(int minute) {
    const ClockMinute m = entered_.Read(Utc(minute));
    record_.BirthYear = static_cast<std::int16_t>(m.date.year);
    record_.BirthMonth = static_cast<std::int16_t>(m.date.month);
    record_.BirthDay = static_cast<std::int16_t>(m.date.day);
    record_.BirthHour = static_cast<std::int16_t>(m.hour);
    record_.BirthMinute = static_cast<std::int16_t>(m.minute);
    return record_;
  }

  const CivilDate& BirthDate() const { return date_; }
  bool FollowsPlace() const { return clock_.FollowsPlace(); }
  int EnteredOffset() const { return entered_.OffsetAt(0); }

  Run MakeRun(std::optional<int> value, int first, int last, bool openFrom, bool openTo, std::string fault = {}) const {
    return {value, first, last, At(first), At(last), openFrom, openTo, std::move(fault),
            clock_.ShiftsWithin(Utc(first), Utc(last))};
  }

 private:
  Minutes(const EngineState& birth, const CivilDate& date, const moment::LocalClock& clock)
      : record_(birth),
        birthMinute_(birth.BirthHour * kMinutesPerHour + birth.BirthMinute),
        date_(date),
        entered_(EnteredClock(birth)),
        clock_(clock),
        midnight_(entered_.InstantOf(date, 0, 0)) {}

  moment::UtcMinute Utc(int minute) const { return midnight_ + minute; }

  EngineState record_;
  int birthMinute_;
  CivilDate date_;
  moment::LocalClock entered_;  // the record's own zone and daylight saving
  moment::LocalClock clock_;    // what the minutes are read on
  moment::UtcMinute midnight_;  // 00:00 of the birth date on the entered clock
};

// The ascendant's sign minute by minute over the search, each minute
// computed once.
class AscendantMinutes {
 public:
  explicit AscendantMinutes(Minutes& minutes) : minutes_(minutes) { signs_.fill(kNotYet); }

  std::optional<int> SignAt(int minute) {
    std::int8_t& sign = signs_[static_cast<std::size_t>(minute - kAscendantSearchFirst)];
    if (sign == kNotYet) sign = static_cast<std::int8_t>(Compute(minute).value_or(kNone));
    if (sign == kNone) return std::nullopt;
    return sign;
  }

  // The run of the minute's sign, as far as the search reaches.
  Run RunAround(int minute) {
    const std::optional<int> sign = SignAt(minute);
    int first = minute, last = minute;
    while (first > kAscendantSearchFirst && SignAt(first - 1) == sign) --first;
    while (last < kAscendantSearchLast && SignAt(last + 1) == sign) ++last;
    return minutes_.MakeRun(sign, first, last, first == kAscendantSearchFirst, last == kAscendantSearchLast,
                            sign ? std::string() : FaultAt(first));
  }

  AscendantWindow Window() {
    AscendantWindow w;
    w.birthMinute = minutes_.BirthMinute();
    w.birth = minutes_.At(w.birthMinute);
    w.run = RunAround(w.birthMinute);
    w.earlier = w.birthMinute - w.run.first;
    w.later = w.run.last - w.birthMinute;
    return w;
  }

  std::vector<Run> RisingSigns() {
    std::vector<Run> runs;
    const auto [first, last] = minutes_.BirthDay();
    for (int minute = first; minute <= last; minute = runs.back().last + 1) runs.push_back(RunAround(minute));
    return runs;
  }

 private:
  static constexpr std::int8_t kNotYet = -2;
  static constexpr std::int8_t kNone = -1;

  std::optional<int> Compute(int minute) {
    EngineState& record = minutes_.Set(minute);
    try {
      engine::CalcAscendant(record);
    } catch (const engine::EngineFault& fault) {  // as Calculate, which leaves the step and goes on
      faults_.emplace_back(minute, fault.what());
      return std::nullopt;
    }
    return IndexOf(record.AscendantSign);
  }

  // Why the engine gave no sign at a minute: its fault, or none past Pisces.
  std::string FaultAt(int minute) const {
    for (const auto& [m, word] : faults_)
      if (m == minute) return word;
    return {};
  }

  Minutes& minutes_;
  std::array<std::int8_t, kAscendantSearchLast - kAscendantSearchFirst + 1> signs_;
  std::vector<std::pair<int, std::string>> faults_;  // the minutes the engine faulted at, rare
};

// Where the Moon is at a minute: its sign, nakshatra and pada, as the engine
// gives them (none throughout where it faults).
struct MoonPlace {
  std::optional<int> sign, nakshatra, pada;
  std::string fault{};  // the engine's word where it faulted
};

class MoonMinutes {
 public:
  explicit MoonMinutes(Minutes& minutes) : minutes_(minutes), clock_(minutes.BirthDate()) {}

  const MoonPlace& At(int minute) {
    for (const auto& [m, place] : seen_)
      if (m == minute) return place;
    return seen_.emplace_back(minute, Compute(minute)).second;
  }

  // The run around the birth minute of what `key` picks from a place; the
  // search outward starts from `inside`'s ends where those share the birth's
  // key (a pada's run lies within its sign's and its nakshatra's).
  template <class Key>
  Run RunAround(Key key, const Run* inside = nullptr) {
    const int birth = minutes_.BirthMinute();
    const std::optional<int> value = key(At(birth));
    const auto same = [&](int minute) { return key(At(minute)) == value; };
    const auto start = [&](int end) { return inside && same(end) ? end : birth; };
    const int lowest = birth - kMoonSearchMinutes, highest = birth + kMoonSearchMinutes;
    const int first = Edge(start(inside ? inside->first : birth), lowest, same);
    const int last = Edge(start(inside ? inside->last : birth), highest, same);
    return minutes_.MakeRun(value, first, last, first == lowest && same(lowest), last == highest && same(highest),
                            value ? std::string() : At(birth).fault);
  }

  MoonWindows Windows() {
    MoonWindows w;
    w.pada = RunAround([](const MoonPlace& p) -> std::optional<int> {
      if (!p.nakshatra || !p.pada) return std::nullopt;
      return *p.nakshatra * 4 + *p.pada;
    });
    w.pada.value = At(minutes_.BirthMinute()).pada;
    w.nakshatra = RunAround([](const MoonPlace& p) { return p.nakshatra; }, &w.pada);
    w.sign = RunAround([](const MoonPlace& p) { return p.sign; }, &w.pada);
    return w;
  }

 private:
  // The last minute from `start` toward `bound` (either way) at which
  // same() holds, given that it holds at start and that the minutes where it
  // holds lie together.
  template <class Same>
  static int Edge(int start, int bound, const Same& same) {
    if (same(bound)) return bound;
    return static_cast<int>(moment::LastSame(start, bound, same));
  }

  MoonPlace Compute(int minute) {
    EngineState& record = minutes_.Set(minute);
    try {
      engine::CalcMoon(record, clock_);
    } catch (const engine::EngineFault& fault) {  // likewise
      MoonPlace none;
      none.fault = fault.what();
      return none;
    }
    const engine::MoonValues& moon = record.MoonOutputs;
    if (!moon.nakshatra) return {IndexOf(moon.sign), std::nullopt, std::nullopt, {}};
    return {IndexOf(moon.sign), moon.nakshatra->index, moon.nakshatra->pada, {}};
  }

  Minutes& minutes_;
  engine::FixedClock clock_;  // the periods today are not looked at
  std::vector<std::pair<int, MoonPlace>> seen_;
};

}  // namespace

moment::LocalClock EnteredClock(const EngineState& birth) {
  const engine::BirthMoment moment = engine::BirthMomentOf(birth);
  return moment::LocalClock::Entered(
      static_cast<int>(std::lround((moment.localHours - moment.universalHours) * kMinutesPerHour)));
}

std::optional<AscendantWindow> FindAscendantWindow(const EngineState& birth, const moment::LocalClock& clock) {
  std::optional<Minutes> minutes = Minutes::Of(birth, clock);
  if (!minutes) return std::nullopt;
  return AscendantMinutes(*minutes).Window();
}

std::optional<std::vector<Run>> FindRisingSigns(const EngineState& birth, const moment::LocalClock& clock) {
  std::optional<Minutes> minutes = Minutes::Of(birth, clock);
  if (!minutes) return std::nullopt;
  return AscendantMinutes(*minutes).RisingSigns();
}

std::optional<MoonWindows> FindMoonWindows(const EngineState& birth, const moment::LocalClock& clock) {
  std::optional<Minutes> minutes = Minutes::Of(birth, clock);
  if (!minutes) return std::nullopt;
  return MoonMinutes(*minutes).Windows();
}

std::optional<TimeWindows> FindTimeWindows(const EngineState& birth, const moment::LocalClock& clock) {
  std::optional<Minutes> minutes = Minutes::Of(birth, clock);
  if (!minutes) return std::nullopt;
  TimeWindows w;
  AscendantMinutes ascendant(*minutes);
  w.risingSigns = ascendant.RisingSigns();
  w.ascendant = ascendant.Window();  // from the minutes the table computed
  w.moon = MoonMinutes(*minutes).Windows();
  w.placeClocks = minutes->FollowsPlace();
  w.enteredOffset = minutes->EnteredOffset();
  return w;
}

}  // namespace birth
