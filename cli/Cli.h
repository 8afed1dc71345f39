// tarovel-cli: readings from the command line, one birth from flags or many
// from a CSV file, as labelled text, CSV or JSON.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace cli {

class PlaceLookup;

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kRefused = 1;     // some birth was refused (bad value) or failed
inline constexpr int kUsage = 2;       // the command line itself is wrong
inline constexpr int kOutputLost = 3;  // the output could not be written (all or part of it)

// Puts the words of a language ("hi") in place for the text output, through
// i18n::SetTranslator; false when its translations cannot be loaded. The
// tool has one where it is built with Qt.
using UseLanguage = std::function<bool(const std::string& code)>;

// Runs the tool on argv (argv[0] is the program name). `in` is read for
// `--batch -`; results go to `out`, messages to `err`. `places` answers
// --place and the place column of a batch; without it they are usage
// errors. `useLanguage` answers --lang other than English; without it,
// --lang hi is a usage error. The language it installs is taken away again
// when Run returns. Output that cannot be written (`out` fails, up to its
// final flush) is told on `err` and gives kOutputLost.
int Run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
        PlaceLookup* places = nullptr, const UseLanguage& useLanguage = {});

}  // namespace cli
