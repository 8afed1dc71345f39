// The atlas search, the coordinates and the zone at a place and local moment.
#include <QTimeZone>
#include <QTemporaryDir>
#include <clocale>
#include <QtTest>

#include "birth/BirthData.h"
#include "engine/Ephemeris.h"
#include "platform/CivilDates.h"
#include "platform/MemoryAtlas.h"
#include "platform/GeonamesAtlas.h"
#include "platform/Transliteration.h"
#include "platform/ZoneAtPlace.h"
#include "MarkingTranslator.h"

using platform::LocalMoment;
using platform::Place;
using platform::ZoneKind;

// Registering ZoneKind and LocalMoment as metatypes lets zoneAtPlace_data declare columns of these
// types and lets zoneAtPlace read them back with QFETCH; QTest::addColumn needs the type known to
// the meta-type system.
Q_DECLARE_METATYPE(platform::ZoneKind)
Q_DECLARE_METATYPE(platform::LocalMoment)

namespace {

// A few places with the traps a search can fall into: two Londons and a
// Londonderry, accents, a hyphenated name, a name inside another name.
std::vector<Place> Fixture() {
  // Builds one Place from UTF-8 text. Latitude and longitude default to 0, so every fixture place
  // except Pune sits at 0,0. That makes Pune the only place a coordinate-matched table entry in
  // formerNames can join.
  const auto place = [](const char* city, const char* state, const char* country, quint32 population,
                        double latitude = 0, double longitude = 0) {
    Place p;
    p.city = QString::fromUtf8(city);
    p.state = QString::fromUtf8(state);
    p.country = QString::fromUtf8(country);
    p.population = population;
    p.latitude = latitude;
    p.longitude = longitude;
    return p;
  };
  // The list is not in population order: Ontario's London (346765) comes before England's
  // (8961989). Any ranking the suggest rows expect therefore has to come from the atlas itself.
  return {
      place("London", "Ontario", "Canada", 346765),
      place("Pune", "Maharashtra", "India", 3124458, 18.51957, 73.85535),
      place("Poonamalle", "Tamil Nadu", "India", 48837),
      place("Londonderry", "Northern Ireland", "United Kingdom", 83652),
      place("London", "England", "United Kingdom", 8961989),
      place("São Paulo", "São Paulo", "Brazil", 10021295),
      place("Puyang", "Zhejiang", "China", 3590000),
      place("Zürich", "Canton of Zurich", "Switzerland", 341730),
      place("Port-au-Prince", "Ouest", "Haiti", 1234742),
      place("West New York", "New Jersey", "United States of America", 53366),
      place("New York", "New York", "United States of America", 8804190),
      place("Singapore", "", "Singapore", 5638700),
  };
}

// Turns places into their PlaceLabel strings, keeping the atlas's order, so a whole result list
// compares in one QCOMPARE. As the Singapore row shows, an empty state drops out of the label
// instead of leaving an empty part.
QStringList Labels(const std::vector<Place>& places) {
  QStringList labels;
  for (const Place& p : places) labels << platform::PlaceLabel(p);
  return labels;
}

}  // namespace

// Each private slot is one QtTest function. A slot ending in _data fills the rows for the slot of
// the same name, and QtTest runs that slot once per row.
class TestAtlas : public QObject {
  Q_OBJECT

 private slots:
  void suggest_data();
  void suggest();
  void suggestKeepsTheMostPopulous();
  void find_data();
  void find();
  void formerNames();
  void coordinates_data();
  void coordinates();
  void zoneAtPlace_data();
  void zoneAtPlace();
  void noteInTheUsersWords();
  void unknownZoneFillsNothing();
  void geonamesAtlas();
  void foldsDevanagari_data();
  void foldsDevanagari();
  void geonamesInHindi_data();
  void geonamesInHindi();
  void englishWhateverTheLocale();
  void indianScripts_data();
  void indianScripts();
  void latinSpellings_data();
  void latinSpellings();
  void noCatalogueLeavesEnglish();
  void qtDatesAreTheProgramsDates_data();
  void qtDatesAreTheProgramsDates();
};

// Each row gives the typed text and the full ordered list of labels Suggest must return. The Pu
// row shows ranking by population: Puyang (3590000) comes before Pune (3124458), though both begin
// alike.
void TestAtlas::suggest_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("expected");  // in order
  const QString london = QStringLiteral("London, England, United Kingdom");
  const QString londonOntario = QStringLiteral("London, Ontario, Canada");
  const QString derry = QStringLiteral("Londonderry, Northern Ireland, United Kingdom");
  QTest::newRow("most populous first") << QStringLiteral("Lon") << QStringList{london, londonOntario, derry};
  QTest::newRow("Puyang ranks above Pune") << QStringLiteral("Pu")
                                             << QStringList{QStringLiteral("Puyang, Zhejiang, China"),
                                                            QStringLiteral("Pune, Maharashtra, India")};
  // Matching ignores case: pUNE finds Pune.
  QTest::newRow("case") << QStringLiteral("pUNE") << QStringList{QStringLiteral("Pune, Maharashtra, India")};
  // Accents fold both ways: plain sao finds São, and an accented ZÜR still finds Zürich.
  QTest::newRow("accents ignored") << QStringLiteral("sao p") << QStringList{QStringLiteral(u"São Paulo, São Paulo, Brazil")};
  QTest::newRow("accents typed") << QStringLiteral(u"ZÜR") << QStringList{QStringLiteral(u"Zürich, Canton of Zurich, Switzerland")};
  // A hyphen in the name matches a blank in the text, so port au reaches Port-au-Prince.
  QTest::newRow("hyphen as blank") << QStringLiteral("port au") << QStringList{QStringLiteral("Port-au-Prince, Ouest, Haiti")};
  // After a comma, the next part must begin the state; Ont keeps only the Ontario London.
  QTest::newRow("state narrows") << QStringLiteral("London, Ont") << QStringList{londonOntario};
  // united k begins no state but does begin a country, so the part is matched to the country. Both
  // United Kingdom places stay, London before Londonderry by population.
  QTest::newRow("country skips the state") << QStringLiteral("lon, united k") << QStringList{london, derry};
  QTest::newRow("state and country") << QStringLiteral("London , England , United Kingdom") << QStringList{london};
  // Singapore has an empty state, so the second part can only match the country. The label has two
  // parts because the empty state is left out.
  QTest::newRow("no state in the atlas") << QStringLiteral("Singapore, Singapore")
                                         << QStringList{QStringLiteral("Singapore, Singapore")};
  // New Y also begins a later word of West New York, which is not offered; only the start of the
  // city name counts.
  QTest::newRow("begins the name, not a later word") << QStringLiteral("New Y")
                                                     << QStringList{QStringLiteral("New York, New York, United States of America")};
  // York appears only as a later word (New York, West New York), so nothing is suggested.
  QTest::newRow("nothing begins so") << QStringLiteral("York") << QStringList{};
  // A part that names no matching country empties the result rather than being ignored.
  QTest::newRow("wrong country") << QStringLiteral("London, India") << QStringList{};
  QTest::newRow("empty") << QString() << QStringList{};
  QTest::newRow("blanks") << QStringLiteral("   ") << QStringList{};
  // More than three comma parts cannot be city, state and country, and give nothing.
  QTest::newRow("four parts") << QStringLiteral("London, England, United Kingdom, Europe") << QStringList{};
}

// A fresh MemoryAtlas per row keeps rows independent. The limit of 10 is above what any row
// matches, so these rows test matching and order, not the cut.
void TestAtlas::suggest() {
  QFETCH(QString, typed);
  QFETCH(QStringList, expected);
  platform::MemoryAtlas atlas(Fixture());
  QCOMPARE(Labels(atlas.Suggest(typed, 10)), expected);
}

// L begins three fixture cities. With room for 2, England's London (8961989) and Ontario's
// (346765) stay and Londonderry (83652) is dropped. A limit of 0 gives an empty result.
void TestAtlas::suggestKeepsTheMostPopulous() {
  platform::MemoryAtlas atlas(Fixture());
  QCOMPARE(Labels(atlas.Suggest(QStringLiteral("L"), 2)),
           (QStringList{QStringLiteral("London, England, United Kingdom"), QStringLiteral("London, Ontario, Canada")}));
  QVERIFY(atlas.Suggest(QStringLiteral("L"), 0).empty());
}

// Find is stricter than Suggest: the query must consist of whole words of a place's parts. A text
// that stops inside a word finds nothing, even when it begins just one place.
void TestAtlas::find_data() {
  QTest::addColumn<QString>("query");
  QTest::addColumn<QStringList>("expected");
  const QString london = QStringLiteral("London, England, United Kingdom");
  const QString ontario = QStringLiteral("London, Ontario, Canada");
  QTest::newRow("in full") << QStringLiteral("Pune, Maharashtra, India") << QStringList{QStringLiteral("Pune, Maharashtra, India")};
  // "London" names two places in full; Londonderry only begins with it
  QTest::newRow("two named in full") << QStringLiteral("london") << QStringList{london, ontario};
  QTest::newRow("country picks one") << QStringLiteral("London, United Kingdom") << QStringList{london};
  // A trailing comma leaves an empty last part, which narrows nothing: both Londons are still
  // found.
  QTest::newRow("a later part left empty") << QStringLiteral("London,") << QStringList{london, ontario};
  // Whole words may begin a longer name: port and au are full words of Port-au-Prince once the
  // hyphens count as blanks.
  QTest::newRow("whole words begin a longer name") << QStringLiteral("port au")
                                                   << QStringList{QStringLiteral("Port-au-Prince, Ouest, Haiti")};
  // New matches the start of New York but not the inner word of West New York.
  QTest::newRow("a whole word, not the word inside") << QStringLiteral("New")
                                                     << QStringList{QStringLiteral("New York, New York, United States of America")};
  // a text that ends within a word is never one place, however few it begins
  QTest::newRow("the beginning of one name") << QStringLiteral("Pun") << QStringList{};
  QTest::newRow("the beginning of a longer word") << QStringLiteral("Poona") << QStringList{};
  QTest::newRow("the beginning of several") << QStringLiteral("Lond") << QStringList{};
  // The rule holds for the state too: Ont is only the beginning of Ontario, so nothing is found,
  // while the next row's full Ontario finds one place.
  QTest::newRow("the beginning of a state") << QStringLiteral("London, Ont") << QStringList{};
  QTest::newRow("the state in full") << QStringLiteral("London, Ontario") << QStringList{ontario};
  QTest::newRow("unknown") << QStringLiteral("Xanadu") << QStringList{};
}

// After this single call, atlas.found must hold exactly this query. MemoryAtlas therefore records
// each text it is asked to Find, unchanged.
void TestAtlas::find() {
  QFETCH(QString, query);
  QFETCH(QStringList, expected);
  platform::MemoryAtlas atlas(Fixture());
  QCOMPARE(Labels(atlas.Find(query)), expected);
  QCOMPARE(atlas.found, std::vector<QString>{query});
}

// Other names join their places by coordinates, are found in full like the
// places' own names, and show what they stand for.
void TestAtlas::formerNames() {
  // Each entry gives the former name, then city, state, country and coordinates. Poona repeats
  // Pune's exact coordinates 18.51957, 73.85535, which is what ties it to Pune; Nowhere's -45,
  // -170 meet no fixture place.
  const platform::FormerName table[] = {
      {"Poona", "Pune", "Maharashtra", "India", 18.51957, 73.85535},
      {"Nowhere", "Atlantis", "", "", -45, -170},  // no place there: left out
  };
  // The index joins the fixture with the table; an entry whose coordinates meet no place is
  // dropped, so Nowhere finds nothing below.
  const platform::PlaceIndex index(Fixture(), table);

  // The lower-case former name with a country part is enough for Find. PlaceLabel still gives the
  // place's own name, while SuggestionLabel leads with the former name and puts the city in
  // parentheses.
  const std::vector<Place> poona = index.Find(QStringLiteral("poona, india"));
  QCOMPARE(poona.size(), std::size_t{1});
  QCOMPARE(platform::PlaceLabel(poona[0]), QStringLiteral("Pune, Maharashtra, India"));
  QCOMPARE(platform::SuggestionLabel(poona[0]), QStringLiteral("Poona (Pune), Maharashtra, India"));
  // Found by its own name, the same place's suggestion label has no parentheses.
  QCOMPARE(platform::SuggestionLabel(index.Find(QStringLiteral("Pune")).at(0)), QStringLiteral("Pune, Maharashtra, India"));
  QVERIFY(index.Find(QStringLiteral("Nowhere")).empty());

  // Collects SuggestionLabel for up to 10 suggestions, so former names show in the compared text.
  const auto suggested = [&](const char* typed) {
    QStringList labels;
    for (const Place& p : index.Suggest(QString::fromUtf8(typed), 10)) labels << platform::SuggestionLabel(p);
    return labels;
  };
  // Poo begins both Poona and Poonamalle. The Pune entry ranks first by population (3124458
  // against 48837) and is shown under the name that matched.
  QCOMPARE(suggested("Poo"), (QStringList{QStringLiteral("Poona (Pune), Maharashtra, India"),
                                          QStringLiteral("Poonamalle, Tamil Nadu, India")}));
  // a place that both its names begin is suggested once, by its own name
  QCOMPARE(suggested("P").filter(QStringLiteral("Pune")), QStringList{QStringLiteral("Pune, Maharashtra, India")});
}

// Each row gives decimal degrees and the six expected boxes; minutes round to the nearest whole
// minute. Pune: 0.5196 × 60 = 31.18, giving 31. Port Elizabeth: 0.9611 × 60 = 57.67, giving 58,
// with S for the negative latitude.
void TestAtlas::coordinates_data() {
  QTest::addColumn<double>("latitude");
  QTest::addColumn<double>("longitude");
  QTest::addColumn<QStringList>("boxes");  // lat deg, lat min, N/S, lon deg, lon min, E/W
  QTest::newRow("Pune") << 18.5196 << 73.8554 << QStringList{"18", "31", "N", "73", "51", "E"};
  // 0.7143 × 60 = 42.86 rounds to 43. Longitude 0.0060 × 60 = 0.36 rounds to 0, and the negative
  // value gives W.
  QTest::newRow("New York") << 40.7143 << -74.0060 << QStringList{"40", "43", "N", "74", "0", "W"};
  QTest::newRow("Port Elizabeth") << -33.9611 << 25.6149 << QStringList{"33", "58", "S", "25", "37", "E"};
  // 0.99999 × 60 = 59.9994 rounds to 60 minutes, which must carry into the degrees. So 10.99999
  // becomes 11° 0′ N, and -0.99999 becomes 1° 0′ W rather than 0° 60′.
  QTest::newRow("minutes round up into a degree") << 10.99999 << -0.99999 << QStringList{"11", "0", "N", "1", "0", "W"};
  // 0.1257 × 60 = 7.54 gives 8 minutes. The degrees are 0 yet the box says W, so the hemisphere
  // follows the sign of the whole value, not of the degrees.
  QTest::newRow("London just west") << 51.5085 << -0.1257 << QStringList{"51", "31", "N", "0", "8", "W"};
  QTest::newRow("zero is North and East") << 0.0 << 0.0 << QStringList{"0", "0", "N", "0", "0", "E"};
}

// Rebuilds the six boxes as text from CoordinatesOf so the row compares as one list.
void TestAtlas::coordinates() {
  QFETCH(double, latitude);
  QFETCH(double, longitude);
  QFETCH(QStringList, boxes);
  const platform::PlaceCoordinates c = platform::CoordinatesOf(latitude, longitude);
  const auto n = [](int value) { return QString::number(value); };
  QCOMPARE((QStringList{n(c.latitude.degrees), n(c.latitude.minutes), c.latitude.north ? "N" : "S",
                        n(c.longitude.degrees), n(c.longitude.minutes), c.longitude.east ? "E" : "W"}),
           boxes);
}

// Each row gives the zone, the longitude, the local moment and the expected results. The hour and
// minute boxes carry the sign opposite to the offset: Kolkata's +5:30 gives -5 and -30, New York's
// -5:00 gives 5 and 0.
void TestAtlas::zoneAtPlace_data() {
  QTest::addColumn<QByteArray>("zone");
  QTest::addColumn<double>("longitude");
  QTest::addColumn<QDateTime>("local");  // the local date and time, held as UTC
  QTest::addColumn<QString>("data");     // the zone data's abbreviation at noon that day; the row
                                         // is skipped when this machine's tzdata says otherwise
  QTest::addColumn<QString>("hour");
  QTest::addColumn<QString>("minute");
  QTest::addColumn<bool>("dst");
  QTest::addColumn<ZoneKind>("kind");
  QTest::addColumn<LocalMoment>("moment");
  QTest::addColumn<QString>("note");

  // in UTC, so the machine's own zone cannot move a skipped time
  const auto at = [](int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
  };
  // Longitudes are in degrees, positive east and negative west, as the London and New York values
  // show.
  const double kolkata = 88.3630, london = -0.1257, newYork = -74.0060, madrid = -3.7026, kathmandu = 85.3206;
  const auto K = ZoneKind::Standard;
  const auto U = LocalMoment::Unique;

  // The zone data's +5:21:10 appears in the note as +5:21, with the abbreviation and the exact
  // value in parentheses. The boxes read -5 and -21.
  QTest::newRow("Kolkata 1901, Madras time") << QByteArray("Asia/Kolkata") << kolkata << at(1901, 1, 1, 12, 0) << "MMT"
      << "-5" << "-21" << false << K << U << "Zone from atlas: Asia/Kolkata, +5:21 standard time (MMT, +5:21:10) on 1 Jan 1901";
  // War time counts as dst. The +6:30 in force minus the one dst hour leaves boxes of -5 and -30.
  // The note has no abbreviation in parentheses, as the data's own is numeric.
  QTest::newRow("Kolkata 1943, war time") << QByteArray("Asia/Kolkata") << kolkata << at(1943, 1, 1, 12, 0) << "+0630"
      << "-5" << "-30" << true << ZoneKind::WarTime << U << "Zone from atlas: Asia/Kolkata, +6:30 war time on 1 Jan 1943";
  QTest::newRow("Kolkata 1942, between the war-time spells") << QByteArray("Asia/Kolkata") << kolkata << at(1942, 6, 12, 12, 0) << "IST"
      << "-5" << "-30" << false << K << U << "Zone from atlas: Asia/Kolkata, +5:30 standard time (IST) on 12 Jun 1942";
  QTest::newRow("Kolkata 1980") << QByteArray("Asia/Kolkata") << kolkata << at(1980, 3, 21, 0, 30) << "IST"
      << "-5" << "-30" << false << K << U << "Zone from atlas: Asia/Kolkata, +5:30 standard time (IST) on 21 Mar 1980";
  // Double summer time is +2:00 in force, yet dst still removes only one hour: the boxes read -1
  // and 0, an hour ahead of GMT.
  QTest::newRow("London 1944, double summer time") << QByteArray("Europe/London") << london << at(1944, 7, 1, 12, 0) << "BDST"
      << "-1" << "0" << true << ZoneKind::DoubleSummerTime << U << "Zone from atlas: Europe/London, +2:00 double summer time (BDST) on 1 Jul 1944";
  // An empty data column means the abbreviation is not checked for that row.
  QTest::newRow("London January") << QByteArray("Europe/London") << london << at(2021, 1, 15, 9, 0) << ""
      << "0" << "0" << false << K << U << "Zone from atlas: Europe/London, 0:00 standard time (GMT) on 15 Jan 2021";
  QTest::newRow("New York January") << QByteArray("America/New_York") << newYork << at(2021, 1, 15, 9, 0) << ""
      << "5" << "0" << false << K << U << "Zone from atlas: America/New_York, -5:00 standard time (EST) on 15 Jan 2021";
  QTest::newRow("New York July") << QByteArray("America/New_York") << newYork << at(2021, 7, 15, 9, 0) << ""
      << "5" << "0" << true << ZoneKind::DaylightSaving << U << "Zone from atlas: America/New_York, -4:00 daylight saving time (EDT) on 15 Jul 2021";
  QTest::newRow("New York 1943, war time by name") << QByteArray("America/New_York") << newYork << at(1943, 7, 15, 9, 0) << "EWT"
      << "5" << "0" << true << ZoneKind::WarTime << U << "Zone from atlas: America/New_York, -4:00 war time (EWT) on 15 Jul 1943";
  QTest::newRow("Madrid July") << QByteArray("Europe/Madrid") << madrid << at(2021, 7, 15, 9, 0) << ""
      << "-1" << "0" << true << ZoneKind::DaylightSaving << U << "Zone from atlas: Europe/Madrid, +2:00 daylight saving time (CEST) on 15 Jul 2021";
  // On 14 Mar 2021 New York's clocks jumped past 2:30. The result takes the offset in force before
  // the jump, EST with dst false, marks the moment Skipped and says so in the note.
  QTest::newRow("skipped hour: the offset before the change") << QByteArray("America/New_York") << newYork << at(2021, 3, 14, 2, 30) << ""
      << "5" << "0" << false << K << LocalMoment::Skipped
      << "Zone from atlas: America/New_York, 2:30 on 14 Mar 2021 was skipped when clocks went forward; "
         "taken as -5:00 standard time (EST), the time before the change";
  // 1:30 on 7 Nov 2021 happened twice. The first, EDT, is taken with dst set, the moment is
  // Repeated, and the note names the offset passed over.
  QTest::newRow("repeated hour: the first") << QByteArray("America/New_York") << newYork << at(2021, 11, 7, 1, 30) << ""
      << "5" << "0" << true << ZoneKind::DaylightSaving << LocalMoment::Repeated
      << "Zone from atlas: America/New_York, 1:30 on 7 Nov 2021 came twice when clocks went back; "
         "taken as the first, -4:00 daylight saving time (EDT), not -5:00 standard time (EST)";
  // 2:30 that day comes after the repeated hour, so it has one reading, EST, and is Unique.
  QTest::newRow("an hour after the repeat") << QByteArray("America/New_York") << newYork << at(2021, 11, 7, 2, 30) << ""
      << "5" << "0" << false << K << U << "Zone from atlas: America/New_York, -5:00 standard time (EST) on 7 Nov 2021";
  // the first minute after a change: the zone data's previous transition is that very instant
  const auto D = ZoneKind::DaylightSaving;
  // 3:00 on 14 Mar 2021 is the first wall-clock minute after the jump, and must read EDT, not the
  // EST that ended there. The Berlin, Dublin and Sydney rows test the same edge at 3:00, 2:00 and
  // 3:00 of their own change days.
  QTest::newRow("first minute of summer time, New York") << QByteArray("America/New_York") << newYork << at(2021, 3, 14, 3, 0) << ""
      << "5" << "0" << true << D << U << "Zone from atlas: America/New_York, -4:00 daylight saving time (EDT) on 14 Mar 2021";
  QTest::newRow("first minute of summer time, Berlin") << QByteArray("Europe/Berlin") << 13.4105 << at(2021, 3, 28, 3, 0) << ""
      << "-1" << "0" << true << D << U << "Zone from atlas: Europe/Berlin, +2:00 daylight saving time (CEST) on 28 Mar 2021";
  QTest::newRow("first minute of summer time, Dublin") << QByteArray("Europe/Dublin") << -6.2489 << at(2021, 3, 28, 2, 0) << ""
      << "0" << "0" << true << D << U << "Zone from atlas: Europe/Dublin, +1:00 daylight saving time (IST) on 28 Mar 2021";
  QTest::newRow("first minute of summer time, Sydney") << QByteArray("Australia/Sydney") << 151.2073 << at(2021, 10, 3, 3, 0) << ""
      << "-10" << "0" << true << D << U << "Zone from atlas: Australia/Sydney, +11:00 daylight saving time (AEDT) on 3 Oct 2021";
  // 3:00 on 31 Oct 2021 is just past Berlin's repeated hour, so it is Unique and standard CET.
  QTest::newRow("first minute of standard time, Berlin") << QByteArray("Europe/Berlin") << 13.4105 << at(2021, 10, 31, 3, 0) << ""
      << "-1" << "0" << false << K << U << "Zone from atlas: Europe/Berlin, +1:00 standard time (CET) on 31 Oct 2021";
  // summer time made the standard time without moving the clocks: no minute is repeated
  QTest::newRow("first minute of a standard time at the summer offset") << QByteArray("Europe/Istanbul") << 28.9497 << at(2016, 9, 7, 0, 0) << "+03"
      << "-3" << "0" << false << K << U << "Zone from atlas: Europe/Istanbul, +3:00 standard time on 7 Sep 2016";
  // 1:00 on 1 Sep 1942 is the first minute of Kolkata's second war-time spell: +6:30 with dst set.
  QTest::newRow("first minute of war time, Kolkata 1942") << QByteArray("Asia/Kolkata") << kolkata << at(1942, 9, 1, 1, 0) << "+0630"
      << "-5" << "-30" << true << ZoneKind::WarTime << U << "Zone from atlas: Asia/Kolkata, +6:30 war time on 1 Sep 1942";
  // Local mean time comes from the longitude at 4 minutes per degree. 85.3206 × 4 = 341.28
  // minutes, which is 5:41:17, shown as +5:41. The note gives the place as 85°19′E, since 0.3206 ×
  // 60 = 19.2.
  QTest::newRow("Kathmandu 1910, the city's own mean time") << QByteArray("Asia/Kathmandu") << kathmandu << at(1910, 1, 1, 12, 0) << "LMT"
      << "-5" << "-41" << false << ZoneKind::LocalMeanTime << U << QStringLiteral(u"Zone from atlas: Asia/Kathmandu, +5:41 local mean time at 85°19′E on 1 Jan 1910");
  // the zone's mean time is Kathmandu's (+5:41:16); a town further west keeps its own
  QTest::newRow("local mean time is the place's, not the zone's") << QByteArray("Asia/Kathmandu") << 83.4484 << at(1910, 1, 1, 12, 0) << "LMT"
      << "-5" << "-34" << false << ZoneKind::LocalMeanTime << U << QStringLiteral(u"Zone from atlas: Asia/Kathmandu, +5:34 local mean time at 83°27′E on 1 Jan 1910");
  // -0:44:30 rounds away from zero to -0:45. The hour box reads 0 and the minute box 45, with the
  // exact value kept in the note.
  QTest::newRow("behind by seconds, rounded up") << QByteArray("Africa/Monrovia") << -10.7969 << at(1950, 1, 1, 12, 0) << "MMT"
      << "0" << "45" << false << K << U << "Zone from atlas: Africa/Monrovia, -0:45 standard time (MMT, -0:44:30) on 1 Jan 1950";
  // Debian's data keeps Irish summer as standard time and winter as negative daylight saving
  QTest::newRow("Dublin January") << QByteArray("Europe/Dublin") << -6.2489 << at(2021, 1, 15, 9, 0) << ""
      << "0" << "0" << false << K << U << "Zone from atlas: Europe/Dublin, 0:00 standard time (GMT) on 15 Jan 2021";
  QTest::newRow("Dublin July") << QByteArray("Europe/Dublin") << -6.2489 << at(2021, 7, 15, 9, 0) << ""
      << "0" << "0" << true << ZoneKind::DaylightSaving << U << "Zone from atlas: Europe/Dublin, +1:00 daylight saving time (IST) on 15 Jul 2021";
  // A half-hour zone: -3:30 gives boxes 3 and 30.
  QTest::newRow("behind by half an hour") << QByteArray("America/St_Johns") << -52.7093 << at(2021, 1, 15, 9, 0) << ""
      << "3" << "30" << false << K << U << "Zone from atlas: America/St_Johns, -3:30 standard time (NST) on 15 Jan 2021";
  // Even a zone with no transitions yields a standard-time note with its abbreviation.
  QTest::newRow("a zone without transitions") << QByteArray("UTC") << 0.0 << at(2021, 1, 15, 9, 0) << ""
      << "0" << "0" << false << K << U << "Zone from atlas: UTC, 0:00 standard time (UTC) on 15 Jan 2021";
}

// Rows skip rather than fail when this machine's zone data lacks the zone, or gives another
// abbreviation than the row expects. Differing tzdata builds then do not show up as failures.
void TestAtlas::zoneAtPlace() {
  QFETCH(QByteArray, zone);
  QFETCH(double, longitude);
  QFETCH(QDateTime, local);
  QFETCH(QString, data);
  QFETCH(QString, hour);
  QFETCH(QString, minute);
  QFETCH(bool, dst);
  QFETCH(ZoneKind, kind);
  QFETCH(LocalMoment, moment);
  QFETCH(QString, note);

  if (!QTimeZone::isTimeZoneIdAvailable(zone)) QSKIP(qPrintable("this machine's tzdata has no " + zone));
  if (!data.isEmpty()) {
    const QTimeZone tz(zone);
    // Asks for the abbreviation at noon of the row's own date, local to the zone, whatever time
    // the row itself tests.
    const QString there = tz.abbreviation(QDateTime(local.date(), QTime(12, 0), tz));
    if (there != data)
      QSKIP(qPrintable(QStringLiteral("this machine's tzdata gives %1 where %2 was expected").arg(there, data)));
  }

  // Only the wall-clock date and time of the UTC-held value are passed, so they reach
  // FindZoneAtPlace exactly as written in the row.
  const platform::ZoneAtPlace z = platform::FindZoneAtPlace(zone, longitude, local.date(), local.time());
  QVERIFY(z.ok);
  QCOMPARE(QString::fromStdString(birth::ZoneHourText(z.zone)), hour);
  QCOMPARE(QString::fromStdString(birth::ZoneMinuteText(z.zone)), minute);
  QCOMPARE(z.dst, dst);
  QCOMPARE(z.kind, kind);
  QCOMPARE(z.moment, moment);
  QCOMPARE(z.note, note);
  // Here both forms must equal the English text; noteInTheUsersWords shows them parting once a
  // translator is in place.
  QCOMPARE(z.noteInEnglish, note);
  // dst accounts for exactly one hour between offsetMinutes and zoneMinutes. This holds even for
  // London's +2:00 double summer time, whose zone boxes show one hour.
  QCOMPARE(z.zoneMinutes, z.offsetMinutes - (dst ? 60 : 0));
}

// The note in the user's words for the window and the tool's text, and in
// English for the tool's JSON and messages, whatever the language.
void TestAtlas::noteInTheUsersWords() {
  // One case: zone, longitude, local moment, the note expected in English and the note as shown in
  // the user's words.
  struct Case {
    const char* zone;
    double longitude;
    QDateTime local;
    QString english, shown;
  };
  // These QDateTimes are in the machine's own zone, but only their date and time fields are read,
  // so the zone cannot shift them.
  const Case cases[] = {
      {"Asia/Kolkata", 88.3630, QDateTime(QDate(1943, 1, 1), QTime(12, 0)),
       "Zone from atlas: Asia/Kolkata, +6:30 war time on 1 Jan 1943",
       "{ZoneAtPlace:Zone from atlas: }Asia/Kolkata{ZoneAtPlace:, }+6:30 {ZoneAtPlace:war time}{ZoneAtPlace: on }"
       "1 {MonthAbbrev:Jan} 1943"},
      {"America/New_York", -74.006, QDateTime(QDate(2021, 3, 14), QTime(2, 30)),
       "Zone from atlas: America/New_York, 2:30 on 14 Mar 2021 was skipped when clocks went forward; "
       "taken as -5:00 standard time (EST), the time before the change",
       "{ZoneAtPlace:Zone from atlas: }America/New_York{ZoneAtPlace:, }2:30{ZoneAtPlace: on }14 {MonthAbbrev:Mar} 2021"
       "{ZoneAtPlace: was skipped when clocks went forward; taken as }-5:00 {ZoneAtPlace:standard time} (EST)"
       "{ZoneAtPlace:, the time before the change}"},
      {"Asia/Kathmandu", 85.3206, QDateTime(QDate(1910, 1, 1), QTime(12, 0)),
       QStringLiteral(u"Zone from atlas: Asia/Kathmandu, +5:41 local mean time at 85°19′E on 1 Jan 1910"),
       QStringLiteral(u"{ZoneAtPlace:Zone from atlas: }Asia/Kathmandu{ZoneAtPlace:, }+5:41 {ZoneAtPlace:local mean "
                      u"time}{ZoneAtPlace: at }85°19′E{ZoneAtPlace: on }1 {MonthAbbrev:Jan} 1910")},
      {"Nowhere/Atlantis", 0, QDateTime(QDate(2000, 1, 1), QTime(12, 0)),
       "Zone from atlas: Nowhere/Atlantis, not a time zone this computer knows",
       "{ZoneAtPlace:Zone from atlas: }Nowhere/Atlantis{ZoneAtPlace:, }{ZoneAtPlace:not a time zone this computer "
       "knows}"},
  };
  // While the translator exists, each translatable piece of the note comes back wrapped as
  // {context:text}, as the shown strings expect. Zone ids, numbers, positions and abbreviations
  // stay outside the marks, and month names use their own MonthAbbrev context.
  support::MarkingTranslator translator;
  for (const Case& c : cases) {
    // Nowhere/Atlantis has longitude 0, so that case always runs, since it needs no zone on the
    // machine. The other cases skip when their zone is missing.
    if (c.longitude != 0 && !QTimeZone::isTimeZoneIdAvailable(c.zone)) continue;  // this machine lacks the zone
    const platform::ZoneAtPlace z = platform::FindZoneAtPlace(c.zone, c.longitude, c.local.date(), c.local.time());
    // The English note is untouched by the translator, while the shown note carries the marks.
    QCOMPARE(z.noteInEnglish, c.english);
    QCOMPARE(z.note, c.shown);
  }
}

// An unknown zone id gives ok false, a default Zone and dst false. The note is not left empty: it
// still names the id and says it is unknown.
void TestAtlas::unknownZoneFillsNothing() {
  const platform::ZoneAtPlace z =
      platform::FindZoneAtPlace("Nowhere/Atlantis", 0, QDate(2000, 1, 1), QTime(12, 0));
  QVERIFY(!z.ok);
  QVERIFY(z.zone == birth::Zone{} && !z.dst);
  QCOMPARE(z.note, QStringLiteral("Zone from atlas: Nowhere/Atlantis, not a time zone this computer knows"));
}

// The library's atlas as installed: complete, found by name, and quick.
void TestAtlas::geonamesAtlas() {
  // Load reports how many places it read; anything above 20000 passes.
  platform::GeonamesAtlas atlas;
  QVERIFY2(atlas.Load() > 20000, "libgeonames should hold about 24,000 places");

  const std::vector<Place> pune = atlas.Find(QStringLiteral("Pune, Maharashtra, India"));
  QCOMPARE(pune.size(), std::size_t{1});
  QCOMPARE(pune[0].timeZone, QStringLiteral("Asia/Kolkata"));
  // Coordinates must be within 0.05 degrees of Pune's.
  QVERIFY(qAbs(pune[0].latitude - 18.52) < 0.05 && qAbs(pune[0].longitude - 73.86) < 0.05);

  const std::vector<Place> kolkata = atlas.Find(QStringLiteral("Kolkata"));
  QCOMPARE(kolkata.size(), std::size_t{1});
  QCOMPARE(atlas.Find(QStringLiteral("Kathmandu")).at(0).timeZone, QStringLiteral("Asia/Kathmandu"));
  // Bare London finds more than one place, while adding the country narrows it to exactly one.
  QVERIFY(atlas.Find(QStringLiteral("London")).size() > 1);  // England and Ontario
  QCOMPARE(atlas.Find(QStringLiteral("London, United Kingdom")).size(), std::size_t{1});

  // most populous first (how fast is bench_atlas's to say)
  for (const char* typed : {"P", "Pu", "Pune", "Lon", "New Y"}) {
    const std::vector<Place> found = atlas.Suggest(QString::fromUtf8(typed), 10);
    QVERIFY2(!found.empty(), typed);
    for (std::size_t i = 1; i < found.size(); ++i) QVERIFY(found[i - 1].population >= found[i].population);
  }
  // With room for one, New Y must give New York itself.
  QCOMPARE(platform::PlaceLabel(atlas.Suggest(QStringLiteral("New Y"), 1).at(0)),
           QStringLiteral("New York, New York, United States of America"));

  // every former name finds the place it names, and only that place
  for (const platform::FormerName& former : platform::FormerNames()) {
    const std::vector<Place> found = atlas.Find(QString::fromUtf8(former.name));
    QVERIFY2(found.size() == 1, former.name);
    const QString place = QStringList{QString::fromUtf8(former.city), QString::fromUtf8(former.state),
                                      QString::fromUtf8(former.country)}.join(QStringLiteral(", "));
    QCOMPARE(platform::PlaceLabel(found[0]), place);
    // The expected suggestion label is the former name, then the city (the label before its first
    // comma) in parentheses, then the rest of the label. With Poona and Pune, Maharashtra, India
    // this gives Poona (Pune), Maharashtra, India, as in formerNames.
    QCOMPARE(platform::SuggestionLabel(found[0]),
             QStringLiteral("%1 (%2)").arg(QString::fromUtf8(former.name), place.section(QStringLiteral(", "), 0, 0)) +
                 place.mid(place.indexOf(u',')));
  }
  // without the table, "Poona" would only begin Poonamalle: never taken for it
  QVERIFY(atlas.Find(QStringLiteral("Poonamal")).empty());
  // With the table, Poona as a whole word finds Pune.
  QCOMPARE(platform::PlaceLabel(atlas.Find(QStringLiteral("Poona")).at(0)), QStringLiteral("Pune, Maharashtra, India"));
}

// Devanagari keeps its vowel signs and virama, which make the words; the
// nukta and the candrabindu, which people type or leave out, fold away.
void TestAtlas::foldsDevanagari_data() {
  // Each row gives two texts and whether FoldForSearch must make them equal.
  QTest::addColumn<QString>("one");
  QTest::addColumn<QString>("other");
  QTest::addColumn<bool>("same");
  QTest::newRow("nukta left out") << QStringLiteral(u"फ़्रांस") << QStringLiteral(u"फ्रांस") << true;
  // The single code point U+095C and the base letter followed by the combining nukta U+093C fold
  // to the same text.
  QTest::newRow("nukta letter typed whole") << QStringLiteral(u"ब\u095Cोदरा") << QStringLiteral(u"बड\u093Cोदरा")
                                            << true;
  QTest::newRow("candrabindu as anusvara") << QStringLiteral(u"राँची") << QStringLiteral(u"रांची") << true;
  // Dropping the vowel signs from दिल्ली changes its fold, so the two must differ.
  QTest::newRow("vowel signs kept") << QStringLiteral(u"दिल्ली") << QStringLiteral(u"दल्ल") << false;
  // A half letter made with the virama differs from the same letters without it.
  QTest::newRow("virama kept") << QStringLiteral(u"बम्बई") << QStringLiteral(u"बमबई") << false;
  QTest::newRow("Latin accents still go") << QStringLiteral(u"Zürich") << QStringLiteral(u"zurich") << true;
}

void TestAtlas::foldsDevanagari() {
  QFETCH(QString, one);
  QFETCH(QString, other);
  QFETCH(bool, same);
  // Compares the folded forms of the two texts and expects them equal or different as the row
  // says.
  QCOMPARE(platform::FoldForSearch(one) == platform::FoldForSearch(other), same);
}

// In Hindi the library's catalogue names join its own: found by either, in
// any mix of the parts, shown with the English beside; the place itself,
// and so what files carry, is the same whichever name found it.
void TestAtlas::geonamesInHindi_data() {
  // Each row gives a query, the first suggestion's label, the English PlaceLabel, and whether Find
  // returns the place.
  QTest::addColumn<QString>("query");
  QTest::addColumn<QString>("shown");    // the suggestion's label; empty: nothing found
  QTest::addColumn<QString>("english");  // PlaceLabel, as files carry it
  QTest::addColumn<bool>("named");       // Find takes the one place (else only suggested)
  // In Hindi the label leads with the catalogue's name and puts the English city in parentheses;
  // state and country also come in Hindi. PlaceLabel stays all English.
  const QString mumbai = QStringLiteral(u"बम्बई (Mumbai), महाराष्ट्र, भारत");
  const QString mumbaiInEnglish = QStringLiteral("Mumbai, Maharashtra, India");
  QTest::newRow("the catalogue's name") << QStringLiteral(u"बम्बई") << mumbai << mumbaiInEnglish << true;
  QTest::newRow("English still") << QStringLiteral("Mumbai") << mumbai << mumbaiInEnglish << true;
  // A former name leads the label, with both the Hindi and the English name in parentheses.
  QTest::newRow("a former name") << QStringLiteral("Bombay")
                                 << QStringLiteral(u"Bombay (बम्बई, Mumbai), महाराष्ट्र, भारत") << mumbaiInEnglish << true;
  QTest::newRow("in full") << QStringLiteral(u"बम्बई, महाराष्ट्र, भारत") << mumbai << mumbaiInEnglish << true;
  QTest::newRow("parts in either language") << QStringLiteral(u"Mumbai, भारत") << mumbai << mumbaiInEnglish << true;
  // Only the beginning of a word: suggested, but Find takes nothing.
  QTest::newRow("a beginning") << QStringLiteral(u"बम्") << mumbai << mumbaiInEnglish << false;
  const QString delhi = QStringLiteral(u"दिल्ली (Delhi), दिल्ली, भारत");
  const QString delhiInEnglish = QStringLiteral("Delhi, National Capital Territory of Delhi, India");
  QTest::newRow("Delhi") << QStringLiteral(u"दिल्ली") << delhi << delhiInEnglish << true;
  QTest::newRow("New Delhi") << QStringLiteral(u"नई दिल्ली") << QStringLiteral(u"नई दिल्ली (New Delhi), दिल्ली, भारत")
                             << QStringLiteral("New Delhi, National Capital Territory of Delhi, India") << true;
  // Only the first suggestion is checked, so Delhi must lead whatever else दि begins.
  QTest::newRow("the most populous first") << QStringLiteral(u"दि") << delhi << delhiInEnglish << false;
  // Typed without the nukta, the query still reaches बड़ोदरा, which keeps it in the label.
  QTest::newRow("without the nukta") << QStringLiteral(u"बडोदरा") << QStringLiteral(u"बड़ोदरा (Vadodara), गुजरात, भारत")
                                     << QStringLiteral("Vadodara, Gujarat, India") << true;
  QTest::newRow("anusvara for candrabindu") << QStringLiteral(u"रांची")
                                            << QStringLiteral(u"राँची (Ranchi), झारखण्ड, भारत")
                                            << QStringLiteral("Ranchi, Jharkhand, India") << true;
  // A country part that does not fit empties both Find and Suggest.
  QTest::newRow("a wrong country") << QStringLiteral(u"बम्बई, नेपाल") << QString() << QString() << false;
}

void TestAtlas::geonamesInHindi() {
  QFETCH(QString, query);
  QFETCH(QString, shown);
  QFETCH(QString, english);
  QFETCH(bool, named);
  // Static, so the installed atlas is built once and shared by every row; SetLanguage is called on
  // it again each row.
  static platform::GeonamesAtlas atlas;
  atlas.SetLanguage(QStringLiteral("hi"));
  const std::vector<Place> found = atlas.Find(query);
  // The bool converts to 0 or 1, so Find must return exactly one place or none.
  QCOMPARE(found.size(), std::size_t{named});
  const std::vector<Place> suggested = atlas.Suggest(query, 10);
  QCOMPARE(suggested.empty(), shown.isEmpty());
  // With nothing expected, the label checks do not apply.
  if (shown.isEmpty()) return;
  QCOMPARE(platform::SuggestionLabel(suggested[0]), shown);
  QCOMPARE(platform::PlaceLabel(suggested[0]), english);
  // When Find takes the place, its suggestion label must match the first suggestion's.
  if (named) QCOMPARE(platform::SuggestionLabel(found[0]), shown);
}

// Names as people type them in Indian scripts, found by how they sound in
// Latin letters whatever the program's language (the Hindi catalogue calls
// Mumbai बम्बई, and has no Gurgaon; there is no Tamil catalogue).
void TestAtlas::indianScripts_data() {
  // Each row gives a name in an Indian script and the English label of the one place it must
  // reach.
  QTest::addColumn<QString>("query");
  QTest::addColumn<QString>("english");  // PlaceLabel of the place found
  const QString mumbai = QStringLiteral("Mumbai, Maharashtra, India");
  QTest::newRow("anusvara") << QStringLiteral(u"मुंबई") << mumbai;
  QTest::newRow("half letter") << QStringLiteral(u"मुम्बई") << mumbai;
  QTest::newRow("Bengaluru") << QStringLiteral(u"बेंगलुरु") << QStringLiteral("Bengaluru, Karnataka, India");
  QTest::newRow("silent vowels") << QStringLiteral(u"प्रयागराज") << QStringLiteral("Prayagraj, State of Uttar Pradesh, India");
  QTest::newRow("by a former name") << QStringLiteral(u"बनारस") << QStringLiteral("Varanasi, State of Uttar Pradesh, India");
  QTest::newRow("its former name in Hindi")
      << QStringLiteral(u"कलकत्ता") << QStringLiteral("Kolkata, State of West Bengal, India");
  QTest::newRow("not the catalogue's spelling") << QStringLiteral(u"इंदौर") << QStringLiteral("Indore, Madhya Pradesh, India");
  QTest::newRow("vocalic r, sh") << QStringLiteral(u"ऋषिकेश") << QStringLiteral("Rishikesh, Uttarakhand, India");
  QTest::newRow("gaon") << QStringLiteral(u"गुड़गांव") << QStringLiteral("Gurgaon, Haryana, India");
  QTest::newRow("with the state") << QStringLiteral(u"मुंबई, महाराष्ट्र") << mumbai;
  QTest::newRow("Tamil") << QStringLiteral(u"சென்னை") << QStringLiteral("Chennai, Tamil Nadu, India");
  QTest::newRow("Tamil, voiced as said") << QStringLiteral(u"மதுரை") << QStringLiteral("Madurai, Tamil Nadu, India");
  QTest::newRow("Bengali") << QStringLiteral(u"কলকাতা") << QStringLiteral("Kolkata, State of West Bengal, India");
  QTest::newRow("Gujarati") << QStringLiteral(u"સુરત") << QStringLiteral("Surat, Gujarat, India");
  QTest::newRow("Gurmukhi") << QStringLiteral(u"ਅੰਮ੍ਰਿਤਸਰ") << QStringLiteral("Amritsar, Punjab, India");
  QTest::newRow("Kannada") << QStringLiteral(u"ಬೆಂಗಳೂರು") << QStringLiteral("Bengaluru, Karnataka, India");
  QTest::newRow("Malayalam, by a former name")
      << QStringLiteral(u"തിരുവനന്തപുരം") << QStringLiteral("Trivandrum, Kerala, India");
}

// The two static atlases persist across rows. atlases[0] keeps the default language and atlases[1]
// uses Hindi, so each query must work with and without the Hindi catalogue.
void TestAtlas::indianScripts() {
  QFETCH(QString, query);
  QFETCH(QString, english);
  static platform::GeonamesAtlas atlases[2];
  atlases[1].SetLanguage(QStringLiteral("hi"));
  for (platform::GeonamesAtlas& atlas : atlases) {
    const std::vector<Place> found = atlas.Find(query);
    // Find must give exactly the one expected place.
    QCOMPARE(Labels(found), QStringList{english});
    const std::vector<Place> suggested = atlas.Suggest(query, 10);
    // Among up to 10 suggestions the place must appear; on failure the message lists them joined
    // by |.
    QVERIFY2(Labels(suggested).contains(english), qPrintable(Labels(suggested).join(u'|')));
  }
}

// Both spellings, with Hindi's silent vowels and without, folded.
void TestAtlas::latinSpellings_data() {
  // Each row gives a text and the exact ordered list of folded Latin spellings LatinSpellings must
  // produce.
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("spellings");
  // The spelling that keeps every inherent a (prayagaraja) comes first, then the one with the
  // silent vowels dropped (prayagraj).
  QTest::newRow("silent within and at the end") << QStringLiteral(u"प्रयागराज")
                                                 << QStringList{QStringLiteral("prayagaraja"), QStringLiteral("prayagraj")};
  // The a before the doubled tt stays in both spellings; only the one after k and l may drop,
  // giving kalakatta and kalkatta.
  QTest::newRow("kept before two consonants") << QStringLiteral(u"कलकत्ता")
                                              << QStringList{QStringLiteral("kalakatta"), QStringLiteral("kalkatta")};
  QTest::newRow("one spelling") << QStringLiteral(u"சென்னை") << QStringList{QStringLiteral("cennai")};
  // The two-part vowel sign around the consonant reads as a single o, giving kocci.
  QTest::newRow("Malayalam's two-part vowel") << QStringLiteral(u"കൊച്ചി") << QStringList{QStringLiteral("kocci")};
  // Bengali's inherent vowel is read both as a and as o, and each with or without the silent
  // vowel, giving four spellings.
  QTest::newRow("Bengali's o") << QStringLiteral(u"কলকাতা")
                               << QStringList{QStringLiteral("kalakata"), QStringLiteral("kolokata"),
                                              QStringLiteral("kalkata"), QStringLiteral("kolkata")};
  // Latin text yields no spellings at all.
  QTest::newRow("Latin") << QStringLiteral("Mumbai") << QStringList{};
}

void TestAtlas::latinSpellings() {
  QFETCH(QString, text);
  QFETCH(QStringList, spellings);
  QCOMPARE(platform::LatinSpellings(text), spellings);
}

// The library's own accessors name places in the process's locale: under a
// Hindi one Mumbai came out as बम्बई, and "Mumbai" found nothing.
void TestAtlas::englishWhateverTheLocale() {
  // Keeps the process locale and LANGUAGE so both can be put back.
  const QByteArray before = setlocale(LC_ALL, nullptr);
  const QByteArray language = qgetenv("LANGUAGE");
  if (!setlocale(LC_ALL, "C.UTF-8")) QSKIP("this C library has no C.UTF-8 locale");
  // LANGUAGE is the gettext variable that picks message catalogues; hi asks for Hindi.
  qputenv("LANGUAGE", "hi");
  platform::GeonamesAtlas atlas;
  const std::vector<Place> found = atlas.Find(QStringLiteral("Mumbai"));
  const std::vector<Place> hindi = atlas.Find(QStringLiteral(u"बम्बई"));
  // Restores both before any comparison. A failing QCOMPARE returns from the function and would
  // otherwise leave later tests in the changed locale.
  setlocale(LC_ALL, before.constData());
  qputenv("LANGUAGE", language);
  // Mumbai must be found once with a plain English label, with no Hindi name beside it.
  QCOMPARE(found.size(), std::size_t{1});
  QCOMPARE(platform::SuggestionLabel(found[0]), QStringLiteral("Mumbai, Maharashtra, India"));
  QVERIFY(hindi.empty());  // the program speaks English here
}

// No catalogue for the language, or a damaged one: the atlas's own names alone.
void TestAtlas::noCatalogueLeavesEnglish() {
  // The temporary directory and everything made in it go away when folder leaves scope.
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QDir root(folder.path());
  // Two locale trees, damaged and good, each with a hi/LC_MESSAGES folder as gettext lays them
  // out.
  for (const char* made : {"damaged/hi/LC_MESSAGES", "good/hi/LC_MESSAGES"}) QVERIFY(root.mkpath(QLatin1String(made)));
  // The test needs the installed Hindi geonames catalogue at this path; its copy under good is
  // what the third case's code would lead to.
  QVERIFY(QFile::copy(QStringLiteral("/usr/share/locale/hi/LC_MESSAGES/geonames.mo"),
                      root.filePath(QStringLiteral("good/hi/LC_MESSAGES/geonames.mo"))));
  QFile damaged(root.filePath(QStringLiteral("damaged/hi/LC_MESSAGES/geonames.mo")));
  QVERIFY(damaged.open(QIODevice::WriteOnly));
  damaged.write(QByteArray::fromHex("de120495000000000000ffff"));  // a magic number, then too little
  damaged.close();
  const QString damagedFolder = root.filePath(QStringLiteral("damaged"));
  // Each case gives the folder the atlas is told to look in and the language code to set.
  const std::pair<QString, QString> cases[] = {
      {damagedFolder, QStringLiteral("hi")},
      {QStringLiteral("/usr/share/locale"), QStringLiteral("xx")},  // no catalogue
      {damagedFolder, QStringLiteral("../good/hi")},                // no language code, though a path to one
  };
  for (const auto& [localeFolder, code] : cases) {
    // The atlas looks for catalogues in the case's folder. Whatever it finds there, Mumbai must
    // still be found once, with only the English label.
    platform::GeonamesAtlas atlas(localeFolder);
    atlas.SetLanguage(code);
    const std::vector<Place> found = atlas.Find(QStringLiteral("Mumbai"));
    QCOMPARE(found.size(), std::size_t{1});
    QCOMPARE(platform::SuggestionLabel(found[0]), QStringLiteral("Mumbai, Maharashtra, India"));
  }
}

// Qt's calendar is the program's, by the day number: the same day across the
// reform of 1582 and to 9999, and Qt's year -1 the program's year 0.
void TestAtlas::qtDatesAreTheProgramsDates_data() {
  // Each row gives a date in the program's numbering and the QDate that must stand for the same
  // day.
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("day");
  QTest::addColumn<QDate>("qt");
  QTest::newRow("15 Oct 1582") << 1582 << 10 << 15 << QDate(1582, 10, 15);
  QTest::newRow("4 Oct 1582") << 1582 << 10 << 4 << QDate(1582, 10, 4);
  QTest::newRow("1 Mar 1500") << 1500 << 3 << 1 << QDate(1500, 3, 1);
  QTest::newRow("1 Jan 1 AD") << 1 << 1 << 1 << QDate(1, 1, 1);
  // The program's year 0 is Qt's year -1, and that year has a 29 February in both.
  QTest::newRow("29 Feb 1 BC") << 0 << 2 << 29 << QDate(-1, 2, 29);
  // The offset of one continues: the program's -43 is Qt's -44.
  QTest::newRow("15 Mar 44 BC") << -43 << 3 << 15 << QDate(-44, 3, 15);
  QTest::newRow("31 Dec 9999") << 9999 << 12 << 31 << QDate(9999, 12, 31);
}

void TestAtlas::qtDatesAreTheProgramsDates() {
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(int, day);
  QFETCH(QDate, qt);
  const engine::CivilDate ours{year, month, day};
  // Converting our date must give the row's QDate, and Qt's Julian day must equal DayNumberOf.
  // Converting back must return the same year, month and day.
  QCOMPARE(platform::ToQDate(ours), qt);
  QCOMPARE(qt.toJulianDay(), engine::DayNumberOf(ours));
  const engine::CivilDate back = platform::CivilDateOf(qt);
  QCOMPARE(back.year, year);
  QCOMPARE(back.month, month);
  QCOMPARE(back.day, day);
  // A date that does not exist, 29 Feb 2023, must give an invalid QDate; this check runs with
  // every row.
  QVERIFY(!platform::ToQDate({2023, 2, 29}).isValid());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI. The moc include that
// follows supplies the meta-object code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestAtlas)
#include "test_atlas.moc"
