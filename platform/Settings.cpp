// The per-user settings store.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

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

// Only a regular file, or none yet, can be the settings: reading a pipe
// would hang the start, and writing would replace a device or a pipe by a
// file. Anything else counts as a first run and is never written.
std::unique_ptr<QSettings> OpenSettings() {
  const QString path = SettingsPath();
  if (path.isEmpty()) return nullptr;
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

}  // namespace platform
