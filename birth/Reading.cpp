// What Calculate.h declares beside CalculateInPlace, which Calculate.cpp
// keeps alone (see there).
#include <algorithm>

#include "birth/Calculate.h"

namespace birth {

// True when any recorded fault names the step; each calculation clears faults first, so only its
// own failures count.
bool Reading::Failed(Step step) const {
  return std::any_of(faults.begin(), faults.end(), [step](const StepFault& f) { return f.step == step; });
}

Reading Calculate(const BirthInput& input, const engine::CivilDate& today, Reading previous) {
  // Moving the previous reading in carries its engine record and current sign over into this
  // calculation.
  Reading reading = std::move(previous);
  CalculateInPlace(reading, input, today);
  return reading;
}

Reading Calculate(const BirthTexts& texts, const engine::CivilDate& today, Reading previous) {
  CheckedBirth read = ReadBirthTexts(texts);
  if (read.verdict.ok) return Calculate(read.input, today, std::move(previous));
  // Refused texts give back the previous reading with its faults emptied and only the verdict
  // replaced.
  Reading reading = std::move(previous);
  reading.faults.clear();
  reading.verdict = std::move(read.verdict);  // nothing else changes
  return reading;
}

}  // namespace birth
