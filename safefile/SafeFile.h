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

// How a save went about it.
enum class Method {
  Replaced,  // a side file in the same folder, renamed over the old one
  InPlace,   // the user's own old file itself rewritten: its folder refuses
             // new files, it has other hard links, or its group or an
             // extended attribute could not be given to a new file
};

// The refusals of a save that are no system error.
enum class Error {
  AnotherUsersFile = 1,  // the file at the name belongs to another user
  ReplacedMeanwhile,     // another file took the name's place during the save
};
const std::error_category& ErrorCategory();
std::error_code make_error_code(Error error);

struct Outcome {
  std::error_code error;  // none: the file holds the new bytes, on disk
  Method method = Method::Replaced;
  explicit operator bool() const { return !error; }
};

// Makes `bytes` the whole content of the regular file at `path`, creating it
// when it is absent. Every write, the flush to disk and the close are
// checked; on any failure the old file is left as it was (in place, space
// for the new content is reserved before the first byte changes) and no
// side file remains. The file keeps its group, mode, access-control lists
// and other extended attributes. A symbolic link is followed and stays a
// link where nobody else could have put it: the link and its folder belong
// to the user or to root. Refused: another user's link, or a link in
// another user's folder (permission_denied), a dangling link
// (no_such_file_or_directory), anything but a regular file, a file the
// user may not write, another user's file, there from the start or put
// there during the save (Error::AnotherUsersFile, even where the user may
// write it), and another file that took the old one's place during a save
// in place (Error::ReplacedMeanwhile).
Outcome WriteWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace safefile

namespace std {
template <>
struct is_error_code_enum<safefile::Error> : true_type {};
}  // namespace std
