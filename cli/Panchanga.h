// The panchanga of a birth as the command-line tool writes it with
// --panchanga: the vara, tithi, nakshatra, yoga and karana, the minutes the
// tithi, yoga and karana last, and the day's sunrise and sunset. Local clock
// times as entered; JSON and CSV in ISO form to the minute, the text as the
// report words it. Internal to the command-line tool.
#pragma once

#include <string>

#include "natal/Chart.h"
#include "panchanga/Panchanga.h"

namespace cli {

// "Panchanga:" and a line for each part, in the user's words.
void AppendPanchangaText(std::string& out, const natal::Chart& chart, const panchanga::Panchanga& p);

// `,"Panchanga":{"Vara":{"Name","English"},"Tithi":{"Number","Paksha","Name",
// "From","To"},"Yoga":{"Number","Name","From","To"},"Karana":{...},
// "Sunrise","Sunset"}`; Sunrise and Sunset null where the Sun does not rise
// or set on the date. A window the search could not close adds
// "OpenFrom": true / "OpenTo": true, as the birth time's windows do.
void AppendPanchangaJson(std::string& out, const panchanga::Panchanga& p);

// The cells of a CSV row.
void AppendPanchangaCsv(std::string& out, const panchanga::Panchanga& p);
inline constexpr char kPanchangaCsvHeader[] =
    ",vara,weekday,tithi,paksha,tithi_name,tithi_from,tithi_to,yoga,yoga_name,yoga_from,yoga_to,karana,"
    "karana_name,karana_from,karana_to,sunrise,sunset";
inline constexpr int kPanchangaCsvColumns = 17;

}  // namespace cli
