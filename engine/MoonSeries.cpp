// The Moon's geocentric longitude, latitude and parallax from a truncated
// lunar series.
//
// Each term is a coefficient times the sine (or cosine) of d D + m M + m' M'
// + f F, and the sums have always taken the library's sine of the argument as
// the plain sum of those products rounds it. The library is asked here only
// for D, M, M' and F, and for the arguments of the latitude's three large
// terms (7 calls where there were 68). Every other argument's sine and cosine
// come from those by angle addition, turned by what the plain sum's roundings
// add to the argument (found exactly with error-free sums); that is the
// library's value to within a few units in the last place, with a bound for
// each argument. From the bounds, each sum makes sure it is the same double
// as from the library's sines: the latitude term by term, taking the
// library's sine for a term whose last bits could change how the running sum
// rounds (1.9 terms a birth); the longitude and the parallax, which are
// rounded once more afterwards, by bounding the whole sum. Where that
// rounding is in doubt (for the parallax, two births in five), the parallax
// takes the library's cosines of its three widest terms and bounds the sum
// again, and the last resort is the check term by term.
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/Checked.h"
#include "engine/Ephemeris.h"
#include "engine/Formulas.h"
#include "engine/Numeric.h"

namespace engine {

using detail::Finite;
using detail::Linear;
using detail::Quadratic;

namespace {

// The multiples of D, M, M' and F in one argument.
struct Multiples {
  int d, m, mp, f;
  friend constexpr bool operator==(const Multiples&, const Multiples&) = default;
};

// One periodic term: coefficient x sin (or cos) of (d D + m M + m' M' + f F),
// multiplied once by the eccentricity factor E where `e` is set.
struct Term {
  Multiples k;
  bool e;
  double coefficient;
};

// Periodic terms of the Moon's longitude (degrees, sine).
constexpr Term kLongitudeTerms[] = {
    {{0, 0, 1, 0}, false, +6.288774},  {{2, 0, -1, 0}, false, +1.274027}, {{2, 0, 0, 0}, false, +0.658314},
    {{0, 0, 2, 0}, false, +0.213618},  {{0, 1, 0, 0}, true, -0.185116},   {{0, 0, 0, 2}, false, -0.114332},
    {{2, 0, -2, 0}, false, +0.058793}, {{2, -1, -1, 0}, true, +0.057066}, {{2, 0, 1, 0}, false, +0.053322},
    {{2, -1, 0, 0}, true, +0.045758},  {{0, 1, -1, 0}, true, -0.040923},  {{1, 0, 0, 0}, false, -0.034720},
    {{0, 1, 1, 0}, true, -0.030383},   {{2, 0, 0, -2}, false, +0.015327}, {{0, 0, 1, 2}, false, -0.012528},
    {{0, 0, 1, -2}, false, +0.010980}, {{4, 0, -1, 0}, false, +0.010675}, {{0, 0, 3, 0}, false, +0.010034},
    {{4, 0, -2, 0}, false, +0.008548}, {{2, 1, -1, 0}, true, -0.007888},  {{2, 1, 0, 0}, true, -0.006766},
    {{1, 0, -1, 0}, false, -0.005163}, {{1, 1, 0, 0}, true, +0.004987},   {{2, -1, 1, 0}, true, +0.004036},
    {{2, 0, 2, 0}, false, +0.003994},
};

// Periodic terms of the Moon's latitude (degrees, sine).
constexpr Term kLatitudeTerms[] = {
    {{0, 0, 0, 1}, false, +5.128122},   {{0, 0, 1, 1}, false, +0.280602},   {{0, 0, 1, -1}, false, +0.277693},
    {{2, 0, 0, -1}, false, +0.173237},  {{2, 0, -1, 1}, false, +0.055413},  {{2, 0, -1, -1}, false, +0.046271},
    {{2, 0, 0, 1}, false, +0.032573},   {{0, 0, 2, 1}, false, +0.017198},   {{2, 0, 1, -1}, false, +0.009266},
    {{0, 0, 2, -1}, false, +0.008823},  {{2, -1, 0, -1}, true, +0.008247},  {{2, 0, -2, -1}, false, +0.004324},
    {{2, 0, 1, 1}, false, +0.004200},   {{-2, -1, 0, 1}, true, +0.003372},  {{2, -1, -1, 1}, true, +0.002472},
    {{2, -1, 0, 1}, true, +0.002222},   {{2, -1, -1, -1}, true, +0.002072}, {{0, -1, 1, 1}, true, +0.001877},
    {{4, 0, -1, -1}, false, +0.001828}, {{0, 1, 0, 1}, true, -0.001803},    {{0, 0, 0, 3}, false, -0.001750},
    {{0, -1, 1, -1}, true, +0.001570},  {{1, 0, 0, 1}, false, -0.001487},   {{0, 1, 1, 1}, true, -0.001481},
};

// Periodic terms of the Moon's horizontal parallax (degrees, cosine),
// added to a constant 0.950724.
constexpr double kParallaxConstant = 0.950724;
constexpr Term kParallaxTerms[] = {
    {{0, 0, 1, 0}, false, +0.051818}, {{2, 0, -1, 0}, false, +0.009531}, {{2, 0, 0, 0}, false, +0.007843},
    {{0, 0, 2, 0}, false, +0.002824}, {{2, 0, 1, 0}, false, +0.000857},  {{2, -1, 0, 0}, true, +0.000533},
    {{2, -1, -1, 0}, true, +0.000401}, {{0, 1, -1, 0}, true, +0.000320}, {{1, 0, 0, 0}, false, -0.000271},
    {{0, 1, 1, 0}, true, -0.000264},  {{0, 0, 1, -2}, false, -0.000198}, {{0, 0, 3, 0}, false, +0.000173},
    {{4, 0, -1, 0}, false, +0.000167}, {{0, 1, 0, 0}, true, -0.000111},  {{4, 0, -2, 0}, false, +0.000103},
    {{2, 0, -2, 0}, false, -0.000084}, {{2, 1, 0, 0}, true, -0.000083},  {{2, 0, 2, 0}, false, +0.000079},
    {{4, 0, 0, 0}, false, +0.000072},
};

// Mean elements in degrees for T centuries from J2000.0, and the factor E
// for the decreasing eccentricity of the Earth's orbit.
constexpr Linear kMoonMeanLongitude{218.3164591, 481267.88134236};  // L'
constexpr Linear kMeanElongation{297.8502042, 445267.1115168};      // D
constexpr Linear kSunMeanAnomaly{357.5291092, 35999.0502909};       // M
constexpr Linear kMoonMeanAnomaly{134.9634114, 477198.8676313};     // M'
constexpr Linear kArgumentOfLatitude{93.2720993, 483202.0175273};   // F
constexpr Quadratic kEccentricityFactor{1, -0.002516, -0.0000074};  // E

// D, M, M' and F in radians, and E.
struct Elements {
  double D, M, Mp, F, E;
};

// The argument of a term as the plain sum rounds it: d D + m M + m' M' + f F
// from the left, each product rounded.
double PlainArgument(const Multiples& k, const Elements& el) {
  return k.d * el.D + k.m * el.M + k.mp * el.Mp + k.f * el.F;
}

// A term as the sums read it: its coefficient and E, and the spread of its
// wave (its sine or cosine): how far the wave may lie from the library's (0
// when it is the library's), signed as the coefficient, so that the wave
// less its spread gives the lower term and the wave plus its spread the
// higher.
struct SummedTerm {
  double coefficient;
  double spread;
  bool e;
};

// E to the power 0 and 1: a term takes the one its flag indexes, where a
// branch on the flag was mispredicted often enough to cost more time.
using PowersOfE = std::array<double, 2>;

// A term's value from its wave w: coefficient x w, times E where the term
// says (times 1 elsewhere, which changes nothing), rounded as the sums have
// always rounded it.
double TermValue(const SummedTerm& t, double w, const PowersOfE& E) { return t.coefficient * w * E[t.e]; }

// The sums below are each one loop over a table, summing the terms from the
// first on. Every step of a term and of the sum rounds monotonically, so a
// term computed from the wave less its error and from the wave plus its
// error brackets the term the library's sine gives, and sums of the brackets
// bracket the sum.

struct Bounds {
  double low, high;
};

// A term's bracket, for E > 0 (as it is wherever the waves are not the
// library's).
Bounds TermBracket(const SummedTerm& t, double w, const PowersOfE& E) {
  return {TermValue(t, w - t.spread, E), TermValue(t, w + t.spread, E)};
}

// The sum, the same double as from the library's sines: where the running
// sum rounds the same way with either end of a term's bracket (as it does
// when the bracket is one double, an exact wave's), that is the running sum
// with the term, whatever the term within the bracket; else the term is
// taken again with the library's sine, library(i).
template <std::size_t N, class Fast, class Library>
double SumSeries(const std::array<SummedTerm, N>& terms, const Fast& wave, const Library& library, const PowersOfE& E) {
  double sum = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const Bounds b = TermBracket(terms[i], wave(i), E);
    const double low = sum + b.low, high = sum + b.high;
    sum = low == high ? low : sum + TermValue(terms[i], library(i), E);
  }
  return sum;
}

// Bounds of the sum from the library's sines, for a sum that is rounded
// again afterwards: where both bounds round to the same double there, so
// does the sum, with no library call.
template <std::size_t N, class Fast>
Bounds SumBounds(const std::array<SummedTerm, N>& terms, const Fast& wave, const PowersOfE& E) {
  Bounds sum{0, 0};
  for (std::size_t i = 0; i < N; ++i) {
    const Bounds b = TermBracket(terms[i], wave(i), E);
    sum.low += b.low;
    sum.high += b.high;
  }
  return sum;
}

// The sum from the library's sines alone.
template <std::size_t N, class Library>
double LibrarySum(const std::array<SummedTerm, N>& terms, const Library& library, const PowersOfE& E) {
  double sum = 0;
  for (std::size_t i = 0; i < N; ++i) sum += TermValue(terms[i], library(i), E);
  return sum;
}

// ---- The arguments ----------------------------------------------------------

// Every argument the three series use, once: the longitude's, the
// latitude's, and those of the parallax the longitude has not.
constexpr std::size_t kMaxArguments =
    std::size(kLongitudeTerms) + std::size(kLatitudeTerms) + std::size(kParallaxTerms);

struct ArgumentList {
  std::array<Multiples, kMaxArguments> k{};
  std::size_t size = 0;

  constexpr std::size_t IndexOf(const Multiples& m) const {
    for (std::size_t i = 0; i < size; ++i)
      if (k[i] == m) return i;
    return size;
  }
  template <std::size_t N>
  constexpr void Add(const Term (&terms)[N]) {
    for (const Term& t : terms)
      if (IndexOf(t.k) == size) k[size++] = t.k;
  }
};

constexpr ArgumentList AllArguments() {
  ArgumentList list;
  list.Add(kLongitudeTerms);
  list.Add(kLatitudeTerms);
  list.Add(kParallaxTerms);
  return list;
}
constexpr ArgumentList kAllArguments = AllArguments();
constexpr std::size_t kArgumentCount = kAllArguments.size;

constexpr auto kArguments = [] {
  std::array<Multiples, kArgumentCount> k{};
  for (std::size_t i = 0; i < kArgumentCount; ++i) k[i] = kAllArguments.k[i];
  return k;
}();

// For each term of a table, where its argument is in kArguments.
template <std::size_t N>
constexpr std::array<unsigned char, N> ArgumentIndices(const Term (&terms)[N]) {
  std::array<unsigned char, N> index{};
  for (std::size_t i = 0; i < N; ++i) index[i] = static_cast<unsigned char>(kAllArguments.IndexOf(terms[i].k));
  return index;
}
constexpr auto kLongitudeArguments = ArgumentIndices(kLongitudeTerms);
constexpr auto kLatitudeArguments = ArgumentIndices(kLatitudeTerms);
constexpr auto kParallaxArguments = ArgumentIndices(kParallaxTerms);

// What each argument is needed for: its sine (longitude, latitude), its
// cosine (parallax), or both.
struct Needs {
  bool sine = false, cosine = false;
};
constexpr auto kNeeds = [] {
  std::array<Needs, kArgumentCount> needs{};
  for (auto i : kLongitudeArguments) needs[i].sine = true;
  for (auto i : kLatitudeArguments) needs[i].sine = true;
  for (auto i : kParallaxArguments) needs[i].cosine = true;
  return needs;
}();

// One element alone: the library is asked for these.
constexpr bool IsElement(const Multiples& k) {
  const int nonzero = (k.d != 0) + (k.m != 0) + (k.mp != 0) + (k.f != 0);
  return nonzero == 1 && k.d + k.m + k.mp + k.f == 1;
}

// The library is asked for the arguments of the latitude's terms of 0.1
// degrees or more too: their last bits nearly always decide how the running
// sum rounds. The longitude and the parallax are rounded once more
// afterwards and do without.
constexpr double kLargeTerm = 0.1;

template <std::size_t N>
constexpr bool InLargeTerm(const Multiples& k, const Term (&terms)[N]) {
  for (const Term& t : terms)
    if (t.k == k && (t.coefficient >= kLargeTerm || t.coefficient <= -kLargeTerm)) return true;
  return false;
}

constexpr bool FromLibrary(const Multiples& k) { return IsElement(k) || InLargeTerm(k, kLatitudeTerms); }

// How far the angle addition's sine and cosine of argument k can lie from
// the library's, in units of 2^-53. Each library value is within one unit
// (the library's stated accuracy, below 1), so a phasor is within sqrt 2; a
// product of two phasors near the unit circle carries its factors' errors
// and adds at most sqrt 2 by its own roundings (n x is a product of n
// library phasors, n - 1 products); the turn adds half a unit to each part;
// and the library's value for the argument is itself within one unit.
// Rounded up, and one more for the roundings of the wave less and plus its
// error.
constexpr int WaveErrorUnits(const Multiples& k) {
  constexpr double kRoot2 = 1.4142135623730951;
  int phasors = 0, products = -1;  // n factors take n - 1 products
  for (int n : {k.d, k.m, k.mp, k.f}) {
    phasors += n < 0 ? -n : n;
    products += n < 0 ? -n : n;
  }
  const double bound = kRoot2 * (phasors + products) + 0.5 + 1;
  const int whole = static_cast<int>(bound);
  return (whole < bound ? whole + 1 : whole) + 1;
}

constexpr auto kWaveErrors = [] {
  std::array<double, kArgumentCount> error{};
  for (std::size_t i = 0; i < kArgumentCount; ++i)
    error[i] = FromLibrary(kArguments[i]) ? 0 : WaveErrorUnits(kArguments[i]) * 0x1p-53;
  return error;
}();

// ---- Angle addition ---------------------------------------------------------

// cos x + i sin x.
struct Phasor {
  double c = 1, s = 0;
};

constexpr Phasor operator*(const Phasor& a, const Phasor& b) {
  return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}

// a + b = sum + error exactly (Knuth), as written: the build neither fuses
// nor reorders floating-point operations.
struct ExactSum {
  double sum, error;
};
constexpr ExactSum TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// The plain sum of an argument's parts, from the left, and what its
// roundings added to it (rounded - exact). A product n x is exact for n = 0,
// 1, 2 or 4 (and adding 0 x changes nothing); 3 x rounds as 2 x + x does.
struct RoundedSum {
  double sum = 0, error = 0;
  bool started = false;

  template <int n>
  void Add(double x) {
    static_assert(n >= -4 && n <= 4, "a multiple the products are not checked for");
    if constexpr (n != 0) {
      double part = n * x;
      if constexpr (n == 3 || n == -3) {
        const ExactSum t = TwoSum(2 * x, x);
        part = n > 0 ? t.sum : -t.sum;
        error -= n > 0 ? t.error : -t.error;
      }
      if (started) {
        const ExactSum t = TwoSum(sum, part);
        sum = t.sum;
        error -= t.error;
      } else {
        sum = part;
        started = true;
      }
    }
  }
};

// One element, once, twice or four times: the plain sum is exact.
constexpr bool PlainSumIsExact(const Multiples& k) {
  const int nonzero = (k.d != 0) + (k.m != 0) + (k.mp != 0) + (k.f != 0);
  const int n = k.d + k.m + k.mp + k.f;
  return nonzero == 1 && (n == 1 || n == 2 || n == 4 || n == -1 || n == -2 || n == -4);
}

template <Multiples k>
double RoundingError(const Elements& el) {
  RoundedSum plain;
  plain.Add<k.d>(el.D);
  plain.Add<k.m>(el.M);
  plain.Add<k.mp>(el.Mp);
  plain.Add<k.f>(el.F);
  return plain.error;
}

// exp(i n x) for n = 1 ... N: the library's for x, products beyond.
template <int N>
struct Powers {
  static_assert(N >= 1 && N <= 4);
  std::array<Phasor, N + 1> p;

  explicit Powers(double x) {
    p[1] = {std::cos(x), std::sin(x)};
    if constexpr (N >= 2) p[2] = p[1] * p[1];
    if constexpr (N >= 3) p[3] = p[2] * p[1];
    if constexpr (N >= 4) p[4] = p[2] * p[2];
  }
  template <int n>  // n negative too
  Phasor At() const {
    static_assert(n >= -N && n <= N && n != 0);
    if constexpr (n < 0) return {p[-n].c, -p[-n].s};
    else return p[n];
  }
};

// The largest multiple of one element in any argument.
constexpr int MaxMultiple(int Multiples::*element) {
  int most = 0;
  for (const Multiples& k : kArguments) {
    const int n = k.*element;
    if (n > most) most = n;
    if (-n > most) most = -n;
  }
  return most;
}

struct ElementPowers {
  Powers<MaxMultiple(&Multiples::d)> D;
  Powers<MaxMultiple(&Multiples::m)> M;
  Powers<MaxMultiple(&Multiples::mp)> Mp;
  Powers<MaxMultiple(&Multiples::f)> F;
};

// w, or z w when z is not the first factor.
template <bool first>
Phasor Times(const Phasor& z, const Phasor& w) {
  if constexpr (first) return w;
  else return z * w;
}

// cos and sin of argument k as the plain sum rounds it (those it needs).
template <Multiples k, Needs needs>
Phasor ArgumentPhasor(const Elements& el, const ElementPowers& p) {
  Phasor z;
  if constexpr (IsElement(k) || !FromLibrary(k)) {
    if constexpr (k.d != 0) z = Times<true>(z, p.D.template At<k.d>());
    if constexpr (k.m != 0) z = Times<k.d == 0>(z, p.M.template At<k.m>());
    if constexpr (k.mp != 0) z = Times<k.d == 0 && k.m == 0>(z, p.Mp.template At<k.mp>());
    if constexpr (k.f != 0) z = Times<k.d == 0 && k.m == 0 && k.mp == 0>(z, p.F.template At<k.f>());
  }
  if constexpr (IsElement(k)) {
    return z;
  } else if constexpr (FromLibrary(k)) {
    const double a = PlainArgument(k, el);
    if constexpr (needs.cosine) z.c = std::cos(a);
    if constexpr (needs.sine) z.s = std::sin(a);
    return z;
  } else if constexpr (PlainSumIsExact(k)) {
    return z;
  } else {
    // Turn by the rounding: sin(x + e) = sin x + e cos x, with e below 1e-10
    // within the centuries below (its square is far below the last place).
    const double e = RoundingError<k>(el);
    Phasor turned = z;
    if constexpr (needs.cosine) turned.c = z.c - e * z.s;
    if constexpr (needs.sine) turned.s = z.s + e * z.c;
    return turned;
  }
}

template <std::size_t... I>
std::array<Phasor, kArgumentCount> ArgumentPhasors(const Elements& el, std::index_sequence<I...>) {
  const ElementPowers powers{decltype(ElementPowers::D)(el.D), decltype(ElementPowers::M)(el.M),
                             decltype(ElementPowers::Mp)(el.Mp), decltype(ElementPowers::F)(el.F)};
  return {ArgumentPhasor<kArguments[I], kNeeds[I]>(el, powers)...};
}

// A table's terms as the sums read them, with the spreads of the waves from
// angle addition.
template <std::size_t N>
constexpr std::array<SummedTerm, N> Summed(const Term (&terms)[N], const std::array<unsigned char, N>& arguments) {
  std::array<SummedTerm, N> summed{};
  for (std::size_t i = 0; i < N; ++i) {
    const double error = kWaveErrors[arguments[i]];
    summed[i] = {terms[i].coefficient, terms[i].coefficient < 0 ? -error : error, terms[i].e};
  }
  return summed;
}
constexpr auto kLongitudeSeries = Summed(kLongitudeTerms, kLongitudeArguments);
constexpr auto kLatitudeSeries = Summed(kLatitudeTerms, kLatitudeArguments);
constexpr auto kParallaxSeries = Summed(kParallaxTerms, kParallaxArguments);

// The arguments of the longitude come first among kArguments, in the order
// of its terms, and the latitude's next: a term's wave is read from its place
// in the table.
constexpr bool ArgumentsInOrder(const auto& arguments, std::size_t first) {
  for (std::size_t i = 0; i < arguments.size(); ++i)
    if (arguments[i] != first + i) return false;
  return true;
}
constexpr std::size_t kFirstLatitudeArgument = std::size(kLongitudeTerms);
static_assert(ArgumentsInOrder(kLongitudeArguments, 0) &&
              ArgumentsInOrder(kLatitudeArguments, kFirstLatitudeArgument));

// The parallax's terms of 0.002 degrees or more whose waves are not the
// library's: the widest of its brackets by far.
constexpr auto kWidestParallaxTerms = [] {
  std::array<bool, std::size(kParallaxTerms)> widest{};
  for (std::size_t i = 0; i < widest.size(); ++i) {
    const double c = kParallaxTerms[i].coefficient;
    widest[i] = (c >= 0.002 || c <= -0.002) && kWaveErrors[kParallaxArguments[i]] != 0;
  }
  return widest;
}();

// The parallax's terms with the library's cosines for the widest.
constexpr auto kRefinedParallaxSeries = [] {
  auto summed = kParallaxSeries;
  for (std::size_t i = 0; i < summed.size(); ++i)
    if (kWidestParallaxTerms[i]) summed[i].spread = 0;
  return summed;
}();

// Angle addition is used within this many centuries of J2000.0 (the years
// 1000 to 3000); beyond, every term takes the library's sine.
constexpr double kAngleAdditionCenturies = 10;
// E is above 0 there, as TermBracket needs (a parabola opening downward is
// least at an end).
static_assert(kEccentricityFactor.At(-kAngleAdditionCenturies) > 0 &&
              kEccentricityFactor.At(kAngleAdditionCenturies) > 0);

}  // namespace

GeocentricMoon MoonSeries(double T) {
  // Mean elements in degrees, not reduced; D, M, M' and F then in radians.
  const double Lp = Finite(kMoonMeanLongitude.At(T));
  Elements el{};
  el.D = Finite(kMeanElongation.At(T)) * kDegToRad;
  el.M = Finite(kSunMeanAnomaly.At(T)) * kDegToRad;
  el.Mp = Finite(kMoonMeanAnomaly.At(T)) * kDegToRad;
  el.F = Finite(kArgumentOfLatitude.At(T)) * kDegToRad;
  el.E = kEccentricityFactor.At(T);
  const PowersOfE powers{1, el.E};

  // The library's sine or cosine of each term's argument.
  const auto sine = [&el](const Term* terms) {
    return [&el, terms](std::size_t i) { return std::sin(PlainArgument(terms[i].k, el)); };
  };
  const auto cosine = [&el](const Term* terms) {
    return [&el, terms](std::size_t i) { return std::cos(PlainArgument(terms[i].k, el)); };
  };
  const auto sineL = sine(kLongitudeTerms), sineB = sine(kLatitudeTerms);
  const auto cosineP = cosine(kParallaxTerms);

  double sumL, sumB, sumP;
  if (std::fabs(T) <= kAngleAdditionCenturies) {
    const auto z = ArgumentPhasors(el, std::make_index_sequence<kArgumentCount>());
    const auto wavesL = [&z](std::size_t i) { return z[i].s; };
    const auto wavesB = [&z](std::size_t i) { return z[kFirstLatitudeArgument + i].s; };
    std::array<double, std::size(kParallaxTerms)> cosines{};
    for (std::size_t i = 0; i < cosines.size(); ++i) cosines[i] = z[kParallaxArguments[i]].c;
    const auto wavesP = [&cosines](std::size_t i) { return cosines[i]; };
    // The longitude's sum is added to L' (whose last place is 5.8e-11 degrees
    // in 1901), the parallax's to 0.950724, and nothing else uses them: both
    // additions round away the last bits of the sums nearly always. Where the
    // bounds agree after the addition, a bound stands in for the sum.
    const Bounds L = SumBounds(kLongitudeSeries, wavesL, powers);
    sumL = Lp + L.low == Lp + L.high ? L.low : SumSeries(kLongitudeSeries, wavesL, sineL, powers);
    sumB = SumSeries(kLatitudeSeries, wavesB, sineB, powers);
    const Bounds P = SumBounds(kParallaxSeries, wavesP, powers);
    if (kParallaxConstant + P.low == kParallaxConstant + P.high) {
      sumP = P.low;
    } else {
      // In doubt: the library's cosines for the terms with the widest
      // brackets, and the bounds again.
      for (std::size_t i = 0; i < cosines.size(); ++i)
        if (kWidestParallaxTerms[i]) cosines[i] = cosineP(i);
      const Bounds R = SumBounds(kRefinedParallaxSeries, wavesP, powers);
      sumP = kParallaxConstant + R.low == kParallaxConstant + R.high
                 ? R.low
                 : SumSeries(kRefinedParallaxSeries, wavesP, cosineP, powers);
    }
  } else {
    sumL = LibrarySum(kLongitudeSeries, sineL, powers);
    sumB = LibrarySum(kLatitudeSeries, sineB, powers);
    sumP = LibrarySum(kParallaxSeries, cosineP, powers);
  }

  GeocentricMoon moon;
  moon.F = el.F;
  moon.latitude = Finite(sumB);
  moon.parallax = Finite(kParallaxConstant + sumP);
  // Into 0..360; exactly 360 stays 360.
  moon.longitude = SubtractWhileAbove(AddWhileNegative(Finite(Lp + Finite(sumL)), 360), 360);
  return moon;
}

}  // namespace engine
