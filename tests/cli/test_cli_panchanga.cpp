// The panchanga in the tool's output: what --panchanga adds to the text, to
// one birth's JSON and to a batch's rows, and that nothing changes without
// it (tests/golden/cli-without-panchanga.txt holds the output as it was).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "Golden.h"

namespace {

using namespace support;

// New Delhi at noon, and far North in midwinter, where the Sun stays down.
const std::string kRows = "Example,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n"
                          "Polar,2000,12,21,12,0,1,0,0,18,57,1,69,39,1\n";

struct Run {
  std::vector<std::string> args;
  std::string input;
};

const std::vector<Run>& Runs() {
  static const std::vector<Run> runs = {
      {kExample1Args, ""},
      {With(With(With(kExample1Args, "--reading", ""), "--windows", ""), "--periods", ""), ""},
      {With(With(kExample1Args, "--json", ""), "--windows", ""), ""},
      {{"--batch", "-", "--today", "2026-12-12", "--reading", "--windows"}, kHeader + kRows},
      {{"--batch", "-", "--today", "2026-12-12", "--json", "--planets", "--periods", "--windows", "--reading"},
       kHeader + kRows},
  };
  return runs;
}

// Every run's arguments and output, one after another.
std::string Outputs(const std::string& extraFlag) {
  std::string all;
  for (const Run& run : Runs()) {
    std::vector<std::string> args = run.args;
    if (!extraFlag.empty()) args.push_back(extraFlag);
    all += "==";
    for (const std::string& arg : run.args) all += " " + arg;
    const Result r = RunCli(args, run.input);
    all += "\n-- status " + std::to_string(r.status) + "\n" + r.out;
  }
  return all;
}

TEST(PanchangaOutput, WithoutTheFlagNothingChanges) {
  EXPECT_EQ(GoldenDifference("cli-without-panchanga.txt", Outputs("")), "");
}

}  // namespace
