// "Open Previously Saved Reading": a saved reading back into the main window,
// then Calculate. Good files, refused names and files that are not readings.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "birth/BirthData.h"
#include "engine/EngineState.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmSave/frmSave.h"
#include "i18n/qt/Language.h"
#include "platform/RecordingPlatform.h"
#include "reading/LineCodec.h"
#include "GuiSupport.h"

using platform::MessageIcon;

namespace {

// What the main window shows, in a form that compares and prints.
QStringList Fields(frmMain* window) {
  const birth::BirthTexts t = window->ReadBirthTexts();
  const auto q = [](const std::string& s) { return QString::fromStdString(s); };
  return {q(t.name),    QString::number(t.monthIndex),
          q(t.day),     q(t.year),
          q(t.hour),    q(t.minute),
          q(t.lonDeg),  q(t.lonMin),
          q(t.latDeg),  q(t.latMin),
          q(t.zoneHour), q(t.zoneMinute),
          t.east ? QStringLiteral("East") : QStringLiteral("West"),
          t.north ? QStringLiteral("North") : QStringLiteral("South"),
          t.dst ? QStringLiteral("DST") : QStringLiteral("no DST")};
}

// A file of encoded lines, each ended by CR LF.
QByteArray Encoded(const QStringList& lines) {
  QByteArray file;
  for (const QString& line : lines) {
    const std::string encoded = reading::EncodeLine(line.toStdString());
    file += QByteArray(encoded.data(), qsizetype(encoded.size())) + "\r\n";
  }
  return file;
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestOpenReading : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void savedAndReopened_data();
  void savedAndReopened();
  void refusedNames_data();
  void refusedNames();
  void cancelDoesNothing();
  void oddFiles_data();
  void oddFiles();
  void damagedDateOrTime_data();
  void damagedDateOrTime();
  void filesThatCannotBeOpened_data();
  void filesThatCannotBeOpened();
  void filesThatAreNoReadings_data();
  void filesThatAreNoReadings();

 private:
  // Presses Open with `path` as the dialog's answer.
  void Open(const QString& path);
  // The form as it stands before a file is opened.
  void FillBefore();

  platform::RecordingPlatform* doubles_ = nullptr;
  frmMain* window_ = nullptr;
  QSignalSpy* calculate_ = nullptr;
  QTemporaryDir* dir_ = nullptr;
};

void TestOpenReading::initTestCase() {
  if (const QString code = qEnvironmentVariable("TAROVEL_TEST_LANGUAGE"); !code.isEmpty())
    QVERIFY(language::Install(code));
}

void TestOpenReading::init() {
  doubles_ = new platform::RecordingPlatform;
  dir_ = new QTemporaryDir;
  QVERIFY(dir_->isValid());
  window_ = new frmMain;
  calculate_ = new QSignalSpy(window_, &frmMain::calculateRequested);
  // Calculate starts with the form's checks; they speak for a bad file.
  connect(window_, &frmMain::calculateRequested, window_, [w = window_] { w->ValidateBirthData(); });
  QVERIFY(ShowActive(window_));
}

void TestOpenReading::cleanup() {
  delete calculate_;
  delete window_;
  delete dir_;
  delete doubles_;
}

void TestOpenReading::Open(const QString& path) {
  doubles_->files.openAnswers.push_back(path);
  CHILD(openButton, QPushButton, window_, "cmdOpen");
  QTest::mouseClick(openButton, Qt::LeftButton);
}

void TestOpenReading::FillBefore() {
  window_->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Before"));
  window_->findChild<QLineEdit*>(QStringLiteral("txtLatD"))->setText(QStringLiteral("9"));
  window_->findChild<QComboBox*>(QStringLiteral("cboDate"))->setCurrentIndex(4);
  window_->findChild<QComboBox*>(QStringLiteral("cboSS"))->setCurrentIndex(7);
  window_->findChild<QCheckBox*>(QStringLiteral("chkDST"))->setChecked(true);
  window_->findChild<QLineEdit*>(QStringLiteral("txtMCity"))->setText(QStringLiteral("Pune"));
}

// Names in any script; the same again in Hindi (TAROVEL_TEST_LANGUAGE=hi):
// nothing of the language may reach the file.
void TestOpenReading::savedAndReopened_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("reopened");  // the name the main window shows afterwards
  const auto same = [](const char16_t* name) {
    return std::pair{QString::fromUtf16(name), QString::fromUtf16(name)};
  };
  const std::pair<const char*, std::pair<QString, QString>> rows[] = {
      {"Latin-1", same(u"Asha Rao")},
      {"diacritics", same(u"Zo\u00EB M\u00FCller")},
      {"mixed", same(u"Zo\u00EB M\u00FCller \u0906\u0936\u093E")},
      {"Devanagari", same(u"\u0906\u0936\u093E \u0915\u0941\u092E\u093E\u0930")},
      {"Tamil", same(u"\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD")},
      {"Arabic", same(u"\u0641\u0627\u0637\u0645\u0629")},
      {"emoji", same(u"Asha \U0001F338")},
      {"too long to keep: told when saved", {QString(170, QChar(0x0906)), QString(170, QLatin1Char('?'))}},
  };
  for (const auto& [row, names] : rows) QTest::newRow(row) << names.first << names.second;
}

void TestOpenReading::savedAndReopened() {
  QFETCH(QString, name);
  QFETCH(QString, reopened);
  // A reading typed in, calculated (the engine takes the fields) and saved
  // from the report window...
  birth::BirthTexts typed;
  typed.name = name.toStdString();
  typed.monthIndex = 6;
  typed.day = "23";
  typed.year = "1980";
  typed.hour = "14";
  typed.minute = "45";
  typed.lonDeg = "73";
  typed.lonMin = "51";
  typed.latDeg = "18";
  typed.latMin = "31";
  typed.zoneHour = "5";
  typed.zoneMinute = "30";
  typed.east = true;
  typed.north = false;
  typed.dst = true;
  QStringList saved;
  birth::Reading reading;
  {
    frmMain before;
    before.WriteBirthTexts(typed);
    saved = Fields(&before);
    birth::CopyBirthData(before.ReadBirthTexts(), reading.engine);
  }
  const QString path = dir_->filePath(QStringLiteral("asha.ved"));
  {
    doubles_->files.saveAnswers.push_back(path);
    frmSave report(reading, natal::Make(reading));
    CHILD(saveButton, QPushButton, &report, "cmdSave");
    saveButton->click();
    QVERIFY(QFile::exists(path));
  }
  // A name the file cannot keep is told when it is saved, and only then.
  const bool told = reopened != name;
  QCOMPARE(doubles_->messages.shown.size(), std::size_t(told ? 1 : 0));
  if (told) QCOMPARE(doubles_->messages.shown[0].icon, MessageIcon::Information);

  // ...comes back whole into a fresh main window.
  FillBefore();
  Open(path);
  QCOMPARE(doubles_->files.openRequests.size(), std::size_t(1));
  const platform::FileDialogRequest& request = doubles_->files.openRequests[0];
  QCOMPARE(request.title, QCoreApplication::translate("OpenReading", "Select the source file"));
  QCOMPARE(request.filter, QCoreApplication::translate("OpenReading", "Tarovel Free Rorud Uvovaravi (*.ved)"));
  QCOMPARE(request.defaultSuffix, QStringLiteral("ved"));

  saved[0] = reopened;
  QCOMPARE(Fields(window_), saved);
  QCOMPARE(calculate_->count(), 1);
  QCOMPARE(doubles_->messages.shown.size(), std::size_t(told ? 1 : 0));  // opening says nothing
  // not part of a reading: left alone
  QCOMPARE(window_->findChild<QComboBox*>(QStringLiteral("cboSS"))->currentIndex(), 7);
  QCOMPARE(window_->findChild<QLineEdit*>(QStringLiteral("txtMCity"))->text(), QStringLiteral("Pune"));
}

void TestOpenReading::refusedNames_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("capitals") << QStringLiteral("asha.VED");
  QTest::newRow("mixed case") << QStringLiteral("asha.Ved");
  QTest::newRow("another extension") << QStringLiteral("asha.txt");
  QTest::newRow("ved then more") << QStringLiteral("asha.ved.bak");
}

void TestOpenReading::refusedNames() {
  QFETCH(QString, name);
  const QString path = dir_->filePath(name);
  QVERIFY(WriteAll(path, Encoded({QStringLiteral("Ravi"), QStringLiteral("2")})));  // a reading, never read
  FillBefore();
  const QStringList before = Fields(window_);
  Open(path);
  QCOMPARE(doubles_->messages.shown.size(), std::size_t(1));
  QCOMPARE(doubles_->messages.shown[0].text, QStringLiteral("Please Check The File."));
  QCOMPARE(doubles_->messages.shown[0].icon, MessageIcon::Stop);
  QCOMPARE(Fields(window_), before);
  QCOMPARE(calculate_->count(), 0);
}

void TestOpenReading::cancelDoesNothing() {
  FillBefore();
  const QStringList before = Fields(window_);
  CHILD(openButton, QPushButton, window_, "cmdOpen");
  QTest::mouseClick(openButton, Qt::LeftButton);  // nothing queued: cancelled
  QCOMPARE(doubles_->files.openRequests.size(), std::size_t(1));
  QVERIFY(doubles_->messages.shown.empty());
  QCOMPARE(Fields(window_), before);
  QCOMPARE(calculate_->count(), 0);
}

void TestOpenReading::oddFiles_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QStringList>("fields");  // the form afterwards, as Fields() gives it
  QTest::addColumn<QString>("message");     // the first thing Calculate's checks say

  // Lists keep their entries (day "5") when a line gives none of theirs;
  // boxes take what the line holds, empty included; the flags are "1" or not.
  const QStringList emptied = {"", "0", "5", "1901", "0", "0", "", "", "", "", "", "", "West", "South", "no DST"};
  const QString noName = QStringLiteral("Please Enter Name");
  QTest::newRow("empty file") << QByteArray("") << emptied << noName;
  QTest::newRow("three lines")
      << Encoded({"Ravi", "2", "17"})
      << QStringList{"Ravi", "1", "17", "1901", "0", "0", "", "", "", "", "", "", "West", "South", "no DST"}
      << QStringLiteral("Please Enter Hour and Minute of Time Zone");
  QTest::newRow("texts as they are") << Encoded({"Mira", "4", "2", "1980", "7", "6", "-30", "x y", "18", "31", "", "30",
                                                 "1", "1", "0"})
                                     << QStringList{"Mira", "3", "2", "1980", "7", "6", "-30", "x y", "18", "31", "",
                                                    "30", "East", "North", "no DST"}
                                     << QStringLiteral("Please Enter Hour and Minute of Time Zone");
  QTest::newRow("flags other than 1") << Encoded({"Mira", "4", "2", "1999", "23", "59", "73", "51", "18", "31",
                                                   "5", "30", "01", "true", "1 "})
                                       << QStringList{"Mira", "3", "2", "1999", "23", "59", "73", "51", "18", "31",
                                                      "5", "30", "West", "South", "no DST"}
                                       << QString();
  QTest::newRow("lines past fifteen ignored")
      << Encoded({"Mira", "4", "2", "1999", "23", "59", "73", "51", "18", "31", "5", "30", "1", "1", "1", "extra"})
      << QStringList{"Mira", "3", "2", "1999", "23", "59", "73", "51", "18", "31", "5", "30", "East", "North", "DST"}
      << QString();
}

void TestOpenReading::oddFiles() {
  QFETCH(QByteArray, content);
  QFETCH(QStringList, fields);
  QFETCH(QString, message);
  const QString path = dir_->filePath(QStringLiteral("odd.ved"));
  QVERIFY(WriteAll(path, content));
  FillBefore();
  Open(path);
  QCOMPARE(Fields(window_), fields);
  QCOMPARE(calculate_->count(), 1);
  QCOMPARE(doubles_->messages.shown.empty() ? QString() : doubles_->messages.shown[0].text, message);
  QCOMPARE(window_->findChild<QComboBox*>(QStringLiteral("cboSS"))->currentIndex(), 7);
}

// A date or time line that names no entry of its list would leave that
// list as it was, and the reading would come from the old value (hour
// "12.0": Virgo instead of Pisces). The file is refused and nothing is
// calculated; the form keeps what the file could fill.
void TestOpenReading::damagedDateOrTime_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QStringList>("fields");

  const auto pisces = [](int line, const QString& text) {
    QStringList lines = {"Asha", "1", "1", "2000", "12", "0", "77", "13", "28", "37", "5", "30", "1", "1", "0"};
    lines[line] = text;
    return Encoded(lines);
  };
  // FillBefore leaves: January, day 5, 1901, 0:00.
  const auto shown = [](int line, const QString& text) {
    QStringList fields = {"Asha", "0", "1", "2000", "12", "0", "77", "13", "28", "37", "5", "30", "East", "North",
                          "no DST"};
    fields[line] = text;
    return fields;
  };
  QTest::newRow("hour 12.0") << pisces(4, "12.0") << shown(4, "0");
  QTest::newRow("hour 24") << pisces(4, "24") << shown(4, "0");
  QTest::newRow("minute 60") << pisces(5, "60") << shown(5, "0");
  QTest::newRow("month 13") << pisces(1, "13") << shown(1, "0");
  QTest::newRow("day 32") << pisces(2, "32") << shown(2, "5");
  QTest::newRow("year 1900") << pisces(3, "1900") << shown(3, "1901");
  QTest::newRow("year 2051") << pisces(3, "2051") << shown(3, "1901");
  QTest::newRow("only blank lines")
      << QByteArray("\r\n\r\n\r\n")
      << QStringList{"", "0", "5", "1901", "0", "0", "", "", "", "", "", "", "West", "South", "no DST"};
}

void TestOpenReading::damagedDateOrTime() {
  QFETCH(QByteArray, content);
  QFETCH(QStringList, fields);
  const QString path = dir_->filePath(QStringLiteral("damaged.ved"));
  QVERIFY(WriteAll(path, content));
  FillBefore();
  Open(path);
  QCOMPARE(calculate_->count(), 0);
  QCOMPARE(doubles_->messages.shown.size(), std::size_t(1));
  QCOMPARE(doubles_->messages.shown[0].text, QStringLiteral("Please Check The File."));
  QCOMPARE(doubles_->messages.shown[0].icon, MessageIcon::Stop);
  QCOMPARE(Fields(window_), fields);
}

// What cannot be opened is named with the reason, and the form keeps what
// it held: nothing is read, nothing calculated. The name reads in the order
// of its characters, whatever marks of direction it holds.
void TestOpenReading::filesThatCannotBeOpened_data() {
  QTest::addColumn<QString>("kind");  // "gone", "folder" or "pipe"
  QTest::addColumn<QString>("reason");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("shown");  // its name in the message
  const QString asha = QStringLiteral("asha.ved");
  QTest::newRow("gone before it was read") << QStringLiteral("gone") << QStringLiteral("No such file or directory")
                                           << asha << asha;
  QTest::newRow("a folder named .ved") << QStringLiteral("folder") << QStringLiteral("Is a directory") << asha << asha;
  QTest::newRow("a pipe nobody writes to") << QStringLiteral("pipe") << QStringLiteral("Not a regular file") << asha
                                           << asha;
  QTest::newRow("a name turned backwards")
      << QStringLiteral("gone") << QStringLiteral("No such file or directory") << QStringLiteral("\u202Edev.exe.ved")
      << QStringLiteral("\uFFFDdev.exe.ved");
}

void TestOpenReading::filesThatCannotBeOpened() {
  QFETCH(QString, kind);
  QFETCH(QString, reason);
  QFETCH(QString, file);
  QFETCH(QString, shown);
  const QString path = dir_->filePath(file);
  if (kind == QLatin1String("folder"))
    QVERIFY(QDir().mkpath(path));
  else if (kind == QLatin1String("pipe"))
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  FillBefore();
  const QStringList before = Fields(window_);
  Open(path);  // returns: nothing waits on the pipe
  QCOMPARE(doubles_->messages.shown.size(), std::size_t(1));
  QCOMPARE(doubles_->messages.shown[0].text,
           QStringLiteral("Unable to open \"%1\": %2.").arg(dir_->filePath(shown), reason));
  QCOMPARE(doubles_->messages.shown[0].icon, MessageIcon::Stop);
  QCOMPARE(Fields(window_), before);
  QCOMPARE(calculate_->count(), 0);
}

void TestOpenReading::filesThatAreNoReadings_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("calculates");  // false: refused as a damaged file
  QByteArray noise;
  quint32 x = 12345;
  for (int i = 0; i < 64 * 1024; ++i) {
    x = x * 1103515245u + 12345u;
    noise += char(x >> 24);
  }
  QTest::newRow("binary noise") << noise << false;
  QTest::newRow("one endless line") << QByteArray(4 << 20, char(0xB6)) << true;
}

void TestOpenReading::filesThatAreNoReadings() {
  QFETCH(QByteArray, content);
  QFETCH(bool, calculates);
  const QString path = dir_->filePath(QStringLiteral("noise.ved"));
  QVERIFY(WriteAll(path, content));
  FillBefore();
  Open(path);
  QCOMPARE(calculate_->count(), calculates ? 1 : 0);
  QVERIFY(!doubles_->messages.shown.empty());  // the checks, or the refusal, speak
  for (const QString& field : Fields(window_)) QVERIFY(field.size() <= 1024);
}

QTEST_MAIN(TestOpenReading)
#include "test_openReading.moc"
