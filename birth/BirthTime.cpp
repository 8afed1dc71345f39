#include "birth/BirthTime.h"

#include <array>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/Digits.h"
#include "engine/Ephemeris.h"
#include "engine/Numeric.h"
#include "engine/Vimshottari.h"
#include "i18n/Translate.h"
#include "zodiac/Zodiac.h"

namespace birth {

namespace {

using i18n::Arg;
using i18n::Tr;

using engine::CivilDate;
using engine::EngineState;

constexpr int kMinutesPerHour = 60;

// The dates kept either side of the birth date: every minute either search
// can reach lies on one of them.
constexpr int kDaysAround = kMoonSearchMinutes / kMinutesPerDay + 1;
static_assert(-kDaysAround * kMinutesPerDay <= kAscendantSearchFirst);
static_assert((kDaysAround + 1) * kMinutesPerDay > kAscendantSearchLast);

CivilDate NextDay(CivilDate d) {
  if (engine::IsRealDate({d.year, d.month, d.day + 1})) return {d.year, d.month, d.day + 1};
  return d.month == 12 ? CivilDate{d.year + 1, 1, 1} : CivilDate{d.year, d.month + 1, 1};
}

CivilDate PreviousDay(CivilDate d) {
  if (d.day > 1) return {d.year, d.month, d.day - 1};
  CivilDate last = d.month == 1 ? CivilDate{d.year - 1, 12, 31} : CivilDate{d.year, d.month - 1, 31};
  while (!engine::IsRealDate(last)) --last.day;
  return last;
}

// A sign the engine gives as its index, -1 for none.
int IndexOf(const std::optional<zodiac::Sign>& sign) { return sign ? zodiac::Index(*sign) : -1; }

// A copy of the birth record, set to other minutes of the same clock: the
// date and the clock time change, the place, zone and daylight saving stay.
// Minutes count from 00:00 of the birth date.
class Minutes {
 public:
  static std::optional<Minutes> Of(const EngineState& birth) {
    const CivilDate date{birth.BirthYear, birth.BirthMonth, birth.BirthDay};
    // The days around must fit the record's 16-bit year.
    using Year = std::numeric_limits<std::int16_t>;
    if (!engine::IsRealDate(date) || date.year <= Year::min() || date.year >= Year::max()) return std::nullopt;
    if (birth.BirthHour < 0 || birth.BirthHour > 23 || birth.BirthMinute < 0 || birth.BirthMinute > 59)
      return std::nullopt;
    return Minutes(birth, date);
  }

  int BirthMinute() const { return birthMinute_; }

  ClockMinute At(int minute) const {
    // Counted from 00:00 of the first date kept, the minute is not negative.
    const int kept = minute + kDaysAround * kMinutesPerDay;
    const int ofDay = kept % kMinutesPerDay;
    return {dates_[kept / kMinutesPerDay], ofDay / kMinutesPerHour, ofDay % kMinutesPerHour};
  }

  // The record, its input fields set to the minute.
  EngineState& Set(int minute) {
    const ClockMinute m = At(minute);
    record_.BirthYear = static_cast<std::int16_t>(m.date.year);
    record_.BirthMonth = static_cast<std::int16_t>(m.date.month);
    record_.BirthDay = static_cast<std::int16_t>(m.date.day);
    record_.BirthHour = static_cast<std::int16_t>(m.hour);
    record_.BirthMinute = static_cast<std::int16_t>(m.minute);
    return record_;
  }

  const CivilDate& BirthDate() const { return dates_[kDaysAround]; }

  Run MakeRun(int value, int first, int last, bool openFrom, bool openTo, std::string fault = {}) const {
    return {value, first, last, At(first), At(last), openFrom, openTo, std::move(fault)};
  }

 private:
  Minutes(const EngineState& birth, const CivilDate& date)
      : record_(birth), birthMinute_(birth.BirthHour * kMinutesPerHour + birth.BirthMinute) {
    dates_[kDaysAround] = date;
    for (int k = 1; k <= kDaysAround; ++k) {
      dates_[kDaysAround + k] = NextDay(dates_[kDaysAround + k - 1]);
      dates_[kDaysAround - k] = PreviousDay(dates_[kDaysAround - k + 1]);
    }
  }

  EngineState record_;
  int birthMinute_;
  std::array<CivilDate, 2 * kDaysAround + 1> dates_;
};

// The ascendant's sign minute by minute over the search, each minute
// computed once.
class AscendantMinutes {
 public:
  explicit AscendantMinutes(Minutes& minutes) : minutes_(minutes) { signs_.fill(kNotYet); }

  int SignAt(int minute) {
    std::int8_t& sign = signs_[static_cast<std::size_t>(minute - kAscendantSearchFirst)];
    if (sign == kNotYet) sign = static_cast<std::int8_t>(Compute(minute));
    return sign;
  }

  // The run of the minute's sign, as far as the search reaches.
  Run RunAround(int minute) {
    const int sign = SignAt(minute);
    int first = minute, last = minute;
    while (first > kAscendantSearchFirst && SignAt(first - 1) == sign) --first;
    while (last < kAscendantSearchLast && SignAt(last + 1) == sign) ++last;
    return minutes_.MakeRun(sign, first, last, first == kAscendantSearchFirst, last == kAscendantSearchLast,
                            sign < 0 ? FaultAt(first) : std::string());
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
    for (int minute = 0; minute < kMinutesPerDay; minute = runs.back().last + 1) runs.push_back(RunAround(minute));
    return runs;
  }

 private:
  static constexpr std::int8_t kNotYet = -2;

  int Compute(int minute) {
    EngineState& record = minutes_.Set(minute);
    try {
      engine::CalcAscendant(record);
    } catch (const engine::EngineFault& fault) {  // as Calculate, which leaves the step and goes on
      faults_.emplace_back(minute, fault.what());
      return -1;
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
// gives them (-1 throughout where it faults).
struct MoonPlace {
  int sign = -1, nakshatra = -1, pada = -1;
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
    const int value = key(At(birth));
    const auto same = [&](int minute) { return key(At(minute)) == value; };
    const auto start = [&](int end) { return inside && same(end) ? end : birth; };
    const int lowest = birth - kMoonSearchMinutes, highest = birth + kMoonSearchMinutes;
    const int first = Edge(start(inside ? inside->first : birth), lowest, same);
    const int last = Edge(start(inside ? inside->last : birth), highest, same);
    return minutes_.MakeRun(value, first, last, first == lowest && same(lowest), last == highest && same(highest),
                            value < 0 ? At(birth).fault : std::string());
  }

  MoonWindows Windows() {
    MoonWindows w;
    w.pada = RunAround([](const MoonPlace& p) { return p.nakshatra * 4 + p.pada; });
    w.pada.value = At(minutes_.BirthMinute()).pada;
    w.nakshatra = RunAround([](const MoonPlace& p) { return p.nakshatra; }, &w.pada);
    w.sign = RunAround([](const MoonPlace& p) { return p.sign; }, &w.pada);
    return w;
  }

 private:
  // The last minute from `start` toward `bound` (either way) at which
  // same() holds, given that it holds at start and that the minutes where it
  // holds lie together: halving the minutes between.
  template <class Same>
  static int Edge(int start, int bound, const Same& same) {
    if (same(bound)) return bound;
    int in = start, out = bound;
    while (std::abs(out - in) > 1) {
      const int middle = in + (out - in) / 2;
      (same(middle) ? in : out) = middle;
    }
    return in;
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
    return {IndexOf(moon.sign), moon.nakshatra->index, moon.nakshatra->pada, {}};
  }

  Minutes& minutes_;
  engine::FixedClock clock_;  // the periods today are not looked at
  std::vector<std::pair<int, MoonPlace>> seen_;
};

// "09:05"
std::string HoursAndMinutes(const ClockMinute& m) { return engine::TwoDigits(m.hour) + ":" + engine::TwoDigits(m.minute); }

}  // namespace

std::string ClockText(const ClockMinute& m, const CivilDate& birthDate) {
  const std::string text = HoursAndMinutes(m);
  if (m.date == birthDate) return text;
  return Arg(Tr("BirthTime", "%1 on %2"), {text, engine::ReadableDate(m.date)});
}

std::string OrEarlier(const std::string& time, bool open) {
  return open ? Arg(Tr("BirthTime", "%1 or earlier"), {time}) : time;
}

std::string OrLater(const std::string& time, bool open) {
  return open ? Arg(Tr("BirthTime", "%1 or later"), {time}) : time;
}

std::string IsoText(const ClockMinute& m) {
  return engine::IsoDate(m.date) + "T" + HoursAndMinutes(m);
}

std::optional<AscendantWindow> FindAscendantWindow(const EngineState& birth) {
  std::optional<Minutes> minutes = Minutes::Of(birth);
  if (!minutes) return std::nullopt;
  return AscendantMinutes(*minutes).Window();
}

std::optional<std::vector<Run>> FindRisingSigns(const EngineState& birth) {
  std::optional<Minutes> minutes = Minutes::Of(birth);
  if (!minutes) return std::nullopt;
  return AscendantMinutes(*minutes).RisingSigns();
}

std::optional<MoonWindows> FindMoonWindows(const EngineState& birth) {
  std::optional<Minutes> minutes = Minutes::Of(birth);
  if (!minutes) return std::nullopt;
  return MoonMinutes(*minutes).Windows();
}

std::optional<TimeWindows> FindTimeWindows(const EngineState& birth) {
  std::optional<Minutes> minutes = Minutes::Of(birth);
  if (!minutes) return std::nullopt;
  TimeWindows w;
  AscendantMinutes ascendant(*minutes);
  w.risingSigns = ascendant.RisingSigns();
  w.ascendant = ascendant.Window();  // from the minutes the table computed
  w.moon = MoonMinutes(*minutes).Windows();
  return w;
}

}  // namespace birth
