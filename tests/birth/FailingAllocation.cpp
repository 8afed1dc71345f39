// Apart from the tests that use it: a test's own new and delete expressions
// inlined beside these would look to the compiler like malloc paired with
// delete.
#include "FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

long gFailAt = 0;  // 0: no allocation fails
long gMade = 0;
bool gFailed = false;

}  // namespace

namespace support {

void FailAllocation(long n) {
  gMade = 0;
  gFailed = false;
  gFailAt = n;
}

bool AllocationFailed() {
  gFailAt = 0;
  return gFailed;
}

}  // namespace support

void* operator new(std::size_t size) {
  if (gFailAt > 0 && ++gMade == gFailAt) {
    gFailed = true;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
