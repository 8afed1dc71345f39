/*
 * Writes a table as tab-separated lines: the headers first, then one line per row.
 */
#include "report/Table.h"

namespace report {

namespace {

void AppendLine(std::string& text, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Tabs go only between cells, so a row with no cells writes just its newline.
    if (i > 0) text += '\t';
    text += cells[i];
  }
  text += '\n';
}

}  // namespace

std::string TabSeparated(const Table& table) {
  std::string text;
  AppendLine(text, table.headers);
  for (const TableRow& row : table.rows) AppendLine(text, row.cells);
  return text;
}

}  // namespace report
