/*
 * Turns a chart's birth-time windows into report texts: a sentence on how far the birth time may
 * move before the ascendant changes, a short band, one row per rising sign, three Moon rows and a
 * note on whose clock the times are in. DescribeBirthTime is the entry point and leaves the
 * summary unavailable when the chart failed, has no ascendant or yields no windows. Each case gets
 * its own Tr pattern, so that a translation can place every part.
 */
#include "report/BirthTime.h"

#include <algorithm>

#include "birth/BirthTime.h"
#include "engine/Vimshottari.h"
#include "report/Clock.h"
#include "report/Shown.h"
#include "report/Summary.h"

namespace report {

namespace {

using i18n::Arg;
using i18n::Tr;

// The birth date is passed as the reference date, and the run's open start goes on to OrEarlier.
std::string From(const birth::Run& run, const engine::CivilDate& birthDate) {
  return OrEarlier(ClockText(run.from, birthDate), run.openFrom);
}

std::string To(const birth::Run& run, const engine::CivilDate& birthDate) {
  return OrLater(ClockText(run.to, birthDate), run.openTo);
}

// "11:23"; "23:15, 31 Dec" on another date, a day away at most: short enough
// for the band and for a table's column.
std::string ShortClock(const birth::ClockMinute& m, const engine::CivilDate& birthDate) {
  // The date suffix is added here only when the minute falls on another day than the birth. An
  // example is "23:15, 31 Dec" for a run that began the evening before.
  std::string text = ClockText(m, m.date);
  if (m.date != birthDate) text += ", " + DayAndMonth(m.date);
  return text;
}

std::string ShortFrom(const birth::Run& run, const engine::CivilDate& birthDate) {
  return OrEarlier(ShortClock(run.from, birthDate), run.openFrom);
}

std::string ShortTo(const birth::Run& run, const engine::CivilDate& birthDate) {
  return OrLater(ShortClock(run.to, birthDate), run.openTo);
}

std::string BandText(const birth::AscendantWindow& w) {
  const birth::Run& r = w.run;
  // A run without a value gives an empty band.
  if (!r.value) return {};
  const engine::CivilDate& date = w.birth.date;
  if (r.first == r.last) return Arg(Tr("BirthTime", "rises only at %1"), {ShortFrom(r, date)});
  // The unspaced dash is used only when both ends are closed and fall on the birth date. Otherwise
  // the longer ends get spaces around the dash.
  const bool plain = r.from.date == date && r.to.date == date && !r.openFrom && !r.openTo;
  return Arg(plain ? Tr("BirthTime", "rises %1\u2013%2") : Tr("BirthTime", "rises %1 \u2013 %2"),
             {ShortFrom(r, date), ShortTo(r, date)});
}

std::string MinutesText(int n) {
  // Only exactly 1 takes the singular pattern, so 0 reads "0 minutes".
  return Arg(n == 1 ? Tr("BirthTime", "%1 minute") : Tr("BirthTime", "%1 minutes"), {std::to_string(n)});
}

// "37 minutes", "at least 2160 minutes"
std::string Margin(int minutes, bool open) {
  const std::string text = MinutesText(minutes);
  return open ? Arg(Tr("BirthTime", "at least %1"), {text}) : text;
}

// "from 11:23 to 12:48"; an end on another date names it ("from 23:15 on 31
// Dec 1999 to 01:30"), a pattern for each case, so that a translation can say
// which end falls on which day. An open end is always on another date.
std::string Range(const birth::Run& r, const engine::CivilDate& date) {
  // An open end always counts as another date, so its day, passed through OrEarlier or OrLater, is
  // named. For example, a start on 31 Dec with the end on the birth date picks "from %1 on %2 to
  // %3".
  const bool fromOther = r.from.date != date || r.openFrom, toOther = r.to.date != date || r.openTo;
  const std::string from = ClockText(r.from, r.from.date), to = ClockText(r.to, r.to.date);
  const std::string fromDay = OrEarlier(engine::ReadableDate(r.from.date), r.openFrom);
  const std::string toDay = OrLater(engine::ReadableDate(r.to.date), r.openTo);
  if (fromOther && toOther) return Arg(Tr("BirthTime", "from %1 on %2 to %3 on %4"), {from, fromDay, to, toDay});
  if (fromOther) return Arg(Tr("BirthTime", "from %1 on %2 to %3"), {from, fromDay, to});
  if (toOther) return Arg(Tr("BirthTime", "from %1 to %2 on %3"), {from, to, toDay});
  return Arg(Tr("BirthTime", "from %1 to %2"), {from, to});
}

std::string SignText(const birth::Run& run) {
  const std::optional<zodiac::Sign> sign = birth::SignOf(run);
  return sign ? SignName(*sign) : Tr("BirthTime", "(none)");
}

// Whose clock the times are in; with the place's clocks, each change that
// the day's signs or the Moon's windows cross, once.
std::string ClockNote(const birth::TimeWindows& w, const engine::CivilDate& date) {
  if (!w.placeClocks)
    return Arg(Tr("BirthTime", "Times are the birthplace's clock time at the offset entered, %1, throughout: a change "
                               "of the clocks is not followed (a place chosen from the atlas follows it). Each sign "
                               "rises from the first minute shown to the end of the last."),
               {moment::OffsetText(w.enteredOffset)});
  // Shifts are gathered from the Moon's three runs and every rising sign, kept once each by
  // equality, then sorted by time. This way a change that several runs cross is said only once.
  std::vector<moment::ClockShift> crossed;
  std::vector<const birth::Run*> runs{&w.moon.sign, &w.moon.nakshatra, &w.moon.pada};
  for (const birth::Run& run : w.risingSigns) runs.push_back(&run);
  for (const birth::Run* run : runs)
    for (const moment::ClockShift& shift : run->shifts)
      if (std::find(crossed.begin(), crossed.end(), shift) == crossed.end()) crossed.push_back(shift);
  std::sort(crossed.begin(), crossed.end(),
            [](const moment::ClockShift& a, const moment::ClockShift& b) { return a.at < b.at; });
  return Tr("BirthTime", "Times are the birthplace's clock time, each minute as its clocks then showed it. Each sign "
                         "rises from the first minute shown to the end of the last.") +
         ShiftsText(crossed, date);
}

}  // namespace

std::string AscendantWindowSentence(const birth::AscendantWindow& w) {
  const birth::Run& r = w.run;
  const std::string range = Range(r, w.birth.date);
  const std::optional<zodiac::Sign> ascendant = birth::SignOf(r);
  // A run with no sign gets its own sentence, which still gives the range.
  if (!ascendant) return Arg(Tr("BirthTime", "The engine gives no ascendant here %1."), {range});
  const std::string sign = SignName(*ascendant);
  if (r.first == r.last)  // a search's bound is never reached by a one-minute run
    return Arg(Tr("BirthTime", "%1 rises here only at %2; born a minute earlier or later, the ascendant changes."),
               {sign, From(r, w.birth.date)});
  // A zero margin before the birth minute on a closed start means the birth falls on the run's
  // first minute. It picks the "no earlier" pattern. An open start never does, because its margin
  // is only a lower bound.
  const bool noEarlier = w.earlier == 0 && !r.openFrom;
  const bool noLater = w.later == 0 && !r.openTo;
  const std::string earlier = Margin(w.earlier, r.openFrom), later = Margin(w.later, r.openTo);
  // A change of the clocks the window crosses is said after it.
  const std::string shifts = ShiftsText(r.shifts, w.birth.date);
  // Each of the three patterns ends with the clock changes the window crosses.
  if (noEarlier)
    return Arg(Tr("BirthTime", "%1 rises here %2; born no earlier or up to %3 later, the ascendant stays %1."),
               {sign, range, later}) +
           shifts;
  if (noLater)
    return Arg(Tr("BirthTime", "%1 rises here %2; born up to %3 earlier or no later, the ascendant stays %1."),
               {sign, range, earlier}) +
           shifts;
  return Arg(Tr("BirthTime", "%1 rises here %2; born up to %3 earlier or %4 later, the ascendant stays %1."),
             {sign, range, earlier, later}) +
         shifts;
}

std::string LengthText(int minutes, bool open) {
  // For example, 125 gives "2 h 5 min", 120 gives "2 h", 45 gives "45 min" and 0 gives "0 min". An
  // open run is prefixed with "at least".
  const int hours = minutes / 60, rest = minutes % 60;
  std::string text;
  if (hours > 0) text += Arg(Tr("BirthTime", "%1 h"), {std::to_string(hours)});
  if (hours > 0 && rest > 0) text += " ";
  if (rest > 0 || hours == 0) text += Arg(Tr("BirthTime", "%1 min"), {std::to_string(rest)});
  return open ? Arg(Tr("BirthTime", "at least %1"), {text}) : text;
}

BirthTimeSummary DescribeBirthTime(const natal::Chart& chart) {
  BirthTimeSummary summary;
  if (!chart.ok || !chart.ascendantDegrees) return summary;
  const std::optional<birth::TimeWindows> windows = natal::TimeWindowsOf(chart);
  if (!windows) return summary;
  summary.available = true;
  const birth::AscendantWindow& ascendant = windows->ascendant;
  const engine::CivilDate& date = ascendant.birth.date;
  summary.sentence = AscendantWindowSentence(ascendant);
  summary.bandText = BandText(ascendant);
  summary.day = engine::ReadableDate(date);
  summary.clockNote = ClockNote(*windows, date);

  for (const birth::Run& run : windows->risingSigns) {
    // The length counts both ends, so first 600 and last 659 give 60 minutes.
    const int minutes = run.last - run.first + 1;
    summary.rising.push_back({SignText(run), ShortFrom(run, date), ShortTo(run, date),
                              LengthText(minutes, run.openFrom || run.openTo),
                              run.first <= ascendant.birthMinute && ascendant.birthMinute <= run.last});
  }

  const birth::MoonWindows& moon = windows->moon;
  // Moon rows appear only when the Moon's longitude and all three runs have values, which is why
  // the pada value may be dereferenced below.
  if (chart.moon.longitudeDegrees && moon.sign.value && moon.nakshatra.value && moon.pada.value) {
    const auto row = [&](std::string what, std::string value, const birth::Run& run) {
      summary.moon.push_back({std::move(what), std::move(value), From(run, date), To(run, date)});
    };
    row(Tr("BirthTime", "Moon sign"), SignText(moon.sign), moon.sign);
    const std::optional<zodiac::Nakshatra> nakshatra = birth::NakshatraOf(moon.nakshatra);
    // When NakshatraOf gives none, the value cell stays empty but the row and its times are still
    // shown.
    row(Tr("BirthTime", "Nakshatra"), nakshatra ? Tr("Nakshatra", zodiac::Name(*nakshatra)) : "", moon.nakshatra);
    row(Tr("BirthTime", "Pada"), std::to_string(*moon.pada.value), moon.pada);
  }
  return summary;
}

}  // namespace report
