/*
 * Reads a date typed in one of several layouts. Tokens splits the text into runs of digits and
 * runs of letters, dropping separators and refusing any other character. ReadTypedDate then picks
 * a layout from which of the three tokens are numbers. MonthOf matches a word against each month's
 * English and translated names, full and short, and NumberOf refuses a token longer than its
 * field. The same month table also answers MonthName.
 */
#include "report/Dates.h"

#include <string>
#include <vector>

#include "engine/Vimshottari.h"
#include "i18n/Translate.h"

namespace report {

namespace {

constexpr const char* kMonthNames[12] = {
    TAROVEL_TR("Month", "January"), TAROVEL_TR("Month", "February"), TAROVEL_TR("Month", "March"),
    TAROVEL_TR("Month", "April"),   TAROVEL_TR("Month", "May"),      TAROVEL_TR("Month", "June"),
    TAROVEL_TR("Month", "July"),    TAROVEL_TR("Month", "August"),   TAROVEL_TR("Month", "September"),
    TAROVEL_TR("Month", "October"), TAROVEL_TR("Month", "November"), TAROVEL_TR("Month", "December")};

// A run of digits, or of letters (any byte of a character beyond ASCII is a
// letter's: Devanagari months).
struct Token {
  std::string text;
  bool number = false;
};

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

std::vector<Token> Tokens(std::string_view text) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (Digit(c) || Letter(c)) {
      const bool number = Digit(c);
      std::size_t end = i;
      while (end < text.size() && (number ? Digit(text[end]) : Letter(text[end]))) ++end;
      tokens.push_back({std::string(text.substr(i, end - i)), number});
      i = end;
    } else if (c == ' ' || c == '-' || c == '/' || c == '.' || c == ',' || c == '\t') {
      ++i;
    } else {
      // A single stray byte, such as a colon, spoils the whole text; the empty list then fails the
      // three-token test.
      return {};  // nothing else belongs in a date
    }
  }
  return tokens;
}

std::string Lower(std::string text) {
  // Only ASCII letters are folded, so other scripts must match byte for byte.
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The month a word names: in English in full or short, or as the language
// in use writes either.
int MonthOf(const std::string& word) {
  const std::string lower = Lower(word);
  // Months are tried in order and the first matching name wins, so a word two months share reads
  // as the earlier one.
  for (int month = 1; month <= 12; ++month) {
    const std::string_view full = kMonthNames[month - 1];
    const std::string_view abbrev = engine::MonthAbbrev(month);
    for (const std::string& name : {std::string(full), std::string(abbrev), i18n::Tr("Month", full),
                                    i18n::Tr("MonthAbbrev", abbrev)})
      if (Lower(name) == lower) return month;
  }
  return 0;
}

// A number of at most `digits` digits.
int NumberOf(const Token& token, std::size_t digits) {
  // -1 for a word or an over-long run, e.g. "123" as a day; at most four digits reach stoi.
  if (!token.number || token.text.size() > digits) return -1;
  return std::stoi(token.text);
}

}  // namespace

// The English name, not its translation; an empty view outside 1..12.
std::string_view MonthName(int month) { return month < 1 || month > 12 ? std::string_view() : kMonthNames[month - 1]; }

std::optional<engine::CivilDate> ReadTypedDate(std::string_view text) {
  const std::vector<Token> t = Tokens(text);
  if (t.size() != 3) return std::nullopt;
  engine::CivilDate date;
  if (t[0].number && t[1].number && t[2].number) {
    // A four-digit first number marks ISO order; any other is read day first, so "3/15/2031" gives
    // month 15.
    if (t[0].text.size() == 4) {
      date = {NumberOf(t[0], 4), NumberOf(t[1], 2), NumberOf(t[2], 2)};  // 2031-03-15
    } else {
      date = {NumberOf(t[2], 4), NumberOf(t[1], 2), NumberOf(t[0], 2)};  // 15/3/2031
    }
  } else if (t[0].number && !t[1].number && t[2].number) {
    date = {NumberOf(t[2], 4), MonthOf(t[1].text), NumberOf(t[0], 2)};  // 15 March 2031
  } else if (!t[0].number && t[1].number && t[2].number) {
    date = {NumberOf(t[2], 4), MonthOf(t[0].text), NumberOf(t[1], 2)};  // March 15, 2031
  } else {
    return std::nullopt;
  }
  // An over-long year comes back as -1 and fails the year test; IsRealDate judges the rest.
  if (date.year < 1 || !engine::IsRealDate(date)) return std::nullopt;
  return date;
}

}  // namespace report
