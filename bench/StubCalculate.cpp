// Calculate without the astronomy, for timing the batch apart from the
// engine: the checks and the copy into the record run as ever, and the
// outputs are texts of the usual length instead of computed ones.
#include "birth/Calculate.h"

namespace birth {

void CalculateInPlace(Reading& reading, const BirthInput& input, const engine::CivilDate&, SignCopy) {
  reading.faults.clear();
  reading.verdict = Check(input);
  if (!reading.verdict.ok) return;
  reading.input = input;
  engine::EngineState& s = reading.engine;
  CopyToEngine(input, s);
  s.AscendantText = "13\u00B0 12' 18\" Pis";
  s.MoonLongitudeText = "16\u00B0 42' 10\" Lib";
  s.MoonNakshatra = "Swati";
  s.MoonPeriodsAtBirth = "Ra/Ve/Sa";
  s.MoonNextDasha = "Ju/Ju  (M/D/Y) 6/14/2004";
  s.MoonSign = "Libra (Thula)";
  s.AscendantSign = zodiac::Sign::Pisces;
  reading.ascendantSign = s.AscendantSign;
}

}  // namespace birth
