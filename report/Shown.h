// The engine's values as people read them: names in the user's language
// (i18n::Tr in their fixed contexts; English until a translator is
// installed), and the engine's longitudes, lords, dates and spans written as
// its texts are, with their abbreviations and words in that language. The
// record keeps its English texts for files and scripts; these are for the
// windows, the report and the command-line tool's text output. Plain C++.
#pragma once

#include <string>

#include "engine/EngineState.h"
#include "zodiac/Zodiac.h"

namespace report {

std::string SignName(zodiac::Sign sign);  // "Aries" ("Sign")
std::string LordName(int lord);           // a lord of the periods, 0 -> "Ketu" ("Graha")

// "13° 12' 18\" Pis": a longitude as the engine writes one, the sign's
// abbreviation at the end ("SignAbbrev"); none past Pisces (at exactly 360
// degrees). A fault (engine::EngineFault) when it is not finite.
std::string ShownLongitude(double longitude);

// "13° 12' 18\"": the same without the sign, for a text that names it.
std::string ShownDegrees(double longitude);

// "23° 51' 14\"": an angle in whole degrees, minutes and seconds, each cut,
// the degrees not counted within a sign.
std::string ShownAngle(double degrees);

// "Ma/Ju/Ve": each lord's abbreviation ("GrahaAbbrev").
std::string ShownLords(const engine::PeriodLords& lords);

// "Ma/Ma  (M/D/Y) 4/2/2006": the lord's abbreviation and the date with the
// words for its order, in the order the user's language reads.
std::string ShownNextDasha(const engine::NextDasha& next);

// "2 year 3 month(s) 4 days": the words between the numbers.
std::string ShownBalanceDifference(const engine::BalanceSpan& span);

}  // namespace report
