/*
 * Reads and writes the chart layout, node and varga the user last chose, kept as Latin-1 strings
 * in the platform's settings store and turned to and from values by each type's key functions.
 */
#include "chart/view/ChartSettings.h"

#include <optional>
#include <string>
#include <string_view>

#include "i18n/qt/Language.h"
#include "platform/Platform.h"

namespace chart {

namespace {

// A key never written reads as an empty string and goes to the key parser like any stored text.
std::string Stored(const char* key) {
  return platform::Current().settings->Read(QString::fromLatin1(key)).value_or(QString()).toStdString();
}

void Store(const char* key, std::string_view value) {
  platform::Current().settings->Write(QString::fromLatin1(key),
                                      QString::fromLatin1(value.data(), static_cast<qsizetype>(value.size())));
}

}  // namespace

Layout RememberedLayout() {
  // Reads the optional itself rather than through Stored, so the language default applies only to
  // a key never written.
  const std::optional<QString> stored = platform::Current().settings->Read(QString::fromLatin1(kLayoutKey));
  if (stored) return LayoutOfKey(stored->toStdString());
  // Never chosen: the style the language's readers know best.
  return language::Installed() == QLatin1String("hi") ? Layout::NorthIndian : Layout::SouthIndian;
}

void RememberLayout(Layout layout) { Store(kLayoutKey, LayoutKey(layout)); }

planets::Node RememberedNode() { return planets::NodeOfKey(Stored(kNodeKey)); }

void RememberNode(planets::Node node) { Store(kNodeKey, planets::NodeKey(node)); }

zodiac::Varga RememberedVarga() { return VargaOfKey(Stored(kVargaKey)); }

void RememberVarga(zodiac::Varga varga) { Store(kVargaKey, zodiac::Key(varga)); }

}  // namespace chart
