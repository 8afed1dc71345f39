/*
 * Builds the product's web page addresses from one base address and a page key, opens them through
 * the platform layer, and adds the Help menu, Donate and Make Money items to a menu bar. Each
 * Open...Page function binds one key constant to OpenPage, so menus can connect plain function
 * pointers. AddHelpMenus names each item and connects it with `context` as the receiver, so the
 * connections end when that object is destroyed.
 */
#include "widgets/WebPages.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include "platform/Platform.h"
#include "widgets/WindowLook.h"

namespace widgets {

QString PageAddress(const QString& key) {
  // For the key "donate" the result is kSiteAddress, then the script path, then "?page=donate".
  // The key is appended unescaped, so it must be URL-safe, as the header's key constants are.
  return QString::fromLatin1(kSiteAddress) + QStringLiteral("/tarovel-free-vedic-ascendant/ssd.php?page=") + key;
}

// In StrictMode QUrl marks a malformed address invalid instead of correcting it.
void OpenPage(const QString& key) { platform::OpenWebPage(QUrl(PageAddress(key), QUrl::StrictMode)); }

void OpenHelpWebPage() { OpenPage(QString::fromLatin1(kHelpWebPage)); }
void OpenHomePage() { OpenPage(QString::fromLatin1(kHomePage)); }
void OpenDownloadWebPage() { OpenPage(QString::fromLatin1(kDownloadWebPage)); }
void OpenDonatePage() { OpenPage(QString::fromLatin1(kDonate)); }
void OpenFullyBrandedPage() { OpenPage(QString::fromLatin1(kFullyBranded)); }
void OpenCoBrandPage() { OpenPage(QString::fromLatin1(kCoBrand)); }
void OpenCorvaneSoftwaresPage() { OpenPage(QString::fromLatin1(kCorvaneSoftwares)); }

void AddHelpMenus(QMenuBar* bar, QObject* context, std::function<void()> about) {
  const auto shown = [](const char* text) { return QCoreApplication::translate("modHelp", text); };
  // The lambda captures `shown` by reference and is used only within this call.
  const auto open = [context, &shown](QMenu* menu, const char* caption, const char* name, void (*page)()) {
    QObject::connect(Named(menu->addAction(shown(caption)), name), &QAction::triggered, context, page);
  };
  QMenu* helpMenu = Named(bar->addMenu(shown(QT_TRANSLATE_NOOP("modHelp", "&Help"))), "mnuHelp");
  open(helpMenu, QT_TRANSLATE_NOOP("modHelp", "&Online Help"), "mnuOnline", &OpenHelpWebPage);
  open(helpMenu, QT_TRANSLATE_NOOP("modHelp", "&Visit Us Online"), "mnuVisit", &OpenHomePage);
  Named(helpMenu->addSeparator(), "mnuHelp1");
  open(helpMenu, QT_TRANSLATE_NOOP("modHelp", "Check for Software &Update"), "mnuUpdate", &OpenDownloadWebPage);
  Named(helpMenu->addSeparator(), "mnuHelp2");
  QObject::connect(Named(helpMenu->addAction(shown(QT_TRANSLATE_NOOP("modHelp", "&About Software"))), "mnuAbout"),
                   &QAction::triggered, context, std::move(about));

  QObject::connect(Named(bar->addAction(shown(QT_TRANSLATE_NOOP("modHelp", "&Donate"))), "mnuDonate"),
                   &QAction::triggered, context, &OpenDonatePage);
  // Laid out switched off: shown greyed and never chosen.
  QAction* makeMoneyAction =
      Named(bar->addAction(shown(QT_TRANSLATE_NOOP("modHelp", "Make Money &Online"))), "mnuMakeMoney");
  makeMoneyAction->setEnabled(false);
  // The item is connected though it is disabled, so enabling it alone would make it open the
  // fully-branded page.
  QObject::connect(makeMoneyAction, &QAction::triggered, context, &OpenFullyBrandedPage);
}

}  // namespace widgets
