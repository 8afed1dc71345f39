#include <cstdio>
#include <iostream>

#include "cli/Cli.h"

#ifdef TAROVEL_HAVE_ATLAS
#include "cli/AtlasPlaceLookup.h"
#include "platform/GeonamesAtlas.h"
#endif

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // A large output buffer: a batch writes millions of short lines.
  static char buffer[1 << 16];
  std::cout.rdbuf()->pubsetbuf(buffer, sizeof buffer);
#ifdef TAROVEL_HAVE_ATLAS
  platform::GeonamesAtlas atlas;  // read only when --place asks
  cli::AtlasPlaceLookup places(atlas);
  const int status = cli::Run(argc, argv, std::cin, std::cout, std::cerr, &places);
#else
  const int status = cli::Run(argc, argv, std::cin, std::cout, std::cerr);
#endif
  std::cout.flush();
  return status;
}
