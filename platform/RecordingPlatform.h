// Recording doubles of the platform services, for tests. A RecordingPlatform
// installs all of them for its lifetime, so nothing a test drives can reach a
// real message box or browser.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/MemoryAtlas.h"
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
  engine::CivilDate Today() const override { return today; }
  engine::CivilDate today{2024, 1, 1};
};

// Settings kept in memory for the test's lifetime.
class MemorySettings final : public SettingsStore {
 public:
  std::optional<QString> Read(const QString& key) override;
  void Write(const QString& key, const QString& value) override;
  std::optional<QString> NotRead() override { return notRead; }

  std::map<QString, QString> values;
  std::optional<QString> notRead;  // what NotRead says
  std::vector<QString> writes;  // keys, in the order written
};

class SettableInstanceGuard final : public InstanceGuard {
 public:
  bool AnotherCopyRunning() override { return running; }
  bool PassToRunningCopy(const QByteArray& path, std::string& whyNot) override {
    passed.push_back(path);
    if (!reachable) whyNot = "unreachable";
    return reachable;
  }
  void ReceivePassedFiles(PassedFiles passed) override { receiver = std::move(passed); }
  // A path passed to this copy, as the listener hands it on: taken where
  // there is room; false when it is declined.
  bool Receive(const QByteArray& path) {
    if (!receiver.room()) return false;
    receiver.take(path);
    return true;
  }

  bool running = false;
  bool reachable = true;           // whether the running copy takes a path
  std::vector<QByteArray> passed;  // paths handed to the running copy
  PassedFiles receiver;            // what this copy does with a path passed to it
};

// Answers file dialogs from queues (nothing, as a cancel, once they run out)
// and records what each dialog was asked to show.
class RecordingFileDialogs final : public FileDialogs {
 public:
  std::optional<QString> AskSaveFileName(QWidget* owner, const FileDialogRequest& request) override;
  std::optional<QString> AskOpenFileName(QWidget* owner, const FileDialogRequest& request) override;

  std::deque<QString> saveAnswers, openAnswers;  // an empty name stands for Cancel
  std::vector<FileDialogRequest> saveRequests, openRequests;
};

// Keeps the plain text of every printed document or exported report; fails
// or is cancelled when a test says so.
class RecordingPrinter final : public Printer {
 public:
  PrintOutcome Print(const QTextDocument& document) override;
  PrintOutcome PrintWithPreview(QWidget* owner, const QTextDocument& document) override;
  PrintOutcome ExportPdf(const report::Report& report, const ReportPaper& paper, const QString& path) override;

  std::vector<QString> printed;         // by Print and PrintWithPreview
  std::vector<QString> previewed;       // by PrintWithPreview
  std::vector<QString> exportedPaths;   // by ExportPdf, with the text in `exported`
  std::vector<QString> exported;
  PrintOutcome outcome = PrintOutcome::Done();  // what every call answers
};

class RecordingPlatform {
 public:
  RecordingPlatform()
      : installed_({&messages, &browser, &clock, &settings, &instance, &files, &printer, &atlas}) {}

  RecordingMessageBoxes messages;
  RecordingBrowser browser;
  SettableClock clock;
  MemorySettings settings;
  SettableInstanceGuard instance;
  RecordingFileDialogs files;
  RecordingPrinter printer;
  MemoryAtlas atlas;  // empty until a test gives it places

 private:
  ScopedPlatform installed_;
};

}  // namespace platform
