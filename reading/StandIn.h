// The readable stand-in of a name that the line codec cannot hold as it is.
// Plain C++.
#pragma once

#include <string>
#include <string_view>

namespace reading {

// The name (UTF-8) as Latin-1 bytes that EncodeLine keeps (codes up to 170):
// every such character as it is, a Latin letter with diacritics as its base
// letter or letters (é to "e", ß to "ss", Nguyễn to "Nguyen"), a combining
// mark left out, a curly quote or a dash as its plain one, anything else
// (other scripts, emoji) and every malformed sequence as "?". A name of such
// characters only comes back byte for byte as Utf8ToLatin1 gives it.
std::string StandIn(std::string_view utf8);

}  // namespace reading
