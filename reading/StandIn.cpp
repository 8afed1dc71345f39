#include "reading/StandIn.h"

#include "engine/Utf8.h"

namespace reading {

namespace {

constexpr char32_t kHighestKept = 170;  // the last code EncodeLine can shift

// Runs of characters, one stand-in character each, '?' for none: the Latin
// letters with diacritics of Latin-1, Latin Extended-A and Additional (IAST,
// Vietnamese), the few of Extended-B that names use, and typographic marks.
struct Run {
  char32_t first, last;
  std::string_view standIns;
};
constexpr Run kRuns[] = {
    {0x00AB, 0x00BF, "\"??????23'??.,1o\"????"},  // « ... ¿
    {0x00C0, 0x00FF, "AAAAAA?CEEEEIIIIDNOOOOOxOUUUUY??aaaaaa?ceeeeiiiidnooooo?ouuuuy?y"},
    {0x0100, 0x017F, "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlL"
             "lLlNnNnNn?NnOoOoOo??RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs"},
    {0x01A0, 0x01B0, "Oo?????????????Uu"},  // Ơ ơ ... Ư ư
    {0x01CD, 0x01DC, "AaIiOoUuUuUuUuUu"},   // Ǎ ǎ ... Ǜ ǜ
    {0x0218, 0x021B, "SsTt"},               // Ș ș Ț ț
    {0x1E00, 0x1EFF, "AaBbBbBbCcDdDdDdDdDdEeEeEeEeEeFfGgHhHhHhHhHhIiIiKkKkKkLlLlLlLlMm"
             "MmMmNnNnNnNnOoOoOoOoPpPpRrRrRrRrSsSsSsSsSsTtTtTtTtUuUuUuUuUuVvVv"
             "WwWwWwWwWwXxXxYyZzZzZzhtwyasss??AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEe"
             "EeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy??????"},
    {0x2000, 0x200A, "           "},        // the typographic spaces
    {0x2010, 0x201F, "------?\?'','\"\"\"\""},  // dashes, curly quotes
    {0x202F, 0x202F, " "},                 // narrow no-break space
};
constexpr bool RunsAreWhole() {
  for (const Run& run : kRuns)
    if (run.standIns.size() != run.last - run.first + 1) return false;
  return true;
}
static_assert(RunsAreWhole(), "a run has one stand-in for each of its characters");

// Those that stand for more than one letter, or for nothing at all.
struct Spelled {
  char32_t code;
  std::string_view standIn;
};
constexpr Spelled kSpelled[] = {
    {0x00AD, ""},   {0x00C6, "AE"}, {0x00DE, "Th"}, {0x00DF, "ss"}, {0x00E6, "ae"}, {0x00FE, "th"},
    {0x0132, "IJ"}, {0x0133, "ij"}, {0x0149, "'n"}, {0x0152, "OE"}, {0x0153, "oe"}, {0x1E9E, "SS"},
};

// Combining marks (a letter written as e and U+0301 stands in as "e"), the
// joiners and direction marks, variation selectors and skin tones: nothing
// of their own to show.
struct Range {
  char32_t first, last;
};
constexpr Range kLeftOut[] = {{0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F},
                              {0x2060, 0x2064}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
                              {0xFEFF, 0xFEFF}, {0x1F3FB, 0x1F3FF}, {0xE0100, 0xE01EF}};

void AppendStandIn(std::string& out, char32_t code) {
  for (const Spelled& s : kSpelled)
    if (s.code == code) {
      out += s.standIn;
      return;
    }
  for (const Range& r : kLeftOut)
    if (code >= r.first && code <= r.last) return;
  for (const Run& run : kRuns)
    if (code >= run.first && code <= run.last) {
      out.push_back(run.standIns[code - run.first]);
      return;
    }
  out.push_back('?');
}

}  // namespace

std::string StandIn(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const engine::Utf8Char c = engine::DecodeUtf8(utf8, i);
    if (!c.valid)
      out.push_back('?');
    else if (c.code <= kHighestKept)
      out.push_back(static_cast<char>(c.code));
    else
      AppendStandIn(out, c.code);
    i += c.length;
  }
  return out;
}

}  // namespace reading
