#include "planets/EphemerisFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <tuple>
#include <utility>

namespace planets {

namespace {

constexpr char kVariable[] = "SE_EPHE_PATH";
constexpr char kSeparators[] = ":;";
constexpr char kNowhere[] = "/dev/null";  // no file can be found under it
constexpr char kRuntimeVariable[] = "XDG_RUNTIME_DIR";
constexpr char kRuntimeName[] = "tarovel";        // the user's folder in the runtime folder
constexpr char kTemporary[] = "/tmp";
constexpr char kTemporaryName[] = "tarovel-";     // the user's folder there, with the user id
constexpr std::string_view kFolderPrefix = "ephemeris-";           // a private folder in the user's
constexpr std::string_view kStrayPrefix = "tarovel-ephemeris-";  // one in /tmp, where the user has none
constexpr std::string_view kLinkPrefix = "/proc/self/fd/";

bool SaneSize(const struct stat& st) { return st.st_size > 0 && st.st_size <= kMaxEphemerisFileBytes; }

// The open descriptor of the regular file at `path`, or -1. A FIFO or a
// device is never opened (opening one may wait or do something); one put
// there between the look and the open is opened without waiting and then
// refused, as the descriptor is checked again.
int OpenChecked(const std::string& path, const struct stat& seen) {
  if (!S_ISREG(seen.st_mode) || !SaneSize(seen)) return -1;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !SaneSize(st)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The checked file's bytes, read through its descriptor, in a sealed memory
// file (nothing can write, grow or shrink it, nor unseal it); -1 where that
// could not be done.
int Snapshot(int fd, const char* name) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !SaneSize(st)) return -1;  // grown since the check
  std::vector<unsigned char> bytes(static_cast<std::size_t>(st.st_size));
  for (std::size_t at = 0; at < bytes.size();) {
    const ssize_t n = ::pread(fd, bytes.data() + at, bytes.size() - at, static_cast<off_t>(at));
    if (n <= 0) return -1;  // shrunk since the check
    at += static_cast<std::size_t>(n);
  }
  const int memory = ::memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (memory < 0) return -1;
  for (std::size_t at = 0; at < bytes.size();) {
    const ssize_t n = ::write(memory, bytes.data() + at, bytes.size() - at);
    if (n <= 0) {
      ::close(memory);
      return -1;
    }
    at += static_cast<std::size_t>(n);
  }
  if (::fcntl(memory, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
    ::close(memory);
    return -1;
  }
  return memory;
}

// Whether a sealed copy is the known file of its name.
bool IsKnown(int memory, std::string_view name) {
  struct stat st {};
  if (::fstat(memory, &st) != 0) return false;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(st.st_size));
  if (::pread(memory, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) return false;
  const Digest digest = Blake2b256(bytes);
  return std::any_of(std::begin(kKnownEphemerisFiles), std::end(kKnownEphemerisFiles),
                     [&](const KnownEphemerisFile& k) { return k.name == name && k.digest == digest; });
}

bool IsDeltaTTable(std::string_view name) { return name.ends_with(".txt"); }

// The folder at `path` (or `name` under `parent`) when it is this user's
// alone: a real folder, not a symbolic link, owned by the user, mode 0700.
// Open, so the folder checked is the folder used; else -1.
int OpenOwnFolder(int parent, const char* name) {
  const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 07777) == S_IRWXU) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

// `name` under `parent`, made (mode 0700) unless it is there, when it is
// the user's alone; else -1.
int MadeOwnFolder(int parent, const char* name) {
  ::mkdirat(parent, name, S_IRWXU);
  return OpenOwnFolder(parent, name);
}

// The folder that holds this user's private folders, one that no one else
// can add a name to or take away from: "tarovel" in the user's runtime
// folder when that is the user's alone, else /tmp/tarovel-<uid> (named by
// the user id, never by $USER, which anyone can set) when it is; else no
// folder (another user made it first). Open, with its path.
struct UserFolder {
  std::string path;
  int fd = -1;
};

UserFolder FindUserFolder() {
  const char* runtime = std::getenv(kRuntimeVariable);
  if (runtime && runtime[0] == '/') {
    const int parent = OpenOwnFolder(AT_FDCWD, runtime);
    if (parent >= 0) {
      const int fd = MadeOwnFolder(parent, kRuntimeName);
      ::close(parent);
      if (fd >= 0) return {std::string(runtime) + '/' + kRuntimeName, fd};
    }
  }
  const std::string name = std::string(kTemporaryName) + std::to_string(::geteuid());
  const int temporary = ::open(kTemporary, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (temporary < 0) return {};
  const int fd = MadeOwnFolder(temporary, name.c_str());
  ::close(temporary);
  if (fd < 0) return {};
  return {std::string(kTemporary) + '/' + name, fd};
}

// Takes a folder's lock without waiting: held, it says its maker lives.
bool Lock(int folder) { return ::flock(folder, LOCK_EX | LOCK_NB) == 0; }

// Empties and removes the private folder `name` under the user's folder
// when no process holds its lock (its maker is gone: a process killed never
// removes its own) and it holds nothing but links into /proc/self/fd.
// Anything else in it keeps it.
void RemoveLeftBehind(int parent, const char* name) {
  const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  DIR* folder = nullptr;
  if (!Lock(fd) || (folder = ::fdopendir(fd)) == nullptr) {
    ::close(fd);
    return;
  }
  while (const dirent* entry = ::readdir(folder)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    char target[64] = {};
    const ssize_t length = ::readlinkat(fd, entry->d_name, target, sizeof target - 1);
    if (length > 0 && std::string_view(target, static_cast<std::size_t>(length)).starts_with(kLinkPrefix))
      ::unlinkat(fd, entry->d_name, 0);
  }
  ::unlinkat(parent, name, AT_REMOVEDIR);  // refused where anything else is left
  ::closedir(folder);  // closes fd, and so lets the lock go
}

// The private folders left behind in the user's folder. Only the user's
// own processes can have put names there, so the look costs what they left.
void SweepLeftBehind(int parent) {
  DIR* folders = ::fdopendir(::dup(parent));
  if (!folders) return;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(folders))
    if (std::string_view(entry->d_name).starts_with(kFolderPrefix)) names.emplace_back(entry->d_name);
  ::closedir(folders);
  for (const std::string& name : names) RemoveLeftBehind(parent, name.c_str());
}

// A new private folder under `parent` (open as `parentFd`), named `prefix`
// and six random characters, its lock taken:
// its path, and its descriptor, which holds the lock for as long as it is
// open; -1 where none could be made. Another process's sweep may take the
// lock of a folder just made before its maker does and remove it: the
// maker then finds its name gone, or the lock taken, and makes another.
std::pair<std::string, int> MakeLocked(const std::string& parent, int parentFd, std::string_view prefix) {
  constexpr int kTries = 8;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::string made = parent + '/' + std::string(prefix) + "XXXXXX";
    if (!::mkdtemp(made.data())) return {{}, -1};
    const std::string name = made.substr(parent.size() + 1);
    const int fd = ::open(made.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat held {}, named {};
    if (fd >= 0 && Lock(fd) && ::fstat(fd, &held) == 0 &&
        ::fstatat(parentFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
      return {made, fd};
    if (fd >= 0) ::close(fd);
  }
  return {{}, -1};
}

}  // namespace

std::vector<std::string> EphemerisFolders(std::string_view path) {
  std::vector<std::string> folders;
  while (!path.empty() && folders.size() < kMaxEphemerisFolders) {
    const std::size_t end = std::min(path.find_first_of(kSeparators), path.size());
    const std::string_view folder = path.substr(0, end);
    if (folder.front() == '/' && folder.size() < PATH_MAX) folders.emplace_back(folder);
    path.remove_prefix(std::min(end + 1, path.size()));
  }
  return folders;
}

std::optional<std::string> TakeEphemerisPathFromEnvironment() {
  static std::mutex mutex;
  static std::optional<std::string> taken;
  const std::lock_guard<std::mutex> lock(mutex);
  if (const char* value = std::getenv(kVariable)) {
    taken = value;
    ::unsetenv(kVariable);
  }
  return taken;
}

PrivateEphemerisFolder::PrivateEphemerisFolder(const std::vector<std::string>& folders) {
  for (const char* name : kEphemerisFileNames) {
    Entry entry{name};
    for (const std::string& folder : folders) {
      struct stat seen {};
      if (::stat((folder + '/' + name).c_str(), &seen) != 0) continue;  // not here: the library looks on
      entry.fd = OpenChecked(folder + '/' + name, seen);
      entry.verdict = entry.fd >= 0 ? FileVerdict::Linked : FileVerdict::Refused;
      if (const int memory = entry.fd >= 0 ? Snapshot(entry.fd, name) : -1; memory >= 0) {
        ::close(entry.fd);
        entry.fd = memory;
        entry.sealed = true;
      }
      break;
    }
    entries_.push_back(std::move(entry));
  }

  const UserFolder user = FindUserFolder();
  if (user.fd >= 0) {
    SweepLeftBehind(user.fd);
    std::tie(path_, lock_) = MakeLocked(user.path, user.fd, kFolderPrefix);
    ::close(user.fd);
  } else if (const int temporary = ::open(kTemporary, O_RDONLY | O_DIRECTORY | O_CLOEXEC); temporary >= 0) {
    // Safe, but left to the system's cleaning of /tmp if this process is killed.
    std::tie(path_, lock_) = MakeLocked(kTemporary, temporary, kStrayPrefix);
    ::close(temporary);
  }
  made_ = lock_ >= 0;
  owner_ = ::getpid();
  if (!made_) path_ = kNowhere;
  for (Entry& e : entries_) {
    if (e.verdict != FileVerdict::Linked) continue;
    const std::string target = "/proc/self/fd/" + std::to_string(e.fd);
    if (!made_ || ::symlink(target.c_str(), (path_ + '/' + e.name).c_str()) != 0) e.verdict = FileVerdict::Refused;
  }
}

PrivateEphemerisFolder::~PrivateEphemerisFolder() {
  const bool mine = made_ && ::getpid() == owner_;  // not a forked child's to remove
  for (const Entry& e : entries_) {
    if (mine && e.verdict == FileVerdict::Linked) ::unlink((path_ + '/' + e.name).c_str());
    if (e.fd >= 0) ::close(e.fd);
  }
  if (mine) ::rmdir(path_.c_str());
  if (made_) ::close(lock_);  // a forked child's copy leaves the lock to its maker
}

bool PrivateEphemerisFolder::AllKnown() const {
  if (!allKnown_)
    allKnown_ = std::all_of(entries_.begin(), entries_.end(), [](const Entry& e) {
      return e.verdict != FileVerdict::Linked || IsDeltaTTable(e.name) || (e.sealed && IsKnown(e.fd, e.name));
    });
  return *allKnown_;
}

FileVerdict PrivateEphemerisFolder::Verdict(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return e.verdict;
  return FileVerdict::Absent;
}

}  // namespace planets
