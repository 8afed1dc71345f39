#include "signs/LagnaInformation.h"

#include "signs/SignTexts.h"

namespace signs {

namespace {

// The short fields of one sign, in record order, without the five paragraphs
// (those live in SignTexts.cpp).
struct ShortFields {
  const char* VedicName;
  const char* EnglishName;
  const char* RulingPlanet;
  const char* Symbol;
  const char* Element;
  const char* SignColor;
  const char* SignType;
  const char* Gender;
  const char* BestPeriodOfActivity;
  const char* Fruitfulness;
  const char* SignCaste;
  const char* SignPosition;
  const char* ConstituentCharacter;
  const char* LuckyDays;
  const char* LuckyNumbers;
  const char* BestDirection;
  const char* LuckyColors;
  const char* LuckyGemstone;
  const char* PartOfTheBody;
  const char* Physique;
  const char* CompatibleWith;
  const char* NotCompatibleWith;
};

// The twelve signs, Aries first. Each row: names, lord, symbol, element,
// colour; type, gender, period, fruitfulness, caste, position, constituent;
// lucky days, numbers, direction, colours, gemstone; body part, physique;
// compatible and not compatible signs. The irregular values (Sagittarius's
// small "b", Libra's day order, Virgo's four and Aquarius's three compatible
// signs) are the traditional table's own.
constexpr ShortFields kShortFields[kSignCount] = {
    {"Mesha", "Aries", "Mars", "The Ram", "Fire", "Red, Brown, Copper",
     "Movable", "Male", "Night", "Barren", "Kshatriya", "Dwara", "Mineral (Dhatu)",
     "Monday, Tuesday", "9, 1", "East", "Red, Brown, Copper", "Coral",
     "Head", "Short",
     "Leo, Sagittarius, Gemini, Aquarius, Libra", "Scorpio, Pisces, Cancer"},
    {"Vrishabha", "Taurus", "Venus", "The Bull", "Earth", "White",
     "Fixed", "Female", "Night", "Semi-Fruitful", "Vaisya", "Bahya", "Vegetable (Moola)",
     "Thursday, Friday", "2, 8", "South", "Pink, Green", "Diamond",
     "Face", "Short",
     "Cancer, Virgo, Scorpio, Capricorn, Pisces", "Gemini, Aquarius, Libra"},
    {"Mithuna", "Gemini", "Mercury", "The Twins", "Air", "Green",
     "Mixed", "Female", "Night", "Barren", "Sudra", "Garbha", "Animal (Jeeva)",
     "Monday, Wednesday", "3, 7", "West", "Yellow, Purple, Blue", "Emerald",
     "Shoulders", "Even",
     "Aries, Leo, Libra, Sagittarius, Aquarius", "Taurus, Virgo, Capricorn"},
    {"Kataka", "Cancer", "Moon", "The Crab", "Water", "Pink",
     "Movable", "Female", "Night", "Fruitful", "Brahmana", "Dwara", "Mineral (Dhatu)",
     "Monday, Thursday", "2, 7, 9", "North", "White, Red, Yellow", "Pearl",
     "Chest", "Even",
     "Virgo, Scorpio, Capricorn, Pisces, Taurus", "Aries, Leo, Sagittarius"},
    {"Simha", "Leo", "Sun", "The Lion", "Fire", "White",
     "Fixed", "Male", "Day", "Barren", "Kshatriya", "Bahya", "Vegetable (Moola)",
     "Sunday, Monday", "1, 4, 5, 9", "East", "Orange, Red, Green", "Ruby",
     "Heart & Stomach", "Tall",
     "Libra, Sagittarius, Aquarius, Aries, Gemini", "Scorpio, Pisces, Cancer"},
    {"Kanya", "Virgo", "Mercury", "The Virgin", "Earth", "Multicolored",
     "Mixed", "Female", "Day", "Barren", "Vaisya", "Garbha", "Animal (Jeeva)",
     "Wednesday, Friday", "2, 3, 5, 6", "South", "Green", "Emerald",
     "Abdomen", "Tall",
     "Scorpio, Capricorn, Pisces, Cancer", "Gemini, Aquarius, Libra"},
    {"Thula", "Libra", "Venus", "The Balance", "Air", "Black",
     "Movable", "Male", "Day", "Semi-Fruitful", "Sudra", "Dwara", "Mineral (Dhatu)",
     "Friday, Wednesday, Thursday", "1, 2, 4", "West", "White, Green, Yellow", "Diamond",
     "Lower Abdomen & Groin", "Tall",
     "Sagittarius, Aquarius, Aries, Gemini, Leo", "Taurus, Virgo, Capricorn"},
    {"Vrischika", "Scorpio", "Mars", "The Scorpion", "Water", "Reddish Brown",
     "Fixed", "Female", "Day", "Fruitful", "Brahmana", "Bahya", "Vegetable (Moola)",
     "Monday, Tuesday, Thursday", "3, 7, 9", "North", "Brown, Red, Yellow, White", "Coral",
     "External Genitalia", "Tall",
     "Capricorn, Pisces, Taurus, Cancer, Virgo", "Aries, Leo, Sagittarius"},
    {"Dhanus", "Sagittarius", "Jupiter", "The Archer", "Fire", "Yellowish brown",
     "Mixed", "Male", "Night", "Semi-Fruitful", "Kshatriya", "Garbha", "Animal (Jeeva)",
     "Sunday, Thursday", "3, 5, 6, 8", "East", "Yellow, Gray, Brown", "Yellow Sapphire",
     "Thighs", "Even",
     "Aquarius, Aries, Gemini, Leo, Libra", "Scorpio, Pisces, Cancer"},
    {"Makara", "Capricorn", "Saturn", "The Crocodile", "Earth", "Multicolored",
     "Movable", "Female", "Night", "Barren", "Vaisya", "Dwara", "Mineral (Dhatu)",
     "Saturday, Wednesday", "6, 8, 9", "South", "Black, Blue", "Blue Sapphire",
     "Knees", "Even",
     "Pisces, Taurus, Cancer, Virgo, Scorpio", "Gemini, Aquarius, Libra"},
    {"Kumbha", "Aquarius", "Saturn", "The Water Carrier", "Air", "Deep Brown",
     "Fixed", "Male", "Day", "Semi-Fruitful", "Sudra", "Bahya", "Vegetable (Moola)",
     "Thursday, Friday, Saturday", "2, 3, 7, 9", "West", "Blue, Black", "Blue Sapphire",
     "Calves", "Short",
     "Aquarius, Libra, Gemini", "Taurus, Virgo, Capricorn"},
    {"Meena", "Pisces", "Jupiter", "The Double Fish", "Water", "Blue",
     "Mixed", "Female", "Day", "Fruitful", "Brahmana", "Garbha", "Animal (Jeeva)",
     "Thursday, Monday, Tuesday", "1, 3, 4", "North", "Pink, Cream", "Yellow Sapphire",
     "Feet", "Short",
     "Taurus, Cancer, Virgo, Scorpio, Capricorn", "Aries, Leo, Sagittarius"},
};

SignRecord MakeRecord(const ShortFields& s, const detail::SignTexts& t) {
  return SignRecord{
      s.VedicName, s.EnglishName, s.RulingPlanet, s.Symbol, s.Element, s.SignColor,
      s.SignType, s.Gender, s.BestPeriodOfActivity, s.Fruitfulness, s.SignCaste,
      s.SignPosition, s.ConstituentCharacter, s.LuckyDays, s.LuckyNumbers,
      s.BestDirection, s.LuckyColors, s.LuckyGemstone, s.PartOfTheBody, s.Physique,
      t.Looks, t.Nature, t.CareerAndFinance, t.LoveAndDomesticLife, t.Health,
      s.CompatibleWith, s.NotCompatibleWith};
}

std::array<SignRecord, kSignCount> MakeTable() {
  std::array<SignRecord, kSignCount> table;
  for (std::size_t k = 0; k < kSignCount; ++k) table[k] = MakeRecord(kShortFields[k], detail::kSignTexts[k]);
  return table;
}

// Length of the lookup key cut from the front of EnglishName.
constexpr std::size_t kKeyLength = 3;

}  // namespace

const std::array<SignRecord, kSignCount> SignTable = MakeTable();

constexpr std::array<SignField, kFieldCount> kSignFields = {{
    {"VedicName", "Vedic name", &SignRecord::VedicName, false},
    {"EnglishName", "English name", &SignRecord::EnglishName, false},
    {"RulingPlanet", "Ruling planet", &SignRecord::RulingPlanet, false},
    {"Symbol", "Symbol", &SignRecord::Symbol, false},
    {"Element", "Element", &SignRecord::Element, false},
    {"SignColor", "Sign color", &SignRecord::SignColor, false},
    {"SignType", "Sign type", &SignRecord::SignType, false},
    {"Gender", "Gender", &SignRecord::Gender, false},
    {"BestPeriodOfActivity", "Best period of activity", &SignRecord::BestPeriodOfActivity, false},
    {"Fruitfulness", "Fruitfulness", &SignRecord::Fruitfulness, false},
    {"SignCaste", "Sign caste", &SignRecord::SignCaste, false},
    {"SignPosition", "Sign position", &SignRecord::SignPosition, false},
    {"ConstituentCharacter", "Constituent character", &SignRecord::ConstituentCharacter, false},
    {"LuckyDays", "Lucky days", &SignRecord::LuckyDays, false},
    {"LuckyNumbers", "Lucky numbers", &SignRecord::LuckyNumbers, false},
    {"BestDirection", "Best direction", &SignRecord::BestDirection, false},
    {"LuckyColors", "Lucky colors", &SignRecord::LuckyColors, false},
    {"LuckyGemstone", "Lucky gemstone", &SignRecord::LuckyGemstone, false},
    {"PartOfTheBody", "Part of the body", &SignRecord::PartOfTheBody, false},
    {"Physique", "Physique", &SignRecord::Physique, false},
    {"Looks", "Looks", &SignRecord::Looks, true},
    {"Nature", "Nature", &SignRecord::Nature, true},
    {"CareerAndFinance", "Career and finance", &SignRecord::CareerAndFinance, true},
    {"LoveAndDomesticLife", "Love and domestic life", &SignRecord::LoveAndDomesticLife, true},
    {"Health", "Health", &SignRecord::Health, true},
    {"CompatibleWith", "Compatible with", &SignRecord::CompatibleWith, false},
    {"NotCompatibleWith", "Not compatible with", &SignRecord::NotCompatibleWith, false},
}};

const SignRecord* FindSign(std::string_view abbreviation) {
  // the key is cut from the name; the abbreviation is compared whole, so
  // "Aries" or "ari" never match
  for (const SignRecord& row : SignTable) {
    if (std::string_view(row.EnglishName).substr(0, kKeyLength) == abbreviation) return &row;
  }
  return nullptr;
}

void LoadLagnaInformation(std::string_view abbreviation, SignRecord& currentSign) {
  if (const SignRecord* row = FindSign(abbreviation)) currentSign = *row;
}

}  // namespace signs
