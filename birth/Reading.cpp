// What Calculate.h declares beside CalculateInPlace, which Calculate.cpp
// keeps alone (see there).
#include <algorithm>

#include "birth/Calculate.h"
#include "birth/Parsed.h"

namespace birth {

const char* StepName(Step step) {
  switch (step) {
    case Step::CopyBirthData: return "CopyBirthData";
    case Step::CalcAscendant: return "CalcAscendant";
    case Step::CalcMoon: return "CalcMoon";
    case Step::AscendantSign: return "AscendantSign";
    case Step::LoadLagnaInformation: return "LoadLagnaInformation";
  }
  return "";
}

bool Reading::Failed(Step step) const {
  return std::any_of(faults.begin(), faults.end(), [step](const StepFault& f) { return f.step == step; });
}

Reading Calculate(const BirthTexts& texts, const engine::CivilDate& today, Reading previous) {
  Reading reading = std::move(previous);
  CalculateInPlace(reading, texts, Parse(texts), today);
  return reading;
}

}  // namespace birth
