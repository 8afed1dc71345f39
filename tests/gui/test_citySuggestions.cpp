// Places suggested under the main window's City box: typing, choosing with
// the keyboard and the mouse, the zone that follows the date while the place
// stands, and the hand edits that end it.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrlQuery>

#include <algorithm>

#include "birth/BirthData.h"
#include "engine/Ephemeris.h"
#include "forms/frmMain/frmMain.h"
#include "i18n/qt/Language.h"
#include "platform/GeonamesAtlas.h"
#include "platform/RecordingPlatform.h"
#include "platform/ZoneAtPlace.h"
#include "GuiSupport.h"

using platform::Place;

namespace {

// A few real places, given out of population order.
const Place kKota{"Kota", "Rajasthan", "India", "Asia/Kolkata", 25.18254, 75.83907, 1001694};
const Place kKolkata{"Kolkata", "West Bengal", "India", "Asia/Kolkata", 22.56263, 88.36304, 4631392};
const Place kKollam{"Kollam", "Kerala", "India", "Asia/Kolkata", 8.88113, 76.58469, 349033};
const Place kKochi{"Kochi", "Kerala", "India", "Asia/Kolkata", 9.93988, 76.26022, 604696};
const Place kLondon{"London", "England", "United Kingdom", "Europe/London", 51.50853, -0.12574, 8961989};
// It shares its city name with kLondon and has fewer people, so typing London lists it second.
// Choosing it by keyboard takes two Down presses.
const Place kLondonOntario{"London", "Ontario", "Canada", "America/Toronto", 42.98339, -81.23304, 346765};
const Place kNewYork{"New York City", "New York", "United States", "America/New_York", 40.71427, -74.00597, 8804190};
const Place kMadrid{"Madrid", "Madrid", "Spain", "Europe/Madrid", 40.4165, -3.70256, 3255944};
const Place kKathmandu{"Kathmandu", "Bagmati Province", "Nepal", "Asia/Kathmandu", 27.70169, 85.3206, 1442271};
// It is in the same zone as Kathmandu but about 1.35° further west, so its local mean time comes
// out about five minutes less (5:36 against 5:41).
const Place kPokhara{"Pokhara", "Gandaki Province", "Nepal", "Asia/Kathmandu", 28.26689, 83.96851, 200000};
// This is the only place with an empty state. It checks that its row reads "Singapore, Singapore"
// without an empty part between.
const Place kSingapore{"Singapore", "", "Singapore", "Asia/Singapore", 1.28967, 103.85007, 3547809};

// Where a key goes when the user presses it: the open popup, else the focus.
QWidget* KeyTarget() {
  // While the completer's popup is open, it is the active popup widget and takes keys before the
  // line edit does, as a real key press would.
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  return QApplication::focusWidget();
}

void Press(Qt::Key key) { QTest::keyClick(KeyTarget(), key); }

// The offscreen platform says, for every popup, that it cannot grab the
// keyboard or raise a window; nothing here depends on either.
QtMessageHandler passOn = nullptr;
// Drops only the warnings that begin with that phrase; every other message goes on to the handler
// saved in initTestCase.
void QuietPopups(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  passOn(type, context, message);
}

// A birth moment in the form's own terms. SetMoment turns month into a combo index by subtracting
// one and finds the other fields by their text.
struct Moment {
  int day, month, year, hour, minute;  // month 1 = January
};

}  // namespace

// Registered so the data-driven tests can carry places and moments through addColumn and QFETCH.
Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Moment)

class TestCitySuggestions : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void typingSuggestsMostPopulousFirst();
  void keyboardAndMouse();
  void atlasIsReadOnFirstFocus();

  void choosingFillsEveryBox_data();
  void choosingFillsEveryBox();
  void zoneFollowsTheDateWhileThePlaceStands();
  void handEditsEndTheAtlasZone_data();
  void handEditsEndTheAtlasZone();
  void calculationTakesTheZonesOwnDirection_data();
  void calculationTakesTheZonesOwnDirection();
  void untouchedFormIsTheFormAsBefore();
  void aBirthShownAgainFollowsItsPlace();

  // These two drive the machine's real atlas instead of the recording one.
  void realAtlas();
  void realAtlasInHindi();

 private:
  void Open();
  void TypeCity(const QString& text);
  void SetMoment(const Moment& m);
  // Types the place's city and picks its row with the arrows and Enter.
  void ChooseByKeyboard(const Place& place);
  QString Text(const char* name);
  QStringList Rows();

  // Both are made afresh by init and deleted by cleanup, window first, so no window outlives the
  // recording platform of its test.
  platform::RecordingPlatform* doubles_ = nullptr;
  frmMain* window_ = nullptr;
};

void TestCitySuggestions::initTestCase() {
  // Installed once for the whole run. An environment variable lets the same binary run in another
  // language, which realAtlasInHindi needs.
  passOn = qInstallMessageHandler(QuietPopups);
  if (const QString code = qEnvironmentVariable("TAROVEL_TEST_LANGUAGE"); !code.isEmpty())
    QVERIFY(language::Install(code));
}

void TestCitySuggestions::init() {
  doubles_ = new platform::RecordingPlatform;
  // London, Ontario comes before London, England, and Kota before Kolkata. So any population order
  // in the rows is the completer's, not this list's.
  doubles_->atlas.SetPlaces({kKota, kKolkata, kKollam, kKochi, kLondonOntario, kLondon, kNewYork, kMadrid, kKathmandu,
                             kPokhara, kSingapore});
  Open();
}

void TestCitySuggestions::cleanup() {
  delete window_;
  window_ = nullptr;
  delete doubles_;
}

// Deletes any window already open. Tests that install their own atlas call this again afterwards,
// so the window they drive is built with that atlas in place.
void TestCitySuggestions::Open() {
  delete window_;
  window_ = new frmMain;
  QVERIFY(ShowActive(window_));
}

void TestCitySuggestions::TypeCity(const QString& text) {
  CHILD(city, QLineEdit, window_, "txtMCity");
  // A modal window from an earlier step may have taken activation, so the window is shown active
  // again before the focus is set and awaited.
  if (!city->hasFocus()) {
    QVERIFY(ShowActive(window_));  // back from a modal window
    city->setFocus();
    QTRY_VERIFY(city->hasFocus());
  }
  for (const QChar c : text) {
    // ASCII characters are sent as key clicks QtTest can name; anything else goes as a text-only
    // key event.
    if (c.unicode() < 0x80) {
      QTest::keyClicks(KeyTarget(), QString(c));
    } else {  // a key of a Hindi keyboard: no key code QtTest knows, only its text
      QTest::sendKeyEvent(QTest::Click, KeyTarget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

void TestCitySuggestions::SetMoment(const Moment& m) {
  CHILD(monthList, QComboBox, window_, "cboMonth");
  // The month is set first, as a zero-based index. The day, year and time lists are then picked by
  // their text, so a value such as 1901 needs no known index.
  monthList->setCurrentIndex(m.month - 1);
  const std::pair<const char*, int> lists[] = {
      {"cboDate", m.day}, {"cboYear", m.year}, {"cboHH", m.hour}, {"cboMM", m.minute}};
  for (const auto& [name, value] : lists) {
    CHILD(list, QComboBox, window_, name);
    const int at = list->findText(QString::number(value));
    QVERIFY2(at >= 0, name);
    list->setCurrentIndex(at);
  }
}

void TestCitySuggestions::ChooseByKeyboard(const Place& place) {
  CHILD(city, QLineEdit, window_, "txtMCity");
  // Cleared first so the typed text is the city alone. Down is pressed row + 1 times because the
  // first press highlights row 0: typing London puts kLondon at row 0 (one press) and
  // kLondonOntario at row 1 (two presses).
  city->clear();
  TypeCity(place.city);
  const int row = static_cast<int>(Rows().indexOf(platform::PlaceLabel(place)));
  QVERIFY2(row >= 0, qPrintable(platform::PlaceLabel(place)));
  for (int i = 0; i <= row; ++i) Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  // Return on the highlighted row must also close the popup.
  QVERIFY(!QApplication::activePopupWidget());
}

// A missing box yields a marker naming it instead of failing here, so the comparison that follows
// shows which box was absent.
QString TestCitySuggestions::Text(const char* name) {
  auto* box = window_->findChild<QLineEdit*>(QString::fromLatin1(name));
  return box ? box->text() : QStringLiteral("(no box %1)").arg(QLatin1String(name));
}

QStringList TestCitySuggestions::Rows() {
  auto* completer = window_->findChild<QCompleter*>();
  // No completer or a hidden popup gives an empty list, so an empty result also means nothing is
  // on screen. The rows are read from the popup's own model, as displayed.
  if (!completer || !completer->popup()->isVisible()) return {};
  QStringList rows;
  const QAbstractItemModel* model = completer->popup()->model();
  for (int i = 0; i < model->rowCount(); ++i) rows << model->index(i, 0).data().toString();
  return rows;
}

// --- the popup ------------------------------------------------------------------

void TestCitySuggestions::typingSuggestsMostPopulousFirst() {
  TypeCity(QStringLiteral("Ko"));
  // The rows are in population order: Kolkata 4,631,392, Kota 1,001,694, Kochi 604,696, Kollam
  // 349,033.
  QCOMPARE(Rows(), QStringList({"Kolkata, West Bengal, India", "Kota, Rajasthan, India", "Kochi, Kerala, India",
                                "Kollam, Kerala, India"}));
  // The atlas was asked once per keystroke, each time with the text typed so far.
  QCOMPARE(doubles_->atlas.suggested, (std::vector<QString>{"K", "Ko"}));
  // TypeCity appends, so the box now reads Kol, and Kota and Kochi no longer match.
  TypeCity(QStringLiteral("l"));
  QCOMPARE(Rows(), QStringList({"Kolkata, West Bengal, India", "Kollam, Kerala, India"}));
  QCOMPARE(Text("txtMCity"), QStringLiteral("Kol"));

  // A place without a state leaves it out of its row.
  CHILD(city, QLineEdit, window_, "txtMCity");
  city->clear();
  // Lower-case sing still finds Singapore, so the matching ignores case.
  TypeCity(QStringLiteral("sing"));
  QCOMPARE(Rows(), QStringList({"Singapore, Singapore"}));

  // Nothing to suggest: no popup, and the text stays as typed.
  TypeCity(QStringLiteral("x"));
  QCOMPARE(Rows(), QStringList());
  QVERIFY(!QApplication::activePopupWidget());
  QCOMPARE(city->text(), QStringLiteral("singx"));
  // Nothing was chosen, so none of the boxes a choice fills has been touched.
  for (const char* box : {"txtMState", "txtMCountry", "txtLatD", "txtLonD", "txtZoneHour"})
    QVERIFY2(Text(box).isEmpty(), box);
}

void TestCitySuggestions::keyboardAndMouse() {
  CHILD(city, QLineEdit, window_, "txtMCity");
  CHILD(state, QLineEdit, window_, "txtMState");
  // While the places are open, Enter is theirs: the form is not calculated.
  QSignalSpy calculate(window_, &frmMain::calculateRequested);

  // The arrows move through the rows and leave the typed text alone; Esc
  // closes the popup and changes nothing.
  TypeCity(QStringLiteral("Ko"));
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  QCOMPARE(city->text(), QStringLiteral("Ko"));
  Press(Qt::Key_Escape);
  QVERIFY(!QApplication::activePopupWidget());
  QCOMPARE(city->text(), QStringLiteral("Ko"));
  QVERIFY(Text("txtLatD").isEmpty() && Text("txtZoneHour").isEmpty());
  QVERIFY(city->hasFocus());

  // Tab with nothing highlighted moves on and keeps the typed text.
  TypeCity(QStringLiteral("l"));
  QVERIFY(QApplication::activePopupWidget());
  Press(Qt::Key_Tab);
  QVERIFY(!QApplication::activePopupWidget());
  // QTRY waits because the focus change need not have happened by the time the key click returns.
  QTRY_VERIFY(state->hasFocus());
  QCOMPARE(city->text(), QStringLiteral("Kol"));
  QVERIFY(state->text().isEmpty() && Text("txtLatD").isEmpty());

  // Tab on a highlighted row takes it and moves on.
  city->clear();
  TypeCity(QStringLiteral("Ko"));
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);  // Kota
  Press(Qt::Key_Tab);
  QTRY_VERIFY(state->hasFocus());
  QCOMPARE(city->text(), QStringLiteral("Kota"));
  QCOMPARE(state->text(), QStringLiteral("Rajasthan"));
  // 25 is the whole degrees of Kota's 25.18254 latitude.
  QCOMPARE(Text("txtLatD"), QStringLiteral("25"));

  // Enter with nothing highlighted only closes the popup.
  city->clear();
  TypeCity(QStringLiteral("Lon"));
  Press(Qt::Key_Return);
  QVERIFY(!QApplication::activePopupWidget());
  QCOMPARE(city->text(), QStringLiteral("Lon"));
  // This is still Rajasthan from the Kota row taken above, so the Enter overwrote nothing.
  QCOMPARE(state->text(), QStringLiteral("Rajasthan"));
  QCOMPARE(calculate.size(), 0);

  // A click on a row takes it.
  TypeCity(QStringLiteral("d"));
  auto* popup = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
  QVERIFY(popup);
  // The city now reads Lond. London, England is row 0 by population, and London, Ontario is row 1,
  // the row clicked.
  const QModelIndex ontario = popup->model()->index(1, 0);
  QCOMPARE(ontario.data().toString(), QStringLiteral("London, Ontario, Canada"));
  // The click lands at the centre of that row's visual rectangle, in the viewport's coordinates.
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(ontario).center());
  QTRY_VERIFY(!QApplication::activePopupWidget());
  QCOMPARE(city->text(), QStringLiteral("London"));
  QCOMPARE(state->text(), QStringLiteral("Ontario"));
  QCOMPARE(Text("txtMCountry"), QStringLiteral("Canada"));
  // Choosing a place showed no message box through the recording platform.
  QVERIFY(doubles_->messages.shown.empty());

  // A row taken by Enter is only taken; with the places closed, Enter calculates.
  ChooseByKeyboard(kKota);
  QCOMPARE(state->text(), QStringLiteral("Rajasthan"));
  QCOMPARE(calculate.size(), 0);
  // The focus is awaited back in the City box so that the next Return goes to the line edit and,
  // through it, to the form.
  QTRY_VERIFY(city->hasFocus());
  Press(Qt::Key_Return);
  QCOMPARE(calculate.size(), 1);
}

void TestCitySuggestions::atlasIsReadOnFirstFocus() {
  // An atlas that counts how often it was asked to get ready.
  struct CountingAtlas final : platform::Atlas {
    std::vector<Place> Suggest(const QString&, int) override { return {}; }
    std::vector<Place> Find(const QString&) override { return {}; }
    void Prepare() override { ++prepared; }
    int prepared = 0;
  } atlas;
  // Installed for this test's scope and before Open, so the new window is built while this atlas
  // is in place.
  const platform::ScopedPlatform installed({.atlas = &atlas});
  Open();
  QCOMPARE(atlas.prepared, 0);  // not at start-up
  // Typing first gives the City box the focus, and that is when the atlas is prepared.
  TypeCity(QStringLiteral("K"));
  QCOMPARE(atlas.prepared, 1);
  CHILD(state, QLineEdit, window_, "txtMState");
  state->setFocus();
  // TypeCity gives the City box the focus again after the State box held it, yet this second focus
  // does not prepare the atlas again.
  TypeCity(QStringLiteral("o"));
  QCOMPARE(atlas.prepared, 1);  // once is enough
}

// --- choosing -------------------------------------------------------------------

void TestCitySuggestions::choosingFillsEveryBox_data() {
  QTest::addColumn<Place>("place");
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QString>("zoneHour");
  QTest::addColumn<QString>("zoneMinute");
  QTest::addColumn<bool>("dst");
  QTest::addColumn<QString>("note");  // a part of it
  QTest::addColumn<QString>("runs");  // beside the zone boxes

  // Before standard time, Kolkata ran on Madras time at +5:21:10. The boxes hold whole minutes, 5
  // and 21, with DST unchecked.
  QTest::newRow("Kolkata 1901, Madras mean time")
      << kKolkata << Moment{1, 1, 1901, 12, 0} << "5" << "21" << false << "+5:21 standard time (MMT, +5:21:10)"
      << "ahead of UT, east";
  QTest::newRow("Kolkata 1942 before the war time")
      << kKolkata << Moment{12, 6, 1942, 12, 0} << "5" << "30" << false << "+5:30 standard time" << "ahead of UT, east";
  // War time is kept as standard 5:30 plus a checked DST box, not as 6:30 in the zone boxes; only
  // the note gives the +6:30.
  QTest::newRow("Kolkata 1943 war time")
      << kKolkata << Moment{1, 1, 1943, 12, 0} << "5" << "30" << true
      << "Zone from atlas: Asia/Kolkata, +6:30 war time on 1 Jan 1943" << "ahead of UT, east";
  // London lies west of Greenwich yet ran two hours ahead of UT. The hour box holds -1 with DST
  // checked, and the label says it is ahead by the minus.
  QTest::newRow("London 1944 double summer time")
      << kLondon << Moment{15, 7, 1944, 12, 0} << "-1" << "0" << true << "+2:00 double summer time"
      << "ahead of UT, by the minus";
  // New York is behind UT and west, so the hour box holds a plain 5. In July the same 5 with DST
  // checked stands for -4:00.
  QTest::newRow("New York January")
      << kNewYork << Moment{15, 1, 2000, 12, 0} << "5" << "0" << false << "-5:00 standard time (EST)"
      << "behind UT, west";
  QTest::newRow("New York July")
      << kNewYork << Moment{15, 7, 2000, 12, 0} << "5" << "0" << true << "-4:00 daylight saving time (EDT)"
      << "behind UT, west";
  QTest::newRow("Madrid July") << kMadrid << Moment{15, 7, 2000, 12, 0} << "-1" << "0" << true
                               << "+2:00 daylight saving time (CEST)" << "ahead of UT, by the minus";
  // Local mean time is four minutes per degree of longitude: 85.3206 × 4 = 341.3 minutes, or 5:41.
  // The 0.3206° fraction × 60 gives 19′.
  QTest::newRow("Kathmandu 1910 local mean time")
      << kKathmandu << Moment{1, 1, 1910, 12, 0} << "5" << "41" << false << "+5:41 local mean time at 85°19′E"
      << "ahead of UT, east";
  // The zone's reference city is Kathmandu; Pokhara keeps its own mean time.
  QTest::newRow("Pokhara 1910 local mean time")
      << kPokhara << Moment{1, 1, 1910, 12, 0} << "5" << "36" << false << "+5:36 local mean time at 83°58′E"
      << "ahead of UT, east";
  // 2:30 never happened that day, so the form keeps standard time with DST unchecked and says so
  // in the note.
  QTest::newRow("New York skipped hour")
      << kNewYork << Moment{14, 3, 2021, 2, 30} << "5" << "0" << false
      << "2:30 on 14 Mar 2021 was skipped when clocks went forward" << "behind UT, west";
  // 1:30 happened twice. The first, still under daylight saving, is taken, so DST is checked.
  QTest::newRow("New York repeated hour")
      << kNewYork << Moment{7, 11, 2021, 1, 30} << "5" << "0" << true
      << "1:30 on 7 Nov 2021 came twice when clocks went back; taken as the first" << "behind UT, west";
}

void TestCitySuggestions::choosingFillsEveryBox() {
  QFETCH(Place, place);
  QFETCH(Moment, moment);
  QFETCH(QString, zoneHour);
  QFETCH(QString, zoneMinute);
  QFETCH(bool, dst);
  QFETCH(QString, note);
  QFETCH(QString, runs);
  SetMoment(moment);
  ChooseByKeyboard(place);

  QCOMPARE(Text("txtMCity"), place.city);
  QCOMPARE(Text("txtMState"), place.state);
  QCOMPARE(Text("txtMCountry"), place.country);
  // The expected degrees and minutes are worked out by CoordinatesOf from the place's decimal
  // coordinates, not written as literals.
  const platform::PlaceCoordinates at = platform::CoordinatesOf(place.latitude, place.longitude);
  QCOMPARE(Text("txtLatD"), QString::number(at.latitude.degrees));
  QCOMPARE(Text("txtLatM"), QString::number(at.latitude.minutes));
  QCOMPARE(Text("txtLonD"), QString::number(at.longitude.degrees));
  QCOMPARE(Text("txtLonM"), QString::number(at.longitude.minutes));
  CHILD(latitudeHemisphere, QButtonGroup, window_, "optLat");
  CHILD(longitudeHemisphere, QButtonGroup, window_, "optLong");
  // Button id 1 goes with a negative coordinate (south or west), 0 with a positive one.
  QCOMPARE(latitudeHemisphere->checkedId(), place.latitude < 0 ? 1 : 0);
  QCOMPARE(longitudeHemisphere->checkedId(), place.longitude < 0 ? 1 : 0);

  QCOMPARE(Text("txtZoneHour"), zoneHour);
  QCOMPARE(Text("txtZoneMinute"), zoneMinute);
  CHILD(zoneRuns, QLabel, window_, "lblZoneRuns");
  QCOMPARE(zoneRuns->text(), runs);
  CHILD(daylightSavingCheck, QCheckBox, window_, "chkDST");
  QCOMPARE(daylightSavingCheck->isChecked(), dst);
  // The boxes give the moment the atlas's zone, with its own direction, gives.
  const birth::BirthInput typed = birth::ParseBirthTexts(window_->ReadBirthTexts());
  birth::BirthInput own = typed;
  // The zone is recomputed straight from the time-zone name, longitude and moment. Both engine
  // states must give the same Julian day, so the boxes' hour, minute and DST together must stand
  // for exactly that zone.
  own.zone = platform::FindZoneAtPlace(place.timeZone.toUtf8(), place.longitude,
                                       QDate(moment.year, moment.month, moment.day), QTime(moment.hour, moment.minute))
                 .zone;
  engine::EngineState fromBoxes, fromAtlas;
  birth::CopyToEngine(typed, fromBoxes);
  birth::CopyToEngine(own, fromAtlas);
  QCOMPARE(engine::BirthJulianDayUT(fromBoxes), engine::BirthJulianDayUT(fromAtlas));
  CHILD(zoneNote, QLabel, window_, "lblZoneNote");
  QVERIFY(zoneNote->isVisible());
  QVERIFY2(zoneNote->text().contains(note), qPrintable(zoneNote->text()));
  QVERIFY(zoneNote->text().startsWith(QStringLiteral("Zone from atlas: ") + place.timeZone));
  // However long the note, the frames keep their room: the window grows.
  for (const char* name : {"fraBirth", "fraPlace", "fraTimeZone"}) {
    CHILD(frame, QWidget, window_, name);
    // A frame reporting height-for-width is measured at its current width, otherwise by its size
    // hint. QTRY allows for the resize to arrive later.
    QTRY_VERIFY2(frame->height() >= (frame->hasHeightForWidth() ? frame->heightForWidth(frame->width())
                                                                 : frame->sizeHint().height()),
                 name);
  }
}

void TestCitySuggestions::zoneFollowsTheDateWhileThePlaceStands() {
  SetMoment({15, 1, 1942, 12, 0});
  ChooseByKeyboard(kKolkata);
  CHILD(daylightSavingCheck, QCheckBox, window_, "chkDST");
  CHILD(zoneNote, QLabel, window_, "lblZoneNote");
  CHILD(monthList, QComboBox, window_, "cboMonth");
  CHILD(dayList, QComboBox, window_, "cboDate");
  CHILD(yearList, QComboBox, window_, "cboYear");
  QCOMPARE(Text("txtZoneMinute"), QStringLiteral("30"));
  QVERIFY(daylightSavingCheck->isChecked());  // +6:30 since October 1941

  monthList->setCurrentIndex(5);  // 15 June 1942: back to +5:30
  // Only the month changed, yet the DST box and the note follow at once, because the chosen place
  // still stands.
  QVERIFY(!daylightSavingCheck->isChecked());
  QVERIFY(zoneNote->text().endsWith(QStringLiteral("on 15 Jun 1942")));
  yearList->setCurrentIndex(yearList->findText(QStringLiteral("1905")));  // Madras time
  // Back to 5:21 in 1905; the minute box changes with the year alone.
  QCOMPARE(Text("txtZoneMinute"), QStringLiteral("21"));

  // 31 February is no date: the zone waits as it was.
  monthList->setCurrentIndex(1);
  const QString before = zoneNote->text();
  // Index 30 is day 31, so with February this is no date, and the zone boxes and note must keep
  // their values.
  dayList->setCurrentIndex(30);
  QCOMPARE(Text("txtZoneHour"), QStringLiteral("5"));
  QCOMPARE(Text("txtZoneMinute"), QStringLiteral("21"));
  QCOMPARE(zoneNote->text(), before);
  monthList->setCurrentIndex(0);  // 31 January 1905
  QVERIFY(zoneNote->text().endsWith(QStringLiteral("on 31 Jan 1905")));

  // The time of day counts too: the clocks went forward at 2:00 on 2 April 2000.
  SetMoment({2, 4, 2000, 1, 0});
  ChooseByKeyboard(kNewYork);
  QVERIFY(!daylightSavingCheck->isChecked());
  CHILD(hourList, QComboBox, window_, "cboHH");
  hourList->setCurrentIndex(3);
  QVERIFY(daylightSavingCheck->isChecked());
  QVERIFY(doubles_->messages.shown.empty());
}

void TestCitySuggestions::handEditsEndTheAtlasZone_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("note");
  // There are two notes: one for edits to the zone itself, and one for edits to the place, which
  // also stop the zone following the date.
  const QString zone = QStringLiteral("Zone entered by hand: the atlas leaves it alone");
  const QString place = QStringLiteral("Place edited by hand: the atlas no longer updates the zone");
  QTest::newRow("zone hour typed") << "txtZoneHour" << zone;
  QTest::newRow("zone minute cleared") << "txtZoneMinute" << zone;
  QTest::newRow("DST box clicked") << "chkDST" << zone;
  QTest::newRow("time-zone picker") << "lblTZHelp" << zone;
  QTest::newRow("city typed") << "txtMCity" << place;
  QTest::newRow("country typed") << "txtMCountry" << place;
  QTest::newRow("latitude minutes typed") << "txtLatM" << place;
  QTest::newRow("longitude degrees typed") << "txtLonD" << place;
  QTest::newRow("hemisphere changed") << "optLat1" << place;
}

void TestCitySuggestions::handEditsEndTheAtlasZone() {
  QFETCH(QString, edit);
  QFETCH(QString, note);
  SetMoment({15, 1, 2000, 12, 0});
  ChooseByKeyboard(kNewYork);
  CHILD(daylightSavingCheck, QCheckBox, window_, "chkDST");
  CHILD(zoneNote, QLabel, window_, "lblZoneNote");
  QWidget* control = window_->findChild<QWidget*>(edit);
  QVERIFY(control);

  // WhenModalShows is armed before the click, so its check runs inside the picker's event loop
  // whether or not the click returns before the picker closes.
  if (edit == "lblTZHelp") {
    WhenModalShows([](QWidget* picker) {
      auto* list = picker->findChild<QListWidget*>(QStringLiteral("lstTimeZone"));
      QVERIFY(list);
      const QRect row = list->visualItemRect(list->item(24));  // Eastern Daylight Time
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    });
    QTest::mouseClick(control, Qt::LeftButton);
    // The picker's choice writes 4 into the hour box, where the atlas gave 5 for January.
    QCOMPARE(Text("txtZoneHour"), QStringLiteral("4"));
  } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
    box->setFocus();
    // The minute box holds 0 from the atlas, so one Backspace empties it. The other boxes get a 1
    // appended.
    if (edit == "txtZoneMinute")
      QTest::keyClick(box, Qt::Key_Backspace);
    else
      QTest::keyClicks(box, QStringLiteral("1"));
  } else {  // on the box or circle, where a click counts
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
  }
  QCOMPARE(zoneNote->text(), note);
  QVERIFY(zoneNote->isVisible());

  // The date moves on to July; the zone boxes stay as they were left.
  const QString hour = Text("txtZoneHour"), minute = Text("txtZoneMinute");
  const bool dst = daylightSavingCheck->isChecked();
  SetMoment({15, 7, 2000, 12, 0});
  QCOMPARE(Text("txtZoneHour"), hour);
  QCOMPARE(Text("txtZoneMinute"), minute);
  QCOMPARE(daylightSavingCheck->isChecked(), dst);
  QCOMPARE(zoneNote->text(), note);

  // Choosing a place again hands the zone back to the atlas.
  ChooseByKeyboard(kNewYork);
  // July with the atlas back in charge: hour 5 with DST checked, that is -4:00.
  QCOMPARE(Text("txtZoneHour"), QStringLiteral("5"));
  QVERIFY(daylightSavingCheck->isChecked());
  QVERIFY(zoneNote->text().startsWith(QStringLiteral("Zone from atlas")));
}

// --- what the calculation makes of it -----------------------------------------

void TestCitySuggestions::calculationTakesTheZonesOwnDirection_data() {
  QTest::addColumn<Place>("place");
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<double>("universalHours");
  // West of Greenwich yet ahead of universal time: the zone's sign decides.
  QTest::newRow("London July 1944") << kLondon << Moment{15, 7, 1944, 12, 0} << 10.0;
  // London and Madrid at +2:00 give 12 − 2 = 10 hours UT, and New York at −4:00 gives 12 + 4 = 16.
  // Kolkata in 1901 at 5:21 gives 12 − 5.35 = 6.65, in whole minutes only, since the boxes hold no
  // seconds of the +5:21:10.
  QTest::newRow("Madrid July") << kMadrid << Moment{15, 7, 2000, 12, 0} << 10.0;
  QTest::newRow("New York July") << kNewYork << Moment{15, 7, 2000, 12, 0} << 16.0;
  QTest::newRow("Kolkata 1901") << kKolkata << Moment{1, 1, 1901, 12, 0} << 12.0 - (5 + 21 / 60.0);
}

void TestCitySuggestions::calculationTakesTheZonesOwnDirection() {
  QFETCH(Place, place);
  QFETCH(Moment, moment);
  QFETCH(double, universalHours);
  SetMoment(moment);
  ChooseByKeyboard(place);
  CHILD(name, QLineEdit, window_, "txtName");
  name->setText(QStringLiteral("Asha"));
  QVERIFY(window_->ValidateBirthData());

  engine::EngineState state;
  // CalcAscendant leaves the universal time it used in UniversalHours, which is the value compared
  // below.
  birth::CopyBirthData(window_->ReadBirthTexts(), state);
  engine::CalcAscendant(state);
  // A tolerance of 1e-9 hours covers floating-point rounding in minute fractions such as 21/60.
  QVERIFY2(qAbs(state.UniversalHours - universalHours) < 1e-9,
           qPrintable(QStringLiteral("universal time %1, expected %2").arg(state.UniversalHours).arg(universalHours)));
  // Here the ascendant text only has to be non-trivial; its value is not checked.
  QCOMPARE(QString::fromStdString(state.AscendantText).size() >= 3, true);
}

// --- a birth put back into a fresh form (Edit Birth) ------------------------------

void TestCitySuggestions::aBirthShownAgainFollowsItsPlace() {
  SetMoment({4, 7, 2000, 12, 0});
  // 4 July 2000 in New York falls under daylight saving, hence chosen.dst.
  ChooseByKeyboard(kNewYork);
  const birth::BirthTexts chosen = window_->ReadBirthTexts();
  const std::optional<Place> place = window_->ChosenPlace();
  QVERIFY(place);
  QVERIFY(chosen.dst);
  const birth::BirthInput birth = birth::ParseBirthTexts(chosen);

  // Each round opens a fresh form and puts the same birth in it, once with the chosen place and
  // once without.
  for (const bool withPlace : {true, false}) {
    Open();
    window_->ShowBirth(birth, withPlace ? place : std::nullopt);
    const birth::BirthTexts shown = window_->ReadBirthTexts();
    // The birth must read back as it went in, down to the text of the zone hour.
    QCOMPARE(birth::ParseBirthTexts(shown), birth);
    QCOMPARE(QString::fromStdString(shown.zoneHour), QString::fromStdString(chosen.zoneHour));
    QCOMPARE(Text("txtMCity"), QStringLiteral("New York City"));
    QCOMPARE(window_->ChosenPlace().has_value(), withPlace);
    CHILD(zoneNote, QLabel, window_, "lblZoneNote");
    // isVisibleTo checks against the window rather than the screen. The note shows only when the
    // place comes with the birth.
    QCOMPARE(zoneNote->isVisibleTo(window_), withPlace);
    // Corrected to January: with the place, the zone follows into winter time.
    CHILD(monthList, QComboBox, window_, "cboMonth");
    monthList->setCurrentIndex(0);
    CHILD(daylightSavingCheck, QCheckBox, window_, "chkDST");
    // In January, with the place, the atlas turns DST off. Without the place, the box keeps the
    // summer value it was shown with.
    QCOMPARE(daylightSavingCheck->isChecked(), !withPlace);
  }
  QVERIFY(doubles_->messages.shown.empty());
}

// --- a user who never chooses -----------------------------------------------------

void TestCitySuggestions::untouchedFormIsTheFormAsBefore() {
  CHILD(zoneFrame, QGroupBox, window_, "fraTimeZone");
  CHILD(zoneNote, QLabel, window_, "lblZoneNote");
  CHILD(zoneHourEdit, QLineEdit, window_, "txtZoneHour");
  QVERIFY(zoneNote->isHidden());
  QVERIFY(zoneNote->text().isEmpty());
  // Taken before any typing, to show later that the frame never grew.
  const int zoneFrameHeight = zoneFrame->height();

  // Typed by hand, place and zone, with suggestions passed by.
  TypeCity(QStringLiteral("Kol"));
  // Esc leaves Kol as typed, with no place chosen.
  Press(Qt::Key_Escape);
  for (const auto& [name, text] : {std::pair{"txtMState", "WB"}, {"txtMCountry", "India"}, {"txtZoneHour", "5"},
                                   {"txtZoneMinute", "30"}, {"txtLatD", "22"}}) {
    CHILD(box, QLineEdit, window_, name);
    box->setFocus();
    QTest::keyClicks(box, QString::fromLatin1(text));
  }
  CHILD(yearList, QComboBox, window_, "cboYear");
  // Changing the year with no place chosen must leave the typed zone hour and the hidden note
  // alone.
  yearList->setCurrentIndex(42);
  QCOMPARE(zoneHourEdit->text(), QStringLiteral("5"));
  QVERIFY(zoneNote->isHidden());
  QCOMPARE(zoneFrame->height(), zoneFrameHeight);

  // The lookup reads the raw texts, as ever.
  CHILD(lookUpButton, QPushButton, window_, "cmdBrowser");
  QTest::mouseClick(lookUpButton, Qt::LeftButton);
  QCOMPARE(doubles_->browser.opened.size(), std::size_t{1});
  // Only the typed city, state and country go into the query, followed by the words Latitude
  // Longitude. The typed latitude 22 does not appear.
  QCOMPARE(QUrlQuery(doubles_->browser.opened[0]).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
           QStringLiteral("Kol WB India Latitude Longitude"));
  QVERIFY(doubles_->messages.shown.empty());
}

// --- the atlas of the machine ------------------------------------------------------

void TestCitySuggestions::realAtlas() {
  platform::GeonamesAtlas atlas;
  // Zero places loaded means the library has no data here, and the test is skipped.
  if (atlas.Load() == 0) QSKIP("libgeonames has no places on this machine");
  const platform::ScopedPlatform installed({.atlas = &atlas});
  Open();
  SetMoment({1, 1, 1943, 12, 0});

  // Each keystroke fills the popup (how fast is bench_atlas's to say).
  CHILD(city, QLineEdit, window_, "txtMCity");
  city->setFocus();
  QTRY_VERIFY(city->hasFocus());
  // One character at a time, so the popup must have rows after every keystroke, not only at the
  // end.
  for (const QChar c : QStringLiteral("Kolkata")) {
    QTest::keyClicks(KeyTarget(), QString(c));
    QVERIFY(!Rows().isEmpty());
  }

  const QString first = Rows().value(0);
  QVERIFY2(first.startsWith(QStringLiteral("Kolkata, ")) && first.endsWith(QStringLiteral(", India")),
           qPrintable(first));
  // One Down highlights the first row, the Kolkata checked above.
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  QCOMPARE(Text("txtLatD"), QStringLiteral("22"));
  QCOMPARE(Text("txtLonD"), QStringLiteral("88"));
  QCOMPARE(Text("txtZoneHour"), QStringLiteral("5"));
  QCOMPARE(Text("txtZoneMinute"), QStringLiteral("30"));
  CHILD(daylightSavingCheck, QCheckBox, window_, "chkDST");
  // 1 January 1943 is under war time, shown with DST checked, as in the Kolkata 1943 row of
  // choosingFillsEveryBox.
  QVERIFY(daylightSavingCheck->isChecked());

  // A former name shows the place it stands for, and choosing it fills that place.
  city->clear();
  TypeCity(QStringLiteral("Bomb"));
  QCOMPARE(Rows().value(0), QStringLiteral("Bombay (Mumbai), Maharashtra, India"));
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  // The row shows the former name with the current one in brackets, and the City box gets the
  // current one.
  QCOMPARE(Text("txtMCity"), QStringLiteral("Mumbai"));
  QCOMPARE(Text("txtMState"), QStringLiteral("Maharashtra"));
  QCOMPARE(Text("txtLatD"), QStringLiteral("19"));
  QCOMPARE(Text("txtLonD"), QStringLiteral("72"));
}

// In Hindi the library's Hindi names are suggested, the English beside them,
// and taken into the boxes as shown; English typing finds them as ever.
void TestCitySuggestions::realAtlasInHindi() {
  // Runs only when the language installed in initTestCase is Hindi.
  if (language::Installed() != QLatin1String("hi")) QSKIP("run in Hindi as test_citySuggestions_hi");
  platform::GeonamesAtlas atlas;
  const platform::ScopedPlatform installed({.atlas = &atlas});
  Open();
  SetMoment({1, 6, 1980, 12, 0});

  // These Devanagari characters go through TypeCity's text-only key events.
  TypeCity(QStringLiteral(u"बम्बई"));
  QCOMPARE(Rows().value(0), QStringLiteral(u"बम्बई (Mumbai), महाराष्ट्र, भारत"));
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  // Unlike the English case above, the Hindi name shown in the row is the one the City box takes.
  QCOMPARE(Text("txtMCity"), QStringLiteral(u"बम्बई"));
  QCOMPARE(Text("txtMState"), QStringLiteral(u"महाराष्ट्र"));
  QCOMPARE(Text("txtMCountry"), QStringLiteral(u"भारत"));
  QCOMPARE(Text("txtLatD"), QStringLiteral("19"));
  QCOMPARE(Text("txtLonD"), QStringLiteral("72"));
  QCOMPARE(Text("txtZoneHour"), QStringLiteral("5"));
  QCOMPARE(Text("txtZoneMinute"), QStringLiteral("30"));

  CHILD(city, QLineEdit, window_, "txtMCity");
  city->clear();
  TypeCity(QStringLiteral("Delhi"));
  // Latin letters still find the place, and the row is still shown in Hindi with the English name
  // beside it.
  QCOMPARE(Rows().value(0), QStringLiteral(u"दिल्ली (Delhi), दिल्ली, भारत"));
}

QTEST_MAIN(TestCitySuggestions)
#include "test_citySuggestions.moc"
