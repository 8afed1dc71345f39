// Why a file was not saved, in the user's words.
#include <QCoreApplication>

#include <cerrno>

#include "platform/Platform.h"
#include "safefile/SafeFile.h"

namespace platform {

namespace {

// The reasons a user meets, with what to do where the save was refused
// rather than risk a file half old, half new.
struct Reason {
  // Each safefile::Error entry becomes an error code of that library's own category, so it can sit
  // beside the standard ones.
  std::error_code error;
  // The untranslated English, marked so that its translation in the "Saving" context is looked up
  // when it is shown.
  const char* words;
};

// Takes the first entry whose code equals `error`; permission_denied and operation_not_permitted
// deliberately share their words.
QString ReasonFor(const std::error_code& error) {
  // Built once, on the first call; EDQUOT is given in the generic category directly because
  // std::errc has no name for it.
  static const Reason kReasons[] = {
      {std::make_error_code(std::errc::no_space_on_device), QT_TRANSLATE_NOOP("Saving", "the disk is full")},
      {{EDQUOT, std::generic_category()}, QT_TRANSLATE_NOOP("Saving", "your share of the disk is used up")},
      {std::make_error_code(std::errc::file_too_large),
       QT_TRANSLATE_NOOP("Saving", "the file would be larger than this system allows")},
      {std::make_error_code(std::errc::permission_denied), QT_TRANSLATE_NOOP("Saving", "you may not write there")},
      {std::make_error_code(std::errc::operation_not_permitted),
       QT_TRANSLATE_NOOP("Saving", "you may not write there")},
      {std::make_error_code(std::errc::read_only_file_system), QT_TRANSLATE_NOOP("Saving", "the disk is read-only")},
      {std::make_error_code(std::errc::no_such_file_or_directory),
       QT_TRANSLATE_NOOP("Saving", "its folder does not exist, or a link there leads nowhere")},
      {std::make_error_code(std::errc::not_a_directory),
       QT_TRANSLATE_NOOP("Saving", "a part of its path is not a folder")},
      {std::make_error_code(std::errc::is_a_directory), QT_TRANSLATE_NOOP("Saving", "it is a folder")},
      {std::make_error_code(std::errc::invalid_argument), QT_TRANSLATE_NOOP("Saving", "it is not a regular file")},
      {std::make_error_code(std::errc::too_many_symbolic_link_levels),
       QT_TRANSLATE_NOOP("Saving", "it is a link to a link, too many times over")},
      {std::make_error_code(std::errc::filename_too_long), QT_TRANSLATE_NOOP("Saving", "the name is too long")},
      {std::make_error_code(std::errc::io_error), QT_TRANSLATE_NOOP("Saving", "the disk reported an error")},
      {safefile::Error::ReplacedMeanwhile,
       QT_TRANSLATE_NOOP("Saving", "another file took its place while it was being saved")},
      {safefile::Error::FolderRefusesNewFiles,
       QT_TRANSLATE_NOOP("Saving",
                         "its folder lets no new file take the old one's place, and writing over the old file "
                         "itself could leave it half written. Save it in a folder you may write to")},
      {safefile::Error::HasOtherNames,
       QT_TRANSLATE_NOOP("Saving",
                         "the file has other names (hard links), which a new file in its place would not share, "
                         "and writing over it could leave it half written. Save it under a new name")},
      {safefile::Error::KeepsNoAttributes,
       QT_TRANSLATE_NOOP("Saving",
                         "its group or its other permissions cannot be given to a new file in its place, and "
                         "writing over it could leave it half written. Save it under a new name")},
  };
  // Equality needs both the value and the category to match, not just the number.
  for (const Reason& known : kReasons)
    if (known.error == error) return QCoreApplication::translate("Saving", known.words);
  // Codes not in the table fall back to the system's own message, decoded from the local 8-bit
  // encoding.
  return QString::fromLocal8Bit(error.message());
}

}  // namespace

// `failed` is a template with %1 for the file's shown name and %2 for the reason, such as
// ExportPdf's "could not be saved as" text.
QString SaveProblem(const QString& failed, const QString& path, const std::error_code& error) {
  // Another user's file or link gets a message of its own that takes only the name, not the
  // `failed` template.
  if (error == safefile::Error::AnotherUsersFile)
    return QCoreApplication::translate("Saving", kAnotherUsersFileMessage).arg(ShownName(path));
  if (error == safefile::Error::AnotherUsersLink)
    return QCoreApplication::translate("Saving", kAnotherUsersLinkMessage).arg(ShownName(path));
  // Both strings are filled in one pass, so a "%2" inside the file's name is not then replaced by
  // the reason.
  return failed.arg(ShownName(path), ReasonFor(error));
}

}  // namespace platform
