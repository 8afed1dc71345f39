// Birth places by name for --place: the boxes of the main window filled as
// the atlas fills them. The atlas itself needs Qt and libgeonames, so the
// tool reaches it through this interface and builds without it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "birth/BirthInput.h"
#include "moment/PlaceClocks.h"

namespace cli {

// One place at one local moment: its coordinates to the minute, its zone
// and daylight saving.
struct PlaceFill {
  std::string label;  // "Pune, Maharashtra, India"
  std::string shownLabel;  // the same in the language of the run where the atlas has it ("पुणे, महाराष्ट्र, भारत")
  birth::Latitude latitude;
  birth::Longitude longitude;
  bool zoneKnown = true;  // false when this computer lacks the place's time zone
  birth::Zone zone;       // {5, 30, Ahead} for +5:30
  bool dst = false;
  std::string note;  // "Zone from atlas: Asia/Kolkata, +5:30 standard time (IST) on 1 Jan 1980", in English
  std::string shownNote;  // the same in the user's language, for the text output (the note where empty)
  std::optional<moment::PlaceClocks> clocks;  // the zone's clocks around the date, where it is known
};

struct PlaceCandidate {
  std::string label;
  std::uint32_t population = 0;
};

struct PlaceLookupResult {
  std::optional<PlaceFill> place;          // when the text names one place
  std::vector<PlaceCandidate> candidates;  // otherwise the most populous it could mean
  std::size_t matches = 0;                 // how many places it could mean
  bool partial = false;                    // the text only begins their names (never taken alone)
  std::string unavailable;                 // why no place can be found at all, in English; empty when one can
};

class PlaceLookup {
 public:
  virtual ~PlaceLookup() = default;
  // `query` is "City, State, Country", or its first parts, in whole words
  // (a former name will do: "Bombay"); the date and time are local and real
  // (the zone is worked out for them). A text that only begins a name is
  // never taken for the place: it comes back `partial`, with the places it
  // begins as candidates. At most `maxCandidates` candidates come back.
  virtual PlaceLookupResult Look(const std::string& query, int year, int month, int day, int hour, int minute,
                                 std::size_t maxCandidates) = 0;
  // The language of the run ("hi"): places are found by their names in it
  // too, where the atlas has them. What comes back stays in English.
  virtual void SetLanguage(const std::string& code) { (void)code; }
};

}  // namespace cli
