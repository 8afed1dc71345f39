// The rule every window's commands and load steps follow: a step that fails
// is abandoned without a message, and the next one runs.
#pragma once

#include <exception>

namespace widgets {

// Runs `step`; a failure it throws (an engine fault or any other standard
// exception) ends the step and nothing more. Anything else is a bug and is
// left to end the program where it can be seen.
template <class Step>
void SkipAndContinue(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {  // engine::EngineFault is one
  }
}

}  // namespace widgets
