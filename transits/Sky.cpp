// The moments of a life, and the grahas on a day over the birth.
#include <cstddef>

#include "natal/Moments.h"
#include "transits/Transits.h"

namespace transits {

// Adds the offset to the birth's UTC minute, then reads that instant as local time on the chart's
// clock and as a Julian day in UT. For example, minute 90 is an hour and a half after the birth.
Moment MomentAt(const natal::Chart& chart, std::int64_t minute) {
  const moment::UtcMinute instant = chart.moment.minute + minute;
  return {minute, chart.moment.clock.Read(instant), moment::JulianDayOf(instant)};
}

Moment MomentOn(const natal::Chart& chart, const engine::CivilDate& date) {
  // The clock gives the UTC instant of 12:00 on the date, and the birth minute is subtracted to
  // turn it into minutes from the birth, which is negative for dates before the birth.
  return MomentAt(chart, chart.moment.clock.InstantOf(date, kSkyHour, 0) - chart.moment.minute);
}

std::optional<NatalSigns> NatalSignsOf(const natal::Chart& chart) {
  // Both the ascendant and the Moon longitude are optional, and lacking either one gives nothing.
  if (!chart.ascendantDegrees || !chart.moon.longitudeDegrees) return std::nullopt;
  return NatalSigns{zodiac::SignOf(planets::Normalized(*chart.ascendantDegrees)),
                    zodiac::SignOf(planets::Normalized(*chart.moon.longitudeDegrees))};
}

Sky SkyOn(const natal::Chart& chart, const engine::CivilDate& date, planets::Node node) {
  Sky sky;
  sky.date = date;
  sky.node = node;
  // The checks run in order natal, real date, ephemeris range. A refused sky still carries its
  // date and node, and from the date checks onward its natal signs too.
  const std::optional<NatalSigns> natal = NatalSignsOf(chart);
  if (!natal) {
    sky.error = "the chart has no ascendant or no Moon";
    return sky;
  }
  sky.natal = *natal;
  if (!engine::IsRealDate(date)) {
    sky.error = "the date is no real date the engine can take";
    return sky;
  }
  // The ephemeris files' years.
  if (!planets::IsSkyDate(date)) {
    sky.error = "the date " + engine::IsoDate(date) + " is " + planets::SkyDatesRefusal();
    return sky;
  }
  sky.moment = MomentOn(chart, date);
  // Rebuilds the same UTC instant MomentOn obtained, birth minute plus offset, for the clock
  // offset and the engine.
  const moment::UtcMinute instant = chart.moment.minute + sky.moment.minute;
  sky.utcOffsetMinutes = chart.moment.clock.OffsetAt(instant);
  sky.placeClocks = chart.moment.clock.FollowsPlace();
  natal::EngineMoments engine(chart);
  const natal::EngineAt at = engine.At(instant);
  // Without an engine Moon, the engine's own error is passed on.
  if (!at.moonDegrees) {
    sky.error = at.error;
    return sky;
  }
  const planets::Positions positions =
      planets::Compute(planets::Basis{sky.moment.julianDayUT, -at.ayanamsaDegrees, 0, *at.moonDegrees}, node);
  if (!positions.ok) {
    sky.error = positions.error;
    return sky;
  }
  sky.analytic = positions.analytic;
  // Relies on positions.grahas being in zodiac::kGrahas order, at least as long as sky.grahas.
  // Houses count whole signs from the natal lagna and Moon signs.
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
  // ok is set only once every graha has been filled.
  sky.ok = true;
  return sky;
}

}  // namespace transits
