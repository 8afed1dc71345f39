// Everything the windows do that leaves the process or blocks goes through
// these small interfaces, so tests can put recording doubles in their place.
// Windows reach the current implementations through platform::Current() and
// never call QMessageBox or QDesktopServices themselves.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "engine/Clock.h"
#include "version/Version.h"

class QTextDocument;
class QWidget;

namespace report {
struct Report;  // report/Report.h
}

namespace platform {

class Atlas;  // platform/Atlas.h
struct ReportPaper;  // platform/PdfPages.h

// Caption of every message box.
inline constexpr char kApplicationTitle[] = "Tarovel Rorud Uvovaravi";
// Caption of every window.
inline constexpr char kWindowCaption[] = "Tarovel Rorud Uvovaravi v" TAROVEL_VERSION;

enum class MessageIcon { Stop, Information };

// Message boxes with the application title as caption.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // One OK button; returns when the user has closed the box.
  virtual void Show(QWidget* owner, const QString& text, MessageIcon icon) = 0;
  // Yes and No with the information icon; true for Yes.
  virtual bool Ask(QWidget* owner, const QString& text) = 0;
};

// The user's default web browser.
class Browser {
 public:
  virtual ~Browser() = default;
  // Shows the page; false when the browser could not be started (callers
  // report nothing).
  virtual bool Open(const QUrl& address) = 0;
};

using Clock = engine::Clock;

// The per-user settings store: texts under keys ("Group/Name").
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or nothing when the key has never been written.
  virtual std::optional<QString> Read(const QString& key) = 0;
  virtual void Write(const QString& key, const QString& value) = 0;
  // Why the stored settings were not read and will not be written, as the
  // window tells it, in the user's language; nothing when they are read (or
  // there are none yet).
  virtual std::optional<QString> NotRead() = 0;
};

// Whether another copy of the program runs for this user. The first call
// claims the place when it is free and keeps it until the process ends; a
// copy that crashed does not keep it.
class InstanceGuard {
 public:
  virtual ~InstanceGuard() = default;
  virtual bool AnotherCopyRunning() = 0;
  // Hands the path of a saved reading (its bytes, as the system names the
  // file) to the copy that runs, and waits until it has taken it to open;
  // false when it did not get there or was declined, with why in `whyNot`
  // (English, for standard error).
  virtual bool PassToRunningCopy(const QByteArray& path, std::string& whyNot) = 0;
  // What the copy that runs does with the paths later copies pass on:
  // whether it has room for one more now, and taking one to open once its
  // sender has been told. Called in the event loop, one path after another;
  // neither may run events.
  struct PassedFiles {
    std::function<bool()> room;
    std::function<void(const QByteArray& path)> take;
  };
  // From now on, paths passed on go to `passed`; a path that finds no room
  // is declined, and its sender says so. For the copy that holds the place.
  virtual void ReceivePassedFiles(PassedFiles passed) = 0;
};

// What a file dialog shows. `filter` is in Qt's form, "Name (*.ext)".
struct FileDialogRequest {
  QString title;
  QString filter;
  QString defaultSuffix;  // added when the user types a name without one
  QString suggestedName;  // for Save: the name offered, without its suffix ("Asha"); may be empty
};

// The common file dialogs; nothing when the user cancels.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Asks before replacing an existing file. The first save dialog of a run
  // opens in the user's documents folder, later ones in the folder of the
  // last file chosen in a save dialog.
  virtual std::optional<QString> AskSaveFileName(QWidget* owner, const FileDialogRequest& request) = 0;
  // Only an existing file can be chosen.
  virtual std::optional<QString> AskOpenFileName(QWidget* owner, const FileDialogRequest& request) = 0;
};

// What came of printing or exporting: done, cancelled by the user, or a
// problem to tell the user about, in words.
struct PrintOutcome {
  bool done = false;
  QString problem;  // empty when done or cancelled

  static PrintOutcome Done() { return {true, {}}; }
  static PrintOutcome Cancelled() { return {false, {}}; }
  static PrintOutcome Failed(QString why) { return {false, std::move(why)}; }
};

// Printing and PDF.
class Printer {
 public:
  virtual ~Printer() = default;
  // The whole document on the default printer, without a dialog.
  virtual PrintOutcome Print(const QTextDocument& document) = 0;
  // The print dialog with a preview of the pages, over `owner`; prints where
  // the user says. Without a printer the preview still shows the pages, and
  // its Print says that there is no printer.
  virtual PrintOutcome PrintWithPreview(QWidget* owner, const QTextDocument& document) = 0;
  // The report as a PDF file at `path`, all or nothing: drawn from its
  // values, set as `paper` says (platform/PdfPages.h).
  virtual PrintOutcome ExportPdf(const report::Report& report, const ReportPaper& paper, const QString& path) = 0;
};

// Said when a printout is asked for and there is no printer to send it to;
// shown as QCoreApplication::translate("Printer", kNoPrinterMessage).
inline constexpr char kNoPrinterMessage[] = QT_TRANSLATE_NOOP(
    "Printer", "No printer is available. Install a printer, or use Export to PDF to keep the report as a file.");

// Said when Save or Export to PDF finds another user's file at the name
// chosen (in a shared folder, they may have put it there as the save began),
// which it leaves alone; shown as
// QCoreApplication::translate("Saving", kAnotherUsersFileMessage).arg(path).
inline constexpr char kAnotherUsersFileMessage[] = QT_TRANSLATE_NOOP(
    "Saving", "\"%1\" belongs to another user, so nothing was saved. Choose another name or folder.");
// The same for a link at the name, or on the way, that another user put
// there or could change: what it points to is left alone.
inline constexpr char kAnotherUsersLinkMessage[] = QT_TRANSLATE_NOOP(
    "Saving",
    "\"%1\" is a link that belongs to another user, or lies in another user's folder, so nothing was saved. Choose "
    "another name or folder.");

// What Save and Export to PDF say when nothing was saved at `path`
// (`error` from safefile::WriteWhole): `failed`, a translated sentence with
// %1 for the path and %2 for the reason, filled in; another user's file or
// link, a sentence of its own. The reasons a user meets are in their
// language, with what to do where the save was refused rather than risk a
// file half old, half new; any other in the system's words.
QString SaveProblem(const QString& failed, const QString& path, const std::error_code& error);

// The implementations in use. A new service is one more pointer here, one
// more Qt implementation and one more double; nothing else changes.
struct Platform {
  MessageBoxes* messages = nullptr;
  Browser* browser = nullptr;
  const Clock* clock = nullptr;
  SettingsStore* settings = nullptr;
  InstanceGuard* instance = nullptr;
  FileDialogs* files = nullptr;
  Printer* printer = nullptr;
  Atlas* atlas = nullptr;
};

// The implementations in use now: the Qt ones unless a test installed others.
// Every member is set.
const Platform& Current();

// Puts other implementations in place for its lifetime (tests); members left
// null keep the ones in use. Restores the previous set when it goes.
class ScopedPlatform {
 public:
  explicit ScopedPlatform(const Platform& replacements);
  ~ScopedPlatform();
  ScopedPlatform(const ScopedPlatform&) = delete;
  ScopedPlatform& operator=(const ScopedPlatform&) = delete;

 private:
  Platform previous_;
};

// The file name a save dialog offers for `name` ("Asha" -> "Asha.ved"):
// slashes and what ShownName hides become "_", leading dots go; empty when
// nothing is left.
QString SuggestedFileName(const QString& name, const QString& suffix);

// A file's name or path as a person reads it in a menu, a tip, a title or a
// message: each control character, each line or paragraph separator and each
// of the marks that turn the direction of text (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069) shows as U+FFFD, so that no name breaks
// its line or shows its characters in another order than they have (after
// U+202E the rest of a name reads backwards).
QString ShownName(const QString& name);

// Whether ShownName hides a character.
bool HiddenInNames(QChar c);

// Shorthands for the current implementations.
void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon);
bool AskYesNo(QWidget* owner, const QString& text);
bool OpenWebPage(const QUrl& address);

}  // namespace platform
