/*
 * Turns the desktop program's arguments into one CommandLine, and holds the texts printed for
 * --help and --version.
 */
#include "shell/rules/CommandLine.h"

#include "version/Version.h"

namespace shell {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  // Once "--" is seen, every later argument is a file, even one starting with "-" or a second
  // "--".
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == "-h" || argument == "--help")) {
      // Help and version return at once, so the first of them wins and later arguments, even bad
      // ones, are never checked: "-v -h" gives Version.
      return {CommandLine::Action::Help, {}, {}};
    } else if (!optionsEnded && (argument == "-v" || argument == "--version")) {
      return {CommandLine::Action::Version, {}, {}};
    } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
      return {CommandLine::Action::Refuse, {}, "unknown option " + argument};
    } else {
      // Reached by plain arguments, by anything after "--", and by a lone "-", which the size
      // check above lets through.
      line.files.push_back(argument);
    }
  }
  // Counted after the loop, so "a.ved b.ved --help" still gives Help. Two files without any option
  // give this refusal.
  if (line.files.size() > 1) return {CommandLine::Action::Refuse, {}, "one saved reading at a time"};
  return line;
}

std::string HelpText() {
  return "Usage: tarovel [OPTION]... [FILE]\n"
         "Find the Vedic ascendant (lagna) of a birth and read about the rising sign.\n"
         "\n"
         "  FILE           a saved reading (.ved) to open and calculate, as \"Open Previously\n"
         "                 Saved Reading\" does; with a copy of the program already running,\n"
         "                 the reading opens in that copy\n"
         "  -h, --help     show this help and exit\n"
         "  -v, --version  show the version and exit\n"
         "\n"
         "Environment:\n"
         "  TAROVEL_SETTINGS_FILE  the settings file to use instead of\n"
         "                         ~/.config/Tarovel/RorudUvovaravi.ini\n"
         "  TAROVEL_LOCK_DIR       the folder of the lock that keeps one copy running,\n"
         "                         the user's own with mode 0700\n"
         "  TAROVEL_UNATTENDED     when set, messages go to standard error instead of a box\n"
         "\n"
         "Exit status: 0 when the program ends normally, 1 when FILE could not be handed\n"
         "to the copy already running, 2 for a wrong command line.\n"
         "The command-line tool tarovel-cli computes readings in scripts and in bulk.\n";
}

// Starting from a std::string makes each + an append.
std::string VersionText() { return std::string("tarovel ") + version::kVersion + "\n"; }

}  // namespace shell
