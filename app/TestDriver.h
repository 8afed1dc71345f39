// Tests of the whole program drive a real copy as a user would. With
// TAROVEL_UNATTENDED=hold, message boxes and dialogs are real and stay open
// until closed (message boxes are written to standard error as well), every
// window shown or hidden is written to standard error ("shown: frmSave",
// "hidden: QMessageBox"), and standard input takes one command a line:
//   press NAME  presses the button, link or menu command of that name, in the
//               dialog in front or else in a window on screen
//   close       closes the dialog in front, as Esc would
//   windows     writes the windows on screen: "windows: frmFarewell frmMain"
//   text NAME   writes what the named label, box or button shows:
//               "text lblBirthName: Asha"
// Nothing of this runs unless the variable says so.
#pragma once

class QObject;

namespace app {

// Starts the driver, owned by `owner`, when TAROVEL_UNATTENDED is "hold".
void StartTestDriverWhenAsked(QObject* owner);

}  // namespace app
