/*
 * Keeps one table of names and abbreviations for each of the sign, nakshatra and graha enums, each
 * row in enum order so that an enum's Index picks its row directly. Every string is marked by
 * TAROVEL_TR in a fixed context, and lookups return that string. SignOf and DegreesInSign split a
 * longitude into its sign and the degrees into it, clamping values just outside the circle.
 * NakshatraOf takes the nakshatra and pada from one quotient.
 */
#include "zodiac/Zodiac.h"

#include <algorithm>
#include <cmath>

#include "i18n/Translate.h"

namespace zodiac {

namespace {

// One row per sign, in zodiac order.
constexpr struct {
  // Each row is read as kSigns[Index(sign)], so the rows must stay in Sign's order; name and
  // abbreviation are marked in different contexts, so each can be translated on its own.
  std::string_view name, abbrev;
} kSigns[kSignCount] = {
    {TAROVEL_TR("Sign", "Aries"), TAROVEL_TR("SignAbbrev", "Ari")},
    {TAROVEL_TR("Sign", "Taurus"), TAROVEL_TR("SignAbbrev", "Tau")},
    {TAROVEL_TR("Sign", "Gemini"), TAROVEL_TR("SignAbbrev", "Gem")},
    {TAROVEL_TR("Sign", "Cancer"), TAROVEL_TR("SignAbbrev", "Can")},
    {TAROVEL_TR("Sign", "Leo"), TAROVEL_TR("SignAbbrev", "Leo")},
    {TAROVEL_TR("Sign", "Virgo"), TAROVEL_TR("SignAbbrev", "Vir")},
    {TAROVEL_TR("Sign", "Libra"), TAROVEL_TR("SignAbbrev", "Lib")},
    {TAROVEL_TR("Sign", "Scorpio"), TAROVEL_TR("SignAbbrev", "Sco")},
    {TAROVEL_TR("Sign", "Sagittarius"), TAROVEL_TR("SignAbbrev", "Sag")},
    {TAROVEL_TR("Sign", "Capricorn"), TAROVEL_TR("SignAbbrev", "Cap")},
    {TAROVEL_TR("Sign", "Aquarius"), TAROVEL_TR("SignAbbrev", "Aqu")},
    {TAROVEL_TR("Sign", "Pisces"), TAROVEL_TR("SignAbbrev", "Pis")},
};

// The spellings the engine's record has always held.
constexpr std::string_view kNakshatras[kNakshatraCount] = {
    TAROVEL_TR("Nakshatra", "Ashwini"),           TAROVEL_TR("Nakshatra", "Bharani"),
    TAROVEL_TR("Nakshatra", "Krittika"),          TAROVEL_TR("Nakshatra", "Rohini"),
    TAROVEL_TR("Nakshatra", "Mrigasira"),         TAROVEL_TR("Nakshatra", "Ardra"),
    TAROVEL_TR("Nakshatra", "Punarvasu"),         TAROVEL_TR("Nakshatra", "Pushya"),
    TAROVEL_TR("Nakshatra", "Ashlesha"),          TAROVEL_TR("Nakshatra", "Magha"),
    TAROVEL_TR("Nakshatra", "Poorva Phalguni"),   TAROVEL_TR("Nakshatra", "Uttara Phalguni"),
    TAROVEL_TR("Nakshatra", "Hasta"),             TAROVEL_TR("Nakshatra", "Chitra"),
    TAROVEL_TR("Nakshatra", "Swati"),             TAROVEL_TR("Nakshatra", "Vishakha"),
    TAROVEL_TR("Nakshatra", "Anuradha"),          TAROVEL_TR("Nakshatra", "Jyeshtha"),
    TAROVEL_TR("Nakshatra", "Moola"),             TAROVEL_TR("Nakshatra", "Purva Ashadha"),
    TAROVEL_TR("Nakshatra", "Uttara Ashadha"),    TAROVEL_TR("Nakshatra", "Shravana"),
    TAROVEL_TR("Nakshatra", "Dhanistha"),         TAROVEL_TR("Nakshatra", "Shatabhisha"),
    TAROVEL_TR("Nakshatra", "Poorva Bhadrapada"), TAROVEL_TR("Nakshatra", "Uttara Bhadrapada"),
    TAROVEL_TR("Nakshatra", "Revati"),
};

// In Graha order.
constexpr struct {
  // Read as kGrahaNames[Index(graha)], so the rows must keep Graha's order, not the dasha order.
  std::string_view name, abbrev;
} kGrahaNames[kGrahaCount] = {
    {TAROVEL_TR("Graha", "Sun"), TAROVEL_TR("GrahaAbbrev", "Su")},
    {TAROVEL_TR("Graha", "Moon"), TAROVEL_TR("GrahaAbbrev", "Mo")},
    {TAROVEL_TR("Graha", "Mars"), TAROVEL_TR("GrahaAbbrev", "Ma")},
    {TAROVEL_TR("Graha", "Mercury"), TAROVEL_TR("GrahaAbbrev", "Me")},
    {TAROVEL_TR("Graha", "Jupiter"), TAROVEL_TR("GrahaAbbrev", "Ju")},
    {TAROVEL_TR("Graha", "Venus"), TAROVEL_TR("GrahaAbbrev", "Ve")},
    {TAROVEL_TR("Graha", "Saturn"), TAROVEL_TR("GrahaAbbrev", "Sa")},
    {TAROVEL_TR("Graha", "Rahu"), TAROVEL_TR("GrahaAbbrev", "Ra")},
    {TAROVEL_TR("Graha", "Ketu"), TAROVEL_TR("GrahaAbbrev", "Ke")},
};

}  // namespace

std::string_view Name(Sign sign) { return kSigns[Index(sign)].name; }
std::string_view Abbrev(Sign sign) { return kSigns[Index(sign)].abbrev; }

Sign SignOf(double longitude) {
  // Floor, then clamp: 359.9 gives 11 (Pisces), 360.0 would give 12 and is held to 11, and -1e-12
  // floors to -1 and is held to Aries.
  return SignAt(std::clamp(static_cast<int>(std::floor(longitude / kDegreesPerSign)), 0, kSignCount - 1));
}

// For 45.5, SignOf gives Taurus (index 1), so 45.5 - 30 = 15.5; a slightly negative longitude held
// to Aries comes out as 0.
double DegreesInSign(double longitude) {
  // Exact: the longitude and the sign's start lie within a factor of two.
  return std::clamp(longitude - kDegreesPerSign * Index(SignOf(longitude)), 0.0, kDegreesPerSign);
}

std::string_view Name(Nakshatra nakshatra) { return kNakshatras[Index(nakshatra)]; }

NakshatraPlace NakshatraOf(double lambda) {
  // Degrees times 60 are arc minutes, over 800 per nakshatra: 100 degrees gives 6000 / 800 = 7.5.
  const double n = lambda * 60 / kArcMinutesPerNakshatra;
  const double whole = std::floor(n);
  // The fraction times four, floored, plus one is the pada: 7.5 gives index 7 and 0.5 * 4 = 2, so
  // pada 3.
  return {static_cast<int>(whole), static_cast<int>(std::floor((n - whole) * kPadasPerNakshatra)) + 1};
}

std::string_view Name(Graha graha) { return kGrahaNames[Index(graha)].name; }
std::string_view Abbrev(Graha graha) { return kGrahaNames[Index(graha)].abbrev; }

}  // namespace zodiac
