// The rule every window's commands and load steps follow: a step that fails
// is abandoned without a message, and the next one runs.
#pragma once

#include <QtGlobal>

#include <exception>

#include "engine/Ephemeris.h"

namespace widgets {

// Runs `step`. An engine fault ends the step and nothing more: that is how
// the engine's runtime errors have always been met. Any other standard
// exception ends it too, but is a fault of the program, so it is logged.
// Anything else is left to end the program where it can be seen.
template <class Step>
void SkipAndContinue(Step&& step) {
  try {
    step();
  } catch (const engine::EngineFault&) {
  } catch (const std::exception& failure) {
    qWarning("tarovel: a step was abandoned: %s", failure.what());
  }
}

}  // namespace widgets
