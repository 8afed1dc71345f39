// A folder of the Swiss Ephemeris's data files with one of them spoiled:
// not there, damaged, or something that is no file (a FIFO, on which the
// library's open would wait for a writer for ever); and a file damaged in
// place. Header only: shared by
// the plain, the window and the process tests.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace support {

enum class EphemerisFault {
  None,        // the files as installed
  Missing,     // no data files at all
  Fifo,        // the file is a FIFO
  LinkToFifo,  // a symbolic link to a FIFO beside the folder
  Folder,      // a folder by the file's name
  Empty,       // no bytes
  Truncated,   // its first kilobyte
  Garbage,     // as long as the file, every byte made up
  Flipped,     // eight bytes turned over (FlipBytes): the library reads on, unaware
};

// Turns over the top bit of eight bytes of the file at `path` from byte
// `at`, in place (the file stays the one open elsewhere). In the planets'
// file at 434,500 that moves the Sun, Mercury and Venus of 1932 by up to
// 180°, at 322,000 Mars, Jupiter and Saturn of 2007, at 1,000 Venus at any
// date; in the Moon's at 412,000 the Moon of 19 September to 16 October
// 1981.
inline void FlipBytes(const std::filesystem::path& path, std::streamoff at) {
  constexpr int kBytes = 8;
  constexpr char kTopBit = static_cast<char>(0x80);
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  char bytes[kBytes];
  file.seekg(at).read(bytes, kBytes);
  for (char& b : bytes) b ^= kTopBit;
  file.seekp(at).write(bytes, kBytes);
}

// The installed files the planets need, from `source`.
inline constexpr const char* kEphemerisFiles[] = {"sepl_18.se1", "semo_18.se1"};

// Fills `folder` (made anew) with the files of `source`, `name` spoiled by
// `fault` (every file gone for Missing, none spoiled for None; Flipped from
// byte `at`). Where the fault needs a FIFO beside the folder it goes into
// `folder` + "-fifo".
inline void SpoilEphemeris(const std::filesystem::path& folder, const std::filesystem::path& source, EphemerisFault fault,
                           const std::string& name, std::streamoff at = 0) {
  namespace fs = std::filesystem;
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (fault == EphemerisFault::Missing) return;
  for (const char* file : kEphemerisFiles) fs::copy_file(source / file, folder / file);
  if (fault == EphemerisFault::None) return;
  const fs::path spoiled = folder / name;
  if (fault == EphemerisFault::Flipped) return FlipBytes(spoiled, at);
  std::vector<char> bytes;
  if (fs::exists(spoiled)) {
    std::ifstream in(spoiled, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  fs::remove(spoiled);
  switch (fault) {
    case EphemerisFault::None:
    case EphemerisFault::Missing:
    case EphemerisFault::Flipped: break;
    case EphemerisFault::Fifo: ::mkfifo(spoiled.c_str(), 0600); break;
    case EphemerisFault::LinkToFifo: {
      const fs::path fifo = folder.string() + "-fifo";
      fs::remove(fifo);
      ::mkfifo(fifo.c_str(), 0600);
      fs::create_symlink(fifo, spoiled);
      break;
    }
    case EphemerisFault::Folder: fs::create_directory(spoiled); break;
    case EphemerisFault::Empty: std::ofstream(spoiled, std::ios::binary).flush(); break;
    case EphemerisFault::Truncated:
      std::ofstream(spoiled, std::ios::binary).write(bytes.data(), std::min<std::streamsize>(1024, bytes.size()));
      break;
    case EphemerisFault::Garbage: {
      unsigned state = 12345;  // the same made-up bytes every run
      for (char& b : bytes) b = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
      std::ofstream(spoiled, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      break;
    }
  }
}

}  // namespace support
