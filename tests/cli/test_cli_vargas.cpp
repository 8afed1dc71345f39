// The sixteen divisional charts and combustion as the tool writes them:
// without --vargas every output is as it was (golden files), with it JSON
// gains its keys and nothing else, and CSV a column per body and varga.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "Golden.h"
#include "planets/Planets.h"
#include "zodiac/Varga.h"

namespace {

using namespace support;

// Example 1; the day eight grahas stood in Capricorn (several combust, Mercury
// retrograde); a refused row.
const std::string kBirths = kHeader +
                            "Example,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n"
                            "Capricorn,1962,2,5,8,0,5,30,0,77,13,1,28,37,1\n"
                            "Refused,2000,1,1,12,0,5,30,0,77,13,1,95,0,1\n";

TEST(Vargas, BatchOutputAgainstGoldenFiles) {
  struct Case {
    const char* golden;
    std::vector<std::string> flags;
  };
  const Case cases[] = {
      {"cli-batch.csv", {}},  // as before --vargas: unchanged
      {"cli-batch-planets.jsonl", {"--json", "--planets"}},  // as before but "Combust" on each graha
      {"cli-batch-vargas.csv", {"--vargas"}},
      {"cli-batch-planets-vargas.jsonl", {"--json", "--planets", "--vargas"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    std::vector<std::string> args{"--batch", "-", "--today", "2026-12-12"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    const Result r = RunCli(args, kBirths);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(GoldenDifference(c.golden, r.out), "");
  }
}

// Everything between `"key":{` and its closing brace taken out, with the
// comma before it.
std::string Without(std::string json, const std::string& key) {
  for (std::size_t at; (at = json.find(",\"" + key + "\":{")) != std::string::npos;)
    json.erase(at, json.find('}', at) + 1 - at);
  return json;
}

// The value of `"key":` from `from` on, to the next comma or brace.
std::string ValueOf(const std::string& json, const std::string& key, std::size_t from = 0) {
  const std::size_t at = json.find("\"" + key + "\":", from);
  if (at == std::string::npos) return "(no " + key + ")";
  const std::size_t begin = at + key.size() + 3;
  return json.substr(begin, json.find_first_of(",}", begin) - begin);
}

TEST(Vargas, JsonGainsItsKeysAndNothingElse) {
  const Result plain = RunCli(With(kExample1Args, "--json", ""));
  const Result vargas = RunCli(With(With(kExample1Args, "--json", ""), "--vargas", ""));
  ASSERT_EQ(vargas.status, 0) << vargas.err;
  EXPECT_EQ(Without(Without(vargas.out, "Vargas"), "AscendantVargas"), plain.out);

  // The ascendant's and each graha's D1 and D9 are their sign and navamsa;
  // Mercury, 8.6° from the Sun, is the one combust.
  const std::string ascendant = vargas.out.substr(vargas.out.find("\"AscendantVargas\":"));
  EXPECT_EQ(ValueOf(ascendant, "D1"), ValueOf(vargas.out, "AscendantSign"));
  EXPECT_EQ(ValueOf(ascendant, "D9"), ValueOf(vargas.out, "AscendantNavamsa"));
  EXPECT_EQ(ValueOf(ascendant, "D60"), "\"Tau\"");
  std::size_t at = vargas.out.find("\"Planets\":[");
  for (const planets::Graha graha : planets::kGrahas) {
    SCOPED_TRACE(std::string(zodiac::Name(graha)));
    at = vargas.out.find("{\"Name\":", at + 1);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(ValueOf(vargas.out, "Combust", at), graha == planets::Graha::Mercury ? "true" : "false");
    const std::size_t signs = vargas.out.find("\"Vargas\":{", at);
    EXPECT_EQ(ValueOf(vargas.out, "D1", signs), ValueOf(vargas.out, "Sign", at));
    EXPECT_EQ(ValueOf(vargas.out, "D9", signs), ValueOf(vargas.out, "Navamsa", at));
  }

  // One birth is a batch row with --periods --planets --reading, --vargas too.
  const Result row = RunCli({"--batch", "-", "--json", "--today", "2026-12-12", "--periods", "--planets", "--reading",
                             "--vargas"},
                            kHeader + "Example,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\n");
  EXPECT_EQ(row.out, vargas.out);
}

TEST(Vargas, CsvColumnsByBodyAndVarga) {
  const Result r = RunCli({"--batch", "-", "--today", "2026-12-12", "--vargas", "--windows"}, kBirths);
  const std::vector<std::vector<std::string>> rows = CsvRows(r.out);
  ASSERT_EQ(rows.size(), 4u) << r.out;
  const std::vector<std::string>& header = rows[0];
  const std::size_t first = 10;  // after the eight columns and the ascendant's window
  ASSERT_EQ(header.size(), first + 160 + 1);
  EXPECT_EQ(header[first - 1], "asc_to");
  EXPECT_EQ(header[first], "asc_d1");
  EXPECT_EQ(header[first + 5], "asc_d9");
  EXPECT_EQ(header[first + 15], "asc_d60");
  EXPECT_EQ(header[first + 16], "sun_d1");
  EXPECT_EQ(header[first + 16 * 4 + 5], "mercury_d9");
  EXPECT_EQ(header[first + 159], "ketu_d60");
  EXPECT_EQ(header.back(), "error");
  EXPECT_EQ(rows[1][first], rows[1][2]);  // the ascendant's D1 is its sign
  EXPECT_EQ(rows[1][first + 5], "Lib");
  EXPECT_EQ(rows[3].size(), header.size());  // refused: every column, empty
  EXPECT_EQ(rows[3][first], "");
  EXPECT_NE(rows[3].back(), "");
}

TEST(Vargas, TextTableAndUsage) {
  const Result r = RunCli(With(kExample1Args, "--vargas", ""));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\nDivisional Charts:\n"
                       "Body       D1   D2   D3   D4   D7   D9   D10  D12  D16  D20  D24  D27  D30  D40  D45  D60  "
                       "Vargottama\n"
                       "Ascendant  Pis  Can  Can  Gem  Sag  Lib  Pis  Leo  Can  Ari  Tau  Sag  Pis  Pis  Can  Tau\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\nJupiter    Ari  Leo  Ari  Ari  Ari  Ari  Ari  Ari  Ari  Ari  Vir  Tau  Ari  Tau  Gem  Gem  "
                       "Vargottama\n"),
            std::string::npos);
  EXPECT_EQ(RunCli(kExample1Args).out.find("Divisional"), std::string::npos);

  const Result usage = RunCli({"--batch", "-", "--json", "--vargas"}, kHeader);
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("--vargas in a JSON batch needs --planets"), std::string::npos) << usage.err;
}

}  // namespace
