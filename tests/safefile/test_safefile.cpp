// Saving whole or not at all: a full disk, a folder the user may not write,
// hard links, owners and modes, and paths that are no regular file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "safefile/SafeFile.h"
#include "FileFaults.h"
#include "OtherUsers.h"

namespace fs = std::filesystem;
using safefile::PathKind;

namespace {

const std::string kOld = "the old reading\r\n";
const std::string kNew(200, 'n');  // longer than the old one and than the size limits below

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/safefile-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (dir_.empty()) return;  // skipped before the folder was made
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }

  fs::path Path(const std::string& name) const { return dir_ / name; }

  static void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // What the folder holds, so a side file left behind shows.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static struct stat Stat(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info;
  }
  // Every extended attribute of the file, the access-control lists included.
  static std::map<std::string, std::string> Attributes(const fs::path& path) {
    std::map<std::string, std::string> attributes;
    std::string names(::llistxattr(path.c_str(), nullptr, 0) + 1, '\0');
    names.resize(std::size_t(std::max<ssize_t>(0, ::llistxattr(path.c_str(), names.data(), names.size()))));
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
      const char* name = names.c_str() + at;
      std::string value(std::size_t(std::max<ssize_t>(0, ::lgetxattr(path.c_str(), name, nullptr, 0))), '\0');
      value.resize(std::size_t(std::max<ssize_t>(0, ::lgetxattr(path.c_str(), name, value.data(), value.size()))));
      attributes[name] = value;
    }
    return attributes;
  }

  fs::path dir_;
};

TEST_F(SafeFileTest, ReplacesTheWholeFileAndKeepsItsMode) {
  const fs::path path = Path("asha.ved");
  Write(path, std::string(4096, 'x'));
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const ino_t inode = Stat(path).st_ino;
  const auto outcome = safefile::WriteWhole(path, kOld);
  ASSERT_TRUE(outcome) << outcome.error.message();
  EXPECT_NE(Stat(path).st_ino, inode);  // a new file took its place
  EXPECT_EQ(Read(path), kOld);
  EXPECT_EQ(Stat(path).st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), std::vector<std::string>{"asha.ved"});

  // A new file gets the usual mode for new files.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  ASSERT_TRUE(safefile::WriteWhole(Path("new.ved"), kNew));
  EXPECT_EQ(Read(Path("new.ved")), kNew);
  EXPECT_EQ(Stat(Path("new.ved")).st_mode & 07777, 0666u & ~mask);

  // An empty content is a content too.
  ASSERT_TRUE(safefile::WriteWhole(path, ""));
  EXPECT_EQ(fs::file_size(path), 0u);
}

// A full disk: the old content stays whole and nothing is left beside it.
TEST_F(SafeFileTest, FullDiskKeepsTheOldFile) {
  const fs::path replaced = Path("replaced.ved"), fresh = Path("fresh.ved");
  Write(replaced, kOld);
  const auto before = Names();
  {
    support::FileSizeLimit full(64);
    for (const fs::path& path : {replaced, fresh}) {
      const auto outcome = safefile::WriteWhole(path, kNew);
      EXPECT_FALSE(outcome) << path;
      EXPECT_EQ(outcome.error, std::errc::file_too_large) << path << ": " << outcome.error.message();
    }
  }
  EXPECT_EQ(Read(replaced), kOld);
  EXPECT_EQ(Names(), before);
}

// A folder that lets no new file be made: the file the user may write there
// is not rewritten where it lies, which a kill or a full disk could leave
// half written; the save is refused and says why.
TEST_F(SafeFileTest, FolderTheUserCannotWrite) {
  const fs::path path = Path("asha.ved");
  Write(path, kOld);
  ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
  support::AsPlainUser plain;
  EXPECT_EQ(safefile::WriteWhole(path, kNew).error, safefile::Error::FolderRefusesNewFiles);
  EXPECT_EQ(Read(path), kOld);
  // A new file cannot be made there.
  EXPECT_EQ(safefile::WriteWhole(Path("new.ved"), kNew).error, std::errc::permission_denied);
  EXPECT_EQ(Names(), std::vector<std::string>{"asha.ved"});
}

TEST_F(SafeFileTest, ReadOnlyFileIsRefused) {
  const fs::path path = Path("asha.ved");
  Write(path, kOld);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  support::AsPlainUser plain;
  EXPECT_EQ(safefile::WriteWhole(path, kNew).error, std::errc::permission_denied);
  EXPECT_EQ(Read(path), kOld);
  EXPECT_EQ(Names(), std::vector<std::string>{"asha.ved"});
}

// A new file in its place would part a hard-linked file from its other
// names, and a rewrite in place could leave it half written: refused.
TEST_F(SafeFileTest, HardLinkedFileIsRefused) {
  const fs::path path = Path("asha.ved"), other = Path("copy.ved");
  Write(path, kOld);
  fs::create_hard_link(path, other);
  const ino_t inode = Stat(path).st_ino;
  EXPECT_EQ(safefile::WriteWhole(path, kNew).error, safefile::Error::HasOtherNames);
  EXPECT_EQ(Read(path), kOld);
  EXPECT_EQ(Read(other), kOld);
  EXPECT_EQ(Stat(path).st_ino, inode);
  EXPECT_EQ(Stat(path).st_nlink, 2u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"asha.ved", "copy.ved"}));
}

// The user's own file keeps its group: replaced when the side file can be
// given it, refused when it cannot. Another user's file is theirs: never
// written, even where the user, or root, may write it.
TEST_F(SafeFileTest, GroupIsKeptAndAnotherUsersFileIsRefused) {
  if (!support::Privileged()) GTEST_SKIP() << "needs files of another group and of another user";
  const fs::path path = Path("asha.ved"), theirs = Path("theirs.ved");
  for (const bool powers : {true, false}) {
    SCOPED_TRACE(powers ? "with the power to change owners" : "without it");
    Write(path, kOld);
    ASSERT_EQ(::chown(path.c_str(), ::geteuid(), 4343), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    Write(theirs, kOld);
    ASSERT_EQ(::chown(theirs.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
    std::optional<support::AsPlainUser> plain;
    if (!powers) plain.emplace();
    const auto outcome = safefile::WriteWhole(path, kNew);
    const auto refused = safefile::WriteWhole(theirs, kNew);
    plain.reset();
    if (powers) {
      ASSERT_TRUE(outcome) << outcome.error.message();
    } else {
      EXPECT_EQ(outcome.error, safefile::Error::KeepsNoAttributes) << outcome.error.message();
    }
    EXPECT_EQ(Read(path), powers ? kNew : kOld);
    EXPECT_EQ(Stat(path).st_gid, 4343u);
    EXPECT_EQ(Stat(path).st_mode & 07777, 0664u);
    EXPECT_EQ(refused.error, safefile::Error::AnotherUsersFile) << refused.error.message();
    EXPECT_EQ(Read(theirs), kOld);
    EXPECT_EQ(Names(), (std::vector<std::string>{"asha.ved", "theirs.ved"}));
  }
}

// Another local user who may write the folder of a file being saved. The
// saver is no root, for whom the sticky bit does not hold: two throw-away
// users.
class AnotherUserTest : public SafeFileTest {
 protected:
  void SetUp() override {
    if (!saver_ || !other_) GTEST_SKIP() << "needs two throw-away users: " << (saver_ ? other_ : saver_).why;
    SafeFileTest::SetUp();
  }

  safefile::Outcome Save(const fs::path& path) const {
    const support::ActingAs as(saver_);
    EXPECT_TRUE(as.acting);
    return safefile::WriteWhole(path, kSecret);
  }
  // The other user's file at `path` is as they left it.
  void Untouched(const fs::path& path) const {
    const std::string there = Read(path);
    EXPECT_TRUE(there == support::Planter::kPlanted) << "the saver's content went into it: " << (there == kSecret);
    EXPECT_EQ(Stat(path).st_uid, other_.uid);
  }

  const support::ThrowAwayUser saver_{"saver"}, other_{"other"};
  const std::string kSecret = std::string(1 << 20, 's');  // writing it outlasts the watcher's waking
};

// A shared folder with the sticky bit (/tmp, or any folder of mode 1777): a
// file the other user put at the name, before the save or the moment its
// side file gave the name away, is never written; the save is refused as
// their file and no side file stays.
TEST_F(AnotherUserTest, TheirFileInAStickyFolderIsNeverWritten) {
  ASSERT_EQ(::chmod(dir_.c_str(), 01777), 0);
  const fs::path path = Path("asha.ved");
  {
    SCOPED_TRACE("there from the start");
    Write(path, support::Planter::kPlanted);
    ASSERT_EQ(::chown(path.c_str(), other_.uid, other_.gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    EXPECT_EQ(Save(path).error, safefile::Error::AnotherUsersFile);
    Untouched(path);
    EXPECT_EQ(Names(), std::vector<std::string>{"asha.ved"});
  }
  SCOPED_TRACE("put there while the save runs");
  bool raced = false;
  for (int run = 0; run < 10 && !raced; ++run) {
    fs::remove(path);
    support::Planter planter(other_, dir_, "asha.ved", ".asha.ved.tarovel-");
    ASSERT_TRUE(planter.Watching());
    const safefile::Outcome outcome = Save(path);
    raced = planter.Planted();
    if (raced) {
      EXPECT_EQ(outcome.error, safefile::Error::AnotherUsersFile) << outcome.error.message();
      Untouched(path);
    } else {  // the watcher came too late: the file is the saver's own
      EXPECT_TRUE(outcome) << outcome.error.message();
      EXPECT_EQ(Stat(path).st_uid, saver_.uid);
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"asha.ved"});
  }
  EXPECT_TRUE(raced) << "the watcher never put its file there in time";
}

// The other user's folder, where the saver keeps a file but may make no new
// one: the save is refused, and a file of theirs that took the old one's
// place meanwhile is never written. Many entries make the save look through
// the folder a while: the other user acts on its opening.
TEST_F(AnotherUserTest, TheirFileSwappedInTheirFolderIsNeverWritten) {
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  const fs::path folder = Path("theirs"), path = folder / "asha.ved";
  fs::create_directory(folder);
  for (int i = 0; i < 20000; ++i) std::ofstream(folder / std::to_string(i));
  ASSERT_EQ(::chown(folder.c_str(), other_.uid, other_.gid), 0);
  Write(path, kOld);
  ASSERT_EQ(::chown(path.c_str(), saver_.uid, saver_.gid), 0);
  support::Planter planter(other_, folder, "asha.ved", "");
  ASSERT_TRUE(planter.Watching());
  const safefile::Outcome outcome = Save(path);
  EXPECT_TRUE(planter.Planted()) << "the watcher put no file there";
  EXPECT_FALSE(outcome);
  Untouched(path);
}

// A POSIX access-control list as the kernel keeps it in an extended attribute.
std::string AccessList(std::initializer_list<std::array<std::uint32_t, 3>> entries) {  // tag, permissions, id
  std::string bytes;
  const auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char((value >> (8 * i)) & 0xff);
  };
  put(2, 4);  // version
  for (const auto& [tag, permissions, id] : entries) {
    put(tag, 2);
    put(permissions, 2);
    put(id, 4);
  }
  return bytes;
}
constexpr std::uint32_t kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kMask = 0x10, kOther = 0x20;
constexpr std::uint32_t kNoId = 0xffffffff;
const char kAccessAcl[] = "system.posix_acl_access";
const char kDefaultAcl[] = "system.posix_acl_default";

// A new file keeps what the old one had beyond its bytes: its access list
// (never its mask as the group's bits), its other extended attributes, and
// nothing the folder would hand a new file. Where an attribute cannot be
// given to a new file, the save is refused and the old one stays as it was.
TEST_F(SafeFileTest, AccessListsAndAttributesAreKept) {
  const fs::path probe = Path("probe");
  Write(probe, kOld);
  if (::lsetxattr(probe.c_str(), "user.probe", "1", 1, 0) != 0)
    GTEST_SKIP() << dir_ << " keeps no extended attributes here: " << std::strerror(errno);
  // The owner reads and writes, the group only reads, user 4242 writes too:
  // the mask of 6 shows as the group's bits of the mode.
  const std::string narrowGroup = AccessList({{kUserObj, 6, kNoId}, {kUser, 6, 4242}, {kGroupObj, 4, kNoId},
                                              {kMask, 6, kNoId}, {kOther, 0, kNoId}});
  if (::lsetxattr(probe.c_str(), kAccessAcl, narrowGroup.data(), narrowGroup.size(), 0) != 0)
    GTEST_SKIP() << dir_ << " keeps no access-control lists here: " << std::strerror(errno);
  fs::remove(probe);

  const struct Case {
    const char* what;
    std::map<std::string, std::string> attributes;  // given to the old file
    bool folderDefault;                             // the folder hands new files an access list
    bool unsettable;                                // an attribute a plain user may not set: root only
  } cases[] = {
      {"an access list narrower for the group than its mask", {{kAccessAcl, narrowGroup}}, false, false},
      {"the user's attributes", {{"user.origin", "atlas"}, {"user.empty", ""}}, false, false},
      {"a folder's default list the file never had", {}, true, false},
      {"an attribute of the security namespace", {{"security.tarovel", "kept"}}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.unsettable && !support::Privileged()) continue;  // only root can make one
    const fs::path folder = Path(c.what);
    fs::create_directory(folder);
    const fs::path path = folder / "asha.ved";
    Write(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    for (const auto& [name, value] : c.attributes)
      ASSERT_EQ(::lsetxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0), 0) << name;
    if (c.folderDefault) {
      const std::string wide = AccessList({{kUserObj, 7, kNoId}, {kUser, 7, 4242}, {kGroupObj, 7, kNoId},
                                           {kMask, 7, kNoId}, {kOther, 7, kNoId}});
      ASSERT_EQ(::lsetxattr(folder.c_str(), kDefaultAcl, wide.data(), wide.size(), 0), 0);
    }
    const auto before = Attributes(path);
    const mode_t mode = Stat(path).st_mode;

    std::optional<support::AsPlainUser> plain;
    if (c.unsettable) plain.emplace();
    const auto outcome = safefile::WriteWhole(path, kNew);
    plain.reset();
    if (c.unsettable) {
      EXPECT_EQ(outcome.error, safefile::Error::KeepsNoAttributes) << outcome.error.message();
    } else {
      ASSERT_TRUE(outcome) << outcome.error.message();
    }
    EXPECT_EQ(Read(path), c.unsettable ? kOld : kNew);
    EXPECT_EQ(Attributes(path), before);
    EXPECT_EQ(Stat(path).st_mode, mode);
    EXPECT_EQ(fs::directory_iterator(folder)->path(), path);  // nothing beside it
  }
}

// A link is followed only where nobody else could have put it: the link and
// its folder belong to the user (or to root). A dangling link, or one that
// another user planted in a shared folder, is refused and nothing changes;
// another user's is refused as theirs.
TEST_F(SafeFileTest, LinksAreFollowedOnlyWhenTheyAreTheUsers) {
  constexpr uid_t kOther = 4242;
  const std::error_code kTheirs = safefile::Error::AnotherUsersLink;
  const struct Case {
    const char* what;
    std::vector<uid_t> hops;  // the owners of the links in turn, from the path saved (0: the user)
    mode_t folderMode;        // of the folder of the links
    uid_t folderOwner;        // 0: the user
    bool dangling;
    std::error_code refusal;  // none when the link is followed
  } cases[] = {
      {"the user's link in the user's folder", {0}, 0755, 0, false, {}},
      {"the user's link to the user's link", {0, 0}, 0755, 0, false, {}},
      {"the user's link in a sticky shared folder", {0}, 01777, 0, false, {}},
      {"a dangling link of the user's", {0}, 0755, 0, true,
       std::make_error_code(std::errc::no_such_file_or_directory)},
      {"another user's link in a sticky shared folder", {kOther}, 01777, 0, false, kTheirs},
      {"the user's link in another user's folder", {0}, 0777, kOther, false, kTheirs},
      {"the user's link to another user's link", {0, kOther}, 01777, 0, false, kTheirs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool others = c.folderOwner != 0 ||
                        std::any_of(c.hops.begin(), c.hops.end(), [](uid_t owner) { return owner != 0; });
    if (others && !support::Privileged()) continue;  // only root can give a link away
    const fs::path folder = Path(c.what), target = Path(std::string(c.what) + ".ved");
    fs::create_directory(folder);
    if (!c.dangling) Write(target, kOld);
    // The path saved is the first link; each link names the next, the last the target.
    fs::path next = target;
    for (std::size_t i = c.hops.size(); i-- > 0;) {
      const fs::path link = folder / ("link" + std::to_string(i) + ".ved");
      fs::create_symlink(next, link);
      if (c.hops[i] != 0) {
        ASSERT_EQ(::lchown(link.c_str(), c.hops[i], c.hops[i]), 0);
      }
      next = link;
    }
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    if (c.folderOwner != 0) {
      ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner), 0);
    }

    const auto outcome = safefile::WriteWhole(next, kNew);
    EXPECT_TRUE(fs::is_symlink(next));
    if (!c.refusal) {
      ASSERT_TRUE(outcome) << outcome.error.message();
      EXPECT_EQ(Read(target), kNew);
    } else {
      EXPECT_EQ(outcome.error, c.refusal) << outcome.error.message();
      EXPECT_EQ(fs::exists(target), !c.dangling);
      if (!c.dangling) {
        EXPECT_EQ(Read(target), kOld);
      }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), std::ptrdiff_t(c.hops.size()));
  }
}

// A save killed half-way (here by the signal of a file-size limit, as the
// desktop program was) leaves its side file; the next save into that folder
// clears it away once it has lain there a while.
TEST_F(SafeFileTest, SideFileOfAKilledSaveIsClearedNextTime) {
  const fs::path path = Path("asha.ved");
  Write(path, kOld);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{64, 64};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    (void)safefile::WriteWhole(path, kNew);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
  std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 2u);  // the side file, and the old file whole
  EXPECT_EQ(Read(path), kOld);

  // Not while it may still be someone's save in progress...
  ASSERT_TRUE(safefile::WriteWhole(Path("other.ved"), kNew));
  EXPECT_EQ(Names().size(), 3u);
  // ...but once it is old.
  const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  for (const std::string& name : names) {
    if (name != "asha.ved") {
      ASSERT_EQ(::utimensat(AT_FDCWD, Path(name).c_str(), anHourAgo, 0), 0);
    }
  }
  ASSERT_TRUE(safefile::WriteWhole(Path("other.ved"), kNew));
  EXPECT_EQ(Names(), (std::vector<std::string>{"asha.ved", "other.ved"}));
}

// A save killed at any moment, before each of its system calls in turn,
// leaves the file with its old content or its new one, whole: where a side
// file can take its place, and where it cannot (a folder the user may not
// write, a file with another name). A rewrite in place killed between its
// write and its cut to length left the new bytes and then the old ones' end.
TEST_F(SafeFileTest, KilledAtAnyMomentTheFileIsOldOrNew) {
  const std::string older(3000, 'o'), newer(2000, 'n');
  const struct Case {
    const char* what;
    bool readOnlyFolder;
    bool otherName;
  } cases[] = {
      {"a file of its own", false, false},
      {"in a folder the user may not write", true, false},
      {"with another name", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = Path(c.what), path = folder / "asha.ved", other = folder / "other.ved";
    bool ended = false;
    for (int step = 1; !ended; ++step) {
      ASSERT_LT(step, 1000) << "the save never ended";
      // afresh, without the side file of the last kill, which the save would look at
      if (fs::exists(folder)) {
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
      }
      fs::remove_all(folder);
      fs::create_directory(folder);
      Write(path, older);
      if (c.otherName) fs::create_hard_link(path, other);
      if (c.readOnlyFolder) {
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
      }
      const support::Kill kill = support::KillAtSystemCall(step, [&] {
        support::AsPlainUser plain;
        (void)safefile::WriteWhole(path, newer);
      });
      if (kill == support::Kill::Untraceable) GTEST_SKIP() << "this system lets no process trace its child";
      ended = kill == support::Kill::Ended;
      const std::string left = Read(path);
      ASSERT_TRUE(left == older || left == newer)
          << "killed at system call " << step << ": " << left.size() << " bytes, "
          << std::count(left.begin(), left.end(), 'n') << " of them new";
      if (c.otherName) {
        EXPECT_EQ(Read(other), left) << "killed at system call " << step;
      }
    }
  }
}

// What the clearing away takes: only the user's own side files, by their
// name, regular files that have lain a while; never anything else.
TEST_F(SafeFileTest, ClearsAwayOnlyItsOwnOldSideFiles) {
  constexpr uid_t kOther = 4242;
  enum class Kind { File, Folder, Link };
  const struct Case {
    const char* name;
    Kind kind;
    bool old;
    uid_t owner;  // 0: the user
    bool cleared;
  } cases[] = {
      {".asha.ved.tarovel-Ab3xY9", Kind::File, true, 0, true},
      {".report.pdf.tarovel-000000", Kind::File, true, 0, true},
      {".asha.ved.tarovel-Ab3xY8", Kind::File, false, 0, false},       // perhaps a save in progress
      {".asha.ved.tarovel-Ab3xY7", Kind::File, true, kOther, false},   // another user's
      {".asha.ved.tarovel-Ab3xY6", Kind::Link, true, 0, false},        // a link is no side file
      {".asha.ved.tarovel-Ab3xY5", Kind::Folder, true, 0, false},
      {".asha.ved.abcdef", Kind::File, true, 0, false},                // a name like a side file's, not ours
      {".asha.ved.tarovel-Ab3xY", Kind::File, true, 0, false},         // one letter short
      {".asha.ved.tarovel-Ab3x-9", Kind::File, true, 0, false},
      {"..tarovel-Ab3xY4", Kind::File, true, 0, false},                // no name before it
      {"asha.ved.tarovel-Ab3xY3", Kind::File, true, 0, false},         // not hidden
  };
  const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  for (const Case& c : cases) {
    if (c.owner != 0 && !support::Privileged()) continue;  // only root can give a file away
    const fs::path path = Path(c.name);
    if (c.kind == Kind::Folder) {
      fs::create_directory(path);
    } else {
      Write(Path("kept.ved"), kOld);
      if (c.kind == Kind::Link) fs::create_symlink("kept.ved", path);
      if (c.kind == Kind::File) Write(path, kOld);
    }
    if (c.owner != 0) {
      ASSERT_EQ(::lchown(path.c_str(), c.owner, c.owner), 0) << c.name;
    }
    if (c.old) {
      ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), anHourAgo, AT_SYMLINK_NOFOLLOW), 0) << c.name;
    }
  }
  ASSERT_TRUE(safefile::WriteWhole(Path("asha.ved"), kNew));
  for (const Case& c : cases) {
    if (c.owner != 0 && !support::Privileged()) continue;
    struct stat info {};
    EXPECT_EQ(::lstat(Path(c.name).c_str(), &info) != 0, c.cleared) << c.name;
  }
  EXPECT_EQ(Read(Path("kept.ved")), kOld);
}

TEST_F(SafeFileTest, NameTooLongForTheUsualSideFile) {
  const fs::path path = Path(std::string(250, 'a') + ".ved");
  Write(path, kOld);
  ASSERT_TRUE(safefile::WriteWhole(path, kNew));
  EXPECT_EQ(Read(path), kNew);
  EXPECT_EQ(Names().size(), 1u);
}

// Whatever is not a regular file is left as it is, and nothing waits on a
// pipe that nobody reads.
TEST_F(SafeFileTest, OnlyRegularFilesAreWritten) {
  const fs::path fifo = Path("pipe.ved"), folder = Path("folder.ved"), device = Path("null.ved");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folder);
  std::vector<fs::path> others = {fifo, folder, Path("link to pipe.ved")};
  fs::create_symlink(fifo.filename(), others.back());
  if (support::Privileged()) {
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    others.push_back(device);
  }
  const auto before = Names();
  for (const fs::path& path : others) {
    EXPECT_EQ(safefile::KindOf(path), PathKind::Other) << path;
    EXPECT_FALSE(safefile::WriteWhole(path, kNew)) << path;
  }
  EXPECT_EQ(Names(), before);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(folder));
  if (support::Privileged()) {
    EXPECT_TRUE(fs::is_character_file(device));
  }
}

TEST_F(SafeFileTest, KindOf) {
  Write(Path("file"), kOld);
  fs::create_symlink("file", Path("link"));
  fs::create_symlink("nowhere", Path("dangling"));
  EXPECT_EQ(safefile::KindOf(Path("file")), PathKind::Regular);
  EXPECT_EQ(safefile::KindOf(Path("link")), PathKind::Regular);
  EXPECT_EQ(safefile::KindOf(Path("absent")), PathKind::Absent);
  EXPECT_EQ(safefile::KindOf(Path("dangling")), PathKind::Absent);
  EXPECT_EQ(safefile::KindOf(Path("absent/below")), PathKind::Absent);
  EXPECT_EQ(safefile::KindOf(Path("file/below")), PathKind::Other);
  EXPECT_EQ(safefile::KindOf(dir_), PathKind::Other);
  EXPECT_EQ(safefile::KindOf("/dev/null"), PathKind::Other);
}

TEST_F(SafeFileTest, MissingFolderFails) {
  EXPECT_EQ(safefile::WriteWhole(Path("missing/asha.ved"), kNew).error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(safefile::WriteWhole("", kNew));
  EXPECT_TRUE(Names().empty());
}

}  // namespace
