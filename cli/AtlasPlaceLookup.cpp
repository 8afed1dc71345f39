/*
 * Answers a place query from the atlas, first by exact find and otherwise by names beginning with
 * the query. A single exact match is filled with coordinates, the zone and daylight saving at the
 * given date and time, and its clocks; anything else comes back as candidates.
 */
#include "cli/AtlasPlaceLookup.h"

#include "platform/Atlas.h"
#include "platform/CivilDates.h"
#include "platform/ZoneAtPlace.h"

namespace cli {

namespace {

// A candidate as the tool's messages name it, in English.
std::string EnglishLabel(platform::Place place) {
  // The place is a copy, so clearing its local names leaves the caller's candidate untouched.
  place.localCity.clear();
  place.localState.clear();
  place.localCountry.clear();
  return platform::SuggestionLabel(place).toStdString();
}

}  // namespace

void AtlasPlaceLookup::SetLanguage(const std::string& code) { atlas_.SetLanguage(QString::fromStdString(code)); }

PlaceLookupResult AtlasPlaceLookup::Look(const std::string& query, int year, int month, int day, int hour,
                                         int minute, std::size_t maxCandidates) {
  const QString text = QString::fromStdString(query);
  std::vector<platform::Place> found = atlas_.Find(text);
  PlaceLookupResult result;
  if (found.empty()) {
    // Only the beginning of a name: never taken alone, but worth listing.
    constexpr int kCounted = 1000;
    found = atlas_.Suggest(text, kCounted);
    // With no suggestions either, the atlas's unavailability text is kept for the caller.
    result.partial = !found.empty();
    if (found.empty()) result.unavailable = atlas_.Unavailable().toStdString();
  }
  result.matches = found.size();
  // A single suggestion is still only listed, since only an exact find is filled; matches counts
  // every hit, while maxCandidates caps the list.
  if (found.size() != 1 || result.partial) {
    for (std::size_t i = 0; i < found.size() && i < maxCandidates; ++i)
      result.candidates.push_back({EnglishLabel(found[i]), found[i].population});
    return result;
  }
  const platform::Place& place = found.front();
  const platform::PlaceCoordinates c = platform::CoordinatesOf(place.latitude, place.longitude);
  const QDate date = platform::ToQDate({year, month, day});
  const platform::ZoneAtPlace zone =
      platform::FindZoneAtPlace(place.timeZone.toUtf8(), place.longitude, date, QTime(hour, minute));
  PlaceFill& fill = result.place.emplace();
  fill.label = platform::PlaceLabel(place).toStdString();
  fill.shownLabel = platform::ShownLabel(place).toStdString();
  fill.latitude = c.latitude;
  fill.longitude = c.longitude;
  fill.zoneKnown = zone.ok;
  fill.zone = zone.zone;
  fill.dst = zone.dst;
  fill.note = zone.noteInEnglish.toStdString();
  fill.shownNote = zone.note.toStdString();
  if (zone.ok) fill.clocks = platform::ClocksAround(place.timeZone.toUtf8(), place.longitude, date);
  return result;
}

}  // namespace cli
