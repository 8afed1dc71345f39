// The folders of SE_EPHE_PATH, and the private folder the library reads:
// only checked files, and those as they were checked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EphemerisFaults.h"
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

// A process killed leaves its private folder behind; the next one to make a
// folder removes the folders of processes that are gone, and only those, and
// only when nothing but their links is in them.
TEST(EphemerisFolder, FoldersOfProcessesGoneAreRemoved) {
  namespace fs = std::filesystem;
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const auto folder = [](pid_t pid, const char* suffix) {
    const fs::path path = fs::path("/tmp") / ("tarovel-ephemeris-" + std::to_string(pid) + "-" + suffix);
    fs::create_directory(path);
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace);
    fs::create_symlink("/proc/self/fd/5", path / "sepl_18.se1");
    return path;
  };
  const fs::path gone = folder(child, "t3stA1");
  const fs::path alive = folder(::getppid(), "t3stB2");
  const fs::path holdsMore = folder(child, "t3stC3");
  { std::ofstream(holdsMore / "notes.txt") << "kept"; }

  { const PrivateEphemerisFolder vetted({DefaultEphemerisFolder()}); }

  EXPECT_FALSE(fs::exists(gone));
  EXPECT_TRUE(fs::is_symlink(alive / "sepl_18.se1"));
  EXPECT_TRUE(fs::exists(holdsMore / "notes.txt"));
  fs::remove_all(alive);
  fs::remove_all(holdsMore);
}

}  // namespace
