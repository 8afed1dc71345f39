// The whole printable report of a reading as one value, made once and drawn
// twice: the report window builds its document from it, Export to PDF draws
// its pages from it. Plain C++.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/Chart.h"
#include "report/SignReport.h"

namespace report {

// A chart drawn after the report's text, under its caption ("Rasi (D1)").
struct ReportChart {
  chart::Chart chart;
  std::string caption;
};

struct Report {
  std::string title;            // what a PDF of it is called (report::ReportTitle)
  std::vector<ReportRun> runs;  // a table on its first run (report/ReadingReport.h)
  // The runs that begin a new page on paper, in order; each begins a line.
  std::vector<std::size_t> newPages;
  std::vector<ReportChart> charts;  // after the last run, two abreast, an odd last one centred
};

// How a run of each style is set, on screen and on paper alike: bold or not,
// and its colour (8 bits a channel).
struct RunLook {
  bool bold = false;
  std::uint8_t red = 0, green = 0, blue = 0;
};
RunLook LookOf(RunStyle style);

// Whether `run` begins a page on paper.
bool BeginsPage(const Report& report, std::size_t run);

}  // namespace report
