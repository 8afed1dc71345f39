// What the program's windows share in looks: the Verdana face and the
// product picture.
#pragma once

#include <algorithm>

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

class QWidget;

namespace widgets {

// Gives a control its object name (the name tests and tools find it by).
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Verdana where it is installed, else in English DejaVu Sans, the face the
// windows' layouts are measured with where Verdana is missing, rather than
// whatever face fontconfig puts in Verdana's place (Noto Sans, a little
// taller, once the Devanagari fonts are installed). In a language of another
// script, the system's faces for Verdana and for that script.
QFont Verdana();

// Verdana (as above) at the window's current size.
void UseVerdana(QWidget* window);

// Places a window, when it is next shown, so that it is centred over where
// `over` is now (a window on screen), kept on that screen. The program keeps
// no other record of where its windows were.
void CentreOver(QWidget* window, const QWidget* over);

// `content` in a frameless area that scrolls when there is less room than
// the content wants, and otherwise shows it whole, as if it were not there.
QWidget* Scrolling(QWidget* content, QWidget* parent);

// A label whose lines wrap within the room its page is seen in: Scrolling
// keeps it no wider than that room, so that on a page a wide table makes
// wider than what is seen its lines never run on out of view.
class ParagraphLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // The height at the narrower of `width` and the room it keeps to (a
  // layout asks at the width it would give).
  int heightForWidth(int width) const override { return QLabel::heightForWidth(std::min(width, maximumWidth())); }
};

// Gives a window, when it is first shown, the size it wants (`preferred`, or
// else what its layout asks for), or as much of it as the screen has room for
// (a large scale on a small screen): what does not fit scrolls or compresses.
void FitToScreen(QWidget* window, QSize preferred = {});

// Whether `widget`'s screen is short: less than 600 logical pixels of free
// height, as at 200 % on 1920 x 1080 or 1600 x 1000. Windows there keep
// their lines close and let a page, not a table within it, scroll.
bool ShortScreen(const QWidget* widget);

// A label showing the product picture, `side` logical pixels square, sharp
// at any scaling.
QLabel* ProductPicture(QWidget* parent, int side, const char* objectName);

}  // namespace widgets
