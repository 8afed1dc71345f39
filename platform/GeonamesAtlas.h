// The atlas of Debian's libgeonames: about 24,000 cities of 15,000 people or
// more, each with state, country, coordinates and IANA time zone.
#pragma once

#include <optional>

#include "platform/Atlas.h"

namespace platform {

// Reads every city from the library on first use and searches its own index:
// the library's own query costs tens of milliseconds, too slow for typing.
// Names come in the library's translation for the process's locale (English
// in the C locale).
class GeonamesAtlas final : public Atlas {
 public:
  std::vector<Place> Suggest(const QString& typed, int limit) override;
  std::vector<Place> Find(const QString& query) override;
  void Prepare() override { Load(); }

  // Reads the places now rather than on the first query (to keep that first
  // keystroke quick). Returns how many there are.
  std::size_t Load();

 private:
  std::optional<PlaceIndex> index_;
};

}  // namespace platform
