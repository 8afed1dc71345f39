#include "panchanga/Panchanga.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Ephemeris.h"
#include "i18n/Translate.h"
#include "moment/Edge.h"
#include "natal/Moments.h"

namespace panchanga {

namespace {

using engine::CivilDate;

constexpr int kMinutesPerHour = 60;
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

// The points minute by minute (minutes from the birth), each minute
// evaluated once.
class AngaMinutes {
 public:
  AngaMinutes(const LongitudesAt& at, moment::UtcMinute birth) : at_(at), birth_(birth) {}

  Point At(std::int64_t minute) {
    for (const auto& [m, point] : seen_)
      if (m == minute) return point;
    Point p;
    if (const std::optional<Longitudes> l = at_(birth_ + minute)) {
      const Angas a = AngasAt(l->moon, l->sun);
      p = {{a.tithi, a.yoga, a.karana}, {a.elongation, a.sum, a.elongation}};
    }
    seen_.emplace_back(minute, p);
    return p;
  }

 private:
  const LongitudesAt& at_;
  moment::UtcMinute birth_;
  std::vector<std::pair<std::int64_t, Point>> seen_;
};

// The minutes from the birth toward `way` (-1 or 1) with the birth minute's
// numbers: for each anga the last such minute, and whether it ended within
// the search.
struct Reach {
  std::array<std::int64_t, kAngaCount> last{};
  std::array<bool, kAngaCount> ended{};
};

Reach ReachOut(AngaMinutes& minutes, int way) {
  const Numbers at = minutes.At(0).numbers;
  Reach r;
  std::array<std::int64_t, kAngaCount> in{}, out{};
  std::array<bool, kAngaCount> settled{};
  for (int k = 0; k < kAngaCount; ++k) settled[k] = at[k] == 0;  // nothing to follow
  // Coarse steps: each anga's last step inside and first outside.
  const auto following = [&settled] { return std::find(settled.begin(), settled.end(), false) != settled.end(); };
  for (int reach = kCoarseStep; following(); reach += kCoarseStep) {
    const int minute = way * reach;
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
  // Then each bracket narrowed to the minute, each try where the anga's
  // angle meets its boundary (a minute without an angle halves).
  for (int k = 0; k < kAngaCount; ++k) {
    r.last[k] = in[k];
    if (!r.ended[k]) continue;
    const double boundary = kPartDegrees[k] * (way > 0 ? at[k] : at[k] - 1);
    const auto past = [&](std::int64_t minute) -> std::optional<double> {
      const Point p = minutes.At(minute);
      if (p.numbers[k] == 0) return std::nullopt;
      return way * std::remainder(p.angles[k] - boundary, 360.0);
    };
    r.last[k] = moment::LastSame(
        in[k], out[k], [&](std::int64_t minute) { return minutes.At(minute).numbers[k] == at[k]; },
        moment::Secant(past));
  }
  return r;
}

// ---- The engine's longitudes ------------------------------------------------------

std::optional<Longitudes> WithSun(double moon, double ayanamsa, double julianDayUT, std::string& error) {
  const planets::Tropical sun = planets::TropicalOf(planets::Graha::Sun, julianDayUT);
  if (!sun.ok) {
    error = "Sun: " + sun.error;
    return std::nullopt;
  }
  return Longitudes{planets::Normalized(moon), planets::Sidereal(sun.longitude, -ayanamsa)};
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
  // 1 January 1970 was a Thursday.
  const std::int64_t days = moment::DaysSinceEpoch(date);
  return static_cast<Vara>(((days + 4) % kVaraCount + kVaraCount) % kVaraCount);
}

Vara VaraOf(const CivilDate& date, bool beforeSunrise) {
  const int weekday = static_cast<int>(WeekdayOf(date));
  return static_cast<Vara>(beforeSunrise ? (weekday + kVaraCount - 1) % kVaraCount : weekday);
}

Windows FindWindows(const LongitudesAt& at, const moment::LocalClock& clock, moment::UtcMinute birth) {
  AngaMinutes minutes(at, birth);
  const Numbers numbers = minutes.At(0).numbers;
  const Reach before = ReachOut(minutes, -1);
  const Reach after = ReachOut(minutes, 1);
  const auto window = [&](AngaIndex k) {
    const moment::UtcMinute first = birth + before.last[k], last = birth + after.last[k];
    const bool some = numbers[k] != 0;
    return Window{numbers[k],
                  first,
                  last,
                  clock.Read(first),
                  clock.Read(last),
                  some && !before.ended[k],
                  some && !after.ended[k],
                  clock.ShiftsWithin(first, last)};
  };
  return {window(kTithi), window(kYoga), window(kKarana)};
}

LongitudesAt EngineLongitudes(const natal::Chart& chart) {
  auto moments = std::make_shared<natal::EngineMoments>(chart);
  return [moments](moment::UtcMinute minute) -> std::optional<Longitudes> {
    const natal::EngineAt e = moments->At(minute);
    if (!e.moonDegrees) return std::nullopt;
    std::string error;
    return WithSun(*e.moonDegrees, e.ayanamsaDegrees, moment::JulianDayOf(minute), error);
  };
}

Panchanga Compute(const natal::Chart& chart) {
  Panchanga p;
  if (!chart.ok || !chart.moon.longitudeDegrees) {
    p.error = chart.ok ? "the engine gave no Moon" : chart.error;
    return p;
  }
  const natal::Moment& when = chart.moment;
  const std::optional<Longitudes> atBirth =
      WithSun(*chart.moon.longitudeDegrees, chart.ayanamsaDegrees, when.julianDayUT, p.error);
  if (!atBirth) return p;
  p.angas = AngasAt(atBirth->moon, atBirth->sun);
  p.nakshatra = zodiac::NakshatraOf(atBirth->moon);
  p.windows = FindWindows(EngineLongitudes(chart), when.clock, when.minute);

  // The birth's civil date, from its 00:00 to the next on the place's clock.
  const CivilDate date = when.civil.date;
  const double dayStart = moment::JulianDayOf(when.clock.InstantOf(date, 0, 0));
  const double dayEnd = moment::JulianDayOf(when.clock.InstantOf(moment::AddDays(date, 1), 0, 0));
  const planets::SunRiseSet day =
      planets::SunRiseAndSet(dayStart, dayEnd, chart.place.latitudeDegrees, chart.place.longitudeDegrees);
  if (!day.ok) {
    p.error = "sunrise: " + day.error;
    return p;
  }
  p.sun.daylight = day.daylight;
  std::optional<moment::UtcMinute> rise;
  if (day.rise) {
    rise = moment::NearestMinute(*day.rise);
    p.sun.rise = when.clock.Read(*rise);
  }
  if (day.set) p.sun.set = when.clock.Read(moment::NearestMinute(*day.set));

  // Born in the minute the almanac gives for sunrise counts as born at it.
  p.noSunrise = !rise;
  p.beforeSunrise = rise && when.minute < *rise;
  p.vara = VaraOf(date, p.beforeSunrise);
  p.ok = true;
  return p;
}

}  // namespace panchanga
