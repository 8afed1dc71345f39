// What a manual page and a program's --help have in common: every option
// and variable the help lists must be in the page. For the tests that keep
// the two in step.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace support {

// The page's troff source, with its "\-" written as a plain "-".
inline std::string ManualPageText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string page = text.str();
  for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at)) page.erase(at, 1);
  return page;
}

// The options ("-h", "--help") and environment variables ("TAROVEL_...")
// that begin the indented lines of a help text, before their meaning.
inline std::vector<std::string> OptionsNamedIn(const std::string& help) {
  std::vector<std::string> named;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  ", 0) != 0) continue;  // the option lines are indented
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      if (!word.empty() && word.back() == ',') word.pop_back();
      if (word.rfind("-", 0) != 0 && word.rfind("TAROVEL_", 0) != 0) break;  // the meaning begins
      if (word.size() > 1) named.push_back(word);
    }
  }
  return named;
}

}  // namespace support
