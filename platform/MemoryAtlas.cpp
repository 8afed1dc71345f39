/*
 * Answers each query from the index of the places it was given, after recording the text in
 * suggested or found.
 */
#include "platform/MemoryAtlas.h"

namespace platform {

std::vector<Place> MemoryAtlas::Suggest(const QString& typed, int limit) {
  suggested.push_back(typed);
  return index_.Suggest(typed, limit);
}

std::vector<Place> MemoryAtlas::Find(const QString& query) {
  found.push_back(query);
  return index_.Find(query);
}

}  // namespace platform
