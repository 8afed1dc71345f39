// The lookup the plain libraries use: English until a translator is set,
// then the translator's word, and English again once it is taken away.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "i18n/Translate.h"

namespace {

struct RestoreEnglish {
  ~RestoreEnglish() { i18n::SetTranslator(nullptr); }
};

TEST(Translate, EnglishUntilATranslatorIsSetAndAfterItIsRemoved) {
  RestoreEnglish restore;
  EXPECT_FALSE(i18n::Translating());
  EXPECT_EQ(i18n::Tr("Nakshatra", "Rohini"), "Rohini");
  EXPECT_STREQ(TAROVEL_TR("Nakshatra", "Rohini"), "Rohini");

  std::string askedContext;
  i18n::SetTranslator([&](const char* context, const char* source) {
    askedContext = context;
    return std::string(source) == "Rohini" ? std::string("\u0930\u094B\u0939\u093F\u0923\u0940") : std::string(source);
  });
  EXPECT_TRUE(i18n::Translating());
  EXPECT_EQ(i18n::Tr("Nakshatra", "Rohini"), "\u0930\u094B\u0939\u093F\u0923\u0940");
  EXPECT_EQ(askedContext, "Nakshatra");
  // A name held in a view (from a record's field) is looked up whole, not
  // up to a terminator it does not have.
  const std::string field = "RohiniXYZ";
  EXPECT_EQ(i18n::Tr("Nakshatra", std::string_view(field).substr(0, 6)), "\u0930\u094B\u0939\u093F\u0923\u0940");
  EXPECT_EQ(i18n::Tr("Nakshatra", "Bharani"), "Bharani");

  i18n::SetTranslator(nullptr);
  EXPECT_FALSE(i18n::Translating());
  EXPECT_EQ(i18n::Tr("Nakshatra", "Rohini"), "Rohini");
}

}  // namespace

namespace {

struct ArgCase {
  const char* name;
  const char* pattern;
  std::vector<std::string_view> args;
  const char* expected;
};

class ArgTest : public testing::TestWithParam<ArgCase> {};

TEST_P(ArgTest, FillsThePlaceholders) {
  const ArgCase& c = GetParam();
  std::string text;
  switch (c.args.size()) {  // Arg takes a braced list, as its callers write it
    case 0: text = i18n::Arg(c.pattern, {}); break;
    case 1: text = i18n::Arg(c.pattern, {c.args[0]}); break;
    case 2: text = i18n::Arg(c.pattern, {c.args[0], c.args[1]}); break;
    default: text = i18n::Arg(c.pattern, {c.args[0], c.args[1], c.args[2]}); break;
  }
  EXPECT_EQ(text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, ArgTest,
    testing::Values(
        ArgCase{"InOrder", "%1 from %2", {"Mars", "4 Feb 2006"}, "Mars from 4 Feb 2006"},
        // a translation puts the pieces where its grammar wants them
        ArgCase{"Reordered", "%2 \u0938\u0947 %1", {"Mars", "4 Feb 2006"}, "4 Feb 2006 \u0938\u0947 Mars"},
        ArgCase{"Repeated", "%1 rises; the ascendant stays %1.", {"Leo"}, "Leo rises; the ascendant stays Leo."},
        // a name that looks like a placeholder is not filled in again
        ArgCase{"PieceHoldsAPlaceholder", "%1 and %2", {"%2", "x"}, "%2 and x"},
        ArgCase{"NoArgumentForIt", "%1 of %3", {"a", "b"}, "a of %3"},
        ArgCase{"TwoDigits", "%10", {"a", "b", "c"}, "%10"},
        ArgCase{"NotAPlaceholder", "100% sure, %x, %0 and a last %", {"a"}, "100% sure, %x, %0 and a last %"},
        ArgCase{"Empty", "", {"a"}, ""},
        ArgCase{"EmptyPiece", "[%1]", {""}, "[]"}),
    [](const testing::TestParamInfo<ArgCase>& info) { return info.param.name; });

}  // namespace
