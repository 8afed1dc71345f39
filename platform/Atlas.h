// The offline atlas: named places with their coordinates and IANA time zone,
// searched by what the user has typed. Qt Core only, so the command-line tool
// can use it without widgets.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace platform {

struct Place {
  QString city, state, country;  // state may be empty
  QString timeZone;              // IANA id, "Asia/Kolkata"
  double latitude = 0;           // degrees, North positive
  double longitude = 0;          // degrees, East positive
  quint32 population = 0;
};

// "City, State, Country", the state left out when the atlas has none.
QString PlaceLabel(const Place& place);

class Atlas {
 public:
  virtual ~Atlas() = default;
  // Places whose city, or "city, state, country", begins with `typed`
  // (case and accents ignored; a later part may skip the state: "London,
  // United Kingdom"), most populous first, at most `limit` of them.
  virtual std::vector<Place> Suggest(const QString& typed, int limit) = 0;
  // Every place the text could mean, most populous first. A place whose
  // parts are spelled out in full wins alone over places it is only a prefix
  // of ("Pune" over "Punes"), so one entry means the text names one place.
  virtual std::vector<Place> Find(const QString& query) = 0;
  // Gets ready to answer at typing speed (an atlas read from disk reads its
  // places now); a window calls it when suggestions are about to be wanted.
  virtual void Prepare() {}
};

// Lower case without accents or surplus blanks: the form names are compared in.
QString FoldForSearch(const QString& text);

// The search both atlases share: the places sorted once by folded city name,
// so a query costs a binary search and a walk over the cities it begins.
class PlaceIndex {
 public:
  PlaceIndex() = default;
  explicit PlaceIndex(std::vector<Place> places);

  std::vector<Place> Suggest(const QString& typed, int limit) const;
  std::vector<Place> Find(const QString& query) const;
  std::size_t size() const { return places_.size(); }

 private:
  struct Entry {
    QString city, state, country;  // folded
    int place;                     // into places_
  };
  // Indexes of the places the folded parts fit, in `matches`; those they
  // spell out in full also in `exact`.
  void Match(const QStringList& parts, std::vector<int>& matches, std::vector<int>& exact) const;
  std::vector<Place> PlacesAt(const std::vector<int>& indexes) const;

  std::vector<Place> places_;
  std::vector<Entry> byCity_;  // sorted by folded city
};

// Coordinates as the main window's boxes hold them: whole degrees and
// minutes, rounded to the nearest minute, with the hemispheres.
struct PlaceCoordinates {
  QString latDeg, latMin;
  bool north = true;
  QString lonDeg, lonMin;
  bool east = true;
};

// `latitude` and `longitude` in degrees, North and East positive; zero
// counts as North and East.
PlaceCoordinates CoordinatesOf(double latitude, double longitude);

// "85°19′E" from a longitude in degrees (East positive), "18°31′N" from a
// latitude.
QString LongitudeText(double longitude);
QString LatitudeText(double latitude);

}  // namespace platform
