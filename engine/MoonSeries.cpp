// The Moon's geocentric longitude, latitude and parallax from a truncated
// lunar series: the largest terms of Meeus's tables, the longitude's from
// Astronomical Algorithms (1991, table 47.A, after ELP-2000/82), the
// latitude's and the parallax's from his Astronomical Formulae for
// Calculators (after Brown's theory).
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/Checked.h"
#include "engine/Ephemeris.h"
#include "engine/Formulas.h"
#include "engine/Numeric.h"

namespace engine {

using detail::Finite;
using detail::Linear;
using detail::Quadratic;

namespace {

// One periodic term: coefficient x sin (or cos) of (d D + m M + m' M' + f F),
// multiplied once by the eccentricity factor E where `e` is set.
struct Term {
  int k[4];  // d, m, m', f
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
// added to a constant.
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

// ---- The waves, by angle addition ------------------------------------------
//
// The sums have always taken the library's sine (or cosine) of each term's
// argument as the plain sum d D + m M + m' M' + f F rounds it. Here the
// library is asked for D, M, M' and F alone; each term's wave comes from
// those by angle addition (cos and sin of k x for k up to 4, and products of
// those), as Astronomy Engine's lunar code builds its terms, turned by what
// the roundings of the plain sum added to the argument. That is the
// library's value to within a few units in the last place, and each sum
// makes sure, from those bounds, that it is the same double as the sum of
// the library's values, asking the library where it could differ.

// cos x + i sin x.
struct Phasor {
  double c, s;
};

Phasor operator*(const Phasor& a, const Phasor& b) { return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s}; }

// a + b = sum - error exactly (Knuth's two-sum): the error is what rounding
// the sum added.
struct Rounded {
  double sum, error;
};
Rounded Add(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, -((a - (s - bb)) + (b - bb))};
}

// The multiples k x of the four elements x (D, M, M', F), k = -4 ... 4, in
// one table: each rounded, with what the rounding added (multiples 1, 2 and
// 4 are exact, and 3 x rounds as 2 x + x does), and exp(i k x), from the
// library's cos x and sin x.
constexpr int kMaxMultiple = 4;
constexpr int kMultiplesPerElement = 2 * kMaxMultiple + 1;

constexpr int PlaceOf(int element, int k) { return element * kMultiplesPerElement + k + kMaxMultiple; }

struct Multiple {
  Rounded product;
  Phasor phasor;
};
using Multiples = std::array<Multiple, 4 * kMultiplesPerElement>;

Multiples MultiplesOf(const double (&elements)[4]) {
  Multiples table;
  for (int i = 0; i < 4; ++i) {
    const double x = elements[i];
    const auto at = [&table, i](int k) -> Multiple& { return table[PlaceOf(i, k)]; };
    at(1) = {{x, 0}, {std::cos(x), std::sin(x)}};
    for (int k = 2; k <= kMaxMultiple; ++k)
      at(k) = {k == 3 ? Add(2 * x, x) : Rounded{k * x, 0}, at(k - 1).phasor * at(1).phasor};
    for (int k = 1; k <= kMaxMultiple; ++k)
      at(-k) = {{-at(k).product.sum, -at(k).product.error}, {at(k).phasor.c, -at(k).phasor.s}};
  }
  return table;
}

constexpr int Magnitude(int n) { return n < 0 ? -n : n; }

// An argument as the waves build it: an earlier argument, its prefix (the
// same multiples but the last element's), with that element's multiple
// added; or, with no prefix, the multiple alone. The plain sum of the
// argument is the plain sum of its prefix plus the multiple, so its rounded
// sum, what the roundings added and its phasor each follow from the
// prefix's by one step.
//
// The spread is how far the wave from angle addition may lie from the
// library's, in units of 2^-53: the library's sine and cosine are each
// within one unit, so its phasors within sqrt 2; a product of two phasors
// near the unit circle carries its factors' errors and adds at most
// 1 + sqrt 2 by its own three roundings; n x is a product of n of the
// library's phasors, with n - 1 products; the turn adds half a unit, and the
// library's value for the argument is itself within one. One unit more for
// the roundings of the wave less and plus its spread. A lone element, once,
// is the library's value.
struct Argument {
  int k[4]{};
  int prefix = -1;  // place of the prefix in the list; -1 for none
  int place = 0;    // the added multiple's place among the multiples
  double spread = 0;
};

constexpr double SpreadOf(const int (&k)[4]) {
  constexpr double kRoot2 = 1.4142135623730951;
  int phasors = 0;
  for (int n : k) phasors += Magnitude(n);
  return phasors == 1 ? 0 : (kRoot2 * phasors + (1 + kRoot2) * (phasors - 1) + 0.5 + 1 + 1) * 0x1p-53;
}

// Every argument of the three series, once (the parallax's are, but for one,
// the longitude's), each after its prefix (the list has a few prefixes of
// its own).
constexpr std::size_t kMostArguments =
    2 * (std::size(kLongitudeTerms) + std::size(kLatitudeTerms) + std::size(kParallaxTerms));
struct ArgumentList {
  std::array<Argument, kMostArguments> arguments{};
  int size = 0;

  constexpr int Find(const int (&k)[4]) const {
    for (int i = 0; i < size; ++i) {
      const Argument& a = arguments[i];
      if (a.k[0] == k[0] && a.k[1] == k[1] && a.k[2] == k[2] && a.k[3] == k[3]) return i;
    }
    return -1;
  }

  // The place of an argument, added with its prefixes where the list lacks
  // them.
  constexpr int Add(const int (&k)[4]) {
    if (const int found = Find(k); found >= 0) return found;
    Argument a;
    int last = -1;
    for (int i = 0; i < 4; ++i) {
      if (Magnitude(k[i]) > kMaxMultiple) throw "a multiple beyond the table";
      a.k[i] = k[i];
      if (k[i] != 0) last = i;
    }
    if (last < 0) throw "an argument without multiples";
    int prefix[4] = {k[0], k[1], k[2], k[3]};
    prefix[last] = 0;
    if (prefix[0] != 0 || prefix[1] != 0 || prefix[2] != 0 || prefix[3] != 0) a.prefix = Add(prefix);
    a.place = PlaceOf(last, k[last]);
    a.spread = SpreadOf(k);
    arguments[size] = a;
    return size++;
  }
  template <std::size_t N>
  constexpr void Add(const Term (&terms)[N]) {
    for (const Term& t : terms) Add(t.k);
  }
};
constexpr ArgumentList kArguments = [] {
  ArgumentList list;
  list.Add(kLongitudeTerms);
  list.Add(kLatitudeTerms);
  list.Add(kParallaxTerms);
  return list;
}();

// An argument's wave: its phasor, turned by what the roundings of its sum
// added (sin(x + e) = sin x + e cos x, with e below 1e-10 over the centuries
// the waves are used for: its square is far below the last place), and the
// argument as rounded, for the library.
struct Wave {
  Phasor z;
  double error, argument;
  double Sine() const { return z.s + error * z.c; }
  double Cosine() const { return z.c - error * z.s; }
};

using Waves = std::array<Wave, kArguments.size>;

Waves WavesOf(const Multiples& multiples) {
  Waves waves;
  for (std::size_t i = 0; i < waves.size(); ++i) {
    const Argument& a = kArguments.arguments[i];
    const Multiple& m = multiples[a.place];
    if (a.prefix < 0) {
      waves[i] = {m.phasor, m.product.error, m.product.sum};
      continue;
    }
    const Wave& prefix = waves[a.prefix];
    const Rounded sum = Add(prefix.argument, m.product.sum);
    waves[i] = {prefix.z * m.phasor, prefix.error + m.product.error + sum.error, sum.sum};
  }
  return waves;
}

enum class Function { Sine, Cosine };

// A term as the sums read it: its argument's place in kArguments, its
// coefficient and E, and its wave's spread, signed as the coefficient.
struct SeriesTerm {
  int argument = 0;
  bool e = false;
  double coefficient = 0, spread = 0;
};

template <std::size_t N>
constexpr std::array<SeriesTerm, N> SeriesOf(const Term (&terms)[N]) {
  std::array<SeriesTerm, N> series{};
  for (std::size_t i = 0; i < N; ++i) {
    const int argument = kArguments.Find(terms[i].k);
    if (argument < 0) throw "a term without its argument";
    const double spread = kArguments.arguments[argument].spread;
    series[i] = {argument, terms[i].e, terms[i].coefficient, terms[i].coefficient < 0 ? -spread : spread};
  }
  return series;
}
constexpr auto kLongitudeSeries = SeriesOf(kLongitudeTerms);
constexpr auto kLatitudeSeries = SeriesOf(kLatitudeTerms);
constexpr auto kParallaxSeries = SeriesOf(kParallaxTerms);

double WaveValue(const Wave& w, Function fn) { return fn == Function::Sine ? w.Sine() : w.Cosine(); }
double Library(const Wave& w, Function fn) { return fn == Function::Sine ? std::sin(w.argument) : std::cos(w.argument); }

// A term's value from a wave w, rounded as the sums have always rounded it.
double TermValue(const SeriesTerm& t, double w, double E) {
  const double v = t.coefficient * w;
  return t.e ? v * E : v;
}

// Every rounding of a term and of a sum is monotonic, so a term from its
// wave less its spread and one from the wave plus its spread bracket the
// library's term (E is above 0 where the waves are used), and sums of the
// brackets bracket the sum.
struct Bracket {
  double low, high;
};
Bracket BracketOf(const SeriesTerm& t, double w, double spread, double E) {
  return {TermValue(t, w - spread, E), TermValue(t, w + spread, E)};
}

// The sum term by term: where the running sum rounds the same way with
// either end of a term's bracket, that is the running sum with the
// library's term; else the library is asked for the term's wave.
template <std::size_t N>
double TermByTerm(const std::array<SeriesTerm, N>& terms, const Waves& waves, double E, Function fn) {
  double sum = 0;
  for (const SeriesTerm& t : terms) {
    const Bracket b = BracketOf(t, WaveValue(waves[t.argument], fn), t.spread, E);
    const double low = sum + b.low, high = sum + b.high;
    sum = low == high ? low : sum + TermValue(t, Library(waves[t.argument], fn), E);
  }
  return sum;
}

// base + the sum. Where the bounds of the whole sum give the same double
// after the addition, so does the library's sum; while they do not, the
// next term (from the first, the largest) takes the library's wave, and the
// bounds are taken again (with every wave the library's, they are one
// double).
template <std::size_t N>
double AddedTo(double base, const std::array<SeriesTerm, N>& terms, const Waves& waves, double E, Function fn) {
  std::array<double, N> w, spread;
  for (std::size_t i = 0; i < N; ++i) {
    w[i] = WaveValue(waves[terms[i].argument], fn);
    spread[i] = terms[i].spread;
  }
  for (std::size_t next = 0;; ++next) {
    Bracket sum{0, 0};
    for (std::size_t i = 0; i < N; ++i) {
      const Bracket b = BracketOf(terms[i], w[i], spread[i], E);
      sum.low += b.low;
      sum.high += b.high;
    }
    if (base + sum.low == base + sum.high) return sum.low;
    while (spread[next] == 0) ++next;
    w[next] = Library(waves[terms[next].argument], fn);
    spread[next] = 0;
  }
}

// The sum from the library's waves alone.
template <std::size_t N>
double LibrarySum(const Term (&terms)[N], const double (&x)[4], double E, Function fn) {
  double sum = 0;
  for (const Term& t : terms) {
    const double argument = t.k[0] * x[0] + t.k[1] * x[1] + t.k[2] * x[2] + t.k[3] * x[3];
    const double v = t.coefficient * (fn == Function::Sine ? std::sin(argument) : std::cos(argument));
    sum += t.e ? v * E : v;
  }
  return sum;
}

// Angle addition is used within this many centuries of J2000.0 (the years
// 1000 to 3000), where the roundings stay small; beyond, every term takes the
// library's wave.
constexpr double kAngleAdditionCenturies = 10;
// E is above 0 there, as the brackets need (a parabola opening downward is
// least at an end).
static_assert(kEccentricityFactor.At(-kAngleAdditionCenturies) > 0 &&
              kEccentricityFactor.At(kAngleAdditionCenturies) > 0);

}  // namespace

GeocentricMoon MoonSeries(double T) {
  // Mean elements in degrees, not reduced; D, M, M' and F then in radians.
  const double Lp = Finite(kMoonMeanLongitude.At(T));
  const double x[4] = {Finite(kMeanElongation.At(T)) * kDegToRad, Finite(kSunMeanAnomaly.At(T)) * kDegToRad,
                       Finite(kMoonMeanAnomaly.At(T)) * kDegToRad, Finite(kArgumentOfLatitude.At(T)) * kDegToRad};
  const double E = kEccentricityFactor.At(T);

  const Function sine = Function::Sine, cosine = Function::Cosine;
  double sumL, sumB, sumP;
  if (std::fabs(T) <= kAngleAdditionCenturies) {
    const Waves waves = WavesOf(MultiplesOf(x));
    sumL = AddedTo(Lp, kLongitudeSeries, waves, E, sine);
    sumB = TermByTerm(kLatitudeSeries, waves, E, sine);
    sumP = AddedTo(kParallaxConstant, kParallaxSeries, waves, E, cosine);
  } else {
    sumL = LibrarySum(kLongitudeTerms, x, E, sine);
    sumB = LibrarySum(kLatitudeTerms, x, E, sine);
    sumP = LibrarySum(kParallaxTerms, x, E, cosine);
  }

  GeocentricMoon moon;
  moon.F = x[3];
  moon.latitude = Finite(sumB);
  moon.parallax = Finite(kParallaxConstant + sumP);
  // Into 0..360; exactly 360 stays 360.
  moon.longitude = SubtractWhileAbove(AddWhileNegative(Finite(Lp + Finite(sumL)), 360), 360);
  return moon;
}

}  // namespace engine
