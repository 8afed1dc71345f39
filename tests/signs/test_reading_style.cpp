// The style of the sixty readings: openings that vary, nothing shared from one
// sign to another, US spelling, and looks and health that agree with the sign's
// own row of the table. Every failure names the sign, the field and the text.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "signs/LagnaInformation.h"

using namespace signs;

namespace {

struct Paragraph {
  const SignRecord* sign;
  const SignField* field;
  const std::string* text;
};

std::vector<Paragraph> AllReadings() {
  std::vector<Paragraph> all;
  for (const SignRecord& row : SignTable)
    for (const SignField& f : kSignFields)
      if (f.descriptive) all.push_back({&row, &f, &(row.*f.member)});
  return all;
}

std::string Where(const Paragraph& p) { return p.sign->EnglishName + " " + p.field->name; }

// Sentences as the bounds test counts them: each ends at '.', '!' or '?'
// followed by a space or the end of the text.
std::vector<std::string> Sentences(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c == '.' || c == '!' || c == '?') && (i + 1 == text.size() || text[i + 1] == ' ')) {
      out.emplace_back(text.substr(start, i + 1 - start));
      start = i + 2;
    }
  }
  return out;
}

// Lowercase words of letters and apostrophes; "well-knit" gives two words,
// "Scorpion's" one.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> out;
  std::string word;
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      out.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) out.push_back(std::move(word));
  return out;
}

std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t count) {
  std::string out;
  for (std::size_t i = from; i < from + count && i < words.size(); ++i) {
    if (!out.empty()) out += ' ';
    out += words[i];
  }
  return out;
}

// ---- Openings ---------------------------------------------------------------

TEST(ReadingOpenings, FewSentencesOpenWithYouAreYouHaveYouMay) {
  std::size_t total = 0;
  std::vector<std::string> formulaic;
  for (const Paragraph& p : AllReadings()) {
    for (const std::string& s : Sentences(*p.text)) {
      ++total;
      const std::string opening = Join(Words(s), 0, 2);
      if (opening == "you are" || opening == "you have" || opening == "you may")
        formulaic.push_back(Where(p) + ": " + s);
    }
  }
  ASSERT_GT(total, 0u);
  // at most one sentence in ten; a formula would reach one in two
  std::string list;
  for (const std::string& s : formulaic) list += "\n  " + s;
  EXPECT_LE(formulaic.size() * 10, total)
      << formulaic.size() << " of " << total << " sentences:" << list;
}

TEST(ReadingOpenings, NoParagraphLeansOnYou) {
  // every paragraph opens with "You" or "Your"; past that, no more than half of
  // its sentences may start with the bare "You"
  for (const Paragraph& p : AllReadings()) {
    const std::vector<std::string> sentences = Sentences(*p.text);
    std::size_t you = 0;
    for (const std::string& s : sentences)
      if (s.starts_with("You ")) ++you;
    EXPECT_LE(2 * you, sentences.size())
        << Where(p) << ": " << you << " of " << sentences.size()
        << " sentences open with You: " << *p.text;
  }
}

TEST(ReadingOpenings, NoTwoSignsOpenAFieldWithTheSameThreeWords) {
  std::map<std::pair<std::string, std::string>, std::string> seen;  // (field, opening) -> sign
  for (const Paragraph& p : AllReadings()) {
    const std::string opening = Join(Words(*p.text), 0, 3);
    const auto [at, fresh] = seen.emplace(std::pair{p.field->name, opening}, p.sign->EnglishName);
    EXPECT_TRUE(fresh) << p.field->name << " of " << at->second << " and of " << p.sign->EnglishName
                       << " both open with \"" << opening << "\": " << *p.text;
  }
}

// ---- Nothing shared between signs -------------------------------------------

TEST(ReadingsAcrossSigns, NoSentenceAppearsInTwoSigns) {
  std::map<std::string, Paragraph> seen;  // the sentence's words -> where first seen
  for (const Paragraph& p : AllReadings()) {
    for (const std::string& s : Sentences(*p.text)) {
      const std::vector<std::string> words = Words(s);
      const auto [at, fresh] = seen.emplace(Join(words, 0, words.size()), p);
      EXPECT_TRUE(fresh || at->second.sign == p.sign)
          << Where(at->second) << " and " << Where(p) << " share the sentence: " << s;
    }
  }
}

TEST(ReadingsAcrossSigns, NoRunOfSixWordsAppearsInTwoSigns) {
  // runs are taken inside one sentence, so two sentences that merely meet at
  // a full stop do not count
  constexpr std::size_t kRun = 6;
  std::map<std::string, Paragraph> seen;
  for (const Paragraph& p : AllReadings()) {
    for (const std::string& s : Sentences(*p.text)) {
      const std::vector<std::string> words = Words(s);
      for (std::size_t i = 0; i + kRun <= words.size(); ++i) {
        const auto [at, fresh] = seen.emplace(Join(words, i, kRun), p);
        EXPECT_TRUE(fresh || at->second.sign == p.sign)
            << Where(at->second) << " and " << Where(p) << " share \"" << at->first << "\" in: " << s;
      }
    }
  }
}

// ---- US spelling ------------------------------------------------------------

// British forms found anywhere inside a word ("colourful", "dishonour",
// "travelling", "jewellery").
constexpr std::string_view kBritishInsideWords[] = {
    "colour", "favour", "honour", "humour", "behaviour", "labour", "neighbour", "rumour", "vigour",
    "savour", "flavour", "armour", "odour", "harbour", "endeavour", "splendour", "ardour", "valour",
    "candour", "clamour", "centre", "theatre", "fibre", "metre", "defence", "offence",
    "pretence", "licence", "jewell", "travell", "counsell", "cancell", "modell", "marvell",
    "judgement", "ageing", "sceptic", "mould", "plough", "programme", "cheque", "practise",
    "manoeuvr", "anaem", "haem", "oedema", "oesophag", "diarrhoea", "paediatr", "orthopaed",
    "gynaec", "oestrogen", "foetus", "sulphur", "aluminium"};

// British forms that are whole words only (a greyhound is fine, "analyses" is
// the US plural of analysis).
constexpr std::string_view kBritishWholeWords[] = {
    "grey", "greying", "greyish", "enrol", "enrolment", "fulfil", "fulfilment", "skilful", "wilful",
    "cosy", "analyse", "analysed", "analysing", "paralyse", "paralysed"};

// "-ise" verbs: the stem followed by one of kIseEndings ("organised" but not
// "organism", "idealising" but not "idealist").
constexpr std::string_view kIseStems[] = {
    "organis", "realis", "recognis", "criticis", "idealis", "apologis", "sympathis", "specialis",
    "emphasis", "prioritis", "memoris", "harmonis", "fantasis", "socialis", "energis", "romanticis",
    "economis", "minimis", "maximis", "utilis", "visualis", "characteris", "stabilis", "civilis",
    "mesmeris", "agonis", "moralis", "patronis"};
constexpr std::string_view kIseEndings[] = {"e", "ed", "es", "ing", "er", "ers", "ation", "ations"};

bool IsBritish(std::string_view word) {
  for (std::string_view part : kBritishInsideWords)
    if (word.find(part) != std::string_view::npos) return true;
  for (std::string_view whole : kBritishWholeWords)
    if (word == whole) return true;
  for (std::string_view stem : kIseStems) {
    if (!word.starts_with(stem)) continue;
    for (std::string_view ending : kIseEndings)
      if (word.substr(stem.size()) == ending) return true;
  }
  return false;
}

TEST(ReadingSpelling, TheCheckTellsBritishFromUsForms) {
  for (const char* word : {"colourful", "dishonour", "organised", "idealising", "travelling",
                           "jewellery", "grey", "analyse", "defence", "centre", "haemorrhoids",
                           "judgement"})
    EXPECT_TRUE(IsBritish(word)) << word;
  for (const char* word : {"colorful", "dishonor", "organism", "organized", "idealist", "criticism",
                           "emphasis", "realistic", "analyses", "greyhound", "gray", "traveling",
                           "jewelry", "center", "defense", "hour", "journey"})
    EXPECT_FALSE(IsBritish(word)) << word;
}

TEST(ReadingSpelling, NoBritishForms) {
  for (const Paragraph& p : AllReadings())
    for (const std::string& word : Words(*p.text))
      EXPECT_FALSE(IsBritish(word)) << Where(p) << ": British \"" << word << "\" in: " << *p.text;
}

// ---- Agreement with the table -----------------------------------------------

TEST(ReadingGrounding, LooksNameTheSignsHeight) {
  const std::map<std::string, std::vector<std::string>> heightWords = {
      {"Short", {"short"}}, {"Tall", {"tall"}}, {"Even", {"medium", "middle", "average", "moderate"}}};
  for (const SignRecord& row : SignTable) {
    const auto wanted = heightWords.find(row.Physique);
    ASSERT_NE(wanted, heightWords.end()) << row.EnglishName << " Physique " << row.Physique;
    bool named = false;
    for (const std::string& word : Words(row.Looks))
      for (const std::string& w : wanted->second)
        if (word.starts_with(w)) named = true;  // "shorter" names "short"
    EXPECT_TRUE(named) << row.EnglishName << " Looks says nothing of a " << row.Physique
                       << " physique: " << row.Looks;
  }
}

TEST(ReadingGrounding, HealthNamesThePartOfTheBody) {
  // each part's noun: "Heart & Stomach" gives heart and stomach, "Lower
  // Abdomen & Groin" abdomen and groin; the paragraph must name one of them
  for (const SignRecord& row : SignTable) {
    std::vector<std::string> nouns;
    std::string_view parts = row.PartOfTheBody;
    while (!parts.empty()) {
      const std::size_t amp = parts.find(" & ");
      const std::vector<std::string> words = Words(parts.substr(0, amp));
      if (!words.empty()) nouns.push_back(words.back());
      parts = amp == std::string_view::npos ? std::string_view() : parts.substr(amp + 3);
    }
    ASSERT_FALSE(nouns.empty()) << row.EnglishName;
    bool named = false;
    for (const std::string& word : Words(row.Health))
      for (const std::string& noun : nouns)
        if (word == noun) named = true;
    EXPECT_TRUE(named) << row.EnglishName << " Health never names its " << row.PartOfTheBody
                       << ": " << row.Health;
  }
}

}  // namespace
