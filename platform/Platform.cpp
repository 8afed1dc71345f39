#include "platform/Platform.h"

#include <QDesktopServices>
#include <QDir>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextStream>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/GeonamesAtlas.h"
#include "platform/QtPlatform.h"
#include "safefile/SafeFile.h"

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

QString SettingsPath() {
  const QString file = qEnvironmentVariable("TAROVEL_SETTINGS_FILE");
  if (!file.isEmpty()) return file;
  // Where QSettings keeps "Tarovel", "RorudUvovaravi" in INI form, named
  // here so that the file can be looked at before QSettings touches it.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Tarovel/RorudUvovaravi.ini");
}

// Only a regular file, or none yet, can be the settings: reading a pipe
// would hang the start, and writing would replace a device or a pipe by a
// file. Anything else counts as a first run and is never written.
std::unique_ptr<QSettings> OpenSettings() {
  const QString path = SettingsPath();
  if (safeFile::KindOf(QFile::encodeName(path).toStdString()) == safeFile::PathKind::Other) return nullptr;
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

}  // namespace

std::optional<QString> QtSettingsStore::Read(const QString& key) {
  const auto settings = OpenSettings();
  if (!settings || !settings->contains(key)) return std::nullopt;
  return settings->value(key).toString();
}

void QtSettingsStore::Write(const QString& key, const QString& value) {
  const auto settings = OpenSettings();
  if (!settings) return;
  settings->setValue(key, value);
  settings->sync();
}

namespace {

// The lock and the socket beside it, per user: "<folder>/tarovel-rorud-uvovaravi-<user>".
QString InstancePlace() {
  QString folder = qEnvironmentVariable("TAROVEL_LOCK_DIR");
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  QDir().mkpath(folder);
  const QString user = qEnvironmentVariable("USER", QStringLiteral("user"));
  return folder + QStringLiteral("/tarovel-rorud-uvovaravi-%1").arg(user);
}

QString SocketPath() { return InstancePlace() + QStringLiteral(".socket"); }

// The copy that runs answers each path with this line once it has it.
constexpr char kReceived[] = "received\n";
constexpr int kPassTimeoutMs = 3000;
constexpr qsizetype kLongestPath = 64 * 1024;

}  // namespace

bool QtInstanceGuard::AnotherCopyRunning() {
  if (answer_) return *answer_;
  answer_ = false;  // whatever goes wrong below must not keep the program from starting
  const QByteArray path = QFile::encodeName(InstancePlace() + QStringLiteral(".lock"));

  // The kernel holds the lock for as long as this process lives and drops
  // it when the process ends, however it ends; what the file holds does not
  // matter, so an empty or damaged file left by a crash or a power cut
  // locks nobody out. Not inherited by programs started from here (the
  // browser), which could outlive us. Non-blocking: a pipe put at that
  // name must not hang the start; anything but a regular file is ignored.
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  int fd = ::open(path.constData(), O_RDWR | O_CREAT | kFlags, 0600);
  if (fd < 0) fd = ::open(path.constData(), O_RDONLY | kFlags);  // someone else's file: a lock can still be taken
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    answer_ = errno == EWOULDBLOCK;  // held by a live copy; any other failure: start
    ::close(fd);
    return *answer_;
  }
  lock_ = fd;
  // For a person looking: which process holds it. Only information: the
  // lock holds without it.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
  }
  return false;
}

namespace {

// The address of a local socket; false when the path is too long for one.
bool SocketAddress(const QString& path, sockaddr_un& address) {
  const QByteArray bytes = QFile::encodeName(path);
  address = {};
  if (bytes.isEmpty() || bytes.size() >= qsizetype(sizeof address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
  return true;
}

// Waits until the socket is ready for the events, at most until the deadline.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd ready{fd, events, 0};
    const int count = ::poll(&ready, 1, int(deadline.remainingTime()));
    if (count > 0) return true;
    if (count == 0 || errno != EINTR) return false;
  }
}

// Sends the line and waits for the running copy's answer.
bool Exchange(int fd, const QByteArray& line, const QDeadlineTimer& deadline) {
  for (qsizetype sent = 0; sent < line.size();) {
    if (!WaitFor(fd, POLLOUT, deadline)) return false;
    const ssize_t n = ::send(fd, line.constData() + sent, size_t(line.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) sent += n;
    else if (n < 0 && errno != EINTR && errno != EAGAIN) return false;
  }
  constexpr qsizetype kAnswer = sizeof kReceived - 1;
  QByteArray answer;
  while (answer.size() < kAnswer) {
    if (!WaitFor(fd, POLLIN, deadline)) return false;
    char buffer[kAnswer];
    const ssize_t n = ::recv(fd, buffer, size_t(kAnswer - answer.size()), MSG_DONTWAIT);
    if (n == 0) return false;  // closed without an answer
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    answer.append(buffer, n);
  }
  return answer == kReceived;
}

}  // namespace

bool QtInstanceGuard::PassToRunningCopy(const QString& path) {
  sockaddr_un address;
  if (!SocketAddress(SocketPath(), address)) return false;
  const QByteArray line = path.toUtf8() + '\n';
  // The copy that runs may be starting still: it listens right after its
  // window comes up, so a few tries over a short while.
  const QDeadlineTimer deadline(kPassTimeoutMs);
  while (!deadline.hasExpired()) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd);
      QThread::msleep(100);
      continue;
    }
    const bool passed = Exchange(fd, line, deadline);
    ::close(fd);
    return passed;
  }
  return false;
}

// The listening end: a local socket beside the lock, readable and writable by
// the user alone, which also turns away any caller of another user. Each
// caller sends paths a line at a time and is answered for each.
class PassedFilesListener {
 public:
  static std::unique_ptr<PassedFilesListener> Listen(const QString& path, std::function<void(const QString&)> receive) {
    sockaddr_un address;
    if (!SocketAddress(path, address)) return nullptr;
    // A socket left by a copy that crashed is ours to replace: we hold the lock.
    ::unlink(address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
      ::close(fd);
      return nullptr;
    }
    return std::unique_ptr<PassedFilesListener>(new PassedFilesListener(fd, address.sun_path, std::move(receive)));
  }

  ~PassedFilesListener() {
    for (auto& [fd, caller] : callers_) {
      caller.notifier.reset();
      ::close(fd);
    }
    notifier_.setEnabled(false);
    ::close(fd_);
    ::unlink(path_.c_str());
  }
  PassedFilesListener(const PassedFilesListener&) = delete;
  PassedFilesListener& operator=(const PassedFilesListener&) = delete;

 private:
  struct Caller {
    QByteArray pending;
    std::unique_ptr<QSocketNotifier> notifier;
  };

  PassedFilesListener(int fd, std::string path, std::function<void(const QString&)> receive)
      : fd_(fd), path_(std::move(path)), receive_(std::move(receive)), notifier_(fd, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Accept(); });
  }

  void Accept() {
    for (;;) {
      const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR) continue;
        return;
      }
      ucred peer{};
      socklen_t length = sizeof peer;
      if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid()) {
        ::close(fd);
        continue;
      }
      Caller& caller = callers_[fd];
      caller.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
      QObject::connect(caller.notifier.get(), &QSocketNotifier::activated, [this, fd] { Read(fd); });
    }
  }

  void Read(int fd) {
    const auto found = callers_.find(fd);
    if (found == callers_.end()) return;
    Caller& caller = found->second;
    // Every whole line is answered before any is handled: handling one may
    // open a window and run events, this caller's included.
    QStringList paths;
    bool closed = false;
    while (!closed) {
      char buffer[4096];
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        closed = n == 0 || errno != EAGAIN;
        break;
      }
      caller.pending.append(buffer, n);
      for (qsizetype end; (end = caller.pending.indexOf('\n')) >= 0;) {
        paths.append(QString::fromUtf8(caller.pending.first(end)));
        caller.pending.remove(0, end + 1);
        [[maybe_unused]] const ssize_t sent = ::send(fd, kReceived, sizeof kReceived - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      }
      closed = caller.pending.size() > kLongestPath;  // a line that never ends
    }
    if (closed) Drop(found);
    // Handling a path may end the program, and this listener with it.
    const std::function<void(const QString&)> receive = receive_;
    for (const QString& path : std::as_const(paths)) receive(path);
  }

  void Drop(std::map<int, Caller>::iterator caller) {
    // The notifier may be the one whose signal is being handled: it goes
    // quiet now, and away once that is over.
    QSocketNotifier* notifier = caller->second.notifier.release();
    notifier->setEnabled(false);
    notifier->deleteLater();
    ::close(caller->first);
    callers_.erase(caller);
  }

  int fd_;
  std::string path_;
  std::function<void(const QString&)> receive_;
  QSocketNotifier notifier_;
  std::map<int, Caller> callers_;
};

QtInstanceGuard::QtInstanceGuard() = default;

QtInstanceGuard::~QtInstanceGuard() {
  listener_.reset();  // before the lock it belongs to
  if (lock_ >= 0) ::close(lock_);
}

void QtInstanceGuard::ReceivePassedFiles(std::function<void(const QString& path)> receive) {
  if (listener_ || lock_ < 0) return;  // only the holder of the place listens
  listener_ = PassedFilesListener::Listen(SocketPath(), std::move(receive));
}

namespace {

// Qt's file dialogs keep their history, last folder and layout in
// QtProject.conf in the user's configuration folder, outside the program's
// own settings. That file is put under /dev/null, where no one, not even
// root, can make a folder or a file: the dialogs remember only while the
// program runs. Only the dialogs' settings are affected: the program's own
// name their file.
void KeepDialogsToThemselves() {
  static const bool done = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    return true;
  }();
  (void)done;
}

}  // namespace

QString SuggestedFileName(const QString& name, const QString& suffix) {
  // a name is not a path: no folders, no control characters, no dot files
  QString file;
  for (const QChar c : name.trimmed()) file += c == QLatin1Char('/') || c.category() == QChar::Other_Control ? u'_' : c;
  while (file.startsWith(QLatin1Char('.'))) file.remove(0, 1);
  if (file.isEmpty()) return {};
  return suffix.isEmpty() ? file : file + QLatin1Char('.') + suffix;
}

std::optional<QString> QtFileDialogs::AskSaveFileName(QWidget* owner, const FileDialogRequest& request) {
  KeepDialogsToThemselves();
  // The first time in the user's documents; after that where the last dialog was.
  static bool first = true;
  QString folder;
  if (first) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    first = false;
  }
  QFileDialog dialog(owner, request.title, folder, request.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  if (const QString suggested = SuggestedFileName(request.suggestedName, request.defaultSuffix); !suggested.isEmpty())
    dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtFileDialogs::AskOpenFileName(QWidget* owner, const FileDialogRequest& request) {
  KeepDialogsToThemselves();
  QFileDialog dialog(owner, request.title, QString(), request.filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

namespace {

// After the pages have gone to the printer: did they?
PrintOutcome PrinterVerdict(const QPrinter& printer) {
  if (printer.printerState() == QPrinter::Error)
    return PrintOutcome::Failed(QStringLiteral("The report could not be printed: the printer \"%1\" reported an error.")
                                    .arg(printer.printerName()));
  if (printer.printerState() == QPrinter::Aborted) return PrintOutcome::Cancelled();
  return PrintOutcome::Done();
}

}  // namespace

PrintOutcome QtPrinter::Print(const QTextDocument& document) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return PrintOutcome::Failed(QString::fromLatin1(kNoPrinterMessage));
  QPrinter printer(info, QPrinter::HighResolution);
  if (!printer.isValid()) return PrintOutcome::Failed(QString::fromLatin1(kNoPrinterMessage));
  document.print(&printer);
  return PrinterVerdict(printer);
}

PrintOutcome QtPrinter::PrintWithPreview(QWidget* owner, const QTextDocument& document) {
  if (QPrinterInfo::availablePrinters().isEmpty()) return PrintOutcome::Failed(QString::fromLatin1(kNoPrinterMessage));
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, owner);
  bool printed = false;
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
    document.print(target);
    printed = target->outputFormat() == QPrinter::NativeFormat;  // drawing the preview is no printout
  });
  if (preview.exec() != QDialog::Accepted || !printed) return PrintOutcome::Cancelled();
  return PrinterVerdict(printer);
}

PrintOutcome QtPrinter::ExportPdf(const QTextDocument& document, const QString& path) {
  // Drawn into memory first and then written whole, so a full disk or a
  // folder that refuses the file is told, and an old file is kept.
  QBuffer pages;
  pages.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pages);
    writer.setTitle(QStringLiteral("Tarovel Rorud Uvovaravi"));
    writer.setCreator(QString::fromLatin1(kWindowCaption));
    writer.setResolution(kPdfResolution);
    document.print(&writer);
  }
  const QByteArray& bytes = pages.data();
  const safeFile::Outcome written =
      safeFile::WriteWhole(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()));
  if (!written)
    return PrintOutcome::Failed(QStringLiteral("The report could not be saved as \"%1\": %2.")
                                    .arg(path, QString::fromLocal8Bit(written.error.message())));
  return PrintOutcome::Done();
}

}  // namespace platform
