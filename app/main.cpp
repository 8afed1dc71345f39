// The desktop program.
#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <signal.h>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/Pictures.h"
#include "i18n/qt/Language.h"
#include "planets/Planets.h"
#include "platform/Platform.h"
#include "shell/Session.h"
#include "shell/rules/CommandLine.h"
#include "widgets/ReadablePalette.h"
#include "TestDriver.h"
#include "version/Version.h"

namespace {

// Prints the help or the version; false when the output was lost.
bool AnsweredAtOnce(const shell::CommandLine& line) {
  const bool help = line.action == shell::CommandLine::Action::Help;
  std::fputs((help ? shell::HelpText() : shell::VersionText()).c_str(), stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  std::fputs("tarovel: cannot write the output\n", stderr);
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Past a file-size limit (ulimit -f) a write fails with EFBIG, which Save
  // and Export report like a full disk, instead of the signal ending the
  // program with a side file left behind. A handler that does nothing rather
  // than SIG_IGN: programs started from here (the browser) get the default
  // back when they start, where an ignored signal would stay ignored.
  struct sigaction onFileSizeLimit {};
  onFileSizeLimit.sa_handler = [](int) {};
  sigemptyset(&onFileSizeLimit.sa_mask);
  onFileSizeLimit.sa_flags = SA_RESTART;
  ::sigaction(SIGXFSZ, &onFileSizeLimit, nullptr);
  // Out of the environment before any thread starts: the Swiss Ephemeris
  // would read SE_EPHE_PATH itself, past the checks of its files.
  planets::TakeEphemerisPathFromEnvironment();

  // --help and --version answer on the terminal before any window system is
  // needed; anything else waits until Qt has taken its own options.
  const shell::CommandLine early = shell::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (early.action == shell::CommandLine::Action::Help || early.action == shell::CommandLine::Action::Version)
    return AnsweredAtOnce(early) ? 0 : 1;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(platform::kApplicationTitle));
  QApplication::setApplicationVersion(QString::fromLatin1(version::kVersion));
  QApplication::setDesktopFileName(QString::fromLatin1(version::kAppId));
  QApplication::setWindowIcon(assets::AppIcon());
  // Only CloseApplication ends the program: the exit window is hidden, not
  // closed, so "last window closed" means nothing here.
  QApplication::setQuitOnLastWindowClosed(false);
  // Whatever palette the desktop's theme hands over, now or later.
  widgets::KeepPaletteReadable();

  // Qt has taken its options out of argv; what is left is read as bytes, not
  // through QCoreApplication::arguments(), which loses a name's bytes that
  // are not UTF-8.
  const shell::CommandLine line = shell::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case shell::CommandLine::Action::Refuse:
      std::fprintf(stderr, "tarovel: %s\nTry 'tarovel --help' for more information.\n", line.refusal.c_str());
      return 2;
    case shell::CommandLine::Action::Help:  // after a Qt option, "-platform xcb --help"
    case shell::CommandLine::Action::Version:
      return AnsweredAtOnce(line) ? 0 : 1;
    case shell::CommandLine::Action::Run:
      break;
  }

  // The language, before any window or message: the user's choice in the
  // Language menu, else the system's (LANG and the like), else English.
  language::Install(language::Choose(
      platform::Current().settings->Read(QString::fromLatin1(language::kSettingKey)), QLocale::system()));

  app::StartTestDriverWhenAsked(&app);
  Session session([](int exitCode) { QCoreApplication::exit(exitCode); });
  QByteArrayList files;  // as bytes: a name need not be UTF-8, which Qt would assume
  for (const std::string& file : line.files) files << QByteArray::fromStdString(file);
  // The session works from inside the main loop, so that a dialog's loop is
  // one deeper than its own (Session::RunStartUp).
  QTimer::singleShot(0, &app, [&session, files] {
    if (!session.RunStartUp(files)) return;  // it has already asked the loop to end
    // For measuring start-up: leave as soon as the main window has been shown.
    if (qEnvironmentVariableIsSet("TAROVEL_EXIT_WHEN_SHOWN")) QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  });
  return app.exec();
}
