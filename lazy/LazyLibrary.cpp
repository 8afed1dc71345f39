#include "lazy/LazyLibrary.h"

#include <dlfcn.h>
#include <errno.h>  // program_invocation_short_name

#include <cstdio>

namespace lazy {

namespace {

void Say(const char* soname, const char* what) {
  std::fprintf(stderr, "%s: cannot load %s: %s\n", program_invocation_short_name, soname,
               what ? what : "unknown error");
}

}  // namespace

const void* Library::Symbol(const char* name) {
  std::call_once(opening_, [this] {
    // Every symbol bound now, so that one missing fails here and not in a
    // call; none of them offered to the libraries loaded after it.
    handle_ = ::dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) Say(soname_, ::dlerror());
  });
  if (!handle_) return nullptr;
  ::dlerror();
  const void* found = ::dlsym(handle_, name);
  if (!found) Say(soname_, ::dlerror());
  return found;
}

bool Library::IsOpen() const {
  void* open = ::dlopen(soname_, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  if (open) ::dlclose(open);
  return open != nullptr;
}

}  // namespace lazy
