// Example 1 as the main window would hold it: New Delhi, Delhi, India,
// 1 January 2000, 12:00, zone 5:30 East, 77°13'E 28°37'N (ascendant
// 13° 12' 18" Pis, Moon 16° 42' 10" Lib).
#pragma once

#include "CompleteTexts.h"

inline birth::BirthTexts ExampleOne() {
  birth::BirthTexts t = Complete();
  t.year = "2000";
  t.hour = "12";
  t.city = "New Delhi";
  t.state = "Delhi";
  t.country = "India";
  return t;
}
