#include "engine/Clock.h"

#include <ctime>

#include "engine/Formulas.h"

namespace engine {

bool IsRealDate(const CivilDate& d) {
  if (d.month < 1 || d.month > 12 || d.day < 1) return false;
  return d.day <= DaysInMonth(d.year, d.month);
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::int64_t DayNumberOf(const CivilDate& d) {
  using detail::FloorDiv;
  // Months from March of -4800, so that February and its leap day come
  // last in a year and every year an int holds is counted without overflow.
  const std::int64_t months = 12 * (std::int64_t{d.year} + 4800) + d.month - 3;
  const std::int64_t y = FloorDiv(months, 12), m = months - 12 * y;  // m: 0 = March ... 11 = February
  return d.day + FloorDiv(153 * m + 2, 5) + 365 * y + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400) - 32045;
}

CivilDate SystemClock::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

const Clock& DefaultClock() {
  static const SystemClock clock;
  return clock;
}

}  // namespace engine
