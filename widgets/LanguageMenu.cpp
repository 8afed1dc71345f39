/*
 * Builds the Language menu from language::kOffered, one checkable action per language, grouped so
 * only one is checked. Chosen decides which starts checked. Picking an action writes its code to
 * the settings every time, but calls back only when the code differs from the installed language.
 */
#include "widgets/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <optional>

#include "i18n/qt/Language.h"
#include "platform/Platform.h"
#include "widgets/WindowLook.h"

namespace widgets {
namespace {

// The language the menu checks: the stored choice, else the one in use.
QString Chosen() {
  // A stored code counts only if it matches an offered language. A missing or unknown value falls
  // back to the installed language.
  const std::optional<QString> stored =
      platform::Current().settings->Read(QString::fromLatin1(language::kSettingKey));
  for (const language::Offered& offered : language::kOffered)
    if (stored == QLatin1String(offered.code)) return *stored;
  return language::Installed();
}

}  // namespace

QMenu* AddLanguageMenu(QMenuBar* bar, std::function<void(const QString& code)> chosen) {
  QMenu* menu = Named(bar->addMenu(QCoreApplication::translate("LanguageMenu", "&Language")), "mnuLanguage");
  // The group, exclusive by default, is parented to the menu and dies with it.
  auto* group = new QActionGroup(menu);
  const QString checked = Chosen();
  for (const language::Offered& offered : language::kOffered) {
    QAction* action = menu->addAction(QString::fromUtf8(offered.nativeName));
    action->setObjectName(QStringLiteral("mnuLanguage") + QLatin1String(offered.name));
    action->setCheckable(true);
    action->setChecked(checked == QLatin1String(offered.code));
    group->addAction(action);
    const QString code = QString::fromLatin1(offered.code);
    // The lambda holds its own copies of the callback and the code, and using the menu as context
    // drops the connection when the menu goes.
    QObject::connect(action, &QAction::triggered, menu, [chosen, code] {
      platform::Current().settings->Write(QString::fromLatin1(language::kSettingKey), code);
      // Re-picking the language in use still stores it but does not call `chosen`.
      if (code != language::Installed()) chosen(code);
    });
  }
  return menu;
}

}  // namespace widgets
