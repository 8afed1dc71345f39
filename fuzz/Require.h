// A property every input must keep; a broken one ends the run where libFuzzer
// sees it (and the replay test fails).
#pragma once

#include <cstdio>
#include <cstdlib>

#define REQUIRE(cond)                                                                   \
  do {                                                                                  \
    if (!(cond)) {                                                                      \
      std::fprintf(stderr, "property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                     \
    }                                                                                   \
  } while (0)
