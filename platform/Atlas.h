// The offline atlas: named places with their coordinates and IANA time zone,
// searched by what the user has typed. Qt Core only, so the command-line tool
// can use it without widgets.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <span>
#include <vector>

#include "birth/BirthInput.h"
#include "platform/FormerNames.h"

namespace platform {

struct Place {
  QString city, state, country;  // the atlas's own names, in English; state may be empty
  QString timeZone;              // IANA id, "Asia/Kolkata"
  double latitude = 0;           // degrees, North positive
  double longitude = 0;          // degrees, East positive
  quint32 population = 0;
  QString formerName{};          // the other name it was found by ("Bombay"), if any
  // The names in the atlas's language where its catalogue has them ("बम्बई",
  // "महाराष्ट्र", "भारत"); each empty where it has none, all while it speaks English.
  QString localCity{}, localState{}, localCountry{};
};

// "City, State, Country" in the atlas's own names, the state left out when
// the atlas has none: what files, JSON and CSV carry.
QString PlaceLabel(const Place& place);

// The names a person reads and the City box fills in: each in the atlas's
// language where it has one, else the atlas's own.
struct ShownPlace {
  QString city, state, country;
};
ShownPlace Shown(const Place& place);

// "City, State, Country" in the shown names: "बम्बई, महाराष्ट्र, भारत" in
// Hindi, what a person reads of the place chosen.
QString ShownLabel(const Place& place);

// The shown names, the city followed by its other names: the atlas's own
// beside one in the atlas's language, "बम्बई (Mumbai), महाराष्ट्र, भारत",
// and the name it was found by first when that was a former one, "Bombay
// (Mumbai), Maharashtra, India".
QString SuggestionLabel(const Place& place);

class Atlas {
 public:
  virtual ~Atlas() = default;
  // Places whose city (or a former name of it), or "city, state, country",
  // begins with `typed` (case and accents ignored; a later part may skip the
  // state: "London, United Kingdom"), most populous first, at most `limit`
  // of them.
  virtual std::vector<Place> Suggest(const QString& typed, int limit) = 0;
  // Every place the text names in whole words, most populous first. Places
  // whose parts are spelled out in full win alone ("Pune" over "Pune
  // Cantonment"); then places whose names go on after a whole word ("Ho Chi
  // Minh" for Ho Chi Minh City). A text that ends within a word names no
  // place ("Poona" is not Poonamalle): Suggest lists what it begins. One
  // entry means the text names one place.
  virtual std::vector<Place> Find(const QString& query) = 0;
  // Gets ready to answer at typing speed (an atlas read from disk reads its
  // places now); a window calls it when suggestions are about to be wanted.
  virtual void Prepare() {}
  // The language ("hi") whose names of places are found and shown beside the
  // atlas's own English ones, where the system has a catalogue of them;
  // English alone until set. An atlas read from disk reads them with its
  // places, on the next query or Prepare.
  virtual void SetLanguage(const QString& code) { Q_UNUSED(code); }
  // Why the atlas has no places at all, in English ("libgeonames.so.0 could
  // not be loaded"): the library it reads is not installed. Empty where it
  // has places to search.
  virtual QString Unavailable() { return {}; }
};

// Lower case without accents or surplus blanks: the form names are compared
// in. Only the accents of Latin, Greek and Cyrillic letters go: other
// scripts' marks are letters' vowels. Devanagari drops its nukta and takes
// the candrabindu for the anusvara, as people type them either way.
QString FoldForSearch(const QString& text);

// The search both atlases share: the places sorted once by folded city name,
// so a query costs a binary search and a walk over the cities it begins.
class PlaceIndex {
 public:
  PlaceIndex() = default;
  // Each place is found by its own name and its name in the atlas's
  // language; each former name joins the place at its coordinates, and one
  // that finds no place is left out.
  explicit PlaceIndex(std::vector<Place> places, std::span<const FormerName> formerNames = {});

  // A part of a query in an Indian script is also looked for by how it
  // sounds in Latin letters (platform/Transliteration.h): मुंबई finds Mumbai.
  std::vector<Place> Suggest(const QString& typed, int limit) const;
  // Names by sound are taken only where the text begins no name itself.
  std::vector<Place> Find(const QString& query) const;
  std::size_t size() const { return places_.size(); }

 private:
  struct Entry {
    QString city;         // folded: the place's own, its name in the atlas's language, or a former name
    int place;            // into places_
    int formerName = -1;  // into formerNames_, for a former name
  };
  // A place's state and country, folded, in the atlas's own names and in
  // its language (empty where it has none): a query may name either; and
  // the sound of the atlas's own, with BySound.
  struct Region {
    QString state, country, localState, localCountry, stateSound, countrySound;
  };
  // A part of a query: folded, and the sounds of its Latin spellings where
  // it is written in an Indian script.
  struct Part {
    QString folded;
    QStringList sounds;
  };
  // The parts of a query: "Pune , Maharashtra" as {"pune", "maharashtra"}.
  static std::vector<Part> PartsOf(const QString& query);
  // How well a query fits an entry: each part begins its field, ends at the
  // end of a word of it, or spells it out.
  enum class Fit { None, Partial, Word, Exact };
  using Matches = std::vector<std::pair<const Entry*, Fit>>;
  // The entries the parts fit, each with the worst fit of its parts: by
  // their names, or by the sounds of the names (byCitySound_).
  Matches Match(const std::vector<Part>& parts, bool bySound) const;
  // The places of the entries, most populous first, each place once (by its
  // own name rather than a former one), at most `keep`.
  std::vector<Place> PlacesOf(std::vector<const Entry*> entries, std::size_t keep) const;

  std::vector<Place> places_;
  mutable std::vector<Region> regions_;  // one for each place
  std::vector<QString> formerNames_;
  std::vector<Entry> byCity_;  // sorted by folded city
  // The same entries in Latin letters by SoundKey, made on the first query
  // in an Indian script (some 20 ms the first focus of the City box need
  // not wait for). The index, like the atlas, serves one thread at a time.
  const std::vector<Entry>& BySound() const;
  mutable std::vector<Entry> byCitySound_;
  mutable bool bySoundMade_ = false;
};

// Coordinates as the engine takes them: whole degrees and minutes, rounded
// to the nearest minute, with the hemispheres.
struct PlaceCoordinates {
  birth::Latitude latitude;
  birth::Longitude longitude;
};

// `latitude` and `longitude` in degrees, North and East positive; zero
// counts as North and East.
PlaceCoordinates CoordinatesOf(double latitude, double longitude);

// "85°19′E" from a longitude in degrees (East positive), "18°31′N" from a
// latitude.
QString LongitudeText(double longitude);
QString LatitudeText(double latitude);

}  // namespace platform
