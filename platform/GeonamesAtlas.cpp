#include "platform/GeonamesAtlas.h"

#include <geonames.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/MessageCatalogue.h"

namespace platform {

namespace {

struct CityDeleter {
  void operator()(GeonamesCity* city) const { geonames_city_free(city); }
};
using CityPtr = std::unique_ptr<GeonamesCity, CityDeleter>;

QString Text(const gchar* text) { return text ? QString::fromUtf8(text) : QString(); }

// The catalogue of the library's names for `code` ("pt_BR", else "pt");
// nothing for English, whose names the atlas has already, for a text that
// is no language code, or where the system has none (or a damaged one).
std::optional<MessageCatalogue> CatalogueFor(const QString& folder, const QString& code) {
  const bool plain = !code.isEmpty() && code.size() <= 32 && std::all_of(code.begin(), code.end(), [](QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'@';
  });
  const QString language = code.section(u'_', 0, 0).section(u'@', 0, 0);
  if (!plain || language == QLatin1String("en")) return std::nullopt;
  for (const QString& name : {code, language}) {
    const QString path = folder + u'/' + name + QStringLiteral("/LC_MESSAGES/geonames.mo");
    if (auto catalogue = MessageCatalogue::Read(path.toStdString())) return catalogue;
  }
  return std::nullopt;
}

// The names a catalogue gives. A name is one short line: nothing that could
// write another line or steer a terminal.
class LocalNames {
 public:
  explicit LocalNames(std::optional<MessageCatalogue> catalogue) : catalogue_(std::move(catalogue)) {}

  QString Of(std::string_view key) const {
    const std::optional<std::string_view> found = catalogue_ ? catalogue_->Find(key) : std::nullopt;
    if (!found) return {};
    QString name = QString::fromUtf8(found->data(), static_cast<qsizetype>(found->size()));
    constexpr qsizetype kLongest = 200;
    if (name.size() > kLongest ||
        std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
      return {};
    return name;
  }

  // The same for a state or a country, asked for by every city in it: each
  // decoded once, and shared.
  QString Shared(const std::string& key) {
    const auto [at, added] = shared_.try_emplace(key);
    if (added) at->second = Of(key);
    return at->second;
  }

 private:
  std::optional<MessageCatalogue> catalogue_;
  std::unordered_map<std::string, QString> shared_;
};

// A city's record as libgeonames 0.3 keeps it: geonames id, name, the
// state's admin code, state, country code, country, zone, population,
// latitude, longitude. The library's accessors translate the names through
// the process's locale (LANGUAGE, LC_MESSAGES), which is neither English nor
// the program's own choice; the record gives the English names, and the
// keys of the library's catalogue: the id for a city, "IN.16" for a state,
// "IN" for a country.
constexpr char kRecordType[] = "(sssssssudd)";
constexpr char kRecordFields[] = "(&s&s&s&s&s&s&sudd)";

// A record of another shape (another version of the library): the names as
// its accessors give them, without another language.
Place ThroughAccessors(GeonamesCity* city) {
  Place p;
  p.city = Text(geonames_city_get_name(city));
  p.state = Text(geonames_city_get_state(city));
  p.country = Text(geonames_city_get_country(city));
  p.timeZone = Text(geonames_city_get_timezone(city));
  p.latitude = geonames_city_get_latitude(city);
  p.longitude = geonames_city_get_longitude(city);
  p.population = geonames_city_get_population(city);
  return p;
}

std::vector<Place> ReadAllCities(LocalNames& local) {
  std::vector<Place> places;
  const gint count = geonames_get_n_cities();
  places.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  // English states and countries, each decoded once and shared
  std::unordered_map<std::string, QString> shared;
  const auto sharedText = [&shared](const gchar* text) {
    const auto [at, added] = shared.try_emplace(text);
    if (added) at->second = Text(text);
    return at->second;
  };
  for (gint i = 0; i < count; ++i) {
    const CityPtr city(geonames_get_city(i));
    if (!city) continue;
    if (!g_variant_is_of_type(city.get(), G_VARIANT_TYPE(kRecordType))) {
      if (Place p = ThroughAccessors(city.get()); !p.city.isEmpty()) places.push_back(std::move(p));
      continue;
    }
    const gchar *id, *name, *admin, *state, *countryCode, *country, *zone;
    guint32 population;
    gdouble latitude, longitude;
    g_variant_get(city.get(), kRecordFields, &id, &name, &admin, &state, &countryCode, &country, &zone, &population,
                  &latitude, &longitude);
    Place p;
    p.city = Text(name);
    if (p.city.isEmpty()) continue;
    p.state = sharedText(state);
    p.country = sharedText(country);
    p.timeZone = sharedText(zone);
    p.latitude = latitude;
    p.longitude = longitude;
    p.population = population;
    p.localCity = local.Of(id);
    p.localState = local.Shared(std::string(countryCode) + '.' + admin);
    p.localCountry = local.Shared(countryCode);
    places.push_back(std::move(p));
  }
  return places;
}

}  // namespace

void GeonamesAtlas::SetLanguage(const QString& code) {
  if (code == language_) return;
  language_ = code;
  index_.reset();
}

std::size_t GeonamesAtlas::Load() {
  if (!index_) {
    LocalNames local(CatalogueFor(localeFolder_, language_));
    index_.emplace(ReadAllCities(local), FormerNames());
  }
  return index_->size();
}

QString GeonamesAtlas::Unavailable() {
  Load();
  const char* missing = GeonamesNotOpened();
  return missing ? QStringLiteral("%1 could not be loaded").arg(QString::fromLatin1(missing)) : QString();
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
