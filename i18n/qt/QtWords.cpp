// Qt's own words that the program shows, for languages Qt has no
// translations of (there is no qtbase_hi): marked here so that lupdate keeps
// them in our translation files, whose translator Qt asks first.
#include <QtGlobal>

namespace language {
namespace {

[[maybe_unused]] constexpr const char* kQtWords[] = {
    // The layout direction: "LTR" or "RTL" in each translation; Qt reads it.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION"),
    // The standard buttons of the message boxes and dialogs.
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    // The tab bar's scroll buttons, named for screen readers.
    QT_TRANSLATE_NOOP("QTabBar", "Scroll Left"),
    QT_TRANSLATE_NOOP("QTabBar", "Scroll Right"),
};

}  // namespace
}  // namespace language
