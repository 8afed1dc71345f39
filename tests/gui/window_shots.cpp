// Pictures of every window as a user sees it, for looking at and for the
// README, with Example 1 (New Delhi, 1 January 2000, 12:00) as the reading:
//   tarovel-window-shots OUTDIR [--dark] [--north] [--tab N] [--show NAME] [--hour H] [--date Y-M-D]
//                        [--report-at TEXT] [--pdf FILE] [--lang CODE] [--varga N]
// --north draws the North Indian chart, --tab opens the result window on
// tab N, --show scrolls its page to the control NAME at the top, --hour sets another
// hour of birth (another sign rising), --date another day of birth
// (1962-02-05: eight grahas in Capricorn), --report-at scrolls the report
// to the line with TEXT, --pdf prints the report to FILE too, --lang
// speaks another language ("hi"), --varga chooses the Chart tab's N-th
// divisional chart (0 the rasi, 6 the dasamsa). Run it
// offscreen at any scale (QT_SCALE_FACTOR); scripts/screenshots.sh runs the
// usual set.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextEdit>

#include <cstdio>

#include "../birth/ExampleOne.h"
#include "birth/Calculate.h"
#include "chart/view/ChartSettings.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmResult/frmResult.h"
#include "forms/frmSave/frmSave.h"
#include "forms/frmTimeZone/frmTimeZone.h"
#include "i18n/qt/Language.h"
#include "platform/QtPlatform.h"
#include "platform/RecordingPlatform.h"
#include "shell/frmAbout.h"
#include "shell/frmFarewell.h"
#include "widgets/ReadablePalette.h"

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

// Example 1 as the main window holds it after the picker wrote the zone.
birth::BirthTexts Example() {
  birth::BirthTexts t = ExampleOne();
  t.zoneHour = "-5";
  t.zoneMinute = "-30";
  t.zoneDirection = birth::ZoneDirection::Ahead;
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
  // The offscreen platform says, for every popup, what it cannot do.
  static const QtMessageHandler passOn = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QStringLiteral("This plugin does not support"))) passOn(type, context, message);
      });
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() < 2) {
    std::fprintf(stderr,
                 "usage: %s OUTDIR [--dark] [--north] [--tab N] [--show NAME] [--hour H] [--date Y-M-D] "
                 "[--report-at TEXT] [--pdf FILE] [--lang CODE] [--varga N]\n",
                 argv[0]);
    return 2;
  }
  const auto value = [&](const char* option) {
    const qsizetype at = args.indexOf(QString::fromLatin1(option));
    return at > 0 ? args.value(at + 1) : QString();
  };
  if (const QString code = value("--lang"); !code.isEmpty() && !language::Install(code)) {
    std::fprintf(stderr, "%s: no language %s\n", argv[0], qPrintable(code));
    return 2;
  }
  const bool dark = args.contains(QStringLiteral("--dark"));
  if (dark) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
  }
  widgets::KeepPaletteReadable();  // as the program does
  platform::RecordingPlatform doubles;
  doubles.clock.today = {2026, 12, 13};
  chart::RememberLayout(args.contains(QStringLiteral("--north")) ? chart::Layout::NorthIndian
                                                                      : chart::Layout::SouthIndian);
  const QString out = args[1];
  QDir().mkpath(out);
  const QString suffix = dark ? QStringLiteral("-dark.png") : QStringLiteral(".png");
  birth::BirthTexts birth = Example();
  if (const QString hour = value("--hour"); !hour.isEmpty()) birth.hour = hour.toStdString();
  if (const QStringList date = value("--date").split(QLatin1Char('-')); date.size() == 3) {
    birth.year = date[0].toStdString();
    birth.monthIndex = date[1].toInt() - 1;
    birth.day = date[2].toStdString();
  }
  const birth::Reading reading = birth::Calculate(birth, doubles.clock.today);

  bool ok = true;
  {
    frmMain window;
    ok &= Shoot(&window, out + QStringLiteral("/main") + suffix);
    window.WriteBirthTexts(birth);
    ok &= Shoot(&window, out + QStringLiteral("/main-filled") + suffix);
  }
  {
    // A place chosen from the atlas as a user would: typed, then picked with
    // the arrow and Enter (Kolkata in 1943 kept war time, which the note tells).
    doubles.atlas.SetPlaces({{"Kolkata", "State of West Bengal", "India", "Asia/Kolkata", 22.56263, 88.36304, 4631392}});
    frmMain window;
    birth::BirthTexts texts = birth;
    texts.year = "1943";
    texts.city = texts.state = texts.country = texts.latDeg = texts.latMin = texts.lonDeg = texts.lonMin = "";
    texts.zoneHour = texts.zoneMinute = "";
    window.WriteBirthTexts(texts);
    window.show();
    QApplication::setActiveWindow(&window);
    auto* city = window.findChild<QLineEdit*>(QStringLiteral("txtMCity"));
    city->setFocus();
    QApplication::processEvents();
    const auto press = [](QWidget* to, int key, const QString& text = {}) {
      QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
      QApplication::sendEvent(to, &down);
      QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
      QApplication::sendEvent(to, &up);
      QApplication::processEvents();
    };
    for (const QChar c : QStringLiteral("Kolk")) press(city, c.toUpper().unicode(), c);
    if (QWidget* popup = QApplication::activePopupWidget()) {
      press(popup, Qt::Key_Down);
      press(popup, Qt::Key_Return);
    }
    ok &= Shoot(&window, out + QStringLiteral("/main-atlas") + suffix);
  }
  {
    frmResult window(natal::Make(reading));
    if (const QString tab = value("--tab"); !tab.isEmpty())
      window.findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(tab.toInt());
    if (const QString varga = value("--varga"); !varga.isEmpty())
      if (auto* chooser = window.findChild<QComboBox*>(QStringLiteral("cboVarga")))
        chooser->setCurrentIndex(varga.toInt());
    if (const QString name = value("--show"); !name.isEmpty()) {
      // the page scrolled to bring the control to its top
      window.show();
      QApplication::processEvents();
      if (auto* control = window.findChild<QWidget*>(name))
        for (QWidget* up = control->parentWidget(); up; up = up->parentWidget())
          if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->verticalScrollBar()->setValue(control->mapTo(area->widget(), QPoint()).y());
            break;
          }
    }
    ok &= Shoot(&window, out + QStringLiteral("/result") + suffix);
  }
  {
    const QString pdfPath = value("--pdf");
    platform::QtPrinter pdf;
    platform::ScopedPlatform printing({.printer = &pdf});
    if (!pdfPath.isEmpty()) doubles.files.saveAnswers.push_back(pdfPath);
    frmSave window(reading, natal::Make(reading));
    if (!pdfPath.isEmpty()) window.ExportReport();
    if (const QString text = value("--report-at"); !text.isEmpty()) {
      // the report scrolled to put the line at its top
      auto* box = window.findChild<QTextEdit*>(QStringLiteral("RTB"));
      window.show();
      QApplication::processEvents();
      if (box->find(text)) {
        QTextCursor at = box->textCursor();
        at.clearSelection();
        box->setTextCursor(at);
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->value() + box->cursorRect().top());
      }
    }
    ok &= Shoot(&window, out + QStringLiteral("/report") + suffix);
  }
  {
    frmTimeZone window;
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
