#include "planets/EphemerisFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace planets {

namespace {

constexpr char kVariable[] = "SE_EPHE_PATH";
constexpr char kSeparators[] = ":;";
constexpr char kNowhere[] = "/dev/null";  // no file can be found under it
constexpr char kTemporary[] = "/tmp";
constexpr std::string_view kFolderPrefix = "tarovel-ephemeris-";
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

// The process that made a private folder, from its name
// ("tarovel-ephemeris-<pid>-XXXXXX"), or 0.
pid_t MakerOf(std::string_view name) {
  if (!name.starts_with(kFolderPrefix)) return 0;
  name.remove_prefix(kFolderPrefix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  const bool suffixFollows = end != name.data() + name.size() && *end == '-';
  return error == std::errc() && suffixFollows && pid > 0 ? pid : 0;
}

bool Alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Empties and removes the folder `name` under `parent` when it is this
// user's, private, and holds nothing but links into /proc/self/fd: what a
// process that made it and was killed leaves. Anything else in it keeps it.
void RemoveLeftBehind(int parent, const char* name) {
  const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  DIR* folder = nullptr;
  if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 07777) != 0700 ||
      (folder = ::fdopendir(fd)) == nullptr) {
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
  ::closedir(folder);  // closes fd
  ::unlinkat(parent, name, AT_REMOVEDIR);  // refused where anything else is left
}

// The private folders of this user's processes that are gone: a process
// killed never removes its own. Looked for whenever a folder is made (once a
// thread that computes planets).
void SweepLeftBehind() {
  const int parent = ::open(kTemporary, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent < 0) return;
  if (DIR* temporary = ::fdopendir(::dup(parent))) {
    std::vector<std::string> gone;
    while (const dirent* entry = ::readdir(temporary)) {
      const pid_t maker = MakerOf(entry->d_name);
      if (maker != 0 && maker != ::getpid() && !Alive(maker)) gone.emplace_back(entry->d_name);
    }
    ::closedir(temporary);
    for (const std::string& name : gone) RemoveLeftBehind(parent, name.c_str());
  }
  ::close(parent);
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
      break;
    }
    entries_.push_back(std::move(entry));
  }

  SweepLeftBehind();
  std::string made = std::string(kTemporary) + '/' + std::string(kFolderPrefix) + std::to_string(::getpid()) + "-XXXXXX";
  made_ = ::mkdtemp(made.data()) != nullptr;
  owner_ = ::getpid();
  path_ = made_ ? made : kNowhere;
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
}

FileVerdict PrivateEphemerisFolder::Verdict(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return e.verdict;
  return FileVerdict::Absent;
}

}  // namespace planets
