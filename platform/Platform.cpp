#include "platform/Platform.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLockFile>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextStream>
#include <cstdio>

#include "platform/GeonamesAtlas.h"
#include "platform/QtPlatform.h"

#include <memory>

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
  static Platform current{&messages, &browser, &modEphemeris::DefaultClock(), &settings, &instance, &files, &printer,
                          &atlas};
  return current;
}

// With TAROVEL_UNATTENDED set, message boxes are written to standard error
// instead of waiting for a click (scripted runs of the whole program).
bool Unattended() { return qEnvironmentVariableIsSet("TAROVEL_UNATTENDED"); }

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
  if (Unattended()) return WriteUnattended(icon == MessageIcon::Stop ? "stop" : "information", text);
  QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information,
                  QString::fromLatin1(kApplicationTitle), Displayed(text), QMessageBox::Ok, owner);
  box.exec();
}

bool QtMessageBoxes::Ask(QWidget* owner, const QString& text) {
  if (Unattended()) {
    WriteUnattended("question", text);
    return false;
  }
  QMessageBox box(QMessageBox::Information, QString::fromLatin1(kApplicationTitle), Displayed(text),
                  QMessageBox::Yes | QMessageBox::No, owner);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

bool QtBrowser::Open(const QUrl& address) { return QDesktopServices::openUrl(address); }

namespace {

std::unique_ptr<QSettings> OpenSettings() {
  const QString file = qEnvironmentVariable("TAROVEL_SETTINGS_FILE");
  if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarovel"),
                                     QStringLiteral("RorudUvovaravi"));
}

}  // namespace

std::optional<QString> QtSettingsStore::Read(const QString& key) {
  const auto settings = OpenSettings();
  if (!settings->contains(key)) return std::nullopt;
  return settings->value(key).toString();
}

void QtSettingsStore::Write(const QString& key, const QString& value) {
  const auto settings = OpenSettings();
  settings->setValue(key, value);
  settings->sync();
}

QtInstanceGuard::~QtInstanceGuard() { delete lock_; }

bool QtInstanceGuard::AnotherCopyRunning() {
  if (answer_) return *answer_;
  QString folder = qEnvironmentVariable("TAROVEL_LOCK_DIR");
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  QDir().mkpath(folder);
  const QString user = qEnvironmentVariable("USER", QStringLiteral("user"));
  lock_ = new QLockFile(folder + QStringLiteral("/tarovel-rorud-uvovaravi-%1.lock").arg(user));
  lock_->setStaleLockTime(0);  // only a lock whose process is gone is stale
  // Only a lock held by a live process means another copy; a folder we
  // cannot write must not keep the program from starting at all.
  answer_ = !lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError;
  return *answer_;
}

std::optional<QString> QtFileDialogs::AskSaveFileName(QWidget* owner, const FileDialogRequest& request) {
  QFileDialog dialog(owner, request.title, QString(), request.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtFileDialogs::AskOpenFileName(QWidget* owner, const FileDialogRequest& request) {
  QFileDialog dialog(owner, request.title, QString(), request.filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

bool QtPrinter::Print(const QTextDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  if (!pdfPath_.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath_);
  } else {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;  // no printer: nothing to say, nothing printed
    printer.setPrinterName(info.printerName());
  }
  if (!printer.isValid()) return false;
  document.print(&printer);
  return true;
}

}  // namespace platform
