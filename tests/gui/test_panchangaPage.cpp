// The result window's Panchanga tab: where it sits, that it is made only
// when first shown, and what it says for known births, in English and again
// in Hindi (TAROVEL_TEST_LANGUAGE=hi).
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include "GuiSupport.h"
#include "../birth/ExampleOne.h"
#include "birth/Calculate.h"
#include "forms/frmResult/frmResult.h"
#include "i18n/qt/Language.h"
#include "platform/RecordingPlatform.h"

namespace {

// Every call to birth::Calculate in this file is given this date, so the expected texts below do
// not change from one run to the next.
const engine::CivilDate kToday{2026, 12, 12};

// The parts in the order shown, as the labels are named.
const char* const kParts[] = {"Vara", "Tithi", "Nakshatra", "Yoga", "Karana", "Sunrise", "Sunset"};

// Whether initTestCase installed Hindi from TAROVEL_TEST_LANGUAGE; the tests use it to choose
// between the English and Hindi captions and expected texts.
bool Hindi() { return language::Installed() == QLatin1String("hi"); }

// Example 1 moved: another hour, or Tromso (69°39' N 18°57' E, UTC+1) on a date.
birth::BirthTexts Birth(const std::string& hour, bool tromso, int month = 1, const std::string& day = "1") {
  // Starts from Example 1, and without `tromso` only the hour changes.
  birth::BirthTexts t = ExampleOne();
  t.hour = hour;
  if (tromso) {
    t.latDeg = "69", t.latMin = "39", t.lonDeg = "18", t.lonMin = "57", t.zoneHour = "1", t.zoneMinute = "0";
    // `month` counts from 1 but monthIndex counts from 0, so month 6 becomes index 5, June; `day`
    // is kept as the text given.
    t.monthIndex = month - 1, t.day = day;
  }
  return t;
}

}  // namespace

// Needed before BirthTexts can be a QTest data column for addColumn and QFETCH.
Q_DECLARE_METATYPE(birth::BirthTexts)

class TestPanchangaPage : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  // Each test gets a fresh RecordingPlatform, so messages and file answers from one test do not
  // carry into the next.
  void init() { doubles_ = new platform::RecordingPlatform; }
  void cleanup() {
    // window_ is a QPointer: it reads null once the window is destroyed, so deleting it is
    // harmless when no window was opened, and the next test's Open starts from null.
    delete window_;
    delete doubles_;
  }

  void theTabAfterTheChart();
  void whatItSays_data();
  void whatItSays();
  void aBirthNotComputed();

 private:
  frmResult* Open(const birth::Reading& reading);
  QWidget* ShowTab();

  platform::RecordingPlatform* doubles_ = nullptr;
  QPointer<frmResult> window_;
};

void TestPanchangaPage::initTestCase() {
  if (const QString code = qEnvironmentVariable("TAROVEL_TEST_LANGUAGE"); !code.isEmpty())
    QVERIFY(language::Install(code));
}

// Replaces any earlier window with one for `reading`. If the window does not become active, qFail
// records the failure, but the window is still returned.
frmResult* TestPanchangaPage::Open(const birth::Reading& reading) {
  delete window_;
  window_ = new frmResult(natal::Make(reading));
  if (!ShowActive(window_)) QTest::qFail("the window did not become active", __FILE__, __LINE__);
  return window_;
}

QWidget* TestPanchangaPage::ShowTab() {
  auto* tabs = window_->findChild<QTabWidget*>(QStringLiteral("SST"));
  // Selects the tab by index and then finds the page by name; the page's controls come into being
  // only when it is first shown.
  tabs->setCurrentIndex(frmResult::kPanchangaTab);
  auto* page = window_->findChild<QWidget*>(QStringLiteral("tabPanchanga"));
  // qWaitFor keeps processing events until the page is visible, or gives up after its default 5 s;
  // the page, which may be null, is returned either way.
  if (!QTest::qWaitFor([page] { return page && page->isVisible(); }))
    QTest::qFail("the Panchanga tab is not shown", __FILE__, __LINE__);
  return page;
}

// Right after the Chart tab, its controls made only when it is first shown.
void TestPanchangaPage::theTabAfterTheChart() {
  Open(birth::Calculate(ExampleOne(), kToday));
  CHILD(tabs, QTabWidget, window_, "SST");
  CHILD(page, QWidget, window_, "tabPanchanga");
  QCOMPARE(frmResult::kPanchangaTab, frmResult::kChartTab + 1);
  QVERIFY(tabs->widget(frmResult::kPanchangaTab)->isAncestorOf(page));
  QCOMPARE(tabs->tabText(frmResult::kPanchangaTab),
           Hindi() ? QString::fromUtf8("पंचांग") : QStringLiteral("Panchanga"));
  // Before the tab is shown, the Tithi label must not exist yet; this is the check that the page
  // is built on first show.
  QVERIFY(!page->findChild<QLabel*>(QStringLiteral("lblPanchangaTithi")));
  ShowTab();
  QVERIFY(page->findChild<QLabel*>(QStringLiteral("lblPanchangaTithi")));
}

// The seven parts and the note on the vara: New Delhi at noon, before
// sunrise, and Tromso in the midnight sun.
void TestPanchangaPage::whatItSays_data() {
  QTest::addColumn<birth::BirthTexts>("birth");
  // Each row holds eight texts: the seven parts in kParts order, then the vara note, which is
  // empty when no note is expected.
  QTest::addColumn<QStringList>("english");  // the seven parts, then the note on the vara
  QTest::addColumn<QStringList>("hindi");
  QTest::newRow("New Delhi at noon")
      << Birth("12", false)
      << QStringList{"Shanivara (Saturday)", "Krishna Ekadashi, from 1 Jan 11:06 to 2 Jan 13:20", "Swati, pada 4",
                     "Sukarma, from 31 Dec 12:21 to 1 Jan 12:38", "Bava, from 1 Jan 11:06 to 2 Jan 00:10", "07:14",
                     "17:35", ""}
      << QString::fromUtf8("शनिवार|कृष्ण पक्ष की एकादशी, 1 जनवरी 11:06 से 2 जनवरी 13:20 तक|स्वाति, पाद 4|"
                           "सुकर्मा, 31 दिसंबर 12:21 से 1 जनवरी 12:38 तक|बव, 1 जनवरी 11:06 से 2 जनवरी 00:10 तक|"
                           "07:14|17:35|")
             .split(u'|');
  QTest::newRow("before sunrise: the day before's vara")
      << Birth("5", false)
      << QStringList{"Shukravara (Friday)", "Krishna Dashami, from 31 Dec 09:15 to 1 Jan 11:05", "Swati, pada 2",
                     "Sukarma, from 31 Dec 12:21 to 1 Jan 12:38", "Vishti, from 31 Dec 22:07 to 1 Jan 11:05",
                     "07:14", "17:35",
                     "Born before sunrise (07:14): the Vedic day runs from sunrise to sunrise, so the vara is the "
                     "day before's."}
      << QString::fromUtf8("शुक्रवार|कृष्ण पक्ष की दशमी, 31 दिसंबर 09:15 से 1 जनवरी 11:05 तक|स्वाति, पाद 2|"
                           "सुकर्मा, 31 दिसंबर 12:21 से 1 जनवरी 12:38 तक|विष्टि, 31 दिसंबर 22:07 से 1 जनवरी 11:05 तक|"
                           "07:14|17:35|सूर्योदय (07:14) से पहले जन्म: वैदिक दिन सूर्योदय से सूर्योदय तक चलता है, "
                           "इसलिए वार पिछले दिन का है।")
             .split(u'|');
  const QString polarDay = QStringLiteral("none: the Sun stays above the horizon all day (polar day)");
  const QString hindiPolarDay = QString::fromUtf8("नहीं: सूर्य पूरे दिन क्षितिज के ऊपर रहता है (ध्रुवीय दिन)");
  QTest::newRow("the midnight sun: no sunrise")
      << Birth("12", true, 6, "21")
      << QStringList{"Budhavara (Wednesday)", "Krishna Panchami, from 21 Jun 09:25 to 22 Jun 11:26",
                     "Dhanistha, pada 1", "Vishkambha, from 21 Jun 07:55 to 22 Jun 08:36",
                     "Kaulava, from 21 Jun 09:25 to 21 Jun 22:28", polarDay, polarDay,
                     "There is no sunrise here on 21 Jun 2000, so the vara is that date's weekday."}
      << (QString::fromUtf8("बुधवार|कृष्ण पक्ष की पंचमी, 21 जून 09:25 से 22 जून 11:26 तक|धनिष्ठा, पाद 1|"
                            "विष्कम्भ, 21 जून 07:55 से 22 जून 08:36 तक|कौलव, 21 जून 09:25 से 21 जून 22:28 तक|")
              .split(u'|')
              .mid(0, 5)
          << hindiPolarDay << hindiPolarDay
          << QString::fromUtf8("21 जून 2000 को यहाँ सूर्योदय नहीं हुआ, इसलिए वार उसी दिनांक का लिया गया है।"));
}

void TestPanchangaPage::whatItSays() {
  QFETCH(birth::BirthTexts, birth);
  QFETCH(QStringList, english);
  QFETCH(QStringList, hindi);
  const QStringList& expected = Hindi() ? hindi : english;
  const QStringList captions = Hindi() ? QString::fromUtf8("वार|तिथि|नक्षत्र|योग|करण|सूर्योदय|सूर्यास्त").split(u'|')
                                       : QStringList{"Vara", "Tithi", "Nakshatra", "Yoga", "Karana", "Sunrise",
                                                     "Sunset"};
  Open(birth::Calculate(birth, kToday));
  QWidget* page = ShowTab();
  QVERIFY(page);
  for (int i = 0; i < 7; ++i) {
    // Labels are found by name: for example "lblPanchangaVara", with "lblPanchangaVaraCaption" for
    // its caption.
    const QString name = QStringLiteral("lblPanchanga") + QLatin1String(kParts[i]);
    CHILD(value, QLabel, page, qPrintable(name));
    CHILD(caption, QLabel, page, qPrintable(name + QStringLiteral("Caption")));
    QVERIFY(value->isVisible());
    QCOMPARE(caption->text(), captions[i]);
    QCOMPARE(value->text(), expected[i]);
    // The accessible name joins caption and value, for example "Vara: Shanivara (Saturday)".
    QCOMPARE(value->accessibleName(), captions[i] + QStringLiteral(": ") + expected[i]);
  }
  CHILD(note, QLabel, page, "lblVaraNote");
  QCOMPARE(note->text(), expected[7]);
  // The note is shown only when there is something to say, as in the before-sunrise and polar
  // rows.
  QCOMPARE(note->isVisible(), !expected[7].isEmpty());
  CHILD(times, QLabel, page, "lblPanchangaNote");
  // Only checks that this note is shown and has some text; its wording is not compared.
  QVERIFY(times->isVisible() && !times->text().isEmpty());
}

// A window opened before any birth was computed says so.
void TestPanchangaPage::aBirthNotComputed() {
  // A default Reading stands for a birth that was never computed: the shown page carries the
  // unavailable label and never builds the part labels.
  Open(birth::Reading{});
  QWidget* page = ShowTab();
  QVERIFY(page);
  CHILD(note, QLabel, page, "lblPanchangaUnavailable");
  QVERIFY(note->isVisible());
  QVERIFY(!page->findChild<QLabel*>(QStringLiteral("lblPanchangaTithi")));
}

// QTEST_MAIN builds the application and runs each private slot; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestPanchangaPage)
#include "test_panchangaPage.moc"
