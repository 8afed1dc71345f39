// A table of a reading as values: its headers and its rows of cells, each
// cell a text as shown, each row with its kind. The report window draws it,
// the report writes its lines, a copy for a spreadsheet is its TSV. Plain C++.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace report {

enum class TableKind : std::uint8_t {
  Periods,      // the Vimshottari periods: a major period's row, then its sub-periods'
  Planets,      // the ascendant, then the grahas
  RisingSigns,  // the day's runs of one ascendant sign
  Vargas,       // the ascendant and the grahas in the sixteen divisional charts
  Transits,     // the grahas on a date, with their houses from the lagna and the Moon
  SadeSati,     // a Sade Sati period's row, then its stays'
  Dhaiya,       // Saturn's stays in the 4th and 8th sign from the Moon
};

enum class RowKind : std::uint8_t {
  Plain,
  Major,  // a major period: the sub-periods' rows that follow belong to it
  Sub,    // a sub-period of the major period above
};

struct TableRow {
  std::vector<std::string> cells;  // as many as the headers, or one more: a mark that needs none
  RowKind kind = RowKind::Plain;
  bool birth = false;  // runs at birth, or holds the birth minute
  bool today = false;  // runs today
  friend bool operator==(const TableRow&, const TableRow&) = default;
};

struct Table {
  TableKind kind = TableKind::Periods;
  std::vector<std::string> headers;
  std::vector<TableRow> rows;
  friend bool operator==(const Table&, const Table&) = default;
};

// The headers' line, then a line for each row: the cells between tabs, each
// line ended by "\n".
std::string TabSeparated(const Table& table);

}  // namespace report
