// The program's windows following one another: start-up, Calculate, Back,
// the exit window and the end, driven through the real windows offscreen.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>

#include "GuiSupport.h"
#include "assets/Pictures.h"
#include "engine/Ephemeris.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmResult/frmResult.h"
#include "i18n/qt/Language.h"
#include "platform/RecordingPlatform.h"
#include "shell/Session.h"
#include "shell/frmFarewell.h"
#include "signs/LagnaInformation.h"
#include "widgets/RecentReadings.h"

namespace {

struct Birth {
  QString name;
  int month;  // position, 0 = January
  QString day, year, hour, minute, second;
  QString zoneHour, zoneMinute, lonDeg, lonMin, latDeg, latMin;
  bool east, north, dst;
};

// Example 1: New Delhi, 1 January 2000, noon, zone 5:30.
const Birth kExample1{"Asha", 0, "1", "2000", "12", "0", "0", "5", "30", "77", "13", "28", "37", true, true, false};

void Select(QComboBox* box, const QString& text) {
  const int index = box->findText(text);
  QVERIFY2(index >= 0, qPrintable(text));
  box->setCurrentIndex(index);
}

// Types the birth into the window as a user would.
void Enter(frmMain* window, const Birth& b) {
  const std::pair<const char*, QString> boxes[] = {{"txtName", b.name},     {"txtZoneHour", b.zoneHour},
                                                   {"txtZoneMinute", b.zoneMinute}, {"txtLonD", b.lonDeg},
                                                   {"txtLonM", b.lonMin},   {"txtLatD", b.latDeg},
                                                   {"txtLatM", b.latMin}};
  for (const auto& [name, text] : boxes) {
    CHILD(box, QLineEdit, window, name);
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
  }
  CHILD(monthList, QComboBox, window, "cboMonth");
  monthList->setCurrentIndex(b.month);
  const std::pair<const char*, QString> lists[] = {
      {"cboDate", b.day}, {"cboYear", b.year}, {"cboHH", b.hour}, {"cboMM", b.minute}, {"cboSS", b.second}};
  for (const auto& [name, text] : lists) {
    CHILD(list, QComboBox, window, name);
    Select(list, text);
  }
  CHILD(east, QAbstractButton, window, b.east ? "optLong0" : "optLong1");
  east->setChecked(true);
  CHILD(north, QAbstractButton, window, b.north ? "optLat0" : "optLat1");
  north->setChecked(true);
  CHILD(dst, QCheckBox, window, "chkDST");
  dst->setChecked(b.dst);
}

bool Visible(QWidget* w) { return w && w->isVisible(); }

// The entries File > Recent shows now, as a user sees them.
QStringList RecentMenu(QWidget* window) {
  auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuRecent"));
  if (!menu) return {QStringLiteral("(no Recent menu)")};
  emit menu->aboutToShow();
  QStringList entries;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) entries << action->text();
  return entries;
}

// Every named box, list and choice of the window as the user left it: what
// a box holds, a list's position (its words are the language's), a choice
// made or not.
QStringList Typed(QWidget* window) {
  QStringList state;
  for (const QLineEdit* box : window->findChildren<QLineEdit*>())
    if (!box->objectName().isEmpty() && !box->objectName().startsWith(QLatin1String("qt_")))
      state << box->objectName() + QLatin1Char('=') + box->text();
  for (const QComboBox* list : window->findChildren<QComboBox*>())
    state << list->objectName() + QLatin1Char('=') + QString::number(list->currentIndex());
  for (const QAbstractButton* choice : window->findChildren<QAbstractButton*>())
    if (choice->isCheckable())
      state << choice->objectName() + (choice->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
  state.sort();
  return state;
}

void Trigger(QWidget* window, const char* name) {
  auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
  QVERIFY2(action, name);
  QVERIFY2(action->isEnabled(), name);
  action->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class TestSession : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void reminder_data();
  void reminder();
  void secondCopyEnds();
  void settingsNotReadAreToldOnce();
  void aReadingFromTheCommandLine();
  void aReadingHandedOnOrRefused_data();
  void aReadingHandedOnOrRefused();
  void aReadingPassedWhileTheResultIsUp();
  void aBurstOfReadingsOpensEachInTurn();
  void readingsPastTheMostThatCanWaitAreDeclined();
  void calculateShowsTheReading();
  void backGivesAFreshForm();
  void editBirthGivesTheFormOfThisReading();
  void aLanguageAppliesAtOnce();
  void closingAWindowShowsTheExitWindow();
  void closingTheExitWindowEndsTheProgram();
  void missingNameChangesNothing();
  void eachWindowOpensWhereTheLastOneWas();
  void aboutBoxOverTheMainWindow();
  void calculateMapping_data();
  void calculateMapping();
  void savedReadingReopensToTheSameAscendant();
  void recentReadingsAsStored();
  void openRecentAndQuitFromEitherWindow();
  void farewellPlaceholdersAndBlanks();
  void farewellLinksAndReferral();

 private:
  frmMain* Start();
  void Calculate(const Birth& birth);

  platform::RecordingPlatform* doubles_ = nullptr;
  Session* session_ = nullptr;
  int ended_ = 0;
  int exitCode_ = -1;  // as the session last ended the program
};

void TestSession::init() {
  doubles_ = new platform::RecordingPlatform;
  doubles_->clock.today = {2026, 12, 12};
  ended_ = 0;
  exitCode_ = -1;
  session_ = new Session([this](int exitCode) {
    ++ended_;
    exitCode_ = exitCode;
  });
}

void TestSession::cleanup() {
  language::Install(QStringLiteral("en"));  // as every test starts
  delete session_;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete doubles_;
}

frmMain* TestSession::Start() {
  if (!session_->RunStartUp()) return nullptr;
  frmMain* window = session_->MainWindow();
  if (window && !QTest::qWaitForWindowExposed(window)) return nullptr;
  return window;
}

void TestSession::Calculate(const Birth& birth) {
  frmMain* window = session_->MainWindow();
  QVERIFY(window);
  Enter(window, birth);
  CHILD(calculateButton, QPushButton, window, "cmdCalculate");
  QTest::mouseClick(calculateButton, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSession::reminder_data() {
  QTest::addColumn<QString>("stored");  // "-" for none
  QTest::addColumn<bool>("asks");
  QTest::addColumn<bool>("writes");
  QTest::newRow("first run") << "-" << false << true;
  QTest::newRow("today") << "2026-12-12" << false << false;
  QTest::newRow("14 days ago") << "2026-11-28" << false << true;
  QTest::newRow("15 days ago") << "2026-11-27" << true << true;
  QTest::newRow("15 days ahead") << "2026-12-27" << true << true;
  QTest::newRow("unreadable") << "12/05/2026" << false << true;
}

void TestSession::reminder() {
  QFETCH(QString, stored);
  QFETCH(bool, asks);
  QFETCH(bool, writes);
  const QString key = QString::fromLatin1(Session::kPreviousStartKey);
  if (stored != "-") doubles_->settings.values[key] = stored;
  doubles_->messages.answers = {true};
  QVERIFY(Start());
  const bool asked = !doubles_->messages.shown.empty();
  QCOMPARE(asked, asks);
  if (asks) {
    QCOMPARE(doubles_->messages.shown[0].text,
             QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"));
    QVERIFY(doubles_->messages.shown[0].question);
    QCOMPARE(doubles_->messages.shown[0].icon, platform::MessageIcon::Information);
    QCOMPARE(doubles_->browser.opened.size(), std::size_t{1});
    QVERIFY(doubles_->browser.opened[0].toString().endsWith("?page=download-web-page"));
  }
  QCOMPARE(doubles_->settings.values[key], QStringLiteral("2026-12-12"));  // stored whatever the answer
  // a date already stored is not written again: each write syncs the disk
  QCOMPARE(!doubles_->settings.writes.empty(), writes);
}

void TestSession::secondCopyEnds() {
  doubles_->instance.running = true;
  QVERIFY(!session_->RunStartUp());
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});
  QCOMPARE(doubles_->messages.shown[0].text, QStringLiteral("Application is already running"));
  QCOMPARE(doubles_->messages.shown[0].icon, platform::MessageIcon::Information);
  QCOMPARE(ended_, 1);
  QCOMPARE(exitCode_, 0);
  QVERIFY(!session_->MainWindow());
  QVERIFY(doubles_->settings.writes.empty());  // no reminder either
}

// Settings that could not be read are told over the main window at the
// start, and only then: a fresh main window later says nothing of them.
void TestSession::settingsNotReadAreToldOnce() {
  doubles_->settings.notRead = QStringLiteral("The settings were not read.");
  frmMain* window = Start();
  QVERIFY(window);
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});
  QCOMPARE(doubles_->messages.shown[0].text, QStringLiteral("The settings were not read."));
  QCOMPARE(doubles_->messages.shown[0].owner, window);
  QVERIFY(!doubles_->messages.shown[0].question);
  QVERIFY(session_->ShowMain(window) != window);
  delete window;
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});
}

namespace {

// Example 1 saved as a reading, under `dir`.
QString SavedExample(const QTemporaryDir& dir, const QString& name = QStringLiteral("asha.ved"),
                     const char* person = "Asha") {
  QByteArray bytes;
  for (const char* line : {person, "1", "1", "2000", "12", "0", "77", "13", "28", "37", "5", "30", "1", "1", "0"}) {
    for (const char* c = line; *c; ++c) bytes += char(static_cast<unsigned char>(*c) + 85);
    bytes += "\r\n";
  }
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return file.fileName();
}

}  // namespace

// "tarovel asha.ved": the program starts, reads the file as Open does and
// calculates; a name the program refuses gets its usual message.
void TestSession::aReadingFromTheCommandLine() {
  QTemporaryDir dir;
  const QString path = SavedExample(dir);
  QVERIFY(session_->RunStartUp({QFile::encodeName(path)}));
  QTRY_VERIFY(Visible(session_->ResultWindow()));
  QCOMPARE(session_->CurrentReading().engine.BirthName, std::string("Asha"));
  QCOMPARE(session_->CurrentReading().engine.AscendantText, std::string("13\u00B0 12' 18\" Pis"));
  QVERIFY(!session_->MainWindow());
  QVERIFY(doubles_->messages.shown.empty());

  delete session_;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  session_ = new Session([this](int exitCode) {
    ++ended_;
    exitCode_ = exitCode;
  });
  QVERIFY(session_->RunStartUp({QFile::encodeName(dir.filePath("asha.VED"))}));
  QTRY_COMPARE(doubles_->messages.shown.size(), std::size_t{1});
  QCOMPARE(doubles_->messages.shown[0].text, QStringLiteral("Please Check The File."));
  QVERIFY(Visible(session_->MainWindow()));
}

// With a copy running, the reading goes to it, whole path and all. When it
// does not get there, this copy says so, naming the file, and ends with a
// failure: it is not the "already running" of a start without a file.
void TestSession::aReadingHandedOnOrRefused_data() {
  QTest::addColumn<bool>("reachable");
  QTest::newRow("the running copy takes it") << true;
  QTest::newRow("the running copy cannot be reached") << false;
}

void TestSession::aReadingHandedOnOrRefused() {
  QFETCH(bool, reachable);
  doubles_->instance.running = true;
  doubles_->instance.reachable = reachable;
  QTemporaryDir dir;
  QVERIFY(QDir::setCurrent(dir.path()));
  QVERIFY(!session_->RunStartUp({"asha.ved"}));
  QCOMPARE(doubles_->instance.passed, std::vector<QByteArray>{QFile::encodeName(dir.filePath("asha.ved"))});
  QCOMPARE(ended_, 1);
  QCOMPARE(exitCode_, reachable ? 0 : 1);
  QVERIFY(!session_->MainWindow());
  if (reachable) {
    QVERIFY(doubles_->messages.shown.empty());
    return;
  }
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});
  QCOMPARE(doubles_->messages.shown[0].text,
           QStringLiteral("Could not hand the file %1 to the copy of the program that is already running.")
               .arg(dir.filePath("asha.ved")));
  QCOMPARE(doubles_->messages.shown[0].icon, platform::MessageIcon::Stop);
}

// A reading passed on while the result window is up opens in a fresh main
// window and is calculated there.
void TestSession::aReadingPassedWhileTheResultIsUp() {
  QVERIFY(Start());
  Birth other = kExample1;
  other.name = "Ravi";
  other.hour = "0";
  Calculate(other);
  QVERIFY(Visible(session_->ResultWindow()));
  QVERIFY(doubles_->instance.receiver.take);
  QTemporaryDir dir;
  QVERIFY(doubles_->instance.Receive(QFile::encodeName(SavedExample(dir))));
  QTRY_COMPARE(session_->CurrentReading().engine.BirthName, std::string("Asha"));  // from the event loop
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(Visible(session_->ResultWindow()));
  QVERIFY(!Visible(session_->Farewell()));
  QVERIFY(doubles_->messages.shown.empty());
}

// Readings handed over together (one read of the socket) open one after
// another, in the order they came: each goes into File > Recent, the last
// stays in view, in one result window.
void TestSession::aBurstOfReadingsOpensEachInTurn() {
  QVERIFY(Start());
  QTemporaryDir dir;
  QByteArrayList paths;
  for (const char* person : {"One", "Two", "Three"}) {
    paths.prepend(QFile::encodeName(SavedExample(dir, QString::fromLatin1(person) + ".ved", person)));
    QVERIFY(doubles_->instance.Receive(paths.front()));
  }
  QTRY_COMPARE(widgets::RecentReadings(), paths);
  QCOMPARE(session_->CurrentReading().engine.BirthName, std::string("Three"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int results = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) results += window->isVisible() && qobject_cast<frmResult*>(window);
  QCOMPARE(results, 1);
  QVERIFY(doubles_->messages.shown.empty());
}

// As many readings as can wait are taken, each to open in its turn; one more
// is declined (its sender says so), until the queue has moved on.
void TestSession::readingsPastTheMostThatCanWaitAreDeclined() {
  QVERIFY(Start());
  QTemporaryDir dir;
  for (std::size_t i = 0; i < Session::kMostWaiting; ++i)
    QVERIFY(doubles_->instance.Receive(QFile::encodeName(dir.filePath(QStringLiteral("%1.ved").arg(i)))));
  QVERIFY(!doubles_->instance.Receive(QFile::encodeName(dir.filePath(QStringLiteral("one too many.ved")))));
  // None is there: each says so in its turn.
  QTRY_COMPARE(doubles_->messages.shown.size(), Session::kMostWaiting);
  for (std::size_t i = 0; i < Session::kMostWaiting; ++i) {
    const QString path = dir.filePath(QStringLiteral("%1.ved").arg(i));
    QCOMPARE(doubles_->messages.shown[i].text, QStringLiteral("Unable to open \"%1\": No such file or directory.").arg(path));
  }
  QVERIFY(doubles_->instance.Receive(QFile::encodeName(dir.filePath(QStringLiteral("room again.ved")))));
}

void TestSession::calculateShowsTheReading() {
  QPointer<frmMain> main = Start();
  QVERIFY(main);
  Calculate(kExample1);
  QCOMPARE(QString::fromStdString(session_->CurrentReading().engine.AscendantText), QStringLiteral("13\u00B0 12' 18\" Pis"));
  frmResult* result = session_->ResultWindow();
  QVERIFY(Visible(result));
  CHILD(vedicNameLabel, QLabel, result, "lblVedicName");
  QCOMPARE(vedicNameLabel->text(), QStringLiteral("Meena"));
  CHILD(signPicture, QLabel, result, "picLagna");
  QCOMPARE(PictureShown(signPicture), QStringLiteral("Pisces"));
  QVERIFY(!main);                             // the main window is gone
  QVERIFY(!Visible(session_->Farewell()));    // and the exit window not on screen
  QVERIFY(doubles_->messages.shown.empty());
  QCOMPARE(ended_, 0);
}

void TestSession::backGivesAFreshForm() {
  QVERIFY(Start());
  Calculate(kExample1);
  QPointer<frmResult> first = session_->ResultWindow();
  QVERIFY(first);
  CHILD(tabWidget, QTabWidget, first.data(), "SST");
  tabWidget->setCurrentIndex(4);
  CHILD(backButton, QPushButton, first.data(), "cmdBack");
  QTest::mouseClick(backButton, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!first);
  frmMain* main = session_->MainWindow();
  QVERIFY(Visible(main));
  QVERIFY(!Visible(session_->Farewell()));
  // A fresh form: first entries and empty boxes again.
  CHILD(nameEdit, QLineEdit, main, "txtName");
  QVERIFY(nameEdit->text().isEmpty());
  CHILD(yearList, QComboBox, main, "cboYear");
  QCOMPARE(yearList->currentText(), QStringLiteral("1901"));
  // The next reading opens on its first tab.
  Calculate(kExample1);
  CHILD(nextTabWidget, QTabWidget, session_->ResultWindow(), "SST");
  QCOMPARE(nextTabWidget->currentIndex(), 0);
}

void TestSession::editBirthGivesTheFormOfThisReading() {
  QVERIFY(Start());
  Birth b = kExample1;  // mirrored: West, South, daylight saving, a zone ahead, a place by name
  b.east = false;
  b.north = false;
  b.dst = true;
  Enter(session_->MainWindow(), b);
  session_->MainWindow()->ShowZone({5, 30, birth::ZoneDirection::Ahead});
  CHILD(cityEdit, QLineEdit, session_->MainWindow(), "txtMCity");
  cityEdit->setText(QStringLiteral("Pune"));
  CHILD(calculateButton, QPushButton, session_->MainWindow(), "cmdCalculate");
  QTest::mouseClick(calculateButton, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(session_->CurrentReading().verdict.ok);

  // The button, and Ctrl+E from the keyboard, each give a form of this birth.
  for (const bool byKey : {false, true}) {
    const birth::Reading before = session_->CurrentReading();
    QPointer<frmResult> result = session_->ResultWindow();
    QVERIFY(Visible(result));
    const int tab = byKey ? frmResult::kBirthTimeTab : frmResult::kChartTab;
    CHILD(tabs, QTabWidget, result.data(), "SST");
    tabs->setCurrentIndex(tab);
    if (byKey) {
      QVERIFY(ShowActive(result));
      QTest::keyClick(result, Qt::Key_E, Qt::ControlModifier);
    } else {
      CHILD(editButton, QPushButton, result.data(), "cmdEdit");
      QTest::mouseClick(editButton, Qt::LeftButton);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!result);
    frmMain* main = session_->MainWindow();
    QVERIFY(Visible(main));
    QVERIFY(!Visible(session_->Farewell()));
    const birth::BirthTexts shown = main->ReadBirthTexts();
    QCOMPARE(birth::ParseBirthTexts(shown), before.input);
    QCOMPARE(QString::fromStdString(shown.zoneHour), QStringLiteral("-5"));
    QCOMPARE(QString::fromStdString(shown.city), QStringLiteral("Pune"));

    // Five minutes later, and Calculate: the corrected reading.
    CHILD(minuteList, QComboBox, main, "cboMM");
    birth::BirthInput corrected = before.input;
    corrected.minute += 5;
    Select(minuteList, QString::number(corrected.minute));
    CHILD(calculate, QPushButton, main, "cmdCalculate");
    QTest::mouseClick(calculate, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(session_->CurrentReading().input, corrected);
    QVERIFY(session_->CurrentReading().engine.Ascendant != before.engine.Ascendant);
    // back on the tab the user was reading
    CHILD(correctedTabs, QTabWidget, session_->ResultWindow(), "SST");
    QCOMPARE(correctedTabs->currentIndex(), tab);
  }
  QVERIFY(doubles_->messages.shown.empty());
}

// A language chosen applies at once: the main window is built again in it,
// where it was, with all the user typed and chose; the result window too, on
// its tab; the exit window is made afresh when next shown. A chart whose
// layout was never chosen opens in the language's usual one.
void TestSession::aLanguageAppliesAtOnce() {
  QPointer<frmMain> before = Start();
  QVERIFY(before);
  Birth b = kExample1;
  b.east = false;
  b.dst = true;
  b.second = "42";
  Enter(before, b);
  CHILD(city, QLineEdit, before.data(), "txtMCity");
  city->setText(QStringLiteral("Pune"));
  before->BringToFront(frmMain::Promotion::CoBrand);
  before->move(400, 120);
  const QPoint centre = before->frameGeometry().center();
  CHILD(focused, QLineEdit, before.data(), "txtLatM");
  focused->setFocus();
  const QStringList typed = Typed(before);
  session_->ShowFarewell();
  QPointer<frmFarewell> farewell = session_->Farewell();
  farewell->hide();

  Trigger(before, "mnuLanguageHindi");
  QTRY_VERIFY(!before);
  frmMain* main = session_->MainWindow();
  QVERIFY(Visible(main));
  QCOMPARE(language::Installed(), QStringLiteral("hi"));
  QCOMPARE(doubles_->settings.values[QString::fromLatin1(language::kSettingKey)], QStringLiteral("hi"));
  CHILD(calculate, QPushButton, main, "cmdCalculate");
  QCOMPARE(calculate->text(), QCoreApplication::translate("frmMain", "Find My Rorud Uvovaravi"));
  QVERIFY(calculate->text() != QStringLiteral("Find My Rorud Uvovaravi"));
  CHILD(months, QComboBox, main, "cboMonth");
  QCOMPARE(months->itemText(0), QLocale(QLocale::Hindi).standaloneMonthName(1));
  QCOMPARE(Typed(main), typed);
  QCOMPARE(main->FrontPromotion(), frmMain::Promotion::CoBrand);
  QCOMPARE(main->focusWidget() ? main->focusWidget()->objectName() : QString(), QStringLiteral("txtLatM"));
  QVERIFY((main->frameGeometry().center() - centre).manhattanLength() <= 4);
  QVERIFY(!farewell);
  QVERIFY(doubles_->messages.shown.empty());

  QTest::mouseClick(calculate, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QPointer<frmResult> result = session_->ResultWindow();
  QVERIFY(Visible(result));
  CHILD(north, QAbstractButton, result.data(), "optNorthIndian");
  QVERIFY(north->isChecked());
  CHILD(tabs, QTabWidget, result.data(), "SST");
  tabs->setCurrentIndex(frmResult::kPanchangaTab);

  session_->ChangeLanguage(QStringLiteral("en"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!result);
  QVERIFY(Visible(session_->ResultWindow()));
  CHILD(englishTabs, QTabWidget, session_->ResultWindow(), "SST");
  QCOMPARE(englishTabs->currentIndex(), frmResult::kPanchangaTab);
  QCOMPARE(englishTabs->tabText(frmResult::kPanchangaTab), QStringLiteral("Panchanga"));
  CHILD(south, QAbstractButton, session_->ResultWindow(), "optSouthIndian");
  QVERIFY(south->isChecked());
}

void TestSession::closingAWindowShowsTheExitWindow() {
  QPointer<frmMain> main = Start();
  main->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!main);
  QVERIFY(Visible(session_->Farewell()));
  QVERIFY(session_->Farewell()->windowFlags() & Qt::WindowStaysOnTopHint);
  QCOMPARE(ended_, 0);  // nothing but the exit window ends the program

  // The same from the result window, with the exit window created only once.
  delete session_;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  session_ = new Session([this](int exitCode) {
    ++ended_;
    exitCode_ = exitCode;
  });
  QVERIFY(Start());
  Calculate(kExample1);
  QPointer<frmFarewell> farewell = session_->Farewell();
  session_->ResultWindow()->close();
  QVERIFY(Visible(session_->Farewell()));
  QVERIFY(!farewell || farewell == session_->Farewell());
}

void TestSession::closingTheExitWindowEndsTheProgram() {
  QPointer<frmMain> main = Start();
  main->close();
  QPointer<frmFarewell> farewell = session_->Farewell();
  QVERIFY(Visible(farewell));
  farewell->close();  // its close box
  QCOMPARE(ended_, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!farewell);  // every window unloaded
  QVERIFY(!session_->MainWindow());
}

void TestSession::missingNameChangesNothing() {
  QPointer<frmMain> main = Start();
  Birth noName = kExample1;
  noName.name = "   ";
  Calculate(noName);
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});
  QCOMPARE(doubles_->messages.shown[0].text, QStringLiteral("Please Enter Name"));
  const engine::EngineState& s = session_->CurrentReading().engine;
  QCOMPARE(s.BirthYear, std::int16_t{0});  // the record as it was at start
  QVERIFY(s.AscendantText.empty());
  QVERIFY(Visible(main));
  QVERIFY(!session_->ResultWindow());
}

// The next window is centred over the one it replaces, wherever the user
// had moved that one; the exit window over the window that closed.
void TestSession::eachWindowOpensWhereTheLastOneWas() {
  const auto centre = [](const QWidget* w) { return w->frameGeometry().center(); };
  const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 4; };
  frmMain* main = Start();
  QVERIFY(main);
  main->move(500, 200);
  const QPoint mainCentre = centre(main);
  Calculate(kExample1);
  frmResult* result = session_->ResultWindow();
  QVERIFY(Visible(result));
  QVERIFY2(near(centre(result), mainCentre), "the result window opens where the main window was");

  result->move(300, 200);
  const QPoint resultCentre = centre(result);
  CHILD(backButton, QPushButton, result, "cmdBack");
  QTest::mouseClick(backButton, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(Visible(session_->MainWindow()));
  QVERIFY2(near(centre(session_->MainWindow()), resultCentre), "Back returns the main window where the result was");

  session_->MainWindow()->move(700, 150);
  const QPoint closedCentre = centre(session_->MainWindow());
  session_->MainWindow()->close();
  QVERIFY(Visible(session_->Farewell()));
  QVERIFY2(near(centre(session_->Farewell()), closedCentre), "the exit window opens over the window that closed");
}

void TestSession::aboutBoxOverTheMainWindow() {
  frmMain* main = Start();
  CHILD(aboutAction, QAction, main, "mnuAbout");
  QString seen;
  WhenModalShows([&](QWidget* modal) {
    seen = modal->objectName();
    QCOMPARE(modal->parentWidget(), main);
    auto* ok = modal->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  aboutAction->trigger();
  QCOMPARE(seen, QStringLiteral("frmAbout"));
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QVERIFY(Visible(main));
  QVERIFY(doubles_->messages.shown.empty());
}

void TestSession::calculateMapping_data() {
  QTest::addColumn<QString>("zoneHour");
  QTest::addColumn<bool>("east");
  QTest::addColumn<QString>("second");
  QTest::addColumn<double>("universalHours");
  QTest::newRow("east, plain zone") << "5" << true << "0" << 6.5;
  QTest::newRow("east, the picker's minus") << "-5" << true << "0" << 6.5;
  QTest::newRow("east, seconds ignored") << "5" << true << "59" << 6.5;
  QTest::newRow("west: behind universal time") << "5" << false << "0" << 17.5;
}

void TestSession::calculateMapping() {
  QFETCH(QString, zoneHour);
  QFETCH(bool, east);
  QFETCH(QString, second);
  QFETCH(double, universalHours);
  QVERIFY(Start());
  Birth b = kExample1;
  b.zoneHour = zoneHour;
  b.east = east;
  b.second = second;
  if (zoneHour.startsWith('-')) {
    // A sign cannot be typed; the picker writes it.
    Enter(session_->MainWindow(), b);
    CHILD(box, QLineEdit, session_->MainWindow(), "txtZoneHour");
    box->setText(zoneHour);
    CHILD(calculateButton, QPushButton, session_->MainWindow(), "cmdCalculate");
    QTest::mouseClick(calculateButton, Qt::LeftButton);
  } else {
    Calculate(b);
  }
  const auto& s = session_->CurrentReading().engine;
  QCOMPARE(s.ZoneHour, std::int16_t{5});
  QCOMPARE(s.ZoneMinute, std::int16_t{30});
  QCOMPARE(s.EastFlag, east);
  // CalcMoon reuses the universal-time slot, so recompute the ascendant's view.
  engine::EngineState check = s;
  engine::CalcAscendant(check);
  QCOMPARE(check.UniversalHours, universalHours);
  if (east) QCOMPARE(QString::fromStdString(s.AscendantText), QStringLiteral("13\u00B0 12' 18\" Pis"));
}

void TestSession::savedReadingReopensToTheSameAscendant() {
  QTemporaryDir dir;
  const QString path = dir.filePath("asha.ved");
  QVERIFY(Start());
  Birth b = kExample1;
  b.east = false;  // Example 1 mirrored west of Greenwich, so nothing rests on defaults
  b.north = false;
  b.dst = true;
  Calculate(b);
  const std::string ascendant = session_->CurrentReading().engine.AscendantText;
  const std::string sign = session_->CurrentReading().sign.EnglishName;

  // Save from the report window, modal over the result window.
  doubles_->files.saveAnswers.push_back(path);
  WhenModalShows([](QWidget* report) {
    CHILD(saveButton, QPushButton, report, "cmdSave");
    QTest::mouseClick(saveButton, Qt::LeftButton);
  });
  CHILD(saveButton, QPushButton, session_->ResultWindow(), "cmdSave");
  QTest::mouseClick(saveButton, Qt::LeftButton);
  QVERIFY(QFile::exists(path));

  // Back to a fresh form, then reopen: the form is filled and calculated again.
  CHILD(backButton, QPushButton, session_->ResultWindow(), "cmdBack");
  QTest::mouseClick(backButton, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  doubles_->files.openAnswers.push_back(path);
  CHILD(openButton, QPushButton, session_->MainWindow(), "cmdOpen");
  QTest::mouseClick(openButton, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(Visible(session_->ResultWindow()));
  QCOMPARE(session_->CurrentReading().engine.AscendantText, ascendant);
  QCOMPARE(session_->CurrentReading().engine.BirthName, std::string("Asha"));
  QCOMPARE(session_->CurrentReading().sign.EnglishName, sign);
  QVERIFY(!session_->MainWindow());
  QVERIFY(doubles_->messages.shown.empty());
}

void TestSession::recentReadingsAsStored() {
  QTemporaryDir dir;
  const auto made = [&](const QString& name) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    return QFile::encodeName(file.fileName());
  };
  const QByteArray asha = made("asha.ved"), odd = made("a&b\nc.ved"), gone = made("gone.ved");
  // a mark that turns the rest of the name backwards, and one that looks like markup
  const QByteArray backwards = made(QString::fromUtf8("\u202Edev.exe.ved")), markup = made("<b>bold.ved");
  QByteArrayList stored{asha.toPercentEncoding("/"), "relative.ved", "/tmp/not-a-reading.txt", asha,
                        odd.toPercentEncoding("/"), backwards.toPercentEncoding("/"), markup, gone, "/%00.ved",
                        "/" + QByteArray(5000, 'x') + ".ved"};
  for (int i = 0; i < 12; ++i) stored << made(QStringLiteral("%1.ved").arg(i));
  doubles_->settings.values[QString::fromLatin1(widgets::kRecentReadingsKey)] = QString::fromLatin1(stored.join('\n'));
  QVERIFY(QFile::remove(QFile::decodeName(gone)));

  // Only absolute .ved paths, each once, ten at most.
  const QByteArrayList read = widgets::RecentReadings();
  QCOMPARE(read.size(), widgets::kRecentReadingCount);
  QCOMPARE(read.mid(0, 5), (QByteArrayList{asha, odd, backwards, markup, gone}));

  // The menu: a name shows as it is, on one line, in the order of its
  // characters, without making a mnemonic; the vanished file is taken off
  // the list, with a note.
  QVERIFY(Start());
  const QStringList menu = RecentMenu(session_->MainWindow());
  const QString folder = dir.path();
  QCOMPARE(menu.mid(0, 4), (QStringList{QStringLiteral("&1 asha.ved in %1").arg(folder),
                                        QStringLiteral("&2 a&&b\uFFFDc.ved in %1").arg(folder),
                                        QStringLiteral("&3 \uFFFDdev.exe.ved in %1").arg(folder),
                                        QStringLiteral("&4 <b>bold.ved in %1").arg(folder)}));
  // each tip reads as the path it names
  for (const auto& [entry, path] : {std::pair{"mnuRecent3", QStringLiteral("/\uFFFDdev.exe.ved")},
                                    std::pair{"mnuRecent4", QStringLiteral("/<b>bold.ved")}}) {
    CHILD(action, QAction, session_->MainWindow(), entry);
    QCOMPARE(QTextDocumentFragment::fromHtml(action->toolTip()).toPlainText(), folder + path);
  }
  QCOMPARE(menu.size(), widgets::kRecentReadingCount - 1 + 1);
  QCOMPARE(menu.back(), QStringLiteral("No longer there, taken off the list: gone.ved in %1").arg(folder));
  QCOMPARE(widgets::RecentReadings().size(), widgets::kRecentReadingCount - 1);
  QVERIFY(!widgets::RecentReadings().contains(gone));
  QVERIFY(!RecentMenu(session_->MainWindow()).back().startsWith(QStringLiteral("No longer")));

  // Nothing stored: the menu says so.
  doubles_->settings.values.clear();
  QCOMPARE(RecentMenu(session_->MainWindow()), QStringList{QStringLiteral("No recent readings")});
}

void TestSession::openRecentAndQuitFromEitherWindow() {
  QTemporaryDir dir;
  const QString path = dir.filePath("asha.ved");
  QVERIFY(Start());
  Calculate(kExample1);
  const std::string ascendant = session_->CurrentReading().engine.AscendantText;
  doubles_->files.saveAnswers.push_back(path);
  WhenModalShows([](QWidget* report) {
    CHILD(saveButton, QPushButton, report, "cmdSave");
    QTest::mouseClick(saveButton, Qt::LeftButton);
  });
  Trigger(session_->ResultWindow(), "mnuSave");
  // Saved: at the head of the list, in both windows.
  QCOMPARE(widgets::RecentReadings(), QByteArrayList{QFile::encodeName(path)});

  // Recent from the result window: a main window opens it and calculates.
  Trigger(session_->ResultWindow(), "mnuBack");
  Calculate(kExample1);
  QPointer<frmResult> before = session_->ResultWindow();
  QVERIFY(RecentMenu(before).front().startsWith(QStringLiteral("&1 asha.ved")));
  Trigger(before, "mnuRecent1");
  QVERIFY(!before);
  QVERIFY(Visible(session_->ResultWindow()));
  QCOMPARE(session_->CurrentReading().engine.AscendantText, ascendant);

  // Open (Ctrl+O) from the result window; a cancel changes nothing.
  before = session_->ResultWindow();
  QVERIFY(ShowActive(before));
  QTest::keyClick(before, Qt::Key_O, Qt::ControlModifier);
  QVERIFY(Visible(before));
  QCOMPARE(doubles_->files.openRequests.size(), std::size_t{1});
  doubles_->files.openAnswers.push_back(path);
  QTest::keyClick(before, Qt::Key_O, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!before);
  QVERIFY(Visible(session_->ResultWindow()));

  // Recent and Open from the main window.
  Trigger(session_->ResultWindow(), "mnuBack");
  QVERIFY(RecentMenu(session_->MainWindow()).front().startsWith(QStringLiteral("&1 asha.ved")));
  Trigger(session_->MainWindow(), "mnuRecent1");
  QVERIFY(Visible(session_->ResultWindow()));
  Trigger(session_->ResultWindow(), "mnuBack");
  doubles_->files.openAnswers.push_back(path);
  Trigger(session_->MainWindow(), "mnuOpen");
  QVERIFY(Visible(session_->ResultWindow()));
  QVERIFY(doubles_->messages.shown.empty());

  // Quit (Ctrl+Q) leaves as the close box does: through the exit window.
  QVERIFY(ShowActive(session_->ResultWindow()));
  QTest::keyClick(session_->ResultWindow(), Qt::Key_Q, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!session_->ResultWindow());
  QVERIFY(Visible(session_->Farewell()));
  QCOMPARE(ended_, 0);
  session_->ShowMain();
  QVERIFY(ShowActive(session_->MainWindow()));
  QTest::keyClick(session_->MainWindow(), Qt::Key_Q, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!session_->MainWindow());
  QVERIFY(Visible(session_->Farewell()));
  QCOMPARE(ended_, 0);
}

void TestSession::farewellPlaceholdersAndBlanks() {
  frmMain* main = Start();
  main->close();
  frmFarewell* farewell = session_->Farewell();
  QVERIFY(QTest::qWaitForWindowExposed(farewell));
  QCOMPARE(farewell->windowTitle(), kCaption);
  CHILD(headingLabel, QLabel, farewell, "lblHeading");
  QCOMPARE(headingLabel->text(), kCaption);
  CHILD(appealLabel, QLabel, farewell, "lblAppeal");
  QVERIFY(frmFarewell::Appeals().contains(appealLabel->text()));
  for (const QString& appeal : frmFarewell::Appeals()) {
    QVERIFY2(appeal.size() >= 160 && appeal.size() <= 230, qPrintable(appeal));
  }

  CHILD(yourNameEdit, QLineEdit, farewell, "txtYourName");
  CHILD(yourEmailEdit, QLineEdit, farewell, "txtYourEmail");
  QCOMPARE(yourNameEdit->text(), QStringLiteral("Your Name"));
  yourNameEdit->setFocus();
  QTRY_VERIFY(yourNameEdit->hasFocus());
  QVERIFY(yourNameEdit->text().isEmpty());  // cleared on focus
  yourEmailEdit->setFocus();
  QTRY_COMPARE(yourNameEdit->text(), QStringLiteral("Your Name"));  // back when left blank
  QVERIFY(yourEmailEdit->text().isEmpty());
  QTest::keyClicks(yourEmailEdit, "a b");
  QCOMPARE(yourEmailEdit->text(), QStringLiteral("ab"));  // the blank was refused
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});
  QCOMPARE(doubles_->messages.shown[0].text, QStringLiteral("Email Address Cannot Contain Space"));
}

void TestSession::farewellLinksAndReferral() {
  frmMain* main = Start();
  main->close();
  frmFarewell* farewell = session_->Farewell();
  CHILD(corvaneLink, QLabel, farewell, "lblCorvane");
  QTest::mouseClick(corvaneLink, Qt::LeftButton);
  CHILD(visitCheck, QCheckBox, farewell, "chkVisit");
  visitCheck->setChecked(true);
  QVERIFY(!visitCheck->isChecked());  // the tick clears itself
  QCOMPARE(doubles_->browser.opened.size(), std::size_t{2});
  QVERIFY(doubles_->browser.opened[0].toString().endsWith("?page=corvanesoftwares"));
  QVERIFY(doubles_->browser.opened[1].toString().endsWith("?page=home-page"));

  CHILD(referButton, QPushButton, farewell, "cmdRefer");
  QTest::mouseClick(referButton, Qt::LeftButton);  // untouched boxes
  QCOMPARE(doubles_->messages.shown.back().text, QStringLiteral("Please Enter Proper Email Address"));
  const std::pair<const char*, QString> boxes[] = {{"txtYourName", "Asha & Co"},
                                                   {"txtYourEmail", "asha@example.com"},
                                                   {"txtMessage", "Read #this"},
                                                   {"txtFriendName", "Ravi"},
                                                   {"txtFriendEmail", "ravi@example.org"}};
  for (const auto& [name, text] : boxes) {
    CHILD(box, QLineEdit, farewell, name);
    box->setText(text);
  }
  QTest::mouseClick(referButton, Qt::LeftButton);
  QCOMPARE(doubles_->browser.opened.size(), std::size_t{3});
  const QString address = doubles_->browser.opened.back().toString(QUrl::FullyEncoded);
  QVERIFY2(address.contains("?page=quennel-refer-a-friend&taf1=Asha%20%26%20Co&taf2=asha%40example.com"
                            "&taf3=Read%20%23this&taf4=Ravi&taf5=ravi%40example.org&taf6=https%3A%2F%2F"),
           qPrintable(address));
  QVERIFY(!doubles_->browser.opened.back().hasFragment());

  CHILD(exitButton, QPushButton, farewell, "cmdExit");
  QTest::mouseClick(exitButton, Qt::LeftButton);
  QCOMPARE(ended_, 1);
}

QTEST_MAIN(TestSession)
#include "test_session.moc"
