#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>

#include "cli/Cli.h"
#include "cli/Output.h"
#include "planets/Planets.h"

#ifdef TAROVEL_HAVE_ATLAS
#include <QString>

#include "cli/AtlasPlaceLookup.h"
#include "i18n/qt/Language.h"
#include "platform/GeonamesAtlas.h"
#endif

int main(int argc, char** argv) {
  // A closed standard stream keeps its number, held by a descriptor that
  // takes no writes: a file opened later must not become our output, and a
  // write to it fails as a write to a closed one does.
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF && open("/dev/null", O_RDONLY) != fd) return cli::kOutputLost;
  // Past a file-size limit (`ulimit -f`) a write raises SIGXFSZ, which
  // would end the tool with part of its output written and no word. Ignored,
  // the write fails with EFBIG, told as a full disk is.
  std::signal(SIGXFSZ, SIG_IGN);
  // Out of the environment before anything else runs: the Swiss Ephemeris
  // would read SE_EPHE_PATH itself, past the checks of its files.
  planets::TakeEphemerisPathFromEnvironment();
  std::ios::sync_with_stdio(false);
  cli::FileOutput output(STDOUT_FILENO);  // remembers why a write failed
  std::ostream out(&output);
#ifdef TAROVEL_HAVE_ATLAS
  platform::GeonamesAtlas atlas;  // read only when a place is asked for
  cli::AtlasPlaceLookup places(atlas);
  // --lang: the plain libraries' lookup alone, with no QCoreApplication,
  // which would take the user's locale for the C library's numbers too.
  const cli::UseLanguage useLanguage = [](const std::string& code) {
    return language::InstallForPlainLibraries(QString::fromStdString(code));
  };
  return cli::Run(argc, argv, std::cin, out, std::cerr, &places, useLanguage);
#else
  return cli::Run(argc, argv, std::cin, out, std::cerr);
#endif
}
