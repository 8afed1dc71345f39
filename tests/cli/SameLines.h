// Two outputs that must be the same, byte for byte: where they part, told
// by the line, not as two whole outputs.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace support {

inline testing::AssertionResult SameLines(const std::string& expected, const std::string& actual) {
  if (expected == actual) return testing::AssertionSuccess();
  std::istringstream a(expected), b(actual);
  std::string left, right;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(a, left)), moreToo = static_cast<bool>(std::getline(b, right));
    if (more != moreToo || left != right || (!more && !moreToo))
      return testing::AssertionFailure() << "line " << line << " differs:\n  " << (more ? left : "(none)") << "\n  "
                                         << (moreToo ? right : "(none)");
  }
}

}  // namespace support
