// The whole printable report of a reading as styled runs: the birth details,
// the eight sections of the sign (report/SignReport.h), then the Moon and its
// periods, the planets, the panchanga, how sure the ascendant is (the birth
// time's windows), and the heading of the charts, which the report window
// draws right after the last run. A table's first run carries the table as a
// value (report/Table.h); its runs write it as lines of cells between tabs.
// Plain C++.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "birth/Calculate.h"
#include "chart/Chart.h"
#include "i18n/Translate.h"
#include "planets/Planets.h"
#include "report/SignReport.h"
#include "report/Table.h"
#include "transits/Transits.h"

namespace report {

// The headings in English; the report shows them in the user's language.
inline constexpr char kBirthHeading[] = TAROVEL_TR("Report", "Birth Details: ");
inline constexpr char kMoonHeading[] = TAROVEL_TR("Report", "Moon And Periods: ");
inline constexpr char kPeriodsHeading[] = TAROVEL_TR("Report", "Vimshottari Periods: ");

// "Birth Chart (South Indian): ".
std::string ChartHeading(chart::Layout layout);

// Where the chart has its grahas, the planets follow the Moon: a line for
// the ascendant and each graha, the node, and the note on the analytic
// ephemeris when it was used; positions that are not ok say the planets
// could not be computed. Finds the panchanga and the birth time's windows
// (under a millisecond each at most latitudes). With `transits`
// (report::TransitsOf), the transits follow the planets.
std::vector<ReportRun> BuildReadingReport(const natal::Chart& chart, std::string_view siteAddress,
                                          chart::Layout layout,
                                          const std::optional<transits::Transits>& transits = std::nullopt);

// A table's runs: its headers in the label's style, then each row; a major
// row's first cell in the label's style and the rows under it indented.
void TableRuns(std::vector<ReportRun>& runs, Table table);

}  // namespace report
