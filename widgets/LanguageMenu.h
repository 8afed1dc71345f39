// The Language menu: the languages the program speaks, each named in its own
// language, the one chosen checked. A choice is kept in the settings and
// takes effect at once: the window hands it to whoever puts it in place.
#pragma once

#include <functional>

class QMenu;
class QMenuBar;
class QString;

namespace widgets {

// Adds the menu ("mnuLanguage", an action a language: "mnuLanguageEnglish",
// "mnuLanguageHindi") to `bar`. A language chosen is stored, and passed to
// `chosen` (its code) when it is not the one in use.
QMenu* AddLanguageMenu(QMenuBar* bar, std::function<void(const QString& code)> chosen);

}  // namespace widgets
