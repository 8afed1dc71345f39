// How the program's own controls present themselves to screen readers: a
// link label is a link that can be pressed, a promotion panel a group, not
// a window, and a read-only box read-only text, not an editable field.
#pragma once

namespace widgets {

// Registers the program's accessible interfaces with Qt; once is enough,
// more calls do nothing.
void InstallAccessibleInterfaces();

}  // namespace widgets
