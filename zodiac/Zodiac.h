// The sidereal zodiac's vocabulary, once: the twelve signs, the twenty-seven
// nakshatras and the nine grahas, an enum and one table of names each, and
// the arithmetic every chart shares (the sign of a longitude, a house counted
// from a sign). Names are in English, marked for translation in their fixed
// contexts ("Sign", "SignAbbrev", "Nakshatra", "Graha", "GrahaAbbrev"); the
// places that show them look them up. Angles are degrees. Plain C++.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zodiac {

// ---- Signs ------------------------------------------------------------------

inline constexpr int kSignCount = 12;
inline constexpr double kDegreesPerSign = 30;

enum class Sign : std::uint8_t {
  Aries, Taurus, Gemini, Cancer, Leo, Virgo, Libra, Scorpio, Sagittarius, Capricorn, Aquarius, Pisces
};

constexpr int Index(Sign sign) { return static_cast<int>(sign); }

// Any whole number of signs from Aries, wrapped into the circle: 12 is
// Aries, -1 Pisces.
constexpr Sign SignAt(int index) {
  return static_cast<Sign>(((index % kSignCount) + kSignCount) % kSignCount);
}

std::string_view Name(Sign sign);    // "Aries"
std::string_view Abbrev(Sign sign);  // "Ari", as the engine's texts end

// The sign `n` places on from `from`, counting `from` itself as the first:
// Nth(Aries, 5) is Leo, Nth(Aries, 12) Pisces.
constexpr Sign Nth(Sign from, int n) { return SignAt(Index(from) + n - 1); }

// The whole-sign house 1..12 of `sign` counted from `from` (house 1).
constexpr int HouseFrom(Sign sign, Sign from) { return (Index(sign) - Index(from) + kSignCount) % kSignCount + 1; }

// The sign of a longitude in [0, 360); a longitude outside (a rounding at
// either end) is held to Aries or Pisces.
Sign SignOf(double longitude);

// The degrees of a longitude into its sign, [0, 30).
double DegreesInSign(double longitude);

// Odd signs are the first, third ... (Aries, Gemini ...), counted from 1.
constexpr bool IsOdd(Sign sign) { return Index(sign) % 2 == 0; }

enum class Element : std::uint8_t { Fire, Earth, Air, Water };
constexpr Element ElementOf(Sign sign) { return static_cast<Element>(Index(sign) % 4); }

// Movable (chara), fixed (sthira) and dual (dvisvabhava).
enum class Quality : std::uint8_t { Movable, Fixed, Dual };
constexpr Quality QualityOf(Sign sign) { return static_cast<Quality>(Index(sign) % 3); }

// ---- Nakshatras ---------------------------------------------------------------

inline constexpr int kNakshatraCount = 27;
inline constexpr int kPadasPerNakshatra = 4;
inline constexpr double kArcMinutesPerNakshatra = 800;  // 13 degrees 20 minutes

enum class Nakshatra : std::uint8_t {
  Ashwini, Bharani, Krittika, Rohini, Mrigasira, Ardra, Punarvasu, Pushya, Ashlesha, Magha, PoorvaPhalguni,
  UttaraPhalguni, Hasta, Chitra, Swati, Vishakha, Anuradha, Jyeshtha, Moola, PurvaAshadha, UttaraAshadha,
  Shravana, Dhanistha, Shatabhisha, PoorvaBhadrapada, UttaraBhadrapada, Revati
};

constexpr int Index(Nakshatra nakshatra) { return static_cast<int>(nakshatra); }
constexpr Nakshatra NakshatraAt(int index) {
  return static_cast<Nakshatra>(((index % kNakshatraCount) + kNakshatraCount) % kNakshatraCount);
}

std::string_view Name(Nakshatra nakshatra);  // "Ashwini", the names the engine's record holds

// Where a sidereal longitude falls among the nakshatras, from the one
// quotient n = longitude * 60 / 800 the engine takes the nakshatra from:
// index floor(n), 0..26 (27 only for exactly 360 degrees, which names no
// nakshatra), and the quarter (pada) 1..4 within it.
struct NakshatraPlace {
  int index = 0;
  int pada = 1;
  friend bool operator==(const NakshatraPlace&, const NakshatraPlace&) = default;
};
NakshatraPlace NakshatraOf(double siderealLongitude);

// ---- Grahas -------------------------------------------------------------------

inline constexpr int kGrahaCount = 9;

// In the order a chart and a table list them.
enum class Graha : std::uint8_t { Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu, Ketu };
inline constexpr std::array<Graha, kGrahaCount> kGrahas{Graha::Sun,     Graha::Moon,  Graha::Mars,
                                                         Graha::Mercury, Graha::Jupiter, Graha::Venus,
                                                         Graha::Saturn,  Graha::Rahu,  Graha::Ketu};

constexpr int Index(Graha graha) { return static_cast<int>(graha); }

std::string_view Name(Graha graha);    // "Sun"
std::string_view Abbrev(Graha graha);  // "Su"
constexpr bool IsNode(Graha graha) { return graha == Graha::Rahu || graha == Graha::Ketu; }

// The lords of the Vimshottari periods in their order (the engine's lord
// index 0..8 is a place in this order), and the years of each one's major
// period: 120 in all.
inline constexpr std::array<Graha, kGrahaCount> kDashaOrder{Graha::Ketu,    Graha::Venus,  Graha::Sun,
                                                             Graha::Moon,    Graha::Mars,   Graha::Rahu,
                                                             Graha::Jupiter, Graha::Saturn, Graha::Mercury};
inline constexpr std::array<double, kGrahaCount> kDashaYears{7, 20, 6, 10, 7, 18, 16, 19, 17};

// The graha of a lord index; an index outside 0..8 wraps.
constexpr Graha DashaLord(int lord) { return kDashaOrder[static_cast<std::size_t>(((lord % 9) + 9) % 9)]; }

// The lord of a nakshatra: the nine lords in turn from Ashwini (Ketu).
constexpr Graha LordOf(Nakshatra nakshatra) { return DashaLord(Index(nakshatra) % kGrahaCount); }

}  // namespace zodiac
