/*
 * Keeps a list of recently used reading files in the settings and builds the File menu's Open,
 * Recent and Quit commands. RememberReading reads the stored list through RecentReadings, moves
 * the new absolute path to its head and writes it back with Store. The Recent submenu is refilled
 * from the same list each time it is about to show, and the list is stored again without the paths
 * whose files are gone. Paths stay raw bytes throughout and are decoded to text only for labels
 * and tooltips.
 */
#include "widgets/RecentReadings.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QTextDocument>
#include <QWidget>
#include <climits>
#include <filesystem>
#include <system_error>

#include "platform/Platform.h"
#include "widgets/WindowLook.h"

namespace widgets {

namespace {

const char kSuffix[] = ".ved";

bool Usable(const QByteArray& path) {
  // Both reading and remembering pass every path through this test, so a settings line that is
  // relative, has another suffix, is too long or holds a NUL byte is dropped instead of offered.
  return path.startsWith('/') && path.endsWith(kSuffix) && path.size() < PATH_MAX && !path.contains('\0');
}

void Store(const QByteArrayList& paths) {
  QByteArrayList lines;
  // Percent-encoding every byte except "/" leaves only ASCII, so a newline in a name cannot split
  // a line and fromLatin1 keeps each byte as it is; RecentReadings undoes it with
  // fromPercentEncoding.
  for (const QByteArray& path : paths) lines << path.toPercentEncoding("/");
  platform::Current().settings->Write(QString::fromLatin1(kRecentReadingsKey), QString::fromLatin1(lines.join('\n')));
}

bool StillThere(const QByteArray& path) {
  std::error_code error;
  // The non-throwing overload returns false when it reports an error, so a file that cannot be
  // checked counts as gone.
  return std::filesystem::exists(std::filesystem::path(path.toStdString()), error);
}

QByteArray Absolute(const QByteArray& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path.toStdString(), error);
  // lexically_normal folds "." and ".." without touching the disk, so "/a/./b/../c.ved" becomes
  // "/a/c.ved" and one file is listed once. An error gives an empty array, which Usable rejects.
  return error ? QByteArray() : QByteArray::fromStdString(absolute.lexically_normal().native());
}

// A name as plain text: no line breaks, no controls, no turns of direction,
// no mnemonic.
QString Shown(const QString& text) {
  return platform::ShownName(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void SayNone(QMenu* menu) {
  Named(menu->addAction(QCoreApplication::translate("RecentReadings", "No recent readings")), "mnuRecentNone")
      ->setEnabled(false);
}

void FillRecent(QMenu* menu, const std::function<void(const QByteArray&)>& openPath) {
  menu->clear();
  QByteArrayList kept, gone;
  // Each path is checked on disk at every opening; the settings are written only when some path is
  // gone, so an ordinary opening writes nothing.
  for (const QByteArray& path : RecentReadings()) (StillThere(path) ? kept : gone) << path;
  if (!gone.isEmpty()) Store(kept);
  for (int i = 0; i < kept.size(); ++i) {
    const QByteArray path = kept[i];
    // "&1" to "&9", then "1&0"
    const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
    QAction* entry = menu->addAction(number + QLatin1Char(' ') + RecentLabel(path));
    entry->setObjectName(QStringLiteral("mnuRecent%1").arg(i + 1));
    // the whole path, as plain text whatever it holds ("<b>" is no markup here)
    entry->setToolTip(Qt::convertFromPlainText(platform::ShownName(QFile::decodeName(path)), Qt::WhiteSpaceNoWrap));
    // The path is captured by value, so it outlives the loop and the list; the menu is the
    // context, and clear() at the next fill removes the entry with its connection.
    QObject::connect(entry, &QAction::triggered, menu, [openPath, path] { openPath(path); });
  }
  // The placeholder also shows when every stored path was gone, above the note that names them.
  if (kept.isEmpty()) SayNone(menu);
  if (!gone.isEmpty()) {
    QStringList names;
    for (const QByteArray& path : gone) names << RecentLabel(path);
    menu->addSeparator();
    QAction* note =
        menu->addAction(QCoreApplication::translate("RecentReadings", "No longer there, taken off the list: %1")
                            .arg(names.join(QStringLiteral(", "))));
    note->setObjectName(QStringLiteral("mnuRecentGone"));
    note->setEnabled(false);
  }
}

}  // namespace

QByteArrayList RecentReadings() {
  const QString stored =
      platform::Current().settings->Read(QString::fromLatin1(kRecentReadingsKey)).value_or(QString());
  QByteArrayList paths;
  for (const QByteArray& line : stored.toLatin1().split('\n')) {
    const QByteArray path = QByteArray::fromPercentEncoding(line);
    // A line that decodes to a path already taken is skipped, and reading stops at
    // kRecentReadingCount usable paths, so later lines are never decoded.
    if (Usable(path) && !paths.contains(path)) paths << path;
    if (paths.size() == kRecentReadingCount) break;
  }
  return paths;
}

void RememberReading(const QByteArray& path) {
  const QByteArray absolute = Absolute(path);
  if (!Usable(absolute)) return;
  QByteArrayList paths = RecentReadings();
  // Removing first and then prepending moves a listed path to the front instead of repeating it;
  // the list can briefly hold one more than kRecentReadingCount before mid cuts it back.
  paths.removeAll(absolute);
  paths.prepend(absolute);
  Store(paths.mid(0, kRecentReadingCount));
}

QString RecentLabel(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  const QString name = QFile::decodeName(path.mid(slash + 1));
  // For "/home/a/x.ved" the last slash is at 7, giving "x.ved" in "/home/a"; for "/x.ved" it is at
  // 0, and the folder is "/" rather than empty.
  const QString folder = QFile::decodeName(slash > 0 ? path.left(slash) : QByteArray("/"));
  return QCoreApplication::translate("RecentReadings", "%1 in %2").arg(Shown(name), Shown(folder));
}

void AddReadingCommands(QMenu* fileMenu, QWidget* window, std::function<void()> open,
                        std::function<void(const QByteArray& path)> openPath) {
  Named(fileMenu->addSeparator(), "mnuFileReadings");
  QAction* openAction =
      Named(fileMenu->addAction(QCoreApplication::translate("RecentReadings", "&Open...")), "mnuOpen");
  openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  QObject::connect(openAction, &QAction::triggered, window, std::move(open));
  QMenu* recent = Named(fileMenu->addMenu(QCoreApplication::translate("RecentReadings", "&Recent")), "mnuRecent");
  // The submenu's own action in fileMenu gets the same name, so it can be found by name among the
  // File menu's actions too.
  recent->menuAction()->setObjectName(recent->objectName());
  SayNone(recent);  // until it opens: an empty submenu would not open at all
  // openPath is moved into the lambda, which keeps it for every later opening of the submenu.
  QObject::connect(recent, &QMenu::aboutToShow, recent,
                   [recent, openPath = std::move(openPath)] { FillRecent(recent, openPath); });
  Named(fileMenu->addSeparator(), "mnuFileQuit");
  QAction* quit = Named(fileMenu->addAction(QCoreApplication::translate("RecentReadings", "&Quit")), "mnuQuit");
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));  // not every platform theme binds QKeySequence::Quit
  QObject::connect(quit, &QAction::triggered, window, &QWidget::close);
}

}  // namespace widgets
