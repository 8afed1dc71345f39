// Texts that can be read under whatever palette the desktop hands the
// program. A platform theme may set a dark palette's main colours and leave
// the rest (the quiet text, the links) as a light palette had them: dark grey
// on a dark window. The program mends such a palette where a text would be
// hard to read, and leaves a sound one alone.
#pragma once

#include <QColor>
#include <QPalette>

namespace widgets {

// The least contrast of a text against what is behind it (WCAG 2, AA for
// text of any size).
inline constexpr double kLeastContrast = 4.5;

// The WCAG 2 contrast ratio of `text` drawn over `background`, from 1 to 21;
// a text with some transparency is taken as blended over the background.
double Contrast(const QColor& text, const QColor& background);

// `palette` with every text colour of its active and inactive groups at
// least kLeastContrast against each colour it is drawn on; a colour short of
// that is moved towards white or black, no further than it needs (with a
// little to spare for the style's shading), its transparency taken away. A
// disabled text is meant to read as switched off and is left as it is.
QPalette Readable(const QPalette& palette);

// Makes the application's palette readable now, and again after each
// change to it (the desktop's theme switched while the program runs, a
// palette the program sets). Once is enough; a second call does nothing.
void KeepPaletteReadable();

}  // namespace widgets
