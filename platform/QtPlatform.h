// The real implementations behind platform::Current().
#pragma once

#include "platform/Platform.h"

namespace platform {

class QtMessageBoxes final : public MessageBoxes {
 public:
  void Show(QWidget* owner, const QString& text, MessageIcon icon) override;
  bool Ask(QWidget* owner, const QString& text) override;
};

class QtBrowser final : public Browser {
 public:
  bool Open(const QUrl& address) override;
};

}  // namespace platform
