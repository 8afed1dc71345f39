// The five descriptive paragraphs of each sign, kept apart from the short
// fields so that the table reads as a table. Private to signs/.
#pragma once

#include <array>

#include "signs/LagnaInformation.h"

namespace signs::detail {

struct SignTexts {
  const char* Looks;
  const char* Nature;
  const char* CareerAndFinance;
  const char* LoveAndDomesticLife;
  const char* Health;
};

// Zodiac order, Aries first. Constant-initialised (only literals), so it is
// safe to read while SignTable itself is being built.
extern const std::array<SignTexts, zodiac::kSignCount> kSignTexts;

}  // namespace signs::detail
