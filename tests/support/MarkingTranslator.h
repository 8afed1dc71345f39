// A translator for tests that marks every text it is asked for with its
// context, "Rohini" in "Nakshatra" becoming "{Nakshatra:Rohini}": a test sees
// which texts were looked up, in which context, and which were not. A
// pattern's placeholders stay outside the marks ("%1, pada %2" becomes
// "%1{Report:, pada }%2"), so a piece put into it that was never looked up
// shows as unmarked. English comes back when it goes.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "i18n/Translate.h"

namespace support {

class MarkingTranslator {
 public:
  MarkingTranslator() {
    i18n::SetTranslator([this](const char* context, const char* source) {
      ++lookups_;
      return Marked(context, source);
    });
  }
  ~MarkingTranslator() { i18n::SetTranslator(nullptr); }
  MarkingTranslator(const MarkingTranslator&) = delete;
  MarkingTranslator& operator=(const MarkingTranslator&) = delete;

  int lookups() const { return lookups_; }

 private:
  static std::string Marked(const std::string& context, std::string_view source) {
    std::string marked, run;
    const auto flush = [&] {
      if (!run.empty()) marked += "{" + context + ":" + run + "}";
      run.clear();
    };
    for (std::size_t at = 0; at < source.size(); ++at) {
      if (source[at] == '%' && at + 1 < source.size() && source[at + 1] >= '1' && source[at + 1] <= '9') {
        flush();
        marked += source.substr(at, 2);
        ++at;
      } else {
        run += source[at];
      }
    }
    flush();
    return marked;
  }

  int lookups_ = 0;
};

// The words of Latin letters in `text` that lie outside every mark, each
// once: none when every word came through a lookup.
inline std::set<std::string> UnmarkedWords(std::string_view text) {
  std::set<std::string> words;
  std::string word;
  int depth = 0;
  for (const char c : text) {
    if (c == '{') ++depth;
    if (c == '}' && depth > 0) --depth;
    if (depth == 0 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
      word += c;
    } else if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  }
  if (!word.empty()) words.insert(word);
  return words;
}

}  // namespace support
