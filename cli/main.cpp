#include <cstdio>
#include <iostream>

#include "cli/Cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // A large output buffer: a batch writes millions of short lines.
  static char buffer[1 << 16];
  std::cout.rdbuf()->pubsetbuf(buffer, sizeof buffer);
  const int status = tarovel_cli::Run(argc, argv, std::cin, std::cout, std::cerr);
  std::cout.flush();
  return status;
}
