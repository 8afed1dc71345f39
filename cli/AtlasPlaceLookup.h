// --place answered from the offline atlas and the zone data (Qt Core).
#pragma once

#include "cli/PlaceLookup.h"

namespace platform {
class Atlas;
}

namespace cli {

class AtlasPlaceLookup final : public PlaceLookup {
 public:
  explicit AtlasPlaceLookup(platform::Atlas& atlas) : atlas_(atlas) {}
  PlaceLookupResult Look(const std::string& query, int year, int month, int day, int hour, int minute,
                         std::size_t maxCandidates) override;
  void SetLanguage(const std::string& code) override;

 private:
  platform::Atlas& atlas_;
};

}  // namespace cli
