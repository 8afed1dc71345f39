#include "chart/view/ChartSettings.h"

#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace chart {

namespace {

std::string Stored(const char* key) {
  return platform::Current().settings->Read(QString::fromLatin1(key)).value_or(QString()).toStdString();
}

void Store(const char* key, std::string_view value) {
  platform::Current().settings->Write(QString::fromLatin1(key),
                                      QString::fromLatin1(value.data(), static_cast<qsizetype>(value.size())));
}

}  // namespace

Layout RememberedLayout() { return LayoutOfKey(Stored(kLayoutKey)); }

void RememberLayout(Layout layout) { Store(kLayoutKey, LayoutKey(layout)); }

planets::Node RememberedNode() { return planets::NodeOfKey(Stored(kNodeKey)); }

void RememberNode(planets::Node node) { Store(kNodeKey, planets::NodeKey(node)); }

zodiac::Varga RememberedVarga() { return VargaOfKey(Stored(kVargaKey)); }

void RememberVarga(zodiac::Varga varga) { Store(kVargaKey, zodiac::Key(varga)); }

}  // namespace chart
