// The Calculate command as one plain function: the one path from a birth to
// a reading, taken by the desktop program and by the command-line tool.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "birth/BirthData.h"
#include "birth/BirthInput.h"
#include "moment/PlaceClocks.h"
#include "engine/Clock.h"
#include "engine/EngineState.h"
#include "signs/LagnaInformation.h"
#include "zodiac/Zodiac.h"

namespace birth {

// The steps after the checks, in the order they run.
enum class Step { CopyBirthData, CalcAscendant, CalcMoon, AscendantSign, LoadLagnaInformation };

// A step that failed: it was abandoned where it failed and the next one ran.
struct StepFault {
  Step step;
  std::string what;  // the engine's word for it ("Overflow", "Division by zero", ...)
};

// Everything a reading needs. It is also what the next calculation starts
// from: the engine record and the current sign carry over, as the program's
// one record does, so a field that a later calculation cannot convert keeps
// the value this one left.
struct Reading {
  Verdict verdict;                        // the checks; refused: nothing else below changed
  BirthInput input;                       // the birth this reading was calculated from
  engine::EngineState engine;       // inputs, ascendant, Moon, nakshatra, periods
  std::optional<zodiac::Sign> ascendantSign;  // the engine's AscendantSign; none past Pisces
  signs::SignRecord sign;   // the current sign: the last row a lookup matched
  std::vector<StepFault> faults;          // the steps that failed, in order
  std::string city, state, country;       // the place by name, as given with the input
  engine::CivilDate today;          // the day the periods running "now" were computed for
  // The place's clocks where its zone came from the atlas; none where the
  // zone was typed, and the entered offset holds. Calculate leaves it empty:
  // the front end that knows where the zone came from fills it.
  std::optional<moment::PlaceClocks> clocks;

  // The checks passed and every step ran to its end.
  bool Complete() const { return verdict.ok && faults.empty(); }

  // The step failed in this calculation.
  bool Failed(Step step) const;
};

// Checks the input; when it passes, copies it into the engine record of
// `previous` (CopyToEngine), runs the ascendant and the Moon (the periods
// running on `today`), takes the ascendant's sign from the record and looks
// it up (before any ascendant was computed the sign step fails with
// "Invalid procedure call" and the sign stays as it was; past Pisces there
// is none, and the current sign stays). A step that fails is recorded in
// `faults` and the next one still runs; the refused and the failed never
// throw. Memory running out is no failed step: std::bad_alloc leaves the
// calculation (and the reading given back with it). Give back the reading
// of the previous calculation to carry its record over (a default Reading
// is the record at program start: all zero and empty).
Reading Calculate(const BirthInput& input, const engine::CivilDate& today, Reading previous = {});

// The main window's Calculate: its texts read once (ReadBirthTexts, the
// checks of the texts and then of their numbers), then the above.
Reading Calculate(const BirthTexts& texts, const engine::CivilDate& today, Reading previous = {});

// Whether the in-place calculation copies the matched sign into `sign`.
enum class SignCopy {
  Copy,  // as Calculate does
  Skip,  // `sign` keeps what it held; the caller reads the table by ascendantSign
};

// Calculate for loops over many births: `reading` is the previous
// calculation and becomes this one, so the records are not moved in and
// out. With SignCopy::Copy the result is Calculate's.
void CalculateInPlace(Reading& reading, const BirthInput& input, const engine::CivilDate& today,
                      SignCopy signCopy = SignCopy::Copy);

}  // namespace birth
