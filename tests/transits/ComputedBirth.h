// A birth as the reading has it: its record run through the engine, the
// ascendant and the Moon the transits count the houses and phases from.
#pragma once

#include "Births.h"
#include "engine/Ephemeris.h"

namespace support {

inline engine::EngineState ComputedBirth(const Birth& b) {
  engine::EngineState s;
  Fill(s, b);
  engine::CalcAscendant(s);
  engine::CalcMoon(s);
  return s;
}

}  // namespace support
