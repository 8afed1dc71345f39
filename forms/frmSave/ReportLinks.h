// Clickable web addresses in a report box. The addresses are found in the
// box's text as it changes (no markup needed), shown as links, and a left
// press on one opens it in the browser. Only http and https pages are ever
// opened.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>
#include <vector>

class QTextEdit;
class QWidget;

namespace forms {

// Longer addresses are refused rather than cut: a cut address is another page.
inline constexpr qsizetype kMaxAddressLength = 1024;

// Where a web address stands in a paragraph, in UTF-16 code units.
struct AddressSpan {
  qsizetype start = 0;
  qsizetype length = 0;
  friend bool operator==(const AddressSpan&, const AddressSpan&) = default;
};

// The web addresses of one paragraph: "http://", "https://" or "www." (any
// case) at the start of a word, up to the next blank, less trailing
// punctuation. A scheme or "www." with nothing after it is no address.
std::vector<AddressSpan> FindWebAddresses(QStringView paragraph);

// The page an address opens: "www." ones as http; nothing for any other
// scheme, for an address with no host, or one longer than kMaxAddressLength.
std::optional<QUrl> LinkTarget(const QString& address);

// Makes the addresses in `box` links, now and whenever its text changes, and
// opens one on a left press through platform::OpenWebPage. Other presses are
// left to the box (they move the caret). Lasts as long as `window`, the
// window the box sits in; a second call for the same box does nothing.
void EnableLinkClicks(QTextEdit* box, QWidget* window);

// The address under a point of the box's viewport, or an empty text.
QString AddressAt(const QTextEdit* box, const QPoint& viewportPos);

}  // namespace forms
