// The per-user settings store.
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
#include <cstdio>
#include <memory>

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

// Whether `bytes` reads as an INI file that QSettings wrote: UTF-8 text
// whose lines are blank, comments, [sections] or key=value pairs.
bool LooksLikeSettings(const QByteArray& bytes) {
  if (!QUtf8StringView(bytes).isValidUtf8()) return false;
  for (const QByteArray& raw : bytes.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }))
      return false;
    const bool fits = line.isEmpty() || line.startsWith(';') || (line.startsWith('[') && line.endsWith(']')) ||
                      line.indexOf('=') > 0;
    if (!fits) return false;
  }
  return true;
}

// Whether the regular file at `path` is a settings file of ours. Read
// without blocking, in case a pipe has taken its place meanwhile.
bool OurSettingsFile(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  QFile file;
  struct stat info {};
  const bool small = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestSettings &&
                     file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
  if (!small) {
    ::close(fd);
    return false;
  }
  const QByteArray bytes = file.read(kLargestSettings + 1);
  return bytes.size() <= kLargestSettings && LooksLikeSettings(bytes);
}

// Only a settings file of ours, or none yet, is read and written: reading a
// pipe would hang the start, writing would replace a device or a pipe by a
// file, and rewriting a file of another kind would lose it. Anything else
// counts as a first run and is never written.
std::unique_ptr<QSettings> OpenSettings() {
  const QString path = SettingsPath();
  if (path.isEmpty()) return nullptr;
  switch (safefile::KindOf(QFile::encodeName(path).toStdString())) {
    case safefile::PathKind::Absent:
      break;
    case safefile::PathKind::Regular:
      if (OurSettingsFile(path)) break;
      [[fallthrough]];
    case safefile::PathKind::Other:
      return nullptr;
  }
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
