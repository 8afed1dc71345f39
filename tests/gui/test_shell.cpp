// The page links, the about box, how a link and a plain label measure, and
// the steps a window skips when they fail.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/Ephemeris.h"
#include "platform/RecordingPlatform.h"
#include "shell/frmAbout.h"
#include "widgets/LinkLabel.h"
#include "widgets/PlainLabel.h"
#include "widgets/ProductText.h"
#include "widgets/SkipAndContinue.h"
#include "widgets/WebPages.h"
#include "GuiSupport.h"

#include <functional>
#include <stdexcept>

// Qt Test runs each private slot as a test; a slot ending in _data fills a table whose rows the
// slot of the same name without the suffix runs once each, fetching the columns with QFETCH.
class TestShell : public QObject {
  Q_OBJECT

 private slots:
  void pageOperationsOpenOnePageEach_data();
  void pageOperationsOpenOnePageEach();
  void aboutBoxContents();
  void aboutBoxLinksStayOpen_data();
  void aboutBoxLinksStayOpen();
  void aboutBoxOkCloses();
  void aLinkMeasuresAsItsLabel_data();
  void aLinkMeasuresAsItsLabel();
  void aPlainLabelMeasuresAsQLabel_data();
  void aPlainLabelMeasuresAsQLabel();
  void skippedStepsAreLoggedUnlessTheEngineFaulted();
};

using PageOperation = void (*)();
// Registering the function-pointer type lets addColumn and QFETCH store it in a data row; the two
// std::function aliases below are registered for the same reason.
Q_DECLARE_METATYPE(PageOperation)
using LinkChange = std::function<void(LinkLabel&)>;
Q_DECLARE_METATYPE(LinkChange)
using LabelSetUp = std::function<void(QLabel&)>;
Q_DECLARE_METATYPE(LabelSetUp)

void TestShell::pageOperationsOpenOnePageEach_data() {
  // Each row pairs a page operation with the address it must open; the row's tag is also the page
  // name handed to PageAddress in the test, so a tag must equal the address's final part.
  QTest::addColumn<PageOperation>("operation");
  QTest::addColumn<QString>("address");
  const QString base = QStringLiteral("https://www.tarovel-uvovaravi.com/tarovel-free-vedic-ascendant/ssd.php?page=");
  QTest::newRow("help-web-page") << &widgets::OpenHelpWebPage << base + "help-web-page";
  QTest::newRow("home-page") << &widgets::OpenHomePage << base + "home-page";
  QTest::newRow("download-web-page") << &widgets::OpenDownloadWebPage << base + "download-web-page";
  QTest::newRow("donate") << &widgets::OpenDonatePage << base + "donate";
  QTest::newRow("fully-branded") << &widgets::OpenFullyBrandedPage << base + "fully-branded";
  QTest::newRow("co-brand") << &widgets::OpenCoBrandPage << base + "co-brand";
  QTest::newRow("corvanesoftwares") << &widgets::OpenCorvaneSoftwaresPage << base + "corvanesoftwares";
}

// Each operation is checked twice: once with a working browser for the exact address, once with a
// failing one for silence.
void TestShell::pageOperationsOpenOnePageEach() {
  QFETCH(PageOperation, operation);
  QFETCH(QString, address);
  // Because the tag is the page name, this ties PageAddress to the same address the row lists, so
  // both stay in step.
  QCOMPARE(widgets::PageAddress(QString::fromLatin1(QTest::currentDataTag())), address);
  // The recording doubles are created before the operation runs, so the browser open lands in
  // doubles.browser.opened instead of a real browser.
  platform::RecordingPlatform doubles;
  operation();
  // Exactly one open per call; comparing the fully encoded string checks that the address reaches
  // the browser unchanged by URL encoding.
  QCOMPARE(doubles.browser.opened.size(), std::size_t{1});
  QCOMPARE(doubles.browser.opened[0].toString(QUrl::FullyEncoded), address);
  // A browser that fails to start is not reported.
  doubles.browser.succeeds = false;
  // Same operation again, now after succeeds was set false, so only the message list is checked,
  // not another open.
  operation();
  QVERIFY(doubles.messages.shown.empty());
}

void TestShell::aboutBoxContents() {
  platform::RecordingPlatform doubles;
  frmAbout about;
  QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
  QCOMPARE(about.windowTitle(), kCaption);
  QVERIFY(about.isModal());
  QCOMPARE(about.font().family(), QStringLiteral("Verdana"));  // the request; the face may fall back

  CHILD(productPicture, QLabel, &about, "Picture1");
  CHILD(title, QLabel, &about, "Label2");
  CHILD(Line1, QFrame, &about, "Line1");
  CHILD(description, QLabel, &about, "Label1");
  CHILD(business, QLabel, &about, "Label3");
  CHILD(coBrandLink, QLabel, &about, "lblCoBrand");
  CHILD(homePageLink, QLabel, &about, "lblHomePage");
  CHILD(okButton, QPushButton, &about, "cmdOK");
  QVERIFY(!productPicture->pixmap().isNull());
  QCOMPARE(title->text(), kCaption);
  QCOMPARE(Line1->frameShape(), QFrame::HLine);
  // The description is bounded, not compared word for word: any text from 400 to 480 characters
  // passes if it keeps the words listed below, and the failure message shows the text.
  QVERIFY2(description->text().size() >= 400 && description->text().size() <= 480, qPrintable(description->text()));
  for (const char* word : {"Vedic ascendant", "Vedic astrology", "characteristics", "Rashi", "positive", "negative"})
    QVERIFY2(description->text().contains(QLatin1String(word)), word);
  QCOMPARE(business->text(),
           QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                          "online. Get this software fully branded for your website."));
  QCOMPARE(coBrandLink->text(), QStringLiteral("Click here for more details"));
  // Both links must show a pointing hand, the only sign that these plain labels can be clicked.
  QCOMPARE(coBrandLink->cursor().shape(), Qt::PointingHandCursor);
  QCOMPARE(homePageLink->cursor().shape(), Qt::PointingHandCursor);
  QCOMPARE(okButton->text(), QStringLiteral("OK"));
  // The licence, and the credit the atlas's data asks for.
  CHILD(licenceLabel, QLabel, &about, "lblLicence");
  // Each phrase is checked on its own, so a failure names the missing one.
  for (const char* words : {"GNU General Public License, version 3", "GeoNames", "CC BY 4.0", "Swiss Ephemeris",
                            "GNU Affero General Public License"})
    QVERIFY2(licenceLabel->text().contains(QLatin1String(words)), words);
}

void TestShell::aboutBoxLinksStayOpen_data() {
  QTest::addColumn<QString>("link");
  QTest::addColumn<QString>("page");
  QTest::newRow("lblCoBrand") << "lblCoBrand" << "fully-branded";
  QTest::newRow("lblHomePage") << "lblHomePage" << "home-page";
}

// Clicking a link must open its page once and leave the box open; the rows pair each label's
// object name with its page name.
void TestShell::aboutBoxLinksStayOpen() {
  QFETCH(QString, link);
  QFETCH(QString, page);
  platform::RecordingPlatform doubles;
  frmAbout about;
  about.show();
  // Waits until the box is on screen, so the simulated click below reaches a shown label.
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  CHILD(label, QLabel, &about, link.toLatin1().constData());
  QTest::mouseClick(label, Qt::LeftButton);
  QCOMPARE(doubles.browser.opened.size(), std::size_t{1});
  // The address is built from the page name through PageAddress and compared as a QUrl.
  QCOMPARE(doubles.browser.opened[0], QUrl(widgets::PageAddress(page)));
  QVERIFY(about.isVisible());
}

// exec blocks in the dialog's own loop until it closes, so the OK click is set up beforehand in
// the callback given to WhenModalShows.
void TestShell::aboutBoxOkCloses() {
  platform::RecordingPlatform doubles;
  frmAbout about;
  // Starting at -1, which is not QDialog::Accepted, keeps the test from passing if exec's result
  // is never stored.
  int result = -1;
  WhenModalShows([&](QWidget* modal) {
    QCOMPARE(modal, &about);
    auto* ok = modal->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  result = about.exec();
  QCOMPARE(result, int(QDialog::Accepted));
  QVERIFY(!about.isVisible());
  // Closing with OK must open no page.
  QVERIFY(doubles.browser.opened.empty());
}

namespace {

// A plain global because the handler below is a lambda without captures, which is what lets it
// convert to the QtMessageHandler function pointer; it cannot reach a local list.
QStringList gWarnings;

// The warnings `run` logs.
template <class Run>
QStringList WarningsOf(Run run) {
  // Cleared on each call, so each result holds only that run's warnings; messages of other types
  // are dropped, not passed to the previous handler.
  gWarnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) gWarnings << text;
  });
  run();
  // The previous handler is put back before returning, so later tests log as usual.
  qInstallMessageHandler(previous);
  return gWarnings;
}

}  // namespace

// A link measures its text once and remembers the sizes it gave; whatever
// changes after, its heights and its least size are the label's own as
// QLabel measures them afresh.
void TestShell::aLinkMeasuresAsItsLabel_data() {
  QTest::addColumn<LinkChange>("change");
  // Doubling the text, e.g. "Go" into "Go Go", lengthens it enough to change a wrapped height.
  QTest::newRow("text") << LinkChange([](LinkLabel& l) { l.setText(l.text() + QLatin1Char(' ') + l.text()); });
  QTest::newRow("font") << LinkChange([](LinkLabel& l) {
    QFont larger = l.font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    l.setFont(larger);
  });
  // Margin, indent, contents margins and frame each change the room left for text, so heights must
  // be measured again.
  QTest::newRow("margin") << LinkChange([](LinkLabel& l) { l.setMargin(30); });
  QTest::newRow("indent") << LinkChange([](LinkLabel& l) { l.setIndent(60); });
  QTest::newRow("contents margins") << LinkChange([](LinkLabel& l) { l.setContentsMargins(20, 15, 20, 15); });
  QTest::newRow("frame") << LinkChange([](LinkLabel& l) {
    l.setFrameStyle(QFrame::Box | QFrame::Plain);
    l.setLineWidth(9);
  });
  QTest::newRow("no wrapping") << LinkChange([](LinkLabel& l) { l.setWordWrap(false); });
  QTest::newRow("not followable") << LinkChange([](LinkLabel& l) { l.setKeyboardFollowable(false); });
}

void TestShell::aLinkMeasuresAsItsLabel() {
  QFETCH(LinkChange, change);
  LinkLabel link(widgets::FullBrandPromotion());
  link.setWordWrap(true);
  const int widths[] = {90, 600};  // as many as it remembers
  QList<int> before;
  // Asking at both widths before the change fills what the link remembers, so the asks after the
  // change show whether those remembered sizes were dropped.
  for (int width : widths) before << link.heightForWidth(width);
  change(link);
  QList<int> after;
  for (int width : widths) {
    after << link.heightForWidth(width);
    // Calling QLabel::heightForWidth by qualified name skips LinkLabel's override and gives
    // QLabel's own fresh answer as the reference.
    QCOMPARE(after.back(), link.QLabel::heightForWidth(width));
  }
  // Guards each row: if a change altered no height, stale remembered sizes would still match and
  // the test would prove nothing.
  QVERIFY2(after != before, "the change should change a height");
  QCOMPARE(link.minimumSizeHint(), link.QLabel::minimumSizeHint());
}

// A plain label shapes its text once and lays its lines out again for each
// width; it asks for every size a QLabel of the same text and settings asks.
void TestShell::aPlainLabelMeasuresAsQLabel_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<LabelSetUp>("setUp");
  // asIs keeps the defaults; wrapped turns on word wrap, which makes the height depend on the
  // width asked.
  const LabelSetUp asIs = [](QLabel&) {};
  const LabelSetUp wrapped = [](QLabel& l) { l.setWordWrap(true); };
  const QString hindi = QStringLiteral(
      "घर से व्यवसाय का अवसर। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन पैसे कमाएँ। यह सॉफ़्टवेयर पूरी "
      "तरह अपनी वेबसाइट के ब्रांड के साथ पाएँ। अधिक जानकारी के लिए यहाँ क्लिक करें।");
  QTest::newRow("caption") << QStringLiteral("Date of Birth") << asIs;
  QTest::newRow("Hindi caption") << QStringLiteral("जन्म दिनांक") << asIs;
  QTest::newRow("Hindi paragraph") << hindi << wrapped;
  QTest::newRow("paragraph") << widgets::FullBrandPromotion() << wrapped;
  QTest::newRow("scripts mixed") << QStringLiteral("Tarovel Rorud Uvovaravi: आपका वैदिक लग्न, 1901 से 2050") << wrapped;
  QTest::newRow("trailing blanks") << QStringLiteral("  Name   ") << asIs;
  QTest::newRow("trailing blanks, wrapped") << QStringLiteral("  नाम और   पता   ") << wrapped;
  QTest::newRow("a word too long for its room")
      << QStringLiteral("Uvovaravi-Uvovaravi-Uvovaravi-Uvovaravi-Uvovaravi later") << wrapped;
  QTest::newRow("empty") << QString() << asIs;
  QTest::newRow("right and bottom") << hindi << LabelSetUp([](QLabel& l) {
    l.setWordWrap(true);
    l.setAlignment(Qt::AlignRight | Qt::AlignBottom);
  });
  QTest::newRow("centred, with room around") << widgets::FullBrandPromotion() << LabelSetUp([](QLabel& l) {
    l.setWordWrap(true);
    l.setAlignment(Qt::AlignCenter);
    l.setMargin(6);
    l.setContentsMargins(2, 1, 2, 1);
  });
  QTest::newRow("framed, indented") << QStringLiteral("HH:MM:SS") << LabelSetUp([](QLabel& l) {
    l.setFrameStyle(QFrame::Box | QFrame::Plain);
    l.setLineWidth(3);
    l.setIndent(-1);
  });
  QTest::newRow("least width") << QStringLiteral("देश") << LabelSetUp([](QLabel& l) { l.setMinimumWidth(90); });
  QTest::newRow("a mnemonic") << QStringLiteral("&Name") << LabelSetUp([](QLabel& l) { l.setBuddy(new QLineEdit(&l)); });
  QTest::newRow("a tab and a line break") << QStringLiteral("Name\tDate\nजन्म समय") << wrapped;
  QTest::newRow("right to left") << QStringLiteral("Name שם नाम") << wrapped;
}

void TestShell::aPlainLabelMeasuresAsQLabel() {
  QFETCH(QString, text);
  QFETCH(LabelSetUp, setUp);
  PlainLabel plain(text);
  QLabel label(text);
  // The reference QLabel is held to plain text, so any markup-like text in a row is not read as
  // rich text by one label alone.
  label.setTextFormat(Qt::PlainText);
  // The same set-up runs on both labels, so any size difference comes from the measuring itself.
  setUp(plain);
  setUp(label);
  QCOMPARE(plain.sizeHint(), label.sizeHint());
  QCOMPARE(plain.minimumSizeHint(), label.minimumSizeHint());
  // Besides ordinary widths, -1, 0, a very narrow and a very wide one are tried; the failure
  // message shows the width and both heights.
  for (int width : {-1, 0, 25, 60, 150, 333, 700, 5000})
    QVERIFY2(plain.heightForWidth(width) == label.heightForWidth(width),
             qPrintable(QStringLiteral("at %1: %2, QLabel %3")
                            .arg(width)
                            .arg(plain.heightForWidth(width))
                            .arg(label.heightForWidth(width))));
}

// An EngineFault thrown inside SkipAndContinue must pass without a warning and not stop the next
// step; any other exception must give exactly one warning carrying its text.
void TestShell::skippedStepsAreLoggedUnlessTheEngineFaulted() {
  bool nextRan = false;
  const QStringList quiet = WarningsOf([&] {
    widgets::SkipAndContinue([] { throw engine::EngineFault("Overflow"); });
    widgets::SkipAndContinue([&] { nextRan = true; });
  });
  QVERIFY2(quiet.isEmpty(), qPrintable(quiet.join(u'\n')));
  // nextRan shows the first throw did not escape the first call.
  QVERIFY(nextRan);

  const QStringList logged = WarningsOf([] {
    widgets::SkipAndContinue([] { throw std::out_of_range("row 12 of 10"); });
  });
  QCOMPARE(logged.size(), 1);
  // The warning must carry the exception's own message, here "row 12 of 10".
  QVERIFY2(logged[0].contains(QLatin1String("row 12 of 10")), qPrintable(logged[0]));
}

QTEST_MAIN(TestShell)
#include "test_shell.moc"
