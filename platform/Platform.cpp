#include "platform/Platform.h"

#include <QDesktopServices>
#include <QMessageBox>

#include <cstdio>

#include "platform/GeonamesAtlas.h"
#include "platform/QtPlatform.h"

namespace platform {

namespace {

Platform& Installed() {
  static QtMessageBoxes messages;
  static QtBrowser browser;
  static QtSettingsStore settings;
  static QtInstanceGuard instance;
  static QtFileDialogs files;
  static QtPrinter printer;
  static GeonamesAtlas atlas;  // reads its places on first use
  static Platform current{&messages, &browser, &engine::DefaultClock(), &settings, &instance, &files, &printer,
                          &atlas};
  return current;
}

// With TAROVEL_UNATTENDED set, message boxes are written to standard error
// instead of waiting for a click (scripted runs of the whole program). Set
// to "hold" (tests that drive the whole program, app/TestDriver.h), they are
// written and shown as well, and stay open until closed.
enum class Attendance { Attended, Unattended, Held };

Attendance Attending() {
  if (!qEnvironmentVariableIsSet("TAROVEL_UNATTENDED")) return Attendance::Attended;
  return qgetenv("TAROVEL_UNATTENDED") == "hold" ? Attendance::Held : Attendance::Unattended;
}

void WriteUnattended(const char* kind, const QString& text) {
  std::fprintf(stderr, "%s: %s\n", kind, text.toUtf8().constData());
  std::fflush(stderr);
}

}  // namespace

const Platform& Current() { return Installed(); }

ScopedPlatform::ScopedPlatform(const Platform& replacements) : previous_(Installed()) {
  Platform& current = Installed();
  if (replacements.messages) current.messages = replacements.messages;
  if (replacements.browser) current.browser = replacements.browser;
  if (replacements.clock) current.clock = replacements.clock;
  if (replacements.settings) current.settings = replacements.settings;
  if (replacements.instance) current.instance = replacements.instance;
  if (replacements.files) current.files = replacements.files;
  if (replacements.printer) current.printer = replacements.printer;
  if (replacements.atlas) current.atlas = replacements.atlas;
}

ScopedPlatform::~ScopedPlatform() { Installed() = previous_; }

bool HiddenInNames(QChar c) {
  const char16_t u = c.unicode();
  return u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x061c || u == 0x200e || u == 0x200f || u == 0x2028 ||
         u == 0x2029 || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069);
}

QString ShownName(const QString& name) {
  QString shown = name;
  for (QChar& c : shown)
    if (HiddenInNames(c)) c = QChar::ReplacementCharacter;
  return shown;
}

void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) {
  Current().messages->Show(owner, text, icon);
}

bool AskYesNo(QWidget* owner, const QString& text) { return Current().messages->Ask(owner, text); }

bool OpenWebPage(const QUrl& address) { return Current().browser->Open(address); }

// A carriage return in a message starts a new line, as it always has.
static QString Displayed(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

void QtMessageBoxes::Show(QWidget* owner, const QString& text, MessageIcon icon) {
  const Attendance attending = Attending();
  if (attending != Attendance::Attended) WriteUnattended(icon == MessageIcon::Stop ? "stop" : "information", text);
  if (attending == Attendance::Unattended) return;
  QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information,
                  QString::fromLatin1(kApplicationTitle), Displayed(text), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);  // a file's name such as "<b>x</b>.ved" is shown as it is
  box.exec();
}

bool QtMessageBoxes::Ask(QWidget* owner, const QString& text) {
  const Attendance attending = Attending();
  if (attending != Attendance::Attended) WriteUnattended("question", text);
  if (attending == Attendance::Unattended) return false;
  QMessageBox box(QMessageBox::Information, QString::fromLatin1(kApplicationTitle), Displayed(text),
                  QMessageBox::Yes | QMessageBox::No, owner);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

bool QtBrowser::Open(const QUrl& address) { return QDesktopServices::openUrl(address); }

}  // namespace platform
