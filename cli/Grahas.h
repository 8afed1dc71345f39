// The nine grahas of a computed birth as the command-line tool writes them:
// text lines and JSON. Internal to the command-line tool.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "planets/Planets.h"

namespace cli {

// "mean" or "true" for --node; nothing for anything else.
std::optional<planets::Node> NodeOfFlag(std::string_view text);

// The note for planets from the library's analytic ephemeris (its data
// files missing), as the report words it.
std::string_view AnalyticNote();

// "Ascendant navamsa: Leo", "Planets: Rahu is the Moon's mean node.", the
// ayanamsa (report::AyanamsaText), then one line a graha: "Mars: 3° 2' 1\" Sco, Anuradha pada 2, house 9,
// navamsa Cancer, R, combust" (R where the chart marks it: never the mean
// node; combust as the report says it), and the analytic ephemeris's note
// where it gave them.
void AppendPlanetsText(std::string& out, const planets::Positions& positions);

// `,"AscendantNavamsa":"Leo","Node":"Mean","AnalyticEphemeris":false,
// "Planets":[{"Name","Abbrev","Longitude","LongitudeText","Sign",
// "Nakshatra","Pada","House","Retrograde","Navamsa","Combust"}, ...]`: the
// signs as the engine abbreviates them; the mean node always retrograde,
// the true node as it moves. With
// `vargas` each graha's "Vargas" follow its "Combust", and the ascendant's
// "AscendantVargas" the array.
void AppendPlanetsJson(std::string& out, const planets::Positions& positions, bool vargas = false);

}  // namespace cli
