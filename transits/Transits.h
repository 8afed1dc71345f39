// The sky on a day over a birth (gochara): the nine grahas at 12:00 of that
// date in the birth's clock, each with its house counted from the natal
// ascendant's sign and from the natal Moon's sign; and Saturn's passage over
// the natal Moon through the life: every stay of Saturn in a sign from the
// birth to the 100th birthday, the Sade Sati (Saturn in the 12th, 1st and 2nd
// sign from the Moon's) with its phases and periods, the dhaiya (the 4th and
// 8th), and where a day stands among them. Values only: names are in English,
// marked for translation in the context "Transits"; the places that show them
// look them up. Angles are degrees, sidereal in the engine's ayanamsa. Plain
// C++.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "i18n/Translate.h"
#include "moment/LocalClock.h"
#include "natal/Chart.h"
#include "planets/Planets.h"
#include "zodiac/Zodiac.h"

namespace transits {

// ---- Moments of a life -------------------------------------------------------

// An instant of the life: minutes from the birth, and as the chart's clock
// read it (the place's clocks where the zone came from the atlas, else the
// entered offset throughout).
struct Moment {
  std::int64_t minute = 0;  // whole minutes from the birth (negative before it)
  moment::LocalTime local;
  double julianDayUT = 0;
  friend bool operator==(const Moment&, const Moment&) = default;
};

// The moment `minute` minutes after the birth.
Moment MomentAt(const natal::Chart& chart, std::int64_t minute);

// The hour of the day a date's sky is taken at, on the chart's clock.
inline constexpr int kSkyHour = 12;

// The moment 12:00 of a civil date on the chart's clock.
Moment MomentOn(const natal::Chart& chart, const engine::CivilDate& date);

// ---- The grahas on a day -------------------------------------------------------

// The natal signs the houses are counted from: the ascendant's and the
// Moon's, the chart's; nothing where it has not both.
struct NatalSigns {
  zodiac::Sign lagna = zodiac::Sign::Aries;
  zodiac::Sign moon = zodiac::Sign::Aries;
};
std::optional<NatalSigns> NatalSignsOf(const natal::Chart& chart);

struct GrahaNow {
  zodiac::Graha graha = zodiac::Graha::Sun;
  double longitude = 0;  // sidereal, [0, 360)
  double speed = 0;      // degrees a day, the library's (Ketu: Rahu's)
  zodiac::Sign sign = zodiac::Sign::Aries;
  zodiac::Nakshatra nakshatra = zodiac::Nakshatra::Ashwini;
  int pada = 1;  // 1..4
  // Moving back: the speed below zero. The mean node always is; the true
  // node as it moves (direct about a quarter of the time).
  bool retrograde = false;
  int houseFromLagna = 1;  // 1..12, whole signs
  int houseFromMoon = 1;
};

struct Sky {
  bool ok = false;  // false: `error` says why, and nothing below is filled
  std::string error;
  engine::CivilDate date;
  Moment moment;  // 12:00 of `date` on the chart's clock
  int utcOffsetMinutes = 0;  // what the clock showed then, minutes ahead of universal time
  bool placeClocks = false;  // the clock is the place's (from the atlas), else the entered zone
  planets::Node node = planets::Node::Mean;
  NatalSigns natal;
  std::array<GrahaNow, zodiac::kGrahaCount> grahas;  // in zodiac::kGrahas order
  bool analytic = false;  // as planets::Positions::analytic

  const GrahaNow& operator[](zodiac::Graha graha) const {
    return grahas[static_cast<std::size_t>(zodiac::Index(graha))];
  }
};

// The nine grahas as the chart computes them (planets::Compute) at 12:00 of
// `date` on the chart's clock (refused outside planets::IsSkyDate): the Sun
// and the planets from the Swiss Ephemeris, the engine's Moon
// (natal::EngineMoments), the node asked for, sidereal with the engine's
// ayanamsa at that moment; the houses from the chart's natal signs.
Sky SkyOn(const natal::Chart& chart, const engine::CivilDate& date, planets::Node node = planets::Node::Mean);

// ---- Saturn through the life ----------------------------------------------------------

// How Saturn came into a sign.
enum class Entry : std::uint8_t {
  AtBirth,     // it stood there at the birth: the stay is counted from the birth
  Direct,      // from the sign before
  Retrograde,  // moving back, from the sign after
};

// Saturn from the minute it enters a sign to the minute it enters the next
// (`to` is the first minute in the next sign, so stays follow each other
// without a gap).
struct SaturnStay {
  zodiac::Sign sign = zodiac::Sign::Aries;
  Moment from, to;
  Entry entry = Entry::Direct;
  bool pastLifeEnd = false;  // under way at the 100th birthday: runs to its real end, after it
};

struct SaturnLife {
  bool ok = false;  // false: `error` says why, and nothing below is filled
  std::string error;
  Moment birth;    // minute 0
  Moment lifeEnd;  // the 100th birthday at the birth's clock time (a 29 February birth's on 1 March)
  std::vector<SaturnStay> stays;  // in order, from the birth's to the one under way at lifeEnd
  int evaluations = 0;            // how many times Saturn was computed
};

// Every stay of Saturn from the birth to the 100th birthday, each entry to
// the minute. Saturn is the library's (as planets::TropicalOf), made sidereal
// with the engine's ayanamsa at each moment (engine::CalcAyanamsa), as the
// chart has it. Steps only as far as Saturn cannot reach a sign's edge (its
// speed is bounded) or, while its motion cannot turn, to just past the edge it
// is heading for; a step that lands in another sign is narrowed to the
// minute.
SaturnLife SaturnThroughLife(const natal::Chart& chart);

// ---- Sade Sati and dhaiya ----------------------------------------------------------------

// Saturn in the 12th, 1st and 2nd sign from the natal Moon's.
enum class Phase : std::uint8_t { Rising, Peak, Setting };
std::string_view Name(Phase phase);  // "Rising"

// The phase of a sign counted from the Moon's; nothing outside the three.
std::optional<Phase> PhaseOf(zodiac::Sign sign, zodiac::Sign moonSign);

// The words the places that show these use, in the context "Transits".
inline constexpr const char* kTransitsWord = TAROVEL_TR("Transits", "Transits");
inline constexpr const char* kSadeSatiWord = TAROVEL_TR("Transits", "Sade Sati");
inline constexpr const char* kDhaiyaWord = TAROVEL_TR("Transits", "Dhaiya");

struct SadeSatiStay {
  SaturnStay stay;
  Phase phase = Phase::Rising;
};

struct DhaiyaStay {
  SaturnStay stay;
  int house = 4;  // 4 or 8 from the Moon's sign
};

// One passage of Saturn over the Moon: the stays from its first to its
// last, indices into SadeSati::stays. A whole one begins with Saturn entering
// the 12th sign and ends with it leaving the 2nd onward.
struct SadeSatiPeriod {
  Moment from, to;
  int firstStay = 0, lastStay = 0;
  // The passage was under way at the birth: its first stay here is the one
  // at the birth, or a return to a sign Saturn had left before it.
  bool fromBeforeBirth = false;
  // The passage goes on after the stays listed: Saturn had not left the 2nd
  // sign onward by the 100th birthday.
  bool untilAfterLife = false;
};

// Stays belong to one period while Saturn is out of the three signs between
// them for less than this: a retrograde exit lasts months, and the next
// passage begins some 22 years on.
inline constexpr std::int64_t kPeriodGapMinutes = std::int64_t{3} * 36525 * 1440 / 100;  // three years of 365.25 days

struct SadeSati {
  zodiac::Sign moonSign = zodiac::Sign::Aries;
  std::vector<SadeSatiStay> stays;       // in order
  std::vector<SadeSatiPeriod> periods;   // in order
  std::vector<DhaiyaStay> dhaiya;        // in order, the 4th's and the 8th's together
  Moment known;  // the stays are known up to here: the end of the stay under way at the 100th birthday
};

// The life's Saturn stays over a natal Moon sign.
SadeSati SadeSatiOf(const SaturnLife& life, zodiac::Sign moonSign);

// Where a moment stands: the Sade Sati phase and dhaiya running (a stay runs
// from its `from` up to, not including, its `to`), and the next period's
// start.
struct SadeSatiNow {
  Phase phase = Phase::Rising;
  int stay = 0, period = 0;  // indices into SadeSati::stays and periods
  Moment phaseUntil;         // the stay's end
  Moment until;              // the period's end
};

struct Status {
  std::optional<SadeSatiNow> sadeSati;  // nothing: not running
  std::optional<DhaiyaStay> dhaiya;
  std::optional<Moment> nextSadeSati;  // the next period's start after the moment, where it is within the life
  // The moment lies before the birth or past SadeSati::known, where the
  // stays are not known: whether one runs cannot be said.
  bool unknown = false;
};

Status StatusAt(const SadeSati& sadeSati, const Moment& moment);

// ---- All at once ------------------------------------------------------------------------

struct Transits {
  bool ok = false;  // false: `error` says why
  std::string error;
  Sky sky;
  SadeSati sadeSati;
  Status status;  // at sky.moment
};

// The sky on `date` and the life's Sade Sati and dhaiya, with where the date
// stands. A window that lets the date change keeps SadeSatiOf's result and
// asks SkyOn and StatusAt again.
Transits Compute(const natal::Chart& chart, const engine::CivilDate& date, planets::Node node = planets::Node::Mean);

}  // namespace transits
