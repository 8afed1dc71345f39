// The built tarovel-cli as a process: output that cannot be written, input
// that never ends, and the streams a shell hands it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "EphemerisFaults.h"
#include "SameLines.h"

namespace {

struct Outcome {
  int status = -1;  // exit status, or 128 + signal
  std::string err;
};

constexpr unsigned kTimeLimitSeconds = 60;  // a run that hangs ends with SIGALRM

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

// Runs the tool with `args`; `stdoutSetup` arranges the child's standard
// output (and anything else) before it starts. Standard input is `input`,
// a file. The tool has kTimeLimitSeconds.
Outcome RunTool(const std::vector<std::string>& args, const std::function<void()>& stdoutSetup,
            const char* input = "/dev/null") {
  int errPipe[2];
  if (pipe(errPipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(errPipe[0]);
    dup2(errPipe[1], STDERR_FILENO);
    close(errPipe[1]);
    const int in = open(input, O_RDONLY);
    dup2(in, STDIN_FILENO);
    close(in);
    stdoutSetup();
    alarm(kTimeLimitSeconds);  // kept across exec
    std::vector<char*> argv{const_cast<char*>(TAROVEL_CLI)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(TAROVEL_CLI, argv.data());
    _exit(127);
  }
  close(errPipe[1]);
  Outcome outcome;
  outcome.err = ReadAll(errPipe[0]);
  close(errPipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

void StdoutTo(const char* path) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(fd, STDOUT_FILENO);
  close(fd);
}

// A batch file of `rows` good births.
std::string BatchFile(int rows) {
  char path[] = "/tmp/tarovel-batch-XXXXXX";
  const int fd = mkstemp(path);
  std::string text =
      "name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north\n";
  for (int i = 0; i < rows; ++i) text += "Person " + std::to_string(i) + ",2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(fd);
  return path;
}

const std::string kLost = "tarovel-cli: cannot write the output: ";

TEST(LostOutput, AFullDevice) {
  const std::string batch = BatchFile(10);
  const std::vector<std::vector<std::string>> commands = {
      {"--help"},
      {"--version"},
      {"--name", "Asha", "--date", "2000-01-01", "--time", "12:00", "--zone", "5:30", "--lon", "77:13E", "--lat",
       "28:37N", "--today", "2026-12-12"},
      {"--batch", batch, "--today", "2026-12-12"},
      {"--batch", batch, "--json", "--today", "2026-12-12"},
  };
  for (const auto& args : commands) {
    const Outcome o = RunTool(args, [] { StdoutTo("/dev/full"); });
    EXPECT_EQ(o.status, 3) << args[0];
    EXPECT_EQ(o.err, kLost + "No space left on device\n") << args[0];
  }
  std::remove(batch.c_str());
}

// A file-size limit (`ulimit -f`) as a shell leaves it: the write past it
// raises SIGXFSZ, whose default kills the process with part of the output
// written and no word. It must fail as a full disk does.
TEST(LostOutput, AFileSizeLimit) {
  const std::string batch = BatchFile(5000);  // about 600 KB of output
  const std::vector<std::string> single = {"--name", "Asha", "--date", "2000-01-01", "--time", "12:00", "--zone",
                                          "5:30", "--lon", "77:13E", "--lat", "28:37N", "--today", "2026-12-12"};
  const std::vector<std::string> csv = {"--batch", batch, "--today", "2026-12-12"};
  std::vector<std::string> json = csv;
  json.push_back("--json");
  // at the first byte, within a write, at the end of one, within the last
  const std::tuple<const char*, rlim_t, std::vector<std::string>> cases[] = {
      {"one birth", 0, single}, {"one birth", 100, single}, {"CSV", 0, csv},       {"CSV", 100, csv},
      {"CSV", 64 * 1024, csv},  {"CSV", 500000, csv},       {"JSON", 100000, json},
  };
  for (const auto& [what, bytes, args] : cases) {
    char out[] = "/tmp/tarovel-out-XXXXXX";
    close(mkstemp(out));
    const Outcome o = RunTool(args, [&, bytes = bytes] {
      signal(SIGXFSZ, SIG_DFL);
      const rlimit limit{bytes, bytes};
      setrlimit(RLIMIT_FSIZE, &limit);
      StdoutTo(out);
    });
    EXPECT_EQ(o.status, 3) << what << " past " << bytes << " bytes";
    EXPECT_EQ(o.err, kLost + "File too large\n") << what << " past " << bytes << " bytes";
    std::remove(out);
  }
  std::remove(batch.c_str());
}

TEST(LostOutput, AClosedStandardOutput) {
  const std::string batch = BatchFile(10);
  for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"--batch", batch}}) {
    // the batch file must not become the output, though it takes the lowest free number
    const Outcome o = RunTool(args, [] { close(STDOUT_FILENO); });
    EXPECT_EQ(o.status, 3) << args[0];
    EXPECT_EQ(o.err, kLost + "Bad file descriptor\n") << args[0];
  }
  std::remove(batch.c_str());
}

// `| head -1`: the reader goes after the first line, and the tool stops at
// once, however many rows are left and however many threads compute them:
// ended by SIGPIPE, or where that is ignored, with the lost output's status.
TEST(LostOutput, TheReaderLeavesAfterOneLine) {
  const std::string batch = BatchFile(20000);  // minutes of work with the transits
  for (const char* jobs : {"1", "7"})
    for (const bool ignored : {false, true}) {
      SCOPED_TRACE(std::string(jobs) + (ignored ? " jobs, SIGPIPE ignored" : " jobs"));
      int out[2];
      ASSERT_EQ(pipe(out), 0);
      std::string first;
      std::thread head([&] {  // head -1
        for (char c; first.find('\n') == std::string::npos && read(out[0], &c, 1) == 1;) first += c;
        close(out[0]);
      });
      const Outcome o = RunTool({"--batch", batch, "--json", "--planets", "--transits", "--today", "2026-12-12",
                                 "--jobs", jobs},
                                [&] {
                                  signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
                                  close(out[0]);
                                  dup2(out[1], STDOUT_FILENO);
                                  close(out[1]);
                                });
      close(out[1]);
      head.join();
      EXPECT_EQ(first.rfind("{\"BirthName\":\"Person 0\",", 0), 0u) << first;
      EXPECT_EQ(o.status, ignored ? 3 : 128 + SIGPIPE);
      EXPECT_EQ(o.err, ignored ? kLost + "Broken pipe\n" : "");
    }
  std::remove(batch.c_str());
}

TEST(Input, EndlessBytesAreNoHeader) {
  // once spun for ever before checking the header
  for (const char* endless : {"/dev/zero", "/dev/urandom"}) {
    const Outcome o = RunTool({"--batch", endless}, [] { StdoutTo("/dev/null"); });
    EXPECT_EQ(o.status, 2) << endless;
    EXPECT_EQ(o.err.rfind("tarovel-cli: the batch must begin with the header\n", 0), 0u) << o.err;
  }
  const Outcome piped = RunTool({"--batch", "-"}, [] { StdoutTo("/dev/null"); }, "/dev/zero");
  EXPECT_EQ(piped.status, 2);
}

// The data files are input too: whatever SE_EPHE_PATH names, the tool ends
// (a FIFO there once held it in open() for ever) with the whole birth, the
// planets from the analytic ephemeris and its note where the files are not
// good (a damaged file once refused the birth; eight bytes turned over once
// moved the Sun of 1932 into Taurus with no word, the tool and a batch
// ending well).
TEST(Input, EphemerisFilesFromTheVariable) {
  using support::EphemerisFault;
  namespace fs = std::filesystem;
  enum class Output { Text, Json, Batch };
  struct Case {
    const char* what;
    EphemerisFault fault;
    const char* name;
    std::string variable;  // "%" for the folder
    Output output;
    bool analytic;
    std::streamoff at = 0;  // where Flipped turns bytes over
    int year = 2000, month = 1, day = 1;
    const char* option = nullptr;  // one more
  };
  const std::string installed = TAROVEL_EPHEMERIS_FOLDER;
  const Case cases[] = {
      {"a FIFO", EphemerisFault::Fifo, "sepl_18.se1", "%", Output::Text, true},
      {"a link to a FIFO", EphemerisFault::LinkToFifo, "semo_18.se1", "%", Output::Json, true},
      {"truncated", EphemerisFault::Truncated, "sepl_18.se1", "%", Output::Text, true},
      {"made-up bytes", EphemerisFault::Garbage, "semo_18.se1", "%", Output::Json, true},
      {"a FIFO in the first folder that has the file", EphemerisFault::Fifo, "sepl_18.se1",
       "ephe;;/nowhere:%:" + installed, Output::Text, true},
      {"empty: the installed files", EphemerisFault::Missing, "", "", Output::Json, false},
      {"empty, a batch: the installed files", EphemerisFault::Missing, "", "", Output::Batch, false},
      {"turned over at 434,500: the Sun of 1932", EphemerisFault::Flipped, "sepl_18.se1", "%", Output::Text, true,
       434'500, 1932, 8, 16},
      {"turned over at 322,000: Saturn of 2007", EphemerisFault::Flipped, "sepl_18.se1", "%", Output::Json, true,
       322'000, 2007, 6, 15},
      {"turned over at 1,000: Venus, a batch", EphemerisFault::Flipped, "sepl_18.se1", "%", Output::Batch, true,
       1'000, 1932, 8, 16},
      {"the Moon's turned over at 412,000: the Moon of 1981, a batch", EphemerisFault::Flipped, "semo_18.se1", "%",
       Output::Batch, true, 412'000, 1981, 10, 1},
      {"turned over at 322,000: Saturn of 2007, which the transits of 1990 reach", EphemerisFault::Flipped,
       "sepl_18.se1", "%", Output::Text, true, 322'000, 1990, 6, 15, "--transits"},
      {"the same, a batch", EphemerisFault::Flipped, "sepl_18.se1", "%", Output::Batch, true, 322'000, 1990, 6, 15,
       "--transits"},
  };
  const std::string note = "The Swiss Ephemeris data files were not found or could not be read, so the planets come "
                           "from its built-in analytic ephemeris";
  const fs::path folder = fs::temp_directory_path() / ("tarovel-spoiled-ephemeris-" + std::to_string(getpid()));
  const fs::path batch = folder.string() + "-batch.csv";
  char out[] = "/tmp/tarovel-out-XXXXXX";
  close(mkstemp(out));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::SpoilEphemeris(folder, installed, c.fault, c.name, c.at);
    std::string variable = c.variable;
    if (const auto at = variable.find('%'); at != std::string::npos) variable.replace(at, 1, folder.string());
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", c.year, c.month, c.day);
    std::vector<std::string> args = {"--name", "Asha", "--date", date, "--time", "12:00", "--zone", "5:30",
                                     "--lon", "77:13E", "--lat", "28:37N", "--today", "2026-12-12"};
    if (c.output == Output::Json) args.push_back("--json");
    if (c.output == Output::Batch) {
      std::ofstream(batch) << "name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,"
                              "lat_deg,lat_min,north\nAsha,"
                           << c.year << ',' << c.month << ',' << c.day << ",12,0,5,30,0,77,13,1,28,37,1\n";
      args = {"--batch", batch.string(), "--json", "--planets", "--today", "2026-12-12"};
    }
    if (c.option) args.push_back(c.option);
    const Outcome o = RunTool(args, [&] {
      setenv("SE_EPHE_PATH", variable.c_str(), 1);
      StdoutTo(out);
    });
    std::ifstream in(out);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(o.status, 0) << o.err;
    const bool json = c.output != Output::Text;
    for (const char* line : json ? std::vector<const char*>{"\"AscendantText\":", "\"MoonNakshatra\":", "\"Name\":\"Ketu\""}
                                 : std::vector<const char*>{"\nAscendant: ", "\nMoon nakshatra: ", "\nKetu: "})
      EXPECT_NE(text.find(line), std::string::npos) << line << text;
    const std::string& noted = json ? o.err : text;
    EXPECT_EQ(noted.find(note) != std::string::npos, c.analytic) << noted;
    if (json) {
      EXPECT_NE(text.find(c.analytic ? "\"AnalyticEphemeris\":true" : "\"AnalyticEphemeris\":false"),
                std::string::npos);
    }
  }
  std::remove(out);
  fs::remove_all(folder);
  fs::remove(folder.string() + "-fifo");
  fs::remove(batch);
}

// Each thread finds the data files damaged for itself, and the note on the
// analytic ephemeris is given once: with --jobs the rows still come out as
// one thread gives them, the Moon's file found damaged at row 4 of 9 (every
// row after it from the analytic ephemeris), and no files at all.
TEST(Jobs, TheDataFilesFoundAsOneThreadFindsThem) {
  using support::EphemerisFault;
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("tarovel-jobs-ephemeris-" + std::to_string(getpid()));
  const fs::path batch = folder.string() + "-batch.csv";
  std::ofstream(batch) << "name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,"
                          "lat_min,north\n"
                          "Refused,2000,1,1,12,0,5,30,0,77,13,1,95,0,1\n"
                          "A,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n"
                          "B,1975,7,15,6,45,3,0,1,46,38,0,23,33,0\n"
                          "Damaged,1981,10,1,12,0,5,30,0,77,13,1,28,37,1\n"
                          "C,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n"
                          "D,1990,6,15,12,0,5,30,0,77,13,1,28,37,1\n"
                          "Refused too,1990,6,15,12,0,5,30,9,77,13,1,28,37,1\n"
                          "E,1960,3,3,3,3,0,0,0,0,7,0,51,30,1\n"
                          "F,2010,12,1,23,0,10,0,0,151,12,1,33,52,0\n";
  char out[] = "/tmp/tarovel-out-XXXXXX";
  close(mkstemp(out));
  const auto run = [&](const char* jobs) {
    const Outcome o = RunTool({"--batch", batch.string(), "--json", "--planets", "--panchanga", "--today",
                               "2026-12-12", "--jobs", jobs},
                              [&] {
                                setenv("SE_EPHE_PATH", folder.c_str(), 1);
                                StdoutTo(out);
                              });
    std::ifstream in(out);
    return std::pair{o, std::string{std::istreambuf_iterator<char>(in), {}}};
  };
  for (const EphemerisFault fault : {EphemerisFault::Flipped, EphemerisFault::Missing}) {
    support::SpoilEphemeris(folder, TAROVEL_EPHEMERIS_FOLDER, fault, "semo_18.se1", 412'000);
    const auto [one, text] = run("1");
    ASSERT_EQ(one.status, 1) << one.err;
    EXPECT_EQ(std::count(one.err.begin(), one.err.end(), '\n'), 3) << one.err;
    // from the files until the damage is found, from the analytic ephemeris after it
    const std::size_t found = text.find("\"BirthName\":\"Damaged\"");
    EXPECT_EQ(text.find("\"AnalyticEphemeris\":true") < found, fault == EphemerisFault::Missing);
    EXPECT_EQ(text.find("\"AnalyticEphemeris\":false", found), std::string::npos);
    for (const char* jobs : {"2", "7"}) {
      const auto [many, manyText] = run(jobs);
      EXPECT_EQ(many.status, one.status) << jobs;
      EXPECT_TRUE(support::SameLines(one.err, many.err)) << jobs;
      EXPECT_TRUE(support::SameLines(text, manyText)) << jobs;
    }
  }
  std::remove(out);
  fs::remove_all(folder);
  fs::remove(batch);
}

}  // namespace
