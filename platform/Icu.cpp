// ICU's transliteration, opened when a name in an Indian script is first
// searched rather than linked (lazy/LazyLibrary.h). Qt loads the same
// library for itself, so these are functions of our own names that look up
// ICU's by its versioned names ("utrans_openU_72"): defining ICU's own names
// here, as the other forwarders do, would stand in for Qt's calls too. Where
// the library cannot be opened nothing is transliterated.
#include "platform/Icu.h"

#include <unicode/utrans.h>

#include "lazy/LazyLibrary.h"

namespace platform::icu {

namespace {

lazy::Library kIcu(TAROVEL_ICU_I18N_SONAME);

// ICU's symbol for one of its functions: the header's renaming macro spelled out.
#define TAROVEL_ICU_STRING(name) #name
#define TAROVEL_ICU_SYMBOL(name) TAROVEL_ICU_STRING(name)

}  // namespace

Transliterator* Open(const char16_t* id, int length) {
  static const auto real = kIcu.Function<decltype(&utrans_openU)>(TAROVEL_ICU_SYMBOL(utrans_openU));
  if (!real) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  UParseError where;
  UTransliterator* opened = real(id, length, UTRANS_FORWARD, nullptr, 0, &where, &status);
  if (U_FAILURE(status)) return nullptr;
  return reinterpret_cast<Transliterator*>(opened);
}

void Close(Transliterator* transliterator) {
  if (!transliterator) return;  // nothing was opened, nor need ICU be now
  static const auto real = kIcu.Function<decltype(&utrans_close)>(TAROVEL_ICU_SYMBOL(utrans_close));
  if (real) real(reinterpret_cast<UTransliterator*>(transliterator));
}

bool Transliterate(Transliterator* transliterator, std::u16string& text) {
  static const auto real =
      kIcu.Function<decltype(&utrans_transUChars)>(TAROVEL_ICU_SYMBOL(utrans_transUChars));
  if (!real || !transliterator || text.size() > kLongest) return false;
  const std::size_t size = text.size();
  // Latin letters with their accents take more room than the letters they
  // stand for: asked again with twice the room while ICU wants more.
  for (std::size_t room = size * 4 + 16; room <= kLongest * 16; room *= 2) {
    std::u16string buffer(text);
    buffer.resize(room);
    int32_t length = static_cast<int32_t>(size);
    int32_t limit = length;
    UErrorCode status = U_ZERO_ERROR;
    real(reinterpret_cast<UTransliterator*>(transliterator), buffer.data(), &length,
         static_cast<int32_t>(room), 0, &limit, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) continue;
    if (U_FAILURE(status) || length < 0 || static_cast<std::size_t>(length) > room) return false;
    buffer.resize(static_cast<std::size_t>(length));
    text = std::move(buffer);
    return true;
  }
  return false;
}

}  // namespace platform::icu
