// The one search for where a value changes: given two points, one where a
// predicate holds and one where it does not, with the points where it holds
// lying together, the last point at which it still holds. The points are
// whole steps: minutes of a clock, or seconds where an instant is wanted to
// the second. What is being searched (an anga's number, a sign, a pada)
// stays with the caller; the narrowing lives here. Plain C++.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace moment {

// A try proposed between two points (strictly between them, or it is moved
// there), or none for halfway.
using Aim = std::optional<std::int64_t>;

// No proposal: every try halves.
struct Halving {
  Aim operator()(std::int64_t, std::int64_t) const { return std::nullopt; }
};

// How many tries follow the caller's aim before the search halves, so that
// an aim that does not close in (a value that is off near a turn) costs a few
// evaluations and never the answer.
inline constexpr int kAimedTries = 4;

// The last point from `inside` toward `outside` (either way) at which
// `same` holds: same(inside) holds, same(outside) does not, and between them
// it changes once. `aim(inside, outside)` proposes each try; a value that
// moves almost evenly finds its edge in two or three tries where halving
// takes ten or twenty.
template <class Same, class Aimer = Halving>
std::int64_t LastSame(std::int64_t inside, std::int64_t outside, Same&& same, Aimer&& aim = {}) {
  for (int tries = 0; std::abs(outside - inside) > 1; ++tries) {
    std::int64_t cut = inside + (outside - inside) / 2;
    if (tries < kAimedTries)
      if (const Aim aimed = aim(inside, outside)) cut = *aimed;
    const auto [low, high] = std::minmax(inside, outside);
    cut = std::clamp(cut, low + 1, high - 1);
    (same(cut) ? inside : outside) = cut;
  }
  return inside;
}

// An aim for a value crossing a target: `past(point)` says how far beyond
// the target the value is there (below zero before it, any unit), or nothing
// where it cannot be had; the try is where the straight line between the two
// ends meets the target.
template <class Past>
auto Secant(Past&& past) {
  return [&past](std::int64_t inside, std::int64_t outside) -> Aim {
    const std::optional<double> from = past(inside), to = past(outside);
    if (!from || !to || *from == *to) return std::nullopt;
    const double part = std::clamp(*from / (*from - *to), 0.0, 1.0);
    const auto span = static_cast<double>(std::abs(outside - inside));
    const auto step = static_cast<std::int64_t>(std::floor(span * part));
    return outside > inside ? inside + step : inside - step;
  };
}

}  // namespace moment
