// Faults of the file system that a test can cause without privileges of its
// own: a full disk (a file-size limit) and a folder or file the user may not
// write (root passes every permission check, so its powers are set aside).
// Header only: shared by the plain and the window tests.
#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>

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

// Whether this process may make files owned by others and device nodes.
inline bool Privileged() { return ::geteuid() == 0; }

}  // namespace support
