// Birth texts that pass every check: New Delhi's place and zone (Asha), on
// the form's first date and time unless a test sets its own.
#pragma once

#include "birth/BirthData.h"

inline birth::BirthTexts Complete() {
  birth::BirthTexts t;
  t.name = "Asha";
  t.zoneHour = "5";
  t.zoneMinute = "30";
  t.lonDeg = "77";
  t.lonMin = "13";
  t.latDeg = "28";
  t.latMin = "37";
  return t;
}
