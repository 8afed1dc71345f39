// Every window fits the screen at the scale it runs at (the test is run at
// 150 % and at 200 % on a 1920 x 1080 screen, and at 200 % on 1600 x 1000),
// with its commands in view.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include <functional>
#include <memory>

#include "GuiSupport.h"
#include "../birth/ExampleOne.h"
#include "birth/Calculate.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmResult/frmResult.h"
#include "forms/frmSave/frmSave.h"
#include "forms/frmTimeZone/frmTimeZone.h"
#include "platform/RecordingPlatform.h"
#include "shell/frmAbout.h"
#include "shell/frmFarewell.h"

class TestWindowSizes : public QObject {
  Q_OBJECT

 private slots:
  // A new recording platform for each row, dropped in cleanup.
  void init() { doubles_ = std::make_unique<platform::RecordingPlatform>(); }
  void cleanup() { doubles_.reset(); }
  void fitsTheScreen_data();
  void fitsTheScreen();

 private:
  std::unique_ptr<platform::RecordingPlatform> doubles_;
};

using Make = std::function<QWidget*(QWidget* owner)>;
Q_DECLARE_METATYPE(Make)

void TestWindowSizes::fitsTheScreen_data() {
  QTest::addColumn<Make>("make");
  QTest::newRow("main window") << Make([](QWidget*) { return new frmMain; });
  QTest::newRow("time-zone picker") << Make([](QWidget* owner) {
    return new frmTimeZone(owner);
  });
  QTest::newRow("about box") << Make([](QWidget* owner) { return new frmAbout(owner); });
  QTest::newRow("exit window") << Make([](QWidget*) { return new frmFarewell; });
  // Computed once, on a fixed day, and read by the factories without being captured.
  static const birth::Reading reading = birth::Calculate(ExampleOne(), {2026, 12, 12});
  QTest::newRow("result window") << Make([](QWidget*) { return new frmResult(natal::Make(reading)); });
  QTest::newRow("report window") << Make([](QWidget* owner) { return new frmSave(reading, natal::Make(reading), owner); });
}

void TestWindowSizes::fitsTheScreen() {
  QFETCH(Make, make);
  QWidget owner;
  // WA_DeleteOnClose deletes the window when it is closed, and the QPointer then becomes null;
  // owner is there for the factories that take one.
  QPointer<QWidget> window = make(&owner);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  // Only size is compared, not position: the frame, title bar included, must be no wider and no
  // taller than the screen's available area.
  const QRect screen = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  QVERIFY2(frame.width() <= screen.width() && frame.height() <= screen.height(),
           qPrintable(QStringLiteral("%1 x %2 on a screen of %3 x %4 (scale %5)")
                          .arg(frame.width())
                          .arg(frame.height())
                          .arg(screen.width())
                          .arg(screen.height())
                          .arg(window->devicePixelRatioF())));
  // The commands can be seen; what is left of the form scrolls.
  const auto scrolls = [&](QWidget* w) {
    for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
      if (qobject_cast<QScrollArea*>(up)) return true;
    return false;
  };
  // Each push button shown in the window must lie wholly within the window's rectangle and have
  // some part not covered or clipped.
  for (QAbstractButton* command : window->findChildren<QPushButton*>()) {
    if (!command->isVisibleTo(window) || scrolls(command)) continue;
    const QRect inWindow(command->mapTo(window, QPoint()), command->size());
    QVERIFY2(window->rect().contains(inWindow) && !command->visibleRegion().isEmpty(),
             qPrintable(command->objectName() + QStringLiteral(" is out of view")));
  }
  window->close();
}

QTEST_MAIN(TestWindowSizes)
#include "test_window_sizes.moc"
