// The few calls of ICU's transliteration the atlas makes, through the
// library opened on the first of them (platform/Icu.cpp). Plain C++.
#pragma once

#include <cstddef>
#include <string>

namespace platform::icu {

struct Transliterator;

// ICU's transliterator `id` ("Any-Latin"); null where ICU cannot be opened
// or has no such transliterator. Close it with Close.
Transliterator* Open(const char16_t* id, int length);
void Close(Transliterator* transliterator);

// The longest text transliterated, in UTF-16 units: a place's name is far shorter.
inline constexpr std::size_t kLongest = 256;

// Transliterates `text` in place; false (and `text` as it was) where it
// cannot: no transliterator, a text longer than kLongest, or ICU's failure.
// One transliterator is not to be used by two threads at once.
bool Transliterate(Transliterator* transliterator, std::u16string& text);

}  // namespace platform::icu
