// The page links and the about box.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/RecordingPlatform.h"
#include "shell/frmAbout.h"
#include "widgets/modHelp.h"
#include "GuiSupport.h"

class TestShell : public QObject {
  Q_OBJECT

 private slots:
  void pageOperationsOpenOnePageEach_data();
  void pageOperationsOpenOnePageEach();
  void aboutBoxContents();
  void aboutBoxLinksStayOpen_data();
  void aboutBoxLinksStayOpen();
  void aboutBoxOkCloses();
};

using PageOperation = void (*)();
Q_DECLARE_METATYPE(PageOperation)

void TestShell::pageOperationsOpenOnePageEach_data() {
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

void TestShell::pageOperationsOpenOnePageEach() {
  QFETCH(PageOperation, operation);
  QFETCH(QString, address);
  QCOMPARE(widgets::PageAddress(QString::fromLatin1(QTest::currentDataTag())), address);
  platform::RecordingPlatform doubles;
  operation();
  QCOMPARE(doubles.browser.opened.size(), std::size_t{1});
  QCOMPARE(doubles.browser.opened[0].toString(QUrl::FullyEncoded), address);
  // A browser that fails to start is not reported.
  doubles.browser.succeeds = false;
  operation();
  QVERIFY(doubles.messages.shown.empty());
}

void TestShell::aboutBoxContents() {
  platform::RecordingPlatform doubles;
  frmAbout about;
  QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
  QCOMPARE(about.windowTitle(), QStringLiteral("Tarovel Rorud Uvovaravi v2.05"));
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
  QCOMPARE(title->text(), QStringLiteral("Tarovel Rorud Uvovaravi v2.05"));
  QCOMPARE(Line1->frameShape(), QFrame::HLine);
  QVERIFY2(description->text().size() >= 400 && description->text().size() <= 480, qPrintable(description->text()));
  for (const char* word : {"Vedic ascendant", "Vedic astrology", "characteristics", "Rashi", "positive", "negative"})
    QVERIFY2(description->text().contains(QLatin1String(word)), word);
  QCOMPARE(business->text(),
           QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                          "online. Get this software fully branded for your website."));
  QCOMPARE(coBrandLink->text(), QStringLiteral("Click here for more details"));
  QCOMPARE(coBrandLink->cursor().shape(), Qt::PointingHandCursor);
  QCOMPARE(homePageLink->cursor().shape(), Qt::PointingHandCursor);
  QCOMPARE(okButton->text(), QStringLiteral("OK"));
  // The licence, and the credit the atlas's data asks for.
  CHILD(licenceLabel, QLabel, &about, "lblLicence");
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

void TestShell::aboutBoxLinksStayOpen() {
  QFETCH(QString, link);
  QFETCH(QString, page);
  platform::RecordingPlatform doubles;
  frmAbout about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  CHILD(label, QLabel, &about, link.toLatin1().constData());
  QTest::mouseClick(label, Qt::LeftButton);
  QCOMPARE(doubles.browser.opened.size(), std::size_t{1});
  QCOMPARE(doubles.browser.opened[0], QUrl(widgets::PageAddress(page)));
  QVERIFY(about.isVisible());
}

void TestShell::aboutBoxOkCloses() {
  platform::RecordingPlatform doubles;
  frmAbout about;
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
  QVERIFY(doubles.browser.opened.empty());
}

QTEST_MAIN(TestShell)
#include "test_shell.moc"
