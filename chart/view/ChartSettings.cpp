#include "chart/view/ChartSettings.h"

#include "platform/Platform.h"

namespace chartView {

chart::Layout RememberedLayout() {
  const std::optional<QString> stored = platform::Current().settings->Read(QString::fromLatin1(kLayoutKey));
  return chart::LayoutOfKey(stored.value_or(QString()).toStdString());
}

void RememberLayout(chart::Layout layout) {
  const std::string_view key = chart::LayoutKey(layout);
  platform::Current().settings->Write(QString::fromLatin1(kLayoutKey),
                                      QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
}

}  // namespace chartView
