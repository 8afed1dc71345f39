// The real implementations behind platform::Current().
#pragma once

#include "platform/Platform.h"

struct sockaddr_un;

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

// QSettings in the user's configuration folder ($XDG_CONFIG_HOME when it is
// absolute, else $HOME/.config; none without a home folder), or in the INI
// file named by the environment variable TAROVEL_SETTINGS_FILE (tests and
// scripts). A settings path that names anything but a regular file, or a
// file that cannot be read, is too large or holds what is no setting, reads
// as a first run and is never written; standard error says so once a run.
// A byte-order mark, blank lines and "#" comments are read as meant.
class QtSettingsStore final : public SettingsStore {
 public:
  std::optional<QString> Read(const QString& key) override;
  void Write(const QString& key, const QString& value) override;
  std::optional<QString> NotRead() override;
};

// An OS lock (flock) on a file in a folder of the user's alone: the user's
// runtime folder, or one the program makes in the temporary folder (or
// TAROVEL_LOCK_DIR), each checked for owner and mode 0700. Held while the
// process lives: the kernel releases it when the process ends, crashed or
// not, and the file is left in place (a file removed while another copy
// opens it would let two copies run). Without such a folder there is no
// lock and no hand-over, and the program runs.
class QtInstanceGuard final : public InstanceGuard {
 public:
  QtInstanceGuard();
  ~QtInstanceGuard() override;
  QtInstanceGuard(const QtInstanceGuard&) = delete;
  QtInstanceGuard& operator=(const QtInstanceGuard&) = delete;
  bool AnotherCopyRunning() override;
  // Through a local socket beside the lock, which only the holder listens on.
  bool PassToRunningCopy(const QByteArray& path, std::string& whyNot) override;
  void ReceivePassedFiles(PassedFiles passed) override;

 private:
  // The folder of the lock and the socket, found, checked and held open on
  // the first call; false when there is no fit one.
  bool FoundFolder();
  // "tarovel-rorud-uvovaravi-<uid>" with the ending (".lock", ".socket").
  static QByteArray Named(const char* ending);
  // The socket's address, which fits however long the folder's path; false
  // without a folder.
  bool SocketAddress(sockaddr_un& address);

  bool looked_ = false;  // for the folder
  int folder_ = -1;      // open (O_PATH) once found and checked
  QByteArray folderPath_;
  int lock_ = -1;  // the locked file's descriptor, kept open until the end
  std::optional<bool> answer_;
  std::unique_ptr<class PassedFilesListener> listener_;
};

// Qt's own dialogs; what they remember (last folder, history) lasts only
// while the program runs.
class QtFileDialogs final : public FileDialogs {
 public:
  std::optional<QString> AskSaveFileName(QWidget* owner, const FileDialogRequest& request) override;
  std::optional<QString> AskOpenFileName(QWidget* owner, const FileDialogRequest& request) override;

 private:
  QString lastSavedFolder_;  // empty until the first save in this run
};

// The system's printers through Qt Print Support, and PDF files.
class QtPrinter final : public Printer {
 public:
  PrintOutcome Print(const QTextDocument& document) override;
  PrintOutcome PrintWithPreview(QWidget* owner, const QTextDocument& document) override;
  PrintOutcome ExportPdf(const report::Report& report, const ReportPaper& paper, const QString& path) override;
};

}  // namespace platform
