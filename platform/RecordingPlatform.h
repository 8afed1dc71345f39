// Recording doubles of the platform services, for tests. A RecordingPlatform
// installs all of them for its lifetime, so nothing a test drives can reach a
// real message box or browser.
#pragma once

#include <deque>
#include <vector>

#include "platform/Platform.h"

namespace platform {

struct RecordedMessage {
  QString text;
  MessageIcon icon = MessageIcon::Stop;
  bool question = false;  // Ask (Yes/No) rather than Show
  QWidget* owner = nullptr;
};

class RecordingMessageBoxes final : public MessageBoxes {
 public:
  void Show(QWidget* owner, const QString& text, MessageIcon icon) override;
  bool Ask(QWidget* owner, const QString& text) override;

  std::vector<RecordedMessage> shown;
  std::deque<bool> answers;  // given to Ask in turn; No once they run out
};

class RecordingBrowser final : public Browser {
 public:
  bool Open(const QUrl& address) override;

  std::vector<QUrl> opened;
  bool succeeds = true;
};

class SettableClock final : public Clock {
 public:
  modEphemeris::CivilDate Today() const override { return today; }
  modEphemeris::CivilDate today{2024, 1, 1};
};

class RecordingPlatform {
 public:
  RecordingPlatform() : installed_({&messages, &browser, &clock}) {}

  RecordingMessageBoxes messages;
  RecordingBrowser browser;
  SettableClock clock;

 private:
  ScopedPlatform installed_;
};

}  // namespace platform
