// The desktop program's command line, and its manual page kept in step with
// its help.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shell/rules/CommandLine.h"
#include "version/Version.h"

namespace {

using startUp::CommandLine;
using startUp::ParseCommandLine;
using Action = CommandLine::Action;

TEST(CommandLine, WhatEachLineAsks) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {{}, Action::Run, {}},
      {{"asha.ved"}, Action::Run, {"asha.ved"}},
      {{"--help"}, Action::Help, {}},
      {{"-h"}, Action::Help, {}},
      {{"asha.ved", "--version"}, Action::Version, {}},
      {{"-v"}, Action::Version, {}},
      {{"--", "-odd name.ved"}, Action::Run, {"-odd name.ved"}},  // after "--" a dash is a name
      {{"-"}, Action::Run, {"-"}},
      {{"--bogus"}, Action::Refuse, {}},
      {{"a.ved", "b.ved"}, Action::Refuse, {}},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.files, c.files) << shown;
    EXPECT_EQ(line.refusal.empty(), c.action != Action::Refuse) << shown;
  }
  EXPECT_EQ(startUp::VersionText(), std::string("tarovel ") + version::kVersion + "\n");
}

std::string ManualPage() {
  std::ifstream in(TAROVEL_MAN_PAGE);
  std::stringstream text;
  text << in.rdbuf();
  std::string page = text.str();
  // troff writes a minus as "\-"
  for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at)) page.erase(at, 1);
  return page;
}

// Every option and variable the help names is in the manual page, and the
// page names this version.
TEST(CommandLine, TheManualPageFollowsTheHelp) {
  const std::string page = ManualPage();
  ASSERT_FALSE(page.empty()) << TAROVEL_MAN_PAGE;
  EXPECT_NE(page.find(std::string("\"tarovel ") + version::kVersion + "\""), std::string::npos);
  std::istringstream help(startUp::HelpText());
  int named = 0;
  for (std::string line; std::getline(help, line);) {
    if (line.rfind("  ", 0) != 0) continue;  // the option lines are indented
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      if (!word.empty() && word.back() == ',') word.pop_back();
      const bool option = word.rfind("-", 0) == 0;
      const bool variable = word.rfind("TAROVEL_", 0) == 0;
      if (!option && !variable) break;  // the meaning begins
      ++named;
      EXPECT_NE(page.find(word), std::string::npos) << word << " is not in the manual page";
    }
  }
  EXPECT_GE(named, 7);
}

}  // namespace
