// The transits of a reading in words: the grahas on a date over the birth
// chart, the life's Sade Sati and dhaiya as tables, and where the date stands
// among them. The result window's Transits tab, the printed report and the
// command-line tool's text all show these. Plain C++.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "birth/Calculate.h"
#include "chart/Chart.h"
#include "i18n/Translate.h"
#include "report/SignReport.h"
#include "report/Table.h"
#include "transits/Transits.h"

namespace report {

inline constexpr char kTransitsHeading[] = TAROVEL_TR("Report", "Transits (Gochara): ");
inline constexpr char kSadeSatiHeading[] = TAROVEL_TR("Report", "Sade Sati: ");
inline constexpr char kDhaiyaHeading[] = TAROVEL_TR("Report", "Saturn's Dhaiya: ");
inline constexpr char kTransitsUnavailable[] =
    TAROVEL_TR("Report", "The transits could not be computed for this birth and date.");

// The chart has its ascendant and Moon, so the transits can be counted from
// them.
bool HasTransits(const natal::Chart& chart);

// All of a chart's transits on a date; nothing where HasTransits is false.
std::optional<transits::Transits> TransitsOf(const natal::Chart& chart, const engine::CivilDate& date,
                                             planets::Node node);

// "12:00 on 14 May 2026, the birth's zone (UTC+05:30)", or "..., the
// birthplace's clocks (UTC-04:00)" where they are followed: the moment the
// grahas are taken at.
std::string MomentText(const transits::Sky& sky);

// A graha on the date as shown: names and words in the user's language.
struct TransitRow {
  zodiac::Graha graha = zodiac::Graha::Sun;
  std::string body;        // "Saturn"
  std::string longitude;   // "16° 16' 52\" Pis"
  std::string sign;        // "Pisces"
  std::string nakshatra;   // "Uttara Bhadrapada"
  std::string retrograde;  // "R" for a retrograde planet; never the nodes, as in the chart
  std::string fromLagna;   // "10"
  std::string fromMoon;    // "1"
};
std::vector<TransitRow> TransitRows(const transits::Sky& sky);

// The grahas' table: Graha, Longitude, Sign, Nakshatra, R, From Lagna, From Moon.
Table TransitTable(const transits::Sky& sky);

// The grahas of the date around the birth's ascendant, in its houses: the
// chart drawn beside the birth's rasi.
chart::Chart TransitChart(const natal::Chart& natal, const transits::Sky& sky, chart::Layout layout);

// The life's Sade Sati: a row for each period (its number, first and last
// date) followed by its stays (sign, phase, entering, leaving, a note for a
// retrograde return, a stay at birth and one running past the 100th
// birthday); the stay and period holding `status`'s moment marked today.
Table SadeSatiTable(const transits::SadeSati& sadeSati, const transits::Status& status);

// Saturn's dhaiya, the 4th and 8th sign from the Moon's, one row a stay.
Table DhaiyaTable(const transits::SadeSati& sadeSati, const transits::Status& status);

// Where the date stands, in sentences: whether Sade Sati runs, its phase
// and when it ends; when the next begins; the dhaiya running, if one is.
struct SadeSatiWords {
  std::string now;
  std::string next;    // empty where the date's standing is unknown
  std::string dhaiya;  // empty where none runs
};
SadeSatiWords DescribeSadeSati(const transits::SadeSati& sadeSati, const transits::Status& status,
                               const engine::CivilDate& date);

// The report's section: the moment, the grahas' table, where the date stands
// and the Sade Sati and dhaiya tables; a note where they are not ok.
void TransitsRuns(std::vector<ReportRun>& runs, const transits::Transits& transits);

}  // namespace report
