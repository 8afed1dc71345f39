#include "forms/frmMain/OpenReading.h"

#include <QFile>

#include "forms/frmMain/frmMain.h"
#include "platform/Platform.h"
#include "reading/SavedReading.h"

namespace {

const char kOpenTitle[] = "Select the source file";
const char kOpenFilter[] = "Tarovel Free Rorud Uvovaravi (*.ved)";
const char kSuffix[] = "ved";

}  // namespace

void OpenPreviouslySavedReading(frmMain& window) {
  const platform::FileDialogRequest request{QString::fromLatin1(kOpenTitle), QString::fromLatin1(kOpenFilter),
                                            QString::fromLatin1(kSuffix)};
  const std::optional<QString> path = platform::Current().files->AskOpenFileName(&window, request);
  if (!path) return;
  if (!savedReading::PathEndsInVed(path->toStdString())) {
    platform::ShowMessage(&window, QString::fromLatin1(savedReading::kCheckTheFileMessage.data(),
                                                       qsizetype(savedReading::kCheckTheFileMessage.size())),
                          platform::MessageIcon::Stop);
    return;
  }

  // A file that cannot be read gives empty lines, like an empty file.
  const savedReading::SavedLines saved = savedReading::ReadSavedFile(QFile::encodeName(*path).toStdString());
  birth::BirthTexts texts = window.ReadBirthTexts();
  savedReading::ApplyReading(savedReading::ReopenReading(saved), texts);
  window.WriteBirthTexts(texts);
  emit window.calculateRequested();
}
