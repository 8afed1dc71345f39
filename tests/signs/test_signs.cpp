// The sign table against the traditional values (tests/golden/sign-fields.txt),
// the bounds of the readings, and the current-sign lookup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <string_view>

#include "Golden.h"
#include "MarkingTranslator.h"
#include "signs/LagnaInformation.h"

using namespace signs;

namespace {

// ---- The short fields, as tests/golden/sign-fields.txt holds them ----------

// Every sign's fields but the five readings, one a line under its English name.
std::string ShortFields() {
  // Builds one block per sign in SignTable order: the English name, then each non-descriptive
  // field in kSignFields order as an indented "name: value" line. Because the whole text is
  // compared with the golden file, reordering either table changes the expected file.
  std::string text;
  for (const SignRecord& row : SignTable) {
    text += row.EnglishName + "\n";
    for (const SignField& f : kSignFields)
      if (!f.descriptive) text += std::string("  ") + f.name + ": " + row.*f.member + "\n";
  }
  return text;
}

// ---- The five readings: subject bounds -------------------------------------

struct TextBounds {
  // The reading's name, as used in failure messages, and a pointer to the SignRecord member that
  // holds it.
  const char* field;
  std::string SignRecord::*member;
  // Inclusive limits on the sentence count, which CountSentences measures.
  int minSentences, maxSentences;
  // Inclusive limits on text.size(), so these are counts of bytes.
  std::size_t minLength, maxLength;
};

// The limits for each of the five readings. For example, Nature must have 11 to 16 sentences and
// 515 to 883 bytes. The uniqueness test and the abbreviation test also walk this list.
const TextBounds kTextBounds[] = {
    {"Looks", &SignRecord::Looks, 2, 5, 103, 221},
    {"Nature", &SignRecord::Nature, 11, 16, 515, 883},
    {"CareerAndFinance", &SignRecord::CareerAndFinance, 2, 5, 126, 282},
    {"LoveAndDomesticLife", &SignRecord::LoveAndDomesticLife, 3, 6, 140, 324},
    {"Health", &SignRecord::Health, 2, 4, 81, 166},
};

// The twelve keys are joined in table order, three characters each.
constexpr std::string_view kAbbreviations = "AriTauGemCanLeoVirLibScoSagCapAquPis";

// Takes the three characters at offset 3k. For example, k = 4 starts at offset 12 and gives "Leo".
// k is meant to run from 0 to 11.
std::string Abbreviation(std::size_t k) { return std::string(kAbbreviations.substr(3 * k, 3)); }

// a sentence ends at '.', '!' or '?' followed by a space or the end
int CountSentences(std::string_view text) {
  // "You act. You rest." counts 2. The dot in "3.5" does not count, because a digit follows it. In
  // "wait... then", only the last dot counts, because it is the one followed by a space.
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c == '.' || c == '!' || c == '?') && (i + 1 == text.size() || text[i + 1] == ' ')) ++count;
  }
  return count;
}

// Walks kSignFields in order and stops at the first non-empty field, writing that field's name
// through firstFilled. firstFilled must not be null, and it is left untouched when every field is
// empty.
bool AllFieldsEmpty(const SignRecord& r, std::string* firstFilled) {
  for (const SignField& f : kSignFields) {
    if (!(r.*f.member).empty()) {
      *firstFilled = f.name;
      return false;
    }
  }
  return true;
}

// ---- One row of the table ---------------------------------------------------

class SignRow : public testing::TestWithParam<std::size_t> {};

// Gives each instantiated test the English name of its row as its suffix, so a failure names the
// sign, not an index.
std::string RowName(const testing::TestParamInfo<std::size_t>& info) { return SignTable[info.param].EnglishName; }

TEST_P(SignRow, ReadingsStayWithinTheirBounds) {
  const SignRecord& row = SignTable[GetParam()];
  for (const TextBounds& b : kTextBounds) {
    const std::string& text = row.*b.member;
    // Every failure below reports the sign, the reading and the full text.
    SCOPED_TRACE(std::string(row.EnglishName) + " " + b.field + ": " + text);
    EXPECT_GE(text.size(), b.minLength);
    EXPECT_LE(text.size(), b.maxLength);
    const int sentences = CountSentences(text);
    EXPECT_GE(sentences, b.minSentences);
    EXPECT_LE(sentences, b.maxSentences);
    EXPECT_TRUE(text.starts_with("You")) << "not in the second person";
    EXPECT_TRUE(text.ends_with(".")) << "the last sentence is not closed";
    EXPECT_EQ(text.find_first_of("\r\n\t"), std::string::npos) << "a line break or tab";
    // Catches two spaces where adjacent string literals were joined.
    EXPECT_EQ(text.find("  "), std::string::npos) << "a double space where literals join";
    // Only bytes from 0x20 through 0x7e pass, which excludes control characters and any multi-byte
    // UTF-8.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(),
                            [](char c) { return static_cast<unsigned char>(c) >= 0x20 &&
                                                static_cast<unsigned char>(c) < 0x7f; }))
        << "not plain ASCII";
    // every sentence starts with a capital after its full stop
    for (std::size_t i = text.find(". "); i != std::string::npos; i = text.find(". ", i + 1))
      EXPECT_TRUE(i + 2 < text.size() && std::isupper(static_cast<unsigned char>(text[i + 2])))
          << "after offset " << i;
  }
}

TEST_P(SignRow, KeyIsTheEnginesAbbreviation) {
  const std::size_t k = GetParam();
  // The key must be the English name's first three letters. FindSign must return the address of
  // that row within SignTable, not of some equal copy.
  EXPECT_EQ(SignTable[k].EnglishName.substr(0, 3), Abbreviation(k));
  EXPECT_EQ(FindSign(Abbreviation(k)), &SignTable[k]);
}

TEST_P(SignRow, LookupCopiesTheWholeRow) {
  const std::size_t k = GetParam();
  SignRecord current;
  LoadLagnaInformation(Abbreviation(k), current);
  // The copy must equal the row in every field, through SignRecord's operator==.
  EXPECT_EQ(current, SignTable[k]);
}

// Range excludes its end, so this instantiates rows 0 to 11.
INSTANTIATE_TEST_SUITE_P(Zodiac, SignRow, testing::Range<std::size_t>(0, 12), RowName);

// ---- The table as a whole ---------------------------------------------------

// The traditional values, sign by sign and field by field.
TEST(SignTable, ShortFieldsMatchTheGoldenFile) {
  // An empty result means a match; otherwise the text lists the differing lines.
  const std::string difference = support::GoldenDifference("sign-fields.txt", ShortFields());
  EXPECT_TRUE(difference.empty()) << difference;
}

TEST(SignTable, ReadingsDifferFromSignToSign) {
  for (const TextBounds& b : kTextBounds) {
    // The set is fresh for each reading, so only a repeat of the same reading across signs fails.
    // insert().second is false on a duplicate.
    std::set<std::string> seen;
    for (const SignRecord& row : SignTable)
      EXPECT_TRUE(seen.insert(row.*b.member).second) << row.EnglishName << " repeats a " << b.field;
  }
}

// Each of these would put a full stop before a space mid-sentence, so CountSentences would count
// extra sentences.
TEST(SignTable, ReadingsCarryNoAbbreviationsThatBreakSentences) {
  for (const SignRecord& row : SignTable)
    for (const TextBounds& b : kTextBounds)
      for (const char* abbr : {"e.g.", "i.e.", "etc.", "Dr.", "Mr.", "Mrs.", "St.", "vs."})
        EXPECT_EQ((row.*b.member).find(abbr), std::string::npos) << row.EnglishName << " " << b.field;
}

// ---- The field catalogue ----------------------------------------------------

TEST(SignFields, NamesFollowTheRecordOrder) {
  const char* names[] = {"VedicName", "EnglishName", "RulingPlanet", "Symbol", "Element",
                         "SignColor", "SignType", "Gender", "BestPeriodOfActivity",
                         "Fruitfulness", "SignCaste", "SignPosition", "ConstituentCharacter",
                         "LuckyDays", "LuckyNumbers", "BestDirection", "LuckyColors",
                         "LuckyGemstone", "PartOfTheBody", "Physique", "Looks", "Nature",
                         "CareerAndFinance", "LoveAndDomesticLife", "Health", "CompatibleWith",
                         "NotCompatibleWith"};
  // Stops here on a size mismatch, so the loop below never indexes past names.
  ASSERT_EQ(std::size(names), kSignFields.size());
  // a record whose i-th member holds "i", built positionally
  SignRecord r{"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13",
               "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26"};
  // Because r's i-th member holds to_string(i), a member pointer aimed at the wrong member shows
  // up as the wrong number.
  for (std::size_t i = 0; i < kSignFields.size(); ++i) {
    EXPECT_STREQ(kSignFields[i].name, names[i]);
    EXPECT_EQ(r.*kSignFields[i].member, std::to_string(i)) << kSignFields[i].name;
  }
  // This holds only while SignRecord consists solely of std::string members, so a member added
  // without a catalogue entry changes the size.
  EXPECT_EQ(sizeof(SignRecord), kSignFields.size() * sizeof(std::string)) << "a field is missing";
}

TEST(SignFields, LabelsAreReadableAndDistinct) {
  std::set<std::string> labels;
  for (const SignField& f : kSignFields) {
    ASSERT_NE(f.label, nullptr) << f.name;
    const std::string label = f.label;
    EXPECT_FALSE(label.empty()) << f.name;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(label[0]))) << f.name;
    // insert().second is false when a label was already seen.
    EXPECT_TRUE(labels.insert(label).second) << "label repeated: " << label;
  }
  EXPECT_STREQ(kSignFields[0].label, "Vedic name");
  EXPECT_STREQ(kSignFields[2].label, "Ruling planet");
}

TEST(SignFields, DescriptiveAreTheFiveReadings) {
  std::set<std::string> descriptive;
  for (const SignField& f : kSignFields)
    if (f.descriptive) descriptive.insert(f.name);
  // Compares the sets, so the descriptive fields must be exactly these five names, in any order.
  EXPECT_EQ(descriptive, (std::set<std::string>{"Looks", "Nature", "CareerAndFinance",
                                                "LoveAndDomesticLife", "Health"}));
}

// ---- The lookup -------------------------------------------------------------

TEST(LoadLagnaInformation, FirstLastAndShortName) {
  SignRecord current;
  LoadLagnaInformation("Ari", current);
  EXPECT_EQ(current.EnglishName, "Aries");
  EXPECT_EQ(current.VedicName, "Mesha");
  LoadLagnaInformation("Pis", current);
  EXPECT_EQ(current.EnglishName, "Pisces");
  EXPECT_EQ(current.VedicName, "Meena");
  LoadLagnaInformation("Leo", current);  // the whole name is the key
  EXPECT_EQ(current.EnglishName, "Leo");
  EXPECT_EQ(current.VedicName, "Simha");
}

// Strings that must miss: other cases, full names, the empty string, short prefixes, surrounding
// spaces, a trailing newline and an unknown key.
const char* const kNotKeys[] = {"ari", "ARI", "aRi", "Aries", "", "Ar", "Le", "Leo ", " Leo",
                                "Pi", "Pisc", "Tau\n", "Xyz", "Capricorn"};

TEST(LoadLagnaInformation, OnlyAnExactKeyMatches) {
  for (const char* text : kNotKeys) EXPECT_EQ(FindSign(text), nullptr) << '"' << text << '"';
  // The explicit length 4 keeps the NUL inside the view, so a match here would mean the comparison
  // stopped at the NUL.
  EXPECT_EQ(FindSign(std::string_view("Sco\0", 4)), nullptr) << "a trailing NUL";
}

TEST(LoadLagnaInformation, NoMatchKeepsThePreviousRecord) {
  SignRecord current;
  LoadLagnaInformation("Tau", current);
  ASSERT_EQ(current.EnglishName, "Taurus");
  for (const char* text : kNotKeys) {
    LoadLagnaInformation(text, current);
    // SignTable[1] is Taurus, the row loaded above, so each miss must leave current exactly as it
    // was.
    EXPECT_EQ(current, SignTable[1]) << "after \"" << text << '"';
  }
}

TEST(LoadLagnaInformation, EverySuccessiveLookupOverwritesEveryField) {
  // Covers 12 × 11 = 132 ordered pairs. Each pair uses a fresh record, so the check shows that the
  // second lookup leaves no field of the first.
  for (std::size_t a = 0; a < 12; ++a) {
    for (std::size_t b = 0; b < 12; ++b) {
      if (a == b) continue;
      SignRecord current;
      LoadLagnaInformation(Abbreviation(a), current);
      LoadLagnaInformation(Abbreviation(b), current);
      for (const SignField& f : kSignFields)
        EXPECT_EQ(current.*f.member, SignTable[b].*f.member)
            << Abbreviation(a) << " then " << Abbreviation(b) << ": " << f.name;
    }
  }
}

// At start nothing has matched yet: every field is empty, and a miss keeps it so.
TEST(LoadLagnaInformation, AtStartEveryFieldIsEmptyAndAMissKeepsIt) {
  SignRecord current;
  std::string filled;
  EXPECT_TRUE(AllFieldsEmpty(current, &filled)) << "filled at start: " << filled;
  // Every string in kNotKeys is a miss, so none of them may fill a field.
  for (const char* text : kNotKeys) LoadLagnaInformation(text, current);
  EXPECT_TRUE(AllFieldsEmpty(current, &filled)) << "filled after a miss: " << filled;
}

}  // namespace

// Shown, every field and label is looked up, the paragraphs as readings and
// the rest as the table's words; the English name is shown as it is.
TEST(ShownFields, EachInItsContextButTheEnglishName) {
  // The translator is installed in its constructor and removed in its destructor, so it is active
  // for the whole loop.
  support::MarkingTranslator translator;
  for (const SignRecord& sign : SignTable) {
    for (const SignField& f : kSignFields) {
      const std::string& value = sign.*f.member;
      // The English name comes back unchanged. Descriptive fields are marked in the "Reading"
      // context, and all others in "SignTable", following MarkingTranslator's "{context:text}"
      // form.
      const std::string expected = f.member == &SignRecord::EnglishName ? value
                                   : f.descriptive                      ? "{Reading:" + value + "}"
                                                                        : "{SignTable:" + value + "}";
      EXPECT_EQ(ShownValue(sign, f), expected) << sign.EnglishName << ": " << f.name;
      // Every label, descriptive or not, is looked up in the "SignTable" context.
      EXPECT_EQ(ShownLabel(f), "{SignTable:" + std::string(f.label) + "}");
    }
  }
  SignRecord empty;
  EXPECT_EQ(ShownValue(empty, kSignFields[0]), "");  // no sign yet: nothing to look up
}
