// Real processes of the desktop program: how it meets its surroundings at
// start-up (a file-size limit, the settings' lock, where the settings go, the
// language it speaks, the libraries it loads).
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>

#include <csignal>

namespace {

// The program with its lock folder in `dir`/run and the environment changed
// by `changes` (an empty value removes the variable), started in `dir`.
QProcess* Start(QObject* owner, const QTemporaryDir& dir, const QProcessEnvironment& changes) {
  auto* program = new QProcess(owner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("TAROVEL_UNATTENDED", "1");
  QDir(dir.path()).mkdir(QStringLiteral("run"));
  env.insert("TAROVEL_LOCK_DIR", dir.filePath("run"));
  env.insert("TAROVEL_SETTINGS_FILE", dir.filePath("settings.ini"));
  for (const QString& key : changes.keys()) {
    if (changes.value(key).isEmpty())
      env.remove(key);
    else
      env.insert(key, changes.value(key));
  }
  program->setProcessEnvironment(env);
  program->setWorkingDirectory(dir.path());
  program->start(QStringLiteral(TAROVEL_PROGRAM), {});
  return program;
}

// Starts the program, which ends once its main window is up; what it said
// on standard error, or a failure when it did not come up.
QByteArray StartAndShow(QObject* owner, const QTemporaryDir& dir, QProcessEnvironment changes) {
  changes.insert("TAROVEL_EXIT_WHEN_SHOWN", "1");
  QProcess* program = Start(owner, dir, changes);
  if (!program->waitForFinished(20000)) {
    program->kill();
    program->waitForFinished();
    QTest::qFail("the program did not come up", __FILE__, __LINE__);
  } else if (program->exitStatus() != QProcess::NormalExit || program->exitCode() != 0) {
    QTest::qFail("the program failed", __FILE__, __LINE__);
  }
  return program->readAllStandardError();
}

// The files under `dir` but its lock folder, by their paths from there.
QStringList FilesIn(const QTemporaryDir& dir) {
  QStringList files;
  QDirIterator it(dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = QDir(dir.path()).relativeFilePath(it.next());
    if (!file.startsWith(QLatin1String("run/"))) files << file;
  }
  files.sort();
  return files;
}

// The signals a process ignores, from the kernel's account of it.
// One of the signal masks of /proc/<pid>/status: "SigIgn" (ignored) or
// "SigCgt" (caught by a handler).
quint64 SignalMask(qint64 pid, const QByteArray& which) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(which + ':')) return line.mid(which.size() + 1).trimmed().toULongLong(nullptr, 16);
  return 0;
}

}  // namespace

class TestProgramProcess : public QObject {
  Q_OBJECT

 private slots:
  void aFileSizeLimitIsAWriteError();
  void whereTheSettingsGo_data();
  void whereTheSettingsGo();
  void aLockedSettingsFileHoldsNothingUp();
  void theLanguageItStartsIn_data();
  void theLanguageItStartsIn();
  void theMainWindowLoadsOnlyTheLibrariesItNeeds();
};

// Past a file-size limit (ulimit -f) a write raises SIGXFSZ, whose default
// ends the program; caught, the write fails with EFBIG and Save or Export
// says so like any other failed write. Caught rather than ignored: an
// ignored signal stays ignored in the programs started from here (the
// browser), a caught one goes back to its default in them.
void TestProgramProcess::aFileSizeLimitIsAWriteError() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QProcess* program = Start(this, dir, {});
  QVERIFY(program->waitForStarted());
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("settings.ini")), 20000);  // up and running
  const quint64 caught = SignalMask(program->processId(), "SigCgt");
  const quint64 ignored = SignalMask(program->processId(), "SigIgn");
  program->kill();
  program->waitForFinished(10000);
  constexpr quint64 kFileSizeSignal = quint64{1} << (SIGXFSZ - 1);
  QVERIFY2(caught & kFileSizeSignal, qPrintable(QString::number(caught, 16)));
  QVERIFY2(!(ignored & kFileSizeSignal), qPrintable(QString::number(ignored, 16)));
}

// The user's configuration folder by the XDG rules: $XDG_CONFIG_HOME when it
// is an absolute path, else $HOME/.config. Without a home folder nothing is
// written anywhere (it used to go to /.config, or under the current folder),
// and standard error says why.
void TestProgramProcess::whereTheSettingsGo_data() {
  QTest::addColumn<QString>("xdg");   // $XDG_CONFIG_HOME; empty: unset
  QTest::addColumn<QString>("home");  // $HOME, "@" standing for the test's folder; empty: unset
  QTest::addColumn<QString>("file");  // where the settings are written; empty: nowhere
  const QString settings = QStringLiteral("Tarovel/RorudUvovaravi.ini");
  QTest::newRow("XDG_CONFIG_HOME") << "@/config" << "@/home" << "config/" + settings;
  QTest::newRow("no XDG_CONFIG_HOME") << QString() << "@/home" << "home/.config/" + settings;
  QTest::newRow("a relative XDG_CONFIG_HOME") << "config" << "@/home" << "home/.config/" + settings;
  QTest::newRow("no HOME") << QString() << QString() << QString();
  QTest::newRow("a relative HOME") << QString() << "home" << QString();
  QTest::newRow("a HOME that is no folder") << QString() << "@/nowhere" << QString();
}

void TestProgramProcess::whereTheSettingsGo() {
  QFETCH(QString, xdg);
  QFETCH(QString, home);
  QFETCH(QString, file);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("home")));
  QProcessEnvironment env;
  env.insert("TAROVEL_SETTINGS_FILE", QString());
  env.insert("XDG_CONFIG_HOME", xdg.replace(QLatin1Char('@'), dir.path()));
  env.insert("HOME", home.replace(QLatin1Char('@'), dir.path()));
  struct stat before {};
  const bool rootHadOne = ::stat("/.config/Tarovel/RorudUvovaravi.ini", &before) == 0;

  const QByteArray said = StartAndShow(this, dir, env);
  QCOMPARE(FilesIn(dir), file.isEmpty() ? QStringList() : QStringList{file});
  if (file.isEmpty()) {
    QVERIFY2(said.contains("settings are not kept") && said.contains("HOME"), said.constData());
    struct stat after {};
    QCOMPARE(::stat("/.config/Tarovel/RorudUvovaravi.ini", &after) == 0, rootHadOne);
    if (rootHadOne) QVERIFY(after.st_mtim.tv_sec == before.st_mtim.tv_sec && after.st_mtim.tv_nsec == before.st_mtim.tv_nsec);
  } else {
    QVERIFY2(!said.contains("settings"), said.constData());
  }
}

// QSettings waits for its lock on the settings file until the lock's
// process ends, or for 30 s: a lock left naming a live process held the
// start for 32 s with no window. The program waits about a second, then
// starts without noting the date, and leaves the lock to its owner.
void TestProgramProcess::aLockedSettingsFileHoldsNothingUp() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // In the form QLockFile writes: the process, its program and the machine.
  const QByteArray lock = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                          QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()) + '\n' +
                          QSysInfo::machineHostName().toUtf8() + '\n';
  QFile file(dir.filePath("settings.ini.lock"));
  QVERIFY(file.open(QIODevice::WriteOnly) && file.write(lock) == lock.size());
  file.close();

  const QByteArray said = StartAndShow(this, dir, {});
  QVERIFY2(said.contains("settings are not kept") && said.contains("locked"), said.constData());
  QCOMPARE(FilesIn(dir), QStringList{QStringLiteral("settings.ini.lock")});
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), lock);
}

// The language: the Language menu's choice (the setting), else the system's
// (LANG), else English, which is the texts as written.
void TestProgramProcess::theLanguageItStartsIn_data() {
  QTest::addColumn<QString>("lang");     // LANG
  QTest::addColumn<QString>("setting");  // Language= in the settings; empty: none
  QTest::addColumn<QString>("speaks");
  QTest::newRow("a Hindi system") << "hi_IN.UTF-8" << "" << "hi";
  QTest::newRow("an English system") << "en_US.UTF-8" << "" << "en";
  QTest::newRow("a language it does not speak") << "de_DE.UTF-8" << "" << "en";
  QTest::newRow("English chosen on a Hindi system") << "hi_IN.UTF-8" << "en" << "en";
  QTest::newRow("Hindi chosen on a C system") << "C" << "hi" << "hi";
}

void TestProgramProcess::theLanguageItStartsIn() {
  QFETCH(QString, lang);
  QFETCH(QString, setting);
  QFETCH(QString, speaks);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  if (!setting.isEmpty()) {
    QFile settings(dir.filePath("settings.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nLanguage=" + setting.toLatin1() + '\n');
  }
  QProcessEnvironment env;
  env.insert("TAROVEL_UNATTENDED", "hold");
  env.insert("LANG", lang);
  for (const char* other : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.insert(QString::fromLatin1(other), QString());
  QProcess* program = Start(this, dir, env);
  QByteArray said;
  const auto hears = [&](const QByteArray& what) {
    said += program->readAllStandardError();
    return said.contains(what);
  };
  QTRY_VERIFY_WITH_TIMEOUT(hears("shown: frmMain"), 20000);
  program->write("text cmdCalculate\n");
  QTRY_VERIFY_WITH_TIMEOUT(hears("text cmdCalculate: "), 10000);
  program->kill();
  program->waitForFinished(10000);
  const QByteArray answer = said.mid(said.indexOf("text cmdCalculate: ") + 19).split('\n').first();

  const char kCalculate[] = "Find My Rorud Uvovaravi";
  QTranslator hindi;
  QVERIFY(hindi.load(QStringLiteral(":/translations/tarovel_hi.qm")));
  const QString inHindi = hindi.translate("frmMain", kCalculate);
  QVERIFY(!inHindi.isEmpty());
  QCOMPARE(QString::fromUtf8(answer), speaks == QLatin1String("hi") ? inHindi : QString::fromLatin1(kCalculate));
}

// The Swiss Ephemeris, the atlas, Cairo and Pango are opened when first
// called (for a calculation, when the City box takes the focus, for a PDF),
// not by the start: each library loaded cost every start milliseconds.
void TestProgramProcess::theMainWindowLoadsOnlyTheLibrariesItNeeds() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QProcessEnvironment env;
  env.insert("TAROVEL_UNATTENDED", "hold");
  QProcess* program = Start(this, dir, env);
  QByteArray said;
  QTRY_VERIFY_WITH_TIMEOUT((said += program->readAllStandardError()).contains("shown: frmMain"), 20000);
  QFile maps(QStringLiteral("/proc/%1/maps").arg(program->processId()));
  QVERIFY(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  program->kill();
  program->waitForFinished(10000);
  QVERIFY2(mapped.contains("/libQt6Widgets.so"), mapped.constData());  // the check sees libraries
  for (const char* library : {"/libswe.so", "/libgeonames.so", "/libcairo.so", "/libpango-1.0.so", "/libgobject-2.0.so"})
    QVERIFY2(!mapped.contains(library), library);
}

QTEST_GUILESS_MAIN(TestProgramProcess)
#include "test_program_process.moc"
