// The windows in another language. A translator that marks every text it is
// asked for stands in for Hindi, for Qt's lookups and the plain libraries'
// alike: what the windows show comes through it, while the names of their
// controls and what the program decides by stay as they are.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>
#include <tuple>

#include "GuiSupport.h"
#include "MarkingTranslator.h"
#include "../birth/ExampleOne.h"
#include "birth/Calculate.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmResult/frmResult.h"
#include "forms/frmSave/frmSave.h"
#include "forms/frmTimeZone/frmTimeZone.h"
#include "platform/RecordingPlatform.h"
#include "shell/frmAbout.h"
#include "shell/frmFarewell.h"

namespace {

// Qt's side of the marks: "{frmMain:&File}", a pattern's placeholders
// outside them as support::MarkingTranslator leaves them.
class MarkingQtTranslator final : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (!source || !*source) return {};
    QString marked;
    QString run;
    const QString text = QString::fromUtf8(source);
    const auto flush = [&] {
      if (!run.isEmpty()) marked += u'{' + QString::fromUtf8(context) + u':' + run + u'}';
      run.clear();
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
      if (text[at] == u'%' && at + 1 < text.size() && text[at + 1].isDigit()) {
        flush();
        marked += text.mid(at++, 2);
      } else {
        run += text[at];
      }
    }
    flush();
    return marked;
  }
  bool isEmpty() const override { return false; }
};

// Both translators for as long as it lives.
class InAnotherLanguage {
 public:
  InAnotherLanguage() { QCoreApplication::installTranslator(&qt_); }
  ~InAnotherLanguage() { QCoreApplication::removeTranslator(&qt_); }

 private:
  MarkingQtTranslator qt_;
  support::MarkingTranslator plain_;
};

using Make = std::function<QWidget*(QWidget* owner)>;

// The names of a window's controls, sorted.
QStringList ObjectNames(const Make& make) {
  QWidget owner;
  std::unique_ptr<QWidget> window(make(&owner));
  window->setParent(nullptr);
  QStringList names;
  for (const QObject* child : window->findChildren<QObject*>())
    if (!child->objectName().isEmpty()) names << child->objectName();
  names.sort();
  return names;
}

const birth::Reading& ExampleReading() {
  static const birth::Reading reading = birth::Calculate(ExampleOne(), {2026, 12, 12});
  return reading;
}

}  // namespace

Q_DECLARE_METATYPE(Make)

class TestWindowWords : public QObject {
  Q_OBJECT

 private slots:
  void init() { doubles_ = std::make_unique<platform::RecordingPlatform>(); }
  void cleanup() { doubles_.reset(); }

  void objectNamesStayTheSame_data();
  void objectNamesStayTheSame();
  void resultWindowLaysOutItsFactsByTheirKeys();
  void untouchedReferralBoxesAreTheirPlaceholders();
  void aSavedReadingIsTheSameInEveryLanguage();

 private:
  std::unique_ptr<platform::RecordingPlatform> doubles_;
};

void TestWindowWords::objectNamesStayTheSame_data() {
  QTest::addColumn<Make>("make");
  QTest::newRow("main window") << Make([](QWidget*) { return new frmMain; });
  QTest::newRow("time-zone picker") << Make([](QWidget* owner) {
    return new frmTimeZone(owner);
  });
  QTest::newRow("result window") << Make([](QWidget*) { return new frmResult(natal::Make(ExampleReading())); });
  QTest::newRow("report window") << Make([](QWidget* owner) { return new frmSave(ExampleReading(), natal::Make(ExampleReading()), owner); });
  QTest::newRow("about box") << Make([](QWidget* owner) { return new frmAbout(owner); });
  QTest::newRow("exit window") << Make([](QWidget*) { return new frmFarewell; });
}

// Tests, scripts and assistive tools find the controls by name: a name made
// from a shown text (the result window's facts) would change with the language.
void TestWindowWords::objectNamesStayTheSame() {
  QFETCH(Make, make);
  const QStringList english = ObjectNames(make);
  QVERIFY(!english.isEmpty());
  InAnotherLanguage other;
  QCOMPARE(ObjectNames(make), english);
}

void TestWindowWords::resultWindowLaysOutItsFactsByTheirKeys() {
  InAnotherLanguage other;
  frmResult window(natal::Make(ExampleReading()));
  CHILD(dateCaption, QLabel, &window, "lblBirthDateCaption");
  QCOMPARE(dateCaption->text(), QStringLiteral("{Report:Date}"));
  CHILD(date, QLabel, &window, "lblBirthDate");
  QCOMPARE(date->text(), QStringLiteral("1 {Month:January} 2000"));
  // the name beside the facts, bold, and the ascendant's window after its value
  CHILD(name, QLabel, &window, "lblBirthName");
  QVERIFY(name->font().bold());
  CHILD(ascendantWindow, QLabel, &window, "lblBirthAscendantWindow");
  QVERIFY(ascendantWindow->text().startsWith(QStringLiteral("{BirthTime:rises }")));
}

// The boxes show their placeholders in the user's language; one left as it
// is must still count as not filled in, not be sent as the name.
void TestWindowWords::untouchedReferralBoxesAreTheirPlaceholders() {
  InAnotherLanguage other;
  frmFarewell farewell;
  CHILD(yourName, QLineEdit, &farewell, "txtYourName");
  QCOMPARE(yourName->text(), QStringLiteral("{frmFarewell:Your Name}"));
  CHILD(yourEmail, QLineEdit, &farewell, "txtYourEmail");
  CHILD(friendEmail, QLineEdit, &farewell, "txtFriendEmail");
  yourEmail->setText(QStringLiteral("asha@example.com"));
  friendEmail->setText(QStringLiteral("ravi@example.org"));
  CHILD(refer, QPushButton, &farewell, "cmdRefer");
  QTest::mouseClick(refer, Qt::LeftButton);
  QVERIFY(doubles_->browser.opened.empty());
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});
  QCOMPARE(doubles_->messages.shown[0].text, QStringLiteral("{frmFarewell:Please Enter Your Name}"));
}

// A reading saved in another language is the English file byte for byte (it
// opens anywhere), and the form reads back what it was given: the month is
// its place in the list, not its shown name.
void TestWindowWords::aSavedReadingIsTheSameInEveryLanguage() {
  QTemporaryDir folder;
  const auto save = [&](const QString& name) {
    const QString path = folder.filePath(name);
    doubles_->files.saveAnswers.push_back(path);
    frmSave(ExampleReading(), natal::Make(ExampleReading())).SaveReading();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray english = save(QStringLiteral("english.ved"));
  QVERIFY(!english.isEmpty());
  InAnotherLanguage other;
  QCOMPARE(save(QStringLiteral("other.ved")), english);
  frmMain form;
  form.WriteBirthTexts(ExampleOne());
  const birth::BirthTexts given = ExampleOne(), read = form.ReadBirthTexts();
  QCOMPARE(read.monthIndex, given.monthIndex);
  QVERIFY(std::tie(read.name, read.day, read.year, read.hour, read.minute, read.zoneHour, read.zoneMinute) ==
          std::tie(given.name, given.day, given.year, given.hour, given.minute, given.zoneHour, given.zoneMinute));
}

QTEST_MAIN(TestWindowWords)
#include "test_window_words.moc"
