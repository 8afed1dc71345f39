// libgeonames, opened when the atlas is first read rather than when the
// program starts (lazy/LazyLibrary.h): the functions the atlas calls, each
// forwarded to the library's own. A function of the library not forwarded
// here does not link; add it here. Where the library cannot be opened it
// has no cities, and the atlas no places: the boxes are filled by hand.
#include <geonames.h>

#include "lazy/LazyLibrary.h"

namespace {
lazy::Library kGeonames(TAROVEL_GEONAMES_SONAME);
}  // namespace

namespace platform {
const char* GeonamesNotOpened() { return kGeonames.IsOpen() ? nullptr : kGeonames.soname(); }
}  // namespace platform

gint geonames_get_n_cities() {
  static const auto real = kGeonames.Function<decltype(&geonames_get_n_cities)>("geonames_get_n_cities");
  return real ? real() : 0;
}

// The rest are called only for the cities the library counted.

GeonamesCity* geonames_get_city(gint index) {
  static const auto real = kGeonames.Function<decltype(&geonames_get_city)>("geonames_get_city");
  return real ? real(index) : nullptr;
}

void geonames_city_free(GeonamesCity* city) {
  static const auto real = kGeonames.Function<decltype(&geonames_city_free)>("geonames_city_free");
  if (real) real(city);
}

const gchar* geonames_city_get_name(GeonamesCity* city) {
  static const auto real = kGeonames.Function<decltype(&geonames_city_get_name)>("geonames_city_get_name");
  return real ? real(city) : nullptr;
}

const gchar* geonames_city_get_state(GeonamesCity* city) {
  static const auto real = kGeonames.Function<decltype(&geonames_city_get_state)>("geonames_city_get_state");
  return real ? real(city) : nullptr;
}

const gchar* geonames_city_get_country(GeonamesCity* city) {
  static const auto real = kGeonames.Function<decltype(&geonames_city_get_country)>("geonames_city_get_country");
  return real ? real(city) : nullptr;
}

const gchar* geonames_city_get_timezone(GeonamesCity* city) {
  static const auto real = kGeonames.Function<decltype(&geonames_city_get_timezone)>("geonames_city_get_timezone");
  return real ? real(city) : nullptr;
}

gdouble geonames_city_get_latitude(GeonamesCity* city) {
  static const auto real = kGeonames.Function<decltype(&geonames_city_get_latitude)>("geonames_city_get_latitude");
  return real ? real(city) : 0;
}

gdouble geonames_city_get_longitude(GeonamesCity* city) {
  static const auto real =
      kGeonames.Function<decltype(&geonames_city_get_longitude)>("geonames_city_get_longitude");
  return real ? real(city) : 0;
}

guint geonames_city_get_population(GeonamesCity* city) {
  static const auto real =
      kGeonames.Function<decltype(&geonames_city_get_population)>("geonames_city_get_population");
  return real ? real(city) : 0;
}
