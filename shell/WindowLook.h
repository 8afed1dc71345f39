// What the program's windows share in looks: the Verdana face and the
// product picture.
#pragma once

class QLabel;
class QWidget;

namespace windowLook {

// Verdana at the window's current size; Qt falls back to the nearest
// installed face where Verdana is missing.
void UseVerdana(QWidget* window);

// A label showing the product picture, `side` logical pixels square, sharp
// at any scaling.
QLabel* ProductPicture(QWidget* parent, int side, const char* objectName);

}  // namespace windowLook
