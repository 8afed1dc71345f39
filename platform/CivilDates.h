// Qt's dates and the program's, handed across by their day number: both are
// the proleptic Gregorian calendar, but QDate has no year 0 (1 BC is its
// year -1) where the program counts years astronomically (1 BC is 0).
#pragma once

#include <QDate>

#include "engine/Clock.h"

namespace platform {

// Invalid where the date is no real date.
QDate ToQDate(const engine::CivilDate& date);

// A valid QDate's date.
engine::CivilDate CivilDateOf(const QDate& date);

}  // namespace platform
