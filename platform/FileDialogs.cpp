// Qt's file dialogs, and the name a save dialog offers.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/QtPlatform.h"

namespace platform {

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
  // The first time in the user's documents; after that where the last save
  // went, for readings and PDFs alike. Open dialogs and cancelled ones leave
  // it where it was.
  QString folder = lastSavedFolder_;
  if (!QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
  }
  QFileDialog dialog(owner, request.title, folder, request.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  if (const QString suggested = SuggestedFileName(request.suggestedName, request.defaultSuffix); !suggested.isEmpty())
    dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().constFirst();
  lastSavedFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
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

}  // namespace platform
