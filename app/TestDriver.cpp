/*
 * Lets a test drive the running program through standard input and follow it on standard error.
 * The Driver reads whole lines from standard input and queues each one to the event loop. Run then
 * splits the line into a command and a name and hands it to Press, Close, Windows or Text. Each of
 * these writes its answer or an error line through Say. Separately, an application-wide event
 * filter reports every real window or dialog that is shown or hidden.
 */
#include "TestDriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QWidget>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace app {

namespace {

void Say(const QString& line) {
  // Flushed after every line, so a reader on the other end gets each answer as soon as it is
  // written.
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
  std::fflush(stderr);
}

QString NameOf(const QObject* object) {
  // An unnamed window is reported by its class, as "hidden: QMessageBox".
  return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                        : object->objectName();
}

// A window or dialog of its own, not a menu, list popup or tooltip.
bool IsWindow(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  // isWindow alone also holds for popups and tooltips; the type check leaves those out.
  return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

// Where a name is looked for: the dialog in front, then the windows on screen.
QList<QWidget*> Roots() {
  QList<QWidget*> roots;
  // The modal widget comes first, so a name in the dialog in front wins over the same name in a
  // window behind it.
  if (QWidget* modal = QApplication::activeModalWidget()) roots << modal;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && IsWindow(window) && !roots.contains(window)) roots << window;
  return roots;
}

QWidget* FindWidget(const QString& name) {
  for (QWidget* root : Roots()) {
    // The root itself can match, and findChild searches all descendants. A hidden match is passed
    // over and the next root is tried.
    QWidget* found = root->objectName() == name ? root : root->findChild<QWidget*>(name);
    if (found && found->isVisible()) return found;
  }
  return nullptr;
}

// As a screen reader presses it, so links and buttons take the same path.
void Press(const QString& name) {
  for (QWidget* root : Roots()) {
    // Actions are searched in every root before any widget is, and whether they are visible is not
    // checked.
    if (auto* action = root->findChild<QAction*>(name)) return action->trigger();
  }
  QWidget* widget = FindWidget(name);
  QAccessibleInterface* reader = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  // One message covers all three failures: no visible widget, no accessible interface, or no
  // actions.
  if (!reader || !reader->actionInterface()) return Say(QStringLiteral("press: no ") + name);
  reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void Close() {
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else if (modal)
    modal->close();
  else
    Say(QStringLiteral("close: no dialog"));
}

void Windows() {
  QStringList names;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && IsWindow(window)) names << NameOf(window);
  // Sorted, so the line does not depend on the order in which the windows were created.
  std::sort(names.begin(), names.end());
  Say(QStringLiteral("windows: ") + names.join(QLatin1Char(' ')));
}

void Text(const QString& name) {
  QWidget* widget = FindWidget(name);
  QString shown;
  if (auto* label = qobject_cast<QLabel*>(widget))
    shown = label->text();
  else if (auto* box = qobject_cast<QLineEdit*>(widget))
    shown = box->text();
  else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    shown = button->text();
  else
    return Say(QStringLiteral("text: no ") + name);
  Say(QStringLiteral("text %1: %2").arg(name, shown));
}

void Run(const QString& line) {
  // "press btnOk" gives the command "press" and the name "btnOk"; "close" gives an empty name.
  // Section 1 onward keeps any later spaces in the name.
  const QString command = line.section(QLatin1Char(' '), 0, 0);
  const QString name = line.section(QLatin1Char(' '), 1);
  if (command == QLatin1String("press")) return Press(name);
  if (command == QLatin1String("close")) return Close();
  if (command == QLatin1String("windows")) return Windows();
  if (command == QLatin1String("text")) return Text(name);
  Say(QStringLiteral("unknown command: ") + line);
}

class Driver final : public QObject {
 public:
  explicit Driver(QObject* owner) : QObject(owner), input_(STDIN_FILENO, QSocketNotifier::Read, this) {
    connect(&input_, &QSocketNotifier::activated, this, &Driver::Read);
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() &&
        IsWindow(static_cast<QWidget*>(watched)))
      Say(QString::fromLatin1(type == QEvent::Show ? "shown: " : "hidden: ") + NameOf(watched));
    // Returns false, so the filter only watches and every event still reaches its target.
    return false;
  }

 private:
  void Read() {
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // Either error only means no data this time, so the notifier stays on for the next try.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
      input_.setEnabled(false);  // the end of the input: nothing more will come
      return;
    }
    pending_.append(buffer, n);
    // A line without its line feed stays in pending_. For example, "text a\npre" runs "text a" and
    // keeps "pre".
    for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
      // trimmed also removes a trailing carriage return.
      const QString line = QString::fromUtf8(pending_.first(end)).trimmed();
      pending_.remove(0, end + 1);
      // Run from the event loop, not from here: a command may open a dialog
      // and wait in it while later commands arrive.
      if (!line.isEmpty()) QMetaObject::invokeMethod(this, [line] { Run(line); }, Qt::QueuedConnection);
    }
  }

  QSocketNotifier input_;
  QByteArray pending_;
};

}  // namespace

void StartTestDriverWhenAsked(QObject* owner) {
  // Created with new and given `owner` as its parent, so it is deleted along with `owner`.
  if (qgetenv("TAROVEL_UNATTENDED") == "hold") new Driver(owner);
}

}  // namespace app
