/*
 * Holds the sign table: the short fields of kShortFields are joined with the five paragraphs of
 * detail::kSignTexts into SignTable once, at start-up. FindSign looks a row up by a three-letter
 * abbreviation, and LoadLagnaInformation copies the match into the caller's record. kSignFields
 * pairs each record member with a label and a descriptive flag. ShownLabel and ShownValue use it
 * to translate at display time, the paragraphs under the "Reading" context and other fields under
 * "SignTable", while the records keep the English.
 */
#include "signs/LagnaInformation.h"

#include "i18n/Translate.h"
#include "signs/SignTexts.h"

namespace signs {

namespace {

// The short fields of one sign, in record order, without the five paragraphs
// (those live in SignTexts.cpp).
struct ShortFields {
  // First of the positional columns. Each row of kShortFields lists its 22 values in exactly this
  // member order, and since every member is a const char*, swapping two members still compiles but
  // silently swaps those columns.
  const char* VedicName;
  // Never marked for translation. Its first kKeyLength letters are the key FindSign matches, and
  // these differ across all twelve rows; "Can" and "Cap" differ only in the last letter.
  const char* EnglishName;
  // One planet per sign: Mercury, Venus, Mars, Jupiter and Saturn each appear in two rows, the Sun
  // and the Moon in one.
  const char* RulingPlanet;
  // Each symbol text is used by one row only, so each has its own translation entry.
  const char* Symbol;
  // Runs Fire, Earth, Air, Water in sign order, three times over. Caste and direction follow the
  // same four-step cycle.
  const char* Element;
  // May hold several colours in one comma-separated text, translated as a whole.
  const char* SignColor;
  // Movable, Fixed and Mixed in turn from Aries.
  const char* SignType;
  // Male or Female. The values do not strictly alternate, since Gemini is Female.
  const char* Gender;
  // Day or Night.
  const char* BestPeriodOfActivity;
  // Barren, Semi-Fruitful or Fruitful. The three Water signs are the only Fruitful ones.
  const char* Fruitfulness;
  // Follows the element: Kshatriya for Fire, Vaisya for Earth, Sudra for Air, Brahmana for Water.
  const char* SignCaste;
  // Dwara, Bahya and Garbha in turn from Aries, in step with ConstituentCharacter's Mineral,
  // Vegetable and Animal.
  const char* SignPosition;
  // The bracketed word is part of the text, and so part of its translation key.
  const char* ConstituentCharacter;
  // Comma-separated day names in the table's own order, not week order.
  const char* LuckyDays;
  // Digits kept as comma-separated text; nothing here parses them as numbers.
  const char* LuckyNumbers;
  // East, South, West, North in turn, one step per element.
  const char* BestDirection;
  // Can equal SignColor, as for Aries. Then both share one translation, since the lookup goes by
  // the text.
  const char* LuckyColors;
  // Several signs share a stone, and so share its translated text.
  const char* LuckyGemstone;
  // Runs from Head for Aries to Feet for Pisces in sign order.
  const char* PartOfTheBody;
  // Short, Even or Tall.
  const char* Physique;
  // English sign names in one comma-separated text. The whole list is one translation key, so a
  // translator sees each distinct list once.
  const char* CompatibleWith;
  // Every row lists three signs here, and identical lists, such as those of Aries, Leo and
  // Sagittarius, share one translation.
  const char* NotCompatibleWith;
};

// The twelve signs, Aries first. Each row: names, lord, symbol, element,
// colour; type, gender, period, fruitfulness, caste, position, constituent;
// lucky days, numbers, direction, colours, gemstone; body part, physique;
// compatible and not compatible signs. The irregular values (Sagittarius's
// small "b", Libra's day order, Virgo's four and Aquarius's three compatible
// signs) are the traditional table's own. Every text but the English name
// is marked for translation: the record keeps the English, and what shows a
// field looks it up (ShownValue); the English name is shown as it is.
constexpr ShortFields kShortFields[zodiac::kSignCount] = {
    {TAROVEL_TR("SignTable", "Mesha"), "Aries", TAROVEL_TR("SignTable", "Mars"), TAROVEL_TR("SignTable", "The Ram"),
     TAROVEL_TR("SignTable", "Fire"), TAROVEL_TR("SignTable", "Red, Brown, Copper"),
     TAROVEL_TR("SignTable", "Movable"), TAROVEL_TR("SignTable", "Male"), TAROVEL_TR("SignTable", "Night"),
     TAROVEL_TR("SignTable", "Barren"), TAROVEL_TR("SignTable", "Kshatriya"), TAROVEL_TR("SignTable", "Dwara"),
     TAROVEL_TR("SignTable", "Mineral (Dhatu)"),
     TAROVEL_TR("SignTable", "Monday, Tuesday"), TAROVEL_TR("SignTable", "9, 1"), TAROVEL_TR("SignTable", "East"),
     TAROVEL_TR("SignTable", "Red, Brown, Copper"), TAROVEL_TR("SignTable", "Coral"),
     TAROVEL_TR("SignTable", "Head"), TAROVEL_TR("SignTable", "Short"),
     TAROVEL_TR("SignTable", "Leo, Sagittarius, Gemini, Aquarius, Libra"),
     TAROVEL_TR("SignTable", "Scorpio, Pisces, Cancer")},
    {TAROVEL_TR("SignTable", "Vrishabha"), "Taurus", TAROVEL_TR("SignTable", "Venus"),
     TAROVEL_TR("SignTable", "The Bull"), TAROVEL_TR("SignTable", "Earth"), TAROVEL_TR("SignTable", "White"),
     TAROVEL_TR("SignTable", "Fixed"), TAROVEL_TR("SignTable", "Female"), TAROVEL_TR("SignTable", "Night"),
     TAROVEL_TR("SignTable", "Semi-Fruitful"), TAROVEL_TR("SignTable", "Vaisya"), TAROVEL_TR("SignTable", "Bahya"),
     TAROVEL_TR("SignTable", "Vegetable (Moola)"),
     TAROVEL_TR("SignTable", "Thursday, Friday"), TAROVEL_TR("SignTable", "2, 8"), TAROVEL_TR("SignTable", "South"),
     TAROVEL_TR("SignTable", "Pink, Green"), TAROVEL_TR("SignTable", "Diamond"),
     TAROVEL_TR("SignTable", "Face"), TAROVEL_TR("SignTable", "Short"),
     TAROVEL_TR("SignTable", "Cancer, Virgo, Scorpio, Capricorn, Pisces"),
     TAROVEL_TR("SignTable", "Gemini, Aquarius, Libra")},
    {TAROVEL_TR("SignTable", "Mithuna"), "Gemini", TAROVEL_TR("SignTable", "Mercury"),
     TAROVEL_TR("SignTable", "The Twins"), TAROVEL_TR("SignTable", "Air"), TAROVEL_TR("SignTable", "Green"),
     TAROVEL_TR("SignTable", "Mixed"), TAROVEL_TR("SignTable", "Female"), TAROVEL_TR("SignTable", "Night"),
     TAROVEL_TR("SignTable", "Barren"), TAROVEL_TR("SignTable", "Sudra"), TAROVEL_TR("SignTable", "Garbha"),
     TAROVEL_TR("SignTable", "Animal (Jeeva)"),
     TAROVEL_TR("SignTable", "Monday, Wednesday"), TAROVEL_TR("SignTable", "3, 7"), TAROVEL_TR("SignTable", "West"),
     TAROVEL_TR("SignTable", "Yellow, Purple, Blue"), TAROVEL_TR("SignTable", "Emerald"),
     TAROVEL_TR("SignTable", "Shoulders"), TAROVEL_TR("SignTable", "Even"),
     TAROVEL_TR("SignTable", "Aries, Leo, Libra, Sagittarius, Aquarius"),
     TAROVEL_TR("SignTable", "Taurus, Virgo, Capricorn")},
    {TAROVEL_TR("SignTable", "Kataka"), "Cancer", TAROVEL_TR("SignTable", "Moon"),
     TAROVEL_TR("SignTable", "The Crab"), TAROVEL_TR("SignTable", "Water"), TAROVEL_TR("SignTable", "Pink"),
     TAROVEL_TR("SignTable", "Movable"), TAROVEL_TR("SignTable", "Female"), TAROVEL_TR("SignTable", "Night"),
     TAROVEL_TR("SignTable", "Fruitful"), TAROVEL_TR("SignTable", "Brahmana"), TAROVEL_TR("SignTable", "Dwara"),
     TAROVEL_TR("SignTable", "Mineral (Dhatu)"),
     TAROVEL_TR("SignTable", "Monday, Thursday"), TAROVEL_TR("SignTable", "2, 7, 9"),
     TAROVEL_TR("SignTable", "North"), TAROVEL_TR("SignTable", "White, Red, Yellow"),
     TAROVEL_TR("SignTable", "Pearl"),
     TAROVEL_TR("SignTable", "Chest"), TAROVEL_TR("SignTable", "Even"),
     TAROVEL_TR("SignTable", "Virgo, Scorpio, Capricorn, Pisces, Taurus"),
     TAROVEL_TR("SignTable", "Aries, Leo, Sagittarius")},
    {TAROVEL_TR("SignTable", "Simha"), "Leo", TAROVEL_TR("SignTable", "Sun"), TAROVEL_TR("SignTable", "The Lion"),
     TAROVEL_TR("SignTable", "Fire"), TAROVEL_TR("SignTable", "White"),
     TAROVEL_TR("SignTable", "Fixed"), TAROVEL_TR("SignTable", "Male"), TAROVEL_TR("SignTable", "Day"),
     TAROVEL_TR("SignTable", "Barren"), TAROVEL_TR("SignTable", "Kshatriya"), TAROVEL_TR("SignTable", "Bahya"),
     TAROVEL_TR("SignTable", "Vegetable (Moola)"),
     TAROVEL_TR("SignTable", "Sunday, Monday"), TAROVEL_TR("SignTable", "1, 4, 5, 9"),
     TAROVEL_TR("SignTable", "East"), TAROVEL_TR("SignTable", "Orange, Red, Green"), TAROVEL_TR("SignTable", "Ruby"),
     TAROVEL_TR("SignTable", "Heart & Stomach"), TAROVEL_TR("SignTable", "Tall"),
     TAROVEL_TR("SignTable", "Libra, Sagittarius, Aquarius, Aries, Gemini"),
     TAROVEL_TR("SignTable", "Scorpio, Pisces, Cancer")},
    {TAROVEL_TR("SignTable", "Kanya"), "Virgo", TAROVEL_TR("SignTable", "Mercury"),
     TAROVEL_TR("SignTable", "The Virgin"), TAROVEL_TR("SignTable", "Earth"),
     TAROVEL_TR("SignTable", "Multicolored"),
     TAROVEL_TR("SignTable", "Mixed"), TAROVEL_TR("SignTable", "Female"), TAROVEL_TR("SignTable", "Day"),
     TAROVEL_TR("SignTable", "Barren"), TAROVEL_TR("SignTable", "Vaisya"), TAROVEL_TR("SignTable", "Garbha"),
     TAROVEL_TR("SignTable", "Animal (Jeeva)"),
     TAROVEL_TR("SignTable", "Wednesday, Friday"), TAROVEL_TR("SignTable", "2, 3, 5, 6"),
     TAROVEL_TR("SignTable", "South"), TAROVEL_TR("SignTable", "Green"), TAROVEL_TR("SignTable", "Emerald"),
     TAROVEL_TR("SignTable", "Abdomen"), TAROVEL_TR("SignTable", "Tall"),
     TAROVEL_TR("SignTable", "Scorpio, Capricorn, Pisces, Cancer"),
     TAROVEL_TR("SignTable", "Gemini, Aquarius, Libra")},
    {TAROVEL_TR("SignTable", "Thula"), "Libra", TAROVEL_TR("SignTable", "Venus"),
     TAROVEL_TR("SignTable", "The Balance"), TAROVEL_TR("SignTable", "Air"), TAROVEL_TR("SignTable", "Black"),
     TAROVEL_TR("SignTable", "Movable"), TAROVEL_TR("SignTable", "Male"), TAROVEL_TR("SignTable", "Day"),
     TAROVEL_TR("SignTable", "Semi-Fruitful"), TAROVEL_TR("SignTable", "Sudra"), TAROVEL_TR("SignTable", "Dwara"),
     TAROVEL_TR("SignTable", "Mineral (Dhatu)"),
     TAROVEL_TR("SignTable", "Friday, Wednesday, Thursday"), TAROVEL_TR("SignTable", "1, 2, 4"),
     TAROVEL_TR("SignTable", "West"), TAROVEL_TR("SignTable", "White, Green, Yellow"),
     TAROVEL_TR("SignTable", "Diamond"),
     TAROVEL_TR("SignTable", "Lower Abdomen & Groin"), TAROVEL_TR("SignTable", "Tall"),
     TAROVEL_TR("SignTable", "Sagittarius, Aquarius, Aries, Gemini, Leo"),
     TAROVEL_TR("SignTable", "Taurus, Virgo, Capricorn")},
    {TAROVEL_TR("SignTable", "Vrischika"), "Scorpio", TAROVEL_TR("SignTable", "Mars"),
     TAROVEL_TR("SignTable", "The Scorpion"), TAROVEL_TR("SignTable", "Water"),
     TAROVEL_TR("SignTable", "Reddish Brown"),
     TAROVEL_TR("SignTable", "Fixed"), TAROVEL_TR("SignTable", "Female"), TAROVEL_TR("SignTable", "Day"),
     TAROVEL_TR("SignTable", "Fruitful"), TAROVEL_TR("SignTable", "Brahmana"), TAROVEL_TR("SignTable", "Bahya"),
     TAROVEL_TR("SignTable", "Vegetable (Moola)"),
     TAROVEL_TR("SignTable", "Monday, Tuesday, Thursday"), TAROVEL_TR("SignTable", "3, 7, 9"),
     TAROVEL_TR("SignTable", "North"), TAROVEL_TR("SignTable", "Brown, Red, Yellow, White"),
     TAROVEL_TR("SignTable", "Coral"),
     TAROVEL_TR("SignTable", "External Genitalia"), TAROVEL_TR("SignTable", "Tall"),
     TAROVEL_TR("SignTable", "Capricorn, Pisces, Taurus, Cancer, Virgo"),
     TAROVEL_TR("SignTable", "Aries, Leo, Sagittarius")},
    {TAROVEL_TR("SignTable", "Dhanus"), "Sagittarius", TAROVEL_TR("SignTable", "Jupiter"),
     TAROVEL_TR("SignTable", "The Archer"), TAROVEL_TR("SignTable", "Fire"),
     TAROVEL_TR("SignTable", "Yellowish brown"),
     TAROVEL_TR("SignTable", "Mixed"), TAROVEL_TR("SignTable", "Male"), TAROVEL_TR("SignTable", "Night"),
     TAROVEL_TR("SignTable", "Semi-Fruitful"), TAROVEL_TR("SignTable", "Kshatriya"),
     TAROVEL_TR("SignTable", "Garbha"), TAROVEL_TR("SignTable", "Animal (Jeeva)"),
     TAROVEL_TR("SignTable", "Sunday, Thursday"), TAROVEL_TR("SignTable", "3, 5, 6, 8"),
     TAROVEL_TR("SignTable", "East"), TAROVEL_TR("SignTable", "Yellow, Gray, Brown"),
     TAROVEL_TR("SignTable", "Yellow Sapphire"),
     TAROVEL_TR("SignTable", "Thighs"), TAROVEL_TR("SignTable", "Even"),
     TAROVEL_TR("SignTable", "Aquarius, Aries, Gemini, Leo, Libra"),
     TAROVEL_TR("SignTable", "Scorpio, Pisces, Cancer")},
    {TAROVEL_TR("SignTable", "Makara"), "Capricorn", TAROVEL_TR("SignTable", "Saturn"),
     TAROVEL_TR("SignTable", "The Crocodile"), TAROVEL_TR("SignTable", "Earth"),
     TAROVEL_TR("SignTable", "Multicolored"),
     TAROVEL_TR("SignTable", "Movable"), TAROVEL_TR("SignTable", "Female"), TAROVEL_TR("SignTable", "Night"),
     TAROVEL_TR("SignTable", "Barren"), TAROVEL_TR("SignTable", "Vaisya"), TAROVEL_TR("SignTable", "Dwara"),
     TAROVEL_TR("SignTable", "Mineral (Dhatu)"),
     TAROVEL_TR("SignTable", "Saturday, Wednesday"), TAROVEL_TR("SignTable", "6, 8, 9"),
     TAROVEL_TR("SignTable", "South"), TAROVEL_TR("SignTable", "Black, Blue"),
     TAROVEL_TR("SignTable", "Blue Sapphire"),
     TAROVEL_TR("SignTable", "Knees"), TAROVEL_TR("SignTable", "Even"),
     TAROVEL_TR("SignTable", "Pisces, Taurus, Cancer, Virgo, Scorpio"),
     TAROVEL_TR("SignTable", "Gemini, Aquarius, Libra")},
    {TAROVEL_TR("SignTable", "Kumbha"), "Aquarius", TAROVEL_TR("SignTable", "Saturn"),
     TAROVEL_TR("SignTable", "The Water Carrier"), TAROVEL_TR("SignTable", "Air"),
     TAROVEL_TR("SignTable", "Deep Brown"),
     TAROVEL_TR("SignTable", "Fixed"), TAROVEL_TR("SignTable", "Male"), TAROVEL_TR("SignTable", "Day"),
     TAROVEL_TR("SignTable", "Semi-Fruitful"), TAROVEL_TR("SignTable", "Sudra"), TAROVEL_TR("SignTable", "Bahya"),
     TAROVEL_TR("SignTable", "Vegetable (Moola)"),
     TAROVEL_TR("SignTable", "Thursday, Friday, Saturday"), TAROVEL_TR("SignTable", "2, 3, 7, 9"),
     TAROVEL_TR("SignTable", "West"), TAROVEL_TR("SignTable", "Blue, Black"),
     TAROVEL_TR("SignTable", "Blue Sapphire"),
     TAROVEL_TR("SignTable", "Calves"), TAROVEL_TR("SignTable", "Short"),
     TAROVEL_TR("SignTable", "Aquarius, Libra, Gemini"), TAROVEL_TR("SignTable", "Taurus, Virgo, Capricorn")},
    {TAROVEL_TR("SignTable", "Meena"), "Pisces", TAROVEL_TR("SignTable", "Jupiter"),
     TAROVEL_TR("SignTable", "The Double Fish"), TAROVEL_TR("SignTable", "Water"), TAROVEL_TR("SignTable", "Blue"),
     TAROVEL_TR("SignTable", "Mixed"), TAROVEL_TR("SignTable", "Female"), TAROVEL_TR("SignTable", "Day"),
     TAROVEL_TR("SignTable", "Fruitful"), TAROVEL_TR("SignTable", "Brahmana"), TAROVEL_TR("SignTable", "Garbha"),
     TAROVEL_TR("SignTable", "Animal (Jeeva)"),
     TAROVEL_TR("SignTable", "Thursday, Monday, Tuesday"), TAROVEL_TR("SignTable", "1, 3, 4"),
     TAROVEL_TR("SignTable", "North"), TAROVEL_TR("SignTable", "Pink, Cream"),
     TAROVEL_TR("SignTable", "Yellow Sapphire"),
     TAROVEL_TR("SignTable", "Feet"), TAROVEL_TR("SignTable", "Short"),
     TAROVEL_TR("SignTable", "Taurus, Cancer, Virgo, Scorpio, Capricorn"),
     TAROVEL_TR("SignTable", "Aries, Leo, Sagittarius")},
};;

// Builds SignRecord by position, so the argument order must follow SignRecord's members: the
// twenty short fields, then the five paragraphs of t, then the two compatibility lists. Each
// std::string member copies its text here.
SignRecord MakeRecord(const ShortFields& s, const detail::SignTexts& t) {
  return SignRecord{
      s.VedicName, s.EnglishName, s.RulingPlanet, s.Symbol, s.Element, s.SignColor,
      s.SignType, s.Gender, s.BestPeriodOfActivity, s.Fruitfulness, s.SignCaste,
      s.SignPosition, s.ConstituentCharacter, s.LuckyDays, s.LuckyNumbers,
      s.BestDirection, s.LuckyColors, s.LuckyGemstone, s.PartOfTheBody, s.Physique,
      t.Looks, t.Nature, t.CareerAndFinance, t.LoveAndDomesticLife, t.Health,
      s.CompatibleWith, s.NotCompatibleWith};
}

// Pairs row k of kShortFields with row k of detail::kSignTexts, so both must keep Aries first and
// the same sign order. The table is default-built and each slot is then assigned.
std::array<SignRecord, zodiac::kSignCount> MakeTable() {
  std::array<SignRecord, zodiac::kSignCount> table;
  for (std::size_t k = 0; k < table.size(); ++k) table[k] = MakeRecord(kShortFields[k], detail::kSignTexts[k]);
  return table;
}

// Length of the lookup key cut from the front of EnglishName.
constexpr std::size_t kKeyLength = 3;

}  // namespace

// Filled once by MakeTable when this file's statics are initialized and const afterwards, so the
// pointers FindSign returns stay valid for the whole run.
const std::array<SignRecord, zodiac::kSignCount> SignTable = MakeTable();

// Entries follow MakeRecord's order. The flag is true only for the five paragraphs, which
// ShownValue translates under "Reading" rather than "SignTable". Each label is kept in English and
// translated by ShownLabel.
constexpr std::array<SignField, kFieldCount> kSignFields = {{
    {"VedicName", TAROVEL_TR("SignTable", "Vedic name"), &SignRecord::VedicName, false},
    {"EnglishName", TAROVEL_TR("SignTable", "English name"), &SignRecord::EnglishName, false},
    {"RulingPlanet", TAROVEL_TR("SignTable", "Ruling planet"), &SignRecord::RulingPlanet, false},
    {"Symbol", TAROVEL_TR("SignTable", "Symbol"), &SignRecord::Symbol, false},
    {"Element", TAROVEL_TR("SignTable", "Element"), &SignRecord::Element, false},
    {"SignColor", TAROVEL_TR("SignTable", "Sign color"), &SignRecord::SignColor, false},
    {"SignType", TAROVEL_TR("SignTable", "Sign type"), &SignRecord::SignType, false},
    {"Gender", TAROVEL_TR("SignTable", "Gender"), &SignRecord::Gender, false},
    {"BestPeriodOfActivity", TAROVEL_TR("SignTable", "Best period of activity"), &SignRecord::BestPeriodOfActivity,
     false},
    {"Fruitfulness", TAROVEL_TR("SignTable", "Fruitfulness"), &SignRecord::Fruitfulness, false},
    {"SignCaste", TAROVEL_TR("SignTable", "Sign caste"), &SignRecord::SignCaste, false},
    {"SignPosition", TAROVEL_TR("SignTable", "Sign position"), &SignRecord::SignPosition, false},
    {"ConstituentCharacter", TAROVEL_TR("SignTable", "Constituent character"), &SignRecord::ConstituentCharacter,
     false},
    {"LuckyDays", TAROVEL_TR("SignTable", "Lucky days"), &SignRecord::LuckyDays, false},
    {"LuckyNumbers", TAROVEL_TR("SignTable", "Lucky numbers"), &SignRecord::LuckyNumbers, false},
    {"BestDirection", TAROVEL_TR("SignTable", "Best direction"), &SignRecord::BestDirection, false},
    {"LuckyColors", TAROVEL_TR("SignTable", "Lucky colors"), &SignRecord::LuckyColors, false},
    {"LuckyGemstone", TAROVEL_TR("SignTable", "Lucky gemstone"), &SignRecord::LuckyGemstone, false},
    {"PartOfTheBody", TAROVEL_TR("SignTable", "Part of the body"), &SignRecord::PartOfTheBody, false},
    {"Physique", TAROVEL_TR("SignTable", "Physique"), &SignRecord::Physique, false},
    {"Looks", TAROVEL_TR("SignTable", "Looks"), &SignRecord::Looks, true},
    {"Nature", TAROVEL_TR("SignTable", "Nature"), &SignRecord::Nature, true},
    {"CareerAndFinance", TAROVEL_TR("SignTable", "Career and finance"), &SignRecord::CareerAndFinance, true},
    {"LoveAndDomesticLife", TAROVEL_TR("SignTable", "Love and domestic life"), &SignRecord::LoveAndDomesticLife, true},
    {"Health", TAROVEL_TR("SignTable", "Health"), &SignRecord::Health, true},
    {"CompatibleWith", TAROVEL_TR("SignTable", "Compatible with"), &SignRecord::CompatibleWith, false},
    {"NotCompatibleWith", TAROVEL_TR("SignTable", "Not compatible with"), &SignRecord::NotCompatibleWith, false},
}};

// Linear search over the twelve rows, case-sensitive: "Sag" returns the Sagittarius row, while
// "sag" or an empty text returns nullptr.
const SignRecord* FindSign(std::string_view abbreviation) {
  // the key is cut from the name; the abbreviation is compared whole, so
  // "Aries" or "ari" never match
  for (const SignRecord& row : SignTable) {
    if (std::string_view(row.EnglishName).substr(0, kKeyLength) == abbreviation) return &row;
  }
  return nullptr;
}

// Looks the English label up in the SignTable context on every call; nothing is cached here.
std::string ShownLabel(const SignField& field) { return i18n::Tr("SignTable", field.label); }

std::string ShownValue(const SignRecord& sign, const SignField& field) {
  // Reads the member through the field's pointer-to-member; for example, &SignRecord::Element
  // gives "Fire" for Aries.
  const std::string& value = sign.*field.member;
  // The English name and any empty value skip the lookup and come back as stored.
  if (field.member == &SignRecord::EnglishName || value.empty()) return value;
  return i18n::Tr(field.descriptive ? "Reading" : "SignTable", value);
}

// For callers holding only a member pointer: finds that member's entry in kSignFields to learn its
// context. A member with no entry comes back untranslated.
std::string ShownValue(const SignRecord& sign, std::string SignRecord::*member) {
  for (const SignField& field : kSignFields)
    if (field.member == member) return ShownValue(sign, field);
  return sign.*member;
}

void LoadLagnaInformation(std::string_view abbreviation, SignRecord& currentSign) {
  // An unknown abbreviation leaves currentSign as it was, so the caller keeps its previous sign. A
  // match copies the whole record.
  if (const SignRecord* row = FindSign(abbreviation)) currentSign = *row;
}

}  // namespace signs
