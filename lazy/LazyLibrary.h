// A shared library opened when the program first calls it rather than when
// the program starts. The dynamic loader maps and relocates every library a
// program links before main(); the Swiss Ephemeris and the atlas cost each
// start of the desktop program milliseconds, for a main window that needs
// neither. A library loaded this way is not linked: a file of forwarders
// defines, with the library's own declarations, each function the program
// calls, and each forwards to the library's function of that name, or fails
// as that function fails where the library cannot be opened:
//
//   int32 swe_example(int32 x, char* serr) {
//     static const auto real = kLibrary.Function<decltype(&swe_example)>("swe_example");
//     return real ? real(x, serr) : Unavailable(serr);
//   }
//
// The library is looked for as the linker's record of it would be, by its
// SONAME along the loader's usual path, and nowhere else.
// Plain C++ over the dynamic loader (dlopen).
#pragma once

#include <cstring>
#include <mutex>

namespace lazy {

class Library {
 public:
  // `soname` as the linker would have recorded it ("libswe.so.2.0").
  constexpr explicit Library(const char* soname) : soname_(soname) {}
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // The library's function `name`, the library opened at the first call
  // (from any thread; it stays open). Null where the library or the
  // function cannot be found, said once on stderr: the program goes on
  // without it, as it would without the library's data.
  template <class F>
  F Function(const char* name) {
    const void* found = Symbol(name);
    F function = nullptr;
    static_assert(sizeof function == sizeof found);
    if (found) std::memcpy(&function, &found, sizeof function);
    return function;
  }

  const char* soname() const { return soname_; }
  // Whether the library is open (it may have been loaded by another route).
  bool IsOpen() const;

 private:
  const void* Symbol(const char* name);

  const char* soname_;
  std::once_flag opening_;
  void* handle_ = nullptr;
};

}  // namespace lazy
