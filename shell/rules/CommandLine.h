// The desktop program's command line: a saved reading to open, or a question
// about the program itself. Plain C++.
#pragma once

#include <string>
#include <vector>

namespace shell {

struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  std::vector<std::string> files;  // saved readings to open, in order
  std::string refusal;             // for Refuse: what was wrong, one line
};

// `arguments` without the program's name, after Qt has taken its own
// (-platform, -style and the like). "--" ends the options.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// "Usage: tarovel [OPTION]... [FILE]" and the options, for --help.
std::string HelpText();

// "tarovel 2.05", for --version.
std::string VersionText();

}  // namespace shell
