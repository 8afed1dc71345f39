// Two real processes of the program: the second one says so and ends, the
// first keeps running; a copy that crashed does not keep the place.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestSingleInstance : public QObject {
  Q_OBJECT

 private slots:
  void secondCopyEndsFirstRuns();

 private:
  QProcess* Launch(const QTemporaryDir& dir);
};

QProcess* TestSingleInstance::Launch(const QTemporaryDir& dir) {
  auto* process = new QProcess(this);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("TAROVEL_UNATTENDED", "1");  // messages to standard error, no waiting for a click
  env.insert("TAROVEL_LOCK_DIR", dir.path());
  env.insert("TAROVEL_SETTINGS_FILE", dir.filePath("settings.ini"));  // never the user's own
  process->setProcessEnvironment(env);
  process->start(QStringLiteral(TAROVEL_PROGRAM), {});
  return process;
}

void TestSingleInstance::secondCopyEndsFirstRuns() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QProcess* first = Launch(dir);
  QVERIFY(first->waitForStarted());
  // The first copy has claimed its place once its settings are written.
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("settings.ini")), 20000);
  QVERIFY(!QDir(dir.path()).entryList({"*.lock"}).isEmpty());

  QProcess* second = Launch(dir);
  QVERIFY(second->waitForFinished(20000));
  QCOMPARE(second->exitStatus(), QProcess::NormalExit);
  QCOMPARE(second->exitCode(), 0);
  QVERIFY2(second->readAllStandardError().contains("information: Application is already running"),
           "the second copy did not say it");
  QCOMPARE(first->state(), QProcess::Running);
  QVERIFY(!first->readAllStandardError().contains("already running"));

  // A crash leaves the lock file behind; the next copy must still start.
  first->kill();
  QVERIFY(first->waitForFinished(10000));
  QProcess* third = Launch(dir);
  QVERIFY(third->waitForStarted());
  QTest::qWait(1500);
  QCOMPARE(third->state(), QProcess::Running);
  QVERIFY(!third->readAllStandardError().contains("already running"));
  third->kill();
  QVERIFY(third->waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
