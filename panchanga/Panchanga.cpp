#include "panchanga/Panchanga.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "engine/Ephemeris.h"
#include "i18n/Translate.h"
#include "planets/Recompute.h"

namespace panchanga {

namespace {

using engine::CivilDate;
using engine::EngineState;

constexpr int kMinutesPerHour = 60;
constexpr double kHoursPerDay = 24;
constexpr double kArcMinutesPerDegree = 60;
// Nearer than this below a boundary counts as on it (about 4 millionths of
// an arc second, far less than the Moon moves in a microsecond).
constexpr double kBoundaryTolerance = 1e-9;

constexpr std::string_view kPakshas[] = {TAROVEL_TR("Paksha", "Shukla"), TAROVEL_TR("Paksha", "Krishna")};

constexpr std::string_view kTithiNames[] = {
    TAROVEL_TR("Tithi", "Pratipada"),  TAROVEL_TR("Tithi", "Dwitiya"),     TAROVEL_TR("Tithi", "Tritiya"),
    TAROVEL_TR("Tithi", "Chaturthi"),  TAROVEL_TR("Tithi", "Panchami"),    TAROVEL_TR("Tithi", "Shashthi"),
    TAROVEL_TR("Tithi", "Saptami"),    TAROVEL_TR("Tithi", "Ashtami"),     TAROVEL_TR("Tithi", "Navami"),
    TAROVEL_TR("Tithi", "Dashami"),    TAROVEL_TR("Tithi", "Ekadashi"),    TAROVEL_TR("Tithi", "Dwadashi"),
    TAROVEL_TR("Tithi", "Trayodashi"), TAROVEL_TR("Tithi", "Chaturdashi"), TAROVEL_TR("Tithi", "Purnima"),
    TAROVEL_TR("Tithi", "Amavasya"),
};

constexpr std::string_view kYogas[kYogaCount] = {
    TAROVEL_TR("Yoga", "Vishkambha"), TAROVEL_TR("Yoga", "Priti"),     TAROVEL_TR("Yoga", "Ayushman"),
    TAROVEL_TR("Yoga", "Saubhagya"),  TAROVEL_TR("Yoga", "Shobhana"),  TAROVEL_TR("Yoga", "Atiganda"),
    TAROVEL_TR("Yoga", "Sukarma"),    TAROVEL_TR("Yoga", "Dhriti"),    TAROVEL_TR("Yoga", "Shula"),
    TAROVEL_TR("Yoga", "Ganda"),      TAROVEL_TR("Yoga", "Vriddhi"),   TAROVEL_TR("Yoga", "Dhruva"),
    TAROVEL_TR("Yoga", "Vyaghata"),   TAROVEL_TR("Yoga", "Harshana"),  TAROVEL_TR("Yoga", "Vajra"),
    TAROVEL_TR("Yoga", "Siddhi"),     TAROVEL_TR("Yoga", "Vyatipata"), TAROVEL_TR("Yoga", "Variyan"),
    TAROVEL_TR("Yoga", "Parigha"),    TAROVEL_TR("Yoga", "Shiva"),     TAROVEL_TR("Yoga", "Siddha"),
    TAROVEL_TR("Yoga", "Sadhya"),     TAROVEL_TR("Yoga", "Shubha"),    TAROVEL_TR("Yoga", "Shukla"),
    TAROVEL_TR("Yoga", "Brahma"),     TAROVEL_TR("Yoga", "Indra"),     TAROVEL_TR("Yoga", "Vaidhriti"),
};

constexpr std::string_view kKaranas[] = {
    TAROVEL_TR("Karana", "Kimstughna"), TAROVEL_TR("Karana", "Bava"),    TAROVEL_TR("Karana", "Balava"),
    TAROVEL_TR("Karana", "Kaulava"),    TAROVEL_TR("Karana", "Taitila"), TAROVEL_TR("Karana", "Gara"),
    TAROVEL_TR("Karana", "Vanija"),     TAROVEL_TR("Karana", "Vishti"),  TAROVEL_TR("Karana", "Shakuni"),
    TAROVEL_TR("Karana", "Chatushpada"), TAROVEL_TR("Karana", "Naga"),
};

// Sunday first.
constexpr struct {
  std::string_view name, weekday;
} kVaras[kVaraCount] = {
    {TAROVEL_TR("Vara", "Ravivara"), TAROVEL_TR("Weekday", "Sunday")},
    {TAROVEL_TR("Vara", "Somavara"), TAROVEL_TR("Weekday", "Monday")},
    {TAROVEL_TR("Vara", "Mangalavara"), TAROVEL_TR("Weekday", "Tuesday")},
    {TAROVEL_TR("Vara", "Budhavara"), TAROVEL_TR("Weekday", "Wednesday")},
    {TAROVEL_TR("Vara", "Guruvara"), TAROVEL_TR("Weekday", "Thursday")},
    {TAROVEL_TR("Vara", "Shukravara"), TAROVEL_TR("Weekday", "Friday")},
    {TAROVEL_TR("Vara", "Shanivara"), TAROVEL_TR("Weekday", "Saturday")},
};

// The part 1..count of the circle in which an angle in [0, 360) falls, the
// parts `width` wide; a whole circle wraps to the first.
int PartOf(double angle, double width, int count) {
  const int part = static_cast<int>(std::floor((angle + kBoundaryTolerance) / width));
  return part % count + 1;
}

// Floor division, for minutes before 00:00.
int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// ---- The windows' search -------------------------------------------------------

enum AngaIndex { kTithi, kYoga, kKarana, kAngaCount };
using Numbers = std::array<int, kAngaCount>;  // 0 where a minute has no longitudes

constexpr std::array<int, kAngaCount> kSearchMinutes = {kTithiSearchMinutes, kYogaSearchMinutes,
                                                         kKaranaSearchMinutes};
constexpr std::array<double, kAngaCount> kPartDegrees = {kDegreesPerTithi, kArcMinutesPerYoga / kArcMinutesPerDegree,
                                                         kDegreesPerKarana};
// Shorter than any anga lasts (a karana at least nine hours), so a coarse
// step never passes over a whole one; the searches end on a step.
constexpr int kCoarseStep = 2 * kMinutesPerHour;
static_assert(kTithiSearchMinutes % kCoarseStep == 0 && kYogaSearchMinutes % kCoarseStep == 0 &&
              kKaranaSearchMinutes % kCoarseStep == 0);

// What a minute gives each anga: its number and the angle it is taken from
// (the elongation, the sum, the elongation).
struct Point {
  Numbers numbers{};
  std::array<double, kAngaCount> angles{};
};

// The points minute by minute, each minute evaluated once.
class AngaMinutes {
 public:
  explicit AngaMinutes(const LongitudesAt& at) : at_(at) {}

  Point At(int minute) {
    for (const auto& [m, point] : seen_)
      if (m == minute) return point;
    Point p;
    if (const std::optional<Longitudes> l = at_(minute)) {
      const Angas a = AngasAt(l->moon, l->sun);
      p = {{a.tithi, a.yoga, a.karana}, {a.elongation, a.sum, a.elongation}};
    }
    seen_.emplace_back(minute, p);
    return p;
  }

 private:
  const LongitudesAt& at_;
  std::vector<std::pair<int, Point>> seen_;
};

// The next minute to try between `in` (the birth's anga) and `out` (another)
// for anga k, whose boundary between them lies at `boundary` degrees: where
// the straight line between the two points meets it. The angles move almost
// evenly, so the edge is found in two or three tries where halving takes
// seven; halving where a point has no angle.
int Cut(int in, const Point& inside, int out, const Point& outside, int k, double boundary) {
  const int way = out > in ? 1 : -1;
  int cut = in + (out - in) / 2;
  if (inside.numbers[k] != 0 && outside.numbers[k] != 0) {
    const double from = std::remainder(inside.angles[k] - boundary, 360.0);
    const double to = std::remainder(outside.angles[k] - boundary, 360.0);
    if (from != to) {
      const double part = std::clamp(from / (from - to), 0.0, 1.0);  // of the way from `in` to `out`
      cut = in + way * static_cast<int>(std::floor(std::abs(out - in) * part));
    }
  }
  // strictly between the two
  return way > 0 ? std::clamp(cut, in + 1, out - 1) : std::clamp(cut, out + 1, in - 1);
}

// The minutes from `birth` toward `way` (-1 or 1) with the birth minute's
// numbers: for each anga the last such minute, and whether it ended within
// the search.
struct Reach {
  Numbers last{};
  std::array<bool, kAngaCount> ended{};
};

Reach ReachOut(AngaMinutes& minutes, int birth, int way) {
  const Numbers at = minutes.At(birth).numbers;
  Reach r;
  Numbers in{}, out{};
  std::array<bool, kAngaCount> settled{};
  for (int k = 0; k < kAngaCount; ++k) {
    in[k] = birth;
    settled[k] = at[k] == 0;  // nothing to follow
  }
  // Coarse steps: each anga's last step inside and first outside.
  const auto following = [&settled] { return std::find(settled.begin(), settled.end(), false) != settled.end(); };
  for (int reach = kCoarseStep; following(); reach += kCoarseStep) {
    const int minute = birth + way * reach;
    const Numbers n = minutes.At(minute).numbers;
    for (int k = 0; k < kAngaCount; ++k) {
      if (settled[k]) continue;
      if (n[k] != at[k]) {
        out[k] = minute;
        r.ended[k] = settled[k] = true;
      } else {
        in[k] = minute;
        settled[k] = reach == kSearchMinutes[k];
      }
    }
  }
  // Then narrowing each bracket to the minute.
  for (int k = 0; k < kAngaCount; ++k) {
    const double boundary = kPartDegrees[k] * (way > 0 ? at[k] : at[k] - 1);
    while (r.ended[k] && std::abs(out[k] - in[k]) > 1) {
      const int cut = Cut(in[k], minutes.At(in[k]), out[k], minutes.At(out[k]), k, boundary);
      (minutes.At(cut).numbers[k] == at[k] ? in[k] : out[k]) = cut;
    }
    r.last[k] = in[k];
  }
  return r;
}

// ---- The engine's longitudes ------------------------------------------------------

struct Evaluation {
  std::optional<Longitudes> longitudes;
  std::string error;
};

// The longitudes for the record's input fields, as the reading has them.
Evaluation Evaluate(EngineState& record, const engine::Clock& clock) {
  Evaluation e;
  e.error = planets::Recompute(record, clock);
  if (!e.error.empty()) return e;
  const planets::Tropical sun = planets::TropicalOf(planets::Graha::Sun, engine::BirthJulianDayUT(record));
  if (!sun.ok) {
    e.error = "Sun: " + sun.error;
    return e;
  }
  e.longitudes = Longitudes{planets::Normalized(record.MoonLongitude), planets::Sidereal(sun.longitude, record.Ayanamsa)};
  return e;
}

CivilDate BirthDateOf(const EngineState& birth) { return {birth.BirthYear, birth.BirthMonth, birth.BirthDay}; }

// A moment in universal time as minutes of the date's clock from its 00:00,
// to the nearest minute.
int ClockMinutesOf(double julianDayUT, const CivilDate& date, double utcOffsetHours) {
  const double localMidnight = static_cast<double>(engine::DayNumberOf(date)) - 0.5;
  return static_cast<int>(std::lround((julianDayUT + utcOffsetHours / kHoursPerDay - localMidnight) * kMinutesPerDay));
}

}  // namespace

std::string_view Name(Paksha paksha) { return kPakshas[static_cast<int>(paksha)]; }
std::string_view Name(TithiName name) { return kTithiNames[static_cast<int>(name)]; }
std::string_view Name(Yoga yoga) { return kYogas[static_cast<int>(yoga)]; }
std::string_view Name(Karana karana) { return kKaranas[static_cast<int>(karana)]; }
std::string_view Name(Vara vara) { return kVaras[static_cast<int>(vara)].name; }
std::string_view Weekday(Vara vara) { return kVaras[static_cast<int>(vara)].weekday; }

Angas AngasAt(double moon, double sun) {
  Angas a;
  a.elongation = planets::Normalized(moon - sun);
  a.sum = planets::Normalized(moon + sun);
  a.tithi = PartOf(a.elongation, kDegreesPerTithi, kTithiCount);
  a.paksha = PakshaOf(a.tithi);
  a.tithiName = TithiNameOf(a.tithi);
  a.yoga = PartOf(a.sum, kArcMinutesPerYoga / kArcMinutesPerDegree, kYogaCount);
  a.yogaName = YogaOf(a.yoga);
  a.karana = PartOf(a.elongation, kDegreesPerKarana, kKaranaCount);
  a.karanaName = KaranaOf(a.karana);
  return a;
}

Vara WeekdayOf(const CivilDate& date) {
  // Julian day number 0 was a Monday.
  const std::int64_t day = engine::DayNumberOf(date);
  return static_cast<Vara>(((day + 1) % kVaraCount + kVaraCount) % kVaraCount);
}

Vara VaraOf(const CivilDate& date, bool beforeSunrise) {
  const int weekday = static_cast<int>(WeekdayOf(date));
  return static_cast<Vara>(beforeSunrise ? (weekday + kVaraCount - 1) % kVaraCount : weekday);
}

ClockMinute ClockMinuteOf(const CivilDate& date, int minute) {
  const int days = FloorDiv(minute, kMinutesPerDay);
  const int ofDay = minute - days * kMinutesPerDay;
  const CivilDate on = days == 0 ? date : engine::DateOfDayNumber(static_cast<double>(engine::DayNumberOf(date) + days));
  return {on, ofDay / kMinutesPerHour, ofDay % kMinutesPerHour};
}

Windows FindWindows(const LongitudesAt& at, const CivilDate& birthDate, int birthMinute) {
  AngaMinutes minutes(at);
  const Numbers numbers = minutes.At(birthMinute).numbers;
  const Reach before = ReachOut(minutes, birthMinute, -1);
  const Reach after = ReachOut(minutes, birthMinute, 1);
  const auto window = [&](AngaIndex k) {
    const int first = before.last[k], last = after.last[k];
    const bool some = numbers[k] != 0;
    return Window{numbers[k],
                  first,
                  last,
                  ClockMinuteOf(birthDate, first),
                  ClockMinuteOf(birthDate, last),
                  some && !before.ended[k],
                  some && !after.ended[k]};
  };
  return {window(kTithi), window(kYoga), window(kKarana)};
}

LongitudesAt EngineLongitudes(const EngineState& birth) {
  const CivilDate date = BirthDateOf(birth);
  return [record = birth, date, clock = engine::FixedClock(date)](int minute) mutable -> std::optional<Longitudes> {
    const ClockMinute m = ClockMinuteOf(date, minute);
    if (!planets::SetClockTime(record, m.date, m.hour, m.minute)) return std::nullopt;
    return Evaluate(record, clock).longitudes;
  };
}

Panchanga Compute(const EngineState& birth) {
  Panchanga p;
  const CivilDate date = BirthDateOf(birth);
  // The days the windows reach must fit the record's year.
  using Year = std::numeric_limits<std::int16_t>;
  if (!engine::IsRealDate(date) || date.year <= Year::min() || date.year >= Year::max() || birth.BirthHour < 0 ||
      birth.BirthHour > 23 || birth.BirthMinute < 0 || birth.BirthMinute > 59) {
    p.error = "the birth has no real date and clock time";
    return p;
  }
  const int birthMinute = birth.BirthHour * kMinutesPerHour + birth.BirthMinute;

  EngineState record = birth;
  const Evaluation atBirth = Evaluate(record, engine::FixedClock(date));
  if (!atBirth.longitudes) {
    p.error = atBirth.error;
    return p;
  }
  const auto [moon, sun] = *atBirth.longitudes;
  p.angas = AngasAt(moon, sun);
  p.nakshatra = zodiac::NakshatraOf(moon);
  p.windows = FindWindows(EngineLongitudes(birth), date, birthMinute);

  const engine::BirthMoment moment = engine::BirthMomentOf(birth);
  const double offset = moment.localHours - moment.universalHours;  // local clock ahead of universal time
  const planets::SunRiseSet day = planets::SunRiseAndSet(date, offset, moment.latitude, -moment.longitude);
  if (!day.ok) {
    p.error = "sunrise: " + day.error;
    return p;
  }
  p.sun.daylight = day.daylight;
  std::optional<int> rise;
  if (day.rise) {
    rise = ClockMinutesOf(*day.rise, date, offset);
    p.sun.rise = ClockMinuteOf(date, *rise);
  }
  if (day.set) p.sun.set = ClockMinuteOf(date, ClockMinutesOf(*day.set, date, offset));

  // Born in the minute the almanac gives for sunrise counts as born at it.
  p.noSunrise = !rise;
  p.beforeSunrise = rise && birthMinute < *rise;
  p.vara = VaraOf(date, p.beforeSunrise);
  p.ok = true;
  return p;
}

}  // namespace panchanga
