#include "platform/Platform.h"

#include <QDesktopServices>
#include <QMessageBox>

#include "platform/QtPlatform.h"

namespace platform {

namespace {

Platform& Installed() {
  static QtMessageBoxes messages;
  static QtBrowser browser;
  static Platform current{&messages, &browser, &modEphemeris::DefaultClock()};
  return current;
}

}  // namespace

const Platform& Current() { return Installed(); }

ScopedPlatform::ScopedPlatform(const Platform& replacements) : previous_(Installed()) {
  Platform& current = Installed();
  if (replacements.messages) current.messages = replacements.messages;
  if (replacements.browser) current.browser = replacements.browser;
  if (replacements.clock) current.clock = replacements.clock;
}

ScopedPlatform::~ScopedPlatform() { Installed() = previous_; }

void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) {
  Current().messages->Show(owner, text, icon);
}

bool AskYesNo(QWidget* owner, const QString& text) { return Current().messages->Ask(owner, text); }

bool OpenWebPage(const QUrl& address) { return Current().browser->Open(address); }

void QtMessageBoxes::Show(QWidget* owner, const QString& text, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information,
                  QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, owner);
  box.exec();
}

bool QtMessageBoxes::Ask(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::Information, QString::fromLatin1(kApplicationTitle), text,
                  QMessageBox::Yes | QMessageBox::No, owner);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

bool QtBrowser::Open(const QUrl& address) { return QDesktopServices::openUrl(address); }

}  // namespace platform
