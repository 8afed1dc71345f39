// Running the tool in the process, for its tests: the arguments, the input,
// the place lookup and the language in; the status and both outputs back.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Cli.h"
#include "cli/CsvReader.h"
#include "cli/PlaceLookup.h"

namespace support {

struct Result {
  // The value cli::Run returned.
  int status;
  // Everything cli::Run wrote to its two streams.
  std::string out, err;
};

inline Result RunCli(std::vector<std::string> args, const std::string& input = "",
                     cli::PlaceLookup* places = nullptr, const cli::UseLanguage& useLanguage = {}) {
  // The program name goes in as argv[0], so callers pass only the arguments.
  args.insert(args.begin(), "tarovel-cli");
  // These pointers point into the strings of args, which stays unchanged until cli::Run returns.
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  // The input is served as the standard input stream; by default it is empty.
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = cli::Run(static_cast<int>(argv.size()), argv.data(), in, out, err, places, useLanguage);
  return {status, out.str(), err.str()};
}

// Flags and values come in pairs, as With and Without expect.
inline const std::vector<std::string> kExample1Args = {"--name", "Example", "--date", "2000-01-01", "--time", "12:00",
                                                   "--zone", "5:30", "--lon", "77:13E", "--lat", "28:37N",
                                                   "--today", "2026-12-12"};

inline std::vector<std::string> With(std::vector<std::string> args, const std::string& flag, const std::string& value) {
  // Only a flag followed by a value matches, because i + 1 must stay inside args. Its value is
  // replaced, as in With(args, "--zone", "-4:00") replacing "5:30".
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == flag) {
      args[i + 1] = value;
      return args;
    }
  args.push_back(flag);
  // With an empty value the flag is appended bare, without a value after it.
  if (!value.empty()) args.push_back(value);
  return args;
}

inline std::vector<std::string> Without(std::vector<std::string> args, const std::string& flag) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == flag) args.erase(args.begin() + i, args.begin() + i + 2);
  return args;
}

// The column names of a batch's CSV input, as one line ending in a newline.
inline const std::string kHeader =
    "name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north\n";


// The CSV rows of a batch, each split into its cells.
inline std::vector<std::vector<std::string>> CsvRows(const std::string& out) {
  std::istringstream in(out);
  cli::CsvReader reader(in);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string_view> fields;
  while (reader.Next(fields) == cli::CsvReader::Status::Record) rows.emplace_back(fields.begin(), fields.end());
  return rows;
}

}  // namespace support
