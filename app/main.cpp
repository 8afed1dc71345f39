// The desktop program.
#include <QApplication>

#include "assets/Pictures.h"
#include "forms/frmMain/frmMain.h"
#include "platform/Platform.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(platform::kApplicationTitle));
  QApplication::setApplicationVersion(QStringLiteral("2.05"));
  QApplication::setWindowIcon(Pictures::AppIcon());

  frmMain window;
  window.show();
  return app.exec();
}
