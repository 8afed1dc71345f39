#include "forms/frmMain/OpenReading.h"

#include <QFile>

#include <system_error>

#include "forms/frmMain/frmMain.h"
#include "platform/Platform.h"
#include "reading/SavedReading.h"

namespace {

const char kOpenTitle[] = "Select the source file";
const char kOpenFilter[] = "Tarovel Free Rorud Uvovaravi (*.ved)";
const char kSuffix[] = "ved";

void CheckTheFile(frmMain& window) {
  platform::ShowMessage(&window, QString::fromLatin1(reading::kCheckTheFileMessage.data(),
                                                     qsizetype(reading::kCheckTheFileMessage.size())),
                        platform::MessageIcon::Stop);
}

// Names the file as it was given and says why, in the system's words.
void CannotOpen(frmMain& window, const QByteArray& path, int error) {
  const QString reason = error != 0 ? QString::fromStdString(std::generic_category().message(error))
                                    : QStringLiteral("Not a regular file");
  platform::ShowMessage(&window, QStringLiteral("Unable to open \"%1\": %2.").arg(QFile::decodeName(path), reason),
                        platform::MessageIcon::Stop);
}

}  // namespace

void OpenPreviouslySavedReading(frmMain& window) {
  const platform::FileDialogRequest request{QString::fromLatin1(kOpenTitle), QString::fromLatin1(kOpenFilter),
                                            QString::fromLatin1(kSuffix), {}};
  const std::optional<QString> path = platform::Current().files->AskOpenFileName(&window, request);
  if (path) OpenReadingFile(window, QFile::encodeName(*path));
}

void OpenReadingFile(frmMain& window, const QByteArray& path) {
  if (!reading::PathEndsInVed(path.toStdString())) return CheckTheFile(window);

  const reading::SavedLines saved = reading::ReadSavedFile(path.toStdString());
  if (!saved.opened) return CannotOpen(window, path, saved.openError);  // the form stays as it was
  const reading::ReopenedReading reading = reading::ReopenReading(saved);
  birth::BirthTexts texts = window.ReadBirthTexts();
  reading::ApplyReading(reading, texts);
  window.WriteBirthTexts(texts);
  // A damaged date or time would leave its list as it was, and the reading
  // would be calculated from that as if it were right.
  if (reading.damagedDateOrTime) return CheckTheFile(window);
  emit window.calculateRequested();
}
