// The program's windows and the way they follow one another: start-up, the
// Calculate command, Back, the report window, the exit window and the end.
#pragma once

#include <QObject>
#include <QPointer>
#include <QByteArrayList>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

#include "birth/Calculate.h"
#include "natal/Chart.h"
#include "platform/Atlas.h"

class frmFarewell;
class frmMain;
class frmResult;

class Session : public QObject {
  Q_OBJECT

 public:
  // `endProcess` ends the program with an exit code once every window is
  // gone; the desktop program leaves its event loop, tests record the call.
  explicit Session(std::function<void(int exitCode)> endProcess);
  ~Session() override;

  // The single-instance rule, the update reminder, the main window (and
  // over it, why the settings were not read, if they were not), the
  // promotional label in front, then the saved reading of `files` (from the
  // command line), if any. A copy started while another runs hands its
  // reading to that copy, or says that it could not and ends with a
  // failure; without a reading, it says that a copy is running. False when
  // this copy must end at once. Called from the event loop the session
  // works in (the desktop program's main loop): a loop nested deeper is a
  // dialog the user is in. Paths are bytes, as the system names the files.
  bool RunStartUp(const QByteArrayList& files = {});

  // A saved reading opened as "Open Previously Saved Reading" opens one and
  // calculated, in the main window (a fresh one if the result window or the
  // exit window is up).
  void OpenReading(const QByteArray& path);

  // The same for a reading from the command line or from a later copy, as
  // soon as no dialog, message box or report window is open: the code
  // beneath one holds the windows that opening replaces. Readings that
  // arrive meanwhile wait their turn and open one after another, in the
  // order they came: the last stays in view, each goes into File > Recent.
  void OpenReadingWhenFree(const QByteArray& path);

  // Whether one more reading can wait its turn: not once the program is
  // ending, nor past kMostWaiting.
  bool RoomForAReading() const;
  static constexpr std::size_t kMostWaiting = 256;

  // Asks about an update when the previous start lies more than 14 days away.
  void UpdateReminder();

  // A fresh main window, shown; centred over the window it replaces, if any.
  frmMain* ShowMain(const QWidget* replacing = nullptr);

  // Validates the main window, runs the engine, looks the sign up and swaps
  // the main window for a fresh result window.
  void Calculate();

  // From the result window back to a fresh main window.
  void Back();

  // From the result window to a main window filled with its birth (and the
  // place chosen from the atlas for it), to be corrected and calculated; the
  // next result window opens on the tab this one was showing.
  void EditBirth();

  // Puts the language of `code` (a language::kOffered code) in place and
  // builds every open window again in it, with what the user typed and
  // chose in it, where it was; the exit window is made afresh when next
  // shown.
  void ChangeLanguage(const QString& code);

  // The report window, modal over the result window.
  void OpenReport();

  // The about box, modal over the main window.
  void ShowAbout();

  // The exit window, on top, centred over the window that closed; created
  // the first time.
  void ShowFarewell(const QWidget* over = nullptr);

  // Unloads every window and ends the program.
  void CloseApplication() { End(0); }

  // The program's one engine record and current sign, as the last
  // calculation left them (zero and empty before the first).
  const birth::Reading& CurrentReading() const { return current_; }

  frmMain* MainWindow() const;
  frmResult* ResultWindow() const;
  frmFarewell* Farewell() const;

  // The settings key of the previous start (YYYY-MM-DD).
  static const char* const kPreviousStartKey;

 private:
  void End(int exitCode);
  void OnWindowClosedByUser(const QWidget* window);
  // Closes the main or result window that a new one replaces, and keeps the
  // exit window off the screen.
  void CloseForTheNext(QWidget* window);
  // A fresh result window of the current reading, on `tab` if given.
  frmResult* ShowResult(const QWidget* replacing, std::optional<int> tab = std::nullopt);
  // The result window again from the current reading, on the same tab.
  void RebuildResult();
  // The main window again, holding what the user typed and chose.
  void RebuildMain();
  void OpenWaitingReading();
  // A dialog (or anything else waiting in a loop of its own) is open.
  bool UserInADialog() const;

  std::function<void(int exitCode)> endProcess_;
  QPointer<frmMain> main_;
  QPointer<frmResult> result_;
  QPointer<frmFarewell> farewell_;
  birth::Reading current_;  // the engine record, the ascendant sign and the current sign
  natal::Chart chart_;      // made from it once per calculation, for every window
  std::optional<platform::Place> place_;  // the atlas's place of the current reading's birth, if chosen
  bool swapping_ = false;  // closing one window only to open the other
  bool ending_ = false;
  int loopLevel_ = 0;              // the depth of the event loop the session works in
  std::deque<QByteArray> waiting_;  // readings to open, in turn, once the user is out of a dialog
  QTimer waitingTimer_;
  std::optional<int> tabAfterEdit_;  // the tab to open the corrected reading on, after Edit Birth
};
