/*
 * Keeps one process-wide translator in a function-local static and sends every lookup through it;
 * when none is installed, each text comes back as its source. Arg fills numbered placeholders in
 * one left-to-right pass.
 */
#include "i18n/Translate.h"

#include <utility>

namespace i18n {
namespace {

Translator& Installed() {
  static Translator translator;
  return translator;
}

}  // namespace

void SetTranslator(Translator translator) { Installed() = std::move(translator); }

std::string Tr(const char* context, const char* source) {
  const Translator& translator = Installed();
  return translator ? translator(context, source) : std::string(source);
}

std::string Tr(const char* context, std::string_view source) {
  // Skips the copy into a terminated string when nothing would translate it.
  if (!Installed()) return std::string(source);
  return Tr(context, std::string(source).c_str());  // the translator takes a terminated text
}

bool Translating() { return static_cast<bool>(Installed()); }

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args) {
  const auto digit = [&pattern](std::size_t at) { return at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9'; };
  std::string text;
  text.reserve(pattern.size());
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t percent = pattern.find('%', at);
    // When no % remains, percent is npos and substr takes the rest of the pattern.
    text.append(pattern.substr(at, percent - at));
    if (percent == std::string_view::npos) break;
    // one or two digits, as Qt reads them
    std::size_t end = percent + 1, n = 0;
    while (end < percent + 3 && digit(end)) n = n * 10 + static_cast<std::size_t>(pattern[end++] - '0');
    if (n >= 1 && n <= args.size()) {
      text.append(args.begin()[n - 1]);
    } else {
      // An unmatched placeholder keeps its %, and scanning resumes at its digits: "%12" with three
      // args stays "%12".
      end = percent + 1;
      text.push_back('%');
    }
    at = end;
  }
  return text;
}

}  // namespace i18n
