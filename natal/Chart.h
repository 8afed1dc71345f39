// The natal chart: everything a birth gives, as values, made once from its
// reading by Make and then taken by every feature (the panchanga, the
// transits, the charts, the report, the windows and the command-line tool).
// The engine's record stays the engine's: its results come out here as
// values, with their units in their names. Plain C++.
#pragma once

#include <optional>
#include <string>

#include "birth/BirthTime.h"
#include "birth/Calculate.h"
#include "engine/EngineState.h"
#include "engine/Vimshottari.h"
#include "moment/LocalClock.h"
#include "planets/Planets.h"
#include "signs/LagnaInformation.h"
#include "zodiac/Zodiac.h"

namespace natal {

// When the birth was: its instant, the date and time as given, and the
// clock every time of the chart is shown in.
struct Moment {
  double julianDayUT = 0;  // universal time
  double julianDayTT = 0;  // terrestrial time: universal time and the library's delta T
  moment::UtcMinute minute = 0;  // the birth's minute of universal time
  moment::LocalTime civil;       // the date and clock time as given
  int enteredOffsetMinutes = 0;  // the zone and daylight saving as given, minutes ahead of universal time
  // The place's clocks where the zone came from the atlas, else the entered
  // offset throughout.
  moment::LocalClock clock;

  // What the clocks showed at the birth: minutes ahead of universal time.
  int OffsetMinutes() const { return clock.OffsetAt(minute); }
};

// Where the birth was: degrees, north and east positive.
struct Place {
  double latitudeDegrees = 0;
  double longitudeDegrees = 0;
  std::string city, state, country;  // as given; empty where not
};

// One of the engine's two Moons (its lunar series): the sidereal longitude
// and what the engine made of it.
struct EngineMoon {
  std::optional<double> longitudeDegrees;  // none where the Moon was not computed
  engine::MoonValues values;               // sign, nakshatra and pada, the periods at birth, next and today
};

struct Chart {
  // The birth passed its checks and the engine ran on it. Each part below
  // says for itself whether it was had (an ascendant is lost near a pole, the
  // library may refuse a date).
  bool ok = false;
  std::string error;  // why not: the checks' verdict, in English

  birth::BirthInput input;
  Moment moment;
  Place place;
  engine::CivilDate today;  // the day "today" was taken as for the periods running now

  // The engine's results.
  std::optional<zodiac::Sign> ascendantSign;
  std::optional<double> ascendantDegrees;  // sidereal
  double ayanamsaDegrees = 0;              // the engine's at the birth (positive, subtracted)
  EngineMoon moon;                         // geocentric
  EngineMoon topocentricMoon;
  std::optional<zodiac::Sign> moonSign;    // the geocentric Moon's, as the engine's MoonSign names it
  std::optional<engine::BalanceSpan> balanceDifference;  // between the two Moons' balances
  // The Vimshottari tables of the geocentric Moon and the topocentric one:
  // none where the options left them out or the engine's arithmetic failed.
  std::optional<engine::Table> periods;
  std::optional<engine::Table> topocentricPeriods;

  // The ascendant sign's record from the sign table, as the reading holds it
  // (whether or not this chart is ok: the program's current sign).
  signs::SignRecord sign;

  // The nine grahas and the ascendant, placed in the engine's zodiac: none
  // where the engine gave no ascendant or no Moon, not ok where the library
  // refused the date.
  std::optional<planets::Positions> grahas;

  bool HasAscendant() const { return ascendantSign.has_value(); }
};

// What a chart is made with: which node is Rahu, and whether its grahas are
// placed and its period tables built (a batch that writes the engine's
// fields alone leaves both out: the tables alone cost a third of the
// engine's run).
struct Options {
  planets::Node node = planets::Node::Mean;
  bool grahas = true;
  bool periodTables = true;
};

// The chart of a reading (birth::Calculate's). Where the reading was
// refused, a chart that is not ok, its error the checks' verdict.
Chart Make(const birth::Reading& reading, const Options& options = {});

// The same chart with Rahu another node.
Chart WithNode(Chart chart, planets::Node node);

// Places the grahas again from the analytic ephemeris where the data files
// were found damaged after they were placed (a panchanga's days or Saturn's
// years reach stretches of the files the birth's moment does not), so that
// they carry the note. Nothing changes where they already came from the
// analytic ephemeris or no damage has been found.
void PlaceGrahasAgainIfFilesDamaged(Chart& chart);

// How far the birth time may be off before the ascendant or the Moon's
// sign, nakshatra or pada change (birth::FindTimeWindows), read on the
// chart's clock; nothing for a chart that is not ok.
std::optional<birth::TimeWindows> TimeWindowsOf(const Chart& chart);

}  // namespace natal
