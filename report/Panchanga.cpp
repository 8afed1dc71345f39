/*
 * Turns a computed panchanga into the labelled facts of a PanchangaSummary. DescribePanchanga
 * either computes the panchanga itself or takes one already computed, then builds seven facts in a
 * fixed order. Tithi, yoga and karana each carry their window, written by WindowText from dated
 * edges; sunrise and sunset go through SunText. A vara note explains a vara that is not the date's
 * plain weekday. A minute the clocks showed twice names its offset.
 */
#include "report/Panchanga.h"

#include <optional>

#include "report/Clock.h"
#include "engine/Digits.h"
#include "engine/Vimshottari.h"

namespace report {

namespace {

using i18n::Arg;
using i18n::Tr;

// "31 Dec 19:02": an anga's edge is often on the day before or after.
std::string Dated(const moment::LocalTime& m) {
  // Always dated, unlike ClockText, since an edge may fall on either neighbouring day; day and
  // month only, no year.
  std::string text = DayAndMonth(m.date) + " " + HoursAndMinutes(m);
  if (m.repeatedOffset) text = Arg(Tr("BirthTime", "%1 (%2)"), {text, moment::OffsetText(*m.repeatedOffset)});
  return text;
}

// "Shukla Ekadashi, from 31 Dec 19:02 to 1 Jan 17:40", and any change of
// the clocks within.
std::string WindowText(const std::string& name, const panchanga::Window& w, const engine::CivilDate& day) {
  // A number of 0 marks a window not found, and the name is then shown alone, without times.
  if (w.number == 0) return name;
  const std::string window = Arg(Tr("Report", "%1, from %2 to %3"),
                                 {name, OrEarlier(Dated(w.from), w.openFrom), OrLater(Dated(w.to), w.openTo)});
  // The window's clause gets its own full stop before the shift sentences, which each begin with a
  // space; `day` lets ShiftsText date a change on another day.
  return w.shifts.empty() ? window : window + "." + ShiftsText(w.shifts, day);
}

// The vara with its weekday beside it, where the language names them apart.
std::string VaraText(panchanga::Vara vara) {
  const std::string name = Tr("Vara", panchanga::Name(vara));
  const std::string weekday = Tr("Weekday", panchanga::Weekday(vara));
  // Where the two translations coincide, one word is shown; otherwise both, as "name (weekday)".
  return name == weekday ? name : Arg(Tr("Panchanga", "%1 (%2)"), {name, weekday});
}

std::string SunText(const std::optional<moment::LocalTime>& at, planets::Daylight daylight) {
  // A time wins over the daylight state. Without one, the state picks the wording, and RisesOrSets
  // falls out of the switch to "none on this date".
  if (at) return HoursAndMinutes(*at);
  switch (daylight) {
    case planets::Daylight::PolarDay:
      return Tr("Panchanga", "none: the Sun stays above the horizon all day (polar day)");
    case planets::Daylight::PolarNight:
      return Tr("Panchanga", "none: the Sun stays below the horizon all day (polar night)");
    case planets::Daylight::RisesOrSets:
      break;
  }
  return Tr("Panchanga", "none on this date");
}

}  // namespace

PanchangaSummary DescribePanchanga(const natal::Chart& chart) {
  // These checks come first, so a chart without its ascendant or Moon never reaches
  // panchanga::Compute.
  if (!chart.ok || !chart.ascendantDegrees || !chart.moon.longitudeDegrees) return {};
  return DescribePanchanga(chart, panchanga::Compute(chart));
}

PanchangaSummary DescribePanchanga(const natal::Chart& chart, const panchanga::Panchanga& p) {
  PanchangaSummary summary;
  if (!p.ok) return summary;
  summary.available = true;
  // A chart whose clock FollowsPlace gets the place-clock wording; any other gets the zone-entered
  // wording.
  summary.timesNote = Tr("Panchanga", chart.moment.clock.FollowsPlace() ? kPanchangaPlaceTimesNote : kPanchangaTimesNote);
  const panchanga::Angas& a = p.angas;
  const engine::CivilDate& date = chart.moment.civil.date;
  const std::string tithi =
      Arg(Tr("Panchanga", "%1 %2"), {Tr("Paksha", panchanga::Name(a.paksha)), Tr("Tithi", panchanga::Name(a.tithiName))});
  summary.facts = {
      MakeFact(FactKind::Vara, VaraText(p.vara)),
      MakeFact(FactKind::Tithi, WindowText(tithi, p.windows.tithi, date)),
      MakeFact(FactKind::Nakshatra, NakshatraText(chart.moon.values)),
      MakeFact(FactKind::Yoga, WindowText(Tr("Yoga", panchanga::Name(a.yogaName)), p.windows.yoga, date)),
      MakeFact(FactKind::Karana, WindowText(Tr("Karana", panchanga::Name(a.karanaName)), p.windows.karana, date)),
      MakeFact(FactKind::Sunrise, SunText(p.sun.rise, p.sun.daylight)),
      MakeFact(FactKind::Sunset, SunText(p.sun.set, p.sun.daylight)),
  };
  // noSunrise is tested first, so a date with no sunrise never gets the before-sunrise note. That
  // branch dereferences p.sun.rise, so it needs a sunrise present whenever beforeSunrise is set.
  if (p.noSunrise) {
    summary.varaNote = Arg(Tr("Panchanga", "There is no sunrise here on %1, so the vara is that date's weekday."),
                           {engine::ReadableDate(date)});
  } else if (p.beforeSunrise) {
    summary.varaNote = Arg(Tr("Panchanga", "Born before sunrise (%1): the Vedic day runs from sunrise to sunrise, "
                                           "so the vara is the day before's."),
                           {HoursAndMinutes(*p.sun.rise)});
  }
  return summary;
}

}  // namespace report
