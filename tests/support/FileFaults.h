// Faults of the file system that a test can cause without privileges of its
// own: a full disk (a file-size limit), a folder or file the user may not
// write (root passes every permission check, so its powers are set aside),
// and a process killed at a chosen moment. Header only: shared by the plain
// and the window tests.
#pragma once

#include <linux/capability.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <functional>

namespace support {

// Writes past `bytes` in any file fail with EFBIG, as on a full disk, for
// the lifetime of this object. The signal such a write raises is ignored,
// so the process lives to report the failure.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

// Permission checks apply to the calling thread for the lifetime of this
// object, even for root: the powers to override them, to change owners, to
// keep set-id bits and to set attributes of the security namespace leave its
// effective set and come back afterwards.
// Capabilities belong to the thread, so other threads keep theirs. For
// anyone else this does nothing: the checks already apply.
class AsPlainUser {
 public:
  AsPlainUser() {
    if (::geteuid() != 0) return;
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    for (const int power : {CAP_CHOWN, CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_FSETID, CAP_SYS_ADMIN})
      reduced[0].effective &= ~(std::uint32_t{1} << power);
    dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~AsPlainUser() {
    if (dropped_) ::syscall(SYS_capset, &header_, saved_);
  }
  AsPlainUser(const AsPlainUser&) = delete;
  AsPlainUser& operator=(const AsPlainUser&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false;
};

// How a run of KillAtSystemCall ended.
enum class Kill {
  Killed,       // as it was about to make the system call asked for
  Ended,        // on its own, before it got that far: there is no later moment to try
  Untraceable,  // it could not be watched (a sandbox that forbids ptrace)
};

// Runs `work` in a child process that is killed (SIGKILL, as by a power cut
// to the process) as it enters its `step`-th system call, counted from 1 at
// the start of `work`: the calls before it are done, that one and the rest
// never happen. Trying each step in turn kills the work at every moment it
// could touch a file. The child leaves by _exit, so nothing of the test runs
// twice; in a process with threads it may only do what is safe after fork.
inline Kill KillAtSystemCall(int step, const std::function<void()>& work) {
  constexpr int kNotTraced = 99;
  const pid_t child = ::fork();
  if (child < 0) return Kill::Untraceable;
  if (child == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kNotTraced);
    ::raise(SIGSTOP);  // until the parent watches each system call
    work();
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status) ||
      ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return Kill::Untraceable;
  }
  // Stops come in pairs, on entering a call and on leaving it; any other
  // stop is a signal, handed on.
  int entered = 0, signal = 0;
  bool inside = false;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, signal);
    signal = 0;
    if (::waitpid(child, &status, 0) != child) return Kill::Untraceable;
    if (WIFEXITED(status) || WIFSIGNALED(status)) return Kill::Ended;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);
      continue;
    }
    inside = !inside;
    if (inside && ++entered == step) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      return Kill::Killed;
    }
  }
}

// Whether this process may make files owned by others and device nodes.
inline bool Privileged() { return ::geteuid() == 0; }

}  // namespace support
