/*
 * Decides from the stored previous-start text and today's date whether to ask about an update and
 * whether to store today. Also maps a uniform draw to the promotional label that comes forward.
 */
#include "shell/rules/StartUpRules.h"

#include <charconv>
#include <optional>

#include "engine/Ephemeris.h"
#include "engine/Numeric.h"
#include "engine/Vimshottari.h"

namespace shell {

namespace {

std::optional<engine::CivilDate> ParseStoredDate(std::string_view text) {
  // exactly YYYY-MM-DD, and a day that exists
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t len) -> std::optional<int> {
    int v = 0;
    const auto* first = text.data() + at;
    // from_chars skips no blanks, takes no plus sign, and must consume exactly len characters, so
    // a field of "2a" or " 7" fails.
    const auto [ptr, ec] = std::from_chars(first, first + len, v);
    if (ec != std::errc() || ptr != first + len) return std::nullopt;
    return v;
  };
  const auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
  if (!y || !m || !d) return std::nullopt;
  const engine::CivilDate date{*y, *m, *d};
  if (!engine::IsRealDate(date)) return std::nullopt;
  return date;
}

}  // namespace

std::string FormatStoredDate(const engine::CivilDate& date) { return engine::IsoDate(date); }

long DaysBetween(const engine::CivilDate& from, const engine::CivilDate& to) {
  return static_cast<long>(engine::DayNumberOf(to) - engine::DayNumberOf(from));
}

ReminderDecision DecideUpdateReminder(std::string_view stored, const engine::CivilDate& today) {
  const auto previous = ParseStoredDate(stored);
  if (!previous) return {false, true};  // first run, or a value no one can read
  // Stored minus today: a stored date 20 days before today gives -20, so the question comes.
  // Exactly 14 days either way does not ask.
  const long days = DaysBetween(today, *previous);
  return {days < -14 || days > 14, stored != FormatStoredDate(today)};
}

FrontLabel ChooseFrontLabel(double x) {
  // x = 0.25 gives 2.5, rounded to 2, so fully-branded. x = 0.95 gives 6.7, rounded to 7, so
  // unchanged. Thus 1 and 7 each cover half the width of the other values.
  const double n = engine::RoundHalfEven(6 * x + 1);
  if (n == 7) return FrontLabel::Unchanged;
  return static_cast<long>(n) % 2 == 1 ? FrontLabel::Cobrand : FrontLabel::FullBrand;
}

}  // namespace shell
