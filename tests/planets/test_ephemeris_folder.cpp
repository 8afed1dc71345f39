// The folders of SE_EPHE_PATH, and the private folder the library reads:
// only checked files, and those as they were checked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "EphemerisFaults.h"
#include "OtherUsers.h"
#include "planets/Digest.h"
#include "planets/EphemerisFolder.h"
#include "planets/Planets.h"

using namespace planets;

namespace {

using Folders = std::vector<std::string>;

TEST(EphemerisFolders, AnyValueOfTheVariable) {
  std::string many, huge;
  Folders sixteen;
  for (int i = 0; i < 20; ++i) {
    many += "/f" + std::to_string(i) + (i % 2 ? ":" : ";");
    if (sixteen.size() < kMaxEphemerisFolders) sixteen.push_back("/f" + std::to_string(i));
  }
  for (int i = 0; i < 200000; ++i) huge += "/x:";
  const std::string longEntry = "/" + std::string(10000, 'a');
  const std::pair<std::string, Folders> cases[] = {
      {"", {}},
      {"/usr/share/libswe/ephe", {"/usr/share/libswe/ephe"}},
      {"/a:/b;/c/", {"/a", "/b", "/c/"}},
      {"::/a;;", {"/a"}},
      {"ephe:./x:../y:/a", {"/a"}},  // relative: the folder the program was started in
      {longEntry + ":/a", {"/a"}},
      {many, sixteen},
      {huge, Folders(kMaxEphemerisFolders, "/x")},
  };
  for (const auto& [value, folders] : cases) EXPECT_EQ(EphemerisFolders(value), folders) << value.substr(0, 40);
}

// The first folder that has a name decides, as the library looks: a FIFO
// there is left out, not passed over for a good file further on.
TEST(EphemerisFolder, TheFileTheLibraryWouldOpen) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(testing::TempDir()) / "vetted";
  support::SpoilEphemeris(root / "fifo", DefaultEphemerisFolder(), support::EphemerisFault::Fifo, "sepl_18.se1");
  const PrivateEphemerisFolder vetted({(root / "absent").string(), (root / "fifo").string(), DefaultEphemerisFolder()});
  EXPECT_EQ(vetted.Verdict("sepl_18.se1"), FileVerdict::Refused);
  EXPECT_EQ(vetted.Verdict("semo_18.se1"), FileVerdict::Linked);
  EXPECT_EQ(vetted.Verdict("swe_deltat.txt"), FileVerdict::Absent);
  EXPECT_FALSE(fs::exists(fs::path(vetted.Path()) / "sepl_18.se1"));
  EXPECT_EQ(fs::status(vetted.Path()).permissions(), fs::perms::owner_all);
}

// BLAKE2b-256 against Python's hashlib: nothing, part of a block, a whole
// one and a byte more (the last block, even a whole one, is the one marked
// last), two whole ones, several.
TEST(Digest, Blake2b256) {
  const auto bytes = [](std::size_t n) {
    std::vector<unsigned char> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(i % 251);
    return b;
  };
  const std::pair<std::vector<unsigned char>, const char*> cases[] = {
      {{}, "0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8"},
      {{'a', 'b', 'c'}, "bddd813c634239723171ef3fee98579b94964e3bb1cb3e427262c8c068d52319"},
      {bytes(128), "c3582f71ebb2be66fa5dd750f80baae97554f3b015663c8be377cfcb2488c1d1"},
      {bytes(129), "f7f3c46ba2564ff4c4c162da1f5b605f9f1c4aa6a20652a9f9a337c1a2f5b9c9"},
      {bytes(256), "582f782226018ec33076bd8d1c42413530ac7e1126260ffc0f306ba3befc3f24"},
      {bytes(1000), "b372d0608f720c8c3dd41e9c8eecb10143b41abe520b616607e754bf79c08331"},
  };
  for (const auto& [input, expected] : cases) {
    std::string hex;
    for (const std::uint8_t b : Blake2b256(input)) {
      constexpr char kDigits[] = "0123456789abcdef";
      (hex += kDigits[b >> 4]) += kDigits[b & 15];
    }
    EXPECT_EQ(hex, expected) << input.size() << " bytes";
  }
}

// The files Debian installs are known by their digests, so the library
// reads them unchecked; a byte changed makes a file unknown, and checked.
// (A new release of the package shows here first.)
TEST(EphemerisFolder, TheInstalledFilesAreKnown) {
  namespace fs = std::filesystem;
  EXPECT_TRUE(PrivateEphemerisFolder({DefaultEphemerisFolder()}).AllKnown());
  const fs::path folder = fs::path(testing::TempDir()) / "flipped";
  for (const char* name : support::kEphemerisFiles) {
    SCOPED_TRACE(name);
    support::SpoilEphemeris(folder, DefaultEphemerisFolder(), support::EphemerisFault::Flipped, name, 1000);
    const PrivateEphemerisFolder vetted({folder.string()});
    EXPECT_EQ(vetted.Verdict(name), FileVerdict::Linked);
    EXPECT_FALSE(vetted.AllKnown());
  }
  fs::remove_all(folder);
}

// A file swapped for a FIFO after the check: the library, opening the name
// in the private folder, still gets the file that was checked.
TEST(EphemerisFolder, AFileSwappedAfterTheCheckIsNotWhatTheLibraryOpens) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(testing::TempDir()) / "swapped";
  support::SpoilEphemeris(folder, DefaultEphemerisFolder(), support::EphemerisFault::None, "");
  const auto size = fs::file_size(folder / "sepl_18.se1");
  std::string path;
  {
    const PrivateEphemerisFolder vetted({folder.string()});
    path = vetted.Path();
    fs::remove(folder / "sepl_18.se1");
    ASSERT_EQ(::mkfifo((folder / "sepl_18.se1").c_str(), 0600), 0);
    const int fd = ::open((path + "/sepl_18.se1").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    struct stat st {};
    ASSERT_EQ(::fstat(fd, &st), 0);
    ::close(fd);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(static_cast<std::uintmax_t>(st.st_size), size);
  }
  EXPECT_FALSE(fs::exists(path));  // gone with its links
}

// A process that makes a private folder, says where, and holds it until
// told to end or killed. Where it may (root), in a PID namespace of its own
// under a process id no process here has, as a copy started with
// `unshare --pid --fork` may be.
class FolderMaker {
 public:
  explicit FolderMaker(bool ownNamespace) {
    int told[2], hold[2];
    if (::pipe2(told, O_CLOEXEC) != 0 || ::pipe2(hold, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(told[0]);
      ::close(hold[1]);
      if (ownNamespace && ::unshare(CLONE_NEWPID) == 0) {
        const pid_t hidden = UnusedPid();
        if (const pid_t first = ::fork(); first != 0) ::_exit(Waited(first));
        // The namespace's first process: its next child takes `hidden`.
        std::ofstream("/proc/sys/kernel/ns_last_pid") << hidden - 1;
        if (const pid_t maker = ::fork(); maker != 0) ::_exit(Waited(maker));
      }
      {
        const planets::PrivateEphemerisFolder folder({planets::DefaultEphemerisFolder()});
        const std::string line = folder.Path() + '\n';
        char byte;
        if (::write(told[1], line.data(), line.size()) == ssize_t(line.size())) (void)::read(hold[0], &byte, 1);
      }
      ::_exit(0);
    }
    ::close(told[1]);
    ::close(hold[0]);
    hold_ = hold[1];
    for (char c; ::read(told[0], &c, 1) == 1 && c != '\n';) path_ += c;
    ::close(told[0]);
  }
  ~FolderMaker() { End(); }
  FolderMaker(const FolderMaker&) = delete;
  FolderMaker& operator=(const FolderMaker&) = delete;

  const std::string& Path() const { return path_; }
  void Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    End();
  }
  void End() {
    if (hold_ >= 0) ::close(hold_);
    hold_ = -1;
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  static int Waited(pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  }
  // A process id that no process of this namespace has.
  static pid_t UnusedPid() {
    pid_t pid = 30000;
    while (pid > 300 && (::kill(pid, 0) == 0 || errno != ESRCH)) --pid;
    return pid;
  }

  pid_t pid_ = -1;
  int hold_ = -1;
  std::string path_;
};

// A process killed leaves its private folder behind; the next one to make a
// folder removes it, by the lock that only a living maker holds, and only
// when nothing but its links is in it. A copy in another PID namespace, its
// process id unknown here, once lost its folder while it ran.
TEST(EphemerisFolder, OnlyFoldersOfMakersGoneAreRemoved) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    bool ownNamespace, killed, holdsMore, kept;
  };
  const Case cases[] = {
      {"the maker runs in a PID namespace of its own", true, false, false, true},
      {"the maker runs", false, false, false, true},
      {"the maker was killed", false, true, false, false},
      {"the maker was killed, and left more than its links", false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FolderMaker maker(c.ownNamespace);
    const fs::path left = maker.Path();
    ASSERT_TRUE(fs::is_symlink(left / "sepl_18.se1")) << left;
    if (c.holdsMore) std::ofstream(left / "notes.txt") << "kept";
    if (c.killed) maker.Kill();

    { const PrivateEphemerisFolder vetted({DefaultEphemerisFolder()}); }

    EXPECT_EQ(fs::exists(left), c.kept);
    maker.End();
    if (c.holdsMore) fs::remove_all(left);
  }
}

// The private folders live in a folder of the user's alone, so no other
// user can add a name where they are looked for (100,000 names planted in
// /tmp once slowed every start by 0.12 s): "tarovel" in the runtime folder
// when that and it are the user's alone, else /tmp/tarovel-<uid>. A folder
// another user could have made, or can enter, is never taken.
TEST(EphemerisFolder, MadeInAFolderOfTheUsersAlone) {
  namespace fs = std::filesystem;
  const fs::path runtime = fs::path(testing::TempDir()) / ("runtime-" + std::to_string(::getpid()));
  const fs::path ours = runtime / "tarovel";
  const fs::path temporary = "/tmp/tarovel-" + std::to_string(::geteuid());
  const support::ThrowAwayUser other("planter");
  enum class Setting { Sound, RuntimeOpenToAll, Relative, OursALink, OursOpenToAll, OursAnotherUsers };
  struct Case {
    const char* what;
    Setting setting;
    bool inRuntime;
  };
  const Case cases[] = {
      {"the runtime folder", Setting::Sound, true},
      {"a runtime folder open to all", Setting::RuntimeOpenToAll, false},
      {"a relative runtime folder", Setting::Relative, false},
      {"a link at the name", Setting::OursALink, false},
      {"open to all at the name", Setting::OursOpenToAll, false},
      {"another user's at the name", Setting::OursAnotherUsers, false},
  };
  const char* const saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string restore = saved ? saved : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.setting == Setting::OursAnotherUsers && !other) {
      std::cout << "not tried (" << other.why << "): " << c.what << '\n';
      continue;
    }
    fs::remove_all(runtime);
    fs::create_directory(runtime);
    fs::permissions(runtime, c.setting == Setting::RuntimeOpenToAll ? fs::perms::all : fs::perms::owner_all,
                    fs::perm_options::replace);
    switch (c.setting) {
      case Setting::OursALink: fs::create_directory_symlink(testing::TempDir(), ours); break;
      case Setting::OursOpenToAll:
        fs::create_directory(ours);
        fs::permissions(ours, fs::perms::all, fs::perm_options::replace);
        break;
      case Setting::OursAnotherUsers:
        fs::create_directory(ours);
        fs::permissions(ours, fs::perms::owner_all, fs::perm_options::replace);
        ASSERT_EQ(::chown(ours.c_str(), other.uid, other.gid), 0);
        break;
      default: break;
    }
    ::setenv("XDG_RUNTIME_DIR", c.setting == Setting::Relative ? "runtime" : runtime.c_str(), 1);

    const PrivateEphemerisFolder vetted({DefaultEphemerisFolder()});
    const fs::path parent = fs::path(vetted.Path()).parent_path();
    EXPECT_EQ(parent, c.inRuntime ? ours : temporary);
    EXPECT_EQ(vetted.Verdict("sepl_18.se1"), FileVerdict::Linked);
    struct stat st {};
    ASSERT_EQ(::lstat(parent.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    if (other) {
      const support::ActingAs as(other);
      ASSERT_TRUE(as.acting);
      EXPECT_NE(::mkdir((parent / "planted").c_str(), 0700), 0);
    }
  }
  if (saved) ::setenv("XDG_RUNTIME_DIR", restore.c_str(), 1);
  else ::unsetenv("XDG_RUNTIME_DIR");
  fs::remove_all(runtime);
}

}  // namespace
