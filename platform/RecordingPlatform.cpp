#include "platform/RecordingPlatform.h"

namespace platform {

void RecordingMessageBoxes::Show(QWidget* owner, const QString& text, MessageIcon icon) {
  shown.push_back({text, icon, false, owner});
}

bool RecordingMessageBoxes::Ask(QWidget* owner, const QString& text) {
  shown.push_back({text, MessageIcon::Information, true, owner});
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

bool RecordingBrowser::Open(const QUrl& address) {
  opened.push_back(address);
  return succeeds;
}

}  // namespace platform
