// The character shift of a saved reading's lines, and the 8-bit code page
// (Latin-1) the file is written in. Plain C++; strings here are byte strings
// unless a name says UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace reading {

// Each byte plus 85; a byte above 170 has no code left and is dropped.
std::string EncodeLine(std::string_view plain);

// Each byte minus 85; a byte below 85 cannot have come from EncodeLine and
// is dropped.
std::string DecodeLine(std::string_view encoded);

// UTF-8 to Latin-1: a character above U+00FF becomes "?", and so does every
// malformed sequence (one "?" for each maximal ill-formed part).
std::string Utf8ToLatin1(std::string_view utf8);

// Latin-1 to UTF-8; every byte is a character, so this cannot fail.
std::string Latin1ToUtf8(std::string_view latin1);

}  // namespace reading
