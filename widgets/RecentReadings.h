// The File menu's commands for saved readings, shared by the main and the
// result window: Open (Ctrl+O), Recent (the last readings opened or saved,
// newest first, kept in the settings) and Quit (Ctrl+Q), which closes the
// window as its close box does, so the exit window has the last word.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace widgets {

inline constexpr int kRecentReadingCount = 10;
// The settings key of the list: one path a line, each path's bytes
// percent-encoded (a name may hold a newline, or bytes that are no UTF-8).
inline constexpr char kRecentReadingsKey[] = "Readings/Recent";

// The list as stored, read as any input is: lines that are no absolute path
// ending in ".ved", longer than a path can be, or repeated are left out, and
// only the first kRecentReadingCount count.
QByteArrayList RecentReadings();

// Puts `path` (its bytes, as the system names the file; made absolute) at
// the head of the list.
void RememberReading(const QByteArray& path);

// How a path shows in the menu: its file name with the folder after it, as
// platform::ShownName shows a name (a control character or a turn of
// direction as U+FFFD), and "&" doubled, so no name can make a mnemonic,
// break the line or read backwards.
QString RecentLabel(const QByteArray& path);

// Appends to `fileMenu`: Open... (Ctrl+O, "mnuOpen") calling `open`, the
// Recent submenu ("mnuRecent") calling `openPath` with the path chosen, and
// Quit (Ctrl+Q, "mnuQuit") closing `window`. Each time Recent opens it
// takes readings no longer there off the list and says which.
void AddReadingCommands(QMenu* fileMenu, QWidget* window, std::function<void()> open,
                        std::function<void(const QByteArray& path)> openPath);

}  // namespace widgets
