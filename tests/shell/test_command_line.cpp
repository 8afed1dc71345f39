// The desktop program's command line, and its manual page kept in step with
// its help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManualPage.h"
#include "shell/rules/CommandLine.h"
#include "version/Version.h"

namespace {

using shell::CommandLine;
using shell::ParseCommandLine;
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
  EXPECT_EQ(shell::VersionText(), std::string("tarovel ") + version::kVersion + "\n");
}

// Every option and variable the help names is in the manual page, and the
// page names this version.
TEST(CommandLine, TheManualPageFollowsTheHelp) {
  const std::string page = support::ManualPageText(TAROVEL_MAN_PAGE);
  ASSERT_FALSE(page.empty()) << TAROVEL_MAN_PAGE;
  EXPECT_NE(page.find(std::string("\"tarovel ") + version::kVersion + "\""), std::string::npos);
  const std::vector<std::string> named = support::OptionsNamedIn(shell::HelpText());
  EXPECT_GE(named.size(), 7u);
  for (const std::string& word : named) EXPECT_NE(page.find(word), std::string::npos) << word << " is not in the page";
}

}  // namespace
