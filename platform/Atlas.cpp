#include "platform/Atlas.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace platform {

QString PlaceLabel(const Place& place) {
  QStringList parts{place.city};
  if (!place.state.isEmpty()) parts << place.state;
  if (!place.country.isEmpty()) parts << place.country;
  return parts.join(QStringLiteral(", "));
}

namespace {

bool Ascii(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

}  // namespace

QString FoldForSearch(const QString& text) {
  // Most names are plain ASCII: skip the decomposition for them (it is most
  // of the cost of indexing the atlas).
  const QString decomposed = Ascii(text) ? text : text.normalized(QString::NormalizationForm_KD);
  QString folded;
  folded.reserve(decomposed.size());
  for (const QChar c : decomposed) {
    if (c.isMark()) continue;  // the accents NFKD split off
    switch (c.unicode()) {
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

PlaceIndex::PlaceIndex(std::vector<Place> places) : places_(std::move(places)) {
  byCity_.reserve(places_.size());
  for (int i = 0; i < static_cast<int>(places_.size()); ++i) {
    const Place& p = places_[i];
    byCity_.push_back({FoldForSearch(p.city), FoldForSearch(p.state), FoldForSearch(p.country), i});
  }
  std::sort(byCity_.begin(), byCity_.end(), [](const Entry& a, const Entry& b) { return a.city < b.city; });
}

namespace {

// The parts of a query: "Pune , Maharashtra" as {"pune", "maharashtra"}.
QStringList QueryParts(const QString& query) {
  QStringList parts = query.split(u',');
  for (QString& part : parts) part = FoldForSearch(part);
  return parts;
}

// How a place meets the parts after the city: each part begins the state or
// the country, in that order, and a part may skip the state.
enum class Fit { None, Prefix, Exact };

Fit FitField(const QString& field, const QString& part) {
  if (!field.startsWith(part)) return Fit::None;
  return field.size() == part.size() && !part.isEmpty() ? Fit::Exact : Fit::Prefix;
}

}  // namespace

void PlaceIndex::Match(const QStringList& parts, std::vector<int>& matches, std::vector<int>& exact) const {
  if (parts.isEmpty() || parts.size() > 3 || parts.front().isEmpty()) return;
  const QString& cityPart = parts.front();
  auto it = std::lower_bound(byCity_.begin(), byCity_.end(), cityPart,
                             [](const Entry& e, const QString& key) { return e.city < key; });
  for (; it != byCity_.end() && it->city.startsWith(cityPart); ++it) {
    bool fits = true;
    bool allExact = FitField(it->city, cityPart) == Fit::Exact;
    if (parts.size() == 2) {  // the state or the country
      const Fit s = FitField(it->state, parts[1]), c = FitField(it->country, parts[1]);
      fits = s != Fit::None || c != Fit::None;
      allExact = allExact && (s == Fit::Exact || c == Fit::Exact);
    } else if (parts.size() == 3) {  // the state and the country
      const Fit s = FitField(it->state, parts[1]), c = FitField(it->country, parts[2]);
      fits = s != Fit::None && c != Fit::None;
      allExact = allExact && s == Fit::Exact && c == Fit::Exact;
    }
    if (!fits) continue;
    matches.push_back(it->place);
    if (allExact) exact.push_back(it->place);
  }
}

namespace {

void ByPopulation(std::vector<int>& indexes, const std::vector<Place>& places, std::size_t keep) {
  const auto morePopulous = [&](int a, int b) {
    const Place &pa = places[a], &pb = places[b];
    if (pa.population != pb.population) return pa.population > pb.population;
    return a < b;  // the atlas's own order among equals
  };
  keep = std::min(keep, indexes.size());
  std::partial_sort(indexes.begin(), indexes.begin() + static_cast<std::ptrdiff_t>(keep), indexes.end(),
                    morePopulous);
  indexes.resize(keep);
}

}  // namespace

std::vector<Place> PlaceIndex::Suggest(const QString& typed, int limit) const {
  if (limit <= 0) return {};
  std::vector<int> found, exact;
  Match(QueryParts(typed), found, exact);
  ByPopulation(found, places_, static_cast<std::size_t>(limit));
  return PlacesAt(found);
}

std::vector<Place> PlaceIndex::Find(const QString& query) const {
  std::vector<int> found, exact;
  Match(QueryParts(query), found, exact);
  // Places named in full push out those the text only begins.
  if (!exact.empty()) found = std::move(exact);
  ByPopulation(found, places_, found.size());
  return PlacesAt(found);
}

std::vector<Place> PlaceIndex::PlacesAt(const std::vector<int>& indexes) const {
  std::vector<Place> result;
  result.reserve(indexes.size());
  for (int i : indexes) result.push_back(places_[i]);
  return result;
}


PlaceCoordinates CoordinatesOf(double latitude, double longitude) {
  const auto split = [](double degrees, QString& deg, QString& min) {
    const long minutes = std::lround(std::fabs(degrees) * 60.0);
    deg = QString::number(minutes / 60);
    min = QString::number(minutes % 60);
  };
  PlaceCoordinates c;
  split(latitude, c.latDeg, c.latMin);
  split(longitude, c.lonDeg, c.lonMin);
  c.north = !(latitude < 0);
  c.east = !(longitude < 0);
  return c;
}

QString LongitudeText(double longitude) {
  const PlaceCoordinates c = CoordinatesOf(0, longitude);
  return QStringLiteral(u"%1°%2′%3").arg(c.lonDeg, c.lonMin, c.east ? u"E" : u"W");
}

QString LatitudeText(double latitude) {
  const PlaceCoordinates c = CoordinatesOf(latitude, 0);
  return QStringLiteral(u"%1°%2′%3").arg(c.latDeg, c.latMin, c.north ? u"N" : u"S");
}

}  // namespace platform
