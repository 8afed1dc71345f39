// The desktop program.
#include <QApplication>
#include <QTimer>

#include "assets/Pictures.h"
#include "platform/Platform.h"
#include "shell/Session.h"
#include "version/Version.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(platform::kApplicationTitle));
  QApplication::setApplicationVersion(QString::fromLatin1(version::kVersion));
  QApplication::setWindowIcon(pictures::AppIcon());
  // Only CloseApplication ends the program: the exit window is hidden, not
  // closed, so "last window closed" means nothing here.
  QApplication::setQuitOnLastWindowClosed(false);

  Session session([] { QCoreApplication::exit(0); });
  if (!session.RunStartUp()) return 0;

  // For measuring start-up: leave as soon as the main window has been shown.
  if (qEnvironmentVariableIsSet("TAROVEL_EXIT_WHEN_SHOWN")) QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
  return app.exec();
}
