// A test double of the atlas: places given in code, and a record of what it
// was asked.
#pragma once

#include "platform/Atlas.h"

namespace platform {

// An atlas over places given in code, recording what it was asked (tests).
class MemoryAtlas final : public Atlas {
 public:
  MemoryAtlas() = default;
  explicit MemoryAtlas(std::vector<Place> places) : index_(std::move(places)) {}
  void SetPlaces(std::vector<Place> places) { index_ = PlaceIndex(std::move(places)); }

  std::vector<Place> Suggest(const QString& typed, int limit) override;
  std::vector<Place> Find(const QString& query) override;

  std::vector<QString> suggested;  // each text Suggest was asked for
  std::vector<QString> found;      // each text Find was asked for

 private:
  PlaceIndex index_;
};

}  // namespace platform
