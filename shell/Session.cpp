#include "shell/Session.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QWidget>

#include "engine/BirthData.h"
#include "engine/Ephemeris.h"
#include "engine/Numeric.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmResult/frmResult.h"
#include "forms/frmSave/frmSave.h"
#include "platform/Platform.h"
#include "shell/StartUpRules.h"
#include "shell/frmFarewell.h"
#include "shell/modHelp.h"
#include "signs/LagnaInformation.h"
#include "shell/SkipAndContinue.h"

namespace {

Session* g_current = nullptr;

using skipAndContinue::Run;

}  // namespace

const char* const Session::kPreviousStartKey = "StartUp/PreviousStart";

Session::Session(std::function<void()> endProcess) : endProcess_(std::move(endProcess)) { g_current = this; }

Session::~Session() {
  if (g_current == this) g_current = nullptr;
  delete main_;
  delete result_;
  delete farewell_;
}

Session* Session::Current() { return g_current; }

frmMain* Session::MainWindow() const { return main_; }
frmResult* Session::ResultWindow() const { return result_; }
frmFarewell* Session::Farewell() const { return farewell_; }

bool Session::RunStartUp() {
  if (platform::Current().instance->AnotherCopyRunning()) {
    platform::ShowMessage(nullptr, QStringLiteral("Application is already running"), platform::MessageIcon::Information);
    CloseApplication();
    return false;
  }
  UpdateReminder();
  frmMain* window = ShowMain();
  switch (modStartUp::ChooseFrontLabel(QRandomGenerator::global()->generateDouble())) {
    case modStartUp::FrontLabel::Cobrand:
      window->BringToFront(frmMain::Promotion::CoBrand);
      break;
    case modStartUp::FrontLabel::FullBrand:
      window->BringToFront(frmMain::Promotion::FullBrand);
      break;
    case modStartUp::FrontLabel::Unchanged:
      break;
  }
  return true;
}

void Session::UpdateReminder() {
  platform::SettingsStore& settings = *platform::Current().settings;
  const QString key = QString::fromLatin1(kPreviousStartKey);
  const std::string stored = settings.Read(key).value_or(QString()).toStdString();
  const modEphemeris::CivilDate today = platform::Current().clock->Today();
  const modStartUp::ReminderDecision decision = modStartUp::DecideUpdateReminder(stored, today);
  if (decision.ask &&
      platform::AskYesNo(nullptr, QStringLiteral("There maybe an update to this software available\r"
                                                 "Do you want to check for an update?"))) {
    modHelp::OpenDownloadWebPage();
  }
  if (decision.store) settings.Write(key, QString::fromStdString(modStartUp::FormatStoredDate(today)));
}

frmMain* Session::ShowMain() {
  auto* window = new frmMain;
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &frmMain::calculateRequested, this, &Session::Calculate);
  connect(window, &frmMain::closed, this, &Session::OnWindowClosedByUser);
  main_ = window;
  ascendantSign_.clear();
  window->show();
  return window;
}

frmResult* Session::ShowResult() {
  auto* window = new frmResult;
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &frmResult::backRequested, this, &Session::Back);
  connect(window, &frmResult::saveRequested, this, &Session::OpenReport);
  connect(window, &frmResult::closed, this, &Session::OnWindowClosedByUser);
  result_ = window;
  window->show();
  return window;
}

void Session::Calculate() {
  frmMain* form = main_;
  if (!form || !form->ValidateBirthData()) return;  // the form has said what is wrong
  modEphemeris::EngineState& state = modEphemeris::State();
  Run([&] { modBirthData::CopyBirthData(form->ReadBirthTexts(), state); });
  Run([&] { modEphemeris::CalcAscendant(state); });
  Run([&] { modEphemeris::CalcMoon(state, *platform::Current().clock); });
  Run([&] {
    // The last three characters; a shorter text keeps the previous sign.
    if (state.AscendantText.size() >= 3)
      ascendantSign_ = QString::fromStdString(modEphemeris::LastChars(state.AscendantText, 3));
  });
  Run([&] { modLagnaInformation::LoadLagnaInformation(ascendantSign_.toStdString()); });
  Run([&] { ShowResult(); });
  Run([&] {
    swapping_ = true;
    form->close();
    swapping_ = false;
  });
  Run([&] {
    if (farewell_) farewell_->hide();
  });
}

void Session::Back() {
  frmResult* window = result_;
  Run([&] { ShowMain(); });
  Run([&] {
    swapping_ = true;
    if (window) window->close();
    swapping_ = false;
  });
  Run([&] {
    if (farewell_) farewell_->hide();
  });
}

void Session::OpenReport() {
  // Modal over the result window, which stays open beneath it; built afresh
  // from the current sign each time.
  frmSave report(result_);
  report.exec();
}

void Session::OnWindowClosedByUser() {
  if (swapping_ || ending_) return;
  ShowFarewell();
}

void Session::ShowFarewell() {
  if (!farewell_) {
    farewell_ = new frmFarewell;
    connect(farewell_, &frmFarewell::exitRequested, this, &Session::CloseApplication);
  }
  farewell_->show();
  farewell_->raise();
  farewell_->activateWindow();
}

void Session::CloseApplication() {
  if (ending_) return;
  ending_ = true;
  // Every window, shown or hidden, is unloaded; owned windows (menus,
  // dialogs) go with their owners.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->parentWidget()) continue;
    window->hide();
    window->deleteLater();
  }
  endProcess_();
}
