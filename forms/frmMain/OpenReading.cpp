#include "forms/frmMain/OpenReading.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <system_error>

#include "forms/frmMain/frmMain.h"
#include "i18n/Translate.h"
#include "platform/Platform.h"
#include "reading/SavedReading.h"
#include "widgets/RecentReadings.h"

namespace {

const char kSuffix[] = "ved";

void CheckTheFile(frmMain& window) {
  platform::ShowMessage(&window, QString::fromStdString(i18n::Tr("SavedReading", reading::kCheckTheFileMessage)),
                        platform::MessageIcon::Stop);
}

// Why a file did not open: the reasons a user meets in their language, any
// other in the system's words.
QString Reason(int error) {
  static const struct {
    int error;
    const char* reason;
  } kReasons[] = {
      {0, QT_TRANSLATE_NOOP("OpenReading", "Not a regular file")},
      {ENOENT, QT_TRANSLATE_NOOP("OpenReading", "No such file or directory")},
      {EACCES, QT_TRANSLATE_NOOP("OpenReading", "Permission denied")},
      {EPERM, QT_TRANSLATE_NOOP("OpenReading", "Operation not permitted")},
      {EISDIR, QT_TRANSLATE_NOOP("OpenReading", "Is a directory")},
      {ENOTDIR, QT_TRANSLATE_NOOP("OpenReading", "Not a directory")},
      {ELOOP, QT_TRANSLATE_NOOP("OpenReading", "Too many levels of symbolic links")},
      {ENAMETOOLONG, QT_TRANSLATE_NOOP("OpenReading", "File name too long")},
      {EIO, QT_TRANSLATE_NOOP("OpenReading", "Input/output error")},
  };
  for (const auto& known : kReasons)
    if (known.error == error) return QCoreApplication::translate("OpenReading", known.reason);
  return QString::fromStdString(std::generic_category().message(error));
}

// Names the file as it was given and says why.
void CannotOpen(frmMain& window, const QByteArray& path, int error) {
  const QString reason = Reason(error);
  platform::ShowMessage(
      &window,
      QCoreApplication::translate("OpenReading", "Unable to open \"%1\": %2.")
          .arg(platform::ShownName(QFile::decodeName(path)), reason),
      platform::MessageIcon::Stop);
}

}  // namespace

std::optional<QByteArray> AskReadingFile(QWidget* owner) {
  const platform::FileDialogRequest request{
      QCoreApplication::translate("OpenReading", "Select the source file"),
      QCoreApplication::translate("OpenReading", "Tarovel Free Rorud Uvovaravi (*.ved)"), QString::fromLatin1(kSuffix),
      {}};
  const std::optional<QString> path = platform::Current().files->AskOpenFileName(owner, request);
  if (!path) return std::nullopt;
  return QFile::encodeName(*path);
}

void OpenPreviouslySavedReading(frmMain& window) {
  if (const std::optional<QByteArray> path = AskReadingFile(&window)) OpenReadingFile(window, *path);
}

void OpenReadingFile(frmMain& window, const QByteArray& path) {
  if (!reading::PathEndsInVed(path.toStdString())) return CheckTheFile(window);

  const reading::SavedLines saved = reading::ReadSavedFile(path.toStdString());
  if (!saved.opened) return CannotOpen(window, path, saved.openError);  // the form stays as it was
  widgets::RememberReading(path);
  const reading::ReopenedReading reading = reading::ReopenReading(saved);
  birth::BirthTexts texts = window.ReadBirthTexts();
  reading::ApplyReading(reading, texts);
  window.WriteBirthTexts(texts);
  // A damaged date or time would leave its list as it was, and the reading
  // would be calculated from that as if it were right.
  if (reading.damagedDateOrTime) return CheckTheFile(window);
  window.RequestCalculate(texts);
}
