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

// In every language the program speaks, whichever is in use: the one just
// chosen may be the only one the user reads.
constexpr char kAtTheNextStart[] =
    "The language changes when the program starts next time.\n"
    "भाषा प्रोग्राम के अगली बार शुरू होने पर बदलेगी।";

// The language the menu checks: the stored choice, else the one in use.
QString Chosen() {
  const std::optional<QString> stored =
      platform::Current().settings->Read(QString::fromLatin1(language::kSettingKey));
  for (const language::Offered& offered : language::kOffered)
    if (stored == QLatin1String(offered.code)) return *stored;
  return language::Installed();
}

}  // namespace

QMenu* AddLanguageMenu(QMenuBar* bar, QWidget* owner) {
  QMenu* menu = Named(bar->addMenu(QCoreApplication::translate("LanguageMenu", "&Language")), "mnuLanguage");
  auto* group = new QActionGroup(menu);
  const QString chosen = Chosen();
  for (const language::Offered& offered : language::kOffered) {
    QAction* action = menu->addAction(QString::fromUtf8(offered.nativeName));
    action->setObjectName(QStringLiteral("mnuLanguage") + QLatin1String(offered.name));
    action->setCheckable(true);
    action->setChecked(chosen == QLatin1String(offered.code));
    group->addAction(action);
    const QString code = QString::fromLatin1(offered.code);
    QObject::connect(action, &QAction::triggered, owner, [owner, code] {
      platform::Current().settings->Write(QString::fromLatin1(language::kSettingKey), code);
      // the program keeps the language it started in until then
      if (code != language::Installed())
        platform::ShowMessage(owner, QString::fromUtf8(kAtTheNextStart), platform::MessageIcon::Information);
    });
  }
  return menu;
}

}  // namespace widgets
