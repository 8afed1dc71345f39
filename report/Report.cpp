/*
 * Gives each run style its boldness and colour, and says whether a run opens a page by searching
 * newPages.
 */
#include "report/Report.h"

#include <algorithm>

namespace report {

RunLook LookOf(RunStyle style) {
  switch (style) {
    case RunStyle::Heading: return {true, 128, 0, 128};
    case RunStyle::Label: return {false, 0, 128, 128};
    case RunStyle::Value: break;
  }
  return {};
}

bool BeginsPage(const Report& report, std::size_t run) {
  return std::find(report.newPages.begin(), report.newPages.end(), run) != report.newPages.end();
}

}  // namespace report
