/*
 * Turns local clock minutes into the report's words. The bare "HH:MM" gets an offset where the
 * clocks showed that minute twice and a date where it falls off the given day, and window edges
 * and clock changes are built from those strings.
 */
#include "report/Clock.h"

#include "engine/Digits.h"
#include "engine/Vimshottari.h"
#include "i18n/Translate.h"

namespace report {

using i18n::Arg;
using i18n::Tr;

std::string HoursAndMinutes(const moment::LocalTime& t) {
  return engine::TwoDigits(t.hour) + ":" + engine::TwoDigits(t.minute);
}

std::string ClockText(const moment::LocalTime& t, const engine::CivilDate& day) {
  std::string text = HoursAndMinutes(t);
  if (t.repeatedOffset) text = Arg(Tr("BirthTime", "%1 (%2)"), {text, moment::OffsetText(*t.repeatedOffset)});
  if (t.date == day) return text;
  return Arg(Tr("BirthTime", "%1 on %2"), {text, engine::ReadableDate(t.date)});
}

std::string OrEarlier(const std::string& time, bool open) {
  return open ? Arg(Tr("BirthTime", "%1 or earlier"), {time}) : time;
}

std::string OrLater(const std::string& time, bool open) {
  return open ? Arg(Tr("BirthTime", "%1 or later"), {time}) : time;
}

std::string ShiftsText(const std::vector<moment::ClockShift>& shifts, const engine::CivilDate& day) {
  std::string text;
  for (const moment::ClockShift& shift : shifts) {
    // Each sentence starts with a space, so it can follow a sentence that already ends in a full
    // stop. Only the time before the change can carry a date; the time after is hours and minutes
    // alone.
    text += ' ' + Arg(shift.Forward() ? Tr("BirthTime", "At %1 the clocks went forward to %2 (%3 to %4).")
                                      : Tr("BirthTime", "At %1 the clocks went back to %2 (%3 to %4)."),
                      {ClockText(shift.before, day), HoursAndMinutes(shift.after), moment::OffsetText(shift.offsetBefore),
                       moment::OffsetText(shift.offsetAfter)});
  }
  return text;
}

}  // namespace report
