// The per-user settings store.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QSettings>
#include <QUtf8StringView>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/QtPlatform.h"
#include "safefile/SafeFile.h"

namespace platform {

namespace {

// Says on standard error, once a run, why the settings are not kept.
void Explain(const QString& why) {
  static QSet<QString> said;
  if (said.contains(why)) return;
  said.insert(why);
  std::fprintf(stderr, "tarovel: the settings are not kept: %s\n", qPrintable(why));
}

// The user's configuration folder by the XDG rules: $XDG_CONFIG_HOME when it
// is an absolute path (a relative one is ignored), else $HOME/.config. None
// without a home folder: an unset or relative HOME would put the settings
// under / or under whatever folder the program was started in.
QString ConfigFolder() {
  const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (QDir::isAbsolutePath(xdg)) return xdg;
  const QString home = qEnvironmentVariable("HOME");
  if (home.isEmpty())
    Explain(QStringLiteral("HOME is not set"));
  else if (!QDir::isAbsolutePath(home))
    Explain(QStringLiteral("HOME (%1) is not an absolute path").arg(home));
  else if (!QFileInfo(home).isDir())
    Explain(QStringLiteral("HOME (%1) is no folder").arg(home));
  else
    return home + QStringLiteral("/.config");
  return {};
}

// Where QSettings would keep "Tarovel", "RorudUvovaravi" in INI form, named
// here so that the file can be looked at before QSettings touches it; empty
// when there is no such place.
QString SettingsPath() {
  const QString file = qEnvironmentVariable("TAROVEL_SETTINGS_FILE");
  if (!file.isEmpty()) return file;
  const QString folder = ConfigFolder();
  return folder.isEmpty() ? QString() : folder + QStringLiteral("/Tarovel/RorudUvovaravi.ini");
}

// A few dates and choices; anything larger is no file of ours, and reading
// it whole, as QSettings does, could take minutes and gigabytes.
constexpr qint64 kLargestSettings = 1 << 20;  // bytes
constexpr int kLockPatience = 1000;            // milliseconds

// Why a settings file is not read: said in English on standard error and
// in the user's language in the window.
struct Unread {
  const char* why;  // in the context "Settings", with %1 for `detail` where it has one
  QString detail;   // a line's number, or the system's reason

  QString In(const QString& text) const { return detail.isEmpty() ? text : text.arg(detail); }
  QString English() const { return In(QString::fromLatin1(why)); }
  QString Translated() const { return In(QCoreApplication::translate("Settings", why)); }
};

// A file the system would not let us read: the usual reason in the user's
// language, any other in the system's words.
Unread CannotRead(int error) {
  if (error == EACCES || error == EPERM) return {QT_TRANSLATE_NOOP("Settings", "you may not read it"), {}};
  return {QT_TRANSLATE_NOOP("Settings", "it cannot be read (%1)"), QString::fromLocal8Bit(std::strerror(error))};
}

// Whether `bytes` read as an INI file that QSettings wrote, or a person
// wrote by hand: UTF-8 text, after a byte-order mark if any, whose lines are
// blank, comments (";" or "#"), [sections] or key=value pairs, ended by
// LF, CR LF or CR alone.
std::optional<Unread> SettingsText(QByteArray bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  bytes.replace("\r\n", "\n").replace('\r', '\n');
  if (!QUtf8StringView(bytes).isValidUtf8()) return Unread{QT_TRANSLATE_NOOP("Settings", "it is not UTF-8 text"), {}};
  const QList<QByteArray> lines = bytes.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    const QString number = QString::number(i + 1);
    if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }))
      return Unread{QT_TRANSLATE_NOOP("Settings", "line %1 holds a control character"), number};
    const bool fits = line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
                      (line.startsWith('[') && line.endsWith(']')) || line.indexOf('=') > 0;
    if (!fits) return Unread{QT_TRANSLATE_NOOP("Settings", "line %1 is not a setting, a [section] or a comment"), number};
  }
  return std::nullopt;
}

// Why the file at `path` is not a settings file of ours; nothing when it is.
// Looked at without blocking, in case a pipe has taken its place meanwhile;
// anything but a regular file is never opened.
std::optional<Unread> Inspect(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat info {};
  if (::stat(name.constData(), &info) != 0) return CannotRead(errno);
  if (!S_ISREG(info.st_mode)) return Unread{QT_TRANSLATE_NOOP("Settings", "it is not a regular file"), {}};
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return CannotRead(errno);
  QFile file;
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                       file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
  if (!regular) {
    ::close(fd);
    return Unread{QT_TRANSLATE_NOOP("Settings", "it is not a regular file"), {}};
  }
  const QByteArray bytes = info.st_size <= kLargestSettings ? file.read(kLargestSettings + 1) : QByteArray();
  if (info.st_size > kLargestSettings || bytes.size() > kLargestSettings)
    return Unread{QT_TRANSLATE_NOOP("Settings", "it is larger than 1 MiB"), {}};
  return SettingsText(bytes);
}

// The settings, or why there are none to read and write.
struct Opened {
  std::unique_ptr<QSettings> settings;
  QString path;
  std::optional<Unread> notRead;  // a file there that is not ours
};

// Only a settings file of ours, or none yet, is read and written: reading a
// pipe would hang the start, writing would replace a device or a pipe by a
// file, and rewriting a file of another kind, or one a person got wrong by
// hand, would lose it. Anything else counts as a first run, is never
// written, and is said once on standard error.
Opened OpenSettings() {
  Opened opened;
  opened.path = SettingsPath();
  if (opened.path.isEmpty()) return opened;
  if (safefile::KindOf(QFile::encodeName(opened.path).toStdString()) != safefile::PathKind::Absent &&
      (opened.notRead = Inspect(opened.path))) {
    Explain(QStringLiteral("%1 is not read, and is left as it is: %2").arg(opened.path, opened.notRead->English()));
    return opened;
  }
  opened.settings = std::make_unique<QSettings>(opened.path, QSettings::IniFormat);
  return opened;
}

}  // namespace

std::optional<QString> QtSettingsStore::Read(const QString& key) {
  const Opened opened = OpenSettings();
  if (!opened.settings || !opened.settings->contains(key)) return std::nullopt;
  return opened.settings->value(key).toString();
}

std::optional<QString> QtSettingsStore::NotRead() {
  const Opened opened = OpenSettings();
  if (!opened.notRead) return std::nullopt;
  return QCoreApplication::translate("Settings",
                                     "The settings in \"%1\" were not read: %2. The file is left as it is, so the "
                                     "language, the recent readings and the other choices made now will not be kept. "
                                     "Correct the file, or remove it, to have them kept.")
      .arg(opened.path, opened.notRead->Translated());
}

void QtSettingsStore::Write(const QString& key, const QString& value) {
  const Opened opened = OpenSettings();
  const auto& settings = opened.settings;
  if (!settings) return;
  // QSettings waits for the lock on its file until the holder ends or the
  // lock is 30 s old. Another copy holds it for a moment only: after about a
  // second the write is given up rather than the start held up. A lock that
  // cannot even be tried (no folder yet) is QSettings' own business.
  QLockFile lock(settings->fileName() + QStringLiteral(".lock"));
  if (!lock.tryLock(kLockPatience) && lock.error() == QLockFile::LockFailedError) {
    Explain(QStringLiteral("%1 is locked by another process").arg(settings->fileName()));
    return;
  }
  lock.unlock();
  settings->setValue(key, value);
  settings->sync();
}

}  // namespace platform
