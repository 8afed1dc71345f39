// The panchanga of a birth: the tithi, yoga and karana from the Moon and the
// Sun, the nakshatra, the vara (the Vedic weekday, from sunrise to sunrise),
// the day's sunrise and sunset, and the minutes of clock time that share the
// birth's tithi, yoga and karana. An enum and one table of names each, in
// English, marked for translation in their fixed contexts ("Tithi", "Paksha",
// "Yoga", "Karana", "Vara", "Weekday"); the places that show them look them
// up. Angles are degrees, sidereal. Plain C++.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "moment/LocalClock.h"
#include "natal/Chart.h"
#include "planets/Planets.h"
#include "zodiac/Zodiac.h"

namespace panchanga {

// ---- Tithi: twelve degrees of the Moon's elongation from the Sun ------------

inline constexpr int kTithiCount = 30;
inline constexpr int kTithisPerPaksha = 15;
inline constexpr double kDegreesPerTithi = 12;

// The waxing half of the lunar month, tithis 1..15, and the waning, 16..30.
enum class Paksha : std::uint8_t { Shukla, Krishna };

// The first fourteen tithis of each paksha share their names; the fifteenth
// is the full Moon's or the new Moon's.
enum class TithiName : std::uint8_t {
  Pratipada, Dwitiya, Tritiya, Chaturthi, Panchami, Shashthi, Saptami, Ashtami, Navami, Dashami, Ekadashi,
  Dwadashi, Trayodashi, Chaturdashi, Purnima, Amavasya
};

// For a tithi 1..30.
constexpr Paksha PakshaOf(int tithi) { return tithi <= kTithisPerPaksha ? Paksha::Shukla : Paksha::Krishna; }
constexpr TithiName TithiNameOf(int tithi) {
  if (tithi == kTithiCount) return TithiName::Amavasya;
  return static_cast<TithiName>((tithi - 1) % kTithisPerPaksha);
}

std::string_view Name(Paksha paksha);  // "Shukla", "Krishna"
std::string_view Name(TithiName name);  // "Ekadashi"

// ---- Yoga: 13°20' of the Moon's and the Sun's longitudes added --------------

inline constexpr int kYogaCount = 27;
inline constexpr double kArcMinutesPerYoga = 800;

enum class Yoga : std::uint8_t {
  Vishkambha, Priti, Ayushman, Saubhagya, Shobhana, Atiganda, Sukarma, Dhriti, Shula, Ganda, Vriddhi, Dhruva,
  Vyaghata, Harshana, Vajra, Siddhi, Vyatipata, Variyan, Parigha, Shiva, Siddha, Sadhya, Shubha, Shukla, Brahma,
  Indra, Vaidhriti
};

// For a yoga 1..27.
constexpr Yoga YogaOf(int yoga) { return static_cast<Yoga>(yoga - 1); }
std::string_view Name(Yoga yoga);  // "Vishkambha"

// ---- Karana: half a tithi -----------------------------------------------------

inline constexpr int kKaranaCount = 60;
inline constexpr double kDegreesPerKarana = kDegreesPerTithi / 2;
inline constexpr int kMovableKaranaCount = 7;

// Kimstughna opens the month; the seven movable karanas follow in turn
// (eight rounds, 2..57); the three fixed ones close it.
enum class Karana : std::uint8_t {
  Kimstughna, Bava, Balava, Kaulava, Taitila, Gara, Vanija, Vishti, Shakuni, Chatushpada, Naga
};

// For a karana 1..60.
constexpr Karana KaranaOf(int karana) {
  constexpr int kLastMovable = 1 + 8 * kMovableKaranaCount;  // 57
  if (karana <= 1) return Karana::Kimstughna;
  if (karana <= kLastMovable) return static_cast<Karana>(1 + (karana - 2) % kMovableKaranaCount);
  return static_cast<Karana>(static_cast<int>(Karana::Shakuni) + karana - kLastMovable - 1);
}
std::string_view Name(Karana karana);  // "Bava"

// ---- The angas at a moment ------------------------------------------------------

struct Angas {
  double elongation = 0;  // (Moon - Sun) in [0, 360)
  double sum = 0;         // (Moon + Sun) in [0, 360)
  int tithi = 1;          // 1..30
  Paksha paksha = Paksha::Shukla;
  TithiName tithiName = TithiName::Pratipada;
  int yoga = 1;           // 1..27
  Yoga yogaName = Yoga::Vishkambha;
  int karana = 1;         // 1..60
  Karana karanaName = Karana::Kimstughna;
  friend bool operator==(const Angas&, const Angas&) = default;
};

// The tithi, yoga and karana of the Moon's and the Sun's sidereal longitudes
// (any angle; taken into [0, 360)). A value within 1e-9 degrees below a
// boundary counts as on it, so 13°20' written in degrees and minutes begins
// the second yoga.
Angas AngasAt(double moonSidereal, double sunSidereal);

// ---- Vara: the weekday from sunrise to sunrise ------------------------------------

inline constexpr int kVaraCount = 7;

// Sunday first.
enum class Vara : std::uint8_t { Ravivara, Somavara, Mangalavara, Budhavara, Guruvara, Shukravara, Shanivara };

std::string_view Name(Vara vara);     // "Ravivara"
std::string_view Weekday(Vara vara);  // "Sunday"

// The weekday of a civil date (Gregorian).
Vara WeekdayOf(const engine::CivilDate& date);

// The vara of a birth on a civil date: the day before's where the birth came
// before that date's sunrise.
Vara VaraOf(const engine::CivilDate& date, bool beforeSunrise);

// ---- Each anga's window ---------------------------------------------------------------

// The Moon's and the Sun's sidereal longitudes at one moment.
struct Longitudes {
  double moon = 0;
  double sun = 0;
};

// The longitudes at a minute of universal time; nothing where they cannot
// be had.
using LongitudesAt = std::function<std::optional<Longitudes>(moment::UtcMinute minute)>;

// How far each search reaches either way from the birth minute: longer than
// the anga can last (a tithi at most about 26.8 hours, with the Moon at its
// slowest and the Sun at its fastest; a yoga 25.2 hours, a karana 13.4).
inline constexpr int kTithiSearchMinutes = 28 * 60;
inline constexpr int kYogaSearchMinutes = 26 * 60;
inline constexpr int kKaranaSearchMinutes = 14 * 60;

// The consecutive minutes around the birth with the birth minute's anga.
struct Window {
  int number = 0;  // the tithi 1..30, yoga 1..27 or karana 1..60; 0 where the birth minute has none
  moment::UtcMinute first = 0, last = 0;  // both included
  moment::LocalTime from, to;             // the same on the chart's clock
  // The anga held at the search's first (or last) minute: no edge was found
  // within it, and it began then or before (lasts until then or after).
  bool openFrom = false, openTo = false;
  std::vector<moment::ClockShift> shifts;  // the changes of the clocks within it
  friend bool operator==(const Window&, const Window&) = default;
};

struct Windows {
  Window tithi, yoga, karana;
};

// The windows of the minute `birth`, stepping `at` over the minutes around
// it: coarse steps out to where each anga changes, then each step narrowed
// to the minute (moment::LastSame), each try where the straight line between
// the step's ends meets the anga's boundary. The elongation and the sum grow
// all the time (the Moon always outruns the Sun), so an anga left does not
// come back within the search, and every minute is decided by `at` itself:
// the windows are those of walking the minutes one by one. A minute without
// longitudes counts as another anga. Each minute is evaluated once, some 20
// to 40 in all. The windows' times are read on `clock`.
Windows FindWindows(const LongitudesAt& at, const moment::LocalClock& clock, moment::UtcMinute birth);

// ---- The panchanga of a birth ----------------------------------------------------------

// The chart's longitudes at other instants: the engine's Moon for the
// birth's record set to the instant (natal::EngineMoments) and the library's
// Sun at the same instant made sidereal with the engine's ayanamsa of that
// moment, as the chart has them. Nothing where the engine faults or the
// library refuses the date.
LongitudesAt EngineLongitudes(const natal::Chart& chart);

// Sunrise and sunset of the birth's civil date at its place, on the chart's
// clock, to the nearest minute.
struct SunTimes {
  planets::Daylight daylight = planets::Daylight::RisesOrSets;
  std::optional<moment::LocalTime> rise, set;  // nothing where it is not on the date
};

struct Panchanga {
  bool ok = false;  // false: `error` says why, and nothing below is filled
  std::string error;
  Angas angas;                       // at the birth minute
  zodiac::NakshatraPlace nakshatra;  // the Moon's, as the reading gives it
  Windows windows;
  SunTimes sun;
  Vara vara = Vara::Ravivara;
  bool beforeSunrise = false;  // born before the date's sunrise: the vara is the day before's
  bool noSunrise = false;      // the Sun did not rise on the date: the vara is the date's weekday
};

// The panchanga of a birth: of a chart that has its Moon.
Panchanga Compute(const natal::Chart& chart);

}  // namespace panchanga
