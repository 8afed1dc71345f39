// Where the Swiss Ephemeris reads its data files from. The library opens a
// file by name in each folder of its path in turn and blocks for good on a
// FIFO (or a device) found there, so it never sees the folders it is given:
// it reads a private folder of this process that holds a link to each file it
// would open, checked first (a regular file, readable, of a sane size) and
// copied into sealed memory, so that a file swapped or written after the
// check cannot reach it.
// Plain C++ over POSIX calls (Linux: the links name /proc/self/fd).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planets/Digest.h"

namespace planets {

// The files the library opens for the Sun, the planets, the Moon and the
// nodes from 1800 to 2400 (every birth the program takes): the planets', the
// Moon's and its two optional tables of delta T. Any other it asks for is not
// there, and it uses its analytic ephemeris instead.
inline constexpr const char* kEphemerisFileNames[] = {"sepl_18.se1", "semo_18.se1", "swe_deltat.txt",
                                                       "sedeltat.txt"};
// The planets' and the Moon's files as Debian's swe-basic-data 4.0 ships
// them (Astrodienst's of 2014, from JPL's DE431), by their digests: a thread
// whose checks have made it worth knowing reads these unchecked; any other
// file it reads is checked place by place against the library's analytic
// ephemeris (Planets.h).
struct KnownEphemerisFile {
  const char* name;
  Digest digest;
};
inline constexpr KnownEphemerisFile kKnownEphemerisFiles[] = {
    {"sepl_18.se1", {0xf6, 0xcc, 0xf5, 0x1e, 0xd0, 0x94, 0xfb, 0xfe, 0xf4, 0xed, 0xd8, 0xee, 0x79, 0xd9, 0x44, 0xb2,
                     0x34, 0x11, 0x9f, 0x8b, 0x3a, 0xbb, 0xcd, 0xe0, 0x1c, 0x67, 0x3a, 0x8c, 0x8a, 0x2a, 0xdc, 0xd2}},
    {"semo_18.se1", {0x57, 0x37, 0xae, 0xd2, 0x70, 0x27, 0xd1, 0xad, 0x2e, 0x28, 0x98, 0x7a, 0x3d, 0xc9, 0x0b, 0xc6,
                     0x5e, 0xda, 0x56, 0x34, 0x99, 0x88, 0x54, 0x9f, 0x04, 0x25, 0xe4, 0x8f, 0xa2, 0xc2, 0x0f, 0x42}},
};
inline constexpr std::size_t kMaxEphemerisFolders = 16;
inline constexpr long long kMaxEphemerisFileBytes = 16LL << 20;  // the largest of them is under 2 MiB

// The folders of a search path as SE_EPHE_PATH writes them, in order: split
// at ':' and ';' (the library's separators), empty entries left out, and
// relative ones too (they would name whatever folder the program was started
// in), as are entries longer than a path may be; the first
// kMaxEphemerisFolders kept.
std::vector<std::string> EphemerisFolders(std::string_view path);

// What became of a name of kEphemerisFileNames.
enum class FileVerdict {
  Absent,   // in none of the folders
  Linked,   // the first folder that has it has a good file
  Refused,  // the first folder that has it has something else: left out
};

// A private folder (mode 0700) for one thread's library: for each name, the
// file the library would open, the first of the folders that has it, when it
// is a regular file (a symbolic link is followed to one), opens for reading
// without waiting and holds 1 byte to kMaxEphemerisFileBytes. Checked
// through the open descriptor, and its bytes copied through it into a sealed
// memory file (memfd) that the folder's link names (/proc/self/fd/N): the
// library reads what was checked, and nothing written to the file
// afterwards, in place while the program runs, reaches it. Where no memory
// file can be had, the link names the file's own descriptor, and the file
// counts as unknown.
//
// The private folders live in one folder of the user's that no one else can
// add a name to: "tarovel" in $XDG_RUNTIME_DIR when that is the user's
// alone, else /tmp/tarovel-<uid> when that is (a real folder, not a link,
// the user's, mode 0700), as ephemeris-XXXXXX. Each holds an flock on its
// own folder for as long as it lives, which the kernel lets go however its
// process ends; making one first removes those whose lock can be taken
// (their makers are gone: killed ones leave theirs behind) when they hold
// nothing but their links. A process in another PID namespace holds its
// lock as any other. Where another user made /tmp/tarovel-<uid> first, the
// folder is made in /tmp itself (tarovel-ephemeris-XXXXXX) and nothing is
// swept. Removed, with the descriptors closed, when destroyed (by the
// process that made it, not a forked child).
class PrivateEphemerisFolder {
 public:
  explicit PrivateEphemerisFolder(const std::vector<std::string>& folders);
  ~PrivateEphemerisFolder();
  PrivateEphemerisFolder(const PrivateEphemerisFolder&) = delete;
  PrivateEphemerisFolder& operator=(const PrivateEphemerisFolder&) = delete;

  // For the library: the private folder, or, where it could not be made, a
  // path under which nothing can be found ("/dev/null"), never empty (the
  // library would then look in the current folder).
  const std::string& Path() const { return path_; }
  FileVerdict Verdict(std::string_view name) const;
  // Whether every file linked is one of kKnownEphemerisFiles, the tables of
  // delta T aside (text the analytic ephemeris reads as well): the digests of
  // the very bytes the library reads, worked out on the first call (some
  // 3.5 ms for the two files).
  bool AllKnown() const;

 private:
  struct Entry {
    std::string name;
    FileVerdict verdict = FileVerdict::Absent;
    int fd = -1;  // the sealed copy, else the file
    bool sealed = false;
  };
  std::string path_;
  bool made_ = false;
  int lock_ = -1;  // the folder, open: its flock says the maker lives
  int owner_ = 0;  // the process that made it
  std::vector<Entry> entries_;
  mutable std::optional<bool> allKnown_;
};

}  // namespace planets
