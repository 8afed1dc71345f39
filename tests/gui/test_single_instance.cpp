// Real processes of the program at start-up: one copy per user, whatever a
// crash left in the lock file, and settings paths that name no regular file.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <thread>
#include <vector>

namespace {

const QByteArray kRefused = "information: Application is already running";
// What a copy says when the file it was to hand over did not get through,
// on standard error and in its message, each followed by the file's name.
const QByteArray kNotHandedLine = "tarovel: could not hand ";
const QByteArray kNotHandedMessage = "stop: Could not hand the file ";
// What the lock file says, before the process id of the copy that holds it.
const QByteArray kLockMark = "tarovel-rorud-uvovaravi lock, held by process ";

// The lock in `folder`, named by the user's id.
QString LockIn(const QString& folder) {
  return folder + QStringLiteral("/tarovel-rorud-uvovaravi-%1.lock").arg(::geteuid());
}

// The hand-over socket beside the lock in `folder`.
QByteArray SocketIn(const QString& folder) {
  return QFile::encodeName(folder + QStringLiteral("/tarovel-rorud-uvovaravi-%1.socket").arg(::geteuid()));
}

// A user id that is not this one's, for folders and copies of another user.
constexpr uid_t kOtherUser = 65534;  // nobody

// A saved reading of Example 1 (New Delhi, 1 January 2000, noon) for
// `name`, at a path given as bytes; false when it could not be written.
bool SaveReadingAt(const QByteArray& path, const QByteArray& name) {
  QByteArray reading;
  for (const QByteArray& line : {name, QByteArray("1"), QByteArray("1"), QByteArray("2000"), QByteArray("12"),
                                 QByteArray("0"), QByteArray("77"), QByteArray("13"), QByteArray("28"),
                                 QByteArray("37"), QByteArray("5"), QByteArray("30"), QByteArray("1"),
                                 QByteArray("1"), QByteArray("0")}) {
    for (const char c : line) reading += char(static_cast<unsigned char>(c) + 85);
    reading += "\r\n";
  }
  std::FILE* out = std::fopen(path.constData(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(reading.constData(), 1, size_t(reading.size()), out) == size_t(reading.size());
  return std::fclose(out) == 0 && written;
}

QString SaveReading(const QTemporaryDir& dir, const QString& file, const QByteArray& name) {
  const QString path = dir.filePath(file);
  return SaveReadingAt(QFile::encodeName(path), name) ? path : QString();
}

// What the shell's printf turns back into `bytes`: QProcess passes its
// arguments as UTF-8 and cannot pass any other bytes.
QString PrintfEscaped(const QByteArray& bytes) {
  QString escaped;
  for (const char c : bytes) escaped += QStringLiteral("\\0%1").arg(uint(static_cast<unsigned char>(c)), 3, 8, QLatin1Char('0'));
  return escaped;
}

// Another local user holding the names of the lock and the socket: the
// lock held, and a socket that anyone may reach, keeping what it is sent.
class Squatter {
 public:
  ~Squatter() {
    for (const int fd : {lock_, listener_})
      if (fd >= 0) ::close(fd);
  }
  // `place` is the path of both without ".lock" or ".socket".
  bool Take(const QByteArray& place) {
    lock_ = ::open((place + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const QByteArray socket = place + ".socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (lock_ < 0 || listener_ < 0 || socket.size() >= qsizetype(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, socket.constData(), size_t(socket.size()));
    return ::fchmod(lock_, 0644) == 0 && ::flock(lock_, LOCK_EX | LOCK_NB) == 0 &&
           ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           ::chmod(socket.constData(), 0666) == 0 && ::listen(listener_, 8) == 0;
  }
  // What callers sent, once they are gone.
  QByteArray Received() {
    QByteArray all;
    for (int caller; (caller = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ::close(caller)) {
      char buffer[4096];
      for (ssize_t n; (n = ::recv(caller, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) all.append(buffer, n);
    }
    return all;
  }

 private:
  int lock_ = -1;
  int listener_ = -1;
};

// A local socket at `path`, bound and, unless `listening` is false, listening.
int BoundSocket(const QByteArray& path, bool listening = true) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= qsizetype(sizeof address.sun_path)) return -1;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      (!listening || ::listen(fd, 8) == 0))
    return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

// Stands in for a copy of this user's that holds the lock in `folder` but
// does not take a file: no socket beside it ("none"), a socket nobody
// listens on ("dead"), a listener that never answers ("silent"), or one that
// hangs up on every caller ("hangs up").
class StandIn {
 public:
  StandIn(const QString& folder, const QString& kind) {
    lock_ = ::open(QFile::encodeName(LockIn(folder)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    held_ = lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) == 0;
    if (kind == "none") return;
    listener_ = BoundSocket(SocketIn(folder), kind != "dead");
    if (kind == "dead" && listener_ >= 0) {
      ::close(listener_);  // the file stays, as after a crash
      listener_ = -1;
      return;
    }
    if (kind == "hangs up" && listener_ >= 0)
      hangingUp_ = std::thread([this] {
        const QDeadlineTimer deadline(120000);
        while (!done_ && !deadline.hasExpired()) {
          pollfd ready{listener_, POLLIN, 0};
          if (::poll(&ready, 1, 50) > 0) ::close(::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC));
        }
      });
  }
  ~StandIn() {
    done_ = true;
    if (hangingUp_.joinable()) hangingUp_.join();
    for (const int fd : {lock_, listener_})
      if (fd >= 0) ::close(fd);
  }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;
  bool Ready(const QString& kind) const { return held_ && (kind == "none" || kind == "dead" || listener_ >= 0); }

 private:
  int lock_ = -1;
  int listener_ = -1;
  bool held_ = false;
  std::atomic<bool> done_{false};
  std::thread hangingUp_;
};

// Callers of this user crowding the socket at `path` from threads of their
// own while it lasts: each keeps up to `held` connections open and silent
// (none: it hangs up at once) and connects again as soon as it can.
class Storm {
 public:
  Storm(const QByteArray& path, std::size_t held) {
    for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this, path, held] { Blow(path, held); });
  }
  ~Storm() {
    calm_ = true;
    for (std::thread& thread : threads_) thread.join();
  }
  Storm(const Storm&) = delete;
  Storm& operator=(const Storm&) = delete;
  int Connections() const { return connections_; }

 private:
  static constexpr int kThreads = 4;

  void Blow(const QByteArray& path, std::size_t held) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::min(size_t(path.size()), sizeof address.sun_path - 1));
    std::deque<int> open;
    const QDeadlineTimer deadline(120000);  // ends by itself, whatever the test does
    while (!calm_ && !deadline.hasExpired()) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (fd < 0) break;
      if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        std::this_thread::yield();
        continue;
      }
      ++connections_;
      open.push_back(fd);
      for (; open.size() > held; open.pop_front()) ::close(open.front());
    }
    for (const int fd : open) ::close(fd);
  }

  std::atomic<bool> calm_{false};
  std::atomic<int> connections_{0};
  std::vector<std::thread> threads_;
};

// A copy driven through its standard input (app/TestDriver.h): its dialogs
// stay open until closed, and it says on standard error what it shows.
class Driven {
 public:
  explicit Driven(QProcess* process) : process_(process) {
    process_->setReadChannel(QProcess::StandardError);
    process_->waitForStarted();
  }
  ~Driven() {
    process_->kill();
    process_->waitForFinished(10000);
  }
  Driven(const Driven&) = delete;
  Driven& operator=(const Driven&) = delete;

  // Waits until the copy has said `what` since the last mark; false when it
  // did not in time or ended.
  bool Says(const QByteArray& what, int timeoutMs = 30000) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
      said_ += process_->readAllStandardError();
      if (said_.indexOf(what, mark_) >= 0) return true;
      if (deadline.hasExpired() || process_->state() != QProcess::Running) return false;
      process_->waitForReadyRead(100);
    }
  }
  // From now on only what comes later counts.
  void Mark() {
    said_ += process_->readAllStandardError();
    mark_ = said_.size();
  }
  void Send(const QByteArray& command) { process_->write(command + "\n"); }
  // Asks and returns the answer's line ("windows: frmResult"), which starts
  // with the command's first word.
  QByteArray Ask(const QByteArray& command) {
    Mark();
    Send(command);
    const QByteArray word = command.left(command.indexOf(' '));
    const QDeadlineTimer deadline(30000);
    for (;;) {
      said_ += process_->readAllStandardError();
      QList<QByteArray> lines = said_.mid(mark_).split('\n');
      lines.removeLast();  // not ended yet
      for (const QByteArray& line : std::as_const(lines))
        if (line.startsWith(word)) return line;
      if (deadline.hasExpired() || process_->state() != QProcess::Running) return {};
      process_->waitForReadyRead(100);
    }
  }
  // Asks until the answer is `expected`: what was asked for takes a moment.
  bool Shows(const QByteArray& command, const QByteArray& expected, int timeoutMs = 30000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (Ask(command) != expected) {
      if (deadline.hasExpired() || process_->state() != QProcess::Running) return false;
      QTest::qSleep(100);
    }
    return true;
  }
  const QByteArray& Said() {
    said_ += process_->readAllStandardError();
    return said_;
  }
  QByteArray SaidSinceMark() { return Said().mid(mark_); }

 private:
  QProcess* process_;
  QByteArray said_;
  qsizetype mark_ = 0;
};

}  // namespace

class TestSingleInstance : public QObject {
  Q_OBJECT

 private slots:
  void secondCopyEndsFirstRuns();
  void aReadingGoesToTheCopyThatRuns();
  void handedOverWhileADialogIsOpen_data();
  void handedOverWhileADialogIsOpen();
  void aStoppedCopyHoldsNobodyUp();
  void fiftyFilesAtOnce();
  void failedHandOvers_data();
  void failedHandOvers();
  void aLongLockFolder_data();
  void aLongLockFolder();
  void aStormOfCallers_data();
  void aStormOfCallers();
  void namesOfAnyBytes_data();
  void namesOfAnyBytes();
  void lockFolders_data();
  void lockFolders();
  void squatters_data();
  void squatters();
  void damagedLockFiles_data();
  void damagedLockFiles();
  void simultaneousStartsLeaveOne();
  void settingsThatAreNoFile_data();
  void settingsThatAreNoFile();

 private:
  // The program with its lock folder and settings file in `dir`, never the
  // user's own; `extra` adds to or overrides the environment.
  QProcess* Launch(const QTemporaryDir& dir, const QProcessEnvironment& extra = {}, const QStringList& arguments = {},
                   const QString& program = QStringLiteral(TAROVEL_PROGRAM));
  // The program with one argument of any bytes.
  QProcess* LaunchOn(const QTemporaryDir& dir, const QProcessEnvironment& extra, const QByteArray& argument);
  // Starts and ends by itself once its main window is up: exit status 0
  // and no word of another copy.
  void StartsAndShowsItsWindow(const QTemporaryDir& dir, const QProcessEnvironment& extra = {});
  QString LockPath(const QTemporaryDir& dir) const;
  // How "tarovel FILE" ended while a copy runs.
  struct Handing {
    bool ended = false;  // else it became the copy that runs, or hung
    int exitCode = -1;   // -1 for a crash
    QByteArray said;     // its standard error
  };
  Handing HandOver(const QTemporaryDir& dir, const QByteArray& file, const QProcessEnvironment& extra = {});
  // It handed the file over, said nothing and ended at once.
  bool HandsOver(const QTemporaryDir& dir, const QString& file, const QProcessEnvironment& extra = {}) {
    return HandsOver(dir, QFile::encodeName(file), extra);
  }
  bool HandsOver(const QTemporaryDir& dir, const QByteArray& file, const QProcessEnvironment& extra = {}) {
    const Handing handing = HandOver(dir, file, extra);
    return handing.ended && handing.exitCode == 0 && !handing.said.contains("already running") &&
           !handing.said.contains(kNotHandedLine);
  }
  // It said on standard error and in its message that `file` did not get
  // through, and ended with a failure.
  static bool SaysNotHanded(const Handing& handing, const QByteArray& file) {
    return handing.ended && handing.exitCode > 0 && handing.said.contains(kNotHandedLine + file) &&
           handing.said.contains(kNotHandedMessage + file) && !handing.said.contains(kRefused);
  }
};

TestSingleInstance::Handing TestSingleInstance::HandOver(const QTemporaryDir& dir, const QByteArray& file,
                                                         const QProcessEnvironment& extra) {
  QProcess* handing = LaunchOn(dir, extra, file);
  Handing how;
  how.ended = handing->waitForFinished(15000);
  if (!how.ended) {
    handing->kill();
    handing->waitForFinished(10000);
  }
  how.exitCode = handing->exitStatus() == QProcess::NormalExit ? handing->exitCode() : -1;
  how.said = handing->readAllStandardError();
  return how;
}

QProcess* TestSingleInstance::Launch(const QTemporaryDir& dir, const QProcessEnvironment& extra,
                                     const QStringList& arguments, const QString& program) {
  auto* process = new QProcess(this);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("TAROVEL_UNATTENDED", "1");  // messages to standard error, no waiting for a click
  env.insert("TAROVEL_LOCK_DIR", dir.path());
  env.insert("TAROVEL_SETTINGS_FILE", dir.filePath("settings.ini"));
  for (const QString& key : extra.keys()) {
    if (extra.value(key).isEmpty())
      env.remove(key);
    else
      env.insert(key, extra.value(key));
  }
  process->setProcessEnvironment(env);
  process->start(program, arguments);
  return process;
}

QProcess* TestSingleInstance::LaunchOn(const QTemporaryDir& dir, const QProcessEnvironment& extra,
                                       const QByteArray& argument) {
  return Launch(dir, extra,
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf '%b' \"$1\")\""),
                 QStringLiteral(TAROVEL_PROGRAM), PrintfEscaped(argument)},
                QStringLiteral("/bin/sh"));
}

void TestSingleInstance::StartsAndShowsItsWindow(const QTemporaryDir& dir, const QProcessEnvironment& extra) {
  QProcessEnvironment env = extra;
  env.insert("TAROVEL_EXIT_WHEN_SHOWN", "1");
  QProcess* process = Launch(dir, env);
  const bool finished = process->waitForFinished(30000);
  if (!finished) process->kill();
  QVERIFY2(finished, "the program did not come up");
  QCOMPARE(process->exitStatus(), QProcess::NormalExit);
  QCOMPARE(process->exitCode(), 0);
  QVERIFY(!process->readAllStandardError().contains("already running"));
}

QString TestSingleInstance::LockPath(const QTemporaryDir& dir) const { return LockIn(dir.path()); }

void TestSingleInstance::secondCopyEndsFirstRuns() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QProcess* first = Launch(dir);
  QVERIFY(first->waitForStarted());
  // The first copy has claimed its place once its settings are written.
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("settings.ini")), 20000);
  QFile lock(LockPath(dir));
  QVERIFY(lock.open(QIODevice::ReadOnly));
  QCOMPARE(lock.readAll(), kLockMark + QByteArray::number(first->processId()) + "\n");

  QProcess* second = Launch(dir);
  QVERIFY(second->waitForFinished(20000));
  QCOMPARE(second->exitStatus(), QProcess::NormalExit);
  QCOMPARE(second->exitCode(), 0);
  QVERIFY2(second->readAllStandardError().contains(kRefused), "the second copy did not say it");
  QCOMPARE(first->state(), QProcess::Running);
  QVERIFY(!first->readAllStandardError().contains("already running"));

  // A crash leaves the lock file behind; the next copy must still start.
  first->kill();
  QVERIFY(first->waitForFinished(10000));
  StartsAndShowsItsWindow(dir);
}

// "tarovel asha.ved" while a copy runs: the reading opens in that copy (it is
// calculated there: this one has no name, so that copy asks for one), and the
// second copy ends without a word. Without a file it still says so.
void TestSingleInstance::aReadingGoesToTheCopyThatRuns() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = SaveReading(dir, "unnamed.ved", "");
  QVERIFY(!path.isEmpty());

  QProcess* first = Launch(dir);
  QVERIFY(first->waitForStarted());
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("settings.ini")), 20000);
  QProcess* second = Launch(dir, {}, {path});
  QVERIFY(second->waitForFinished(20000));
  QCOMPARE(second->exitCode(), 0);
  const QByteArray secondSaid = second->readAllStandardError();
  QVERIFY2(!secondSaid.contains("already running") && !secondSaid.contains("stop:"), secondSaid.constData());
  QByteArray said;
  QTRY_VERIFY_WITH_TIMEOUT((said += first->readAllStandardError()).contains("stop: Please Enter Name"), 20000);
  QCOMPARE(first->state(), QProcess::Running);
  first->kill();
  QVERIFY(first->waitForFinished(10000));
}

// Files handed over while the running copy shows a dialog wait until the
// user is done with it (the code beneath a dialog holds the windows that
// opening a file replaces), then open one after another: the last stays, in
// one result window.
void TestSingleInstance::handedOverWhileADialogIsOpen_data() {
  QTest::addColumn<QString>("opening");    // the running copy's own file: "" none, "missing" or "good"
  QTest::addColumn<QByteArray>("press");   // what opens the dialog once the windows are up
  QTest::addColumn<QByteArray>("dialog");  // what comes up
  QTest::addColumn<bool>("longAgo");       // the previous start a month back: the update question
  QTest::newRow("message box") << "missing" << QByteArray() << QByteArray("QMessageBox") << false;
  QTest::newRow("report window") << "good" << QByteArray("cmdSave") << QByteArray("frmSave") << false;
  QTest::newRow("about box") << "" << QByteArray("mnuAbout") << QByteArray("frmAbout") << false;
  QTest::newRow("Open dialog") << "" << QByteArray("cmdOpen") << QByteArray("QFileDialog") << false;
  QTest::newRow("time-zone picker") << "" << QByteArray("lblTZHelp") << QByteArray("frmTimeZone") << false;
  QTest::newRow("start-up question") << "" << QByteArray() << QByteArray("QMessageBox") << true;
}

void TestSingleInstance::handedOverWhileADialogIsOpen() {
  QFETCH(QString, opening);
  QFETCH(QByteArray, press);
  QFETCH(QByteArray, dialog);
  QFETCH(bool, longAgo);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QStringList files;
  for (const char* name : {"One", "Two", "Three"}) files << SaveReading(dir, QString::fromLatin1(name) + ".ved", name);
  if (longAgo) {
    QFile settings(dir.filePath("settings.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write("[StartUp]\nPreviousStart=2000-01-01\n") > 0);
  }
  QStringList arguments;
  if (opening == "missing") arguments << dir.filePath("missing.ved");
  if (opening == "good") arguments << SaveReading(dir, "Zero.ved", "Zero");

  QProcessEnvironment held;
  held.insert("TAROVEL_UNATTENDED", "hold");
  Driven running(Launch(dir, held, arguments));
  if (!press.isEmpty()) {
    QVERIFY2(running.Says(opening == "good" ? "shown: frmResult" : "shown: frmMain"), running.Said().constData());
    running.Send("press " + press);
  }
  QVERIFY2(running.Says("shown: " + dialog), running.Said().constData());
  running.Mark();

  for (const QString& file : std::as_const(files)) QVERIFY2(HandsOver(dir, file), running.Said().constData());
  // Nothing opens while the dialog is up, and the copy lives.
  QTest::qWait(500);
  QVERIFY2(!running.SaidSinceMark().contains("shown:"), running.Said().constData());
  QVERIFY2(running.Ask("windows").contains(dialog), running.Said().constData());

  running.Send("close");
  QVERIFY2(running.Shows("text lblBirthName", "text lblBirthName: Three"), running.Said().constData());
  QVERIFY2(running.Shows("windows", "windows: frmResult"), running.Said().constData());
}

// A running copy that does not answer (stopped, here) holds later copies up
// for a few seconds at most, however many come: then they say that their
// file did not get through. Connecting is bounded too, once the copy's
// queue of callers is full. Once the copy goes on, none of those files
// opens after all.
void TestSingleInstance::aStoppedCopyHoldsNobodyUp() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = SaveReading(dir, "asha.ved", "Asha");
  QProcessEnvironment held;
  held.insert("TAROVEL_UNATTENDED", "hold");
  QProcess* process = Launch(dir, held);
  Driven running(process);
  QVERIFY2(running.Says("shown: frmMain"), running.Said().constData());
  QTest::qWait(500);  // listening by now
  QCOMPARE(::kill(pid_t(process->processId()), SIGSTOP), 0);
  std::vector<QProcess*> later;
  for (int i = 0; i < 16; ++i) later.push_back(Launch(dir, {}, {path}));
  bool allEnded = true;
  const QDeadlineTimer deadline(30000);
  for (QProcess* copy : later) {
    const bool ended = copy->waitForFinished(int(std::max<qint64>(1, deadline.remainingTime())));
    allEnded = allEnded && ended;
    if (!ended) copy->kill();
    copy->waitForFinished(10000);
  }
  ::kill(pid_t(process->processId()), SIGCONT);
  QVERIFY2(allEnded, "a later copy hung");
  for (QProcess* copy : later) {
    Handing handing{true, copy->exitCode(), copy->readAllStandardError()};
    QVERIFY2(SaysNotHanded(handing, QFile::encodeName(path)), handing.said.constData());
  }
  QTest::qWait(1000);
  QVERIFY2(running.Ask("windows") == "windows: frmMain", running.Said().constData());
}

// Fifty copies each handed a file at the same moment (fifty files opened
// from a file manager): the copy that runs opens each file it takes, one
// after another, and a copy whose file it does not take says so and fails.
// None ends as if its file had got through when it has not. The files are
// not there, so that each one opened says so, naming itself, and nothing
// waits for a click.
void TestSingleInstance::fiftyFilesAtOnce() {
  constexpr int kCopies = 50;
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  Driven running(Launch(dir));
  // Listening once its settings are written.
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("settings.ini")), 20000);
  std::vector<QProcess*> copies;
  QByteArrayList files;
  for (int i = 0; i < kCopies; ++i) {
    files << QFile::encodeName(dir.filePath(QStringLiteral("reading %1.ved").arg(i)));
    copies.push_back(Launch(dir, {}, {QFile::decodeName(files.back())}));
  }
  int opened = 0;
  QByteArray failures;
  const QDeadlineTimer deadline(60000);  // for all of them
  for (int i = 0; i < kCopies; ++i) {
    QProcess* copy = copies[std::size_t(i)];
    Handing handing;
    handing.ended = copy->waitForFinished(int(std::max<qint64>(1, deadline.remainingTime())));
    if (!handing.ended) copy->kill();
    handing.exitCode = copy->exitStatus() == QProcess::NormalExit ? copy->exitCode() : -1;
    handing.said = copy->readAllStandardError();
    const QByteArray said = "stop: Unable to open \"" + files[i] + "\": No such file or directory.";
    const int left = int(std::max<qint64>(1, deadline.remainingTime()));
    if (handing.ended && handing.exitCode == 0 && running.Says(said, left))
      ++opened;
    else if (!SaysNotHanded(handing, files[i]))
      failures += files[i] + ": exit " + QByteArray::number(handing.exitCode) + ", " + handing.said + '\n';
  }
  QVERIFY2(failures.isEmpty(), failures.constData());
  QVERIFY2(opened > 0, "no file opened");
}

// Whatever keeps a file from the copy that holds the lock, the new copy
// says so, naming the file, and ends with a failure; it never ends as if
// the file had got through. A name's control characters reach neither the
// terminal nor the message: the line on standard error used to carry them
// raw, so a file's name could drive the terminal that started the copy.
void TestSingleInstance::failedHandOvers_data() {
  QTest::addColumn<QString>("kind");  // what holds the lock: see StandIn
  QTest::addColumn<QString>("name");
  QTest::newRow("no socket beside the lock") << "none" << "asha.ved";
  QTest::newRow("a socket nobody listens on") << "dead" << "asha.ved";
  QTest::newRow("a listener that never answers") << "silent" << "asha.ved";
  QTest::newRow("a listener that hangs up") << "hangs up" << "asha.ved";
  QTest::newRow("a name that drives a terminal") << "dead" << "\x1b]0;owned\a\x1b[2Jasha.ved";
}

void TestSingleInstance::failedHandOvers() {
  QFETCH(QString, kind);
  QFETCH(QString, name);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = SaveReading(dir, name, "Asha");
  StandIn running(dir.path(), kind);
  QVERIFY(running.Ready(kind));
  const Handing handing = HandOver(dir, QFile::encodeName(path));
  QString shown = path;
  for (QChar& c : shown)
    if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
  QVERIFY2(SaysNotHanded(handing, shown.toUtf8()), handing.said.constData());
  QVERIFY2(!handing.said.contains('\x1b') && !handing.said.contains('\a'), handing.said.constData());
}

// The socket lies beside the lock however long the lock folder's path: one
// longer than a socket's address can hold used to leave the running copy
// without a socket, and the file handed over was lost without a word.
void TestSingleInstance::aLongLockFolder_data() {
  QTest::addColumn<QString>("variable");  // what names the lock folder
  QTest::newRow("TAROVEL_LOCK_DIR") << "TAROVEL_LOCK_DIR";
  QTest::newRow("XDG_RUNTIME_DIR") << "XDG_RUNTIME_DIR";
}

void TestSingleInstance::aLongLockFolder() {
  QFETCH(QString, variable);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString deep = dir.filePath(QString(60, QLatin1Char('a')) + '/' + QString(60, QLatin1Char('b')));
  QVERIFY(QDir().mkpath(deep));
  QCOMPARE(::chmod(QFile::encodeName(deep).constData(), 0700), 0);
  QVERIFY(SocketIn(deep).size() >= qsizetype(sizeof sockaddr_un::sun_path));
  QProcessEnvironment env;
  env.insert("TAROVEL_LOCK_DIR", QString());  // removed, unless it is the one
  env.insert(variable, deep);
  env.insert("TAROVEL_UNATTENDED", "hold");
  Driven running(Launch(dir, env));
  QVERIFY2(running.Says("shown: frmMain"), running.Said().constData());
  QVERIFY(QFile::exists(LockIn(deep)));

  env.insert("TAROVEL_UNATTENDED", "1");
  const QString path = SaveReading(dir, "asha.ved", "Asha");
  QVERIFY2(HandsOver(dir, path, env), running.Said().constData());
  QVERIFY2(running.Shows("text lblBirthName", "text lblBirthName: Asha"), running.Said().constData());
}

// Callers of the same user crowd the running copy's socket, staying silent
// or hanging up at once: files handed over meanwhile still get through,
// every one of them, each waiting its turn.
void TestSingleInstance::aStormOfCallers_data() {
  QTest::addColumn<int>("held");  // silent connections each caller keeps open
  QTest::newRow("silent callers") << 32;
  QTest::newRow("callers that hang up at once") << 0;
}

void TestSingleInstance::aStormOfCallers() {
  QFETCH(int, held);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QProcessEnvironment env;
  env.insert("TAROVEL_UNATTENDED", "hold");
  Driven running(Launch(dir, env));
  QVERIFY2(running.Says("shown: frmMain"), running.Said().constData());
  QTest::qWait(500);  // listening by now
  Storm storm(SocketIn(dir.path()), std::size_t(held));
  QTRY_VERIFY(storm.Connections() > 100);
  int arrived = 0;
  QByteArray failures;
  for (const char* name : {"One", "Two", "Three", "Four", "Five"}) {
    const QString path = SaveReading(dir, QString::fromLatin1(name) + ".ved", name);
    const Handing handing = HandOver(dir, QFile::encodeName(path));
    if (handing.ended && handing.exitCode == 0 &&
        running.Shows("text lblBirthName", QByteArray("text lblBirthName: ") + name, 10000))
      ++arrived;
    else
      failures += name + QByteArray(": ") + handing.said + '\n';
  }
  QVERIFY2(storm.Connections() > 1000, qPrintable(QString::number(storm.Connections())));
  QVERIFY2(arrived == 5, qPrintable(QStringLiteral("%1 of 5 arrived\n").arg(arrived) + QString::fromUtf8(failures)));
}

// A path is bytes: a newline or bytes that are not UTF-8 open exactly that
// file, handed over or given directly.
void TestSingleInstance::namesOfAnyBytes_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<bool>("handedOver");
  const QByteArray newline("line\nbreak.ved"), latin1("caf\xe9.ved");
  QTest::newRow("a newline, handed over") << newline << true;
  QTest::newRow("not UTF-8, handed over") << latin1 << true;
  QTest::newRow("not UTF-8, given directly") << latin1 << false;
}

void TestSingleInstance::namesOfAnyBytes() {
  QFETCH(QByteArray, file);
  QFETCH(bool, handedOver);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QByteArray path = QFile::encodeName(dir.path()) + '/' + file;
  QVERIFY(SaveReadingAt(path, "Odd"));
  QProcessEnvironment held;
  held.insert("TAROVEL_UNATTENDED", "hold");
  Driven running(handedOver ? Launch(dir, held) : LaunchOn(dir, held, path));
  if (handedOver) {
    QVERIFY2(running.Says("shown: frmMain"), running.Said().constData());
    QVERIFY2(HandsOver(dir, path), running.Said().constData());
  }
  QVERIFY2(running.Shows("text lblBirthName", "text lblBirthName: Odd"), running.Said().constData());
}

// The lock and the socket live only in a folder of the user's alone: one
// that others may enter or that is not the user's own, where another user
// could hold the place or listen, is refused, and the program runs without
// the lock rather than be locked out.
void TestSingleInstance::lockFolders_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<bool>("used");
  QTest::newRow("the user's own, mode 0700") << "0700" << true;
  QTest::newRow("the group may read it (0750)") << "0750" << false;
  QTest::newRow("open to all (0777)") << "0777" << false;
  QTest::newRow("a link to the user's own") << "link" << false;
  QTest::newRow("another user's") << "other" << false;
}

void TestSingleInstance::lockFolders() {
  QFETCH(QString, kind);
  QFETCH(bool, used);
  if (kind == "other" && ::geteuid() != 0) QSKIP("a folder of another user needs root to make");
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString real = dir.filePath("real"), named = dir.filePath("locks");
  QVERIFY(QDir().mkdir(real));
  const QByteArray realBytes = QFile::encodeName(real);
  QCOMPARE(::chmod(realBytes.constData(), kind == "link" || kind == "other" ? 0700 : kind.toUInt(nullptr, 8)), 0);
  if (kind == "other") QCOMPARE(::chown(realBytes.constData(), kOtherUser, kOtherUser), 0);
  QVERIFY(kind == "link" ? QFile::link(real, named) : QFile::rename(real, named));
  QProcessEnvironment env;
  env.insert("TAROVEL_LOCK_DIR", named);
  StartsAndShowsItsWindow(dir, env);
  if (used)
    QVERIFY(QFile::exists(LockIn(named)));
  else
    QCOMPARE(QDir(named).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
}

// Another local user takes the names the program would use, where another
// user can: in the shared temporary folder, or (root) beside the lock. The
// program, run as a user of its own, neither ends as if a copy ran nor
// hands the reading to a stranger; a stranger listening beside its own lock
// leaves it saying that the reading did not get through.
void TestSingleInstance::squatters_data() {
  QTest::addColumn<QString>("squat");
  QTest::addColumn<bool>("opensItself");  // else it says that the reading did not get through
  QTest::newRow("the names built from $USER") << "user" << true;
  QTest::newRow("the folder named by the user id") << "folder" << true;
  QTest::newRow("a listener beside the user's lock") << "beside" << false;
}

void TestSingleInstance::squatters() {
  QFETCH(QString, squat);
  QFETCH(bool, opensItself);
  if (::geteuid() != 0) QSKIP("needs a second user: run as root (as CI does), which acts as both");
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QByteArray root = QFile::encodeName(dir.path()), home = root + "/home", shared = root + "/tmp";
  const QByteArray user = QByteArray::number(kOtherUser);
  QCOMPARE(::chmod(root.constData(), 0755), 0);
  QCOMPARE(::mkdir(home.constData(), 0700), 0);
  QCOMPARE(::mkdir(shared.constData(), 0700), 0);
  QCOMPARE(::chmod(shared.constData(), 01777), 0);
  QVERIFY(SaveReadingAt(home + "/asha.ved", "Asha"));
  QProcessEnvironment env;
  env.insert("HOME", QFile::decodeName(home));
  env.insert("USER", "nobody");
  env.insert("TMPDIR", QFile::decodeName(shared));
  env.insert("XDG_RUNTIME_DIR", QString());  // removed
  env.insert("TAROVEL_LOCK_DIR", QString());
  env.insert("TAROVEL_SETTINGS_FILE", QFile::decodeName(home + "/settings.ini"));
  env.insert("TAROVEL_UNATTENDED", opensItself ? "hold" : "1");

  Squatter squatter;
  if (squat == "user") {
    // Qt's runtime folder taken as well, so that the names in the shared
    // folder are the ones left.
    QCOMPARE(::mkdir(shared + "/runtime-nobody", 0700), 0);
    QVERIFY(squatter.Take(shared + "/tarovel-rorud-uvovaravi-nobody"));
  } else if (squat == "folder") {
    const QByteArray folder = shared + "/tarovel-rorud-uvovaravi-" + user;
    QCOMPARE(::mkdir(folder.constData(), 0777), 0);
    QCOMPARE(::chmod(folder.constData(), 0777), 0);
    QVERIFY(squatter.Take(folder + "/tarovel-rorud-uvovaravi-" + user));
  } else {
    const QByteArray locks = home + "/locks";
    QCOMPARE(::mkdir(locks.constData(), 0700), 0);
    QCOMPARE(::chown(locks.constData(), kOtherUser, kOtherUser), 0);
    env.insert("TAROVEL_LOCK_DIR", QFile::decodeName(locks));
    QVERIFY(squatter.Take(locks + "/tarovel-rorud-uvovaravi-" + user));
  }
  for (const QByteArray& own : {home, home + "/asha.ved"}) QCOMPARE(::chown(own.constData(), kOtherUser, kOtherUser), 0);

  QProcess* program = Launch(dir, env,
                             {"--reuid=" + user, "--regid=" + user, "--clear-groups", TAROVEL_PROGRAM,
                              QFile::decodeName(home + "/asha.ved")},
                             "setpriv");
  if (opensItself) {
    Driven running(program);
    QVERIFY2(running.Shows("text lblBirthName", "text lblBirthName: Asha"), running.Said().constData());
  } else {
    const bool ended = program->waitForFinished(30000);
    Handing handing{ended, program->exitCode(), program->readAllStandardError()};
    QVERIFY2(SaysNotHanded(handing, home + "/asha.ved"), handing.said.constData());
  }
  QCOMPARE(squatter.Received(), QByteArray());
}

// What a crash or a power cut can leave: the file made but never written,
// written in part, or naming a process that is not this program. None
// locks anybody out, and none is written to; only a lock file as a copy
// writes it is taken over, to name the copy that holds it now.
void TestSingleInstance::damagedLockFiles_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("rewritten");
  QTest::newRow("empty") << QByteArray() << false;
  QTest::newRow("garbage") << QByteArray("\xff\x00\x13 not a lock", 15) << false;
  QTest::newRow("a number cut short") << QByteArray("12") << false;
  QTest::newRow("a live process that is not the program")
      << QByteArray::number(qint64(::getpid())) + "\ntest_single_instance\n" + QSysInfo::machineHostName().toUtf8() + "\n"
      << false;
  QTest::newRow("a process long gone") << QByteArray("2147483646\ntarovel\nelsewhere\n") << false;
  QTest::newRow("a copy long gone") << kLockMark + "2147483646\n" << true;
  QTest::newRow("a copy's mark and more") << kLockMark + "2147483646\nrm -rf\n" << false;
}

void TestSingleInstance::damagedLockFiles() {
  QFETCH(QByteArray, content);
  QFETCH(bool, rewritten);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QFile lock(LockPath(dir));
  QVERIFY(lock.open(QIODevice::WriteOnly));
  QCOMPARE(lock.write(content), content.size());
  lock.close();
  StartsAndShowsItsWindow(dir);
  QVERIFY(QFileInfo(LockPath(dir)).isFile());
  QVERIFY(lock.open(QIODevice::ReadOnly));
  const QByteArray after = lock.readAll();
  if (rewritten)
    QVERIFY2(after.startsWith(kLockMark) && after != content, after.constData());
  else
    QCOMPARE(after, content);  // not the program's file: left as it was
}

// Copies started at the same moment, again and again: exactly one stays.
void TestSingleInstance::simultaneousStartsLeaveOne() {
  constexpr int kRounds = 5, kCopies = 3;
  for (int round = 0; round < kRounds; ++round) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::vector<QProcess*> copies;
    for (int i = 0; i < kCopies; ++i) copies.push_back(Launch(dir));
    const auto ended = [&copies] {
      int count = 0;
      for (QProcess* copy : copies) count += copy->state() == QProcess::NotRunning;
      return count;
    };
    QTRY_VERIFY_WITH_TIMEOUT(ended() >= kCopies - 1, 60000);
    QTest::qWait(300);  // time for a wrong last one to end too
    QVERIFY2(ended() == kCopies - 1, qPrintable(QStringLiteral("round %1: no copy stays").arg(round)));
    for (QProcess* copy : copies) {
      if (copy->state() == QProcess::Running) continue;
      QCOMPARE(copy->exitCode(), 0);
      QVERIFY2(copy->readAllStandardError().contains(kRefused), "a copy ended without saying why");
    }
    for (QProcess* copy : copies) {
      copy->kill();
      copy->waitForFinished(10000);
    }
  }
}

// A pipe as the settings file hung the start; a device was replaced by a
// file. Both now start as on a first run, and are left as they are.
void TestSingleInstance::settingsThatAreNoFile_data() {
  QTest::addColumn<QString>("kind");  // "pipe" or "device"
  QTest::addColumn<bool>("named");    // by TAROVEL_SETTINGS_FILE, or at the default place
  QTest::newRow("a pipe, named") << QStringLiteral("pipe") << true;
  QTest::newRow("a pipe at the default place") << QStringLiteral("pipe") << false;
  QTest::newRow("a device, named") << QStringLiteral("device") << true;
  QTest::newRow("a device at the default place") << QStringLiteral("device") << false;
}

void TestSingleInstance::settingsThatAreNoFile() {
  QFETCH(QString, kind);
  QFETCH(bool, named);
  const bool device = kind == QLatin1String("device");
  if (device && ::geteuid() != 0) QSKIP("making a device node needs root");
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QProcessEnvironment env;
  QString path;
  if (named) {
    path = dir.filePath("settings.ini");
  } else {
    QVERIFY(QDir().mkpath(dir.filePath("config/Tarovel")));
    path = dir.filePath("config/Tarovel/RorudUvovaravi.ini");
    env.insert("TAROVEL_SETTINGS_FILE", QString());  // removed: the default place
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("HOME", dir.path());
  }
  const QByteArray encoded = QFile::encodeName(path);
  if (device)
    QCOMPARE(::mknod(encoded.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);  // a null device of its own
  else
    QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);

  StartsAndShowsItsWindow(dir, env);
  struct stat after {};
  QCOMPARE(::lstat(encoded.constData(), &after), 0);
  QVERIFY(device ? S_ISCHR(after.st_mode) : S_ISFIFO(after.st_mode));
  QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
               .filter(QStringLiteral("ini")).size(), 1);  // nothing beside it
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
