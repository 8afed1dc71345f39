// The whole printable report of a reading as styled runs: the birth details,
// the eight sections of the sign (signs/Report.h), then the Moon and its
// periods and the heading of the chart, which the report window draws right
// after the last run. Plain C++.
#pragma once

#include <string_view>
#include <vector>

#include "birth/Calculate.h"
#include "chart/Chart.h"
#include "signs/Report.h"

namespace report {

inline constexpr char kBirthHeading[] = "Birth Details: ";
inline constexpr char kMoonHeading[] = "Moon And Periods: ";
inline constexpr char kMajorPeriodsHeading[] = "Vimshottari Major Periods: ";

// "Birth Chart (South Indian): ".
std::string ChartHeading(chart::Layout layout);

std::vector<ReportRun> BuildReadingReport(const birth::Reading& reading, std::string_view siteAddress,
                                          chart::Layout layout);

}  // namespace report
