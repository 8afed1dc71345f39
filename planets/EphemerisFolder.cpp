#include "planets/EphemerisFolder.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace planets {

namespace {

constexpr char kVariable[] = "SE_EPHE_PATH";
constexpr char kSeparators[] = ":;";
constexpr char kNowhere[] = "/dev/null";  // no file can be found under it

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

  std::string made = "/tmp/tarovel-ephemeris-XXXXXX";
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
