// signs: what the program knows about the twelve ascendant
// signs, and the lookup that copies one of them into the current sign record.
// Plain C++; no Qt below signs/.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "zodiac/Zodiac.h"

namespace signs {

// The attribute set of one sign: 27 texts, in this order. Lists are single
// texts whose items are separated by a comma and one space; the lucky numbers
// are text too. The five descriptive texts are one paragraph each, plain
// ASCII without line breaks.
struct SignRecord {
  std::string VedicName;             // Sanskrit name, "Mesha"
  std::string EnglishName;           // "Aries"; its first three letters are the lookup key
  std::string RulingPlanet;          // lord of the sign
  std::string Symbol;                // "The Ram"
  std::string Element;               // Fire, Earth, Air or Water (the "inborn nature")
  std::string SignColor;
  std::string SignType;              // Movable, Fixed or Mixed
  std::string Gender;                // Male or Female
  std::string BestPeriodOfActivity;  // Day or Night
  std::string Fruitfulness;          // Barren, Semi-Fruitful or Fruitful
  std::string SignCaste;             // Brahmana, Kshatriya, Vaisya or Sudra
  std::string SignPosition;          // Dwara, Bahya or Garbha
  std::string ConstituentCharacter;  // Mineral (Dhatu), Vegetable (Moola) or Animal (Jeeva)
  std::string LuckyDays;
  std::string LuckyNumbers;
  std::string BestDirection;         // East, South, West or North
  std::string LuckyColors;
  std::string LuckyGemstone;
  std::string PartOfTheBody;
  std::string Physique;              // Short, Even or Tall
  std::string Looks;                 // descriptive: appearance
  std::string Nature;                // descriptive: temperament and character
  std::string CareerAndFinance;      // descriptive: work and money
  std::string LoveAndDomesticLife;   // descriptive: romance, marriage, family
  std::string Health;                // descriptive: weak organs and ailments
  std::string CompatibleWith;        // English sign names
  std::string NotCompatibleWith;     // English sign names

  friend bool operator==(const SignRecord&, const SignRecord&) = default;
};

inline constexpr std::size_t kFieldCount = 27;

// The twelve signs in zodiac order, Aries first. Fixed data, built during
// static initialisation: do not read it from another static initialiser.
extern const std::array<SignRecord, zodiac::kSignCount> SignTable;

// One field of SignRecord, for code that walks all of them in order (the
// command-line tool prints them with `label` and writes JSON keyed by `name`).
struct SignField {
  const char* name;                   // the member's own name, "RulingPlanet"
  const char* label;                  // readable, "Ruling planet"
  std::string SignRecord::*member;
  bool descriptive;                   // one of the five paragraphs
};

// All 27 fields in record order.
extern const std::array<SignField, kFieldCount> kSignFields;

// A field as people read it, in the user's language (i18n::Tr; English
// until a translator is installed): its label, and its value from `sign`,
// the five paragraphs in context "Reading", the other values in
// "SignTable", the English name as it stands. The record itself stays
// English: it is what a saved reading and the JSON carry.
std::string ShownLabel(const SignField& field);
std::string ShownValue(const SignRecord& sign, const SignField& field);
std::string ShownValue(const SignRecord& sign, std::string SignRecord::*member);

// The table row whose key (the first three characters of EnglishName) equals
// the whole abbreviation, case-sensitively; nullptr when none does.
const SignRecord* FindSign(std::string_view abbreviation);

// Copies the row matching `abbreviation` ("Ari" ... "Pis") into the current
// sign record, all 27 fields at once. No match leaves it exactly as it was.
// The program keeps one current sign for its whole run (every field empty
// until a lookup matches), and the result and report windows show it.
void LoadLagnaInformation(std::string_view abbreviation, SignRecord& currentSign);

}  // namespace signs
