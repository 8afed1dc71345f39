#include "zodiac/Varga.h"

#include <algorithm>
#include <cmath>

#include "i18n/Translate.h"

namespace zodiac {

namespace {

// Nearer than this to a part's boundary counts as on it (about 4 millionths
// of an arc second).
constexpr double kBoundaryTolerance = 1e-9;

// Where a varga's first part starts counting, by the kind of the sign
// divided; the later parts go on `step` signs at a time.
enum class Count : std::uint8_t {
  FromSign,       // the sign itself
  NthByParity,    // odd signs from their nth[0]-th sign, even from their nth[1]-th
  ByParity,       // odd signs from from[0], even from from[1]
  ByElement,      // fire from from[0], earth from[1], air from[2], water from[3]
  ByQuality,      // movable from from[0], fixed from[1], dual from[2]
  Hora,           // the Sun's and the Moon's halves: Leo and Cancer
  Trimsamsa,      // five unequal parts, by parity
};

struct Rule {
  Varga varga;
  int parts;
  Count count;
  std::array<Sign, 4> from{};
  std::array<int, 2> nth{};
  int step = 1;
  std::string_view key, name;
};

using S = Sign;

// Parashara's rules, one row per varga.
constexpr Rule kRules[kVargaCount] = {
    {Varga::D1, 1, Count::FromSign, {}, {}, 1, "D1", TAROVEL_TR("Varga", "Rasi")},
    {Varga::D2, 2, Count::Hora, {}, {}, 1, "D2", TAROVEL_TR("Varga", "Hora")},
    // the sign, its 5th and its 9th
    {Varga::D3, 3, Count::FromSign, {}, {}, 4, "D3", TAROVEL_TR("Varga", "Drekkana")},
    // the sign, its 4th, 7th and 10th
    {Varga::D4, 4, Count::FromSign, {}, {}, 3, "D4", TAROVEL_TR("Varga", "Chaturthamsa")},
    {Varga::D7, 7, Count::NthByParity, {}, {1, 7}, 1, "D7", TAROVEL_TR("Varga", "Saptamsa")},
    {Varga::D9, 9, Count::ByElement, {S::Aries, S::Capricorn, S::Libra, S::Cancer}, {}, 1, "D9",
     TAROVEL_TR("Varga", "Navamsa")},
    {Varga::D10, 10, Count::NthByParity, {}, {1, 9}, 1, "D10", TAROVEL_TR("Varga", "Dasamsa")},
    {Varga::D12, 12, Count::FromSign, {}, {}, 1, "D12", TAROVEL_TR("Varga", "Dwadasamsa")},
    {Varga::D16, 16, Count::ByQuality, {S::Aries, S::Leo, S::Sagittarius}, {}, 1, "D16",
     TAROVEL_TR("Varga", "Shodasamsa")},
    {Varga::D20, 20, Count::ByQuality, {S::Aries, S::Sagittarius, S::Leo}, {}, 1, "D20",
     TAROVEL_TR("Varga", "Vimsamsa")},
    {Varga::D24, 24, Count::ByParity, {S::Leo, S::Cancer}, {}, 1, "D24", TAROVEL_TR("Varga", "Chaturvimsamsa")},
    {Varga::D27, 27, Count::ByElement, {S::Aries, S::Cancer, S::Libra, S::Capricorn}, {}, 1, "D27",
     TAROVEL_TR("Varga", "Saptavimsamsa")},
    {Varga::D30, 30, Count::Trimsamsa, {}, {}, 1, "D30", TAROVEL_TR("Varga", "Trimsamsa")},
    {Varga::D40, 40, Count::ByParity, {S::Aries, S::Libra}, {}, 1, "D40", TAROVEL_TR("Varga", "Khavedamsa")},
    {Varga::D45, 45, Count::ByQuality, {S::Aries, S::Leo, S::Sagittarius}, {}, 1, "D45",
     TAROVEL_TR("Varga", "Akshavedamsa")},
    {Varga::D60, 60, Count::FromSign, {}, {}, 1, "D60", TAROVEL_TR("Varga", "Shashtiamsa")},
};

constexpr bool RulesInOrder() {
  for (int i = 0; i < kVargaCount; ++i)
    if (Index(kRules[i].varga) != i) return false;
  return true;
}
static_assert(RulesInOrder(), "one rule per varga, in enum order");

const Rule& RuleOf(Varga varga) { return kRules[Index(varga)]; }

// The trimsamsa's parts: where each ends within the sign, and its sign; odd
// signs run Mars, Saturn, Jupiter, Mercury, Venus, even signs the reverse.
struct TrimsamsaPart {
  double end;
  Sign sign;
};
constexpr TrimsamsaPart kOddTrimsamsa[5] = {
    {5, S::Aries}, {10, S::Aquarius}, {18, S::Sagittarius}, {25, S::Gemini}, {30, S::Libra}};
constexpr TrimsamsaPart kEvenTrimsamsa[5] = {
    {5, S::Taurus}, {12, S::Virgo}, {20, S::Pisces}, {25, S::Capricorn}, {30, S::Scorpio}};

// The part (0-based) of `within` degrees into a sign cut into `parts` equal
// parts, and how far into it as a fraction; a boundary within the tolerance
// counts as the start of the later part.
struct Part {
  int index = 0;
  double fraction = 0;
};
Part EqualPart(double within, int parts) {
  const double size = kDegreesPerSign / parts;
  double n = within / size;
  const double boundary = std::round(n);
  if (std::fabs(within - boundary * size) < kBoundaryTolerance) n = boundary;
  const int index = std::clamp(static_cast<int>(std::floor(n)), 0, parts - 1);
  return {index, n - index};
}

Part TrimsamsaOf(double within, const TrimsamsaPart (&table)[5]) {
  double start = 0;
  for (int i = 0; i < 5; ++i) {
    const double end = table[i].end;
    if (within < end - kBoundaryTolerance || i == 4)
      return {i, std::clamp((within - start) / (end - start), 0.0, 1.0)};
    start = end;
  }
  return {};
}

// The sign the first part counts from.
Sign FirstSign(const Rule& rule, Sign sign) {
  switch (rule.count) {
    case Count::FromSign: return sign;
    case Count::NthByParity: return Nth(sign, rule.nth[IsOdd(sign) ? 0 : 1]);
    case Count::ByParity: return rule.from[IsOdd(sign) ? 0 : 1];
    case Count::ByElement: return rule.from[static_cast<int>(ElementOf(sign))];
    case Count::ByQuality: return rule.from[static_cast<int>(QualityOf(sign))];
    case Count::Hora: return IsOdd(sign) ? S::Leo : S::Cancer;
    case Count::Trimsamsa: return sign;
  }
  return sign;
}

}  // namespace

int Parts(Varga varga) { return RuleOf(varga).parts; }
std::string_view Key(Varga varga) { return RuleOf(varga).key; }
std::string_view Name(Varga varga) { return RuleOf(varga).name; }

VargaPlace PlaceIn(Varga varga, double longitude) {
  const Rule& rule = RuleOf(varga);
  const Sign sign = SignOf(longitude);
  const double within = DegreesInSign(longitude);

  Sign placed;
  Part part;
  if (rule.count == Count::Trimsamsa) {
    const auto& table = IsOdd(sign) ? kOddTrimsamsa : kEvenTrimsamsa;
    part = TrimsamsaOf(within, table);
    placed = table[part.index].sign;
  } else {
    part = EqualPart(within, rule.parts);
    // The hora's halves alternate between Leo and Cancer: on from Leo (odd
    // signs) goes back one sign, on from Cancer forward.
    const int step = rule.count == Count::Hora ? (IsOdd(sign) ? -1 : 1) : rule.step;
    placed = SignAt(Index(FirstSign(rule, sign)) + step * part.index);
  }
  // Kept a tolerance short of the sign's end, so that adding the sign's start
  // cannot round it into the next.
  const double degrees = std::clamp(part.fraction * kDegreesPerSign, 0.0, kDegreesPerSign - kBoundaryTolerance);
  return {placed, degrees};
}

VargaSigns SignsIn(double longitude) {
  const int index = std::clamp(static_cast<int>(longitude / kDegreesPerSign), 0, kSignCount - 1);
  const Sign sign = SignAt(index);
  const double within = std::clamp(longitude - kDegreesPerSign * index, 0.0, kDegreesPerSign);
  const bool odd = IsOdd(sign);
  VargaSigns signs{};
  for (const Rule& rule : kRules) {
    Sign& placed = signs[static_cast<std::size_t>(Index(rule.varga))];
    if (rule.count == Count::Trimsamsa) {
      const auto& table = odd ? kOddTrimsamsa : kEvenTrimsamsa;
      placed = table[TrimsamsaOf(within, table).index].sign;
      continue;
    }
    // EqualPart without its library calls: within is never negative, so the
    // cast floors, and only the next boundary can be within the tolerance.
    const double size = kDegreesPerSign / rule.parts;
    int part = static_cast<int>(within / size);
    if (part + 1 < rule.parts && (part + 1) * size - within < kBoundaryTolerance) ++part;
    part = std::min(part, rule.parts - 1);
    const int step = rule.count == Count::Hora ? (odd ? -1 : 1) : rule.step;
    placed = SignAt(Index(FirstSign(rule, sign)) + step * part);
  }
  return signs;
}

}  // namespace zodiac
