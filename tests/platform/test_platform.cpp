#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QUrlQuery>
#include <QtTest>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "platform/QtPlatform.h"
#include "platform/RecordingPlatform.h"
#include "platform/SearchPageLauncher.h"
#include "FileFaults.h"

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
  void shownNames_data();
  void shownNames();
  void messagesArePlainText();
  void filesPassToTheCopyThatRuns();
  void settingsFilesOfOthers_data();
  void settingsFilesOfOthers();
  void previewWithoutAPrinter();
  void aFileWithoutRoomIsDeclined();
  void idleAndCrowdingCallersAreCut();
  void outOfDescriptorsTheListenerWaits();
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
  QTest::newRow("a mark that turns the text") << QString::fromUtf8("Asha\u202Eved.exe") << "Asha_ved.exe.ved";
  QTest::newRow("a line separator") << QString::fromUtf8("Asha\u2028Rao") << "Asha_Rao.ved";
  QTest::newRow("accents stay") << "Zoë" << "Zoë.ved";
  QTest::newRow("nothing left") << " . " << "";
}

void TestPlatform::suggestedFileNames() {
  QFETCH(QString, name);
  QFETCH(QString, file);
  QCOMPARE(platform::SuggestedFileName(name, QStringLiteral("ved")), file);
}

// A file's name as a person reads it: what would break its line or turn the
// direction of its text shows as U+FFFD, everything else as it is.
void TestPlatform::shownNames_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("shown");
  QTest::newRow("plain") << "asha.ved" << "asha.ved";
  const QString joined = QString::fromUtf8("क्\u200Dष.ved");
  QTest::newRow("Devanagari with its joiner") << joined << joined;
  QTest::newRow("a line break") << "a\nb.ved" << "a\uFFFDb.ved";
  QTest::newRow("a tab") << "a\tb.ved" << "a\uFFFDb.ved";
  QTest::newRow("DEL") << "a\x7f.ved" << "a\uFFFD.ved";
  QTest::newRow("a C1 control") << QStringLiteral("a\u009b.ved") << "a\uFFFD.ved";
  QTest::newRow("a line separator") << "a\u2028b.ved" << "a\uFFFDb.ved";
  QTest::newRow("a paragraph separator") << "a\u2029b.ved" << "a\uFFFDb.ved";
  for (const char16_t mark : {u'\u061C', u'\u200E', u'\u200F', u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E',
                              u'\u2066', u'\u2067', u'\u2068', u'\u2069'})
    QTest::addRow("U+%04X", unsigned(mark)) << QString(QChar(mark)) + QStringLiteral("dev.exe.ved")
                                            << QStringLiteral("\uFFFDdev.exe.ved");
}

void TestPlatform::shownNames() {
  QFETCH(QString, name);
  QFETCH(QString, shown);
  QCOMPARE(platform::ShownName(name), shown);
}

// A message shows its text as written: a file's name that looks like markup
// ("<b>x</b>.ved") is never read as markup.
void TestPlatform::messagesArePlainText() {
  for (const bool question : {false, true}) {
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&format] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        format = box->textFormat();
        box->close();
      }
    });
    const QString text = QStringLiteral("Unable to open \"<b>x</b>.ved\": No such file or directory.");
    platform::QtMessageBoxes boxes;
    if (question)
      boxes.Ask(nullptr, text);
    else
      boxes.Show(nullptr, text, platform::MessageIcon::Stop);
    QCOMPARE(format, Qt::PlainText);
  }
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

namespace {

// The listening end of a copy that runs, in a lock folder of its own, and
// callers that speak to it directly.
class Listening {
 public:
  Listening() {
    qputenv("TAROVEL_LOCK_DIR", QFile::encodeName(dir_.path()));
    running_.AnotherCopyRunning();
    running_.ReceivePassedFiles({[this] { return room; }, [this](const QByteArray& path) { received.append(path); }});
  }
  ~Listening() {
    for (const int fd : callers_) ::close(fd);
    qunsetenv("TAROVEL_LOCK_DIR");
  }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

  QByteArray SocketPath() const {
    return QFile::encodeName(dir_.filePath(QStringLiteral("tarovel-rorud-uvovaravi-%1.socket").arg(::geteuid())));
  }

  // A connected caller, or -1; waits (running events) while the queue of
  // callers is full.
  int Connect() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = SocketPath();
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    for (int tries = 0; tries < 1000; ++tries) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
      if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        callers_.push_back(fd);
        return fd;
      }
      ::close(fd);
      if (errno != EAGAIN) return -1;
      QTest::qWait(1);
    }
    return -1;
  }

  void HangUp(int fd) {
    callers_.erase(std::find(callers_.begin(), callers_.end(), fd));
    ::close(fd);
  }

  QByteArrayList received;
  bool room = true;  // for another file to open

 private:
  QTemporaryDir dir_;
  platform::QtInstanceGuard running_;
  std::vector<int> callers_;
};

// Reads what has come; true once the other end has closed.
bool ReadAll(int fd, QByteArray& into) {
  char buffer[256];
  ssize_t n;
  while ((n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) into.append(buffer, n);
  return n == 0;
}

bool ClosedByTheOtherEnd(int fd) {
  QByteArray ignored;
  return ReadAll(fd, ignored);
}

// What a second copy does: hands the path over, from a thread of its own
// while this one runs the listener's events.
bool PassedByAnotherCopy(const Listening& listening, const QByteArray& path) {
  bool passed = false;
  const qsizetype before = listening.received.size();
  std::thread second([&passed, &path] {
    std::string whyNot;
    passed = platform::QtInstanceGuard().PassToRunningCopy(path, whyNot);
  });
  const bool arrived = QTest::qWaitFor([&] { return listening.received.size() > before; }, 10000);
  second.join();
  return passed && arrived && listening.received.last() == path;
}

double ProcessorSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

}  // namespace

// The copy that holds the lock listens beside it; what arrives in pieces, too
// long or from a caller that gives up must neither be lost nor stop it, and
// a path comes through byte for byte, whatever bytes it holds.
void TestPlatform::filesPassToTheCopyThatRuns() {
  Listening listening;
  struct stat info {};
  QVERIFY(::stat(listening.SocketPath().constData(), &info) == 0);
  QCOMPARE(info.st_mode & 0777, 0600u);  // the user's alone

  // Two paths, the second split across sends: each is answered and handed on.
  const int caller = listening.Connect();
  QVERIFY(caller >= 0);
  QVERIFY(::send(caller, "/a/one.ved\0/a/tw", 16, 0) == 16);
  QTRY_COMPARE(listening.received, QByteArrayList{"/a/one.ved"});
  QVERIFY(::send(caller, "o.ved\0", 6, 0) == 6);
  QByteArray answers;
  QTRY_VERIFY((ReadAll(caller, answers), answers == "received\nreceived\n"));
  QCOMPARE(listening.received, (QByteArrayList{"/a/one.ved", "/a/two.ved"}));

  // A path that never ends is cut off, handing nothing on.
  const int flooding = listening.Connect();
  QVERIFY(flooding >= 0);
  const QByteArray flood(100 * 1024, 'x');
  qsizetype sent = 0;
  QByteArray nothing;
  bool closed = false;
  QTRY_VERIFY_WITH_TIMEOUT(([&] {
                             const ssize_t n = ::send(flooding, flood.constData() + sent, size_t(flood.size() - sent),
                                                      MSG_NOSIGNAL | MSG_DONTWAIT);
                             if (n > 0) sent += n;
                             closed = closed || ReadAll(flooding, nothing) || (n < 0 && errno == EPIPE);
                             return closed;
                           }()),
                           10000);
  QVERIFY(nothing.isEmpty());
  QCOMPARE(listening.received.size(), 2);

  // A second copy passing its file the usual way still gets through, with a
  // newline and bytes that are not UTF-8 in its name.
  QVERIFY(PassedByAnotherCopy(listening, "/b/line\nbreak/caf\xe9 \xc3\xbc.ved"));
}

// Callers that connect and say nothing are cut off after a while, and a
// crowd of them makes way: the oldest go, and a copy handing a file over
// still gets through.
// A copy with no room for another file to open declines it: the caller is
// told so, and a second copy passing it says why it did not get through.
void TestPlatform::aFileWithoutRoomIsDeclined() {
  Listening listening;
  listening.room = false;
  const int caller = listening.Connect();
  QVERIFY(caller >= 0);
  QVERIFY(::send(caller, "/e/one.ved", 11, 0) == 11);
  QByteArray answers;
  QTRY_VERIFY((ReadAll(caller, answers), answers == "declined\n"));

  std::atomic<bool> done{false};
  bool passed = true;
  std::string whyNot;
  std::thread second([&] {
    passed = platform::QtInstanceGuard().PassToRunningCopy("/e/two.ved", whyNot);
    done = true;
  });
  const bool answered = QTest::qWaitFor([&] { return done.load(); }, 10000);
  second.join();
  QVERIFY(answered);
  QVERIFY(!passed);
  QCOMPARE(whyNot, std::string("the copy that runs has too many files waiting to open"));
  QVERIFY(listening.received.isEmpty());

  listening.room = true;
  QVERIFY(PassedByAnotherCopy(listening, "/e/three.ved"));
}

void TestPlatform::idleAndCrowdingCallersAreCut() {
  Listening listening;
  const int idle = listening.Connect();
  QVERIFY(idle >= 0);
  QTRY_VERIFY_WITH_TIMEOUT(ClosedByTheOtherEnd(idle), 10000);

  constexpr int kCrowd = 400;
  std::vector<int> crowd;
  for (int i = 0; i < kCrowd; ++i) {
    crowd.push_back(listening.Connect());
    QVERIFY(crowd.back() >= 0);
  }
  QTest::qWait(100);
  const auto stillOpen = std::count_if(crowd.begin(), crowd.end(), [](int fd) { return !ClosedByTheOtherEnd(fd); });
  QVERIFY2(stillOpen <= 64, qPrintable(QStringLiteral("%1 idle callers kept").arg(stillOpen)));
  QVERIFY(PassedByAnotherCopy(listening, "/c/crowded.ved"));
}

// Out of file descriptors, the listener cannot take the callers waiting:
// it waits a while instead of trying again and again, and takes them once
// it can.
void TestPlatform::outOfDescriptorsTheListenerWaits() {
  Listening listening;
  // A caller comes and goes first, while descriptors are to spare: the
  // sanitizers' first check of an object's type may need one of its own.
  listening.HangUp(listening.Connect());
  QEventLoop loop;
  QTimer::singleShot(200, &loop, &QEventLoop::quit);
  loop.exec();
  std::vector<int> waiting;
  for (int i = 0; i < 4; ++i) waiting.push_back(listening.Connect());  // not taken: no events have run since
  rlimit limit{};
  QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  const int lowestFree = ::dup(0);
  ::close(lowestFree);
  rlimit none = limit;
  none.rlim_cur = rlim_t(lowestFree);  // every descriptor below is taken
  QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
  const double before = ProcessorSeconds();
  QTimer::singleShot(1000, &loop, &QEventLoop::quit);
  loop.exec();
  const double spent = ProcessorSeconds() - before;
  QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  QVERIFY2(spent < 0.1, qPrintable(QStringLiteral("%1 s of processor time in a second").arg(spent)));

  QVERIFY(::send(waiting.front(), "/d/late.ved", 12, MSG_NOSIGNAL) == 12);
  QTRY_COMPARE_WITH_TIMEOUT(listening.received, QByteArrayList{"/d/late.ved"}, 10000);
}

// What the calls in `work` write on standard error.
QByteArray StandardError(const std::function<void()>& work) {
  QTemporaryFile file;
  if (!file.open()) return "(no temporary file)";
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(file.handle(), STDERR_FILENO);
  work();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  file.seek(0);
  return file.readAll();
}

// Only a settings file of ours is read and rewritten: one too large to be
// ours (a 300 MB file took 25 s and 1.9 GB to read), one that cannot be
// read, or one that holds what is no setting, counts as a first run and
// stays as it was, and standard error and the window say what was not read.
// What a person could have meant (a byte-order mark, blank lines, "#"
// comments) is read.
void TestPlatform::settingsFilesOfOthers_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("why");  // empty: it is read
  const QByteArray settings = "[General]\nPreviousStart=2024-01-01\n";
  QTest::newRow("ours") << settings << 0600 << QString();
  QTest::newRow("ours, with a comment and blank lines") << "; kept by hand\n\n" + settings + "\r\n" << 0600 << QString();
  QTest::newRow("ours, after a byte-order mark") << "\xEF\xBB\xBF" + settings << 0600 << QString();
  QTest::newRow("ours, with a comment of another kind") << "# kept by hand\n" + settings << 0600 << QString();
  QTest::newRow("larger than a settings file can be")
      << settings + QByteArray(1 << 20, ';') + "\n" << 0600 << QStringLiteral("it is larger than 1 MiB");
  QTest::newRow("binary") << settings + QByteArray("\0\x01\xff\xfe", 4) << 0600 << QStringLiteral("it is not UTF-8 text");
  QTest::newRow("not UTF-8") << QByteArray("[General]\nPreviousStart=\xe9t\xe9\n") << 0600
                             << QStringLiteral("it is not UTF-8 text");
  QTest::newRow("a control character") << QByteArray("[General]\nPreviousStart=2024-01-01\x1b\n") << 0600
                                       << QStringLiteral("line 2 holds a control character");
  QTest::newRow("a line typed by hand") << settings + "Language: Hindi\n" << 0600
                                        << QStringLiteral("line 3 is not a setting, a [section] or a comment");
  QTest::newRow("a script") << QByteArray("#!/bin/sh\nPreviousStart=2024-01-01\nrm -f x\n") << 0600
                            << QStringLiteral("line 3 is not a setting, a [section] or a comment");
  QTest::newRow("nobody may read it") << settings << 0 << QStringLiteral("you may not read it");
}

void TestPlatform::settingsFilesOfOthers() {
  QFETCH(QByteArray, content);
  QFETCH(int, mode);
  QFETCH(QString, why);
  const bool ours = why.isEmpty();
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("settings.ini"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
  file.close();
  QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
  qputenv("TAROVEL_SETTINGS_FILE", QFile::encodeName(path));
  platform::QtSettingsStore store;
  const QString key = QStringLiteral("PreviousStart");
  std::optional<QString> before, after, notRead;
  const QByteArray said = StandardError([&] {
    support::AsPlainUser plain;
    before = store.Read(key);
    store.Write(key, QStringLiteral("2025-02-02"));
    after = store.Read(key);
    notRead = store.NotRead();
  });
  qunsetenv("TAROVEL_SETTINGS_FILE");
  QCOMPARE(before, ours ? std::optional<QString>(QStringLiteral("2024-01-01")) : std::nullopt);
  QCOMPARE(after, ours ? std::optional<QString>(QStringLiteral("2025-02-02")) : std::nullopt);
  QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0600), 0);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll() == content, !ours);
  if (ours) {
    QCOMPARE(notRead, std::nullopt);
    QCOMPARE(said, QByteArray());
    return;
  }
  QCOMPARE(notRead, QStringLiteral("The settings in \"%1\" were not read: %2. The file is left as it is, so the "
                                   "language, the recent readings and the other choices made now will not be kept. "
                                   "Correct the file, or remove it, to have them kept.")
                        .arg(path, why));
  // once, however often the settings are asked for
  QCOMPARE(said, QStringLiteral("tarovel: the settings are not kept: %1 is not read, and is left as it is: %2\n")
                     .arg(path, why)
                     .toLocal8Bit());
}

// Without a printer the preview still shows the pages; its Print says, over
// the preview, that there is no printer (rather than writing a PDF past
// Export), and so does plain Print.
void TestPlatform::previewWithoutAPrinter() {
  if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed here");
  platform::RecordingPlatform doubles;
  platform::QtPrinter printer;
  const QTextDocument document(QStringLiteral("The report"));
  int pages = 0;
  bool openAfterPrint = false;
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!preview) return;
    if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) pages = widget->pageCount();
    for (QAction* action : preview->findChildren<QAction*>())
      if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print")) action->trigger();
    openAfterPrint = preview->isVisible();
    preview->reject();
  });
  const platform::PrintOutcome outcome = printer.PrintWithPreview(nullptr, document);
  QCOMPARE(pages, 1);
  QVERIFY(openAfterPrint);
  QCOMPARE(doubles.messages.shown.size(), std::size_t(1));
  QCOMPARE(doubles.messages.shown[0].text, QString::fromLatin1(platform::kNoPrinterMessage));
  QCOMPARE(doubles.messages.shown[0].icon, platform::MessageIcon::Stop);
  QVERIFY(!outcome.done && outcome.problem.isEmpty());  // told already

  QCOMPARE(printer.Print(document).problem, QString::fromLatin1(platform::kNoPrinterMessage));
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
