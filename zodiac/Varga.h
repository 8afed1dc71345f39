// The divisional charts (vargas) of Parashara: each sign cut into N parts,
// each part standing for a whole sign, counted from a sign the rule gives.
// One table holds the rules; the navamsa is one row of it. Angles are
// degrees. Plain C++.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "zodiac/Zodiac.h"

namespace zodiac {

// The sixteen of the shodashavarga, in the order they are listed.
enum class Varga : std::uint8_t { D1, D2, D3, D4, D7, D9, D10, D12, D16, D20, D24, D27, D30, D40, D45, D60 };
inline constexpr int kVargaCount = 16;
inline constexpr std::array<Varga, kVargaCount> kVargas{
    Varga::D1,  Varga::D2,  Varga::D3,  Varga::D4,  Varga::D7,  Varga::D9,  Varga::D10, Varga::D12,
    Varga::D16, Varga::D20, Varga::D24, Varga::D27, Varga::D30, Varga::D40, Varga::D45, Varga::D60};

constexpr int Index(Varga varga) { return static_cast<int>(varga); }

int Parts(Varga varga);               // 9 for the navamsa
std::string_view Key(Varga varga);    // "D9": in JSON and CSV, never translated
std::string_view Name(Varga varga);   // "Navamsa", marked in the context "Varga"

// Where a longitude falls in a varga: the sign its part stands for, and how
// far into that sign (the distance into the part, stretched to 30 degrees).
// A longitude within 1e-9 degrees of a part's boundary belongs to the later
// part, so 3°20' written in degrees and minutes is never lost to rounding;
// the part stays within the longitude's own sign.
struct VargaPlace {
  Sign sign = Sign::Aries;
  double degrees = 0;  // [0, 30)
  double Longitude() const { return kDegreesPerSign * Index(sign) + degrees; }
};
VargaPlace PlaceIn(Varga varga, double siderealLongitude);

// The sign alone.
inline Sign SignIn(Varga varga, double siderealLongitude) { return PlaceIn(varga, siderealLongitude).sign; }

// The signs of all sixteen at once, in kVargas order: the same signs as
// SignIn, the longitude's sign and degrees worked out once (a quarter of
// the cost of sixteen calls), for the tables that show every varga.
using VargaSigns = std::array<Sign, kVargaCount>;
VargaSigns SignsIn(double siderealLongitude);

// Vargottama: the same sign in the rasi and the navamsa.
inline bool IsVargottama(const VargaSigns& signs) {
  return signs[static_cast<std::size_t>(Index(Varga::D1))] == signs[static_cast<std::size_t>(Index(Varga::D9))];
}

}  // namespace zodiac
