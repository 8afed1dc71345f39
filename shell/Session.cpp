#include "shell/Session.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "chart/view/ChartSettings.h"
#include "forms/frmMain/OpenReading.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmResult/frmResult.h"
#include "forms/frmSave/frmSave.h"
#include "i18n/qt/Language.h"
#include "platform/Platform.h"
#include "shell/frmAbout.h"
#include "shell/frmFarewell.h"
#include "shell/rules/StartUpRules.h"
#include "widgets/SkipAndContinue.h"
#include "widgets/WebPages.h"
#include "widgets/WindowLook.h"

namespace {

using widgets::SkipAndContinue;

// How often a waiting reading looks whether the user has left the dialog.
constexpr int kDialogCheckMs = 100;

// The path for a copy that runs in another folder, byte for byte; empty
// when the current folder cannot be told.
QByteArray AbsolutePath(const QByteArray& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path.toStdString(), error);
  return error ? QByteArray() : QByteArray::fromStdString(absolute.native());
}

}  // namespace

const char* const Session::kPreviousStartKey = "StartUp/PreviousStart";

Session::Session(std::function<void(int exitCode)> endProcess) : endProcess_(std::move(endProcess)) {
  waitingTimer_.setSingleShot(true);
  connect(&waitingTimer_, &QTimer::timeout, this, &Session::OpenWaitingReading);
}

Session::~Session() {
  delete main_;
  delete result_;
  delete farewell_;
}

frmMain* Session::MainWindow() const { return main_; }
frmResult* Session::ResultWindow() const { return result_; }
frmFarewell* Session::Farewell() const { return farewell_; }

bool Session::RunStartUp(const QByteArrayList& files) {
  platform::InstanceGuard& instance = *platform::Current().instance;
  if (instance.AnotherCopyRunning()) {
    // A reading to open goes to the copy that runs; only a start with
    // nothing to hand over says that a copy is running. A reading that does
    // not get there is never dropped without a word.
    if (files.isEmpty()) {
      platform::ShowMessage(nullptr, tr("Application is already running"), platform::MessageIcon::Information);
      CloseApplication();
      return false;
    }
    const QByteArray path = AbsolutePath(files.front());
    std::string whyNot = "the current folder cannot be told";
    if (!path.isEmpty() && instance.PassToRunningCopy(path, whyNot)) {
      CloseApplication();
      return false;
    }
    // The name as a person may see it: its control characters would
    // otherwise drive the terminal.
    const QString named = platform::ShownName(QFile::decodeName(path.isEmpty() ? files.front() : path));
    std::fprintf(stderr, "tarovel: could not hand %s to the copy that is running: %s\n", named.toUtf8().constData(),
                 whyNot.c_str());
    platform::ShowMessage(nullptr,
                          tr("Could not hand the file %1 to the copy of the program that is already running.").arg(named),
                          platform::MessageIcon::Stop);
    End(1);
    return false;
  }
  loopLevel_ = QThread::currentThread()->loopLevel();
  // Readings handed over during the update question wait for its answer
  // and the main window, after this copy's own.
  instance.ReceivePassedFiles({[this] { return RoomForAReading(); },
                               [this](const QByteArray& path) { OpenReadingWhenFree(path); }});
  if (!files.isEmpty()) OpenReadingWhenFree(files.front());
  UpdateReminder();
  frmMain* window = ShowMain();
  // Settings that could not be read are lost to this run: said once.
  if (const std::optional<QString> notRead = platform::Current().settings->NotRead())
    platform::ShowMessage(window, *notRead, platform::MessageIcon::Information);
  switch (shell::ChooseFrontLabel(QRandomGenerator::global()->generateDouble())) {
    case shell::FrontLabel::Cobrand:
      window->BringToFront(frmMain::Promotion::CoBrand);
      break;
    case shell::FrontLabel::FullBrand:
      window->BringToFront(frmMain::Promotion::FullBrand);
      break;
    case shell::FrontLabel::Unchanged:
      break;
  }
  return true;
}

void Session::OpenReadingWhenFree(const QByteArray& path) {
  if (ending_) return;
  waiting_.push_back(path);
  if (!waitingTimer_.isActive()) waitingTimer_.start(0);  // from the event loop, once the main window is up
}

bool Session::RoomForAReading() const { return !ending_ && waiting_.size() < kMostWaiting; }

void Session::OpenWaitingReading() {
  if (ending_ || waiting_.empty()) return;
  if (UserInADialog()) {
    waitingTimer_.start(kDialogCheckMs);
    return;
  }
  const QByteArray path = waiting_.front();
  waiting_.pop_front();
  // The next one after the events this one brings (its windows, the
  // callers' answers), and after any message it shows.
  if (!waiting_.empty()) waitingTimer_.start(0);
  OpenReading(path);
}

bool Session::UserInADialog() const {
  return QThread::currentThread()->loopLevel() > loopLevel_ || QApplication::activeModalWidget();
}

void Session::OpenReading(const QByteArray& path) {
  if (ending_) return;
  if (!main_) {
    // From the result window or the exit window: a fresh form, where that window was.
    const QWidget* showing = result_ ? static_cast<const QWidget*>(result_.data()) : farewell_.data();
    frmResult* result = result_;
    SkipAndContinue([&] { ShowMain(showing); });
    CloseForTheNext(result);
  }
  frmMain* form = main_;
  if (!form) return;
  form->raise();
  form->activateWindow();
  OpenReadingFile(*form, path);
}

void Session::UpdateReminder() {
  platform::SettingsStore& settings = *platform::Current().settings;
  const QString key = QString::fromLatin1(kPreviousStartKey);
  const std::string stored = settings.Read(key).value_or(QString()).toStdString();
  const engine::CivilDate today = platform::Current().clock->Today();
  const shell::ReminderDecision decision = shell::DecideUpdateReminder(stored, today);
  if (decision.ask &&
      platform::AskYesNo(nullptr, tr("There maybe an update to this software available\r"
                                     "Do you want to check for an update?"))) {
    widgets::OpenDownloadWebPage();
  }
  if (decision.store) settings.Write(key, QString::fromStdString(shell::FormatStoredDate(today)));
}

frmMain* Session::ShowMain(const QWidget* replacing) {
  auto* window = new frmMain;
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &frmMain::calculateRequested, this, &Session::Calculate);
  connect(window, &frmMain::aboutRequested, this, &Session::ShowAbout);
  // Once the menu that asked has closed: the window it belongs to is replaced.
  connect(window, &frmMain::languageChosen, this, &Session::ChangeLanguage, Qt::QueuedConnection);
  connect(window, &frmMain::closed, this, [this, window] { OnWindowClosedByUser(window); });
  main_ = window;
  current_.ascendantSign.reset();  // the sign lives as long as the main window it comes from
  tabAfterEdit_.reset();           // a fresh form, a fresh reading
  if (replacing) widgets::CentreOver(window, replacing);
  window->show();
  return window;
}

frmResult* Session::ShowResult(const QWidget* replacing, std::optional<int> tab) {
  auto* window = new frmResult(chart_);
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &frmResult::backRequested, this, &Session::Back);
  connect(window, &frmResult::editRequested, this, &Session::EditBirth);
  connect(window, &frmResult::openRequested, this, [this, window] {
    if (const std::optional<QByteArray> path = AskReadingFile(window)) OpenReading(*path);
  });
  connect(window, &frmResult::openFileRequested, this, &Session::OpenReading);
  connect(window, &frmResult::saveRequested, this, &Session::OpenReport);
  connect(window, &frmResult::closed, this, [this, window] { OnWindowClosedByUser(window); });
  result_ = window;
  if (tab) window->ShowTab(*tab);
  if (replacing) widgets::CentreOver(window, replacing);
  window->show();
  return window;
}

void Session::Calculate() {
  frmMain* form = main_;
  if (!form) return;
  current_ = birth::Calculate(form->BirthToCalculate(), platform::Current().clock->Today(), std::move(current_));
  if (current_.verdict.ok) current_.clocks = form->ClocksOfPlace();
  if (!current_.verdict.ok) {
    form->ShowVerdict(current_.verdict);  // the form says what is wrong; nothing else changed
    return;
  }
  place_ = form->ChosenPlace();
  chart_ = natal::Make(current_, {chart::RememberedNode()});
  // A failed step of the calculation has already been skipped, without a
  // word; the windows follow whatever it left.
  SkipAndContinue([&] { ShowResult(form, std::exchange(tabAfterEdit_, std::nullopt)); });
  CloseForTheNext(form);
}

void Session::CloseForTheNext(QWidget* window) {
  // Closed only to open the other: no exit window for this close.
  SkipAndContinue([&] {
    const QScopedValueRollback<bool> swapping(swapping_, true);
    if (window) window->close();
  });
  SkipAndContinue([&] {
    if (farewell_) farewell_->hide();
  });
}

void Session::Back() {
  frmResult* window = result_;
  SkipAndContinue([&] { ShowMain(window); });
  CloseForTheNext(window);
}

void Session::EditBirth() {
  frmResult* window = result_;
  const std::optional<int> tab = window ? std::optional(window->CurrentTab()) : std::nullopt;
  SkipAndContinue([&] { ShowMain(window)->ShowBirth(current_.input, place_); });
  tabAfterEdit_ = tab;
  CloseForTheNext(window);
}

void Session::ChangeLanguage(const QString& code) {
  if (ending_ || code == language::Installed()) return;
  if (!language::Install(code)) return;  // the translations would not load: nothing changed
  if (main_) RebuildMain();
  if (result_) RebuildResult();
  if (farewell_ && !farewell_->isVisible()) delete farewell_.data();  // made afresh, in the language, when next shown
}

void Session::RebuildMain() {
  frmMain* old = main_;
  const frmMain::Held held = old->Holding();
  // The same form in other words: its sign, and the tab after Edit Birth, stay.
  const std::optional<zodiac::Sign> sign = current_.ascendantSign;
  const std::optional<int> tab = tabAfterEdit_;
  SkipAndContinue([&] {
    frmMain* window = ShowMain(old);
    window->TakeUp(held);
    window->raise();
    window->activateWindow();
  });
  current_.ascendantSign = sign;
  tabAfterEdit_ = tab;
  CloseForTheNext(old);
}

void Session::RebuildResult() {
  frmResult* old = result_;
  SkipAndContinue([&] {
    frmResult* window = ShowResult(old, old->CurrentTab());
    window->raise();
    window->activateWindow();
  });
  CloseForTheNext(old);
}

void Session::OpenReport() {
  // Modal over the result window, which stays open beneath it; built afresh
  // from the current reading each time.
  frmSave report(current_, chart_, result_);
  report.exec();
}

void Session::ShowAbout() {
  frmAbout about(main_);
  about.exec();
}

void Session::OnWindowClosedByUser(const QWidget* window) {
  if (swapping_ || ending_) return;
  ShowFarewell(window);
}

void Session::ShowFarewell(const QWidget* over) {
  if (!farewell_) {
    farewell_ = new frmFarewell;
    connect(farewell_, &frmFarewell::exitRequested, this, &Session::CloseApplication);
  }
  if (over) widgets::CentreOver(farewell_, over);
  farewell_->show();
  farewell_->raise();
  farewell_->activateWindow();
}

void Session::End(int exitCode) {
  if (ending_) return;
  ending_ = true;
  waitingTimer_.stop();
  // Every window, shown or hidden, is unloaded; owned windows (menus,
  // dialogs) go with their owners.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->parentWidget()) continue;
    window->hide();
    window->deleteLater();
  }
  endProcess_(exitCode);
}
