// A reading in words: whose birth it is (name, date, time, place, zone,
// ascendant) and the Moon with its Vimshottari periods, as label and value
// texts that the result window, the report and a command-line listing all
// show the same way. Plain C++.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "natal/Chart.h"
#include "engine/Vimshottari.h"
#include "report/Table.h"

namespace report {

// What a fact is about: a window or the report places a fact by its kind.
enum class FactKind : std::uint8_t {
  Name, Date, Time, Place, Coordinates, Zone, Ascendant,              // the birth
  MoonLongitude, MoonSign, Nakshatra,                                 // the Moon
  PeriodsAtBirth, BalanceAtBirth, PeriodsToday, NextMajorPeriod,      // its periods
  Vara, Tithi, Yoga, Karana, Sunrise, Sunset,  // the panchanga (its nakshatra the Moon's, above)
};

// The kind's caption in English ("Periods today"), marked in the context
// "Report"; shown as i18n::Tr("Report", caption).
const char* Caption(FactKind kind);

struct Fact {
  std::string label;  // Caption(kind): the key a window names its labels by
  std::string value;  // "New Delhi, Delhi, India", as shown
  FactKind kind = FactKind::Name;
  // The label is the kind's caption: comparing it compares the kind.
  friend bool operator==(const Fact& a, const Fact& b) { return a.label == b.label && a.value == b.value; }
};

// The fact of a kind, its label the kind's caption.
Fact MakeFact(FactKind kind, std::string value);

// Name, Date, Time, Place (only when a city, state or country was given),
// Coordinates, Zone and Ascendant, in that order.
std::vector<Fact> BirthFacts(const natal::Chart& chart);

// "UTC+5:30, no daylight saving"; with daylight saving the offset in force
// follows: "UTC-5:00, daylight saving (UTC-4:00)".
std::string ZoneText(const natal::Chart& chart);

// "31 Dec": a date near another, whose year goes without saying.
std::string DayAndMonth(const engine::CivilDate& date);

// The Moon's nakshatra and pada: "Swati, pada 4".
std::string NakshatraText(const engine::MoonValues& moon);

// "28°37' N, 77°13' E".
std::string CoordinatesText(const birth::BirthInput& input);

struct MoonSummary {
  bool available = false;  // the Moon was computed for this birth
  std::vector<Fact> moon;     // longitude, sign, nakshatra and pada
  std::vector<Fact> periods;  // at birth, balance, today, next major period
  std::string topocentric;    // where the topocentric Moon gives other lords or another nakshatra
  std::string todayNote;      // where today lies outside the cycle
  std::optional<engine::Table> table;  // says nothing of today when today is not known
};

// Nothing is available when the checks refused the birth or the Moon step
// failed: its fields may then be a previous birth's.
MoonSummary DescribeMoon(const natal::Chart& chart);

// "34 y 5 m", the years and months completed; "before birth" for a period
// that began before it.
std::string AgeText(const engine::Age& age);

// "today" in the table's own cycle; "today, +120 y" where today falls in a
// repetition of it, the row's dates that many years on (or back).
std::string TodayMark(const engine::CyclePosition& today);

// A row of the period table: a major period, or one of its sub-periods.
struct PeriodRow {
  engine::Position at;  // the sub-period's rows; for a major period, sub is -1
  std::string majorLord;     // "Rahu"
  std::string subLord;       // "Venus"; empty on a major period's row
  std::string from, to;      // "14 Jun 1986"
  std::string isoFrom, isoTo;  // "1986-06-14"
  std::string age;           // AgeText at the start
  bool birth = false;        // running at birth
  std::string today;         // TodayMark where it runs today, else empty

  bool IsMajor() const { return at.sub < 0; }
};

// Every major period of the cycle, each followed by its nine sub-periods.
std::vector<PeriodRow> PeriodRows(const engine::Table& table);

// "at birth", "today", "at birth, today", "today, +120 y", or empty.
std::string RunningText(const PeriodRow& row);

// The rows as a table for a spreadsheet: the lords, the dates in ISO form,
// the age at the start and when each runs.
Table PeriodTable(const std::vector<PeriodRow>& rows);

// TabSeparated(PeriodTable(rows)).
std::string TabSeparated(const std::vector<PeriodRow>& rows);

// The report's title, as its PDF names it: "Ravi: Pisces ascendant", in the
// user's language; the name alone where the reading has no sign.
std::string ReportTitle(const natal::Chart& chart);

}  // namespace report
