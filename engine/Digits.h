// Two-digit fields of dates, times and angles ("2004-06-14", "09:05",
// "13°05'"), written the one way everywhere. Plain C++.
#pragma once

#include <string>

namespace engine {

// "07" for 0 to 9; any other number as it is ("12", "123", "-5").
inline std::string TwoDigits(int n) {
  std::string text(n >= 0 && n < 10 ? 1 : 0, '0');
  return text += std::to_string(n);
}

}  // namespace engine
