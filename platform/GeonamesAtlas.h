// The atlas of Debian's libgeonames: about 24,000 cities of 15,000 people or
// more, each with state, country, coordinates and IANA time zone, and the
// library's catalogues of their names in other languages.
#pragma once

#include <optional>

#include "platform/Atlas.h"

namespace platform {

// Reads every city from the library on first use and searches its own index:
// the library's own query costs tens of milliseconds, too slow for typing.
// Names are the library's own, in English, whatever the process's locale;
// with a language set, each city, state and country its catalogue names
// (/usr/share/locale/<code>/LC_MESSAGES/geonames.mo) carries that name too.
class GeonamesAtlas final : public Atlas {
 public:
  // `localeFolder`: where the catalogues are; tests name another.
  explicit GeonamesAtlas(QString localeFolder = QStringLiteral("/usr/share/locale"))
      : localeFolder_(std::move(localeFolder)) {}

  std::vector<Place> Suggest(const QString& typed, int limit) override;
  std::vector<Place> Find(const QString& query) override;
  void Prepare() override { Load(); }
  // Another language drops the index: it is read again on the next query.
  void SetLanguage(const QString& code) override;

  // Reads the places now rather than on the first query (to keep that first
  // keystroke quick). Returns how many there are.
  std::size_t Load();

  QString Unavailable() override;

 private:
  QString localeFolder_;
  QString language_ = QStringLiteral("en");
  std::optional<PlaceIndex> index_;
};

// The library's name where it could not be opened, once the atlas has been
// read; null where it is open. Defined with the forwarders (Geonames.cpp).
const char* GeonamesNotOpened();

}  // namespace platform
