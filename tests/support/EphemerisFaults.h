// A folder of the Swiss Ephemeris's data files with one of them spoiled:
// not there, damaged, or something that is no file (a FIFO, on which the
// library's open would wait for a writer for ever). Header only: shared by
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
};

// The installed files the planets need, from `source`.
inline constexpr const char* kEphemerisFiles[] = {"sepl_18.se1", "semo_18.se1"};

// Fills `folder` (made anew) with the files of `source`, `name` spoiled by
// `fault` (every file gone for Missing, none spoiled for None). Where the fault needs a FIFO beside
// the folder it goes into `folder` + "-fifo".
inline void SpoilEphemeris(const std::filesystem::path& folder, const std::filesystem::path& source, EphemerisFault fault,
                           const std::string& name) {
  namespace fs = std::filesystem;
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (fault == EphemerisFault::Missing) return;
  for (const char* file : kEphemerisFiles) fs::copy_file(source / file, folder / file);
  if (fault == EphemerisFault::None) return;
  const fs::path spoiled = folder / name;
  std::vector<char> bytes;
  if (fs::exists(spoiled)) {
    std::ifstream in(spoiled, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  fs::remove(spoiled);
  switch (fault) {
    case EphemerisFault::None:
    case EphemerisFault::Missing: break;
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
