// The rule every command and load step of the program follows: a step that
// fails is abandoned without a message, and the next one runs.
#pragma once

namespace skipAndContinue {

template <class Step>
void Run(Step&& step) noexcept {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace skipAndContinue
