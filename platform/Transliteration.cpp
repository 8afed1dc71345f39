#include "platform/Transliteration.h"

#include <QRegularExpression>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/Atlas.h"
#include "platform/Icu.h"

namespace platform {

namespace {

// The nine scripts share one layout of 128 code points each, from
// Devanagari's U+0900 to Malayalam's U+0D7F; a letter's place in its block
// says what kind of letter it is.
constexpr char16_t kFirstIndian = 0x0900;
constexpr char16_t kLastIndian = 0x0D7F;

enum class Kind { Other, Modifier, Vowel, Consonant, Nukta, VowelSign, Virama, Joiner };

Kind KindOf(char16_t c) {
  if (c == 0x200C || c == 0x200D) return Kind::Joiner;  // ZWNJ, ZWJ: they only shape the letters
  if (c < kFirstIndian || c > kLastIndian) return Kind::Other;
  const int at = (c - kFirstIndian) % 0x80;
  if (at >= 0x01 && at <= 0x03) return Kind::Modifier;  // candrabindu, anusvara, visarga
  if ((at >= 0x04 && at <= 0x14) || at == 0x60 || at == 0x61) return Kind::Vowel;
  if ((at >= 0x15 && at <= 0x39) || (at >= 0x58 && at <= 0x5F) || (at >= 0x7A && at <= 0x7F)) return Kind::Consonant;
  if (at == 0x3C) return Kind::Nukta;
  if ((at >= 0x3A && at <= 0x3B) || (at >= 0x3E && at <= 0x4C) || (at >= 0x4E && at <= 0x57) || at == 0x62 ||
      at == 0x63)
    return Kind::VowelSign;
  if (at == 0x4D) return Kind::Virama;
  return Kind::Other;
}

// A syllable of a word: its consonants, and the vowel they carry.
struct Syllable {
  enum class Vowel { Inherent, Sign, Own, None };  // None: ended by a virama
  std::size_t consonantEnd = 0;  // where the inherent vowel would be silenced
  int consonants = 0;            // 0 for a vowel letter of its own
  Vowel vowel = Vowel::Inherent;
  bool nasal = false;            // an anusvara, candrabindu or visarga after it
  bool silenced = false;
  bool Voiced() const { return vowel != Vowel::None && !silenced; }
};

// The syllables of the word at [from, to) of `text`.
std::vector<Syllable> Syllables(const std::u16string& text, std::size_t from, std::size_t to) {
  std::vector<Syllable> syllables;
  const auto kind = [&](std::size_t i) { return i < to ? KindOf(text[i]) : Kind::Other; };
  std::size_t i = from;
  while (i < to) {
    const Kind k = kind(i);
    if (k == Kind::Consonant || k == Kind::Vowel) {
      Syllable s;
      ++i;
      if (k == Kind::Vowel) {
        s.vowel = Syllable::Vowel::Own;
      } else {
        s.consonants = 1;
        for (;;) {
          while (kind(i) == Kind::Nukta || kind(i) == Kind::Joiner) ++i;
          if (kind(i) == Kind::Virama && kind(i + 1) == Kind::Consonant) {
            i += 2;
            ++s.consonants;
          } else if (kind(i) == Kind::Virama && kind(i + 1) == Kind::Joiner && kind(i + 2) == Kind::Consonant) {
            i += 3;
            ++s.consonants;
          } else {
            break;
          }
        }
        s.consonantEnd = i;
        if (kind(i) == Kind::Virama) {
          s.vowel = Syllable::Vowel::None;
          ++i;
        } else if (kind(i) == Kind::VowelSign) {
          s.vowel = Syllable::Vowel::Sign;
        }
      }
      while (kind(i) == Kind::VowelSign || kind(i) == Kind::Nukta) ++i;
      while (kind(i) == Kind::Modifier) {
        s.nasal = true;
        ++i;
      }
      syllables.push_back(s);
    } else {
      ++i;  // a stray mark
    }
  }
  return syllables;
}

// Hindi leaves the inherent vowel unsaid at a word's end and between a
// vowel and consonant on the left and a consonant and vowel on the right
// (VC_CV), decided from the end of the word backwards: प्रयागराज is
// "prayāgrāj". A vowel before a nasal, and one among clusters, stays.
void Silence(std::vector<Syllable>& syllables) {
  const std::size_t n = syllables.size();
  if (n < 2) return;
  for (std::size_t k = n - 1; k >= 1; --k) {
    Syllable& s = syllables[k];
    if (s.vowel != Syllable::Vowel::Inherent || s.nasal) continue;
    if (k == n - 1) {
      s.silenced = true;
      continue;
    }
    const Syllable& before = syllables[k - 1];
    const Syllable& after = syllables[k + 1];
    s.silenced = s.consonants == 1 && before.Voiced() && !before.nasal && after.consonants == 1 && after.Voiced();
  }
}

// `text` with a virama where Hindi leaves the inherent vowel unsaid.
std::u16string WithSilentVowels(const std::u16string& text) {
  std::vector<std::size_t> viramas;
  for (std::size_t i = 0; i < text.size();) {
    if (KindOf(text[i]) != Kind::Consonant && KindOf(text[i]) != Kind::Vowel) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && KindOf(text[end]) != Kind::Other) ++end;
    std::vector<Syllable> syllables = Syllables(text, i, end);
    Silence(syllables);
    for (const Syllable& s : syllables)
      if (s.silenced) viramas.push_back(s.consonantEnd);
    i = end;
  }
  std::u16string result = text;
  for (auto at = viramas.rbegin(); at != viramas.rend(); ++at) {
    // the script's own virama, in the block of the consonant before it
    const char16_t block = static_cast<char16_t>((result[*at - 1] - kFirstIndian) / 0x80 * 0x80 + kFirstIndian);
    result.insert(*at, 1, static_cast<char16_t>(block + 0x4D));
  }
  return result;
}

// ICU's one transliterator, made on first use and kept; one caller at a time.
class Latin {
 public:
  ~Latin() { icu::Close(transliterator_); }

  bool Of(std::u16string& text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!opened_) {
      opened_ = true;
      constexpr char16_t kId[] = u"Any-Latin";
      transliterator_ = icu::Open(kId, static_cast<int>(std::size(kId) - 1));
    }
    return icu::Transliterate(transliterator_, text);
  }

 private:
  std::mutex mutex_;
  bool opened_ = false;
  icu::Transliterator* transliterator_ = nullptr;
};

Latin& TheLatin() {
  static Latin latin;
  return latin;
}

// Whether `text` holds letters of the script whose block starts at `block`.
bool HasLettersOf(const QString& text, char16_t block) {
  return std::any_of(text.begin(), text.end(),
                     [block](QChar c) { return c.unicode() >= block && c.unicode() < block + 0x80; });
}
constexpr char16_t kBengali = 0x0980;
constexpr char16_t kOriya = 0x0B00;
constexpr char16_t kTamil = 0x0B80;
constexpr char16_t kMalayalam = 0x0D00;

// Tamil writes k and g, t and d, p and b alike, and says them voiced after a
// nasal and between vowels: மும்பை is "mumpai" letter for letter, Mumbai said.
void VoiceAsTamilSays(QString& text) {
  static const struct {
    QRegularExpression pattern;
    QString voiced;
  } kRules[] = {
      {QRegularExpression(QStringLiteral(u"(?<=[ṅñṇnṉm])k")), QStringLiteral("g")},
      {QRegularExpression(QStringLiteral(u"(?<=[ṅñṇnṉm])c")), QStringLiteral("j")},
      {QRegularExpression(QStringLiteral(u"(?<=[ṅñṇnṉm])ṭ")), QStringLiteral(u"ḍ")},
      {QRegularExpression(QStringLiteral(u"(?<=[ṅñṇnṉm])t")), QStringLiteral("d")},
      {QRegularExpression(QStringLiteral(u"(?<=[ṅñṇnṉm])p")), QStringLiteral("b")},
      {QRegularExpression(QStringLiteral(u"(?<=[aāiīuūeēoō])k(?=[aāiīuūeēoō])")), QStringLiteral("g")},
      {QRegularExpression(QStringLiteral(u"(?<=[aāiīuūeēoō])ṭ(?=[aāiīuūeēoō])")), QStringLiteral(u"ḍ")},
      {QRegularExpression(QStringLiteral(u"(?<=[aāiīuūeēoō])t(?=[aāiīuūeēoō])")), QStringLiteral("d")},
      {QRegularExpression(QStringLiteral(u"(?<=[aāiīuūeēoō])p(?=[aāiīuūeēoō])")), QStringLiteral("b")},
  };
  for (const auto& rule : kRules) text.replace(rule.pattern, rule.voiced);
}

// ISO 15919 as English spells Indian names, then folded; `original` is the
// text before ICU, whose script decides a little of it.
QString AsEnglishSpells(const std::u16string& latin, const QString& original) {
  QString text = QString::fromStdU16String(latin).normalized(QString::NormalizationForm_C);
  if (HasLettersOf(original, kTamil)) VoiceAsTamilSays(text);
  if (HasLettersOf(original, kMalayalam)) {
    // ICU writes Malayalam's two-part vowel signs as their parts: കൊ "keā", not "ko"
    text.replace(QStringLiteral(u"ēā"), QStringLiteral(u"ō"));
    text.replace(QStringLiteral(u"eā"), QStringLiteral("o"));
  }
  // गांव, गाँव at a word's end: "gaon", as in Gurgaon and Malegaon
  static const QRegularExpression village(QStringLiteral(u"ā(?:n|ṁ|ṅ|m\u0310)v\\b"));
  text.replace(village, QStringLiteral("aon"));
  text.replace(QStringLiteral(u"r\u0325\u0304"), QStringLiteral("ri"));  // ॠ
  text.replace(QStringLiteral(u"r\u0325"), QStringLiteral("ri"));        // ऋ
  text.replace(QStringLiteral(u"l\u0325"), QStringLiteral("li"));        // ऌ
  for (const char16_t* sh : {u"ś", u"ṣ"}) text.replace(QString::fromUtf16(sh), QStringLiteral("sh"));
  return FoldForSearch(text);
}

// The spelling with every short a, which ISO 15919 writes for the inherent
// vowel (the long one is ā), as an o.
QString InherentO(const std::u16string& latin, const QString& original) {
  std::u16string o = QString::fromStdU16String(latin).normalized(QString::NormalizationForm_C).toStdU16String();
  std::replace(o.begin(), o.end(), u'a', u'o');
  return AsEnglishSpells(o, original);
}

}  // namespace

bool HasIndianLetters(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    const Kind k = KindOf(c.unicode());
    return k == Kind::Consonant || k == Kind::Vowel;
  });
}

QStringList LatinSpellings(const QString& text) {
  if (!HasIndianLetters(text)) return {};
  // NFC: a nukta letter typed as two code points is one letter to ICU too
  std::u16string full = text.normalized(QString::NormalizationForm_C).toStdU16String();
  std::u16string silent = WithSilentVowels(full);
  // Bengali and Oriya say their inherent vowel as an o, and English often
  // spells it so: কলকাতা is Kolkata
  const bool inherentO = HasLettersOf(text, kBengali) || HasLettersOf(text, kOriya);
  QStringList spellings;
  for (std::u16string* spelling : {&full, &silent}) {
    if (!TheLatin().Of(*spelling)) return {};
    for (const QString& folded : {AsEnglishSpells(*spelling, text), inherentO ? InherentO(*spelling, text) : QString()})
      if (!folded.isEmpty() && !spellings.contains(folded)) spellings << folded;
  }
  return spellings;
}

QString SoundKey(const QString& folded) {
  QString text = folded;
  text.replace(QStringLiteral("ee"), QStringLiteral("i"));
  text.replace(QStringLiteral("oo"), QStringLiteral("u"));
  text.replace(QStringLiteral("au"), QStringLiteral("o"));
  const auto vowel = [](QChar c) { return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u'; };
  const auto letter = [](QChar c) { return c.isLetter(); };
  QString key;
  key.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    const QChar before = i > 0 ? text.at(i - 1) : QChar();
    const bool last = i + 1 == text.size() || !letter(text.at(i + 1));
    QChar out = c;
    if (c == u'h' && letter(before) && !vowel(before)) continue;  // kh, sh, th: aspirates as plain
    if (c == u'e' && last && i >= 3 && letter(text.at(i - 3))) continue;  // Indore, Pune: the e is silent
    switch (c.unicode()) {
      case u'c': case u'q': out = u'k'; break;
      case u'w': out = u'v'; break;
      case u'z': out = u'j'; break;
      default: break;
    }
    if (!key.isEmpty() && key.back() == out && letter(out)) continue;  // Calcutta as Calcuta
    key += out;
  }
  return key;
}

}  // namespace platform
