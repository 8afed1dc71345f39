#include "birth/Calculate.h"

#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>

#include "birth/Parsed.h"
#include "engine/Ephemeris.h"
#include "engine/Numeric.h"

namespace birth {

namespace {

constexpr std::size_t kSignAbbreviationLength = 3;

// Runs one step; a failure is written down and the caller goes on. Memory
// running out is no failure of a step: the calculation ends there.
template <class Body>
void RunStep(Reading& reading, Step step, Body&& body) {
  try {
    body();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& failure) {  // EngineFault, and what a step throws of its own
    reading.faults.push_back({step, failure.what()});
  }
}

}  // namespace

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

void CalculateInPlace(Reading& reading, const BirthTexts& texts, const ParsedBirth& numbers,
                      const engine::CivilDate& today, SignCopy signCopy) {
  reading.faults.clear();
  reading.verdict = Check(texts, numbers);
  if (!reading.verdict.ok) return;  // nothing changes; the caller says what is wrong

  reading.city = texts.city;
  reading.state = texts.state;
  reading.country = texts.country;
  reading.today = today;
  engine::EngineState& state = reading.engine;
  RunStep(reading, Step::CopyBirthData, [&] { Copy(texts, numbers, state); });
  RunStep(reading, Step::CalcAscendant, [&] { engine::CalcAscendant(state); });
  RunStep(reading, Step::CalcMoon, [&] { engine::CalcMoon(state, engine::FixedClock(today)); });
  RunStep(reading, Step::AscendantSign, [&] {
    // A text shorter than a sign's abbreviation keeps the sign taken before.
    if (state.AscendantText.size() < kSignAbbreviationLength) throw std::out_of_range("Invalid procedure call");
    reading.ascendantSign = engine::LastChars(state.AscendantText, kSignAbbreviationLength);
  });
  if (signCopy == SignCopy::Copy)
    RunStep(reading, Step::LoadLagnaInformation,
            [&] { signs::LoadLagnaInformation(reading.ascendantSign, reading.sign); });
}

}  // namespace birth
