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

// QSettings in the user's configuration folder, or in the INI file named by
// the environment variable TAROVEL_SETTINGS_FILE (tests and scripts).
class QtSettingsStore final : public SettingsStore {
 public:
  std::optional<QString> Read(const QString& key) override;
  void Write(const QString& key, const QString& value) override;
};

// A lock file in the user's runtime folder (or TAROVEL_LOCK_DIR). The lock
// names the process that holds it, so a crashed copy's lock is taken over.
class QtInstanceGuard final : public InstanceGuard {
 public:
  ~QtInstanceGuard() override;
  bool AnotherCopyRunning() override;

 private:
  class QLockFile* lock_ = nullptr;
  std::optional<bool> answer_;
};

class QtFileDialogs final : public FileDialogs {
 public:
  std::optional<QString> AskSaveFileName(QWidget* owner, const FileDialogRequest& request) override;
  std::optional<QString> AskOpenFileName(QWidget* owner, const FileDialogRequest& request) override;
};

// The system's default printer; or, given a path, a PDF file (tests).
class QtPrinter final : public Printer {
 public:
  explicit QtPrinter(QString pdfPath = {}) : pdfPath_(std::move(pdfPath)) {}
  bool Print(const QTextDocument& document) override;

 private:
  QString pdfPath_;
};

}  // namespace platform
