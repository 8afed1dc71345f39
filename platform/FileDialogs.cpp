// Qt's file dialogs, and the name a save dialog offers.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <iterator>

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

// "2.9 KB": sizes in kilobytes of 1024 bytes, as file managers give them.
QString SizeText(qint64 bytes) {
  if (bytes < 1024) return QCoreApplication::translate("FileDialogs", "%n byte(s)", nullptr, int(bytes));
  static constexpr const char* kUnits[] = {
      QT_TRANSLATE_NOOP("FileDialogs", "%1 KB"), QT_TRANSLATE_NOOP("FileDialogs", "%1 MB"),
      QT_TRANSLATE_NOOP("FileDialogs", "%1 GB"), QT_TRANSLATE_NOOP("FileDialogs", "%1 TB")};
  double size = double(bytes) / 1024;
  std::size_t unit = 0;
  for (; size >= 1024 && unit + 1 < std::size(kUnits); ++unit) size /= 1024;
  return QCoreApplication::translate("FileDialogs", kUnits[unit]).arg(QLocale().toString(size, 'f', 1));
}

// Qt's file list gives sizes and dates in the system's format whatever
// language the program speaks ("2.93 KiB", "13 Dec 2025 22:13:41", or
// "10:13 PM" in Hindi's), and a file's kind in the words of the system's
// MIME database, which has no Hindi: here all three are in the program's
// language. A folder's kind is Qt's own word, which our translations carry.
class FileListInOurWords final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (files->isDir(source) && index.column() != kDateColumn) return QIdentityProxyModel::data(index, role);
    switch (index.column()) {
      case kSizeColumn:
        return SizeText(files->size(source));
      case kTypeColumn: {
        const QString suffix = QFileInfo(files->fileName(source.siblingAtColumn(0))).suffix();
        return suffix.isEmpty() ? QCoreApplication::translate("FileDialogs", "File")
                                : QCoreApplication::translate("FileDialogs", "%1 file").arg(suffix.toUpper());
      }
      case kDateColumn: {
        const QDateTime modified = files->lastModified(source);
        if (!modified.isValid()) return QString();
        // a 24-hour clock: the morning and evening of a locale may be English
        return QLocale().toString(modified.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
               modified.time().toString(QStringLiteral("HH:mm"));
      }
      default:
        return QIdentityProxyModel::data(index, role);
    }
  }

 private:
  // QFileSystemModel's columns
  static constexpr int kSizeColumn = 1;
  static constexpr int kTypeColumn = 2;
  static constexpr int kDateColumn = 3;
};

// Qt's own dialog, never the desktop's: a GTK, KDE or portal dialog speaks
// the desktop's language, not the program's, and cannot be told otherwise.
void MakeOurs(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new FileListInOurWords(&dialog));
}

}  // namespace

QString SuggestedFileName(const QString& name, const QString& suffix) {
  // a name is not a path: no folders, no dot files, and nothing that breaks
  // its line or turns its text where the name is shown (ShownName's)
  QString file;
  for (const QChar c : name.trimmed()) file += c == QLatin1Char('/') || HiddenInNames(c) ? u'_' : c;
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
  MakeOurs(dialog);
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
  MakeOurs(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace platform
