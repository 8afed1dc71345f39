// The transits of a computed birth as the command-line tool writes them with
// --transits: text lines and JSON. Internal to the command-line tool.
#pragma once

#include <string>

#include "transits/Transits.h"

namespace cli {

// "Transits: 12:00 on 14 May 2026, the birth's zone (UTC+05:30)", a line a
// graha with its houses from the lagna and the Moon, where the date stands
// as to Sade Sati, then the Sade Sati's periods and stays and the dhaiya's
// stays, one a line.
void AppendTransitsText(std::string& out, const transits::Transits& transits);

// `,"Transits":{"Date","Moment","Planets":[{"Name","Longitude","Sign",
// "Nakshatra","Retrograde","HouseFromLagna","HouseFromMoon"}, ...],
// "SadeSati":[{"Sign","Phase","From","To"}, ...],"SadeSatiPeriods":[{"From",
// "To"}, ...],"SadeSatiNow":{"Phase","Until"} or null,"Dhaiya":[{"Sign",
// "House","From","To"}, ...]}`: names, signs and nakshatras as "Planets"
// writes them, local dates in ISO form.
void AppendTransitsJson(std::string& out, const transits::Transits& transits);

}  // namespace cli
