// The reading most tests of saved files start from.
#pragma once

#include "engine/EngineState.h"

inline engine::EngineState Sample() {
  engine::EngineState s;
  s.BirthName = "Asha";
  s.BirthMonth = 2;
  s.BirthDay = 29;
  s.BirthYear = 1980;
  s.BirthHour = 5;
  s.BirthMinute = 7;
  s.LongDeg = -77;
  s.LongMin = 13;
  s.LatDeg = 28;
  s.LatMin = 0;
  s.ZoneHour = 5;
  s.ZoneMinute = 30;
  s.EastFlag = true;
  s.NorthFlag = false;
  s.DSTFlag = true;
  return s;
}
