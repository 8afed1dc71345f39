// "Open Previously Saved Reading": a .ved file back into the main window's
// birth-data fields, then the Calculate command as if the user had pressed it.
#pragma once

#include <QByteArray>

#include <optional>

class QWidget;
class frmMain;

// The Open dialog over `owner`: the file chosen, or nothing for a cancel.
std::optional<QByteArray> AskReadingFile(QWidget* owner);

// Asks for the file; a cancel does nothing, a name not ending in "ved" is
// refused with a message, and a file that cannot be opened (gone, a folder,
// unreadable) is named with the reason; the form is left as it was. The
// fields take what could be read. A file whose date or time line is there
// but names no entry of its list is refused with the same message as a
// wrong name and nothing is calculated; otherwise (short, garbled in other
// lines) Calculate runs, so its checks speak for what is missing.
void OpenPreviouslySavedReading(frmMain& window);

// The same for a path given otherwise (the command line, a file manager, a
// second copy of the program): everything after the dialog. The path is
// bytes, as the system names the file, which need not be UTF-8. A file that
// could be read goes at the head of File > Recent.
void OpenReadingFile(frmMain& window, const QByteArray& path);
