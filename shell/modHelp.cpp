/*
 * Builds a site page address from a page key and hands it to platform::OpenWebPage. Each Open
 * function differs only in the key constant it passes.
 */
#include "shell/modHelp.h"

#include <QUrl>

#include "platform/Platform.h"

namespace modHelp {

QString PageAddress(const QString& key) {
  return QString::fromLatin1(kSiteAddress) + QStringLiteral("/tarovel-free-vedic-ascendant/ssd.php?page=") + key;
}

// StrictMode makes QUrl mark a malformed address invalid instead of repairing it. The key is
// appended as given, without percent-encoding.
void OpenPage(const QString& key) { platform::OpenWebPage(QUrl(PageAddress(key), QUrl::StrictMode)); }

void OpenHelpWebPage() { OpenPage(QString::fromLatin1(kHelpWebPage)); }
void OpenHomePage() { OpenPage(QString::fromLatin1(kHomePage)); }
void OpenDownloadWebPage() { OpenPage(QString::fromLatin1(kDownloadWebPage)); }
void OpenDonatePage() { OpenPage(QString::fromLatin1(kDonate)); }
void OpenFullyBrandedPage() { OpenPage(QString::fromLatin1(kFullyBranded)); }
void OpenCoBrandPage() { OpenPage(QString::fromLatin1(kCoBrand)); }
void OpenCorvaneSoftwaresPage() { OpenPage(QString::fromLatin1(kCorvaneSoftwares)); }

}  // namespace modHelp
