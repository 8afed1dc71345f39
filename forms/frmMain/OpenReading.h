// "Open Previously Saved Reading": a .ved file back into the main window's
// birth-data fields, then the Calculate command as if the user had pressed it.
#pragma once

class frmMain;

// Asks for the file; a cancel does nothing, a name not ending in "ved" is
// refused with a message. Whatever the file holds (short, garbled, gone),
// the fields take what could be read and Calculate runs, so its checks
// speak for what is missing.
void OpenPreviouslySavedReading(frmMain& window);
