// Real processes of the desktop program: how it meets its surroundings at
// start-up (a file-size limit, the settings' lock, where the settings go).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// The program with its lock folder in `dir` and the environment changed by
// `changes` (an empty value removes the variable), started in `dir`.
QProcess* Start(QObject* owner, const QTemporaryDir& dir, const QProcessEnvironment& changes) {
  auto* program = new QProcess(owner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("TAROVEL_UNATTENDED", "1");
  env.insert("TAROVEL_LOCK_DIR", dir.path());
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

// The signals a process ignores, from the kernel's account of it.
quint64 IgnoredSignals(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("SigIgn:")) return line.mid(7).trimmed().toULongLong(nullptr, 16);
  return 0;
}

}  // namespace

class TestProgramProcess : public QObject {
  Q_OBJECT

 private slots:
  void aFileSizeLimitIsAWriteError();
};

// Past a file-size limit (ulimit -f) a write raises SIGXFSZ, whose default
// ends the program; ignored, the write fails with EFBIG and Save or Export
// says so like any other failed write.
void TestProgramProcess::aFileSizeLimitIsAWriteError() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QProcess* program = Start(this, dir, {});
  QVERIFY(program->waitForStarted());
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("settings.ini")), 20000);  // up and running
  const quint64 ignored = IgnoredSignals(program->processId());
  program->kill();
  program->waitForFinished(10000);
  QVERIFY2(ignored & (quint64{1} << (SIGXFSZ - 1)), qPrintable(QString::number(ignored, 16)));
}

QTEST_GUILESS_MAIN(TestProgramProcess)
#include "test_program_process.moc"
