// --jobs: a batch computed on many threads writes what one thread writes,
// byte for byte, on both outputs, with the same status.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "CliRun.h"
#include "SameLines.h"

namespace {

using namespace support;

// Good rows and refused ones of every kind, and blank and CRLF lines that
// move the line numbers: more rows than one piece of work holds, so that the
// threads share them.
std::string Mixed() {
  std::string rows = kHeader;
  const char* kinds[] = {
      "Asha,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n",
      "Bad Lat,2000,1,1,12,0,5,30,0,77,13,1,95,0,1\n",
      "\"Rao, \"\"Ravi\"\"\",1975,7,15,6,45,-3,0,1,46,38,0,23,33,0\r\n",
      "Short,2000,1,1\n",
      "\n",
      "Leap,2001,2,29,12,0,5,30,0,77,13,1,28,37,1\n",
      "=Formula,1932,8,16,23,59,0,0,0,0,7,0,51,30,1\n",
      "North,1990,6,21,0,0,1,0,1,18,57,1,69,39,1\n",
      "Dst,1943,1,1,12,0,5,30,9,77,13,1,28,37,1\n",
      "Tab\tname,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n",
      "South,2050,12,31,23,59,10,0,0,151,12,1,33,52,0\n",
  };
  for (int round = 0; round < 3; ++round)
    for (const char* row : kinds) rows += row;
  return rows;
}

TEST(Jobs, EveryJobCountWritesWhatOneWrites) {
  std::string plain = Mixed() + std::string(70000, 'x') + "\n";  // a row too long among them
  for (int i = 0; i < 1500; ++i)  // many pieces of the cheap rows
    plain += "P" + std::to_string(i) + "," + std::to_string(1901 + i % 150) + "," + std::to_string(1 + i % 12) +
             ",1,6,45,5,30,0,77,13,1,28,37,1\n" + (i % 97 == 0 ? "Bad,2000,1,1,12,0,5,30,0,77,13,1,95,0,1\n" : "");
  const std::vector<std::string> all = {"--planets", "--panchanga", "--vargas", "--windows", "--reading",
                                        "--periods"};
  struct Case {
    const char* what;
    std::vector<std::string> options;
    std::string input;
  };
  const Case cases[] = {
      {"CSV", {}, plain},
      {"CSV, every column", all, Mixed()},
      {"JSON, with the transits", {"--json", "--planets", "--transits", "--panchanga", "--vargas", "--reading"},
       Mixed()},
      {"a quote never closed ends it", {"--json", "--planets"}, Mixed() + "\"never closed,2000\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--batch", "-", "--today", "2026-12-12"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Result one = RunCli(With(args, "--jobs", "1"), c.input);
    ASSERT_EQ(one.status, 1) << c.what << one.err;
    for (const char* jobs : {"2", "7"}) {
      const Result many = RunCli(With(args, "--jobs", jobs), c.input);
      EXPECT_EQ(many.status, one.status) << c.what << ", " << jobs << " jobs";
      EXPECT_TRUE(SameLines(one.out, many.out)) << c.what << ", " << jobs << " jobs";
      EXPECT_TRUE(SameLines(one.err, many.err)) << c.what << ", " << jobs << " jobs";
    }
  }
}

// Pune from an atlas that is not made for threads: it notes each thread that
// asks it.
class OneThreadAtlas final : public cli::PlaceLookup {
 public:
  cli::PlaceLookupResult Look(const std::string& query, int, int, int, int, int, std::size_t) override {
    askedOn.push_back(std::this_thread::get_id());
    cli::PlaceLookupResult r;
    if (query != "Pune") return r;
    r.matches = 1;
    cli::PlaceFill& f = r.place.emplace();
    f.label = "Pune, Maharashtra, India";
    f.latitude = {18, 31, true};
    f.longitude = {73, 51, true};
    f.zone = {5, 30};
    f.note = "Zone from atlas: Asia/Kolkata";
    return r;
  }
  std::vector<std::thread::id> askedOn;
};

// The atlas answers a place column on the reading thread alone, its rows
// written as one thread writes them.
TEST(Jobs, TheAtlasIsAskedOnTheReadingThread) {
  std::string input = "name,year,month,day,hour,minute,place\n";
  for (int i = 0; i < 300; ++i)
    input += "P" + std::to_string(i) + "," + std::to_string(1901 + i % 150) + ",3,1,12,0," +
             (i % 7 == 3 ? "Nowhere" : "Pune") + "\n";
  for (const bool json : {false, true}) {
    std::vector<std::string> args = {"--batch", "-", "--planets", "--today", "2026-12-12", "--jobs", "1"};
    if (json) args.push_back("--json");
    OneThreadAtlas atlas;
    const Result one = RunCli(args, input, &atlas);
    ASSERT_EQ(one.status, 1) << one.err;
    const Result many = RunCli(With(args, "--jobs", "7"), input, &atlas);
    EXPECT_EQ(many.status, one.status);
    EXPECT_TRUE(SameLines(one.out, many.out)) << "json " << json;
    EXPECT_TRUE(SameLines(one.err, many.err)) << "json " << json;
    ASSERT_EQ(atlas.askedOn.size(), 600u);
    for (const std::thread::id asked : atlas.askedOn) ASSERT_EQ(asked, std::this_thread::get_id());
  }
}

// The Swiss Ephemeris keeps its files open and its buffers for each thread,
// and frees nothing when a thread ends: each batch on many threads once left
// two files open a worker, and a process that runs batches ran out of them.
TEST(Jobs, TheThreadsLeaveNoFileOpen) {
  const auto open = [] {
    const std::filesystem::directory_iterator fds("/proc/self/fd");
    return std::distance(begin(fds), end(fds));
  };
  std::string batch = kHeader;
  for (int i = 0; i < 200; ++i) batch += "A,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  const std::vector<std::string> args = {"--batch", "-", "--planets", "--today", "2026-12-12", "--jobs", "4"};
  ASSERT_EQ(RunCli(args, batch).status, 0);
  const auto before = open();
  for (int run = 0; run < 5; ++run) ASSERT_EQ(RunCli(args, batch).status, 0);
  EXPECT_EQ(open(), before);
}

TEST(Jobs, ACountFromOneTo1024) {
  const std::string batch = kHeader + "Asha,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n";
  for (const char* jobs : {"0", "1025", "99999", "-2", "two", "", "2.5", "+4", "0x10"}) {
    const Result r = RunCli({"--batch", "-", "--jobs", jobs}, batch);
    EXPECT_EQ(r.status, 2) << jobs;
    EXPECT_EQ(r.err, std::string("tarovel-cli: --jobs \"") + jobs +
                         "\": expected a whole number from 1 to 1024\nTry 'tarovel-cli --help' for more "
                         "information.\n");
  }
  EXPECT_EQ(RunCli({"--batch", "-", "--jobs", "1024", "--today", "2026-12-12"}, batch).status, 0);
  // one birth is one job
  EXPECT_EQ(RunCli(With(kExample1Args, "--jobs", "3")).out, RunCli(kExample1Args).out);
}

}  // namespace
