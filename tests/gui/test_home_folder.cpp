// What a run of the program leaves in the user's home folder: its own
// settings file and the readings saved, nothing else. The real settings and
// Qt's real file dialogs, offscreen, in a home folder of the test's own.
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>

#include "forms/frmMain/frmMain.h"
#include "forms/frmResult/frmResult.h"
#include "forms/frmSave/frmSave.h"
#include "platform/QtPlatform.h"
#include "platform/RecordingPlatform.h"
#include "shell/Session.h"
#include "CompleteTexts.h"
#include "GuiSupport.h"

namespace {

// Set up before QApplication exists: Qt reads these paths once.
QTemporaryDir* home = nullptr;

// Answers the file dialog that the next step opens with `path`.
void AnswerFileDialog(const QString& path) {
  WhenModalShows([path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY2(dialog, "no file dialog");
    CHILD(name, QLineEdit, dialog, "fileNameEdit");
    name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

// Every file under the home folder, by its path from there.
QStringList FilesUnder(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

}  // namespace

class TestHomeFolder : public QObject {
  Q_OBJECT

 private slots:
  void saveDialogsOpenWhereTheLastSaveWent();  // first: it sees the first save dialog of the run
  void onlyItsOwnFiles();
};

// The first save dialog of a run opens in the documents folder, every later
// one, Save's and Export's alike, where the last one saved; an open dialog or
// a cancelled one moves nothing.
void TestHomeFolder::saveDialogsOpenWhereTheLastSaveWent() {
  QTemporaryDir elsewhere;
  QVERIFY(elsewhere.isValid());
  const QString documents = home->filePath(QStringLiteral("Documents"));
  QVERIFY(QDir().mkpath(documents));
  for (const char* folder : {"a", "b", "c"}) QVERIFY(QDir(elsewhere.path()).mkdir(QLatin1String(folder)));
  const QString a = elsewhere.filePath(QStringLiteral("a")), b = elsewhere.filePath(QStringLiteral("b")),
                c = elsewhere.filePath(QStringLiteral("c"));
  QFile reading(c + QStringLiteral("/asha.ved"));
  QVERIFY(reading.open(QIODevice::WriteOnly));
  reading.close();

  const platform::FileDialogRequest save{QStringLiteral("Save"), QStringLiteral("Readings (*.ved)"),
                                         QStringLiteral("ved"), QStringLiteral("Asha")};
  const platform::FileDialogRequest exportPdf{QStringLiteral("Export"), QStringLiteral("PDF (*.pdf)"),
                                              QStringLiteral("pdf"), QStringLiteral("Asha")};
  platform::QtFileDialogs dialogs;
  // Each dialog in turn: the folder it must open in, and the file chosen
  // there (empty: it is cancelled after a look at `c`).
  const struct {
    const platform::FileDialogRequest* request;  // null: an open dialog
    QString opensIn;
    QString chosen;
  } steps[] = {
      {&save, documents, a + QStringLiteral("/asha.ved")},
      {&exportPdf, a, b + QStringLiteral("/asha.pdf")},
      {nullptr, QString(), c + QStringLiteral("/asha.ved")},
      {&save, b, QString()},
      {&save, b, b + QStringLiteral("/asha.ved")},
  };
  for (const auto& step : steps) {
    QString openedIn;
    WhenModalShows([&openedIn, &step, &c](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY2(dialog, "no file dialog");
      openedIn = dialog->directory().absolutePath();
      if (step.chosen.isEmpty()) {
        dialog->setDirectory(c);
        dialog->reject();
        return;
      }
      CHILD(name, QLineEdit, dialog, "fileNameEdit");
      name->setText(step.chosen);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<QString> chosen = step.request ? dialogs.AskSaveFileName(nullptr, *step.request)
                                                       : dialogs.AskOpenFileName(nullptr, save);
    QCOMPARE(chosen.value_or(QString()), step.chosen);
    if (step.request) QCOMPARE(openedIn, step.opensIn);
  }
}

void TestHomeFolder::onlyItsOwnFiles() {
  QVERIFY(QDir(home->path()).mkdir(QStringLiteral("readings")));
  const QString saved = home->filePath(QStringLiteral("readings/asha.ved"));

  // Everything real that touches the disk: settings and file dialogs.
  platform::RecordingMessageBoxes messages;
  platform::RecordingBrowser browser;
  platform::SettableClock clock;
  platform::SettableInstanceGuard instance;
  platform::RecordingPrinter printer;
  platform::MemoryAtlas atlas;
  const platform::ScopedPlatform installed({&messages, &browser, &clock, nullptr, &instance, nullptr, &printer, &atlas});

  {
    Session session([](int) {});
    QVERIFY(session.RunStartUp());
    frmMain* main = session.MainWindow();
    QVERIFY(main);
    birth::BirthTexts texts = Complete();
    texts.year = "2000";
    texts.east = texts.north = true;
    main->WriteBirthTexts(texts);
    emit main->calculateRequested();
    QVERIFY(session.ResultWindow());

    // Save from the report window...
    WhenModalShows([saved](QWidget* modal) {
      CHILD(saveButton, QPushButton, modal, "cmdSave");
      AnswerFileDialog(saved);
      saveButton->click();
    });
    emit session.ResultWindow()->saveRequested();
    QVERIFY(QFileInfo(saved).isFile());

    // ...and open it again from a fresh main window.
    emit session.ResultWindow()->backRequested();
    CHILD(openButton, QPushButton, session.MainWindow(), "cmdOpen");
    AnswerFileDialog(saved);
    openButton->click();
    QVERIFY(session.ResultWindow());
  }
  QVERIFY2(messages.shown.empty(), messages.shown.empty() ? "" : qPrintable(messages.shown[0].text));

  QCOMPARE(FilesUnder(home->path()),
           QStringList({QStringLiteral(".config/Tarovel/RorudUvovaravi.ini"), QStringLiteral("readings/asha.ved")}));
}

int main(int argc, char* argv[]) {
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  home = &dir;
  ::setenv("HOME", QFile::encodeName(dir.path()).constData(), 1);
  ::setenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral(".config"))).constData(), 1);
  ::unsetenv("TAROVEL_SETTINGS_FILE");
  QApplication app(argc, argv);
  TestHomeFolder test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_home_folder.moc"
