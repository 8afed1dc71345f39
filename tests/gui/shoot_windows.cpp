// Draws the pictures of docs/: the result window for Example 1 (New Delhi,
// 1 January 2000, 12:00) on a chosen tab, chart layout and palette, and the
// report window and its PDF. Not a test; run it under Xvfb:
//   shoot_windows result OUT.png [--tab N] [--north] [--dark] [--hour H]
//   shoot_windows report OUT.png OUT.pdf [--north]
#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTimer>

#include "birth/Calculate.h"
#include "chart/view/ChartSettings.h"
#include "forms/frmResult/frmResult.h"
#include "forms/frmSave/frmSave.h"
#include "platform/QtPlatform.h"
#include "platform/RecordingPlatform.h"
#include "../birth/ExampleOne.h"

namespace {

// Example 1, at another hour where asked (another ascendant).
birth::Reading Example1(const QString& hour) {
  // An empty hour keeps Example 1's own hour. The date given to Calculate is the same one main
  // sets as the recording clock's today.
  birth::BirthTexts texts = ExampleOne();
  if (!hour.isEmpty()) texts.hour = hour.toStdString();
  return birth::Calculate(texts, {2026, 12, 13});
}

// This palette is applied only with --dark, together with the Fusion style. Enabled text is 230
// grey on backgrounds between 30 and 55; disabled text drops to 120 so it still reads as dimmed.
QPalette Dark() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(45, 45, 48));
  p.setColor(QPalette::WindowText, QColor(230, 230, 230));
  p.setColor(QPalette::Base, QColor(30, 30, 32));
  p.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
  p.setColor(QPalette::Text, QColor(230, 230, 230));
  p.setColor(QPalette::PlaceholderText, QColor(160, 160, 165));
  p.setColor(QPalette::Button, QColor(55, 55, 58));
  p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, QColor(110, 170, 255));
  p.setColor(QPalette::ToolTipBase, QColor(55, 55, 58));
  p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
  // Only these three text roles get a Disabled colour. Every other role in the Disabled group
  // keeps what a default QPalette gives it.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
  return p;
}

}  // namespace

// Exit status is 2 when the mode or output path is missing. It is 1 for an unknown mode, a report
// without its PDF path, or a picture that fails to save. It is 0 once the picture is saved.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) return 2;
  platform::RecordingPlatform doubles;
  doubles.clock.today = {2026, 12, 13};
  // The layout is remembered before either window is constructed.
  chartView::RememberLayout(args.contains(QStringLiteral("--north")) ? chart::Layout::NorthIndian
                                                                      : chart::Layout::SouthIndian);
  if (args.contains(QStringLiteral("--dark"))) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(Dark());
  }
  // indexOf gives -1 when --hour is absent, and index 0 is the program itself, hence the > 0 test.
  // value() gives an empty string when --hour comes last, which keeps the example's hour.
  const int hour = args.indexOf(QStringLiteral("--hour"));
  const birth::Reading reading = Example1(hour > 0 ? args.value(hour + 1) : QString());
  const QString out = args[2];
  int status = 1;
  if (args[1] == QLatin1String("result")) {
    frmResult window(reading);
    const int tab = args.indexOf(QStringLiteral("--tab"));
    window.show();
    if (tab > 0) window.findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(args[tab + 1].toInt());
    // The 300 ms wait lets the window lay out and paint before grab(). The lambda captures locals
    // by reference, and they outlive it because app.exec() returns only after quit().
    QTimer::singleShot(300, [&] {
      status = window.grab().save(out) ? 0 : 1;
      app.quit();
    });
    app.exec();
  } else if (args[1] == QLatin1String("report") && args.size() > 3) {
    // The printer writes to the PDF path. It is installed only for the scope of this branch, so it
    // is in place when PrintReport runs below.
    platform::QtPrinter pdf(args[3]);
    platform::ScopedPlatform printing({.printer = &pdf});
    frmSave window(reading);
    window.show();
    QTimer::singleShot(300, [&] {
      window.PrintReport();
      status = window.grab().save(out) ? 0 : 1;
      app.quit();
    });
    app.exec();
  }
  return status;
}
