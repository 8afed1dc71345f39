// Texts checked against golden files: the output a test expects, checked in
// under tests/golden/ and written once from the program's own output, so a
// test need not type a production table over again. A difference is shown
// line by line.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace support {

namespace detail {

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace detail

inline std::string GoldenPath(const std::string& name) { return std::string(TAROVEL_GOLDEN_DIR) + "/" + name; }

// The lines of the golden file `name` (none when it cannot be read).
inline std::vector<std::string> GoldenLines(const std::string& name) {
  std::ifstream in(GoldenPath(name), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Where `actual` differs from the golden file `name`: the lines only the
// file holds ("-12 ..."), and those only `actual` holds ("+12 ..."), with
// their line numbers; empty when the two agree. With TAROVEL_WRITE_GOLDEN=1
// in the environment the file is written from `actual` first, to take in a
// change that is meant.
inline std::string GoldenDifference(const std::string& name, const std::string& actual) {
  const std::string path = GoldenPath(name);
  if (const char* write = std::getenv("TAROVEL_WRITE_GOLDEN"); write && std::string_view(write) == "1")
    std::ofstream(path, std::ios::binary) << actual;
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read the golden file " + path;
  std::ostringstream golden;
  golden << in.rdbuf();
  if (golden.str() == actual) return {};

  // The longest run of lines the two share, in order; the rest differs.
  const std::vector<std::string> a = detail::Lines(golden.str()), b = detail::Lines(actual);
  std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
  for (std::size_t i = a.size(); i-- > 0;)
    for (std::size_t j = b.size(); j-- > 0;)
      common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
  std::string difference = path + " differs (TAROVEL_WRITE_GOLDEN=1 rewrites it):\n";
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      ++i, ++j;
    } else if (j == b.size() || (i < a.size() && common[i + 1][j] >= common[i][j + 1])) {
      difference += "-" + std::to_string(i + 1) + " " + a[i] + "\n";
      ++i;
    } else {
      difference += "+" + std::to_string(j + 1) + " " + b[j] + "\n";
      ++j;
    }
  }
  if (a == b) difference += "(the lines agree; the line ends differ)\n";
  return difference;
}

}  // namespace support
