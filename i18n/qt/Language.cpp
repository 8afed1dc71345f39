#include "i18n/qt/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "i18n/Translate.h"

namespace language {
namespace {

bool IsOffered(const QString& code) {
  for (const Offered& offered : kOffered)
    if (code == QLatin1String(offered.code)) return true;
  return false;
}

// "hi" of "hi-IN", "hi_IN", "hi"
QString LanguagePart(const QString& name) { return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0); }

// What Install has put in place, for the next Install to take out.
struct InPlace {
  QString code = QString::fromLatin1(kOffered[0].code);
  QPointer<QTranslator> ours, qt;
  bool locale = false;  // the default locale set to the language's
};

InPlace& Current() {
  static InPlace current;
  return current;
}

void RemoveTranslators() {
  for (QPointer<QTranslator>* translator : {&Current().ours, &Current().qt}) {
    if (!*translator) continue;
    QCoreApplication::removeTranslator(*translator);
    delete translator->data();
  }
}

bool LoadOurs(QTranslator& translator, const QString& code) {
  return translator.load(QStringLiteral(":/translations/tarovel_") + code + QStringLiteral(".qm"));
}

}  // namespace

QString Choose(const std::optional<QString>& setting, const QLocale& system) {
  if (setting && IsOffered(*setting)) return *setting;
  for (const QString& name : system.uiLanguages())
    if (const QString code = LanguagePart(name); IsOffered(code)) return code;
  return QString::fromLatin1(kOffered[0].code);
}

bool Install(const QString& code, const QLocale& system) {
  if (!IsOffered(code)) return false;
  const bool english = code == QLatin1String(kOffered[0].code);
  const QString systemLanguage = LanguagePart(system.name());
  // A language other than the system's brings its own dates and Qt dialogs;
  // English over an unoffered system language keeps that language's, as ever.
  const auto useLocale = [&] {
    InPlace& current = Current();
    if (code != systemLanguage && (!english || IsOffered(systemLanguage))) {
      QLocale::setDefault(QLocale(QLocale::codeToLanguage(code), system.territory()));
      current.locale = true;
    } else if (current.locale) {
      QLocale::setDefault(system);  // back from another language's
      current.locale = false;
    }
  };
  InPlace& current = Current();
  if (english) {
    RemoveTranslators();
    i18n::SetTranslator(nullptr);
    useLocale();
    current.code = code;
    return true;
  }

  auto* ours = new QTranslator(QCoreApplication::instance());
  if (!LoadOurs(*ours, code)) {
    delete ours;
    return false;  // the words and dates in use stay, English as without a choice
  }
  RemoveTranslators();
  useLocale();
  // Qt's own words (standard buttons, its dialogs) where the system has them;
  // ours are looked up first and carry the buttons the program shows.
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(current.qt = qt);
  else
    delete qt;
  QCoreApplication::installTranslator(current.ours = ours);
  i18n::SetTranslator([](const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
  });
  current.code = code;
  return true;
}

QString Installed() { return Current().code; }

bool InstallForPlainLibraries(const QString& code) {
  if (!IsOffered(code)) return false;
  if (code == QLatin1String(kOffered[0].code)) return true;
  static QTranslator translator;  // lives as long as the lookup that uses it
  if (!LoadOurs(translator, code)) return false;
  i18n::SetTranslator([](const char* context, const char* source) {
    const QString translated = translator.translate(context, source);
    return translated.isEmpty() ? std::string(source) : translated.toStdString();
  });
  return true;
}

}  // namespace language
