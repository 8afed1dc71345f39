// The product's web pages: one address scheme, one operation per page.
// Menus and link labels of every window open their pages through here.
#pragma once

#include <QString>

#include <functional>

class QMenuBar;
class QObject;

namespace widgets {

// The product's web site; every page address starts with it.
inline constexpr char kSiteAddress[] = "https://www.tarovel-uvovaravi.com";

// Page keys.
inline constexpr char kHelpWebPage[] = "help-web-page";
inline constexpr char kHomePage[] = "home-page";
inline constexpr char kDownloadWebPage[] = "download-web-page";
inline constexpr char kDonate[] = "donate";
inline constexpr char kFullyBranded[] = "fully-branded";
inline constexpr char kCoBrand[] = "co-brand";
inline constexpr char kCorvaneSoftwares[] = "corvanesoftwares";

// The site, the product's script and "?page=" with the key.
QString PageAddress(const QString& key);

// Opens the page of `key` in the default browser; a failure is not reported.
void OpenPage(const QString& key);

void OpenHelpWebPage();
void OpenHomePage();
void OpenDownloadWebPage();
void OpenDonatePage();
void OpenFullyBrandedPage();
void OpenCoBrandPage();
void OpenCorvaneSoftwaresPage();

// The Help menu, Donate and the switched-off Make Money item, as the main
// and result windows both have them; `about` runs for About Software.
void AddHelpMenus(QMenuBar* bar, QObject* context, std::function<void()> about);

}  // namespace widgets
