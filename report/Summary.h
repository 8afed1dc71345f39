// A reading in words: whose birth it is (name, date, time, place, zone,
// ascendant) and the Moon with its Vimshottari periods, as label and value
// texts that the result window, the report and a command-line listing all
// show the same way. Plain C++.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "birth/Calculate.h"
#include "engine/Vimshottari.h"

namespace report {

struct Fact {
  std::string label;  // "Place"
  std::string value;  // "New Delhi, Delhi, India"
  friend bool operator==(const Fact&, const Fact&) = default;
};

// Name, Date, Time, Place (only when a city, state or country was given),
// Coordinates, Zone and Ascendant, in that order.
std::vector<Fact> BirthFacts(const birth::Reading& reading);

// "UTC+5:30, no daylight saving"; with daylight saving the offset in force
// follows: "UTC-5:00, daylight saving (UTC-4:00)".
std::string ZoneText(const modEphemeris::EngineState& state);

// "31 Dec": a date near another, whose year goes without saying.
std::string DayAndMonth(const modEphemeris::CivilDate& date);

// "28°37' N, 77°13' E".
std::string CoordinatesText(const modEphemeris::EngineState& state);

struct MoonSummary {
  bool available = false;  // the Moon was computed for this birth
  std::vector<Fact> moon;     // longitude, sign, nakshatra and pada
  std::vector<Fact> periods;  // at birth, balance, today, next major period
  std::string topocentric;    // where the topocentric Moon gives other lords or another nakshatra
  std::string todayNote;      // where today lies outside the cycle
  std::optional<vimshottari::Table> table;
};

// Nothing is available when the checks refused the birth or the Moon step
// failed: its fields may then be a previous birth's.
MoonSummary DescribeMoon(const birth::Reading& reading);

// "14 Jun 2004 - 14 Jun 2020".
std::string PeriodDates(const vimshottari::Period& period);

}  // namespace report
