#include "platform/GeonamesAtlas.h"

#include <geonames.h>

#include <memory>

namespace platform {

namespace {

struct CityDeleter {
  void operator()(GeonamesCity* city) const { geonames_city_free(city); }
};
using CityPtr = std::unique_ptr<GeonamesCity, CityDeleter>;

QString Text(const gchar* text) { return text ? QString::fromUtf8(text) : QString(); }

std::vector<Place> ReadAllCities() {
  std::vector<Place> places;
  const gint count = geonames_get_n_cities();
  places.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (gint i = 0; i < count; ++i) {
    const CityPtr city(geonames_get_city(i));
    if (!city) continue;
    Place p;
    p.city = Text(geonames_city_get_name(city.get()));
    p.state = Text(geonames_city_get_state(city.get()));
    p.country = Text(geonames_city_get_country(city.get()));
    p.timeZone = Text(geonames_city_get_timezone(city.get()));
    p.latitude = geonames_city_get_latitude(city.get());
    p.longitude = geonames_city_get_longitude(city.get());
    p.population = geonames_city_get_population(city.get());
    if (!p.city.isEmpty()) places.push_back(std::move(p));
  }
  return places;
}

}  // namespace

std::size_t GeonamesAtlas::Load() {
  if (!index_) index_.emplace(ReadAllCities(), FormerNames());
  return index_->size();
}

std::vector<Place> GeonamesAtlas::Suggest(const QString& typed, int limit) {
  Load();
  return index_->Suggest(typed, limit);
}

std::vector<Place> GeonamesAtlas::Find(const QString& query) {
  Load();
  return index_->Find(query);
}

}  // namespace platform
