// The Language menu: the languages the program speaks, each named in its own
// language, the one chosen checked. A choice is kept in the settings and
// takes effect at the next start, as the menu then says in both languages:
// open windows are not rebuilt under the user's hands.
#pragma once

class QMenu;
class QMenuBar;
class QWidget;

namespace widgets {

// Adds the menu ("mnuLanguage", an action a language: "mnuLanguageEnglish",
// "mnuLanguageHindi") to `bar`; its message goes over `owner`.
QMenu* AddLanguageMenu(QMenuBar* bar, QWidget* owner);

}  // namespace widgets
