#include "platform/SearchPageLauncher.h"

namespace platform {

QUrl SearchPageLauncher::SearchAddress(const QString& phrase, const QString& pageAddress) {
  const QUrl page(pageAddress, QUrl::StrictMode);
  if (!page.isValid() || page.host().isEmpty() ||
      (page.scheme() != QLatin1String("http") && page.scheme() != QLatin1String("https")))
    return {};

  // Built on the encoded form: QUrlQuery would leave "+" (read as a blank by
  // the server) and stray "%" as they are.
  QByteArray query = page.query(QUrl::FullyEncoded).toLatin1();
  if (!query.isEmpty()) query += '&';
  query += "q=" + QUrl::toPercentEncoding(phrase);

  QUrl address = page;
  address.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
  return address;
}

bool SearchPageLauncher::OpenSearchPage(const QString& phrase, const QString& pageAddress) {
  const QUrl address = SearchAddress(phrase, pageAddress);
  if (address.isEmpty()) return false;
  return browser_.Open(address);
}

}  // namespace platform
