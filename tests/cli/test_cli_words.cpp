// The tool in the user's language: its text output says every word through
// the translator, and what scripts read (JSON, CSV, the error column,
// standard error) stays English byte for byte whatever the language.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CliRun.h"
#include "MarkingTranslator.h"
#include "cli/Output.h"

namespace {

using namespace support;

const std::string kDevanagariName = "\u0906\u0936\u093E";  // no Latin letters of ours

TEST(CliWords, TheTextOutputSaysEveryWordThroughTheTranslator) {
  std::vector<std::string> args = With(kExample1Args, "--name", kDevanagariName);
  for (const char* flag : {"--reading", "--windows", "--periods", "--panchanga", "--transits"}) args = With(args, flag, "");
  MarkingTranslator translator;
  const Result r = RunCli(args);
  ASSERT_EQ(r.status, 0) << r.err;
  // The sign's English name stays English in every language, and the
  // windows' times are ISO's ("2000-01-01T11:23").
  EXPECT_EQ(UnmarkedWords(r.out), (std::set<std::string>{"Pisces", "T"})) << r.out;
  EXPECT_NE(r.out.find("\n{Cli:Moon}{Cli: nakshatra}: {Nakshatra:Swati}\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n{Cli:Moon}{Cli: periods at birth}: {GrahaAbbrev:Ra}/{GrahaAbbrev:Ve}/{GrahaAbbrev:Sa}\n"),
            std::string::npos);
}

TEST(CliWords, WhatScriptsReadStaysEnglish) {
  const std::string batch = kHeader + "Asha,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n" +
                            "Ravi,2000,2,30,12,0,5,30,0,77,13,1,28,37,1\n";  // no 30 February
  const std::vector<std::pair<std::vector<std::string>, std::string>> runs = {
      {With(With(With(With(kExample1Args, "--json", ""), "--windows", ""), "--periods", ""), "--transits", ""), ""},
      {{"--batch", "-", "--today", "2026-12-12", "--windows", "--panchanga"}, batch},
      {{"--batch", "-", "--json", "--planets", "--periods", "--panchanga", "--transits", "--today", "2026-12-12"}, batch},
      {With(kExample1Args, "--lat", "95:00N"), ""},  // refused: standard error
      {{"--name", "Asha"}, ""},                  // a usage error, and the help after it
  };
  for (const auto& [args, input] : runs) {
    SCOPED_TRACE(args.front() + " " + args[1]);
    const Result english = RunCli(args, input);
    MarkingTranslator translator;
    const Result other = RunCli(args, input);
    EXPECT_EQ(other.status, english.status);
    EXPECT_EQ(other.out, english.out);
    EXPECT_EQ(other.err, english.err);
  }
}

TEST(CliWords, DisplayWidth) {
  const struct {
    const char* text;
    std::size_t width;
  } cases[] = {
      {"Sagittarius", 11},
      {"", 0},
      // as wcswidth counts them, and a terminal lays them out: a vowel sign
      // above or below its letter takes no column, one beside it takes one
      {"धनु", 2},      // dha na + u below
      {"वृश्चिक", 5},  // va (ri below) sha (virama) cha i ka
      {"कन्या", 4},    // ka na (virama) ya aa
      {"सिंह", 3},     // sa i (anusvara above) ha
      {"मीन", 3},      // ma ii na
      {"प्रत्यंतर", 6},  // pa (virama) ra ta (virama) ya (anusvara) ta ra
      {"café", 4},
      {"café", 4},  // a combining accent
      {"aÿ" "b", 3},   // a byte that is no UTF-8 takes its column
  };
  for (const auto& c : cases) EXPECT_EQ(cli::DisplayWidth(c.text), c.width) << c.text;
}

// The --periods table lines its dates up by the columns a name takes on
// the screen, not by its bytes (a Devanagari letter is three).
TEST(CliWords, ThePeriodsTableLinesUpWithNamesInDevanagari) {
  const std::string ketu = "केतु";
  i18n::SetTranslator([&ketu](const char* context, const char* source) {
    return std::string(context) == "Graha" && std::string(source) == "Ketu" ? ketu : std::string(source);
  });
  const Result r = RunCli(With(kExample1Args, "--periods", ""));
  i18n::SetTranslator(nullptr);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string table = r.out.substr(r.out.find("Vimshottari periods"));
  int rows = 0;
  for (std::size_t at = 0, end; (end = table.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = table.substr(at, end - at);
    const std::size_t date = line.find_first_of("0123456789");  // the names hold no digits
    if (line.find(ketu) == std::string::npos || date == std::string::npos) continue;
    ++rows;
    EXPECT_EQ(cli::DisplayWidth(line.substr(0, date)), 10u) << line;
  }
  EXPECT_EQ(rows, 10);  // Ketu's major period and its sub-period in each of the nine
}

TEST(CliWords, TheHelpAskedForInTheUsersLanguage) {
  const Result english = RunCli({"--help"});
  MarkingTranslator translator;
  EXPECT_EQ(RunCli({"--help"}).out, "{Cli:" + english.out + "}");
}

}  // namespace
