// The numeric texts of a birth, each parsed once, so the checks and the copy
// into the engine read the same numbers (and a caller that has read them
// already hands them to CalculateInPlace).
#pragma once

#include <optional>

#include "birth/BirthData.h"

namespace birth {

// Each numeric text as the program reads a number from a box; nothing where
// the text is no number.
struct ParsedBirth {
  std::optional<double> day, year, hour, minute;
  std::optional<double> lonDeg, lonMin, latDeg, latMin;
  std::optional<double> zoneHour, zoneMinute;
};

ParsedBirth Parse(const BirthTexts& texts);
Verdict Check(const BirthTexts& texts, const ParsedBirth& numbers);
void Copy(const BirthTexts& texts, const ParsedBirth& numbers, engine::EngineState& state);

}  // namespace birth
