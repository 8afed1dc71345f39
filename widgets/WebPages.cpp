#include "widgets/WebPages.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include "platform/Platform.h"
#include "widgets/WindowLook.h"

namespace widgets {

QString PageAddress(const QString& key) {
  return QString::fromLatin1(kSiteAddress) + QStringLiteral("/tarovel-free-vedic-ascendant/ssd.php?page=") + key;
}

void OpenPage(const QString& key) { platform::OpenWebPage(QUrl(PageAddress(key), QUrl::StrictMode)); }

void OpenHelpWebPage() { OpenPage(QString::fromLatin1(kHelpWebPage)); }
void OpenHomePage() { OpenPage(QString::fromLatin1(kHomePage)); }
void OpenDownloadWebPage() { OpenPage(QString::fromLatin1(kDownloadWebPage)); }
void OpenDonatePage() { OpenPage(QString::fromLatin1(kDonate)); }
void OpenFullyBrandedPage() { OpenPage(QString::fromLatin1(kFullyBranded)); }
void OpenCoBrandPage() { OpenPage(QString::fromLatin1(kCoBrand)); }
void OpenCorvaneSoftwaresPage() { OpenPage(QString::fromLatin1(kCorvaneSoftwares)); }

void AddHelpMenus(QMenuBar* bar, QObject* context, std::function<void()> about) {
  const auto open = [context](QMenu* menu, const char* caption, const char* name, void (*page)()) {
    QObject::connect(Named(menu->addAction(QObject::tr(caption)), name), &QAction::triggered, context, page);
  };
  QMenu* helpMenu = Named(bar->addMenu(QObject::tr("&Help")), "mnuHelp");
  open(helpMenu, "&Online Help", "mnuOnline", &OpenHelpWebPage);
  open(helpMenu, "&Visit Us Online", "mnuVisit", &OpenHomePage);
  Named(helpMenu->addSeparator(), "mnuHelp1");
  open(helpMenu, "Check for Software &Update", "mnuUpdate", &OpenDownloadWebPage);
  Named(helpMenu->addSeparator(), "mnuHelp2");
  QObject::connect(Named(helpMenu->addAction(QObject::tr("&About Software")), "mnuAbout"), &QAction::triggered, context,
                   std::move(about));

  QObject::connect(Named(bar->addAction(QObject::tr("&Donate")), "mnuDonate"), &QAction::triggered, context,
                   &OpenDonatePage);
  // Laid out switched off: shown greyed and never chosen.
  QAction* makeMoneyAction = Named(bar->addAction(QObject::tr("Make Money &Online")), "mnuMakeMoney");
  makeMoneyAction->setEnabled(false);
  QObject::connect(makeMoneyAction, &QAction::triggered, context, &OpenFullyBrandedPage);
}

}  // namespace widgets
