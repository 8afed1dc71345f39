// The lookup the plain libraries use: English until a translator is set,
// then the translator's word, and English again once it is taken away.
#include <gtest/gtest.h>

#include <string>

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
