// Other local users, for tests of what one user can do to another's files:
// throw-away users made with useradd (root only), the process acting as one
// of them for a while, and a process of another user that plants a file in a
// shared folder the moment a save there begins. Header only: shared by the
// plain and the window tests.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace support {

// A local user made for the test and removed again at its end: a system user
// with a group of its own, no home and no shell. `why` says what stood in
// the way when none could be made (not root, no useradd).
class ThrowAwayUser {
 public:
  explicit ThrowAwayUser(const std::string& role) : name_("tarovel-" + role + "-" + std::to_string(::getpid())) {
    if (::geteuid() != 0) {
      why = "only root can make a throw-away user";
      return;
    }
    if (::access(kUserAdd, X_OK) != 0 || ::access(kUserDel, X_OK) != 0) {
      why = std::string(kUserAdd) + " or " + kUserDel + " is missing (the passwd package)";
      return;
    }
    if (!Run({kUserAdd, "--system", "--user-group", "--no-create-home", "--shell", "/usr/sbin/nologin",
              name_.c_str()})) {
      why = "useradd could not make " + name_;
      return;
    }
    made_ = true;
    if (const passwd* entry = ::getpwnam(name_.c_str())) {
      uid = entry->pw_uid;
      gid = entry->pw_gid;
    } else {
      why = "useradd made " + name_ + ", but it cannot be found";
    }
  }
  ~ThrowAwayUser() {
    if (made_) Run({kUserDel, name_.c_str()});
  }
  ThrowAwayUser(const ThrowAwayUser&) = delete;
  ThrowAwayUser& operator=(const ThrowAwayUser&) = delete;

  explicit operator bool() const { return why.empty(); }

  uid_t uid = 0;
  gid_t gid = 0;
  std::string why;

 private:
  static constexpr char kUserAdd[] = "/usr/sbin/useradd";
  static constexpr char kUserDel[] = "/usr/sbin/userdel";

  // Runs the tool, again while another one holds the user database's lock
  // (its exit status 10), as tests running at the same time may.
  static bool Run(std::vector<const char*> arguments) {
    arguments.push_back(nullptr);
    for (int attempt = 0; attempt < 50; ++attempt) {
      pid_t child = 0;
      if (::posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments.data()),
                        environ) != 0)
        return false;
      int status = 0;
      if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
      if (WEXITSTATUS(status) != 10) return WEXITSTATUS(status) == 0;
      ::usleep(100'000);
    }
    return false;
  }

  std::string name_;
  bool made_ = false;
};

// For its lifetime the whole process acts as `user`: its effective ids are
// the user's and it has no other group, so root's powers are set aside and
// the sticky bit of a shared folder holds for it. They come back afterwards
// (the real and saved ids stay root's).
class ActingAs {
 public:
  explicit ActingAs(const ThrowAwayUser& user) : groups_(std::size_t(std::max(0, ::getgroups(0, nullptr)))) {
    groups_.resize(std::size_t(std::max(0, ::getgroups(int(groups_.size()), groups_.data()))));
    acting = ::setgroups(0, nullptr) == 0 && ::setresgid(gid_t(-1), user.gid, gid_t(-1)) == 0 &&
             ::setresuid(uid_t(-1), user.uid, uid_t(-1)) == 0;
  }
  ~ActingAs() {
    ::setresuid(uid_t(-1), uid_, uid_t(-1));
    ::setresgid(gid_t(-1), gid_, gid_t(-1));
    ::setgroups(groups_.size(), groups_.data());
  }
  ActingAs(const ActingAs&) = delete;
  ActingAs& operator=(const ActingAs&) = delete;

  bool acting = false;

 private:
  uid_t uid_ = ::geteuid();
  gid_t gid_ = ::getegid();
  std::vector<gid_t> groups_;
};

// A process of another user that watches `folder` and, the moment a file
// whose name starts with `trigger` appears there (with no trigger, the
// moment anything there is opened, the folder itself too), puts a file of
// its own at `name`, open to everyone (mode 0666) and holding kPlanted: it
// removes what lies there if the folder lets it, then creates the file. The
// child does only system calls, so a process with threads may start it.
class Planter {
 public:
  static constexpr char kPlanted[] = "planted by another user\n";

  Planter(const ThrowAwayUser& user, const std::string& folder, const std::string& name, const std::string& trigger)
      : path_(folder + "/" + name) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      Watch(user, folder.c_str(), trigger.c_str(), path_.c_str(), ready[1]);
    }
    ::close(ready[1]);
    char byte = 0;
    watching_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~Planter() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Planter(const Planter&) = delete;
  Planter& operator=(const Planter&) = delete;

  // Whether the watch is in place, so a save may begin.
  bool Watching() const { return watching_; }

  // Waits for the watcher to end: whether it made the file, rather than
  // finding one there already (it came too late) or seeing no save begin.
  bool Planted() {
    if (pid_ <= 0) return false;
    int status = 0;
    ended_ = ::waitpid(pid_, &status, 0) == pid_;
    return ended_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  [[noreturn]] static void Watch(const ThrowAwayUser& user, const char* folder, const char* trigger, const char* path,
                                 int ready) {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(user.gid, user.gid, user.gid) != 0 ||
        ::setresuid(user.uid, user.uid, user.uid) != 0)
      ::_exit(3);
    const int events = ::inotify_init1(IN_CLOEXEC);
    if (events < 0 || ::inotify_add_watch(events, folder, *trigger ? IN_CREATE : IN_OPEN) < 0) ::_exit(3);
    if (::write(ready, "r", 1) != 1) ::_exit(3);
    alignas(inotify_event) char buffer[4096];
    pollfd wait{events, POLLIN, 0};
    while (::poll(&wait, 1, 20'000) == 1) {  // a save begins at once; this is only a bound
      const ssize_t size = ::read(events, buffer, sizeof buffer);
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += ssize_t(sizeof(inotify_event) + event->len);
        if (*trigger && (event->len == 0 || std::strncmp(event->name, trigger, std::strlen(trigger)) != 0)) continue;
        ::unlink(path);
        const int file = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file < 0) ::_exit(1);
        const bool planted = ::fchmod(file, 0666) == 0 &&
                             ::write(file, kPlanted, sizeof kPlanted - 1) == ssize_t(sizeof kPlanted - 1);
        ::_exit(::close(file) == 0 && planted ? 0 : 3);
      }
    }
    ::_exit(2);
  }

  std::string path_;
  pid_t pid_ = -1;
  bool watching_ = false;
  bool ended_ = false;
};

}  // namespace support
