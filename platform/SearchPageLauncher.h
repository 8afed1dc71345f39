// The web-search component behind the latitude/longitude lookup: shows a
// search page of the product's site with the phrase as its search text.
#pragma once

#include <QString>
#include <QUrl>

#include "platform/Platform.h"

namespace platform {

class SearchPageLauncher {
 public:
  // Opens pages through `browser`; by default the one in use.
  explicit SearchPageLauncher(Browser& browser = *Current().browser) : browser_(browser) {}

  // Opens the page address with the phrase as the query parameter q. False
  // when the address is not a usable web address or the browser fails.
  bool OpenSearchPage(const QString& phrase, const QString& pageAddress);

  // The page address with "q=" and the percent-encoded phrase appended to its
  // query (before any fragment). Every character of the phrase that is not
  // unreserved is escaped, so the phrase arrives whole and cannot reach the
  // rest of the address. An empty URL when the page address is not a valid
  // http or https address.
  static QUrl SearchAddress(const QString& phrase, const QString& pageAddress);

 private:
  Browser& browser_;
};

}  // namespace platform
