// Saturn's stays in the signs through a life: stepped as far as it provably
// cannot leave its sign, or to just past the edge it is heading for while its
// motion provably cannot turn, and each step that lands in another sign
// narrowed to the minute.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/Ephemeris.h"
#include "moment/Edge.h"
#include "transits/Transits.h"

namespace transits {

namespace {

constexpr double kMinutesPerDay = 1440;
constexpr double kDegreesPerSign = zodiac::kDegreesPerSign;
constexpr int kLifeYears = 100;

// Saturn's sidereal longitude moves at most 0.133° a day (geocentric, the
// library's over 1890-2190, near its conjunctions with the Sun) and the
// ayanamsa some 0.00004° a day: with a margin, a step of d / kMaxSpeed days
// cannot take it d degrees.
constexpr double kMaxSpeed = 0.2;
// Its speed changes by at most 0.0019° a day each day (at its stations,
// where it turns), so it goes where its speed takes it within
// kAcceleration s² / 2 in s days, and keeps its direction for |speed| /
// kAcceleration days. Near the Sun the light's bending moves it by up to
// 1.75" and shakes its speed by up to 0.03° a day within hours, and the
// speed of one moment is that much off for the days after; there Saturn runs
// at its fastest (never below 0.115° a day within 15° of the Sun), and below
// kFastSpeed it is at least 60° from the Sun. Each with a margin: the
// library's Saturn keeps within these bounds over 1890-2190 with a third to
// spare.
constexpr double kAcceleration = 0.003;
constexpr double kFastSpeed = 0.075;
constexpr double kBentSpeed = 0.035;    // what the speed may be off near the Sun
constexpr double kSpeedError = 0.0002;  // elsewhere
constexpr double kBent = 0.001;         // what the position may be off
// In the time its direction holds it cannot cross more than the edge it
// heads for.
static_assert(kMaxSpeed * (kMaxSpeed / kAcceleration) < kDegreesPerSign);
// How far past the edge it is heading for a step aims, at its present speed:
// a little, so that a slowing Saturn is still caught across it.
constexpr double kOvershoot = 1.05;
constexpr double kOvershootDays = 10 / kMinutesPerDay;
// The speed of the ayanamsa is taken over two days.
constexpr double kAyanamsaSpanDays = 1;

// Saturn at a minute of the birth's clock.
struct Sample {
  std::int64_t minute = 0;
  double longitude = 0;  // sidereal, [0, 360)
  double speed = 0;      // sidereal, degrees a day
  int sign = 0;
};

double CenturiesOf(double julianDayUT) {
  return (julianDayUT - engine::kJulianDay1900) / engine::kDaysPerJulianCentury;
}

class SaturnPath {
 public:
  explicit SaturnPath(double birthJulianDayUT) : birth_(birthJulianDayUT) {}

  // Nothing where the library refuses the moment; `error` says why.
  std::optional<Sample> At(std::int64_t minute) {
    ++evaluations_;
    const double day = birth_ + static_cast<double>(minute) / kMinutesPerDay;
    const planets::Tropical t = planets::TropicalOf(planets::Graha::Saturn, day);
    if (!t.ok) {
      error_ = "Saturn: " + t.error;
      return std::nullopt;
    }
    constexpr double kSpan = kAyanamsaSpanDays / engine::kDaysPerJulianCentury;
    const double centuries = CenturiesOf(day);
    const double drift = (engine::CalcAyanamsa(centuries + kSpan) - engine::CalcAyanamsa(centuries - kSpan)) /
                         (2 * kAyanamsaSpanDays);
    Sample s;
    s.minute = minute;
    s.longitude = planets::Sidereal(t.longitude, engine::CalcAyanamsa(centuries));
    s.speed = t.speed + drift;
    s.sign = zodiac::Index(zodiac::SignOf(s.longitude));
    return s;
  }

  int evaluations() const { return evaluations_; }
  const std::string& error() const { return error_; }

 private:
  double birth_;
  int evaluations_ = 0;
  std::string error_;
};

// The next step from a sample, in whole minutes (at least one), and whether
// Saturn's motion cannot turn within it: then it crosses at most the edge it
// is heading for, and at most once.
struct Step {
  std::int64_t minutes = 1;
  bool oneWay = false;
};

// The largest s >= 0 with a s² + b s + c <= 0 all the way from 0 (a > 0);
// none where c > 0.
double LastWithin(double a, double b, double c) {
  if (c > 0) return 0;
  const double root = std::sqrt(b * b - 4 * a * c);
  return b >= 0 ? -2 * c / (b + root) : (root - b) / (2 * a);  // without cancelling
}

Step NextStep(const Sample& s) {
  const double up = kDegreesPerSign * (s.sign + 1) - s.longitude;
  const double down = s.longitude - kDegreesPerSign * s.sign;
  const double off = std::abs(s.speed) >= kFastSpeed ? kBentSpeed : kSpeedError;
  // Days it cannot leave the sign in: while where it can be, by its speed and
  // how fast that can change, stays inside; or by its greatest speed.
  const double held = std::min(LastWithin(kAcceleration / 2, s.speed + off, kBent - up),
                               LastWithin(kAcceleration / 2, off - s.speed, kBent - down));
  const double safe = std::max(held, std::min(up, down) / kMaxSpeed);
  // Days it keeps its direction in, and so crosses at most the edge ahead,
  // once: aim just past it.
  double oneWay = 0;
  const double speed = std::abs(s.speed);
  if (speed > off) {
    const double ahead = s.speed > 0 ? up : down;
    oneWay = std::min((speed - off) / kAcceleration, ahead / speed * kOvershoot + kOvershootDays);
  }
  const double days = std::max(safe, oneWay);
  return {std::max<std::int64_t>(1, static_cast<std::int64_t>(days * kMinutesPerDay)), oneWay > safe};
}

// How far `s` lies past the edge between `sign` and the sign after (or
// before) it, positive beyond it.
double Past(const Sample& s, int sign, bool forward) {
  const double edge = kDegreesPerSign * (forward ? sign + 1 : sign);
  const double past = std::remainder(s.longitude - edge, 360.0);
  return forward ? past : -past;
}

// Where the edge is met between two samples on either side of it, as a part
// 0..1 of the way: the cubic through both with their speeds (Hermite's),
// halved down to a millionth. The motion is smooth and nearly even, so this
// lands within a minute or so over days.
double HermiteCrossing(const Sample& in, const Sample& out, int sign, bool forward) {
  const double days = static_cast<double>(out.minute - in.minute) / kMinutesPerDay;
  const double x0 = Past(in, sign, forward), x1 = Past(out, sign, forward);
  const double v0 = (forward ? in.speed : -in.speed) * days, v1 = (forward ? out.speed : -out.speed) * days;
  const auto at = [&](double t) {
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * x0 + (t3 - 2 * t2 + t) * v0 + (-2 * t3 + 3 * t2) * x1 + (t3 - t2) * v1;
  };
  double lo = 0, hi = 1;
  constexpr int kHalvings = 20;
  for (int i = 0; i < kHalvings; ++i) {
    const double mid = (lo + hi) / 2;
    (at(mid) > 0 ? hi : lo) = mid;
  }
  return (lo + hi) / 2;
}

// The first minute after `in` (in `sign`) that is in another sign, `out`
// being one: each try where the cubic through the two ends meets the edge,
// which takes two tries where halving takes twenty; moment::LastSame halves
// where that has not closed in within a few tries (the speed near the Sun
// can be off).
std::optional<Sample> Narrow(SaturnPath& path, const Sample& in, const Sample& out) {
  const int sign = in.sign;
  const bool forward = out.sign == (sign + 1) % zodiac::kSignCount;
  std::deque<Sample> seen{in, out};  // stays where it is as it grows
  bool failed = false;
  const auto sample = [&](std::int64_t minute) -> const Sample* {
    for (const Sample& s : seen)
      if (s.minute == minute) return &s;
    const std::optional<Sample> s = path.At(minute);
    if (!s) {
      failed = true;
      return nullptr;
    }
    seen.push_back(*s);
    return &seen.back();
  };
  const auto same = [&](std::int64_t minute) {
    const Sample* s = sample(minute);
    return s && s->sign == sign;
  };
  const auto aim = [&](std::int64_t inside, std::int64_t outside) -> moment::Aim {
    const Sample* a = sample(inside);
    const Sample* b = sample(outside);
    if (!a || !b) return std::nullopt;
    const double part = HermiteCrossing(*a, *b, sign, forward);
    return inside + static_cast<std::int64_t>(std::floor(static_cast<double>(outside - inside) * part));
  };
  const std::int64_t last = moment::LastSame(in.minute, out.minute, same, aim);
  if (failed) return std::nullopt;
  return *sample(last + 1);
}

}  // namespace

SaturnLife SaturnThroughLife(const natal::Chart& chart) {
  SaturnLife life;
  if (!chart.ok) {
    life.error = chart.error;
    return life;
  }
  const moment::LocalTime& born = chart.moment.civil;
  engine::CivilDate hundredth{born.date.year + kLifeYears, born.date.month, born.date.day};
  if (!engine::IsRealDate(hundredth)) hundredth = {hundredth.year, 3, 1};  // 29 February in a common year
  const std::int64_t lifeEnd = chart.moment.clock.InstantOf(hundredth, born.hour, born.minute) - chart.moment.minute;
  const auto momentAt = [&chart](std::int64_t minute) { return MomentAt(chart, minute); };

  SaturnPath path(chart.moment.julianDayUT);
  const auto fail = [&life, &path] {
    life.error = path.error();
    life.stays.clear();
    return life;
  };
  std::optional<Sample> at = path.At(0);
  if (!at) return fail();
  life.stays.push_back({zodiac::SignAt(at->sign), momentAt(0), {}, Entry::AtBirth, false});
  for (;;) {
    const Step step = NextStep(*at);
    const std::optional<Sample> next = path.At(at->minute + step.minutes);
    if (!next) return fail();
    if (next->sign == at->sign) {
      at = next;
      continue;
    }
    const std::optional<Sample> entered = Narrow(path, *at, *next);
    if (!entered) return fail();
    SaturnStay& left = life.stays.back();
    left.to = momentAt(entered->minute);
    if (entered->minute > lifeEnd) {
      left.pastLifeEnd = true;
      break;
    }
    const bool direct = entered->sign == (at->sign + 1) % zodiac::kSignCount;
    life.stays.push_back({zodiac::SignAt(entered->sign), left.to, {}, direct ? Entry::Direct : Entry::Retrograde,
                          false});
    // Where Saturn could not turn, the whole rest of the step lies in the
    // new sign.
    at = step.oneWay ? next : entered;
  }
  life.birth = momentAt(0);
  life.lifeEnd = momentAt(lifeEnd);
  life.evaluations = path.evaluations();
  life.ok = true;
  return life;
}

}  // namespace transits
