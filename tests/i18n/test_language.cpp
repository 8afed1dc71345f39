// Which language the program speaks, and what installing it puts in place:
// the choice from the setting and the system's language variables (each row
// in a process of its own, as Qt reads them once), English installing
// nothing at all, Hindi installing the translations for Qt and the plain
// libraries alike.
#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <optional>

#include "i18n/Translate.h"
#include "i18n/qt/Language.h"

namespace {

// Counts the LanguageChange events an installed translator sends.
class LanguageChanges : public QObject {
 public:
  LanguageChanges() { QCoreApplication::instance()->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::LanguageChange;
    return false;
  }
};

// The direction every translation names; ours carry it, so it shows that
// they were loaded whatever else is translated yet.
constexpr char kDirectionContext[] = "QGuiApplication";
constexpr char kDirection[] = "QT_LAYOUT_DIRECTION";

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void choice_data() {
    QTest::addColumn<QString>("setting");  // "-": none stored
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");  // LANGUAGE
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Hindi system") << "-" << "hi_IN.UTF-8" << "" << "" << "hi";
    QTest::newRow("English system") << "-" << "en_US.UTF-8" << "" << "" << "en";
    QTest::newRow("another system language") << "-" << "de_DE.UTF-8" << "" << "" << "en";
    QTest::newRow("C locale") << "-" << "C" << "" << "" << "en";
    QTest::newRow("nothing set") << "-" << "" << "" << "" << "en";
    QTest::newRow("English chosen on a Hindi system") << "en" << "hi_IN.UTF-8" << "" << "" << "en";
    QTest::newRow("Hindi chosen on an English system") << "hi" << "en_US.UTF-8" << "" << "" << "hi";
    QTest::newRow("Hindi chosen, nothing set") << "hi" << "" << "" << "" << "hi";
    QTest::newRow("a stored language not offered") << "fr" << "hi_IN.UTF-8" << "" << "" << "hi";
    QTest::newRow("an empty setting") << "" << "hi_IN.UTF-8" << "" << "" << "hi";
    QTest::newRow("LC_ALL over LANG") << "-" << "en_US.UTF-8" << "" << "hi_IN.UTF-8" << "hi";
    QTest::newRow("LANGUAGE's first offered") << "-" << "en_US.UTF-8" << "de:hi:en" << "" << "hi";
    QTest::newRow("LANGUAGE's English before Hindi") << "-" << "hi_IN.UTF-8" << "en:hi" << "" << "en";
  }

  void choice() {
    QFETCH(QString, setting);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, expected);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LC_NUMERIC"})
      env.remove(QString::fromLatin1(name));
    const std::pair<const char*, QString> set[] = {{"LANG", lang}, {"LANGUAGE", language}, {"LC_ALL", lcAll}};
    for (const auto& [name, value] : set)
      if (!value.isEmpty()) env.insert(QString::fromLatin1(name), value);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--choose"), setting});
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), expected);
  }

  // English over any system: no translator, no LanguageChange, the plain
  // libraries' texts their written selves; the locale changes only where the
  // user chose English over a language the program speaks.
  void englishInstallsNothing_data() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("locale");  // the default locale after
    QTest::newRow("English system") << "en_US" << QLocale().name();
    QTest::newRow("system language not offered") << "de_DE" << QLocale().name();
    QTest::newRow("chosen over Hindi") << "hi_IN" << "en_IN";
  }

  void englishInstallsNothing() {
    QFETCH(QString, system);
    QFETCH(QString, locale);
    const QLocale before;
    LanguageChanges changes;
    QVERIFY(language::Install(QStringLiteral("en"), QLocale(system)));
    QCOMPARE(changes.count, 0);
    QCOMPARE(language::Installed(), QStringLiteral("en"));
    QVERIFY(!i18n::Translating());
    QCOMPARE(QCoreApplication::translate(kDirectionContext, kDirection), QString::fromLatin1(kDirection));
    QCOMPARE(QLocale().name(), locale);
    QLocale::setDefault(before);
  }

  void languageNotOfferedChangesNothing() {
    const QString before = QLocale().name();
    LanguageChanges changes;
    QVERIFY(!language::Install(QStringLiteral("fr"), QLocale(QStringLiteral("fr_FR"))));
    QVERIFY(!language::InstallForPlainLibraries(QStringLiteral("fr")));
    QCOMPARE(changes.count, 0);
    QCOMPARE(language::Installed(), QStringLiteral("en"));
    QVERIFY(!i18n::Translating());
    QCOMPARE(QLocale().name(), before);
  }

  void hindiForThePlainLibrariesAlone() {
    QVERIFY(language::InstallForPlainLibraries(QStringLiteral("hi")));
    QCOMPARE(i18n::Tr(kDirectionContext, kDirection), std::string("LTR"));
    // Qt's own lookup is left alone, as the command-line tool wants it
    QCOMPARE(QCoreApplication::translate(kDirectionContext, kDirection), QString::fromLatin1(kDirection));
    i18n::SetTranslator(nullptr);
  }

  // Hindi over English, then English again while the program runs: each
  // takes the other's words and dates out, as if it had been there from
  // the start.
  void hindiInstallsEverythingAndEnglishTakesItOut() {
    const QLocale system(QStringLiteral("en_US"));
    const QLocale before;
    {
      LanguageChanges changes;
      QVERIFY(language::Install(QStringLiteral("hi"), system));
      QVERIFY(changes.count > 0);
    }
    QCOMPARE(language::Installed(), QStringLiteral("hi"));
    QCOMPARE(QCoreApplication::translate(kDirectionContext, kDirection), QStringLiteral("LTR"));
    QVERIFY(i18n::Translating());
    QCOMPARE(i18n::Tr(kDirectionContext, kDirection), std::string("LTR"));
    QCOMPARE(QLocale().language(), QLocale::Hindi);
    QVERIFY(language::Install(QStringLiteral("hi"), system));  // again: one translator, as before
    QCOMPARE(QCoreApplication::translate(kDirectionContext, kDirection), QStringLiteral("LTR"));

    LanguageChanges changes;
    QVERIFY(language::Install(QStringLiteral("en"), system));
    QVERIFY(changes.count > 0);
    QCOMPARE(language::Installed(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate(kDirectionContext, kDirection), QString::fromLatin1(kDirection));
    QVERIFY(!i18n::Translating());
    QCOMPARE(i18n::Tr(kDirectionContext, kDirection), std::string(kDirection));
    QCOMPARE(QLocale(), system);
    QLocale::setDefault(before);
  }
};

int main(int argc, char* argv[]) {
  // The child of a choice row: prints the language chosen for the stored
  // setting ("-" for none) under this process's environment.
  if (argc == 3 && std::strcmp(argv[1], "--choose") == 0) {
    const std::optional<QString> setting =
        std::strcmp(argv[2], "-") == 0 ? std::nullopt : std::optional(QString::fromUtf8(argv[2]));
    std::fputs(language::Choose(setting, QLocale::system()).toUtf8().constData(), stdout);
    return 0;
  }
  QCoreApplication app(argc, argv);
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_language.moc"
