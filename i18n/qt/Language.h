// Which language the program speaks, and putting its words in place: our
// translations (built into the program as :/translations/tarovel_<code>.qm),
// Qt's own where the system has them, and the lookup of the plain libraries.
// Qt Core only, so the command-line tool can use it too.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace language {

// The settings key of the user's choice: a code of kOffered. Absent (or any
// other text): the system's language decides.
inline constexpr char kSettingKey[] = "Language";

struct Offered {
  const char* code;        // "hi", as in the translation file's name
  const char* nativeName;  // the language's name in itself, for the menu
  const char* name;        // in English, for object names ("mnuLanguageHindi")
};

// The languages the program speaks, English (the texts as written) first.
inline constexpr Offered kOffered[] = {{"en", "English", "English"}, {"hi", "हिन्दी", "Hindi"}};

// The code of the language to speak: the stored choice when it is offered,
// else the first of the system's languages (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as Qt reads them) that is offered, else English.
QString Choose(const std::optional<QString>& setting, const QLocale& system);

// Puts the words of `code` in place for the whole process, in place of the
// language an earlier call put there: our translator and Qt's own
// (qtbase_<code>, where installed) into the application, the plain
// libraries' lookup through QCoreApplication::translate, and the default
// locale (dates, Qt's dialogs) when it is not the system's language. Qt
// takes the layout direction from the translations. English installs no
// translator at all: every text is its written self. What is already on
// screen keeps its words: windows are built again for the new ones. False,
// changing nothing, for a language not offered or one whose translations
// cannot be loaded (at start-up: the program stays English). Needs a
// QCoreApplication.
bool Install(const QString& code, const QLocale& system = QLocale::system());

// The language Install put in place: "en" until it has put another.
QString Installed();

// For a program without a QCoreApplication (the command-line tool): only the
// plain libraries' lookup, straight from our translations of `code`; nothing
// else changes, not even the locale. False for a language not offered or
// translations that cannot be loaded.
bool InstallForPlainLibraries(const QString& code);

}  // namespace language
