// Real processes of the program at start-up: one copy per user, whatever a
// crash left in the lock file, and settings paths that name no regular file.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <vector>

namespace {

const char kLockName[] = "tarovel-rorud-uvovaravi-%1.lock";
const QByteArray kRefused = "information: Application is already running";

}  // namespace

class TestSingleInstance : public QObject {
  Q_OBJECT

 private slots:
  void secondCopyEndsFirstRuns();
  void aReadingGoesToTheCopyThatRuns();
  void damagedLockFiles_data();
  void damagedLockFiles();
  void simultaneousStartsLeaveOne();
  void settingsThatAreNoFile_data();
  void settingsThatAreNoFile();

 private:
  // The program with its lock folder and settings file in `dir`, never the
  // user's own; `extra` adds to or overrides the environment.
  QProcess* Launch(const QTemporaryDir& dir, const QProcessEnvironment& extra = {}, const QStringList& arguments = {});
  // Starts and ends by itself once its main window is up: exit status 0
  // and no word of another copy.
  void StartsAndShowsItsWindow(const QTemporaryDir& dir, const QProcessEnvironment& extra = {});
  QString LockPath(const QTemporaryDir& dir) const;
};

QProcess* TestSingleInstance::Launch(const QTemporaryDir& dir, const QProcessEnvironment& extra,
                                     const QStringList& arguments) {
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
  process->start(QStringLiteral(TAROVEL_PROGRAM), arguments);
  return process;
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

QString TestSingleInstance::LockPath(const QTemporaryDir& dir) const {
  return dir.filePath(QString::fromLatin1(kLockName).arg(qEnvironmentVariable("USER", QStringLiteral("user"))));
}

void TestSingleInstance::secondCopyEndsFirstRuns() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QProcess* first = Launch(dir);
  QVERIFY(first->waitForStarted());
  // The first copy has claimed its place once its settings are written.
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("settings.ini")), 20000);
  QVERIFY(QFile::exists(LockPath(dir)));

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
  QByteArray reading;
  for (const char* line : {"", "1", "1", "2000", "12", "0", "77", "13", "28", "37", "5", "30", "1", "1", "0"}) {
    for (const char* c = line; *c; ++c) reading += char(static_cast<unsigned char>(*c) + 85);
    reading += "\r\n";
  }
  const QString path = dir.filePath("unnamed.ved");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly) && file.write(reading) == reading.size());
  file.close();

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

// What a crash or a power cut can leave: the file made but never written,
// written in part, or naming a process that is not this program.
void TestSingleInstance::damagedLockFiles_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("garbage") << QByteArray("\xff\x00\x13 not a lock", 15);
  QTest::newRow("a number cut short") << QByteArray("12");
  QTest::newRow("a live process that is not the program")
      << QByteArray::number(qint64(::getpid())) + "\ntest_single_instance\n" + QSysInfo::machineHostName().toUtf8() + "\n";
  QTest::newRow("a process long gone") << QByteArray("2147483646\ntarovel\nelsewhere\n");
}

void TestSingleInstance::damagedLockFiles() {
  QFETCH(QByteArray, content);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QFile lock(LockPath(dir));
  QVERIFY(lock.open(QIODevice::WriteOnly));
  QCOMPARE(lock.write(content), content.size());
  lock.close();
  StartsAndShowsItsWindow(dir);
  QVERIFY(QFileInfo(LockPath(dir)).isFile());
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
