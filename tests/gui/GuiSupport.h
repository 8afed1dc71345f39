// Helpers shared by the window tests.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QtTest>

// The child of `root` named `name`; fails the test (and returns null) when
// there is none of that type.
template <class T>
T* FindChild(QObject* root, const char* name) {
  T* found = root ? root->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  if (!found)
    QTest::qFail(qPrintable(QStringLiteral("no %1 named \"%2\"").arg(QLatin1String(T::staticMetaObject.className()),
                                                                    QLatin1String(name))),
                 __FILE__, __LINE__);
  return found;
}

// Declares `var` as the named child, leaving the test when it is missing.
#define CHILD(var, Type, root, name)              \
  Type* var = FindChild<Type>((root), (name));   \
  if (!var) return

// Shows the window and waits until it has the keyboard.
inline bool ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// Runs `check` on the modal window that the next step opens, from inside its
// event loop, then closes the window if the check left it open: a test never
// hangs on a modal window.
template <class Check>
void WhenModalShows(Check check) {
  QTimer::singleShot(0, [check] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      QTest::qFail("no modal window was opened", __FILE__, __LINE__);
      return;
    }
    check(modal);
    if (QApplication::activeModalWidget() == modal) modal->close();
  });
}
