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
  if (!Installed()) return std::string(source);
  return Tr(context, std::string(source).c_str());  // the translator takes a terminated text
}

bool Translating() { return static_cast<bool>(Installed()); }

}  // namespace i18n
