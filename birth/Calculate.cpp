// CalculateInPlace, alone in its file: the batch benchmark without the
// engine links its own in its place (bench/StubCalculate.cpp), which a
// static library allows only while nothing else here is needed.
#include "birth/Calculate.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "engine/Ephemeris.h"

namespace birth {

namespace {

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

void CalculateInPlace(Reading& reading, const BirthInput& input, const engine::CivilDate& today,
                      SignCopy signCopy) {
  reading.faults.clear();
  reading.verdict = Check(input);
  if (!reading.verdict.ok) return;  // nothing changes; the caller says what is wrong

  reading.input = input;
  reading.city = input.city;
  reading.state = input.state;
  reading.country = input.country;
  reading.clocks.reset();  // a previous birth's place's
  reading.today = today;
  engine::EngineState& state = reading.engine;
  RunStep(reading, Step::CopyBirthData, [&] { CopyToEngine(input, state); });
  RunStep(reading, Step::CalcAscendant, [&] { engine::CalcAscendant(state); });
  RunStep(reading, Step::CalcMoon, [&] { engine::CalcMoon(state, engine::FixedClock(today)); });
  RunStep(reading, Step::AscendantSign, [&] {
    // No ascendant was ever written: the sign taken before stays.
    if (!state.AscendantSign && state.AscendantText.empty()) throw std::out_of_range("Invalid procedure call");
    reading.ascendantSign = state.AscendantSign;
  });
  if (signCopy == SignCopy::Copy && reading.ascendantSign)
    RunStep(reading, Step::LoadLagnaInformation,
            [&] { signs::LoadLagnaInformation(zodiac::Abbrev(*reading.ascendantSign), reading.sign); });
}

}  // namespace birth
