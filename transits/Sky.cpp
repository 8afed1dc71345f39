// The birth's clock, and the grahas on a day over the birth.
#include <cmath>
#include <cstddef>

#include "engine/Ephemeris.h"
#include "engine/Vimshottari.h"
#include "planets/Recompute.h"
#include "transits/BirthClock.h"
#include "transits/Transits.h"

namespace transits {

namespace detail {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 1440;

// Floor division, for minutes before the birth's midnight.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

}  // namespace

BirthClock::BirthClock(const engine::EngineState& birth)
    : birthDay_(engine::DayNumberOf({birth.BirthYear, birth.BirthMonth, birth.BirthDay})),
      birthMinuteOfDay_(birth.BirthHour * kMinutesPerHour + birth.BirthMinute),
      birthJulianDayUT_(engine::BirthJulianDayUT(birth)) {}

Moment BirthClock::At(std::int64_t minute) const {
  const std::int64_t local = birthMinuteOfDay_ + minute;
  const std::int64_t days = FloorDiv(local, kMinutesPerDay);
  const auto ofDay = static_cast<int>(local - days * kMinutesPerDay);
  Moment m;
  m.minute = minute;
  m.local = {engine::DateOfDayNumber(static_cast<double>(birthDay_ + days)), ofDay / kMinutesPerHour,
             ofDay % kMinutesPerHour};
  m.julianDayUT = birthJulianDayUT_ + static_cast<double>(minute) / kMinutesPerDay;
  return m;
}

std::int64_t BirthClock::MinuteOf(const engine::CivilDate& date, int hour, int minute) const {
  return (engine::DayNumberOf(date) - birthDay_) * kMinutesPerDay + hour * kMinutesPerHour + minute - birthMinuteOfDay_;
}

}  // namespace detail

Moment MomentOn(const engine::EngineState& birth, const engine::CivilDate& date) {
  const detail::BirthClock clock(birth);
  return clock.At(clock.MinuteOf(date, kSkyHour, 0));
}

int UtcOffsetMinutes(const engine::EngineState& birth) {
  const engine::BirthMoment m = engine::BirthMomentOf(birth);
  return static_cast<int>(std::lround((m.localHours - m.universalHours) * 60));
}

NatalSigns NatalSignsOf(const engine::EngineState& birth) {
  return {zodiac::SignOf(planets::Normalized(birth.Ascendant)),
          zodiac::SignOf(planets::Normalized(birth.MoonLongitude))};
}

Sky SkyOn(const engine::EngineState& birth, const engine::CivilDate& date, planets::Node node) {
  Sky sky;
  sky.date = date;
  sky.node = node;
  sky.natal = NatalSignsOf(birth);
  sky.utcOffsetMinutes = UtcOffsetMinutes(birth);
  engine::EngineState record = birth;
  if (!engine::IsRealDate(date) || !planets::SetClockTime(record, date, kSkyHour, 0)) {
    sky.error = "the date is no real date the engine can take";
    return sky;
  }
  // The ephemeris files' years; never those before 1582, which the engine
  // counts in the Julian calendar.
  if (!planets::IsSkyDate(date)) {
    sky.error = "the date " + engine::IsoDate(date) + " is " + planets::SkyDatesRefusal();
    return sky;
  }
  sky.error = planets::Recompute(record, engine::FixedClock(date));
  if (!sky.error.empty()) return sky;
  const planets::Positions positions = planets::Compute(record, node);
  if (!positions.ok) {
    sky.error = positions.error;
    return sky;
  }
  sky.moment = MomentOn(birth, date);
  sky.analytic = positions.analytic;
  for (std::size_t i = 0; i < sky.grahas.size(); ++i) {
    const planets::GrahaPosition& g = positions.grahas[i];
    GrahaNow& now = sky.grahas[i];
    now.graha = zodiac::kGrahas[i];
    now.longitude = g.place.longitude;
    now.speed = g.speed;
    now.sign = g.place.sign;
    now.nakshatra = g.place.nakshatra;
    now.pada = g.place.pada;
    now.retrograde = g.retrograde;
    now.houseFromLagna = zodiac::HouseFrom(now.sign, sky.natal.lagna);
    now.houseFromMoon = zodiac::HouseFrom(now.sign, sky.natal.moon);
  }
  sky.ok = true;
  return sky;
}

}  // namespace transits
