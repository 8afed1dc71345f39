// One copy per user, and the hand-over of files to the copy that runs.
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/QtPlatform.h"

namespace platform {

namespace {

constexpr char kName[] = "tarovel-rorud-uvovaravi";

// A slash at the end would follow a symbolic link there.
QByteArray WithoutEndingSlash(QByteArray path) {
  while (path.size() > 1 && path.endsWith('/')) path.chop(1);
  return path;
}

// The folder, open, when it is of this user's alone: a real folder, not a
// symbolic link, owned by the user, which no one else may enter (mode
// 0700); else -1. Another user who could write there could hold the lock
// or listen on the socket. Both are reached through this descriptor, so
// the folder checked is the folder used.
int OpenOwnFolder(const QByteArray& path) {
  if (path.isEmpty()) return -1;
  const int fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat info {};
  if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
      (info.st_mode & 0777) == S_IRWXU)
    return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

// The folder made for the purpose (mode 0700, unless it was there), open
// when it turns out to be the user's own; else -1, with a word on standard
// error.
int MadeOwnFolder(const QByteArray& path) {
  ::mkdir(path.constData(), S_IRWXU);
  const int fd = OpenOwnFolder(path);
  if (fd < 0)
    std::fprintf(stderr, "tarovel: %s is not a folder of this user's alone (mode 0700); another copy may run"
                 " beside this one\n", path.constData());
  return fd;
}

// The folder of the lock and the socket: TAROVEL_LOCK_DIR when set, else the
// user's runtime folder, else a folder of the user's own in the temporary
// folder, named by the user id (never by $USER, which anyone can set).
std::pair<QByteArray, int> InstanceFolder() {
  const QByteArray named = WithoutEndingSlash(qgetenv("TAROVEL_LOCK_DIR"));
  if (!named.isEmpty()) return {named, MadeOwnFolder(named)};
  const QByteArray uid = QByteArray::number(::geteuid());
  for (const QByteArray& runtime : {WithoutEndingSlash(qgetenv("XDG_RUNTIME_DIR")), "/run/user/" + uid})
    if (const int fd = runtime.startsWith('/') ? OpenOwnFolder(runtime) : -1; fd >= 0) return {runtime, fd};
  QByteArray temporary = WithoutEndingSlash(qgetenv("TMPDIR"));
  if (!temporary.startsWith('/')) temporary = "/tmp";
  const QByteArray made = temporary + '/' + kName + '-' + uid;
  return {made, MadeOwnFolder(made)};
}

// A path travels as its bytes, ended by the one byte no path holds; the
// copy that runs answers each with one of these lines, of one length: taken
// to open, or not.
constexpr char kPathEnd = '\0';
constexpr char kReceived[] = "received\n";
constexpr char kDeclined[] = "declined\n";
static_assert(sizeof kReceived == sizeof kDeclined);
constexpr int kPassTimeoutMs = 3000;  // for the whole hand-over: connecting, sending, the answer
constexpr int kRetryMs = 100;         // between tries to reach a copy that is starting, or that hung up
constexpr qsizetype kLongestPath = 64 * 1024;

// What a copy writes into the lock file it made, before its process id.
constexpr char kLockMark[] = "tarovel-rorud-uvovaravi lock, held by process ";

// The file holds what a copy writes: the mark and a process id, nothing else.
bool HoldsOnlyTheMark(int fd) {
  char held[64];
  const ssize_t n = ::pread(fd, held, sizeof held, 0);
  constexpr ssize_t kMark = sizeof kLockMark - 1;
  if (n <= kMark || n == ssize_t(sizeof held) || std::memcmp(held, kLockMark, kMark) != 0) return false;
  return std::all_of(held + kMark, held + n, [](char c) { return (c >= '0' && c <= '9') || c == '\n'; });
}

}  // namespace

bool QtInstanceGuard::FoundFolder() {
  if (!looked_) {
    looked_ = true;
    std::tie(folderPath_, folder_) = InstanceFolder();
  }
  return folder_ >= 0;
}

QByteArray QtInstanceGuard::Named(const char* ending) {
  return QByteArray(kName) + '-' + QByteArray::number(::geteuid()) + ending;
}

bool QtInstanceGuard::AnotherCopyRunning() {
  if (answer_) return *answer_;
  answer_ = false;  // whatever goes wrong below must not keep the program from starting
  if (!FoundFolder()) return false;
  const QByteArray name = Named(".lock");

  // The kernel holds the lock for as long as this process lives and drops
  // it when the process ends, however it ends; what the file holds does not
  // matter, so an empty or damaged file left by a crash or a power cut
  // locks nobody out. Not inherited by programs started from here (the
  // browser), which could outlive us. Non-blocking: a pipe put at that
  // name must not hang the start; anything but a regular file is ignored.
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  int fd = ::openat(folder_, name.constData(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0600);
  const bool made = fd >= 0;
  if (!made && errno == EEXIST) {
    fd = ::openat(folder_, name.constData(), O_RDWR | kFlags);
    if (fd < 0) fd = ::openat(folder_, name.constData(), O_RDONLY | kFlags);  // someone else's file: a lock can still be taken
  }
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    answer_ = errno == EWOULDBLOCK;  // held by a live copy; any other failure: start
    ::close(fd);
    return *answer_;
  }
  lock_ = fd;
  // For a person looking: which process holds it. Only information: the
  // lock holds without it. Written only into a file a copy of the program
  // made, never into one it finds there with anything else in it.
  if (made || HoldsOnlyTheMark(fd)) {
    const std::string said = kLockMark + std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
      [[maybe_unused]] const ssize_t written = ::pwrite(fd, said.data(), said.size(), 0);
    }
  }
  return false;
}

bool QtInstanceGuard::SocketAddress(sockaddr_un& address) {
  address = {};
  if (!FoundFolder()) return false;
  // The path when it fits an address; else the same file reached through
  // the open folder, which fits whatever the folder's path: at most 25
  // bytes for "/proc/self/fd/N/" and 41 for the name.
  QByteArray path = folderPath_ + '/' + Named(".socket");
  if (path.size() >= qsizetype(sizeof address.sun_path))
    path = "/proc/self/fd/" + QByteArray::number(folder_) + '/' + Named(".socket");
  if (path.size() >= qsizetype(sizeof address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  return true;
}

namespace {

// Waits until the socket is ready for the events, at most until the deadline.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd ready{fd, events, 0};
    const int count = ::poll(&ready, 1, int(deadline.remainingTime()));
    if (count > 0) return true;
    if (count == 0 || errno != EINTR) return false;
  }
}

// The other end of a local socket runs as this user.
bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t length = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer &&
         peer.uid == ::geteuid();
}

// How one call to the copy that runs went: the path passed, worth another
// try while time is left, or no use trying again.
enum class Call { Passed, Again, Failed };

// Sends the line and waits for the running copy's answer.
Call Exchange(int fd, const QByteArray& line, const QDeadlineTimer& deadline, std::string& whyNot) {
  const auto cutOff = [&whyNot] {
    whyNot = "the copy that runs hung up without taking it";
    return Call::Again;
  };
  const auto late = [&whyNot] {
    whyNot = "the copy that runs did not answer within three seconds";
    return Call::Failed;
  };
  for (qsizetype sent = 0; sent < line.size();) {
    if (!WaitFor(fd, POLLOUT, deadline)) return late();
    const ssize_t n = ::send(fd, line.constData() + sent, size_t(line.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) sent += n;
    else if (n < 0 && errno != EINTR && errno != EAGAIN) return cutOff();
  }
  constexpr qsizetype kAnswer = sizeof kReceived - 1;
  QByteArray answer;
  while (answer.size() < kAnswer) {
    if (!WaitFor(fd, POLLIN, deadline)) return late();
    char buffer[kAnswer];
    const ssize_t n = ::recv(fd, buffer, size_t(kAnswer - answer.size()), MSG_DONTWAIT);
    if (n == 0) return cutOff();
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return cutOff();
    }
    answer.append(buffer, n);
  }
  if (answer == kReceived) return Call::Passed;
  whyNot = answer == kDeclined ? "the copy that runs has too many files waiting to open"
                               : "the copy that runs gave an answer of another kind";
  return Call::Failed;
}

// One call: connect, check who listens, send, wait for the answer.
Call CallOnce(const sockaddr_un& address, const QByteArray& line, const QDeadlineTimer& deadline,
              std::string& whyNot) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    whyNot = std::strerror(errno);
    return Call::Failed;
  }
  const auto done = [fd](Call call) {
    ::close(fd);
    return call;
  };
  // Blocking, with a time limit: a copy whose queue of callers is full is
  // waited for in the kernel's queue, in turn, rather than tried again now
  // and then and beaten to each free place by a crowd of callers.
  for (;;) {
    const qint64 left = deadline.remainingTime();
    if (left <= 0) {
      whyNot = "the copy that runs did not take the call within three seconds";
      return done(Call::Failed);
    }
    const timeval wait{time_t(left / 1000), suseconds_t(left % 1000 * 1000)};
    if (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0) {
      whyNot = std::strerror(errno);
      return done(Call::Failed);
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) break;
    if (errno == EINTR) continue;
    if (errno == ENOENT || errno == ECONNREFUSED) {
      // A copy that is starting listens once its window is up; a socket
      // left by a crash is replaced by the next copy that holds the lock.
      whyNot = "no copy listens on the socket beside the lock";
      return done(Call::Again);
    }
    whyNot = errno == EAGAIN ? "the copy that runs did not take the call within three seconds" : std::strerror(errno);
    return done(Call::Failed);
  }
  // Nothing goes to a listener of another user, whoever put it there.
  if (!PeerIsThisUser(fd)) {
    whyNot = "the socket beside the lock is another user's";
    return done(Call::Failed);
  }
  return done(Exchange(fd, line, deadline, whyNot));
}

}  // namespace

bool QtInstanceGuard::PassToRunningCopy(const QByteArray& path, std::string& whyNot) {
  sockaddr_un address;
  if (path.contains(kPathEnd) || !SocketAddress(address)) {
    whyNot = "there is no socket to reach it by";
    return false;
  }
  const QByteArray line = path + kPathEnd;
  // The copy that runs may be starting still, or may have had to hang up on
  // this caller in a crowd: a few tries over a short while.
  const QDeadlineTimer deadline(kPassTimeoutMs);
  for (;;) {
    switch (CallOnce(address, line, deadline, whyNot)) {
      case Call::Passed:
        return true;
      case Call::Failed:
        return false;
      case Call::Again:
        break;
    }
    if (deadline.remainingTime() <= kRetryMs) return false;
    QThread::msleep(kRetryMs);
  }
}

// The listening end: a local socket beside the lock, readable and writable by
// the user alone, which also turns away any caller of another user. Each
// caller sends paths one after another and is answered for each, once the
// copy has said whether it takes it. A caller costs a descriptor while it is
// connected, so callers are few and brief: a copy handing a file over is done
// in a moment.
class PassedFilesListener {
 public:
  using Receive = InstanceGuard::PassedFiles;

  static std::unique_ptr<PassedFilesListener> Listen(int folder, const QByteArray& name, const sockaddr_un& address,
                                                     Receive receive) {
    // A socket left by a copy that crashed is ours to replace: we hold the lock.
    ::unlinkat(folder, name.constData(), 0);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::fchmodat(folder, name.constData(), S_IRUSR | S_IWUSR, 0) != 0 || ::listen(fd, kQueue) != 0) {
      // Later copies then say that their files do not get through.
      std::fprintf(stderr, "tarovel: files cannot be handed to this copy: %s\n", std::strerror(errno));
      if (fd >= 0) ::close(fd);
      return nullptr;
    }
    return std::unique_ptr<PassedFilesListener>(new PassedFilesListener(fd, folder, name, std::move(receive)));
  }

  ~PassedFilesListener() {
    for (auto& [fd, caller] : callers_) {
      caller.notifier.reset();
      caller.idle.reset();
      ::close(fd);
    }
    notifier_.setEnabled(false);
    ::close(fd_);
    ::unlinkat(folder_, name_.constData(), 0);
  }
  PassedFilesListener(const PassedFilesListener&) = delete;
  PassedFilesListener& operator=(const PassedFilesListener&) = delete;

 private:
  static constexpr int kQueue = 128;               // callers the kernel holds until they are taken
  static constexpr int kTakenAtOnce = 32;          // then the event loop runs: answers, timers
  static constexpr std::size_t kMostCallers = 16;  // at once; a newer one makes room (see MakeRoom)
  static constexpr int kIdleMs = 2000;             // a caller silent this long is cut off
  static constexpr int kPauseMs = 500;             // out of descriptors: the wait before taking callers again

  struct Caller {
    QByteArray pending;  // a path begun
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> idle;
    quint64 order = 0;  // when it came
  };
  using Callers = std::map<int, Caller>;

  PassedFilesListener(int fd, int folder, QByteArray name, Receive receive)
      : fd_(fd), folder_(folder), name_(std::move(name)), receive_(std::move(receive)),
        notifier_(fd, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Accept(); });
    resume_.setSingleShot(true);
    QObject::connect(&resume_, &QTimer::timeout, [this] { notifier_.setEnabled(true); });
  }

  void Accept() {
    for (int taken = 0; taken < kTakenAtOnce;) {
      const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // Out of descriptors, the callers stay queued and the socket stays
        // readable: trying again at once would only spin.
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
          notifier_.setEnabled(false);
          resume_.start(kPauseMs);
        }
        break;
      }
      ++taken;
      if (!PeerIsThisUser(fd)) {
        ::close(fd);
        continue;
      }
      // A copy handing a file over has sent its path by now, as a rule:
      // answered at once, it never waits behind a crowd; one that has hung
      // up already costs nothing more.
      const auto caller = callers_.try_emplace(fd).first;
      caller->second.order = ++callersSeen_;
      if (!Take(caller)) continue;
      Watch(fd, caller->second);
      if (callers_.size() > kMostCallers) MakeRoom();
    }
  }

  void Watch(int fd, Caller& caller) {
    caller.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(caller.notifier.get(), &QSocketNotifier::activated, [this, fd] {
      if (const auto found = callers_.find(fd); found != callers_.end()) Take(found);
    });
    caller.idle = std::make_unique<QTimer>();
    caller.idle->setSingleShot(true);
    QObject::connect(caller.idle.get(), &QTimer::timeout, [this, fd] {
      if (const auto found = callers_.find(fd); found != callers_.end()) Drop(found);
    });
    caller.idle->start(kIdleMs);
  }

  // One caller too many: what each has sent is taken first, so that a path
  // that has come is answered rather than lost; then, if still too many,
  // the oldest that has nothing half sent (silent, or done) goes, or else
  // the oldest of all.
  void MakeRoom() {
    for (auto caller = callers_.begin(); caller != callers_.end();) Take(caller++);
    if (callers_.size() <= kMostCallers) return;
    Drop(std::min_element(callers_.begin(), callers_.end(), [](const auto& a, const auto& b) {
      return std::pair(!a.second.pending.isEmpty(), a.second.order) <
             std::pair(!b.second.pending.isEmpty(), b.second.order);
    }));
  }

  // Reads what the caller has sent and answers each whole path, taken where
  // the copy has room, else declined; false when the caller is gone: it hung
  // up, or was cut off for not reading its answers or for a path that never
  // ends. A path whose answer cannot be sent is not taken: its sender has
  // given up, and says so.
  bool Take(Callers::iterator found) {
    const int fd = found->first;
    Caller& caller = found->second;
    bool closed = false;
    while (!closed) {
      char buffer[4096];
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        closed = n == 0 || errno != EAGAIN;
        break;
      }
      if (caller.idle) caller.idle->start(kIdleMs);
      caller.pending.append(buffer, n);
      for (qsizetype end; !closed && (end = caller.pending.indexOf(kPathEnd)) >= 0;) {
        constexpr ssize_t kAnswer = sizeof kReceived - 1;
        const bool room = receive_.room();
        closed = ::send(fd, room ? kReceived : kDeclined, kAnswer, MSG_NOSIGNAL | MSG_DONTWAIT) != kAnswer;
        if (room && !closed) receive_.take(caller.pending.first(end));
        caller.pending.remove(0, end + 1);
      }
      closed = closed || caller.pending.size() > kLongestPath;  // a path that never ends
    }
    if (closed) Drop(found);
    return !closed;
  }

  void Drop(Callers::iterator caller) {
    // The notifier or the timer may be the one whose signal is being
    // handled: each goes quiet now, and away once that is over.
    if (QSocketNotifier* notifier = caller->second.notifier.release()) {
      notifier->setEnabled(false);
      notifier->deleteLater();
    }
    if (QTimer* idle = caller->second.idle.release()) {
      idle->stop();
      idle->deleteLater();
    }
    ::close(caller->first);
    callers_.erase(caller);
  }

  int fd_;
  int folder_;  // the guard's, open for as long as this listener lives
  QByteArray name_;
  Receive receive_;
  QSocketNotifier notifier_;
  QTimer resume_;  // takes callers again after a pause
  Callers callers_;
  quint64 callersSeen_ = 0;
};

QtInstanceGuard::QtInstanceGuard() = default;

QtInstanceGuard::~QtInstanceGuard() {
  listener_.reset();  // before the lock and the folder it belongs to
  for (const int fd : {lock_, folder_})
    if (fd >= 0) ::close(fd);
}

void QtInstanceGuard::ReceivePassedFiles(PassedFiles passed) {
  if (listener_ || lock_ < 0) return;  // only the holder of the place listens
  sockaddr_un address;
  if (SocketAddress(address))
    listener_ = PassedFilesListener::Listen(folder_, Named(".socket"), address, std::move(passed));
}

}  // namespace platform
