// Pictures of every window as a user sees it, for looking at and for the
// README: tarovel-window-shots OUTDIR [--dark]. Run it offscreen at any
// scale (QT_SCALE_FACTOR); scripts/screenshots.sh runs the usual set.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "birth/Calculate.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmResult/frmResult.h"
#include "forms/frmSave/frmSave.h"
#include "forms/frmTimeZone/frmTimeZone.h"
#include "platform/RecordingPlatform.h"
#include "shell/frmAbout.h"
#include "shell/frmFarewell.h"

namespace {

// A dark palette as a dark desktop theme gives one.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(0x2b, 0x2b, 0x2e), base(0x1e, 0x1e, 0x20), text(0xe6, 0xe6, 0xe6);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3e));
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
  p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, QColor(0x78, 0xae, 0xed));
  p.setColor(QPalette::LinkVisited, QColor(0xb0, 0x8c, 0xe0));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
  return p;
}

// New Delhi, 1 January 2000, 12:00, zone 5:30 East.
birth::BirthTexts Example() {
  birth::BirthTexts t;
  t.name = "Asha";
  t.year = "2000";
  t.hour = "12";
  t.zoneHour = "-5";
  t.zoneMinute = "-30";
  t.zoneDirection = birth::ZoneDirection::Ahead;
  t.lonDeg = "77";
  t.lonMin = "13";
  t.latDeg = "28";
  t.latMin = "37";
  t.city = "New Delhi";
  t.state = "Delhi";
  t.country = "India";
  return t;
}

bool Shoot(QWidget* window, const QString& path) {
  window->show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const bool saved = window->grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  window->close();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTDIR [--dark]\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  const bool dark = argc > 2 && std::strcmp(argv[2], "--dark") == 0;
  if (dark) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
  }
  platform::RecordingPlatform doubles;
  doubles.clock.today = {2026, 12, 12};
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  const QString suffix = dark ? QStringLiteral("-dark.png") : QStringLiteral(".png");
  const birth::Reading reading = birth::Calculate(Example(), doubles.clock.today);

  bool ok = true;
  {
    frmMain window;
    ok &= Shoot(&window, out + QStringLiteral("/main") + suffix);
    window.WriteBirthTexts(Example());
    ok &= Shoot(&window, out + QStringLiteral("/main-filled") + suffix);
  }
  {
    frmResult window(reading);
    ok &= Shoot(&window, out + QStringLiteral("/result") + suffix);
  }
  {
    frmSave window(reading);
    ok &= Shoot(&window, out + QStringLiteral("/report") + suffix);
  }
  {
    QLineEdit hour, minute;
    frmTimeZone window(&hour, &minute);
    ok &= Shoot(&window, out + QStringLiteral("/time-zones") + suffix);
  }
  {
    frmAbout window;
    ok &= Shoot(&window, out + QStringLiteral("/about") + suffix);
  }
  {
    frmFarewell window;
    ok &= Shoot(&window, out + QStringLiteral("/exit") + suffix);
  }
  return ok ? 0 : 1;
}
