/*
 * Turns a computed natal chart into labelled facts and sentences: the birth details, the Moon with
 * its Vimshottari periods, the period table's rows, and the report's title, each translated
 * through i18n::Tr. BirthFacts and DescribeMoon build vectors of Fact whose labels come from
 * kCaptions, which is indexed by FactKind. PeriodRows flattens the engine's period table into
 * rows. PeriodTable turns those rows into a report Table, and TabSeparated turns that into text.
 * DescribeMoon works on a copy of the chart's table and clears the copy's today positions when the
 * chart's today has no year. When today falls outside the cycle, DescribeMoon also adds a note
 * from TodayOutside. Topocentric compares the birthplace's Moon with the geocentric one and speaks
 * only where the two differ.
 */
#include "report/Summary.h"

#include <cstdlib>
#include <iterator>

#include "chart/Chart.h"
#include "engine/Digits.h"
#include "engine/Ephemeris.h"
#include "engine/Numeric.h"
#include "engine/Texts.h"
#include "signs/LagnaInformation.h"
#include "i18n/Translate.h"
#include "report/Dates.h"
#include "report/Shown.h"

namespace report {

namespace {

using i18n::Arg;
using i18n::Tr;

// The caller passes the sign and the magnitudes. A zero offset reads as bare "UTC" whatever
// `ahead` says. Otherwise the hours are unpadded and the minutes take two digits: ahead, 5, 30
// gives "UTC+5:30".
std::string SignedOffset(bool ahead, int hours, int minutes) {
  if (hours == 0 && minutes == 0) return "UTC";
  return std::string("UTC") + (ahead ? "+" : "-") + std::to_string(hours) + ":" + engine::TwoDigits(minutes);
}

std::string Dated(const engine::CivilDate& date) { return engine::ReadableDate(date); }

// Writes one of the table's day numbers, such as a period's start or end, as a readable date.
std::string DateOf(double day) { return Dated(engine::DateOfDayNumber(day)); }

}  // namespace

// Exactly 360 degrees names no nakshatra.
std::string NakshatraText(const engine::MoonValues& moon) {
  // With no nakshatra the text is empty, not a pada without a name.
  if (!moon.nakshatra) return {};
  const int index = moon.nakshatra->index;
  // An index at or past kNakshatraCount leaves the name empty but still writes the pada, giving ",
  // pada N".
  const std::string name =
      index < zodiac::kNakshatraCount ? Tr("Nakshatra", zodiac::Name(zodiac::NakshatraAt(index))) : std::string();
  return Arg(Tr("Report", "%1, pada %2"), {name, std::to_string(moon.nakshatra->pada)});
}

namespace {


// The lords in full; nothing where the engine gave none.
std::string FullLordNames(const std::optional<engine::PeriodLords>& lords) {
  return lords ? engine::FullLordNames(*lords) : std::string();
}

// Where the Moon seen from the birthplace tells another story than the
// Moon seen from the Earth's centre, the engine's own figures for it.
std::string Topocentric(const natal::Chart& chart) {
  const engine::MoonValues& geo = chart.moon.values;
  const engine::MoonValues& topo = chart.topocentricMoon.values;
  // Wraps the index in an optional so that a missing nakshatra on one side only still counts as a
  // difference.
  const auto index = [](const engine::MoonValues& moon) {
    return moon.nakshatra ? std::optional<int>(moon.nakshatra->index) : std::nullopt;
  };
  const bool nakshatra = index(topo) != index(geo);
  const bool atBirth = topo.periodsAtBirth != geo.periodsAtBirth;
  const bool now = topo.periodsNow != geo.periodsNow;
  // When the nakshatra and both sets of lords agree, nothing is said, even if the two longitudes
  // differ.
  if (!nakshatra && !atBirth && !now) return {};
  std::string parts;
  // Joins the differing parts with ", " and puts no comma before the first.
  const auto part = [&parts](const std::string& text) { parts += (parts.empty() ? "" : ", ") + text; };
  if (nakshatra) part(Arg(Tr("Report", "nakshatra %1"), {NakshatraText(topo)}));
  if (atBirth) part(Arg(Tr("Report", "at birth %1"), {FullLordNames(topo.periodsAtBirth)}));
  if (now) part(Arg(Tr("Report", "today %1"), {FullLordNames(topo.periodsNow)}));
  // A missing topocentric longitude is written as 0 degrees.
  const std::string seen =
      Arg(Tr("Report", "Seen from the birthplace (topocentric Moon %1)"),
          {ShownLongitude(chart.topocentricMoon.longitudeDegrees.value_or(0))});
  // With no balance difference, %1 is filled with an empty text.
  const std::string differ =
      Arg(Tr("Report", "The balances at birth differ by %1."),
          {chart.balanceDifference ? ShownBalanceDifference(*chart.balanceDifference) : std::string()});
  // The output reads like "Seen from the birthplace (topocentric Moon …): nakshatra …, today ….
  // The balances at birth differ by …."
  return Arg(Tr("Report", "%1: %2. %3"), {seen, parts, differ});
}

// The cycle's length in whole years, cut to an int. It is multiplied by a cycle count to say how
// far a repetition lies.
constexpr int kCycleYears = static_cast<int>(engine::kDashaCycleYears);

// "first", "second", "third", "4th" ...
std::string Ordinal(int n) {
  static constexpr const char* kWords[] = {TAROVEL_TR("Report", "first"), TAROVEL_TR("Report", "second"),
                                           TAROVEL_TR("Report", "third")};
  // Only 1 to 3 use the translated words. Every other n, including 0 and negatives, falls to
  // "%1th", so 4 gives "4th".
  return n >= 1 && n <= 3 ? Tr("Report", kWords[n - 1]) : Arg(Tr("Report", "%1th"), {std::to_string(n)});
}

// Where today lies, outside the table's cycle: in which repetition of it,
// and which rows run today, when the cycle can be counted that far.
std::string TodayOutside(const engine::Table& t, const engine::CivilDate& today) {
  // DescribeMoon calls this only when the table has no today position. A today day at or after
  // CycleEnd counts as after; anything else counts as before.
  const bool after = t.todayDay >= t.CycleEnd();
  const std::string note =
      after ? Arg(Tr("Report", "Today (%1) lies after this cycle, which ended on %2"),
                  {Dated(today), DateOf(t.CycleEnd())})
            : Arg(Tr("Report", "Today (%1) lies before this cycle, which starts on %2"),
                  {Dated(today), DateOf(t.CycleStart())});
  // With no repeating position, or one in cycle 0, only the note and "no period … running today"
  // are written.
  if (!t.todayRepeating || t.todayRepeating->cycle == 0)
    return Arg(Tr("Report", "%1: no period in the table is running today."), {note});
  const int cycle = t.todayRepeating->cycle;
  // The shift is the repetition's offset in days. A negative cycle moves the dates back.
  const double shift = cycle * engine::kDashaCycleDays;
  // A positive cycle gives an ordinal, so 2 gives "its second repetition". A cycle of -1 gives
  // "the cycle before it", and -3 gives "3 cycles before it".
  const std::string which = cycle > 0    ? Arg(Tr("Report", "its %1 repetition"), {Ordinal(cycle)})
                            : cycle == -1 ? Tr("Report", "the cycle before it")
                                          : Arg(Tr("Report", "%1 cycles before it"), {std::to_string(-cycle)});
  // The distance is always positive, for example cycle -2 gives 2 × kCycleYears. The chosen
  // sentence supplies "after" or "before".
  const std::string years = Arg(Tr("Report", "%1 years"), {std::to_string(std::abs(cycle) * kCycleYears)});
  const std::string sentence =
      cycle > 0 ? Tr("Report",
                     "%1. The cycle repeats every %2 years: today falls in %3, from %4 to %5, and the rows marked "
                     "\"%6\" run today, %7 after their dates.")
                : Tr("Report",
                     "%1. The cycle repeats every %2 years: today falls in %3, from %4 to %5, and the rows marked "
                     "\"%6\" run today, %7 before their dates.");
  // The cycle's start and end are moved by the shift, so %4 and %5 name the repetition that holds
  // today.
  return Arg(sentence, {note, std::to_string(kCycleYears), which, DateOf(t.CycleStart() + shift),
                        DateOf(t.CycleEnd() + shift), TodayMark(*t.todayRepeating), years});
}

// In FactKind order.
constexpr const char* kCaptions[] = {
    TAROVEL_TR("Report", "Name"),           TAROVEL_TR("Report", "Date"),
    TAROVEL_TR("Report", "Time"),           TAROVEL_TR("Report", "Place"),
    TAROVEL_TR("Report", "Coordinates"),    TAROVEL_TR("Report", "Zone"),
    TAROVEL_TR("Report", "Ascendant"),      TAROVEL_TR("Report", "Moon longitude"),
    TAROVEL_TR("Report", "Moon sign"),      TAROVEL_TR("Report", "Nakshatra"),
    TAROVEL_TR("Report", "Periods at birth"), TAROVEL_TR("Report", "Balance at birth"),
    TAROVEL_TR("Report", "Periods today"),  TAROVEL_TR("Report", "Next major period"),
    TAROVEL_TR("Report", "Vara"),           TAROVEL_TR("Report", "Tithi"),
    TAROVEL_TR("Report", "Yoga"),           TAROVEL_TR("Report", "Karana"),
    TAROVEL_TR("Report", "Sunrise"),        TAROVEL_TR("Report", "Sunset"),
};
// Checks only that the count matches FactKind. The captions' order must still follow the enum by
// hand, because Caption indexes this array directly.
static_assert(std::size(kCaptions) == static_cast<std::size_t>(FactKind::Sunset) + 1,
              "a caption for every kind of fact");

}  // namespace

// Returns the English caption untranslated; callers pass it through Tr("Report", …).
const char* Caption(FactKind kind) { return kCaptions[static_cast<std::size_t>(kind)]; }

// The label is the English caption, not the translated one, so windows can key their labels on it.
Fact MakeFact(FactKind kind, std::string value) { return {Caption(kind), std::move(value), kind}; }

std::string ZoneText(const natal::Chart& chart) {
  // Splits signed minutes into hours and minutes: -300 gives "UTC-5:00" and 330 gives "UTC+5:30".
  const auto offset = [](int minutes) {
    return SignedOffset(minutes >= 0, std::abs(minutes) / 60, std::abs(minutes) % 60);
  };
  // Daylight saving moves the clock an hour ahead of its zone.
  const int entered = chart.moment.enteredOffsetMinutes;
  // With daylight saving, the entered offset already includes the extra hour. Entered -240
  // therefore gives "UTC-5:00, daylight saving (UTC-4:00)".
  if (!chart.input.dst) return Arg(Tr("Report", "%1, no daylight saving"), {offset(entered)});
  return Arg(Tr("Report", "%1, daylight saving (%2)"), {offset(entered - 60), offset(entered)});
}

std::string DayAndMonth(const engine::CivilDate& date) {
  const std::string_view month = engine::MonthAbbrev(date.month);
  // When MonthAbbrev gives nothing, the text is the day followed by a trailing space.
  return std::to_string(date.day) + " " + (month.empty() ? std::string() : Tr("MonthAbbrev", month));
}

std::string CoordinatesText(const birth::BirthInput& input) {
  const birth::Latitude& lat = input.latitude;
  const birth::Longitude& lon = input.longitude;
  // Degrees and minutes come unsigned from the input; the hemisphere comes only from the north and
  // east flags.
  return chart::DegreesMinutes(lat.degrees, lat.minutes) + (lat.north ? Tr("Report", " N, ") : Tr("Report", " S, ")) +
         chart::DegreesMinutes(lon.degrees, lon.minutes) + (lon.east ? Tr("Report", " E") : Tr("Report", " W"));
}

std::vector<Fact> BirthFacts(const natal::Chart& chart) {
  const birth::BirthInput& input = chart.input;
  std::vector<Fact> facts;
  facts.push_back(MakeFact(FactKind::Name, input.name));
  const engine::CivilDate& date = input.date;
  // A month outside 1..12 is left out, which leaves two spaces between the day and the year.
  const bool month = date.month >= 1 && date.month <= 12;
  facts.push_back(MakeFact(FactKind::Date, std::to_string(date.day) + " " +
                                               (month ? Tr("Month", MonthName(date.month)) : "") + " " +
                                               std::to_string(date.year)));
  // Hour and minute are padded to two digits, so 7 and 5 give "07:05".
  facts.push_back(MakeFact(FactKind::Time, engine::TwoDigits(input.hour) + ":" + engine::TwoDigits(input.minute)));
  std::string place;
  // Takes city, state and country in that order, each trimmed. Blank parts are skipped, so no
  // empty item or doubled comma appears.
  for (const std::string* part : {&chart.place.city, &chart.place.state, &chart.place.country}) {
    const std::string_view trimmed = engine::TrimBlanks(*part);
    if (trimmed.empty()) continue;
    if (!place.empty()) place += ", ";
    place += trimmed;
  }
  if (!place.empty()) facts.push_back(MakeFact(FactKind::Place, place));
  facts.push_back(MakeFact(FactKind::Coordinates, CoordinatesText(input)));
  facts.push_back(MakeFact(FactKind::Zone, ZoneText(chart)));
  // The longitude the engine wrote its text from, once it has written one.
  std::string ascendant = chart.ascendantDegrees ? ShownLongitude(*chart.ascendantDegrees) : std::string();
  // The richer "degrees, sign (other name)" form needs the longitude, the engine's sign and a
  // non-empty Vedic name. Otherwise the plain longitude with its abbreviation stays. With no
  // longitude, the Ascendant fact is still pushed with an empty value.
  if (!ascendant.empty() && chart.ascendantSign && !chart.sign.VedicName.empty()) {
    // The sign named once, and beside it its other name: the Sanskrit one in
    // English, the English one in a language that writes the Sanskrit itself,
    // as under the sign's picture.
    ascendant = Arg(Tr("Report", "%1 %2 (%3)"), {ShownDegrees(*chart.ascendantDegrees), SignName(*chart.ascendantSign),
                                                  Tr("Pictures", chart.sign.VedicName)});
  }
  facts.push_back(MakeFact(FactKind::Ascendant, ascendant));
  return facts;
}

std::string AgeText(const engine::Age& age) {
  if (age.beforeBirth) return Tr("Report", "before birth");
  return Arg(Tr("Report", "%1 y %2 m"), {std::to_string(age.years), std::to_string(age.months)});
}

std::string TodayMark(const engine::CyclePosition& today) {
  // Cycle 0 is the table's own cycle. Other cycles show a signed year distance, with the minus
  // sign written as U+2212 for earlier ones.
  if (today.cycle == 0) return Tr("Report", "today");
  return Arg(Tr("Report", "today, %1 y"),
             {(today.cycle > 0 ? "+" : "\u2212") + std::to_string(std::abs(today.cycle) * kCycleYears)});
}

std::vector<PeriodRow> PeriodRows(const engine::Table& t) {
  std::vector<PeriodRow> rows;
  // Reserves room for each major row plus its kLordCount sub rows.
  rows.reserve(engine::kLordCount * (1 + engine::kLordCount));
  // AgeAtStart's dates, the birth's read once
  const engine::CivilDate born = engine::DateOfDayNumber(t.birthDay);
  const auto row = [&t, &born](const engine::Position& at, const engine::Period& period, int majorLord) {
    PeriodRow r;
    r.at = at;
    r.majorLord = LordName(majorLord);
    // A major row (sub -1) leaves subLord empty.
    if (at.sub >= 0) r.subLord = LordName(period.lord);
    const engine::CivilDate from = engine::DateOfDayNumber(period.start);
    const engine::CivilDate to = engine::DateOfDayNumber(period.end);
    r.from = Dated(from);
    r.to = Dated(to);
    r.isoFrom = engine::IsoDate(from);
    r.isoTo = engine::IsoDate(to);
    r.age = AgeText(engine::AgeOn(born, from));
    // A major row matches any position within its major period, while a sub row needs the exact
    // position. A major row is therefore marked when any of its sub-periods holds the birth or
    // today.
    const auto here = [&at](const engine::Position& p) { return at.sub < 0 ? p.major == at.major : p == at; };
    r.birth = here(t.atBirth);
    // The today mark is set only when the table has a repeating position and that position falls
    // in this row.
    if (t.todayRepeating && here(t.todayRepeating->row)) r.today = TodayMark(*t.todayRepeating);
    return r;
  };
  // Rows follow the table: major m, then its sub-periods in major.sub order.
  for (int m = 0; m < engine::kLordCount; ++m) {
    const engine::MajorPeriod& major = t.majors[m];
    rows.push_back(row({m, -1}, major.period, major.period.lord));
    for (int s = 0; s < engine::kLordCount; ++s) rows.push_back(row({m, s}, major.sub[s], major.period.lord));
  }
  return rows;
}

std::string RunningText(const PeriodRow& row) {
  // Birth plus a cycle-0 today gives "at birth, today"; neither gives an empty text.
  std::string text = row.birth ? Tr("Report", "at birth") : "";
  if (!row.today.empty()) text += (text.empty() ? "" : ", ") + row.today;
  return text;
}

Table PeriodTable(const std::vector<PeriodRow>& rows) {
  Table table;
  table.kind = TableKind::Periods;
  for (const char* header : {TAROVEL_TR("Report", "Major period"), TAROVEL_TR("Report", "Sub-period"),
                             TAROVEL_TR("Report", "From"), TAROVEL_TR("Report", "To"),
                             TAROVEL_TR("Report", "Age at start"), TAROVEL_TR("Report", "Running")})
    table.headers.push_back(Tr("Report", header));
  table.rows.reserve(rows.size());
  // Six cells per row in the header order. The major flag picks the RowKind, and the today flag is
  // also set for a repetition's "today, +N y".
  for (const PeriodRow& r : rows)
    table.rows.push_back({{r.majorLord, r.subLord, r.isoFrom, r.isoTo, r.age, RunningText(r)},
                          r.IsMajor() ? RowKind::Major : RowKind::Sub,
                          r.birth,
                          !r.today.empty()});
  return table;
}

std::string TabSeparated(const std::vector<PeriodRow>& rows) { return TabSeparated(PeriodTable(rows)); }

MoonSummary DescribeMoon(const natal::Chart& chart) {
  MoonSummary m;
  // Returns with available false and every field empty when the chart failed or has no Moon
  // longitude.
  if (!chart.ok || !chart.moon.longitudeDegrees) return m;
  m.available = true;
  const engine::MoonValues& moon = chart.moon.values;
  m.moon = {MakeFact(FactKind::MoonLongitude, ShownLongitude(*chart.moon.longitudeDegrees)),
            MakeFact(FactKind::MoonSign,
                     chart.moonSign ? Tr("MoonSign", engine::MoonSignText(*chart.moonSign)) : std::string()),
            MakeFact(FactKind::Nakshatra, NakshatraText(moon))};
  // A zero year in the chart's today is taken to mean that today is not known.
  const bool knowsToday = chart.today.year != 0;
  m.table = chart.periods;  // none where the engine's arithmetic failed: its texts still stand
  // Clears today only on the copy, so no row is marked as running today and the chart's own table
  // stays as it was.
  if (m.table && !knowsToday) {
    m.table->today.reset();
    m.table->todayRepeating.reset();
  }
  const engine::Table* t = m.table ? &*m.table : nullptr;

  // The at-birth lords are always listed, and are empty when the engine gave none.
  m.periods.push_back(MakeFact(FactKind::PeriodsAtBirth, FullLordNames(moon.periodsAtBirth)));
  if (t)
    m.periods.push_back(MakeFact(FactKind::BalanceAtBirth,
                                 Arg(Tr("Report", "%1 of %2"),
                                     {engine::SpanText(engine::BalanceAtBirth(*t)), LordName(t->birthLord)})));
  if (knowsToday) m.periods.push_back(MakeFact(FactKind::PeriodsToday, FullLordNames(moon.periodsNow)));
  // With a table, the next major period is majors[1], the major that follows the birth's. Without
  // one, the engine's own nextDasha text is used.
  if (t) {
    m.periods.push_back(MakeFact(FactKind::NextMajorPeriod,
                                 Arg(Tr("Report", "%1 from %2"),
                                     {LordName(t->majors[1].period.lord), DateOf(t->majors[1].period.start)})));
  } else {
    m.periods.push_back(
        MakeFact(FactKind::NextMajorPeriod, moon.nextDasha ? ShownNextDasha(*moon.nextDasha) : std::string()));
  }
  m.topocentric = Topocentric(chart);
  // The note appears only when today is known but the table holds no today position, meaning today
  // lies outside the cycle.
  if (t && knowsToday && !t->today) m.todayNote = TodayOutside(*t, chart.today);
  return m;
}

std::string ReportTitle(const natal::Chart& chart) {
  const std::string& name = chart.input.name;
  // the sign the report describes: the engine's, else the record it was given
  const std::string sign = chart.ascendantSign ? SignName(*chart.ascendantSign)
                                               : signs::ShownValue(chart.sign, &signs::SignRecord::EnglishName);
  // With neither the engine's sign nor the record's English name, the title is the name alone.
  if (sign.empty()) return name;
  return Arg(Tr("Report", "%1: %2 ascendant"), {name, sign});
}

}  // namespace report
