// Reading UTF-8 one character at a time, strictly: no overlong forms, no
// surrogates, nothing past U+10FFFF. Plain C++.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

struct Utf8Char {
  bool valid = false;
  char32_t code = 0;       // the code point, when valid
  std::size_t length = 0;  // the bytes read: the whole character, or the
                           // broken sequence (its lead and the continuation
                           // bytes that fitted; at least 1)
};

// The character that starts at text[at] (at < text.size()).
Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

}  // namespace engine
