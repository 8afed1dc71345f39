#include "safefile/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace safefile {

namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

// Owns a descriptor; Close() reports what close() says, since a network or
// quota file system may only report a failed write there.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  std::error_code Close() {
    if (fd_ < 0) return {};
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code() : LastError();
  }

 private:
  int fd_;
};

// Every byte or the error that stopped it: a full disk shows as a short
// write and then ENOSPC (or EFBIG past a file-size limit).
std::error_code WriteAll(int fd, std::string_view bytes) {
  off_t offset = 0;
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    if (n == 0) return std::make_error_code(std::errc::no_space_on_device);
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return {};
}

std::error_code Sync(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return LastError();
  }
  return {};
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// The rename itself lives in the folder: flush it too, so the new name
// survives a power cut. A folder that cannot be opened or flushed has
// already taken the rename; nothing more can be done about it.
void SyncFolder(const fs::path& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

// Side files are named ".<target's name>.tarovel-XXXXXX", the X drawn
// afresh for each try as mkostemp draws them: the marker tells them from
// anyone else's hidden files when a killed save left one behind.
constexpr std::string_view kSideMarker = ".tarovel-";
constexpr std::size_t kSideRandom = 6;
constexpr std::string_view kSideLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSideNameKept = 200;  // bytes of the target's name: any name leaves room for the rest
// A side file untouched this long is no save in progress: every write
// touches it, and a save takes seconds at most.
constexpr time_t kSideFileStaleAfter = 120;  // seconds

bool IsSideName(std::string_view name) {
  if (name.size() < 2 + kSideMarker.size() + kSideRandom || name.front() != '.') return false;
  const std::string_view random = name.substr(name.size() - kSideRandom);
  return name.substr(name.size() - kSideRandom - kSideMarker.size(), kSideMarker.size()) == kSideMarker &&
         std::all_of(random.begin(), random.end(), [](char c) { return kSideLetters.find(c) != kSideLetters.npos; });
}

// Creates a new side file beside `target` that nobody else has opened; its
// descriptor, or -1 with errno.
int CreateSideFile(const fs::path& target, mode_t mode, fs::path& side) {
  std::string name(1, '.');
  name.append(target.filename().string(), 0, kSideNameKept);
  name += kSideMarker;
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[kSideRandom];
    if (::getrandom(random, sizeof random, GRND_NONBLOCK) != ssize_t(sizeof random)) {
      timespec now {};  // no entropy yet, early at boot: the clock will do for a name
      ::clock_gettime(CLOCK_MONOTONIC, &now);
      for (std::size_t i = 0; i < kSideRandom; ++i)
        random[i] = static_cast<unsigned char>((now.tv_nsec >> (5 * i)) ^ (::getpid() >> i) ^ attempt);
    }
    std::string drawn = name;
    for (const unsigned char r : random) drawn += kSideLetters[r % kSideLetters.size()];
    side = FolderOf(target) / drawn;
    const int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Removes the side files that saves killed half-way left in `folder`: the
// user's own regular files by that name, untouched for a while. Nothing
// else, and nothing reached through a link.
void ClearStaleSideFiles(const fs::path& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> list(::opendir(folder.c_str()), &::closedir);
  if (!list) return;
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(list.get())) {
    if (!IsSideName(entry->d_name)) continue;
    struct stat info {};
    if (::fstatat(::dirfd(list.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
        info.st_uid == ::geteuid() && now - info.st_mtime > kSideFileStaleAfter)
      ::unlinkat(::dirfd(list.get()), entry->d_name, 0);
  }
}

// Extended attributes by name, the access-control lists among them
// ("system.posix_acl_access").
using Attributes = std::vector<std::pair<std::string, std::string>>;

// Reads a list of names or a value by the usual two calls: the size, then
// the bytes (again if it grew in between).
template <class Call>
std::optional<std::string> ReadSized(Call call) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = call(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(std::size_t(size), '\0');
    const ssize_t read = call(bytes.data(), bytes.size());
    if (read >= 0) {
      bytes.resize(std::size_t(read));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;
  }
  return std::nullopt;
}

// Every attribute, through the calls for a path or for a descriptor; nothing
// when one of them cannot be read. A file system without attributes has none.
template <class List, class Get>
std::optional<Attributes> ReadAttributes(List list, Get get) {
  const std::optional<std::string> names = ReadSized(list);
  if (!names) return errno == ENOTSUP ? std::optional<Attributes>(Attributes()) : std::nullopt;
  Attributes attributes;
  for (std::size_t at = 0; at < names->size();) {  // names, each ended by a zero byte
    const std::size_t end = std::min(names->find('\0', at), names->size());
    std::string name = names->substr(at, end - at);
    at = end + 1;
    std::optional<std::string> value =
        ReadSized([&](char* into, std::size_t size) { return get(name.c_str(), into, size); });
    if (!value) return std::nullopt;
    attributes.emplace_back(std::move(name), std::move(*value));
  }
  return attributes;
}

// The attributes of the file at `path` itself, not of what a link names.
std::optional<Attributes> AttributesOf(const fs::path& path) {
  return ReadAttributes([&](char* into, std::size_t size) { return ::llistxattr(path.c_str(), into, size); },
                        [&](const char* name, char* into, std::size_t size) {
                          return ::lgetxattr(path.c_str(), name, into, size);
                        });
}

// Makes the open file's attributes exactly `wanted`: what it has beyond them
// (an access list inherited from a folder's default) goes, the rest is set
// where it differs. False when the file system or the user's powers refuse.
bool GiveAttributes(int fd, const Attributes& wanted) {
  const std::optional<Attributes> has =
      ReadAttributes([&](char* into, std::size_t size) { return ::flistxattr(fd, into, size); },
                     [&](const char* name, char* into, std::size_t size) { return ::fgetxattr(fd, name, into, size); });
  if (!has) return false;
  for (const auto& attribute : *has) {
    const std::string& name = attribute.first;
    const bool wantedToo = std::any_of(wanted.begin(), wanted.end(), [&](const auto& w) { return w.first == name; });
    if (!wantedToo && ::fremovexattr(fd, name.c_str()) != 0) return false;
  }
  for (const auto& [name, value] : wanted) {
    if (std::find(has->begin(), has->end(), std::pair(name, value)) != has->end()) continue;
    if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

bool FolderRefusesNewFiles(const std::error_code& error) {
  return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
         error == std::errc::read_only_file_system;
}

// Whether another user's file, or another file of the user's, has taken the
// place of the one seen at the start (`old`; none: there was nothing). In a
// shared folder another user can put a file at the name the side file's
// name gives away: it is never written, nor is the save told as done.
std::error_code Displaced(const struct stat& now, const struct stat* old) {
  if (now.st_uid != ::geteuid()) return Error::AnotherUsersFile;
  if (!old || now.st_dev != old->st_dev || now.st_ino != old->st_ino) return Error::ReplacedMeanwhile;
  return {};
}

// The new content in a side file, flushed, then renamed over the target in
// one step. `old` is the target's state, if it exists: the side file takes
// its group, attributes and mode, or nothing is saved.
std::error_code ReplaceThroughSideFile(const fs::path& target, std::string_view bytes, const struct stat* old) {
  // What the old file has beyond its mode: all of it must be read, to be
  // given to the side file.
  std::optional<Attributes> attributes;
  if (old && !(attributes = AttributesOf(target))) return Error::KeepsNoAttributes;

  fs::path side;
  Descriptor file(CreateSideFile(target, old ? 0600 : 0666, side));
  if (!file.valid()) {
    const std::error_code error = LastError();
    return old && FolderRefusesNewFiles(error) ? Error::FolderRefusesNewFiles : error;
  }

  const auto abandon = [&](std::error_code error) {
    if (!error) error = LastError();
    file.Close();
    ::unlink(side.c_str());
    return error;
  };

  if (old) {
    // The old file is the user's, but its group may be one that a new file
    // cannot be given.
    struct stat mine {};
    if (::fstat(file.get(), &mine) != 0) return abandon({});
    if (mine.st_gid != old->st_gid && ::fchown(file.get(), uid_t(-1), old->st_gid) != 0)
      return abandon(Error::KeepsNoAttributes);
    // After the group, whose change clears capabilities kept as attributes.
    // The access list before the mode, which then agrees with it: the
    // file's permissions are never wider than the old file's on the way.
    if (!GiveAttributes(file.get(), *attributes)) return abandon(Error::KeepsNoAttributes);
    // After the group: a change of group clears the set-id bits.
    if (::fchmod(file.get(), old->st_mode & 07777) != 0) return abandon(Error::KeepsNoAttributes);
  }

  std::error_code error;
  if ((error = WriteAll(file.get(), bytes)) || (error = Sync(file.get())) || (error = file.Close()))
    return abandon(error);
  if (::rename(side.c_str(), target.c_str()) != 0) {
    // A sticky folder refuses to replace another user's file: one put there
    // since the start.
    error = LastError();
    struct stat now {};
    if (::lstat(target.c_str(), &now) != 0) return abandon(error);
    if (const std::error_code displaced = Displaced(now, old)) return abandon(displaced);
    return abandon(old && FolderRefusesNewFiles(error) ? Error::FolderRefusesNewFiles : error);
  }
  SyncFolder(FolderOf(target));
  return {};
}

// Whether another user could have put or changed what lies here.
bool Trusted(uid_t owner) { return owner == ::geteuid() || owner == 0; }

// The path with its symbolic links followed, as far as they are the user's:
// a link, and the folder it lies in, must belong to the user or to root. A
// link that another user made, or could swap, in a shared folder is refused,
// and so is a dangling one, which would make a file wherever it points.
std::error_code FollowTrustedLinks(const fs::path& path, fs::path& target) {
  constexpr int kMostLinks = 40;  // as the kernel allows in one path
  target = path;
  for (int links = 0;; ++links) {
    struct stat link {};
    if (::lstat(target.c_str(), &link) != 0) return links == 0 ? std::error_code() : LastError();
    if (!S_ISLNK(link.st_mode)) return {};
    if (links == kMostLinks) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    const fs::path folder = FolderOf(target);
    struct stat holder {};
    if (::stat(folder.c_str(), &holder) != 0) return LastError();
    if (!Trusted(link.st_uid) || !Trusted(holder.st_uid)) return Error::AnotherUsersLink;
    std::error_code error;
    const fs::path next = fs::read_symlink(target, error);
    if (error) return error;
    target = next.is_absolute() ? next : folder / next;
  }
}

}  // namespace

const std::error_category& ErrorCategory() {
  class Category final : public std::error_category {
   public:
    const char* name() const noexcept override { return "safefile"; }
    std::string message(int value) const override {
      switch (Error(value)) {
        case Error::AnotherUsersFile: return "the file belongs to another user";
        case Error::ReplacedMeanwhile: return "another file took its place during the save";
        case Error::AnotherUsersLink: return "a link on the way belongs to another user, or lies in their folder";
        case Error::FolderRefusesNewFiles:
          return "its folder lets no new file take its place, and rewriting the file itself could leave it half "
                 "written";
        case Error::HasOtherNames:
          return "it has other names (hard links), which a new file in its place would not share";
        case Error::KeepsNoAttributes:
          return "its group or extended attributes cannot be given to a new file in its place";
      }
      return "unknown refusal";
    }
  };
  static const Category category;
  return category;
}

std::error_code make_error_code(Error error) { return {int(error), ErrorCategory()}; }

PathKind KindOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return S_ISREG(info.st_mode) ? PathKind::Regular : PathKind::Other;
  return errno == ENOENT ? PathKind::Absent : PathKind::Other;
}

Outcome WriteWhole(const fs::path& path, std::string_view bytes) {
  Outcome outcome;
  if (path.empty()) {
    outcome.error = std::make_error_code(std::errc::no_such_file_or_directory);
    return outcome;
  }

  // The file a link points to is saved; the link stays.
  fs::path target;
  if ((outcome.error = FollowTrustedLinks(path, target))) return outcome;

  struct stat old {};
  const bool exists = ::lstat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) {
    outcome.error = LastError();
    return outcome;
  }
  if (exists) {
    if (!S_ISREG(old.st_mode)) {
      outcome.error = std::make_error_code(S_ISDIR(old.st_mode) ? std::errc::is_a_directory
                                                                  : std::errc::invalid_argument);
      return outcome;
    }
    // Another user's file is theirs to change, even where the user may
    // write it: in a shared folder, it is how they would take the save.
    if (old.st_uid != ::geteuid()) {
      outcome.error = Error::AnotherUsersFile;
      return outcome;
    }
    // A read-only file is the user's word that it must not change.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      outcome.error = LastError();
      return outcome;
    }
  }

  // A new file in its place would leave the file's other names with the old
  // content; rewriting it where it lies could leave it half written.
  if (exists && old.st_nlink > 1) {
    outcome.error = Error::HasOtherNames;
    return outcome;
  }

  ClearStaleSideFiles(FolderOf(target));
  outcome.error = ReplaceThroughSideFile(target, bytes, exists ? &old : nullptr);
  return outcome;
}

}  // namespace safefile
