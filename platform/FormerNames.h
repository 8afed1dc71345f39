// Former and other common names of places in the atlas ("Bombay" for
// Mumbai, "Thiruvananthapuram" for the atlas's Trivandrum): the names people
// still write in birth records.
#pragma once

#include <span>

namespace platform {

struct FormerName {
  const char* name;                   // "Bombay"
  const char* city;                   // the atlas's place, in English: "Mumbai"
  const char* state;
  const char* country;
  double latitude, longitude;         // the atlas's own coordinates of that place
};

// The table. A name points at its place by the place's coordinates, since
// the atlas gives its names in the language of the process's locale.
std::span<const FormerName> FormerNames();

}  // namespace platform
