// The engine's values as people read them: names in the user's language
// (i18n::Tr in their fixed contexts; English until a translator is
// installed), and the engine's own texts with their abbreviations and words
// in that language. The record keeps its English texts for files and
// scripts; these are for the windows, the report and the command-line
// tool's text output. Plain C++.
#pragma once

#include <string>
#include <string_view>

#include "engine/EngineState.h"

namespace report {

std::string SignName(int sign);  // 0 -> "Aries" ("Sign"); empty outside 0..11
std::string LordName(int lord);  // a lord of the periods, 0 -> "Ketu" ("Graha")

// "13° 12' 18\" Pis": the sign's abbreviation at the end ("SignAbbrev"); a
// text that ends in none as it stands.
std::string ShownLongitude(std::string_view engineText);

// "Ma/Ju/Ve": each lord's abbreviation ("GrahaAbbrev").
std::string ShownLords(const engine::PeriodLords& lords);

// "Ma/Ma  (M/D/Y) 4/2/2006": the lord's abbreviation and the word for the
// date's order.
std::string ShownNextDasha(const engine::NextDasha& next);

// "2 year 3 month(s) 4 days": the words between the numbers.
std::string ShownBalanceDifference(std::string_view engineText);

}  // namespace report
