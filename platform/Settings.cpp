// The per-user settings store.
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

#include "platform/QtPlatform.h"
#include "safefile/SafeFile.h"

namespace platform {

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

}  // namespace platform
