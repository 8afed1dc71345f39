// Saturn's stays over the natal Moon: the Sade Sati's phases and periods, the
// dhaiya, and where a moment stands among them.
#include <cstddef>

#include "transits/Transits.h"

namespace transits {

namespace {

// Indexed by the Phase value, so this order must stay Rising, Peak, Setting for Name to match.
constexpr std::string_view kPhases[] = {TAROVEL_TR("Transits", "Rising"), TAROVEL_TR("Transits", "Peak"),
                                        TAROVEL_TR("Transits", "Setting")};

// A stay runs from its first minute up to its end, not including it.
bool Holds(const SaturnStay& stay, std::int64_t minute) {
  // Each next stay starts at the minute the previous one ends, so a boundary minute falls in
  // exactly one stay.
  return stay.from.minute <= minute && minute < stay.to.minute;
}

}  // namespace

std::string_view Name(Phase phase) { return kPhases[static_cast<int>(phase)]; }

std::optional<Phase> PhaseOf(zodiac::Sign sign, zodiac::Sign moonSign) {
  // Counted from the Moon's sign: for a Moon in Aries, Saturn in Pisces is the 12th (Rising),
  // Aries the 1st (Peak) and Taurus the 2nd (Setting).
  switch (zodiac::HouseFrom(sign, moonSign)) {
    case 12: return Phase::Rising;
    case 1: return Phase::Peak;
    case 2: return Phase::Setting;
    default: return std::nullopt;
  }
}

SadeSati SadeSatiOf(const SaturnLife& life, zodiac::Sign moonSign) {
  SadeSati s;
  s.moonSign = moonSign;
  // Where the last stay ends, which marks how far ahead the computed stays reach.
  if (!life.stays.empty()) s.known = life.stays.back().to;
  for (std::size_t i = 0; i < life.stays.size(); ++i) {
    const SaturnStay& stay = life.stays[i];
    if (const std::optional<Phase> phase = PhaseOf(stay.sign, moonSign)) {
      const int index = static_cast<int>(s.stays.size());
      s.stays.push_back({stay, *phase});
      // A stay that starts less than kPeriodGapMinutes after the current period ends, such as a
      // retrograde return, extends that period instead of opening a new one.
      if (s.periods.empty() || stay.from.minute - s.periods.back().to.minute >= kPeriodGapMinutes) {
        s.periods.push_back({stay.from, stay.to, index, index, stay.entry != Entry::Direct, false});
      } else {
        s.periods.back().to = stay.to;
        s.periods.back().lastStay = index;
      }
      // Over once Saturn moves on from the setting sign.
      const bool movedOn =
          i + 1 < life.stays.size() && *phase == Phase::Setting && life.stays[i + 1].entry == Entry::Direct;
      // Rewritten by every phase stay, so the period's last stay decides whether it is known to
      // end.
      s.periods.back().untilAfterLife = !movedOn;
    }
    const int house = zodiac::HouseFrom(stay.sign, moonSign);
    // Dhaiya stays are those in the 4th or 8th sign from the Moon, whatever the phase.
    if (house == 4 || house == 8) s.dhaiya.push_back({stay, house});
  }
  return s;
}

Status StatusAt(const SadeSati& sadeSati, const Moment& moment) {
  Status status;
  // Before the birth, or from the last computed stay's end on, the answer may be incomplete.
  status.unknown = moment.minute < 0 || moment.minute >= sadeSati.known.minute;
  for (std::size_t p = 0; p < sadeSati.periods.size(); ++p) {
    const SadeSatiPeriod& period = sadeSati.periods[p];
    // Periods are in time order, so the first one starting after the moment is the next Sade Sati.
    if (period.from.minute > moment.minute) {
      status.nextSadeSati = period.from;
      break;
    }
    for (int i = period.firstStay; i <= period.lastStay; ++i) {
      const SadeSatiStay& stay = sadeSati.stays[static_cast<std::size_t>(i)];
      if (Holds(stay.stay, moment.minute))
        status.sadeSati = SadeSatiNow{stay.phase, i, static_cast<int>(p), stay.stay.to, period.to};
    }
  }
  for (const DhaiyaStay& stay : sadeSati.dhaiya)
    if (Holds(stay.stay, moment.minute)) status.dhaiya = stay;
  return status;
}

Transits Compute(const natal::Chart& chart, const engine::CivilDate& date, planets::Node node) {
  Transits t;
  t.sky = SkyOn(chart, date, node);
  // Any failure returns early with ok left false and the cause in error.
  if (!t.sky.ok) {
    t.error = t.sky.error;
    return t;
  }
  const SaturnLife life = SaturnThroughLife(chart);
  if (!life.ok) {
    t.error = life.error;
    return t;
  }
  t.sadeSati = SadeSatiOf(life, t.sky.natal.moon);
  t.status = StatusAt(t.sadeSati, t.sky.moment);
  t.ok = true;
  return t;
}

}  // namespace transits
