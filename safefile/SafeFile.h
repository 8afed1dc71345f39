// Writing a file so that a failure never costs the old one, and telling a
// regular file from what only looks like one by its name (a device, a pipe,
// a folder). Plain C++ over POSIX calls.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace safefile {

enum class PathKind {
  Absent,   // nothing there (a dangling link counts)
  Regular,  // a regular file, or a link to one
  Other,    // anything else, or a path that cannot be looked at
};

// What the path names, following symbolic links.
PathKind KindOf(const std::filesystem::path& path);

// The refusals of a save that are no system error.
enum class Error {
  AnotherUsersFile = 1,   // the file at the name belongs to another user
  ReplacedMeanwhile,      // another file took the name's place during the save
  AnotherUsersLink,       // a link on the way belongs to another user, or lies in their folder
  FolderRefusesNewFiles,  // the folder lets no new file take the old one's place
  HasOtherNames,          // the file has other names (hard links), which a new file would not share
  KeepsNoAttributes,      // its group or extended attributes cannot be given to a new file
};
const std::error_category& ErrorCategory();
std::error_code make_error_code(Error error);

struct Outcome {
  std::error_code error;  // none: the file holds the new bytes, on disk
  explicit operator bool() const { return !error; }
};

// Makes `bytes` the whole content of the regular file at `path`, creating it
// when it is absent, all or nothing: the bytes go to a new file beside the
// old one, flushed to disk, which then takes the old one's place in one
// step. Every write, the flush and the close are checked; on any failure the
// old file is left as it was and no side file remains. A process killed at
// any moment leaves the old file or the new one, whole (and perhaps a side
// file, which a later save clears away). The file keeps its group, mode,
// access-control lists and other extended attributes.
// Where a new file cannot take the old one's place without losing something
// the old one has, the save is refused, for rewriting the old file itself
// could leave it half old, half new: a folder that lets no new file be made
// (Error::FolderRefusesNewFiles), other names of the file
// (Error::HasOtherNames), a group or an attribute a new file cannot be given
// (Error::KeepsNoAttributes). A symbolic link is followed and stays a link
// where nobody else could have put it: the link and its folder belong to the
// user or to root (Error::AnotherUsersLink otherwise); a dangling link is
// refused (no_such_file_or_directory). Refused too: anything but a regular
// file, a file the user may not write, another user's file, there from the
// start or put there during the save (Error::AnotherUsersFile, even where
// the user may write it), and another file of the user's that took the old
// one's place during the save (Error::ReplacedMeanwhile).
Outcome WriteWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace safefile

namespace std {
template <>
struct is_error_code_enum<safefile::Error> : true_type {};
}  // namespace std
