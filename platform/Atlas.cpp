#include "platform/Atlas.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "birth/BirthData.h"
#include "platform/Transliteration.h"

namespace platform {

namespace {

QString Joined(const QString& city, const QString& state, const QString& country) {
  QStringList parts{city};
  if (!state.isEmpty()) parts << state;
  if (!country.isEmpty()) parts << country;
  return parts.join(QStringLiteral(", "));
}

}  // namespace

QString PlaceLabel(const Place& place) { return Joined(place.city, place.state, place.country); }

ShownPlace Shown(const Place& place) {
  const auto either = [](const QString& local, const QString& own) { return local.isEmpty() ? own : local; };
  return {either(place.localCity, place.city), either(place.localState, place.state),
          either(place.localCountry, place.country)};
}

QString ShownLabel(const Place& place) {
  const ShownPlace shown = Shown(place);
  return Joined(shown.city, shown.state, shown.country);
}

QString SuggestionLabel(const Place& place) {
  const ShownPlace shown = Shown(place);
  const QString first = place.formerName.isEmpty() ? shown.city : place.formerName;
  QStringList others;
  for (const QString& name : {place.localCity, place.city})
    if (!name.isEmpty() && name != first && !others.contains(name)) others << name;
  if (others.isEmpty()) return Joined(first, shown.state, shown.country);
  return Joined(QStringLiteral("%1 (%2)").arg(first, others.join(QStringLiteral(", "))), shown.state, shown.country);
}

namespace {

bool Ascii(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The combining marks that are accents: those NFKD splits off Latin, Greek
// and Cyrillic letters.
bool Accent(char16_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

}  // namespace

QString FoldForSearch(const QString& text) {
  // Most names are plain ASCII: skip the decomposition for them (it is most
  // of the cost of indexing the atlas).
  const QString decomposed = Ascii(text) ? text : text.normalized(QString::NormalizationForm_KD);
  QString folded;
  folded.reserve(decomposed.size());
  for (const QChar c : decomposed) {
    if (Accent(c.unicode())) continue;
    switch (c.unicode()) {
      case u'\u093C': break;                        // Devanagari nukta: "फ्रांस" finds "फ़्रांस"
      case u'\u0901': folded += u'\u0902'; break;  // candrabindu as anusvara: "बाँग्लादेश", "बांग्लादेश"
      // letters with no decomposition of their own
      case u'ø': case u'Ø': folded += u'o'; break;
      case u'ł': case u'Ł': folded += u'l'; break;
      case u'đ': case u'Đ': folded += u'd'; break;
      case u'ı': folded += u'i'; break;
      case u'ß': folded += QStringLiteral("ss"); break;
      case u'æ': case u'Æ': folded += QStringLiteral("ae"); break;
      case u'œ': case u'Œ': folded += QStringLiteral("oe"); break;
      case u'-': folded += u' '; break;  // "Port-au-Prince" as "port au prince"
      case u'\'': case u'\u2019': case u'.': break;  // "St. John's" as "st johns"
      default: folded += c.toCaseFolded(); break;
    }
  }
  return folded.simplified();
}

PlaceIndex::PlaceIndex(std::vector<Place> places, std::span<const FormerName> formerNames)
    : places_(std::move(places)) {
  // The atlas lists its places country by country, state by state: a state
  // or country like the last place's is folded again only when it changes.
  struct Last {
    QString text, folded;
  } state, country, localState, localCountry;
  const auto fold = [](Last& last, const QString& text) {
    if (text != last.text) last = {text, FoldForSearch(text)};
    return last.folded;
  };
  regions_.reserve(places_.size());
  byCity_.reserve(places_.size() + formerNames.size());
  for (int i = 0; i < static_cast<int>(places_.size()); ++i) {
    const Place& p = places_[static_cast<std::size_t>(i)];
    regions_.push_back({fold(state, p.state), fold(country, p.country), fold(localState, p.localState),
                        fold(localCountry, p.localCountry), {}, {}});
    byCity_.push_back({FoldForSearch(p.city), i});
    if (p.localCity.isEmpty()) continue;
    QString local = FoldForSearch(p.localCity);
    if (local != byCity_.back().city) byCity_.push_back({std::move(local), i});
  }
  for (const FormerName& former : formerNames) {
    constexpr double kSame = 1e-3;  // degrees: the table keeps the atlas's coordinates
    const auto at = std::find_if(places_.begin(), places_.end(), [&](const Place& p) {
      return std::fabs(p.latitude - former.latitude) < kSame && std::fabs(p.longitude - former.longitude) < kSame;
    });
    if (at == places_.end()) continue;
    formerNames_.push_back(QString::fromUtf8(former.name));
    byCity_.push_back({FoldForSearch(formerNames_.back()), static_cast<int>(at - places_.begin()),
                       static_cast<int>(formerNames_.size()) - 1});
  }
  std::sort(byCity_.begin(), byCity_.end(), [](const Entry& a, const Entry& b) { return a.city < b.city; });
}

const std::vector<PlaceIndex::Entry>& PlaceIndex::BySound() const {
  if (bySoundMade_) return byCitySound_;
  // the states and countries by their sound, each like the last place's keyed once
  QString last, sound;
  const auto key = [&](const QString& folded) {
    if (folded != last) {
      last = folded;
      sound = SoundKey(folded);
    }
    return sound;
  };
  for (Region& r : regions_) {
    r.stateSound = key(r.state);
    r.countrySound = key(r.country);
  }
  // the names in Latin letters (the atlas's own and the former ones), by their sound
  byCitySound_.reserve(byCity_.size());
  for (const Entry& entry : byCity_)
    if (!HasIndianLetters(entry.city)) byCitySound_.push_back({SoundKey(entry.city), entry.place, entry.formerName});
  std::sort(byCitySound_.begin(), byCitySound_.end(), [](const Entry& a, const Entry& b) { return a.city < b.city; });
  bySoundMade_ = true;
  return byCitySound_;
}

std::vector<PlaceIndex::Part> PlaceIndex::PartsOf(const QString& query) {
  std::vector<Part> parts;
  for (const QString& text : query.split(u',')) {
    Part& part = parts.emplace_back();
    part.folded = FoldForSearch(text);
    for (const QString& spelling : LatinSpellings(text)) part.sounds << SoundKey(spelling);
  }
  return parts;
}

PlaceIndex::Matches PlaceIndex::Match(const std::vector<Part>& parts, bool bySound) const {
  Matches found;
  if (parts.empty() || parts.size() > 3 || parts.front().folded.isEmpty()) return found;
  if (bySound && parts.front().sounds.isEmpty()) return found;  // a name in Latin letters, found by itself
  // How `part` fits `field`; a later part left empty ("London,") asks nothing.
  const auto fit = [](const QString& field, const QString& part, bool later) {
    if (part.isEmpty() && later) return Fit::Exact;
    if (part.isEmpty() || !field.startsWith(part)) return Fit::None;
    if (field.size() == part.size()) return Fit::Exact;
    return field.at(part.size()) == u' ' ? Fit::Word : Fit::Partial;
  };
  // A later part names the state or country in the atlas's names, in its
  // language, or by the sound of the atlas's names.
  const auto fitRegion = [&](const QString& own, const QString& local, const QString& sound, const Part& part) {
    Fit best = std::max(fit(own, part.folded, true), fit(local, part.folded, true));
    for (const QString& key : part.sounds) best = std::max(best, fit(sound, key, true));
    return best;
  };
  const std::vector<Entry>& index = bySound ? BySound() : byCity_;
  const QStringList cityKeys = bySound ? parts.front().sounds : QStringList{parts.front().folded};
  for (const QString& cityPart : cityKeys) {
    auto it = std::lower_bound(index.begin(), index.end(), cityPart,
                               [](const Entry& e, const QString& key) { return e.city < key; });
    for (; it != index.end() && it->city.startsWith(cityPart); ++it) {
      const Region& r = regions_[static_cast<std::size_t>(it->place)];
      const auto state = [&](const Part& part) { return fitRegion(r.state, r.localState, r.stateSound, part); };
      const auto country = [&](const Part& part) {
        return fitRegion(r.country, r.localCountry, r.countrySound, part);
      };
      Fit worst = fit(it->city, cityPart, false);
      if (parts.size() == 2) {  // the state or the country
        worst = std::min(worst, std::max(state(parts[1]), country(parts[1])));
      } else if (parts.size() == 3) {  // the state and the country
        worst = std::min({worst, state(parts[1]), country(parts[2])});
      }
      if (worst != Fit::None) found.emplace_back(&*it, worst);
    }
  }
  return found;
}

std::vector<Place> PlaceIndex::PlacesOf(std::vector<const Entry*> entries, std::size_t keep) const {
  const auto before = [&](const Entry* ea, const Entry* eb) {
    const Place &pa = places_[static_cast<std::size_t>(ea->place)], &pb = places_[static_cast<std::size_t>(eb->place)];
    if (pa.population != pb.population) return pa.population > pb.population;
    if (ea->place != eb->place) return ea->place < eb->place;  // the atlas's own order among equals
    return ea->formerName < eb->formerName;                    // its own name first
  };
  std::sort(entries.begin(), entries.end(), before);
  std::vector<Place> result;
  int last = -1;
  for (const Entry* entry : entries) {
    if (result.size() == keep) break;
    if (entry->place == last) continue;
    last = entry->place;
    result.push_back(places_[static_cast<std::size_t>(entry->place)]);
    if (entry->formerName >= 0) result.back().formerName = formerNames_[static_cast<std::size_t>(entry->formerName)];
  }
  return result;
}

std::vector<Place> PlaceIndex::Suggest(const QString& typed, int limit) const {
  if (limit <= 0) return {};
  const std::vector<Part> parts = PartsOf(typed);
  std::vector<const Entry*> entries;
  for (const bool bySound : {false, true})
    for (const auto& [entry, fit] : Match(parts, bySound)) entries.push_back(entry);
  return PlacesOf(std::move(entries), static_cast<std::size_t>(limit));
}

std::vector<Place> PlaceIndex::Find(const QString& query) const {
  const std::vector<Part> parts = PartsOf(query);
  // Places named in full push out those named by whole words, and those
  // push out the rest; a text that ends within a word names nothing. Names
  // by sound count only where the text begins no name at all: बम्, which
  // begins बम्बई, is not also Bam.
  Matches matches = Match(parts, false);
  if (matches.empty()) matches = Match(parts, true);
  for (const Fit wanted : {Fit::Exact, Fit::Word}) {
    std::vector<const Entry*> entries;
    for (const auto& [entry, fit] : matches)
      if (fit == wanted) entries.push_back(entry);
    const std::size_t all = entries.size();
    if (all > 0) return PlacesOf(std::move(entries), all);
  }
  return {};
}

PlaceCoordinates CoordinatesOf(double latitude, double longitude) {
  // within 1000 degrees (ToWholeMinutes), so an int holds them
  const birth::WholeMinutes lat = birth::ToWholeMinutes(latitude);
  const birth::WholeMinutes lon = birth::ToWholeMinutes(longitude);
  return {{static_cast<int>(lat.degrees), static_cast<int>(lat.minutes), !(latitude < 0)},
          {static_cast<int>(lon.degrees), static_cast<int>(lon.minutes), !(longitude < 0)}};
}

QString LongitudeText(double longitude) {
  const birth::Longitude c = CoordinatesOf(0, longitude).longitude;
  return QStringLiteral(u"%1°%2′%3").arg(c.degrees).arg(c.minutes).arg(c.east ? u"E" : u"W");
}

QString LatitudeText(double latitude) {
  const birth::Latitude c = CoordinatesOf(latitude, 0).latitude;
  return QStringLiteral(u"%1°%2′%3").arg(c.degrees).arg(c.minutes).arg(c.north ? u"N" : u"S");
}

}  // namespace platform
