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
// can reach lies on one of them, read in any clock within a day of the
// birth's.
constexpr int kDaysAround = kMoonSearchMinutes / kMinutesPerDay + 2;
static_assert(-(kDaysAround - 1) * kMinutesPerDay <= kAscendantSearchFirst);
static_assert(kDaysAround * kMinutesPerDay > kAscendantSearchLast);
constexpr int kMostOffset = kMinutesPerDay;  // minutes either way, more than any zone

// 1 January 1970, the count of ClockChange::at, as a Julian day number.
constexpr std::int64_t kUnixEpochDayNumber = 2440588;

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
// date and the clock time change, the place, zone and daylight saving stay,
// so the minutes are the entered clock's, evenly apart. Minutes count from
// 00:00 of the birth date; each is shown in the place's clock of its
// instant where that is known.
class Minutes {
 public:
  static std::optional<Minutes> Of(const EngineState& birth, const PlaceClocks* clocks) {
    const CivilDate date{birth.BirthYear, birth.BirthMonth, birth.BirthDay};
    // The days around must fit the record's 16-bit year.
    using Year = std::numeric_limits<std::int16_t>;
    if (!engine::IsRealDate(date) || date.year <= Year::min() || date.year >= Year::max()) return std::nullopt;
    if (birth.BirthHour < 0 || birth.BirthHour > 23 || birth.BirthMinute < 0 || birth.BirthMinute > 59)
      return std::nullopt;
    return Minutes(birth, date, clocks && clocks->Valid() ? clocks : nullptr);
  }

  int BirthMinute() const { return birthMinute_; }

  ClockMinute At(int minute) const {
    const std::int64_t utc = Utc(minute);
    const int offset = OffsetAt(utc);
    ClockMinute m = Local(utc + offset);
    if (clocks_ && Repeated(utc + offset, offset)) m.offset = offset;
    return m;
  }

  // The first and last minutes the place's clocks showed on the birth date.
  std::pair<int, int> BirthDay() const {
    if (!clocks_) return {0, kMinutesPerDay - 1};
    int first = kAscendantSearchLast, last = kAscendantSearchFirst;
    for (int minute = kAscendantSearchFirst; minute <= kAscendantSearchLast; ++minute) {
      const std::int64_t local = LocalIndex(minute);
      if (local < 0 || local >= kMinutesPerDay) continue;
      first = std::min(first, minute);
      last = std::max(last, minute);
    }
    return first <= last ? std::pair{first, last} : std::pair{0, kMinutesPerDay - 1};
  }

  // The record, its input fields set to the minute.
  EngineState& Set(int minute) {
    const int kept = minute + kDaysAround * kMinutesPerDay;
    const ClockMinute m{dates_[static_cast<std::size_t>(kept / kMinutesPerDay)], kept % kMinutesPerDay / kMinutesPerHour,
                        kept % kMinutesPerHour};
    record_.BirthYear = static_cast<std::int16_t>(m.date.year);
    record_.BirthMonth = static_cast<std::int16_t>(m.date.month);
    record_.BirthDay = static_cast<std::int16_t>(m.date.day);
    record_.BirthHour = static_cast<std::int16_t>(m.hour);
    record_.BirthMinute = static_cast<std::int16_t>(m.minute);
    return record_;
  }

  const CivilDate& BirthDate() const { return dates_[kDaysAround]; }
  bool FollowsPlace() const { return clocks_ != nullptr; }
  int EnteredOffset() const { return entered_; }

  Run MakeRun(int value, int first, int last, bool openFrom, bool openTo, std::string fault = {}) const {
    return {value, first, last, At(first), At(last), openFrom, openTo, std::move(fault), Shifts(first, last)};
  }

 private:
  Minutes(const EngineState& birth, const CivilDate& date, const PlaceClocks* clocks)
      : record_(birth), birthMinute_(birth.BirthHour * kMinutesPerHour + birth.BirthMinute), clocks_(clocks) {
    dates_[kDaysAround] = date;
    for (int k = 1; k <= kDaysAround; ++k) {
      dates_[kDaysAround + k] = NextDay(dates_[kDaysAround + k - 1]);
      dates_[kDaysAround - k] = PreviousDay(dates_[kDaysAround - k + 1]);
    }
    // The birth's instant with the entered zone, as the engine takes it.
    const engine::BirthMoment moment = engine::BirthMomentOf(birth);
    birthDay_ = (static_cast<std::int64_t>(moment.julianDayNumber) - kUnixEpochDayNumber) * kMinutesPerDay;
    entered_ = static_cast<int>(std::lround((moment.localHours - moment.universalHours) * kMinutesPerHour));
  }

  std::int64_t Utc(int minute) const { return birthDay_ + minute - entered_; }

  int OffsetAt(std::int64_t utc) const { return clocks_ ? clocks_->OffsetAt(utc) : entered_; }

  // Minutes from 00:00 of the birth date on the clock of the minute's instant.
  std::int64_t LocalIndex(int minute) const {
    const std::int64_t utc = Utc(minute);
    return utc + OffsetAt(utc) - birthDay_;
  }

  // A reading of the clocks, in minutes counted as if they were universal time.
  ClockMinute Local(std::int64_t wall) const {
    const std::int64_t kept = std::clamp<std::int64_t>(wall - birthDay_ + kDaysAround * kMinutesPerDay, 0,
                                                        static_cast<std::int64_t>(dates_.size()) * kMinutesPerDay - 1);
    const int ofDay = static_cast<int>(kept % kMinutesPerDay);
    return {dates_[static_cast<std::size_t>(kept / kMinutesPerDay)], ofDay / kMinutesPerHour, ofDay % kMinutesPerHour};
  }

  // Whether the clocks showed `wall` at another instant too, in another offset.
  bool Repeated(std::int64_t wall, int offset) const {
    const auto other = [&](int o) { return o != offset && clocks_->OffsetAt(wall - o) == o; };
    if (other(clocks_->offsetBefore)) return true;
    return std::any_of(clocks_->changes.begin(), clocks_->changes.end(),
                       [&](const ClockChange& c) { return other(c.offset); });
  }

  std::vector<ClockShift> Shifts(int first, int last) const {
    std::vector<ClockShift> shifts;
    if (!clocks_) return shifts;
    int before = clocks_->offsetBefore;
    for (const ClockChange& c : clocks_->changes) {
      if (c.at > Utc(first) && c.at <= Utc(last) && c.offset != before)
        shifts.push_back({Local(c.at + before), Local(c.at + c.offset), before, c.offset});
      before = c.offset;
    }
    return shifts;
  }

  EngineState record_;
  int birthMinute_;
  const PlaceClocks* clocks_;
  std::int64_t birthDay_ = 0;  // 00:00 of the birth date, in minutes since 1970 as if universal time
  int entered_ = 0;            // the entered zone and daylight saving, minutes ahead of universal time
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
    const auto [first, last] = minutes_.BirthDay();
    for (int minute = first; minute <= last; minute = runs.back().last + 1) runs.push_back(RunAround(minute));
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

int PlaceClocks::OffsetAt(std::int64_t utcMinute) const {
  int offset = offsetBefore;
  for (const ClockChange& c : changes) {
    if (c.at > utcMinute) break;
    offset = c.offset;
  }
  return offset;
}

bool PlaceClocks::Valid() const {
  const auto within = [](int offset) { return std::abs(offset) <= kMostOffset; };
  if (!within(offsetBefore)) return false;
  for (std::size_t i = 0; i < changes.size(); ++i)
    if (!within(changes[i].offset) || (i > 0 && changes[i].at <= changes[i - 1].at)) return false;
  return true;
}

std::string OffsetText(int minutesAhead) {
  const int size = std::abs(minutesAhead);
  const char* sign = minutesAhead > 0 ? "+" : minutesAhead < 0 ? "-" : "";
  return sign + std::to_string(size / kMinutesPerHour) + ":" + engine::TwoDigits(size % kMinutesPerHour);
}

std::string ClockText(const ClockMinute& m, const CivilDate& birthDate) {
  std::string text = HoursAndMinutes(m);
  if (m.offset) text = Arg(Tr("BirthTime", "%1 (%2)"), {text, OffsetText(*m.offset)});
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
  std::string text = engine::IsoDate(m.date) + "T" + HoursAndMinutes(m);
  if (m.offset) {
    const int size = std::abs(*m.offset);
    text += (*m.offset < 0 ? "-" : "+") + engine::TwoDigits(size / kMinutesPerHour) + ":" +
            engine::TwoDigits(size % kMinutesPerHour);
  }
  return text;
}

std::string ShiftsText(const Run& run, const CivilDate& birthDate) {
  std::string text;
  for (const ClockShift& shift : run.shifts) {
    const bool forward = shift.offsetAfter > shift.offsetBefore;
    text += ' ' + Arg(forward ? Tr("BirthTime", "At %1 the clocks went forward to %2 (%3 to %4).")
                              : Tr("BirthTime", "At %1 the clocks went back to %2 (%3 to %4)."),
                      {ClockText(shift.before, birthDate), HoursAndMinutes(shift.after),
                       OffsetText(shift.offsetBefore), OffsetText(shift.offsetAfter)});
  }
  return text;
}

std::optional<AscendantWindow> FindAscendantWindow(const EngineState& birth, const PlaceClocks* clocks) {
  std::optional<Minutes> minutes = Minutes::Of(birth, clocks);
  if (!minutes) return std::nullopt;
  return AscendantMinutes(*minutes).Window();
}

std::optional<std::vector<Run>> FindRisingSigns(const EngineState& birth, const PlaceClocks* clocks) {
  std::optional<Minutes> minutes = Minutes::Of(birth, clocks);
  if (!minutes) return std::nullopt;
  return AscendantMinutes(*minutes).RisingSigns();
}

std::optional<MoonWindows> FindMoonWindows(const EngineState& birth, const PlaceClocks* clocks) {
  std::optional<Minutes> minutes = Minutes::Of(birth, clocks);
  if (!minutes) return std::nullopt;
  return MoonMinutes(*minutes).Windows();
}

std::optional<TimeWindows> FindTimeWindows(const EngineState& birth, const PlaceClocks* clocks) {
  std::optional<Minutes> minutes = Minutes::Of(birth, clocks);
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
