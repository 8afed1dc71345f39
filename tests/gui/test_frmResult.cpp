// The result window: what it shows for a sign, what it shows with no sign,
// its fixed texts, and where its menus and links lead.
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/Pictures.h"
#include "birth/BirthTime.h"
#include "chart/view/ChartSettings.h"
#include "engine/Vimshottari.h"
#include "forms/frmResult/BirthTimePage.h"
#include "forms/frmResult/ChartView.h"
#include "forms/frmResult/MoonPage.h"
#include "forms/frmResult/DateBox.h"
#include "forms/frmResult/TransitsPage.h"
#include "forms/frmResult/frmResult.h"
#include "i18n/qt/Language.h"
#include "planets/Planets.h"
#include "report/BirthTime.h"
#include "report/Clock.h"
#include "report/Planets.h"
#include "report/Shown.h"
#include "report/Summary.h"
#include "transits/Transits.h"
#include "i18n/qt/Language.h"
#include "platform/RecordingPlatform.h"
#include "widgets/WebPages.h"
#include "signs/LagnaInformation.h"
#include "EphemerisFaults.h"
#include "GuiSupport.h"
#include "Golden.h"
#include "../birth/ExampleOne.h"

using signs::SignRecord;

// Checks the result window, frmResult, from outside: each test fills reading_, opens a window over
// it with Open(), then reads the widgets by object name and compares what they show with the sign
// record, golden files, report functions or fixed strings. init() gives every test a fresh
// RecordingPlatform, which records browser opens, settings and messages, and a reading that holds
// only the Aries record with no computed birth; tests that need the Moon, the charts or the
// transits replace reading_ with birth::Calculate before calling Open. cleanup() deletes the last
// window, checks that no message was shown, and deletes the platform, so settings written in one
// test never reach the next.
Q_DECLARE_METATYPE(support::EphemerisFault)
Q_DECLARE_METATYPE(zodiac::Varga)

namespace {

// Every box and the field it shows.
const struct {
  const char* box;
  // A pointer to a std::string member of SignRecord; showsTheReading reads it as sign.*b.field, so
  // a field of any other type cannot be listed here.
  std::string SignRecord::*field;
} kBoxes[] = {
    {"txtRullingPlanet", &SignRecord::RulingPlanet},
    {"txtEnglishName", &SignRecord::EnglishName},
    {"txtInbornNature", &SignRecord::Element},
    {"txtSymbol", &SignRecord::Symbol},
    {"txtSignColor", &SignRecord::SignColor},
    {"txtTypeOfSign", &SignRecord::SignType},
    {"txtGender", &SignRecord::Gender},
    {"txtBarren", &SignRecord::Fruitfulness},
    {"txtSignCaste", &SignRecord::SignCaste},
    {"txtSignPosition", &SignRecord::SignPosition},
    {"txtConstituentCharacter", &SignRecord::ConstituentCharacter},
    {"txtPartOfTheBody", &SignRecord::PartOfTheBody},
    {"txtPhysique", &SignRecord::Physique},
    {"txtLooks", &SignRecord::Looks},
    {"txtNature", &SignRecord::Nature},
    {"txtCareerAndFinance", &SignRecord::CareerAndFinance},
    {"txtLoveAndDomesticLife", &SignRecord::LoveAndDomesticLife},
    {"txtCompatibleWith", &SignRecord::CompatibleWith},
    {"txtNotCompatibleWith", &SignRecord::NotCompatibleWith},
    {"txtHealth", &SignRecord::Health},
    {"txtLuckyDays", &SignRecord::LuckyDays},
    {"txtLuckyNumbers", &SignRecord::LuckyNumbers},
    {"txtBestDirection", &SignRecord::BestDirection},
    {"txtLuckyColors", &SignRecord::LuckyColors},
    {"txtLuckyGemstone", &SignRecord::LuckyGemstone},
    {"txtBestPeriodOfActivity", &SignRecord::BestPeriodOfActivity},
};

// The boxes expected to be QPlainTextEdit; all other entries of kBoxes are QLineEdit.
// boxesAreReadOnly compares this list, sorted, with the multi-line boxes it finds, and checks that
// the line edits it finds plus these five make the 26 of kBoxes.
const QStringList kMultiLineBoxes = {"txtLooks", "txtNature", "txtCareerAndFinance", "txtLoveAndDomesticLife",
                                     "txtHealth"};

// The captions of the sign's boxes with the Aries reading loaded, one a line:
// the label, its text, its tip and the box it names for assistive tools.
const char kCaptionsFile[] = "result-captions.txt";
// The golden caption file is recorded with Aries loaded, so a lucky caption there ends with this
// name; LuckyCaptions strips it to get the part that stays the same for every sign.
const QString kAriesVedicName = QStringLiteral("Mesha");

// The lucky captions name the sign: a prefix followed by the Vedic name.
struct LuckyCaption {
  // Object name of the caption label, kept as bytes for CHILD and findChild.
  QByteArray label;
  // The caption with the Vedic name cut off, ending in "for " with its blank.
  QString prefix;
};
// Builds the lucky captions from the golden file: each line is split on tabs into label name and
// text, and only lines whose text ends in " for Mesha" are kept. The 5 characters of "Mesha" are
// chopped, so a caption of 20 characters gives a prefix of 15.
std::vector<LuckyCaption> LuckyCaptions() {
  std::vector<LuckyCaption> found;
  for (const std::string& line : support::GoldenLines(kCaptionsFile)) {
    const QStringList cells = QString::fromStdString(line).split(QLatin1Char('\t'));
    if (cells.size() > 1 && cells[1].endsWith(QStringLiteral(" for ") + kAriesVedicName))
      found.push_back({cells[0].toLatin1(), cells[1].chopped(kAriesVedicName.size())});
  }
  // qFail marks the test failed but lets the caller run on; an empty list would otherwise make the
  // callers' loops run zero times and pass.
  if (found.empty()) QTest::qFail("no lucky captions in the golden file", __FILE__, __LINE__);
  return found;
}

// The text a box shows, whichever kind it is; fails on a name that is no box.
QString BoxText(QObject* window, const char* name) {
  // findChild gives null for an unknown name, and qobject_cast of null is null, so both casts
  // below fail and the qFail branch reports it.
  QWidget* box = window->findChild<QWidget*>(QString::fromLatin1(name));
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
  if (auto* multi = qobject_cast<QPlainTextEdit*>(box)) return multi->toPlainText();
  // Also reached for a widget that exists but is neither kind of box; the empty string returned
  // makes the caller's own check fail too.
  QTest::qFail(qPrintable(QStringLiteral("no box named %1").arg(QLatin1String(name))), __FILE__, __LINE__);
  return {};
}


// A fixed day passed to birth::Calculate, so the rows marked "today", the periods running now and
// the transits date box do not depend on the machine's clock.
const engine::CivilDate kToday{2026, 12, 13};

// Like BoxText for labels: fails the test on a missing name and returns an empty string so the
// caller can still compare.
QString LabelText(QObject* window, const char* name) {
  auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
  if (!label) QTest::qFail(qPrintable(QStringLiteral("no label named %1").arg(QLatin1String(name))), __FILE__, __LINE__);
  return label ? label->text() : QString();
}

// Rows of the period tree marked with a note ("today", "birth").
QList<QTreeWidgetItem*> Marked(QTreeWidget* tree, const QString& note) {
  QList<QTreeWidgetItem*> found;
  for (int m = 0; m < tree->topLevelItemCount(); ++m) {
    QTreeWidgetItem* major = tree->topLevelItem(m);
    // The note is compared as a suffix, so the period name before it may be any text.
    if (major->text(0).endsWith(QStringLiteral("(") + note + QLatin1Char(')'))) found << major;
    for (int s = 0; s < major->childCount(); ++s)
      if (major->child(s)->text(0).endsWith(QStringLiteral("(") + note + QLatin1Char(')'))) found << major->child(s);
  }
  return found;
}

// Object names of the visible top-level windows, leaving out popups and tooltips, so an open menu
// or a tip does not count; tests compare it with just "frmResult" to show that no dialog or second
// window appeared.
QStringList VisibleWindows() {
  QStringList names;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)) names << w->objectName();
  return names;
}

}  // namespace

// Each private slot is one Qt Test case; a slot with a _data twin runs once for each row that twin
// adds.
class TestFrmResult : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void showsTheReading_data();
  void showsTheReading();
  void emptySignShowsNothing();
  void pictureNeedsTheExactKey_data();
  void pictureNeedsTheExactKey();
  void opensOnTheFirstTab();
  void boxesAreReadOnly();

  void captionsAndTooltips();
  void fixedTexts();
  void placement();
  void menuLayout();

  void pagesOpenOnce_data();
  void pagesOpenOnce();
  void aboutSelectsTheLastTab();
  void makeMoneyIsSwitchedOff();
  void backAndSaveAreSignalled();
  void closingIsSignalled();

  void showsWhoseReading();
  void reopenedReadingHasNoPlace();
  void noBirthNoBand();
  void moonAndPeriodsOfExampleOne();
  void todayInARepetitionOfTheCycle();
  void agesInThePeriodTable();
  void copyingThePeriods();
  void columnsShowTheirWholeTexts_data();
  void columnsShowTheirWholeTexts();
  void everyTabInView();
  void everyTabFitsTheWindow();
  void birthTimeTab_data();
  void birthTimeTab();
  void ascendantWindowInTheBand();
  void topocentricLineOnlyWhereItDiffers();
  void moonNotComputed();
  void chartTabOfExampleOne();
  void anyVargaBesideTheRasi();
  void hiddenPagesDoNotGrowTheWindow();
  void nodeChoiceIsRemembered();
  void analyticEphemerisIsNoted_data();
  void analyticEphemerisIsNoted();
  void chartLayoutIsRemembered();
  void chartLayoutOfTheLanguage_data();
  void chartLayoutOfTheLanguage();
  void vargaIsRemembered_data();
  void vargaIsRemembered();
  void transitsTabFollowsTheDate_data();
  void transitsTabFollowsTheDate();
  void transitsDateByKeyboard();
  void transitsDateTyped_data();
  void transitsDateTyped();
  void transitsDateInHindi();
  void newControlsAreNamed();

 private:
  // A fresh window over the current sign, shown and active.
  frmResult* Open();

  // Owned by the test: created in init, deleted in cleanup after the window, and shared by every
  // window one test opens, so settings written by one window are read by the next.
  platform::RecordingPlatform* doubles_ = nullptr;
  birth::Reading reading_;  // what the next window opened shows
  // A QPointer, so it reads null once the window is deleted; deleting it in Open or cleanup is
  // then a no-op.
  QPointer<frmResult> window_;
};

void TestFrmResult::initTestCase() {
  // Lets one build of the suite run in another language, as the Hindi run that transitsDateInHindi
  // waits for; with the variable unset the language is left as it is.
  if (const QString code = qEnvironmentVariable("TAROVEL_TEST_LANGUAGE"); !code.isEmpty())
    QVERIFY(language::Install(code));
}

void TestFrmResult::init() {
  doubles_ = new platform::RecordingPlatform;
  // Clears whatever the previous test computed, then loads only the Aries record, so tests that do
  // not call birth::Calculate see a sign with no computed birth.
  reading_ = {};
  signs::LoadLagnaInformation("Ari", reading_.sign);
}

void TestFrmResult::cleanup() {
  // The window goes before the platform double, and the check below runs after the window has been
  // torn down.
  delete window_;
  // This window never speaks.
  QVERIFY(doubles_->messages.shown.empty());
  delete doubles_;
}

// Deletes any window this test opened before, so tests that open twice never have two windows up
// at once.
frmResult* TestFrmResult::Open() {
  delete window_;
  // natal::Make reads reading_ at this moment, so any change to reading_ must come before Open to
  // be shown.
  window_ = new frmResult(natal::Make(reading_));
  // On failure the window is still returned; the recorded failure ends the test at its next check.
  if (!ShowActive(window_)) QTest::qFail("the window did not become active", __FILE__, __LINE__);
  return window_;
}

// --- what it shows ----------------------------------------------------------

void TestFrmResult::showsTheReading_data() {
  // The lookup key passed to LoadLagnaInformation and the Vedic name that key must yield.
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("vedicName");
  QTest::newRow("Aries") << "Ari" << "Mesha";
  QTest::newRow("Leo, a three-letter name") << "Leo" << "Simha";
  QTest::newRow("Pisces, the last row") << "Pis" << "Meena";
}

void TestFrmResult::showsTheReading() {
  QFETCH(QString, key);
  QFETCH(QString, vedicName);
  // Replaces the Aries record loaded by init with the row's sign.
  signs::LoadLagnaInformation(key.toStdString(), reading_.sign);
  const SignRecord sign = reading_.sign;
  // Guards the row itself: a wrong key would otherwise make every check below compare against the
  // wrong record.
  QCOMPARE(QString::fromStdString(sign.VedicName), vedicName);

  frmResult* window = Open();
  CHILD(vedicNameLabel, QLabel, window, "lblVedicName");
  CHILD(tabWidget, QTabWidget, window, "SST");
  CHILD(signPicture, QLabel, window, "picLagna");

  QCOMPARE(vedicNameLabel->text(), vedicName);
  QCOMPARE(tabWidget->currentIndex(), 0);
  // Tab 6 is the lucky tab; its title carries the Vedic name, the same as the lucky captions.
  QCOMPARE(tabWidget->tabText(6), QStringLiteral("Lucky for ") + vedicName);
  for (const LuckyCaption& lucky : LuckyCaptions()) {
    CHILD(label, QLabel, window, lucky.label.constData());
    QCOMPARE(label->text(), lucky.prefix + vedicName);
  }
  // Every box of kBoxes must show its field verbatim; on a mismatch the message names the box and
  // its text.
  for (const auto& b : kBoxes) {
    const QString shown = BoxText(window, b.box);
    QVERIFY2(shown == QString::fromStdString(sign.*b.field),
             qPrintable(QStringLiteral("%1 shows \"%2\"").arg(QLatin1String(b.box), shown)));
  }
  // The picture is chosen by the record's English name.
  QCOMPARE(PictureShown(signPicture), QString::fromStdString(sign.EnglishName));
  // The window must not change the record it was given.
  QVERIFY(reading_.sign == sign);  // only read
}

void TestFrmResult::emptySignShowsNothing() {
  // An all-empty record: every text falls back to its fixed part and the picture to the default.
  reading_.sign = SignRecord{};
  frmResult* window = Open();
  CHILD(vedicNameLabel, QLabel, window, "lblVedicName");
  CHILD(tabWidget, QTabWidget, window, "SST");
  CHILD(signPicture, QLabel, window, "picLagna");

  QCOMPARE(vedicNameLabel->text(), QString());
  // The lucky tab keeps its prefix with the trailing blank and no name after it.
  QCOMPARE(tabWidget->tabText(6), QStringLiteral("Lucky for "));
  for (const LuckyCaption& lucky : LuckyCaptions()) {
    CHILD(label, QLabel, window, lucky.label.constData());
    QCOMPARE(label->text(), lucky.prefix);
  }
  for (const auto& b : kBoxes) QVERIFY2(BoxText(window, b.box).isEmpty(), b.box);
  QCOMPARE(PictureShown(signPicture), kDefaultPicture);
  QVERIFY(reading_.sign == SignRecord{});
}

void TestFrmResult::pictureNeedsTheExactKey_data() {
  // Only a name spelt exactly as a picture's key shows that picture; every other text gives the
  // default.
  QTest::addColumn<QString>("englishName");
  QTest::addColumn<QString>("picture");  // empty: the default picture
  QTest::newRow("exact") << "Aries" << "Aries";
  QTest::newRow("first key of the list") << "Aquarius" << "Aquarius";
  QTest::newRow("last key of the list") << "Virgo" << "Virgo";
  QTest::newRow("lower case") << "aries" << "";
  QTest::newRow("upper case") << "ARIES" << "";
  QTest::newRow("trailing blank") << "Aries " << "";
  QTest::newRow("the lookup key only") << "Ari" << "";
  QTest::newRow("empty") << "" << "";
}

void TestFrmResult::pictureNeedsTheExactKey() {
  QFETCH(QString, englishName);
  QFETCH(QString, picture);
  // Only EnglishName is set, so any picture shown must come from that field alone.
  reading_.sign = SignRecord{};
  reading_.sign.EnglishName = englishName.toStdString();
  frmResult* window = Open();
  CHILD(signPicture, QLabel, window, "picLagna");
  QCOMPARE(PictureShown(signPicture), picture.isEmpty() ? kDefaultPicture : picture);
  // The box shows the name as given even when the picture falls back to the default.
  QCOMPARE(BoxText(window, "txtEnglishName"), englishName);
}

void TestFrmResult::opensOnTheFirstTab() {
  frmResult* first = Open();
  CHILD(firstTabs, QTabWidget, first, "SST");
  // The first window is left on tab 5 before closing, so a tab kept across windows would show up
  // in the second.
  firstTabs->setCurrentIndex(5);
  first->close();

  // Another sign, so the second window opens over a different reading.
  signs::LoadLagnaInformation("Cap", reading_.sign);
  // Open deletes the first window before making the second.
  frmResult* second = Open();
  CHILD(tabWidget, QTabWidget, second, "SST");
  QCOMPARE(tabWidget->currentIndex(), 0);
  QCOMPARE(tabWidget->tabText(0), QStringLiteral("Sign Characteristics"));
}

void TestFrmResult::boxesAreReadOnly() {
  frmResult* window = Open();
  const SignRecord before = reading_.sign;
  QStringList lines, multis;
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    // The date box of the transits tab is a spin box whose text part is a QLineEdit; it takes
    // input, so it is left out.
    if (qobject_cast<QAbstractSpinBox*>(box->parentWidget())) continue;  // the date the transits are for is input
    QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
    // and so assistive tools are told: text to read, not a field to edit
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(box);
    QVERIFY2(told->state().readOnly && !told->state().editable, qPrintable(box->objectName()));
    // characterCount is the whole length, so text(0, count) is the full text, compared with the
    // box's own.
    QCOMPARE(told->textInterface()->text(0, told->textInterface()->characterCount()), box->text());
    lines << box->objectName();
  }
  for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
    QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
    // Long texts wrap and scroll down, never sideways.
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    // Names are gathered so the set of multi-line boxes can be compared with kMultiLineBoxes
    // whatever order findChildren returns.
    multis << box->objectName();
  }
  multis.sort();
  QStringList expectedMultis = kMultiLineBoxes;
  expectedMultis.sort();
  QCOMPARE(multis, expectedMultis);
  // Counts every line edit found, not only those of kBoxes, so any extra read-only line edit
  // breaks the total of 26.
  QCOMPARE(lines.size() + multis.size(), int(std::size(kBoxes)));

  // Typing and pasting change nothing, on screen or in the record.
  CHILD(symbolBox, QLineEdit, window, "txtSymbol");
  CHILD(natureBox, QPlainTextEdit, window, "txtNature");
  const QString symbol = symbolBox->text();
  const QString nature = natureBox->toPlainText();
  symbolBox->setFocus();
  // Typing, Backspace and Ctrl+V on the line box, then typing and Delete on the multi-line box;
  // every one must leave the text unchanged.
  QTest::keyClicks(symbolBox, QStringLiteral("xyz"));
  QTest::keyClick(symbolBox, Qt::Key_Backspace);
  QTest::keyClick(symbolBox, Qt::Key_V, Qt::ControlModifier);
  natureBox->setFocus();
  QTest::keyClicks(natureBox, QStringLiteral("xyz"));
  QTest::keyClick(natureBox, Qt::Key_Delete);
  QCOMPARE(symbolBox->text(), symbol);
  QCOMPARE(natureBox->toPlainText(), nature);
  // The record too is compared as a whole with the copy taken before the keystrokes.
  QVERIFY(reading_.sign == before);
}

// --- fixed texts and layout -------------------------------------------------

void TestFrmResult::captionsAndTooltips() {
  // Only labels with a buddy are captions: each gives one tab-separated line of name, text, tip
  // and the buddy's name, the same layout LuckyCaptions reads.
  frmResult* window = Open();
  QStringList lines;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    const QWidget* box = label->buddy();
    if (!box) continue;
    lines << QStringList{label->objectName(), label->text(), label->toolTip(), box->objectName()}.join(u'\t');
  }
  // Sorted so the order of findChildren does not matter; the golden file is sorted the same way.
  lines.sort();
  // The trailing newline matches the file's last line; GoldenDifference returns an empty string
  // when the two agree.
  const std::string difference = support::GoldenDifference(kCaptionsFile, (lines.join(u'\n') + u'\n').toStdString());
  QVERIFY2(difference.empty(), difference.c_str());
}

void TestFrmResult::fixedTexts() {
  frmResult* window = Open();
  QCOMPARE(window->objectName(), QStringLiteral("frmResult"));
  QCOMPARE(window->windowTitle(), kCaption);
  QCOMPARE(window->font().family(), QStringLiteral("Verdana"));

  CHILD(tabWidget, QTabWidget, window, "SST");
  // Thirteen tabs; the lucky one names Mesha because init loaded Aries.
  const QStringList tabs = {"Sign Characteristics",   "Physique And Looks", "Human Nature",
                            "Career and Finance",     "Love And Compatibility", "Health",
                            "Lucky for Mesha",        "Moon and Periods",   "Chart",
                            "Panchanga", "Transits",              "Birth Time",         "About Software"};
  QCOMPARE(tabWidget->count(), tabs.size());
  for (int i = 0; i < tabs.size(); ++i) QCOMPARE(tabWidget->tabText(i), tabs[i]);

  // A control's exact text, or, where text is null, a phrase its text must hold, compared without
  // regard to case.
  const struct {
    const char* name;
    const char* text;  // null: our own wording, checked for a key phrase
    const char* phrase;
  } texts[] = {
      {"cmdBack", "&Back", nullptr},
      {"cmdSave", "&Save", nullptr},
      {"Label24", "Tarovel Rorud Uvovaravi", nullptr},
      {"lblCoBrand", "Click here for more details", nullptr},
      {"Label25",
       "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
       "branded for your website.",
       nullptr},
      {"lblFullBrand",
       "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
       "branded for your website. Click here for more details.",
       nullptr},
      {"Label23", nullptr, "Vedic ascendant"},
      {"lblHomePage", nullptr, "Visit us"},
      {"Label61", nullptr, "discussion board"},
      {"lblCoBrand1", nullptr, "Co-brand"},
  };
  for (const auto& t : texts) {
    QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(t.name));
    QVERIFY2(control, t.name);
    // Read through the "text" property so buttons and labels are handled alike.
    const QString shown = control->property("text").toString();
    if (t.text)
      QCOMPARE(shown, QString::fromLatin1(t.text));
    else
      QVERIFY2(shown.contains(QLatin1String(t.phrase), Qt::CaseInsensitive), qPrintable(shown));
  }
  CHILD(description, QLabel, window, "Label23");
  // The description is checked by length only, between 350 and 530 characters, so its wording may
  // change within those bounds.
  QVERIFY2(description->text().size() > 350 && description->text().size() < 530, qPrintable(description->text()));

  // Links look like links and point like links.
  for (const char* name : {"lblHomePage", "lblCoBrand", "Label61", "lblFullBrand", "lblCoBrand1"}) {
    CHILD(link, QLabel, window, name);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
  }
  for (const char* name : {"Label23", "Label24", "Label25", "Label2", "lblVedicName"}) {
    CHILD(plain, QLabel, window, name);
    QVERIFY2(plain->cursor().shape() != Qt::PointingHandCursor, name);
  }
}

void TestFrmResult::placement() {
  frmResult* window = Open();
  CHILD(signPicture, QLabel, window, "picLagna");
  CHILD(vedicNameLabel, QLabel, window, "lblVedicName");
  CHILD(backButton, QPushButton, window, "cmdBack");
  CHILD(saveButton, QPushButton, window, "cmdSave");
  CHILD(tabWidget, QTabWidget, window, "SST");
  CHILD(discussionFrame, QWidget, window, "Frame3");
  CHILD(discussionLink, QLabel, window, "Label61");
  CHILD(promotionPanel, QWidget, window, "fraFullBrand");
  CHILD(fullBrandLink, QLabel, window, "lblFullBrand");
  CHILD(coBrandLink, QLabel, window, "lblCoBrand1");
  // Maps a widget's rectangle into the window's coordinates, so widgets under different parents
  // can be compared.
  const auto rect = [window](QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };

  // The picture's inner area, without the frame, is 200 by 200 pixels.
  QCOMPARE(signPicture->contentsRect().size(), QSize(200, 200));
  // The picture stands above the name, the name above Back and Save, and the tabs to the right of
  // the picture.
  QVERIFY(rect(vedicNameLabel).top() >= rect(signPicture).bottom());
  QVERIFY(rect(backButton).top() > rect(vedicNameLabel).bottom());
  QCOMPARE(rect(backButton).top(), rect(saveButton).top());
  QVERIFY(rect(tabWidget).left() > rect(signPicture).right());
  // The discussion frame sits above the tabs and the promotion panel below them.
  QVERIFY(rect(discussionFrame).bottom() < rect(tabWidget).top());
  QVERIFY(rect(promotionPanel).top() > rect(tabWidget).bottom());
  QVERIFY(discussionFrame->isAncestorOf(discussionLink));

  // The two promotions share one place; the full-branding one is in front.
  auto* place = qobject_cast<QStackedLayout*>(promotionPanel->layout());
  QVERIFY(place);
  QVERIFY(place->indexOf(fullBrandLink) >= 0 && place->indexOf(coBrandLink) >= 0);
  QVERIFY(fullBrandLink->isVisible());
  QVERIFY(!coBrandLink->isVisible());
}

void TestFrmResult::menuLayout() {
  frmResult* window = Open();
  CHILD(fileMenu, QMenu, window, "mnuFile");
  CHILD(helpMenu, QMenu, window, "mnuHelp");
  CHILD(donateAction, QAction, window, "mnuDonate");
  CHILD(makeMoneyAction, QAction, window, "mnuMakeMoney");
  // The bar holds the two menus first, then Donate and Make Money Online as plain actions.
  QCOMPARE(window->menuBar()->actions(),
           (QList<QAction*>{fileMenu->menuAction(), helpMenu->menuAction(), donateAction, makeMoneyAction}));
  QCOMPARE(fileMenu->title(), QStringLiteral("&File"));
  QCOMPARE(helpMenu->title(), QStringLiteral("&Help"));
  QCOMPARE(donateAction->text(), QStringLiteral("&Donate"));
  QCOMPARE(makeMoneyAction->text(), QStringLiteral("Make Money &Online"));

  const struct {
    QMenu* menu;
    QStringList names;
    // Texts and names run in step: an empty text marks a separator, and the loop checks that the
    // action is one.
    QStringList texts;  // empty for a separator
  } menus[] = {
      // as laid out, Edit Birth beside Back, then the readings' commands and Quit
      {fileMenu,
       {"mnuBack", "mnuEdit", "mnuFile1", "mnuSave", "mnuFileReadings", "mnuOpen", "mnuRecent", "mnuFileQuit",
        "mnuQuit"},
       {"&Back", "&Edit Birth", "", "&Save", "", "&Open...", "&Recent", "", "&Quit"}},
      {helpMenu,
       {"mnuOnline", "mnuVisit", "mnuHelp1", "mnuUpdate", "mnuHelp2", "mnuAbout"},
       {"&Online Help", "&Visit Us Online", "", "Check for Software &Update", "", "&About Software"}},
  };
  // The count of actions must match first, so the index below never runs past either list.
  for (const auto& m : menus) {
    const auto items = m.menu->actions();
    QCOMPARE(items.size(), m.names.size());
    for (int i = 0; i < items.size(); ++i) {
      QCOMPARE(items[i]->objectName(), m.names[i]);
      QCOMPARE(items[i]->isSeparator(), m.texts[i].isEmpty());
      // Separators have no text to compare.
      if (!m.texts[i].isEmpty()) QCOMPARE(items[i]->text(), m.texts[i]);
    }
  }
}

// --- commands ---------------------------------------------------------------

void TestFrmResult::pagesOpenOnce_data() {
  // The clicked control's object name and the page key widgets::PageAddress turns into the address
  // the browser double must receive.
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("page");
  QTest::newRow("mnuOnline") << "mnuOnline" << "help-web-page";
  QTest::newRow("mnuVisit") << "mnuVisit" << "home-page";
  QTest::newRow("lblHomePage") << "lblHomePage" << "home-page";
  QTest::newRow("Label61") << "Label61" << "home-page";
  QTest::newRow("mnuUpdate") << "mnuUpdate" << "download-web-page";
  QTest::newRow("mnuDonate") << "mnuDonate" << "donate";
  QTest::newRow("lblFullBrand") << "lblFullBrand" << "fully-branded";
  QTest::newRow("lblCoBrand") << "lblCoBrand" << "fully-branded";
  QTest::newRow("lblCoBrand1") << "lblCoBrand1" << "co-brand";
}

void TestFrmResult::pagesOpenOnce() {
  QFETCH(QString, control);
  QFETCH(QString, page);
  frmResult* window = Open();
  CHILD(tabWidget, QTabWidget, window, "SST");
  QObject* found = window->findChild<QObject*>(control);
  QVERIFY2(found, qPrintable(QStringLiteral("no control named %1").arg(control)));

  // Links are labels: before clicking, each one is brought to where a user could reach it.
  if (auto* label = qobject_cast<QLabel*>(found)) {
    // Bring the link where a user can click it: its tab, or the front of
    // its frame.
    for (QWidget* w = label; w; w = w->parentWidget()) {
      // Each ancestor on a tab makes that tab current; each ancestor in a stacked layout is made
      // its current widget. lblCoBrand1, hidden behind lblFullBrand in the promotion panel, is
      // brought to the front this way.
      if (const int tab = tabWidget->indexOf(w); tab >= 0) tabWidget->setCurrentIndex(tab);
      if (auto* place = qobject_cast<QStackedLayout*>(w->parentWidget() ? w->parentWidget()->layout() : nullptr))
        place->setCurrentWidget(w);
    }
    QVERIFY(label->isVisible());
    const int tab = tabWidget->currentIndex();
    QTest::mouseClick(label, Qt::LeftButton);
    // Following a link must not switch tabs.
    QCOMPARE(tabWidget->currentIndex(), tab);
  } else if (auto* action = qobject_cast<QAction*>(found)) {
    QMenuBar* bar = window->menuBar();
    // Actions on the bar itself are clicked at their place on the bar; items inside a menu are
    // triggered directly.
    if (bar->actions().contains(action))
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    else
      action->trigger();
    QCOMPARE(tabWidget->currentIndex(), 0);
  } else {
    QFAIL("neither a label nor a menu item");
  }

  // Exactly one page opened, at the address for the row's key.
  QCOMPARE(doubles_->browser.opened.size(), std::size_t{1});
  QCOMPARE(doubles_->browser.opened[0], QUrl(widgets::PageAddress(page)));
  QVERIFY(window->isVisible());
  // No dialog and no other window after the link: only the result window is up.
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QCOMPARE(VisibleWindows(), QStringList{"frmResult"});
}

void TestFrmResult::aboutSelectsTheLastTab() {
  frmResult* window = Open();
  CHILD(tabWidget, QTabWidget, window, "SST");
  CHILD(aboutAction, QAction, window, "mnuAbout");
  // Starting on tab 2 makes the move to the last tab visible.
  tabWidget->setCurrentIndex(2);
  aboutAction->trigger();
  QCOMPARE(tabWidget->currentIndex(), tabWidget->count() - 1);
  QCOMPARE(tabWidget->tabText(tabWidget->currentIndex()), QStringLiteral("About Software"));
  CHILD(title, QLabel, window, "Label24");
  QVERIFY(title->isVisible());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QCOMPARE(VisibleWindows(), QStringList{"frmResult"});
  // About only changes tabs; nothing is opened in the browser.
  QVERIFY(doubles_->browser.opened.empty());
}

void TestFrmResult::makeMoneyIsSwitchedOff() {
  frmResult* window = Open();
  CHILD(makeMoneyAction, QAction, window, "mnuMakeMoney");
  // The action is disabled; the trigger, the click on the bar and Alt+O below must all do nothing.
  QVERIFY(!makeMoneyAction->isEnabled());
  makeMoneyAction->trigger();
  QMenuBar* bar = window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(makeMoneyAction).center());
  // Its mnemonic is no one else's on this window, and it stays dead.
  QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
  QCoreApplication::processEvents();
  QVERIFY(doubles_->browser.opened.empty());
  // Neither a page nor a popup menu may have opened.
  QCOMPARE(QApplication::activePopupWidget(), nullptr);

  // Were it ever switched on, it would lead to the full-branding page.
  makeMoneyAction->setEnabled(true);
  makeMoneyAction->trigger();
  QCOMPARE(doubles_->browser.opened.size(), std::size_t{1});
  QCOMPARE(doubles_->browser.opened[0], QUrl(widgets::PageAddress(QStringLiteral("fully-branded"))));
}

void TestFrmResult::backAndSaveAreSignalled() {
  frmResult* window = Open();
  QSignalSpy back(window, &frmResult::backRequested);
  QSignalSpy save(window, &frmResult::saveRequested);
  CHILD(backButton, QPushButton, window, "cmdBack");
  CHILD(saveButton, QPushButton, window, "cmdSave");
  CHILD(backAction, QAction, window, "mnuBack");
  CHILD(saveAction, QAction, window, "mnuSave");

  // Each command is reached three ways: button click, menu action and Alt mnemonic; each adds one
  // signal.
  QTest::mouseClick(backButton, Qt::LeftButton);
  QCOMPARE(back.count(), 1);
  backAction->trigger();
  QCOMPARE(back.count(), 2);
  QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
  // The mnemonic goes through the event loop, so the count is polled rather than read at once.
  QTRY_COMPARE(back.count(), 3);

  QTest::mouseClick(saveButton, Qt::LeftButton);
  QCOMPARE(save.count(), 1);
  saveAction->trigger();
  QCOMPARE(save.count(), 2);
  QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
  QTRY_COMPARE(save.count(), 3);

  // The caller decides what follows; the window itself stays.
  QCOMPARE(back.count(), 3);
  QVERIFY(window->isVisible());
  QCOMPARE(VisibleWindows(), QStringList{"frmResult"});
  QVERIFY(doubles_->browser.opened.empty());
}

void TestFrmResult::closingIsSignalled() {
  frmResult* window = Open();
  QSignalSpy closed(window, &frmResult::closed);
  QSignalSpy back(window, &frmResult::backRequested);
  // Without WA_DeleteOnClose, close() only hides the window.
  QVERIFY(!window->testAttribute(Qt::WA_DeleteOnClose));
  window->close();
  QCOMPARE(closed.count(), 1);
  QCOMPARE(back.count(), 0);
  QVERIFY(!window->isVisible());
  // The QPointer is still set, which shows the window was not deleted.
  QVERIFY(window_);  // not deleted: the caller owns it
}

// --- whose reading, the Moon and its periods, the chart ------------------------

void TestFrmResult::showsWhoseReading() {
  // A full computed reading, so the birth band has data to show.
  reading_ = birth::Calculate(ExampleOne(), kToday);
  QVERIFY(reading_.Complete());
  frmResult* window = Open();
  CHILD(band, QWidget, window, "fraBirth");
  CHILD(tabWidget, QTabWidget, window, "SST");
  // The band is outside the tabs, so it is seen whatever tab is current.
  QVERIFY(band->isVisible());  // without a click, on whichever tab
  const struct {
    const char* name;
    const char* text;
  } shown[] = {
      {"lblBirthName", "Asha"},
      {"lblBirthDate", "1 January 2000"},
      {"lblBirthTime", "12:00"},
      {"lblBirthPlace", "New Delhi, Delhi, India"},
      {"lblBirthCoordinates", "28\u00B037' N, 77\u00B013' E"},
      {"lblBirthZone", "UTC+5:30, no daylight saving"},
      {"lblBirthAscendant", "13\u00B0 12' 18\" Pisces (Meena)"},
  };
  for (const auto& s : shown) {
    CHILD(label, QLabel, window, s.name);
    QCOMPARE(label->text(), QString::fromUtf8(s.text));
    QVERIFY2(label->isVisible(), s.name);
  }
  // The band sits above the tab widget.
  QVERIFY(band->mapTo(window, QPoint(0, 0)).y() < tabWidget->mapTo(window, QPoint(0, 0)).y());
  CHILD(vedicNameLabel, QLabel, window, "lblVedicName");
  // The sign comes from the computed ascendant, Pisces, not the Aries record that init loaded,
  // since Calculate replaced the whole reading.
  QCOMPARE(vedicNameLabel->text(), QStringLiteral("Meena"));
}

void TestFrmResult::reopenedReadingHasNoPlace() {
  // A .ved file keeps no place by name: the coordinates alone say where.
  birth::BirthTexts texts = ExampleOne();
  // Blank place names, as when a reading is reopened from a file.
  texts.city = texts.state = texts.country = "";
  // The sign written in zoneHour is not what is shown: with the Ahead direction the zone reads
  // UTC+5:30, and daylight saving adds one hour, giving UTC+6:30.
  texts.zoneHour = "-5";  // as the picker writes a zone ahead of universal time
  texts.dst = true;
  // east false turns the longitude West in the coordinates label.
  texts.east = false;
  texts.zoneDirection = birth::ZoneDirection::Ahead;
  reading_ = birth::Calculate(texts, kToday);
  frmResult* window = Open();
  // With no place name the place label and its caption are not created at all.
  QVERIFY(!window->findChild<QLabel*>(QStringLiteral("lblBirthPlace")));
  QVERIFY(!window->findChild<QLabel*>(QStringLiteral("lblBirthPlaceCaption")));
  QCOMPARE(LabelText(window, "lblBirthCoordinates"), QString::fromUtf8("28\u00B037' N, 77\u00B013' W"));
  QCOMPARE(LabelText(window, "lblBirthZone"), QStringLiteral("UTC+5:30, daylight saving (UTC+6:30)"));
}

void TestFrmResult::noBirthNoBand() {
  // init's Aries record with no calculation.
  frmResult* window = Open();  // a sign and no computed birth
  CHILD(band, QWidget, window, "fraBirth");
  QVERIFY(!band->isVisible());
}

void TestFrmResult::moonAndPeriodsOfExampleOne() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  const engine::EngineState& s = reading_.engine;
  // Checks the engine first, so a failure in the window below is not mistaken for a different
  // input.
  QCOMPARE(QString::fromStdString(s.MoonPeriodsAtBirth), QStringLiteral("Ra/Ve/Sa"));
  frmResult* window = Open();
  CHILD(tabWidget, QTabWidget, window, "SST");
  CHILD(page, QWidget, window, "fraMoon");
  // kMoonTab's page is an ancestor of fraMoon, not fraMoon itself: the page sits inside the area
  // that scrolls.
  QVERIFY(tabWidget->widget(frmResult::kMoonTab)->isAncestorOf(page));  // inside the area that scrolls it
  QCOMPARE(tabWidget->tabText(frmResult::kMoonTab), QStringLiteral("Moon and Periods"));
  // About Software must stay the last tab.
  QCOMPARE(frmResult::kAboutTab, tabWidget->count() - 1);

  QCOMPARE(LabelText(window, "lblMoonLongitude"), QString::fromUtf8("16\u00B0 42' 10\" Lib"));
  QCOMPARE(LabelText(window, "lblMoonSign"), QStringLiteral("Libra (Thula)"));
  QCOMPARE(LabelText(window, "lblNakshatra"), QStringLiteral("Swati, pada 4"));
  QCOMPARE(LabelText(window, "lblPeriodsAtBirth"), QStringLiteral("Rahu / Venus / Saturn"));
  QCOMPARE(LabelText(window, "lblBalanceAtBirth"), QStringLiteral("4 years 5 months 13 days of Rahu"));
  QCOMPARE(LabelText(window, "lblNextMajorPeriod"), QStringLiteral("Jupiter from 14 Jun 2004"));
  // Periods running now depend on kToday, so the label is compared with the engine's own value.
  const QString now = QString::fromStdString(engine::FullLordNames(*s.MoonOutputs.periodsNow));
  QCOMPARE(LabelText(window, "lblPeriodsToday"), now);

  // The cycle: Rahu's period from before the birth, nine sub-periods each.
  CHILD(tree, QTreeWidget, window, "tvwPeriods");
  // Nine major periods of nine sub-periods each: 9 + 81 = 90 rows, the count agesInThePeriodTable
  // expects from the report.
  QCOMPARE(tree->topLevelItemCount(), 9);
  // Two blanks separate the period's name from its note.
  QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Rahu  (birth)"));
  QCOMPARE(tree->topLevelItem(0)->text(1), QStringLiteral("14 Jun 1986"));
  QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Jupiter"));
  QCOMPARE(tree->topLevelItem(1)->text(1), QStringLiteral("14 Jun 2004"));
  QCOMPARE(tree->topLevelItem(1)->child(0)->text(1), QStringLiteral("14 Jun 2004"));
  for (int m = 0; m < 9; ++m) QCOMPARE(tree->topLevelItem(m)->childCount(), 9);
  // Rahu's major period and its Venus sub-period carry the birth mark; found[1] is the sub-period.
  const auto birth = Marked(tree, QStringLiteral("birth"));
  QCOMPARE(birth.size(), 2);
  QCOMPARE(birth[1]->text(0), QStringLiteral("Venus  (birth)"));

  // Today: its major period open, its sub-period current and in bold,
  // scrolled into view when the tab is opened.
  const auto today = Marked(tree, QStringLiteral("today"));
  QCOMPARE(today.size(), 2);
  QCOMPARE(today[0]->text(0), now.section(QStringLiteral(" / "), 0, 0) + QStringLiteral("  (today)"));
  QCOMPARE(today[1]->text(0), now.section(QStringLiteral(" / "), 1, 1) + QStringLiteral("  (today)"));
  QVERIFY(today[0]->isExpanded());
  QCOMPARE(tree->currentItem(), today[1]);
  QVERIFY(today[1]->font(0).bold());
  // isExpanded gives a bool, summed as 0 or 1: only today's major period may be open.
  int expanded = 0;
  for (int m = 0; m < 9; ++m) expanded += tree->topLevelItem(m)->isExpanded();
  QCOMPARE(expanded, 1);
  tabWidget->setCurrentIndex(frmResult::kMoonTab);
  // The tree is shown only once its tab is current, so the check waits for it.
  QTRY_VERIFY(tree->isVisible());
  // Today's sub-period must lie inside the viewport, so no scrolling is needed to see it.
  QVERIFY(tree->viewport()->rect().contains(tree->visualItemRect(today[1])));

  // The periods have the page's whole width: the charts are on a tab of their own.
  QVERIFY(!page->findChild<ChartView*>());
}

// More than 120 years after the birth, today falls in a repetition of the
// cycle: its rows are marked with the years to add, as the note says.
void TestFrmResult::todayInARepetitionOfTheCycle() {
  // A birth 185 years before the day passed in: past the 120 years of the cycle but short of 240,
  // so today falls in the first repetition and its rows carry "+120 y".
  birth::BirthTexts texts = ExampleOne();
  texts.year = "1905";
  reading_ = birth::Calculate(texts, {2090, 1, 1});
  frmResult* window = Open();
  CHILD(note, QLabel, window, "lblTodayOutside");
  QVERIFY(note->text().startsWith(QStringLiteral("Today (1 Jan 2090) lies after this cycle, which ended on ")));
  QVERIFY(note->text().contains(QStringLiteral("today falls in its first repetition")));
  CHILD(tabWidget, QTabWidget, window, "SST");
  tabWidget->setCurrentIndex(frmResult::kMoonTab);
  // The note is visible once the Moon tab is current.
  QVERIFY(note->isVisible());
  CHILD(tree, QTreeWidget, window, "tvwPeriods");
  // The engine's own periods now are the rows marked.
  const QString now = QString::fromStdString(engine::FullLordNames(*reading_.engine.MoonOutputs.periodsNow));
  QCOMPARE(LabelText(window, "lblPeriodsToday"), now);
  // The whole note "today, +120 y" is matched; rows marked plain "today" would not count.
  const auto today = Marked(tree, QStringLiteral("today, +120 y"));
  QCOMPARE(today.size(), 2);
  QCOMPARE(today[0]->text(0), now.section(QStringLiteral(" / "), 0, 0) + QStringLiteral("  (today, +120 y)"));
  QCOMPARE(today[1]->text(0), now.section(QStringLiteral(" / "), 1, 1) + QStringLiteral("  (today, +120 y)"));
  QCOMPARE(tree->currentItem(), today[1]);
  QVERIFY(today[0]->isExpanded());
  QVERIFY(today[1]->font(0).bold());
}

// The age at the start of each period: a column of its own, the same as the
// report's rows.
void TestFrmResult::agesInThePeriodTable() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  frmResult* window = Open();
  CHILD(tree, QTreeWidget, window, "tvwPeriods");
  // Column 3 holds the age.
  QCOMPARE(tree->headerItem()->text(3), QStringLiteral("Age at start"));
  // The report's rows for the same reading are what the column must match.
  const std::vector<report::PeriodRow> rows = report::PeriodRows(*report::DescribeMoon(natal::Make(reading_)).table);
  QCOMPARE(rows.size(), std::size_t(90));
  // i runs through the report's rows in the tree's order, each major then its nine sub-periods, so
  // the two lists must be in the same order.
  std::size_t i = 0;
  for (int m = 0; m < tree->topLevelItemCount(); ++m) {
    QTreeWidgetItem* major = tree->topLevelItem(m);
    QCOMPARE(major->text(3), QString::fromStdString(rows[i++].age));
    for (int c = 0; c < major->childCount(); ++c) QCOMPARE(major->child(c)->text(3), QString::fromStdString(rows[i++].age));
  }
  QCOMPARE(tree->topLevelItem(0)->text(3), QStringLiteral("before birth"));  // Rahu's, from 1986
  QCOMPARE(tree->topLevelItem(0)->child(6)->text(3), QStringLiteral("1 y 0 m"));  // from 1 Jan 2001
  QCOMPARE(tree->topLevelItem(1)->text(3), QStringLiteral("4 y 5 m"));
}

// Ctrl+C and the context menu put rows on the clipboard as a spreadsheet
// takes them: a header line, then one line a row, in the table's order.
void TestFrmResult::copyingThePeriods() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  const std::vector<report::PeriodRow> rows = report::PeriodRows(*report::DescribeMoon(natal::Make(reading_)).table);
  // Formats picked report rows with report::TabSeparated, the form the clipboard must hold.
  const auto tsv = [](const std::vector<report::PeriodRow>& picked) {
    return QString::fromStdString(report::TabSeparated(picked));
  };
  frmResult* window = Open();
  CHILD(tabWidget, QTabWidget, window, "SST");
  tabWidget->setCurrentIndex(frmResult::kMoonTab);
  CHILD(tree, QTreeWidget, window, "tvwPeriods");
  QTRY_VERIFY(tree->isVisible());
  QClipboard* clipboard = QGuiApplication::clipboard();

  // Nothing chosen: today's row, the current one.
  clipboard->clear();
  tree->setFocus();
  QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
  const auto today = Marked(tree, QStringLiteral("today"));
  // Each row's UserRole data is its index among the report's rows, so today's sub-period maps to
  // its own report row.
  QCOMPARE(clipboard->text(), tsv({rows[today[1]->data(0, Qt::UserRole).toULongLong()]}));

  // Two rows picked with the mouse, the later first: copied in the table's order.
  QTreeWidgetItem* jupiter = tree->topLevelItem(1);
  QTreeWidgetItem* rahu = tree->topLevelItem(0);
  // Jupiter is clicked, then Rahu is added with Ctrl. Rahu's major is row 0 and Jupiter's is row
  // 10, after Rahu's nine sub-periods, so the copy holds rows 0 then 10 whatever order they were
  // picked in.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(jupiter).center());
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, tree->visualItemRect(rahu).center());
  QCOMPARE(tree->selectedItems().size(), 2);
  QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), tsv({rows[0], rows[10]}));
  QVERIFY(clipboard->text().startsWith(QStringLiteral("Major period\tSub-period\tFrom\tTo\tAge at start\tRunning\n")));
  // A major period's row leaves the sub-period and running columns empty.
  QVERIFY(clipboard->text().contains(QStringLiteral("\nJupiter\t\t2004-06-14\t2020-06-14\t4 y 5 m\t\n")));

  // The context menu: Copy, and Copy All for the whole table.
  QCOMPARE(tree->contextMenuPolicy(), Qt::ActionsContextMenu);
  const QList<QAction*> menu = tree->actions();
  QCOMPARE(menu.size(), 2);
  QCOMPARE(menu[0]->text(), QStringLiteral("&Copy"));
  // Copy carries the platform's standard copy shortcut.
  QCOMPARE(menu[0]->shortcut(), QKeySequence(QKeySequence::Copy));
  QCOMPARE(menu[1]->text(), QStringLiteral("Copy &All"));
  clipboard->clear();
  menu[0]->trigger();
  QCOMPARE(clipboard->text(), tsv({rows[0], rows[10]}));
  menu[1]->trigger();
  QCOMPARE(clipboard->text(), tsv(rows));
  // Copy All gives a header line and the 90 rows, each ended by a newline: 91 newlines.
  QCOMPARE(clipboard->text().count(QLatin1Char('\n')), 91);
}

// Whether every column of a table shows its whole texts, the header's and
// every row's, those under a closed period too, and no column lies beyond
// what the table shows; empty when they do, else the first text cut.
QString TextCut(QAbstractItemView* view, QHeaderView* header) {
  // Width of a text in a given font, in pixels.
  const auto width = [](const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); };
  // The focus frame's horizontal margin plus one pixel, taken on both sides, is room a cell's text
  // cannot use.
  const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
  // The header's margin, on both sides of the title.
  const int headerMargin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const QString where = view->objectName() + QLatin1Char(' ');
  QAbstractItemModel* model = view->model();
  for (int c = 0; c < model->columnCount(); ++c) {
    const QString title = model->headerData(c, Qt::Horizontal).toString();
    // Titles are checked first: a title wider than its section less the margins is reported by its
    // text.
    if (width(header->font(), title) + headerMargin > header->sectionSize(c)) return where + title;
  }
  // Rows are visited breadth first, the children of each row queued after its siblings, so every
  // level of a tree is checked.
  QList<QModelIndex> parents{QModelIndex()};
  while (!parents.isEmpty()) {
    const QModelIndex parent = parents.takeFirst();
    for (int r = 0; r < model->rowCount(parent); ++r) {
      for (int c = 0; c < model->columnCount(parent); ++c) {
        const QModelIndex index = model->index(r, c, parent);
        const QVariant own = index.data(Qt::FontRole);
        // A row with its own font, such as today's bold row, is measured in that font filled in
        // from the view's.
        const QFont font = own.isValid() ? own.value<QFont>().resolve(view->font()) : view->font();
        const QString text = index.data().toString();
        // On a cut text the message gives the text and the cell's width in pixels.
        if (width(font, text) + margin > view->visualRect(index).width())
          return where + text + QStringLiteral(" in ") + QString::number(view->visualRect(index).width());
      }
      // Only a row whose first cell has children is queued as a parent.
      if (model->hasChildren(model->index(r, 0, parent))) parents << model->index(r, 0, parent);
    }
  }
  // The header's length is the sum of its sections; longer than the viewport means some column
  // lies outside what the view shows.
  if (header->length() > view->viewport()->width()) return where + QStringLiteral("wider than it shows");
  return {};
}

// Whether the page's wrapping labels break lines only between words and
// show all their lines; empty when they do, else the label's name.
QString WordCut(QWidget* page) {
  for (QLabel* label : page->findChildren<QLabel*>()) {
    // Only wrapping labels that are on screen are checked.
    if (!label->wordWrap() || !label->isVisible()) continue;
    int widest = 0;
    // The widest single word the label holds; a narrower label would have to break inside a word.
    for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
      widest = std::max(widest, label->fontMetrics().horizontalAdvance(word));
    // Too narrow for the widest word, or shorter than the height it needs at its width so its last
    // lines are cut.
    if (label->contentsRect().width() < widest || label->height() < label->heightForWidth(label->width()))
      return label->objectName();
  }
  return {};
}

// Every column of the period table and of the Birth Time tab shows its
// whole texts, at the window's scale (the test also runs at 200 %), with a
// larger font, and with the pages at their least size (where the window
// has less room, they scroll); the Moon's facts and the notes wrap only
// between words.
void TestFrmResult::columnsShowTheirWholeTexts_data() {
  // The factor applied to the application's font while the pages are built.
  QTest::addColumn<qreal>("fontScale");
  QTest::addColumn<bool>("least");  // the pages alone, at their least size
  QTest::newRow("the system's font") << 1.0 << false;
  QTest::newRow("a larger font") << 1.5 << false;
  QTest::newRow("the pages at their least") << 1.0 << true;
  QTest::newRow("the pages at their least, a larger font") << 1.5 << true;
}

void TestFrmResult::columnsShowTheirWholeTexts() {
  QFETCH(qreal, fontScale);
  QFETCH(bool, least);
  // The font is kept so it can be put back once the pages exist.
  const QFont before = QApplication::font();
  QFont larger = before;
  larger.setPointSizeF(before.pointSizeF() * fontScale);
  QApplication::setFont(larger);
  reading_ = birth::Calculate(ExampleOne(), kToday);
  QWidget* moon = nullptr;
  QWidget* birthTime = nullptr;
  // In the least case the pages are made alone, outside any window, and deleted when this test
  // returns.
  std::unique_ptr<QWidget> pages[2];
  if (least) {
    pages[0] = std::make_unique<MoonPage>(natal::Make(reading_));
    pages[1] = std::make_unique<BirthTimePage>(report::DescribeBirthTime(natal::Make(reading_)));
    // Each page is given its least width and the height that width then needs, whichever of its
    // least height and heightForWidth is larger.
    for (const auto& page : pages) {  // as narrow as they go, as tall as they then need
      page->show();
      const QSize least = page->minimumSizeHint();
      page->resize(least.width(), std::max(least.height(), page->heightForWidth(least.width())));
    }
    moon = pages[0].get();
    birthTime = pages[1].get();
  } else {
    frmResult* window = Open();
    CHILD(tabWidget, QTabWidget, window, "SST");
    tabWidget->setCurrentIndex(frmResult::kMoonTab);
    moon = window->findChild<QWidget*>(QStringLiteral("fraMoon"));
    // In the window, the Birth Time page is found by name and checked after its tab is opened
    // further down.
    birthTime = window->findChild<QWidget*>(QStringLiteral("tabBirthTime"));
    QTRY_VERIFY(moon && moon->isVisible());
  }
  QApplication::setFont(before);

  CHILD(tree, QTreeWidget, moon, "tvwPeriods");
  // Opened so every sub-period row has a place on screen to be measured against.
  tree->expandAll();
  QApplication::processEvents();
  QCOMPARE(TextCut(tree, tree->header()), QString());
  QCOMPARE(WordCut(moon), QString());

  // window_ is used since the window was only named inside the other branch.
  if (!least) window_->findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(frmResult::kBirthTimeTab);
  QTRY_VERIFY(birthTime->isVisible());
  for (const char* name : {"tblRisingSigns", "tblMoonWindows"}) {
    CHILD(table, QTableWidget, birthTime, name);
    QCOMPARE(TextCut(table, table->horizontalHeader()), QString());
  }
  QCOMPARE(WordCut(birthTime), QString());
}

// All the tabs can be seen and clicked, whatever the scale (the test also
// runs at 200 %, where a 1920 x 1080 screen is 540 pixels tall).
void TestFrmResult::everyTabInView() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  frmResult* window = Open();
  CHILD(tabWidget, QTabWidget, window, "SST");
  QTabBar* bar = tabWidget->tabBar();
  for (int i = 0; i < tabWidget->count(); ++i) {
    // A tab counts as in view when its rectangle lies inside the bar and inside what of the bar is
    // visible.
    const QRect tab = bar->tabRect(i);
    QVERIFY2(bar->rect().contains(tab) && bar->visibleRegion().contains(tab), qPrintable(tabWidget->tabText(i)));
  }
}

// Whatever the screen (the test also runs at 200 % on 1920 x 1080 and on
// 1600 x 1000), each tab fits the window it opens in: the window's content
// never scrolls as a whole and nothing scrolls inside a page that scrolls;
// the charts are drawn whole, the rasi in view as the tab opens; Back, Edit
// Birth and Save are on the screen.
void TestFrmResult::everyTabFitsTheWindow() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  frmResult* window = Open();
  CHILD(tabWidget, QTabWidget, window, "SST");
  // A scroll area counts as scrolling while either of its scroll bars is shown.
  const auto scrolls = [](const QAbstractScrollArea* area) {
    return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
  };
  // For messages: the object name, or the class name when there is none.
  const auto name = [](const QWidget* w) {
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
  };
  // True when every part of rect is visible in w: the rectangle less the visible region is empty.
  const auto whole = [](const QWidget* w, const QRect& rect) { return (QRegion(rect) - w->visibleRegion()).isEmpty(); };
  const QRect screen = window->screen()->availableGeometry();
  // The whole window must lie on the screen's available area; the message gives both sizes.
  QVERIFY2(screen.contains(window->geometry()), qPrintable(QStringLiteral("window %1x%2 on a screen of %3x%4")
                                                              .arg(window->width()).arg(window->height())
                                                              .arg(screen.width()).arg(screen.height())));
  for (int tab = 0; tab < tabWidget->count(); ++tab) {
    tabWidget->setCurrentIndex(tab);
    // Several passes give pages laid out on first show, and layouts that follow them, time to
    // settle.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const QString where = tabWidget->tabText(tab) + QStringLiteral(": ");
    // No scroll area may stand between the tab widget and the window: the window's content never
    // scrolls as a whole.
    for (QWidget* up = tabWidget->parentWidget(); up != window; up = up->parentWidget())
      QVERIFY2(!qobject_cast<QAbstractScrollArea*>(up), qPrintable(where + QStringLiteral("the window's content scrolls")));
    for (const QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
      if (!area->isVisible() || !scrolls(area)) continue;
      // For each area that scrolls, no ancestor up to the window may scroll as well.
      for (const QWidget* up = area->parentWidget(); up != window; up = up->parentWidget())
        if (const auto* outer = qobject_cast<const QAbstractScrollArea*>(up); outer && scrolls(outer))
          QFAIL(qPrintable(where + name(area) + QStringLiteral(" scrolls inside a page that scrolls")));
    }
    for (const char* command : {"cmdBack", "cmdEdit", "cmdSave"}) {
      CHILD(button, QPushButton, window, command);
      // The button's rectangle in global coordinates, compared with the screen's available area.
      const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
      QVERIFY2(button->isVisible() && whole(button, button->rect()) && screen.contains(onScreen),
               qPrintable(where + QLatin1String(command) + QStringLiteral(" is out of view")));
    }
    for (ChartView* chart : window->findChildren<ChartView*>()) {
      if (!chart->isVisible()) continue;
      // Square() is the chart's drawn square; it must be at least 200 pixels wide.
      const QRect square = chart->Square().toAlignedRect();
      QVERIFY2(square.width() >= 200, qPrintable(where + name(chart) + QStringLiteral(" is %1 wide").arg(square.width())));
      // The rasi, chtBirth, must be whole as the tab opens; any other chart is first scrolled into
      // view by each scroll area above it.
      const bool opening = chart->objectName() == QLatin1String("chtBirth");
      if (!opening)
        for (QWidget* up = chart->parentWidget(); up != window; up = up->parentWidget())
          if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(chart, 0, 0);
      QVERIFY2(whole(chart, square), qPrintable(where + name(chart) + QStringLiteral(" is not whole in view")));
    }
  }
}

// The Birth Time tab of a seeded birth: the sentence, the Moon's windows and
// the day's rising signs as FindTimeWindows gives them, the birth's run
// marked; far North, many runs and a sign again.
void TestFrmResult::birthTimeTab_data() {
  // The latitude as degrees text and the month from 1; the far-North rows give days where the
  // rising signs do not run in simple order.
  QTest::addColumn<QString>("latitude");
  QTest::addColumn<int>("month");
  QTest::newRow("Example 1") << "28" << 1;
  QTest::newRow("68 N in June: the ascendant goes back") << "68" << 6;
  QTest::newRow("80 N in June: a sign rises twice") << "80" << 6;
}

void TestFrmResult::birthTimeTab() {
  QFETCH(QString, latitude);
  QFETCH(int, month);
  birth::BirthTexts texts = ExampleOne();
  texts.latDeg = latitude.toStdString();
  // monthIndex counts from 0, so month 6 gives 5.
  texts.monthIndex = month - 1;
  reading_ = birth::Calculate(texts, kToday);
  // The windows are computed here straight from the reading, so the table can be compared with
  // them.
  const std::optional<birth::TimeWindows> w = natal::TimeWindowsOf(natal::Make(reading_));
  QVERIFY(w);
  frmResult* window = Open();
  CHILD(tabWidget, QTabWidget, window, "SST");
  CHILD(page, QWidget, window, "tabBirthTime");
  QCOMPARE(tabWidget->tabText(frmResult::kBirthTimeTab), QStringLiteral("Birth Time"));
  // The order of the last tabs: Panchanga, then Transits, then Birth Time.
  QCOMPARE(frmResult::kTransitsTab, frmResult::kPanchangaTab + 1);
  QCOMPARE(frmResult::kBirthTimeTab, frmResult::kTransitsTab + 1);
  QVERIFY(tabWidget->widget(frmResult::kBirthTimeTab)->isAncestorOf(page));
  tabWidget->setCurrentIndex(frmResult::kBirthTimeTab);

  CHILD(sentence, QLabel, window, "lblAscendantWindow");
  QTRY_VERIFY(sentence->isVisible());
  QCOMPARE(sentence->text(), QString::fromStdString(report::AscendantWindowSentence(w->ascendant)));
  // The sentence is also its own accessible name.
  QCOMPARE(sentence->accessibleName(), sentence->text());

  CHILD(table, QTableWidget, window, "tblRisingSigns");
  QCOMPARE(table->accessibleName(), QStringLiteral("Rising signs on ") +
                                        QString::fromStdString(engine::ReadableDate(w->ascendant.birth.date)));
  QCOMPARE(table->rowCount(), int(w->risingSigns.size()));
  QVERIFY(table->rowCount() > 1);
  for (int r = 0; r < table->rowCount(); ++r) {
    const birth::Run& run = w->risingSigns[std::size_t(r)];
    // The run holding the birth is the ascendant's run; only that row gets the note, the bold font
    // and the current row.
    const bool birth = run == w->ascendant.run;
    const QString sign = QString::fromUtf8(zodiac::Name(*birth::SignOf(run)).data());
    QCOMPARE(table->item(r, 0)->text(), birth ? sign + QStringLiteral("  (birth)") : sign);
    // The clock cells only need to start with the clock text; more may follow it.
    QVERIFY(table->item(r, 1)->text().startsWith(QString::fromStdString(report::ClockText(run.from, run.from.date))));
    QVERIFY(table->item(r, 2)->text().startsWith(QString::fromStdString(report::ClockText(run.to, run.to.date))));
    // first and last are both inside the run, so its length counts both ends: last - first + 1.
    QCOMPARE(table->item(r, 3)->text(), QString::fromStdString(report::LengthText(run.last - run.first + 1)));
    QCOMPARE(table->item(r, 0)->font().bold(), birth);
    if (birth) QCOMPARE(table->currentRow(), r);
    // every row in view: the table never scrolls on its own
    QVERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(r, 3))));
  }

  CHILD(moon, QTableWidget, window, "tblMoonWindows");
  // Three rows: the Moon's sign, its nakshatra and its pada, the pada row also giving the time its
  // pada began.
  QCOMPARE(moon->rowCount(), 3);
  QCOMPARE(moon->item(0, 1)->text(), QString::fromUtf8(zodiac::Name(*birth::SignOf(w->moon.sign)).data()));
  QCOMPARE(moon->item(1, 1)->text(), QString::fromStdString(reading_.engine.MoonNakshatra));
  QCOMPARE(moon->item(2, 1)->text(), QString::number(*w->moon.pada.value));
  QCOMPARE(moon->item(2, 2)->text(),
           QString::fromStdString(report::ClockText(w->moon.pada.from, w->ascendant.birth.date)));
}

// The band says how long the ascendant's sign holds, short, right after the
// ascendant; a screen reader hears the whole sentence after it.
void TestFrmResult::ascendantWindowInTheBand() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  frmResult* window = Open();
  CHILD(ascendant, QLabel, window, "lblBirthAscendant");
  CHILD(band, QLabel, window, "lblBirthAscendantWindow");
  // A short text with an en dash between the times the ascendant's sign holds.
  QCOMPARE(band->text(), QStringLiteral("rises 11:24\u201312:47"));
  QVERIFY(band->isVisible());
  const QString sentence = QString::fromStdString(report::DescribeBirthTime(natal::Make(reading_)).sentence);
  QVERIFY(sentence.startsWith(QStringLiteral("Pisces rises here from 11:24 to 12:47;")));
  // The accessible name adds "Ascendant" before the short text; the description and the tip hold
  // the whole sentence.
  QCOMPARE(band->accessibleName(), QStringLiteral("Ascendant rises 11:24\u201312:47"));
  QCOMPARE(band->accessibleDescription(), sentence);
  QCOMPARE(band->toolTip(), sentence);
  const QRect a(ascendant->mapTo(window, QPoint()), ascendant->size());
  const QRect b(band->mapTo(window, QPoint()), band->size());
  // The band lies right of the ascendant and overlaps it in height, so it reads on the same line.
  QVERIFY(b.left() > a.right());
  QVERIFY(b.top() < a.bottom() && a.top() < b.bottom());  // on its line
}

void TestFrmResult::topocentricLineOnlyWhereItDiffers() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  const engine::EngineState& s = reading_.engine;
  // Without this difference the check that the line is shown would prove nothing.
  QVERIFY(s.TopoMoonPeriodsAtBirth != s.MoonPeriodsAtBirth);  // Example 1's topocentric Moon differs
  {
    frmResult* window = Open();
    CHILD(line, QLabel, window, "lblTopocentric");
    // isHidden is used since the line's tab is not current and isVisible would be false anyway.
    QVERIFY(!line->isHidden());
    QVERIFY(line->text().contains(QString::fromStdString(engine::FullLordNames(*s.TopoMoonOutputs.periodsAtBirth))));
    QVERIFY(line->text().contains(QString::fromStdString(s.DashaBalanceDifference)));
  }
  // The topocentric outputs are made equal to the geocentric ones, so the second window has
  // nothing to report and hides the line.
  reading_.engine.TopoMoonOutputs.nakshatra = s.MoonOutputs.nakshatra;
  reading_.engine.TopoMoonOutputs.periodsAtBirth = s.MoonOutputs.periodsAtBirth;
  reading_.engine.TopoMoonOutputs.periodsNow = s.MoonOutputs.periodsNow;
  frmResult* window = Open();
  CHILD(line, QLabel, window, "lblTopocentric");
  QVERIFY(line->isHidden());
}

void TestFrmResult::moonNotComputed() {
  frmResult* window = Open();  // a sign and no computed birth
  CHILD(unavailable, QLabel, window, "lblMoonUnavailable");
  CHILD(tree, QTreeWidget, window, "tvwPeriods");
  QVERIFY(!unavailable->isHidden());
  QVERIFY(tree->isHidden());
  // The Moon's facts are not created at all, not merely hidden.
  QVERIFY(!window->findChild<QLabel*>(QStringLiteral("lblMoonSign")));
  // Nor the planets: empty charts, no table, a note.
  for (const char* name : {"chtBirth", "chtNavamsa"}) {
    CHILD(chart, ChartView, window, name);
    // Both charts are built but hold no bodies in any place.
    for (const chart::Place& place : chart->Chart().places) QVERIFY(place.bodies.empty());
  }
  // Nor the birth time's windows, in the tab or the band.
  window->findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(frmResult::kBirthTimeTab);
  CHILD(noBirthTime, QLabel, window, "lblBirthTimeUnavailable");
  QTRY_VERIFY(noBirthTime->isVisible());
  QCOMPARE(noBirthTime->text(), QString::fromLatin1(report::kBirthTimeUnavailable));
  // Neither the rising-signs table nor the band's window label is created.
  QVERIFY(!window->findChild<QTableWidget*>(QStringLiteral("tblRisingSigns")));
  QVERIFY(!window->findChild<QLabel*>(QStringLiteral("lblBirthAscendantWindow")));
  CHILD(table, QTableWidget, window, "tblPlanets");
  CHILD(noPlanets, QLabel, window, "lblPlanetsUnavailable");
  QVERIFY(table->isHidden());
  QVERIFY(!noPlanets->isHidden());
  QCOMPARE(noPlanets->text(), QString::fromLatin1(report::kPlanetsUnavailable));
}

// The cells of a row of the planets table, joined by " | ".
QString TableRow(QTableWidget* table, int row) {
  // Cells joined by " | ", so a whole row compares as one string and empty cells show as nothing
  // between bars.
  QStringList cells;
  for (int c = 0; c < table->columnCount(); ++c) cells << table->item(row, c)->text();
  return cells.join(QStringLiteral(" | "));
}

void TestFrmResult::chartTabOfExampleOne() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  frmResult* window = Open();
  CHILD(tabWidget, QTabWidget, window, "SST");
  CHILD(page, QWidget, window, "tabChart");
  // The Chart tab follows the Moon tab.
  QCOMPARE(frmResult::kChartTab, frmResult::kMoonTab + 1);
  QCOMPARE(tabWidget->tabText(frmResult::kChartTab), QStringLiteral("Chart"));
  QVERIFY(tabWidget->widget(frmResult::kChartTab)->isAncestorOf(page));
  tabWidget->setCurrentIndex(frmResult::kChartTab);

  // Both charts, side by side, legible at the window's size; the ascendant
  // and all nine grahas in the rasi.
  CHILD(rasi, ChartView, window, "chtBirth");
  CHILD(navamsa, ChartView, window, "chtNavamsa");
  QTRY_VERIFY(rasi->isVisible() && navamsa->isVisible());
  // Each chart is at least 280 pixels on its shorter side.
  for (ChartView* chart : {rasi, navamsa}) QVERIFY(std::min(chart->width(), chart->height()) >= 280);
  // Same top and the rasi ending before the other chart starts: side by side.
  QCOMPARE(rasi->mapTo(page, QPoint()).y(), navamsa->mapTo(page, QPoint()).y());
  QVERIFY(rasi->mapTo(page, QPoint()).x() + rasi->width() <= navamsa->mapTo(page, QPoint()).x());
  const chart::Chart& shown = rasi->Chart();
  QCOMPARE(shown.division, chart::Division::Rasi);
  // Places are indexed by sign from 0 for Aries: 11 is Pisces, with the ascendant as the body with
  // no graha; 6 is Libra with the Moon; 0 is Aries with Jupiter and Saturn, Saturn flagged
  // retrograde.
  QCOMPARE(shown.places[11].bodies, (std::vector<chart::Body>{{std::nullopt, "13\u00B012'"}}));
  QCOMPARE(shown.places[6].bodies, (std::vector<chart::Body>{{zodiac::Graha::Moon, "16\u00B042'"}}));
  QCOMPARE(shown.places[0].bodies,
           (std::vector<chart::Body>{{zodiac::Graha::Jupiter, "1\u00B023'"}, {zodiac::Graha::Saturn, "16\u00B032'", true}}));
  int bodies = 0;
  for (const chart::Place& place : shown.places) bodies += static_cast<int>(place.bodies.size());
  // The ascendant and the nine grahas: 10 bodies in all.
  QCOMPARE(bodies, 10);
  QCOMPARE(navamsa->Chart().division, chart::Division::Navamsa);
  QVERIFY(rasi->accessibleDescription().contains(QStringLiteral("Saturn in Aries 16\u00B032' retrograde")));

  // The table: the ascendant and the grahas, every row in view.
  CHILD(table, QTableWidget, window, "tblPlanets");
  QCOMPARE(table->rowCount(), 10);
  // Row 0 is the ascendant; its two last cells are empty, while Saturn's row has R and Mercury's
  // C.
  QCOMPARE(TableRow(table, 0), QString::fromUtf8("Ascendant | 13\u00B0 12' 18\" Pis | Pisces | Uttara Bhadrapada | 3 | 1 | Libra |  | "));
  QCOMPARE(TableRow(table, 4), QString::fromUtf8("Mercury | 7\u00B0 40' 43\" Sag | Sagittarius | Moola | 3 | 10 | Gemini |  | C"));
  QCOMPARE(TableRow(table, 7), QString::fromUtf8("Saturn | 16\u00B0 32' 46\" Ari | Aries | Bharani | 1 | 2 | Leo | R | "));
  QCOMPARE(TableRow(table, 8), QString::fromUtf8("Rahu | 11\u00B0 11' 55\" Can | Cancer | Pushya | 3 | 5 | Libra |  | "));
  QCOMPARE(table->horizontalHeaderItem(8)->toolTip(), QStringLiteral("Combust"));
  QVERIFY(rasi->accessibleDescription().contains(QStringLiteral("Mercury in Sagittarius 7\u00B040' combust")));
  // The Moon's row, 2, shows the same longitude text as the engine gives.
  QCOMPARE(table->item(2, 1)->text(), QString::fromStdString(reading_.engine.MoonLongitudeText));
  // The last row is in view without scrolling.
  QVERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(9, 0))));
  // With good data files the analytic note stays hidden.
  QVERIFY(window->findChild<QLabel*>(QStringLiteral("lblAnalyticEphemeris"))->isHidden());
  QVERIFY(window->findChild<QLabel*>(QStringLiteral("lblPlanetsUnavailable"))->isHidden());
  // Which ayanamsa placed them, under the table.
  CHILD(ayanamsa, QLabel, window, "lblAyanamsa");
  QCOMPARE(ayanamsa->text(), QString::fromUtf8("Ayanamsa: 23\u00B0 51' 14\" (the program's own, within 7\" of Lahiri)"));
  QVERIFY(ayanamsa->isVisible());

  // The charts grow with the window.
  const int before = rasi->width();
  // After a resize the charts must grow; the width is polled since the layout updates through the
  // event loop.
  window->resize(window->width() + 300, window->height() + 300);
  QTRY_VERIFY(rasi->width() > before);
}

// The chooser puts any of the sixteen beside the rasi, the navamsa until
// another is chosen; it is reached by keyboard and named for a screen
// reader. The table under the planets shows every varga, vargottama marked.
void TestFrmResult::anyVargaBesideTheRasi() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  frmResult* window = Open();
  window->findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(frmResult::kChartTab);
  CHILD(chooser, QComboBox, window, "cboVarga");
  CHILD(shown, ChartView, window, "chtNavamsa");
  CHILD(caption, QLabel, window, "lblNavamsaCaption");
  CHILD(label, QLabel, window, "lblVargaCaption");
  QTRY_VERIFY(chooser->isVisible());
  // The chooser holds one entry for each varga.
  QCOMPARE(chooser->count(), zodiac::kVargaCount);
  QCOMPARE(chooser->currentText(), QStringLiteral("D9 Navamsa"));
  QCOMPARE(caption->text(), QStringLiteral("Navamsa (D9)"));
  QCOMPARE(shown->Chart().varga, zodiac::Varga::D9);
  QCOMPARE(chooser->accessibleName(), QStringLiteral("Divisional chart"));
  QCOMPARE(label->buddy(), chooser);
  // Tab from the layout's switch reaches it.
  CHILD(south, QRadioButton, window, "optSouthIndian");
  CHILD(north, QRadioButton, window, "optNorthIndian");
  // Whichever layout button is checked holds the focus, so one Tab from there must reach the
  // chooser.
  QRadioButton* layout = south->isChecked() ? south : north;
  layout->setFocus();
  QTRY_VERIFY(layout->hasFocus());
  QTest::keyClick(layout, Qt::Key_Tab);
  QTRY_VERIFY(chooser->hasFocus());

  // Down arrow: the dasamsa, its signs and its name in the caption.
  const planets::Positions p = planets::Compute(reading_.engine);
  // Down moves from D9 to D10, the next entry.
  QTest::keyClick(chooser, Qt::Key_Down);
  QCOMPARE(chooser->currentText(), QStringLiteral("D10 Dasamsa"));
  QCOMPARE(caption->text(), QStringLiteral("Dasamsa (D10)"));
  QCOMPARE(shown->accessibleName(), QStringLiteral("Dasamsa (D10) chart"));
  const chart::Chart& d10 = shown->Chart();
  QCOMPARE(d10.varga, zodiac::Varga::D10);
  for (const chart::Place& place : d10.places)
    for (const chart::Body& body : place.bodies) {
      // A body with no graha is the ascendant; every other one uses its graha's longitude.
      const double longitude = body.graha ? p[*body.graha].place.longitude : p.ascendant.longitude;
      QCOMPARE(place.sign, zodiac::SignIn(zodiac::Varga::D10, longitude));
    }
  // End goes to the last entry, D60.
  QTest::keyClick(chooser, Qt::Key_End);
  QCOMPARE(shown->Chart().varga, zodiac::Varga::D60);
  (south->isChecked() ? north : south)->click();  // the layout keeps the varga chosen
  QCOMPARE(shown->Chart().varga, zodiac::Varga::D60);
  CHILD(rasi, ChartView, window, "chtBirth");
  QCOMPARE(rasi->Chart().varga, zodiac::Varga::D1);

  // The table: a row a body, a column a varga, Jupiter alone vargottama.
  CHILD(table, QTableWidget, window, "tblVargas");
  QCOMPARE(table->accessibleName(), QStringLiteral("Divisional charts"));
  QCOMPARE(table->rowCount(), 10);
  // A body column, one column for each of the 16 vargas, and a vargottama column: 18. D9 is the
  // sixth varga, so its column is 6.
  QCOMPARE(table->columnCount(), 18);
  QCOMPARE(table->horizontalHeaderItem(6)->text(), QStringLiteral("D9"));
  QCOMPARE(table->horizontalHeaderItem(6)->toolTip(), QStringLiteral("D9 Navamsa"));
  QCOMPARE(TableRow(table, 1), QStringLiteral(
      "Sun | Sag | Can | Ari | Gem | Pis | Leo | Tau | Gem | Leo | Gem | Vir | Gem | Sag | Cap | Sag | Leo | "));
  for (int r = 0; r < table->rowCount(); ++r)
    QCOMPARE(table->item(r, 17)->text(), r == 5 ? QStringLiteral("Vargottama") : QString());
  QVERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(9, 17))));
}

// A page on a tab not shown settles its layout after the window is up: that
// must not grow the window (opened on the first tab it stood 1020 pixels
// tall, on the Chart tab 761).
void TestFrmResult::hiddenPagesDoNotGrowTheWindow() {
  // The window keeps its size, on screen, whichever tab is shown; a page
  // taller than its room scrolls. At 200 % on a small screen too
  // (test_frmResult_small).
  reading_ = birth::Calculate(ExampleOne(), kToday);
  // Built directly, so the size is taken right after the first show.
  window_ = new frmResult(natal::Make(reading_));
  QVERIFY(ShowActive(window_));
  // Repeated event passes let pages that lay out late do so.
  const auto settle = [] {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  };
  settle();
  const QRect room = window_->screen()->availableGeometry();
  const QSize opened = window_->size();
  QVERIFY2(opened.width() <= room.width() && opened.height() <= room.height(),
           qPrintable(QStringLiteral("%1x%2 on %3x%4").arg(opened.width()).arg(opened.height()).arg(room.width()).arg(room.height())));
  CHILD(tabWidget, QTabWidget, window_, "SST");
  CHILD(backButton, QPushButton, window_, "cmdBack");
  const QPoint back = backButton->mapTo(window_, QPoint());
  // The first round shows every page once; the second checks that pages already shown do not grow
  // the window either.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < tabWidget->count(); ++i) {
      tabWidget->setCurrentIndex(i);
      settle();
      QCOMPARE(window_->size(), opened);
      // Back must not move; on failure the message gives the tab, Back's height in the window and
      // the central widget's height.
      QVERIFY2(backButton->mapTo(window_, QPoint()) == back, qPrintable(QStringLiteral("tab %1: %2 content %3").arg(i).arg(backButton->mapTo(window_, QPoint()).y()).arg(window_->centralWidget()->height())));
    }
  }
}

void TestFrmResult::nodeChoiceIsRemembered() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  const QString key = QString::fromLatin1(chart::kNodeKey);
  // Rahu's longitude under each node; they must differ for the switch to show.
  const QString mean = QString::fromStdString(
      report::ShownLongitude(planets::Compute(reading_.engine, planets::Node::Mean)[planets::Graha::Rahu].place.longitude));
  const QString truth = QString::fromStdString(
      report::ShownLongitude(planets::Compute(reading_.engine, planets::Node::True)[planets::Graha::Rahu].place.longitude));
  QVERIFY(mean != truth);
  {
    frmResult* window = Open();
    CHILD(meanNode, QRadioButton, window, "optMeanNode");
    CHILD(trueNode, QRadioButton, window, "optTrueNode");
    CHILD(table, QTableWidget, window, "tblPlanets");
    QVERIFY(meanNode->isChecked());
    // Row 8 is Rahu; mean node is the choice until the user makes another.
    QCOMPARE(table->item(8, 1)->text(), mean);
    // Opening the window must write nothing to settings.
    QVERIFY(doubles_->settings.writes.empty());  // opening chooses nothing
    trueNode->click();
    QCOMPARE(table->item(8, 1)->text(), truth);
    // The double keeps the value, and the next window opened in this test reads it back.
    QCOMPARE(doubles_->settings.values[key], QStringLiteral("True"));
  }
  // Open deletes the first window; the second must start on the true node.
  frmResult* again = Open();
  CHILD(trueNode, QRadioButton, again, "optTrueNode");
  CHILD(table, QTableWidget, again, "tblPlanets");
  QVERIFY(trueNode->isChecked());
  QCOMPARE(table->item(8, 1)->text(), truth);
  CHILD(meanNode, QRadioButton, again, "optMeanNode");
  meanNode->click();
  QCOMPARE(doubles_->settings.values[key], QStringLiteral("Mean"));
}

// Without good data files the planets come from the analytic ephemeris,
// and the birth keeps its ascendant and Moon: a FIFO once held the window
// for ever, a damaged file once cost it the planets, and eight bytes turned
// over (Venus's, at 1,000) once moved Venus by a sign with no word.
void TestFrmResult::analyticEphemerisIsNoted_data() {
  // The fault spoiled into a copy of the data files, and the byte offset where it is spoiled.
  QTest::addColumn<support::EphemerisFault>("fault");
  QTest::addColumn<qint64>("at");
  QTest::newRow("no data files") << support::EphemerisFault::Missing << qint64{0};
  QTest::newRow("a FIFO") << support::EphemerisFault::Fifo << qint64{0};
  QTest::newRow("truncated") << support::EphemerisFault::Truncated << qint64{0};
  QTest::newRow("made-up bytes") << support::EphemerisFault::Garbage << qint64{0};
  QTest::newRow("eight bytes turned over") << support::EphemerisFault::Flipped << qint64{1000};
}

void TestFrmResult::analyticEphemerisIsNoted() {
  QFETCH(support::EphemerisFault, fault);
  QFETCH(qint64, at);
  reading_ = birth::Calculate(ExampleOne(), kToday);
  // The folder and what is in it are removed when it goes out of scope.
  QTemporaryDir folder;
  // Copies the default data files into the folder with the given fault applied to one file at the
  // offset.
  support::SpoilEphemeris(folder.filePath(QStringLiteral("ephe")).toStdString(), planets::DefaultEphemerisFolder(),
                          fault, "sepl_18.se1", at);
  // The window computes its planets as it opens, so the spoiled folder is used only for Open and
  // the default is put back at once for later tests.
  planets::UseEphemerisFolder(folder.filePath(QStringLiteral("ephe")).toStdString());
  frmResult* window = Open();
  planets::UseEphemerisFolder(planets::DefaultEphemerisFolder());
  // The Moon's longitude is the same as with good files.
  QCOMPARE(LabelText(window, "lblMoonLongitude"), QString::fromUtf8("16\u00B0 42' 10\" Lib"));
  window->findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(frmResult::kChartTab);
  CHILD(note, QLabel, window, "lblAnalyticEphemeris");
  QTRY_VERIFY(note->isVisible());
  QCOMPARE(note->text(), QString::fromLatin1(report::kAnalyticNote));
  CHILD(table, QTableWidget, window, "tblPlanets");
  QVERIFY(table->isVisible());
  QCOMPARE(table->rowCount(), 10);
  // The ascendant row matches the one computed from good files.
  QCOMPARE(TableRow(table, 0), QString::fromUtf8("Ascendant | 13\u00B0 12' 18\" Pis | Pisces | Uttara Bhadrapada | 3 | 1 | Libra |  | "));
  QVERIFY(table->item(7, 1)->text().endsWith(QStringLiteral(" Ari")));  // Saturn, within seconds of the files'
}

void TestFrmResult::chartLayoutIsRemembered() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  const QString key = QString::fromLatin1(chart::kLayoutKey);
  {
    frmResult* window = Open();
    CHILD(south, QRadioButton, window, "optSouthIndian");
    CHILD(north, QRadioButton, window, "optNorthIndian");
    CHILD(chart, ChartView, window, "chtBirth");
    CHILD(navamsa, ChartView, window, "chtNavamsa");
    // South Indian is checked when nothing is stored and the language is English.
    QVERIFY(south->isChecked());
    QVERIFY(doubles_->settings.writes.empty());  // opening chooses nothing
    window->findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(frmResult::kChartTab);
    QTest::mouseClick(north, Qt::LeftButton);
    QCOMPARE(chart->Chart().layout, chart::Layout::NorthIndian);
    // One switch sets the layout of both charts.
    QCOMPARE(navamsa->Chart().layout, chart::Layout::NorthIndian);  // the switch applies to both
    // House 1 holds the ascendant's sign, Pisces (12); the Moon in Libra is in house 8.
    QCOMPARE(chart->Chart().places[0].signNumber, 12);
    QCOMPARE(chart->Chart().places[7].bodies, (std::vector<chart::Body>{{zodiac::Graha::Moon, "16\u00B042'"}}));
    QCOMPARE(doubles_->settings.values[key], QStringLiteral("North"));
  }
  frmResult* again = Open();
  // Open deletes the first window; the new one reads the stored choice.
  CHILD(north, QRadioButton, again, "optNorthIndian");
  CHILD(chart, ChartView, again, "chtBirth");
  QVERIFY(north->isChecked());
  QCOMPARE(chart->Chart().layout, chart::Layout::NorthIndian);
  CHILD(south, QRadioButton, again, "optSouthIndian");
  south->click();
  QCOMPARE(doubles_->settings.values[key], QStringLiteral("South"));
  // Choosing South stores it and changes both charts again.
  QCOMPARE(chart->Chart().layout, chart::Layout::SouthIndian);
  QCOMPARE(again->findChild<ChartView*>(QStringLiteral("chtNavamsa"))->Chart().layout, chart::Layout::SouthIndian);
}

// Never chosen, the layout is the one the language's readers know: North
// Indian in Hindi, South Indian in English; a choice, even of that one, is
// kept whatever the language.
void TestFrmResult::chartLayoutOfTheLanguage_data() {
  QTest::addColumn<QString>("language");
  // An empty value leaves the key unset, so the language decides the layout.
  QTest::addColumn<QString>("stored");  // empty: never chosen
  QTest::addColumn<QString>("checked");
  QTest::newRow("English, never chosen") << "en" << "" << "optSouthIndian";
  QTest::newRow("Hindi, never chosen") << "hi" << "" << "optNorthIndian";
  QTest::newRow("Hindi, South Indian chosen") << "hi" << "South" << "optSouthIndian";
  QTest::newRow("English, North Indian chosen") << "en" << "North" << "optNorthIndian";
}

void TestFrmResult::chartLayoutOfTheLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, stored);
  QFETCH(QString, checked);
  reading_ = birth::Calculate(ExampleOne(), kToday);
  const QString key = QString::fromLatin1(chart::kLayoutKey);
  // Stored only when the row holds a choice.
  if (!stored.isEmpty()) doubles_->settings.values[key] = stored;
  // Puts English back if a check fails before the explicit install further down.
  auto english = qScopeGuard([] { language::Install(QStringLiteral("en")); });
  QVERIFY(language::Install(language));
  frmResult* window = Open();
  CHILD(north, QRadioButton, window, "optNorthIndian");
  CHILD(chart, ChartView, window, "chtBirth");
  // What the window showed is taken before the click, then compared only once English is back, so
  // a failed comparison never leaves the next test in Hindi.
  const bool shownNorth = north->isChecked() && chart->Chart().layout == chart::Layout::NorthIndian;
  // Clicking North, even in Hindi where it is the default, writes "North".
  north->click();  // chosen, even where it is the language's own: kept, in any language
  english.dismiss();
  QVERIFY(language::Install(QStringLiteral("en")));
  QCOMPARE(shownNorth ? QStringLiteral("optNorthIndian") : QStringLiteral("optSouthIndian"), checked);
  QCOMPARE(doubles_->settings.values[key], QStringLiteral("North"));
  // The reopened window, in English, keeps the stored North.
  CHILD(northAgain, QRadioButton, Open(), "optNorthIndian");
  QVERIFY(northAgain->isChecked());
}

// The varga beside the rasi is kept like the layout; what the settings hold
// is anyone's writing, and anything but a key gives the navamsa.
void TestFrmResult::vargaIsRemembered_data() {
  // A null string means nothing is stored; an empty one would be stored as is.
  QTest::addColumn<QString>("stored");  // empty: never chosen
  QTest::addColumn<zodiac::Varga>("shown");
  QTest::addColumn<QString>("caption");
  QTest::newRow("never chosen") << QString() << zodiac::Varga::D9 << "Navamsa (D9)";
  QTest::newRow("D10") << "D10" << zodiac::Varga::D10 << "Dasamsa (D10)";
  QTest::newRow("D1") << "D1" << zodiac::Varga::D1 << "Rasi (D1)";
  // Lower case, a trailing blank and Devanagari digits are not keys, so the navamsa is shown.
  QTest::newRow("lower case") << "d10" << zodiac::Varga::D9 << "Navamsa (D9)";
  QTest::newRow("a blank after") << "D60 " << zodiac::Varga::D9 << "Navamsa (D9)";
  QTest::newRow("not Latin") << QString::fromUtf8("D१०") << zodiac::Varga::D9 << "Navamsa (D9)";
}

void TestFrmResult::vargaIsRemembered() {
  QFETCH(QString, stored);
  QFETCH(zodiac::Varga, shown);
  QFETCH(QString, caption);
  const QString key = QString::fromLatin1(chart::kVargaKey);
  // isNull, not isEmpty: only the null string of "never chosen" skips the write.
  if (!stored.isNull()) doubles_->settings.values[key] = stored;
  reading_ = birth::Calculate(ExampleOne(), kToday);
  frmResult* window = Open();
  window->findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(frmResult::kChartTab);
  CHILD(chooser, QComboBox, window, "cboVarga");
  CHILD(view, ChartView, window, "chtNavamsa");
  // zodiac::Index gives the varga's position in the chooser.
  QCOMPARE(chooser->currentIndex(), zodiac::Index(shown));
  QCOMPARE(view->Chart().varga, shown);
  QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblNavamsaCaption"))->text(), caption);
  QCOMPARE(view->accessibleName(), caption + QStringLiteral(" chart"));
  QVERIFY(doubles_->settings.writes.empty());  // opening chooses nothing

  // Choosing by index alone stores the key "D24".
  chooser->setCurrentIndex(zodiac::Index(zodiac::Varga::D24));
  QCOMPARE(doubles_->settings.values[key], QStringLiteral("D24"));
  // The reopened window shows D24 in both the chart and the chooser.
  frmResult* again = Open();
  QCOMPARE(again->findChild<ChartView*>(QStringLiteral("chtNavamsa"))->Chart().varga, zodiac::Varga::D24);
  QCOMPARE(again->findChild<QComboBox*>(QStringLiteral("cboVarga"))->currentText(), QStringLiteral("D24 Chaturvimsamsa"));
}

void TestFrmResult::newControlsAreNamed() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  frmResult* window = Open();
  // The Birth Time tab makes its tables when first shown, so it is opened before the names are
  // checked.
  window->findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(frmResult::kBirthTimeTab);  // made when first shown
  QTRY_VERIFY(window->findChild<QTableWidget*>(QStringLiteral("tblRisingSigns")));
  window->findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(frmResult::kTransitsTab);  // filled when first shown
  // The Transits tab fills itself when first shown; Started() turns true once it has.
  QTRY_VERIFY(window->findChild<TransitsPage*>()->Started());
  for (const char* root : {"fraBirth", "fraMoon", "tabChart", "tabBirthTime", "tabTransits", "fraTransits"}) {
    CHILD(parent, QWidget, window, root);
    for (QWidget* w : parent->findChildren<QWidget*>()) {
      // Caption labels are skipped: they are read out with the control they name.
      if (qobject_cast<QLabel*>(w) && w->objectName().endsWith(QLatin1String("Caption"))) continue;
      // Labels, radio buttons, trees, tables and charts are the controls, which must have an
      // accessible name too.
      const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) ||
                           qobject_cast<QTreeWidget*>(w) || qobject_cast<QTableWidget*>(w) ||
                           qobject_cast<ChartView*>(w);
      // Other widgets are checked only as direct children of a root; those deeper are parts of a
      // control.
      if (w->parent() != parent && !control) continue;  // the pieces inside a control
      QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
      if (control)
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
      // a value is read out with its caption, not instead of it
      if (auto* value = qobject_cast<QLabel*>(w); value && !value->text().isEmpty())
        QVERIFY2(value->accessibleName().contains(value->text()), qPrintable(w->objectName()));
    }
  }
}

// The Transits tab: computed only once shown; a date in the box gives that
// day's grahas and says where it stands as to Sade Sati.
void TestFrmResult::transitsTabFollowsTheDate_data() {
  QTest::addColumn<QDate>("date");
  QTest::addColumn<QString>("now");
  QTest::addColumn<QString>("next");
  // Sade Sati rows in bold: the period's row and the stay's row, so 2 when a period is running and
  // 0 otherwise.
  QTest::addColumn<int>("sadeSatiRowsInBold");  // the period's and the stay's
  QTest::newRow("inside a period") << QDate(2012, 12, 12)
                                   << "On 12 Dec 2012 Sade Sati is running: the Peak phase, Saturn in Libra, until "
                                      "2 Nov 2014; this Sade Sati ends on 26 Oct 2017."
                                   << "The next Sade Sati begins on 22 Oct 2038." << 2;
  QTest::newRow("between periods") << QDate(2027, 6, 1) << "On 1 Jun 2027 Sade Sati is not running."
                                   << "The next Sade Sati begins on 22 Oct 2038." << 0;
  QTest::newRow("a retrograde exit") << QDate(2017, 3, 1) << "On 1 Mar 2017 Sade Sati is not running."
                                     << "The next Sade Sati begins on 22 Oct 2038." << 0;
  QTest::newRow("before the birth")
      << QDate(1999, 6, 1)
      << "Whether Sade Sati runs on 1 Jun 1999 cannot be said: Saturn's stays are counted from the birth to the 100th "
         "birthday."
      << QString() << 0;
}

void TestFrmResult::transitsTabFollowsTheDate() {
  QFETCH(QDate, date);
  QFETCH(QString, now);
  QFETCH(QString, next);
  QFETCH(int, sadeSatiRowsInBold);
  reading_ = birth::Calculate(ExampleOne(), kToday);
  frmResult* window = Open();
  CHILD(tabWidget, QTabWidget, window, "SST");
  CHILD(page, TransitsPage, window, "tabTransits");
  QCOMPARE(frmResult::kTransitsTab, frmResult::kPanchangaTab + 1);
  QCOMPARE(tabWidget->tabText(frmResult::kTransitsTab), QStringLiteral("Transits"));
  // Opening the window computes nothing for this tab.
  QVERIFY(!page->Started());  // the window opens without working Saturn out
  tabWidget->setCurrentIndex(frmResult::kTransitsTab);
  QTRY_VERIFY(page->Started());
  CHILD(box, DateBox, page, "dteTransitsOn");
  // The box starts on the reading's today, kToday.
  QCOMPARE(box->date(), QDate(2026, 12, 13));  // the reading's today

  CHILD(table, QTableWidget, page, "tblTransits");
  // Row 1 is the Moon, which moves enough in a day to change its row.
  const QString before = TableRow(table, 1);
  box->setDate(date);
  const QString day = QString::fromStdString(engine::ReadableDate({date.year(), date.month(), date.day()}));
  QCOMPARE(LabelText(page, "lblTransitsMoment"),
           QStringLiteral("Grahas at 12:00 on %1, the birth's zone (UTC+05:30)").arg(day));

  // The table is the library's sky on that date, in the Chart tab's words.
  const transits::Sky sky = transits::SkyOn(natal::Make(reading_), {date.year(), date.month(), date.day()});
  QVERIFY(sky.ok);
  QCOMPARE(table->rowCount(), 9);
  QVERIFY(TableRow(table, 1) != before);  // the Moon moved
  // Nine grahas: longitude in column 1, houses from the lagna in 5 and from the Moon in 6.
  for (int r = 0; r < 9; ++r) {
    const transits::GrahaNow& g = sky.grahas[std::size_t(r)];
    QCOMPARE(table->item(r, 1)->text(), QString::fromStdString(report::ShownLongitude(g.longitude)));
    QCOMPARE(table->item(r, 5)->text(), QString::number(g.houseFromLagna));
    QCOMPARE(table->item(r, 6)->text(), QString::number(g.houseFromMoon));
  }

  QCOMPARE(LabelText(page, "lblSadeSatiNow"), now);
  QCOMPARE(LabelText(page, "lblSadeSatiNext"), next);
  // The next line is shown only when it has text.
  QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblSadeSatiNext"))->isVisible(), !next.isEmpty());
  CHILD(sadeSati, QTableWidget, page, "tblSadeSati");
  int bold = 0;
  for (int r = 0; r < sadeSati->rowCount(); ++r)
    if (sadeSati->item(r, 2)->font().bold() && !sadeSati->item(r, 1)->text().isEmpty()) ++bold;  // stays only
  // The period's row is added back: "inside a period" counts one bold stay and adds 1 to reach 2;
  // the other rows count 0 and add nothing.
  QCOMPARE(bold + (sadeSatiRowsInBold > 0 ? 1 : 0), sadeSatiRowsInBold);
  // The first row always names the first Sade Sati.
  QCOMPARE(sadeSati->item(0, 0)->text(), QStringLiteral("Sade Sati 1"));
  QCOMPARE(page->findChild<QTableWidget*>(QStringLiteral("tblDhaiya"))->accessibleName(), QStringLiteral("Dhaiya"));
}

// The date box is reached from the keyboard (its caption's Alt+T) and takes
// a date typed there; a screen reader hears what it is.
void TestFrmResult::transitsDateByKeyboard() {
  reading_ = birth::Calculate(ExampleOne(), kToday);
  frmResult* window = Open();
  window->findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(frmResult::kTransitsTab);
  CHILD(box, DateBox, window, "dteTransitsOn");
  QTRY_VERIFY(box->isVisible());
  QAccessibleInterface* told = QAccessible::queryAccessibleInterface(box);
  // The box is named for assistive tools through the accessibility interface.
  QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Transits on"));
  QVERIFY(box->focusPolicy() & Qt::TabFocus);
  // Alt+T, the mnemonic of the box's caption, must move the focus to the box.
  QTest::keyClick(window, Qt::Key_T, Qt::AltModifier);
  QTRY_COMPARE(QApplication::focusWidget(), box);
  QTest::keyClicks(box, QStringLiteral("2012-12-12"));  // the year is selected on the way in
  QCOMPARE(box->date(), QDate(2012, 12, 12));
  // The new date reaches the Sade Sati line, the same text transitsTabFollowsTheDate expects for
  // that day.
  QVERIFY(LabelText(window, "lblSadeSatiNow").startsWith(QStringLiteral("On 12 Dec 2012 Sade Sati is running")));
}

// Whatever is selected, a date typed whole is the date: over the whole text
// the year was kept ("2031-03-15" gave 2026-03-15). Enter writes it as the
// report writes dates; a text that is no date in range stays to be mended
// and the date stands; the arrows step it.
void TestFrmResult::transitsDateTyped_data() {
  QTest::addColumn<QString>("typed");
  // Keys pressed after the text, as Qt::Key values stored as ints.
  QTest::addColumn<QList<int>>("keys");  // pressed after typing
  QTest::addColumn<QDate>("date");
  QTest::addColumn<QString>("shown");
  // Enter rewrites the text in the report's form, as in the rows below.
  const QList<int> enter{Qt::Key_Return};
  QTest::newRow("ISO over the selection") << "2031-03-15" << enter << QDate(2031, 3, 15) << "15 Mar 2031";
  QTest::newRow("as the report writes it") << "15 Mar 2031" << enter << QDate(2031, 3, 15) << "15 Mar 2031";
  QTest::newRow("day first") << "15/3/2031" << enter << QDate(2031, 3, 15) << "15 Mar 2031";
  // Without Enter the date is already taken, while the text stays as typed.
  QTest::newRow("at once, without Enter") << "2031-03-15" << QList<int>{} << QDate(2031, 3, 15) << "2031-03-15";
  // A day that does not exist and one out of range leave the date on the reading's today and the
  // text as typed.
  QTest::newRow("no such day") << "2031-02-30" << enter << QDate(2026, 12, 13) << "2031-02-30";
  QTest::newRow("out of range") << "1700-01-01" << enter << QDate(2026, 12, 13) << "1700-01-01";
  // Leaving with Tab puts back the text of the date that stands.
  QTest::newRow("no date, then away") << "2031-02-30" << QList<int>{Qt::Key_Tab} << QDate(2026, 12, 13)
                                      << "13 Dec 2026";
  // Up steps one day and PageDown one month.
  QTest::newRow("a day on") << "2031-03-15" << QList<int>{Qt::Key_Up} << QDate(2031, 3, 16) << "16 Mar 2031";
  QTest::newRow("a month back") << "2031-03-15" << QList<int>{Qt::Key_PageDown} << QDate(2031, 2, 15)
                                << "15 Feb 2031";
}

void TestFrmResult::transitsDateTyped() {
  QFETCH(QString, typed);
  QFETCH(QList<int>, keys);
  QFETCH(QDate, date);
  QFETCH(QString, shown);
  reading_ = birth::Calculate(ExampleOne(), kToday);
  frmResult* window = Open();
  window->findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(frmResult::kTransitsTab);
  CHILD(box, DateBox, window, "dteTransitsOn");
  QTRY_VERIFY(box->isVisible());
  // The box starts in the report's form of the reading's today.
  QCOMPARE(box->text(), QStringLiteral("13 Dec 2026"));
  box->setFocus();
  QTRY_VERIFY(box->hasFocus());
  // The whole text is selected so the typed text replaces it all.
  box->selectAll();
  QTest::keyClicks(box, typed);
  for (const int key : keys) QTest::keyClick(box, Qt::Key(key));
  QCOMPARE(box->date(), date);
  QCOMPARE(box->text(), shown);
  const QString day = QString::fromStdString(engine::ReadableDate({date.year(), date.month(), date.day()}));
  // The moment label always names the date that stands after the keys.
  QVERIFY2(LabelText(window, "lblTransitsMoment").contains(day), qPrintable(LabelText(window, "lblTransitsMoment")));
}

// In Hindi the box writes the date as Hindi readers do, and reads it so.
void TestFrmResult::transitsDateInHindi() {
  // Runs only when the suite was started with Hindi installed.
  if (language::Installed() != QLatin1String("hi")) QSKIP("run in Hindi as test_frmResult_hi");
  reading_ = birth::Calculate(ExampleOne(), kToday);
  frmResult* window = Open();
  window->findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(frmResult::kTransitsTab);
  CHILD(box, DateBox, window, "dteTransitsOn");
  QTRY_VERIFY(box->isVisible());
  QCOMPARE(box->text(), QStringLiteral(u"13 दिसंबर 2026"));
  box->setFocus();
  box->selectAll();
  for (const QChar c : QStringLiteral(u"15 मार्च 2031"))  // keyClicks knows Latin-1 alone
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  // Enter takes the Hindi text as the date and rewrites it in the same form.
  QTest::keyClick(box, Qt::Key_Return);
  QCOMPARE(box->date(), QDate(2031, 3, 15));
  QCOMPARE(box->text(), QStringLiteral(u"15 मार्च 2031"));
}

// Creates the application and runs every private slot of TestFrmResult in order.
QTEST_MAIN(TestFrmResult)
#include "test_frmResult.moc"
