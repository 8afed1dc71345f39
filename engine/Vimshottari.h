// The Vimshottari periods of a birth as a table: the nine major periods of the
// 120-year cycle that holds the birth, each with its nine sub-periods, their
// lords and day numbers, and which of them runs at birth and on a given day.
// Built from the engine's own arithmetic, so the table never disagrees with
// MoonPeriodsAtBirth, MoonPeriodsNow or MoonNextDasha: which sub-period runs
// at birth and on a day is the engine's own answer, and the next major period
// starts on the engine's own day. Plain C++.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/EngineState.h"
#include "engine/Ephemeris.h"

namespace engine {

// Lord 0..8 in the engine's order: Ketu, Venus, Sun, Moon, Mars, Rahu,
// Jupiter, Saturn, Mercury (zodiac::kDashaOrder). Out-of-range lords give an
// empty text.
std::string_view LordAbbrev(int lord);  // "Ke"
std::string_view LordName(int lord);    // "Ketu"
double LordYears(int lord);             // 7 ... 17

// The texts below marked "shown" are for people to read: their names and
// words are in the user's language (i18n::Tr; English until a translator is
// installed). Everything else here, the names above and IsoDate included,
// stays English whatever the language, for files and scripts.

// Shown: the lords of the periods in full, "Rahu / Venus / Saturn".
std::string FullLordNames(const PeriodLords& lords);

std::string IsoDate(const CivilDate& date);       // "2004-06-14"
std::string ReadableDate(const CivilDate& date);  // shown: "14 Jun 2004"
std::string_view MonthAbbrev(int month);          // 1 -> "Jan"; empty outside 1..12

struct Period {
  int lord = 0;
  double start = 0;  // day numbers, the engine's fractional ones
  double end = 0;
};

struct MajorPeriod {
  Period period;
  std::array<Period, kLordCount> sub;  // in order, the first under the major's own lord
};

// A sub-period of the table: major row 0..8 and sub row 0..8.
struct Position {
  int major = 0;
  int sub = 0;
  friend bool operator==(const Position&, const Position&) = default;
};

// A sub-period of the cycle taken as repeating: its rows in the table, and
// how many whole cycles after the table's own it runs (negative: before it;
// 0 is the table's own cycle).
struct CyclePosition {
  Position row;
  int cycle = 0;
  friend bool operator==(const CyclePosition&, const CyclePosition&) = default;
};

struct Table {
  int birthLord = 0;          // lord of the major period running at birth
  double birthDay = 0;        // the birth's Julian Day Number (civil date, no time of day)
  double nextStart = 0;       // day number at which the next major period starts
  std::array<MajorPeriod, kLordCount> majors;  // row 0: the period running at birth
  Position atBirth;
  double todayDay = 0;               // Julian Day Number of "today"
  std::optional<Position> today;     // nothing when today lies outside the cycle
  // Where today falls with the cycle repeating, as the engine counts the
  // periods running today: the same as `today` within the table's cycle.
  std::optional<CyclePosition> todayRepeating;

  double CycleStart() const { return majors[0].period.start; }
  double CycleEnd() const { return majors[kLordCount - 1].period.end; }
  const Period& SubPeriod(const Position& p) const { return majors[p.major].sub[p.sub]; }
};

// The table for one sidereal Moon longitude of a computed birth (the state
// after CalcMoon: its tables and JulianDayNumber), with "today" marked. For
// the engine's own Moon pass state.MoonLongitude, for the topocentric one
// state.TopoMoonLongitude. Throws EngineFault where the engine
// would fail on the same numbers.
Table Build(const EngineState& state, double siderealLongitude, const CivilDate& today);

// The sub-period running on a day, as PeriodLordsAt finds it; nothing
// outside the cycle.
std::optional<Position> Locate(const Table& table, double dayNumber);

// The same on any day, the cycle repeating before and after the table's own
// as the engine's periods today take it; nothing only for a day so far off
// that its cycle cannot be counted.
std::optional<CyclePosition> LocateRepeating(const Table& table, double dayNumber);

// The balance at birth of the major period then running, as a calendar
// difference from the birth date to the date the next major period starts.
struct Span {
  int years = 0, months = 0, days = 0;
};
Span BalanceAtBirth(const Table& table);
std::string SpanText(const Span& span);  // shown: "4 years 5 months 13 days"

// A person's age on a date: the years and months completed since the birth
// date, by the calendar. A month is complete on the day of the month the
// birth fell on, or, in a month without that day (the 31st, 29 February in
// a common year), on the first day of the next month. On a date before the
// birth, the years and months from that date to the birth, as negative
// numbers (0 and 0 for less than a month), with beforeBirth set.
struct Age {
  int years = 0;
  int months = 0;
  bool beforeBirth = false;
  friend bool operator==(const Age&, const Age&) = default;
};
Age AgeOn(const CivilDate& birth, const CivilDate& date);

// The age at the start of a period of the table, on the date the table gives
// for that start (DateOfDayNumber).
Age AgeAtStart(const Table& table, const Period& period);

// The sub-periods in order from the one running at birth to the end of the
// cycle: what a listing of the periods of a life prints.
struct SubPeriodRow {
  int dashaLord = 0;
  int bhuktiLord = 0;
  double start = 0, end = 0;  // day numbers
};
std::vector<SubPeriodRow> SubPeriodsFromBirth(const Table& table);

}  // namespace engine
