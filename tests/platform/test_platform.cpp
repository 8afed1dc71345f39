#include <QUrlQuery>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <thread>

#include "platform/QtPlatform.h"
#include "platform/RecordingPlatform.h"
#include "platform/SearchPageLauncher.h"

using platform::SearchPageLauncher;

namespace {
const QString kPage = QStringLiteral("https://www.example.com/dir/ssd.php?page=home-page");
}

class TestPlatform : public QObject {
  Q_OBJECT

 private slots:
  void searchAddressKeepsPhraseWhole_data();
  void searchAddressKeepsPhraseWhole();
  void searchAddressOnAddressWithoutQuery();
  void unusableAddressesOpenNothing();
  void launcherOpensThroughInstalledBrowser();
  void scopedPlatformRestoresPrevious();
  void suggestedFileNames_data();
  void suggestedFileNames();
  void filesPassToTheCopyThatRuns();
};

void TestPlatform::searchAddressKeepsPhraseWhole_data() {
  QTest::addColumn<QString>("phrase");
  QTest::newRow("plain") << QStringLiteral("Pune Maharashtra India Latitude Longitude");
  QTest::newRow("leading blanks") << QStringLiteral("   Pune  India ");
  QTest::newRow("ampersand") << QStringLiteral("Trinidad & Tobago");
  QTest::newRow("hash") << QStringLiteral("Lot #5");
  QTest::newRow("plus") << QStringLiteral("a+b c");
  QTest::newRow("equals") << QStringLiteral("x=1");
  QTest::newRow("injected page") << QStringLiteral("x&page=donate#top");
  QTest::newRow("percent") << QStringLiteral("100% 20%20");
  QTest::newRow("slash question") << QStringLiteral("a/b?c");
  QTest::newRow("non-ASCII") << QStringLiteral(u"São Paulo Zürich पुणे");
  QTest::newRow("quotes and brackets") << QStringLiteral("\"x\" <y> [z] {w} 'v'");
  QTest::newRow("empty") << QString();
}

void TestPlatform::searchAddressKeepsPhraseWhole() {
  QFETCH(QString, phrase);
  const QUrl address = SearchPageLauncher::SearchAddress(phrase, kPage);
  QVERIFY(address.isValid());

  // The rest of the address is as given.
  QCOMPARE(address.scheme(), QStringLiteral("https"));
  QCOMPARE(address.host(), QStringLiteral("www.example.com"));
  QCOMPARE(address.path(), QStringLiteral("/dir/ssd.php"));
  QVERIFY(!address.hasFragment());
  const QUrlQuery query(address);
  QCOMPARE(query.allQueryItemValues(QStringLiteral("page")), QStringList{QStringLiteral("home-page")});
  QCOMPARE(query.queryItems().size(), 2);

  // The phrase survives the trip to text and back, as the browser gets it.
  const QUrl reparsed = QUrl::fromEncoded(address.toEncoded(), QUrl::StrictMode);
  QCOMPARE(QUrlQuery(reparsed).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), phrase);
  QCOMPARE(QUrlQuery(reparsed).queryItems().size(), 2);

  // Servers read "+" as a blank, so the encoded text must carry none of its own.
  const QByteArray encodedQuery = reparsed.query(QUrl::FullyEncoded).toLatin1();
  QVERIFY2(!encodedQuery.contains('+') && !encodedQuery.contains(' '), encodedQuery.constData());
}

void TestPlatform::searchAddressOnAddressWithoutQuery() {
  const QUrl address = SearchPageLauncher::SearchAddress(QStringLiteral("a b"), QStringLiteral("http://h.example/s#part"));
  QCOMPARE(address.toString(QUrl::FullyEncoded), QStringLiteral("http://h.example/s?q=a%20b#part"));
}

void TestPlatform::unusableAddressesOpenNothing() {
  platform::RecordingPlatform doubles;
  for (const QString& page : {QString(), QStringLiteral("not an address"), QStringLiteral("file:///etc/passwd"),
                              QStringLiteral("https://")}) {
    QVERIFY2(SearchPageLauncher::SearchAddress(QStringLiteral("x"), page).isEmpty(), qPrintable(page));
    QVERIFY(!SearchPageLauncher().OpenSearchPage(QStringLiteral("x"), page));
  }
  QVERIFY(doubles.browser.opened.empty());
}

void TestPlatform::launcherOpensThroughInstalledBrowser() {
  platform::RecordingPlatform doubles;
  QVERIFY(SearchPageLauncher().OpenSearchPage(QStringLiteral("a&b"), kPage));
  QCOMPARE(doubles.browser.opened.size(), std::size_t{1});
  QCOMPARE(doubles.browser.opened[0], SearchPageLauncher::SearchAddress(QStringLiteral("a&b"), kPage));

  doubles.browser.succeeds = false;
  QVERIFY(!SearchPageLauncher().OpenSearchPage(QStringLiteral("a"), kPage));
}

// The name a save dialog offers: the person's name as a file name, never a path.
void TestPlatform::suggestedFileNames_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("file");
  QTest::newRow("a name") << "Asha" << "Asha.ved";
  QTest::newRow("blanks around") << "  Asha Rao " << "Asha Rao.ved";
  QTest::newRow("a slash is no folder") << "../../etc/passwd" << "_.._etc_passwd.ved";
  QTest::newRow("no dot file") << ".hidden" << "hidden.ved";
  QTest::newRow("a line break") << "X\nY" << "X_Y.ved";
  QTest::newRow("accents stay") << "Zoë" << "Zoë.ved";
  QTest::newRow("nothing left") << " . " << "";
}

void TestPlatform::suggestedFileNames() {
  QFETCH(QString, name);
  QFETCH(QString, file);
  QCOMPARE(platform::SuggestedFileName(name, QStringLiteral("ved")), file);
}

void TestPlatform::scopedPlatformRestoresPrevious() {
  const platform::Platform real = platform::Current();
  {
    platform::RecordingPlatform outer;
    platform::RecordingBrowser innerBrowser;
    {
      // Only the browser is replaced; the rest stays as installed.
      platform::ScopedPlatform inner({nullptr, &innerBrowser, nullptr});
      QCOMPARE(platform::Current().browser, &innerBrowser);
      QCOMPARE(platform::Current().messages, &outer.messages);
      platform::OpenWebPage(QUrl(QStringLiteral("https://example.com/")));
      QVERIFY(platform::AskYesNo(nullptr, QStringLiteral("q?")) == false);  // no answers queued: No
    }
    QCOMPARE(platform::Current().browser, &outer.browser);
    QCOMPARE(innerBrowser.opened.size(), std::size_t{1});
    QVERIFY(outer.browser.opened.empty());
    QCOMPARE(outer.messages.shown.size(), std::size_t{1});
    QVERIFY(outer.messages.shown[0].question);
  }
  QCOMPARE(platform::Current().messages, real.messages);
  QCOMPARE(platform::Current().browser, real.browser);
  QCOMPARE(platform::Current().clock, real.clock);
}

// The copy that holds the lock listens beside it; what arrives in pieces, too
// long or from a caller that gives up must neither be lost nor stop it, and
// a path comes through byte for byte, whatever bytes it holds.
void TestPlatform::filesPassToTheCopyThatRuns() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  qputenv("TAROVEL_LOCK_DIR", QFile::encodeName(dir.path()));
  QByteArrayList received;
  platform::QtInstanceGuard running;
  QVERIFY(!running.AnotherCopyRunning());
  running.ReceivePassedFiles([&received](const QByteArray& path) { received.append(path); });

  const QString socketPath = dir.filePath(QStringLiteral("tarovel-rorud-uvovaravi-%1.socket").arg(::geteuid()));
  struct stat info {};
  QVERIFY(::stat(QFile::encodeName(socketPath).constData(), &info) == 0);
  QCOMPARE(info.st_mode & 0777, 0600u);  // the user's alone

  const auto connectRaw = [&socketPath] {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? fd : -1;
  };
  const auto readAll = [](int fd, QByteArray& into) {
    char buffer[256];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) into.append(buffer, n);
    return n == 0;  // closed by the other end
  };

  // Two paths, the second split across sends: each is answered and handed on.
  const int caller = connectRaw();
  QVERIFY(caller >= 0);
  QVERIFY(::send(caller, "/a/one.ved\0/a/tw", 16, 0) == 16);
  QTRY_COMPARE(received, QByteArrayList{"/a/one.ved"});
  QVERIFY(::send(caller, "o.ved\0", 6, 0) == 6);
  QByteArray answers;
  QTRY_VERIFY((readAll(caller, answers), answers == "received\nreceived\n"));
  QCOMPARE(received, (QByteArrayList{"/a/one.ved", "/a/two.ved"}));
  ::close(caller);

  // A line that never ends is cut off, handing nothing on.
  const int flooding = connectRaw();
  QVERIFY(flooding >= 0);
  const QByteArray flood(100 * 1024, 'x');
  qsizetype sent = 0;
  QByteArray nothing;
  bool closed = false;
  QTRY_VERIFY_WITH_TIMEOUT(([&] {
                             const ssize_t n = ::send(flooding, flood.constData() + sent, size_t(flood.size() - sent),
                                                      MSG_NOSIGNAL);
                             if (n > 0) sent += n;
                             closed = closed || readAll(flooding, nothing) || (n < 0 && errno == EPIPE);
                             return closed;
                           }()),
                           10000);
  ::close(flooding);
  QVERIFY(nothing.isEmpty());
  QCOMPARE(received.size(), 2);

  // A second copy passing its file the usual way still gets through, with a
  // newline and bytes that are not UTF-8 in its name.
  const QByteArray odd("/b/line\nbreak/caf\xe9 \xc3\xbc.ved");
  bool passed = false;
  std::thread second([&passed, &odd] { passed = platform::QtInstanceGuard().PassToRunningCopy(odd); });
  QTRY_COMPARE(received.size(), 3);
  second.join();
  QVERIFY(passed);
  QCOMPARE(received.last(), odd);
  qunsetenv("TAROVEL_LOCK_DIR");
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
