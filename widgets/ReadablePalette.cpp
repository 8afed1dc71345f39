#include "widgets/ReadablePalette.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace widgets {

namespace {

// What a mended colour aims at: a little over the least, since a style
// shades what it draws (a button's gradient) away from the palette's colour.
constexpr double kMendedContrast = kLeastContrast + 0.5;

// Relative luminance of an sRGB colour (WCAG 2); the channels' linear
// values worked out once (the palette is judged at every start).
double Luminance(const QColor& colour) {
  static const auto linear = [] {
    std::array<double, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
      const double c = static_cast<double>(i) / 255.0;
      table[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
  }();
  const auto at = [](int channel) { return linear[static_cast<std::size_t>(channel)]; };
  return 0.2126 * at(colour.red()) + 0.7152 * at(colour.green()) + 0.0722 * at(colour.blue());
}

// `top`, with its transparency, painted over the opaque `under`.
QColor Over(const QColor& top, const QColor& under) {
  const double a = top.alphaF();
  const auto channel = [a](int t, int u) { return static_cast<int>(std::lround(a * t + (1 - a) * u)); };
  return {channel(top.red(), under.red()), channel(top.green(), under.green()), channel(top.blue(), under.blue())};
}

// The opaque colour a fraction `t` of the way from `from` to `to`.
QColor Mix(const QColor& from, const QColor& to, double t) {
  const auto channel = [t](int f, int e) { return static_cast<int>(std::lround(f + (e - f) * t)); };
  return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

double Least(const QColor& text, std::span<const QColor> behind) {
  double least = 21;
  for (const QColor& colour : behind) least = std::min(least, Contrast(text, colour));
  return least;
}

QColor ReadableOver(const QColor& text, std::span<const QColor> behind) {
  if (Least(text, behind) >= kLeastContrast) return text;
  const QColor white(Qt::white), black(Qt::black);
  const QColor end = Least(white, behind) >= Least(black, behind) ? white : black;
  // Backgrounds too far apart for any colour (a light button on a dark
  // window): the better of the two.
  if (Least(end, behind) < kMendedContrast) return Least(end, behind) > Least(text, behind) ? end : text;
  const QColor start = Over(text, behind.front());
  // The contrast grows the nearer the colour comes to `end`: halve the way
  // to the nearest colour that reads.
  double fails = 0, reads = 1;
  for (int step = 0; step < 10; ++step) {  // finer than a channel's 1/255
    const double t = (fails + reads) / 2;
    (Least(Mix(start, end, t), behind) >= kMendedContrast ? reads : fails) = t;
  }
  return Mix(start, end, reads);
}

// Each text colour of a palette and what it is drawn on; a text of a
// window may also stand on a panel, which a style paints a shade lighter
// than its buttons (Fusion's tab pages).
constexpr struct {
  QPalette::ColorRole text;
  QPalette::ColorRole behind[2];
  bool onPanels;
} kTexts[] = {
    {QPalette::WindowText, {QPalette::Window, QPalette::Window}, true},
    {QPalette::Text, {QPalette::Base, QPalette::AlternateBase}, false},
    {QPalette::ButtonText, {QPalette::Button, QPalette::Button}, false},
    // a quiet caption on a window, a hint in a box, a chart's sign names
    {QPalette::PlaceholderText, {QPalette::Base, QPalette::Window}, true},
    {QPalette::Link, {QPalette::Base, QPalette::Window}, true},
    {QPalette::LinkVisited, {QPalette::Base, QPalette::Window}, true},
    {QPalette::HighlightedText, {QPalette::Highlight, QPalette::Highlight}, false},
    {QPalette::ToolTipText, {QPalette::ToolTipBase, QPalette::ToolTipBase}, false},
};
constexpr int kPanelShade = 130;  // QColor::lighter's percentage

// Mends the application's palette each time it changes.
class PaletteKeeper final : public QObject {
 public:
  static constexpr char kName[] = "readablePaletteKeeper";

  explicit PaletteKeeper(QCoreApplication* app) : QObject(app) {
    setObjectName(QString::fromLatin1(kName));
    app->installEventFilter(this);
  }

  void Mend() {
    if (mending_) return;
    const QPalette now = QApplication::palette();
    const QPalette readable = Readable(now);
    if (readable == now) return;
    const QScopedValueRollback<bool> once(mending_, true);
    QApplication::setPalette(readable);
  }

 protected:
  // A filter on the application sees every object's events: the type is
  // looked at first.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ApplicationPaletteChange && watched == parent()) Mend();
    return false;
  }

 private:
  bool mending_ = false;
};

}  // namespace

double Contrast(const QColor& text, const QColor& background) {
  const QColor under = background.toRgb();
  const double a = Luminance(Over(text.toRgb(), QColor(under.red(), under.green(), under.blue())));
  const double b = Luminance(under);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QPalette Readable(const QPalette& palette) {
  QPalette readable = palette;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    for (const auto& [text, roles, onPanels] : kTexts) {
      const QColor behind[] = {palette.color(group, roles[0]), palette.color(group, roles[1]),
                               onPanels ? palette.color(group, QPalette::Button).lighter(kPanelShade)
                                        : palette.color(group, roles[0])};
      const QColor now = palette.color(group, text);
      const QColor mended = ReadableOver(now, behind);
      if (mended != now) readable.setColor(group, text, mended);
    }
  return readable;
}

void KeepPaletteReadable() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  auto* keeper = dynamic_cast<PaletteKeeper*>(
      app->findChild<QObject*>(QString::fromLatin1(PaletteKeeper::kName), Qt::FindDirectChildrenOnly));
  if (keeper) return;
  (new PaletteKeeper(app))->Mend();
}

}  // namespace widgets
