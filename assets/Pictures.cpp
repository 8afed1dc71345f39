#include "assets/Pictures.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <QSvgRenderer>

#include <utility>

#include "zodiac/Zodiac.h"

// The resources live in a static library: make sure the linker keeps them.
static void InitPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace assets {

namespace {
struct ResourceGuard {
  ResourceGuard() { InitPictureResources(); }
};
void EnsureResources() { static const ResourceGuard guard; }

const QStringList kSignKeys = [] {
  QStringList keys;
  for (int sign = 0; sign < zodiac::kSignCount; ++sign) {
    const std::string_view name = zodiac::Name(zodiac::SignAt(sign));
    keys << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  }
  keys.sort(Qt::CaseSensitive);
  return keys;
}();
}

namespace {

// The banner's line under the product's name (which stays as it is).
const char kBannerLine[] = QT_TRANSLATE_NOOP("Pictures", "Your Vedic ascendant, from the moment and place of birth");

// The words the pictures carry, for lupdate: a sign's name and, below it, its
// Sanskrit name; the default picture's two lines.
[[maybe_unused]] constexpr const char* kPictureWords[] = {
    QT_TRANSLATE_NOOP("Pictures", "Aries"), QT_TRANSLATE_NOOP("Pictures", "Taurus"),
    QT_TRANSLATE_NOOP("Pictures", "Gemini"), QT_TRANSLATE_NOOP("Pictures", "Cancer"),
    QT_TRANSLATE_NOOP("Pictures", "Leo"), QT_TRANSLATE_NOOP("Pictures", "Virgo"),
    QT_TRANSLATE_NOOP("Pictures", "Libra"), QT_TRANSLATE_NOOP("Pictures", "Scorpio"),
    QT_TRANSLATE_NOOP("Pictures", "Sagittarius"), QT_TRANSLATE_NOOP("Pictures", "Capricorn"),
    QT_TRANSLATE_NOOP("Pictures", "Aquarius"), QT_TRANSLATE_NOOP("Pictures", "Pisces"),
    //: The Sanskrit names under the signs' names. In a language that writes the signs' Sanskrit
    //: names itself, the sign's English name ("Aries") instead.
    QT_TRANSLATE_NOOP("Pictures", "Mesha"), QT_TRANSLATE_NOOP("Pictures", "Vrishabha"),
    QT_TRANSLATE_NOOP("Pictures", "Mithuna"), QT_TRANSLATE_NOOP("Pictures", "Kataka"),
    QT_TRANSLATE_NOOP("Pictures", "Simha"), QT_TRANSLATE_NOOP("Pictures", "Kanya"),
    QT_TRANSLATE_NOOP("Pictures", "Thula"), QT_TRANSLATE_NOOP("Pictures", "Vrischika"),
    QT_TRANSLATE_NOOP("Pictures", "Dhanus"), QT_TRANSLATE_NOOP("Pictures", "Makara"),
    QT_TRANSLATE_NOOP("Pictures", "Kumbha"), QT_TRANSLATE_NOOP("Pictures", "Meena"),
    QT_TRANSLATE_NOOP("Pictures", "Lagna"), QT_TRANSLATE_NOOP("Pictures", "the rising sign"),
};

// The SVG source with its lettering in the user's language; empty while
// every word is its written self (the source is then drawn as it is).
QByteArray Translated(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString svg = QString::fromUtf8(file.readAll());
  static const QRegularExpression kText(QStringLiteral("(<text[^>]*>)([^<]*)(</text>)"));
  bool changed = false;
  QString out;
  qsizetype from = 0;
  for (auto match = kText.globalMatch(svg); match.hasNext();) {
    const QRegularExpressionMatch text = match.next();
    const QString words = text.captured(2);
    const QString shown = QCoreApplication::translate("Pictures", words.toUtf8().constData());
    if (shown == words) continue;
    changed = true;
    // Lettering in another script takes the system's face for it: a named
    // face without that script would be tried first, and Qt says so.
    QString element = text.captured(1);
    element.replace(QStringLiteral("font-family=\"DejaVu Sans\""), QStringLiteral("font-family=\"sans-serif\""));
    out += svg.mid(from, text.capturedStart(1) - from) + element + shown.toHtmlEscaped();
    from = text.capturedEnd(2);
  }
  if (!changed) return {};
  out += svg.mid(from);
  return out.toUtf8();
}

}  // namespace

QPixmap Render(const QString& resource, const QSize& size) {
  EnsureResources();
  const QByteArray translated = Translated(resource);
  QSvgRenderer renderer;
  if (translated.isEmpty())
    renderer.load(resource);
  else
    renderer.load(translated);
  if (!renderer.isValid()) return {};
  if (size.isEmpty()) return {};
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  // fit the picture's own shape into the requested size, centred
  QSizeF fitted = renderer.viewBoxF().size();
  if (fitted.isEmpty()) fitted = renderer.defaultSize();
  fitted.scale(size, Qt::KeepAspectRatio);
  const QRectF target(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
  QPainter painter(&pixmap);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  renderer.render(&painter, target);
  return pixmap;
}

QStringList SignKeys() { return kSignKeys; }

namespace {

QPixmap AtRatio(const QString& resource, int side, qreal ratio) {
  const int pixels = qRound(side * ratio);
  QPixmap picture = Render(resource, {pixels, pixels});
  picture.setDevicePixelRatio(ratio);
  return picture;
}

}  // namespace

QPixmap Sign(const QString& key, int side, qreal ratio) {
  if (!kSignKeys.contains(key)) return {};  // exact and case-sensitive
  return AtRatio(QStringLiteral(":/pictures/signs/%1.svg").arg(key), side, ratio);
}

QPixmap Default(int side, qreal ratio) { return AtRatio(QStringLiteral(":/pictures/default.svg"), side, ratio); }

QPixmap Product(int side) { return Render(QStringLiteral(":/pictures/product.svg"), {side, side}); }

namespace {

// The banner drawn ahead of time at its own size with `words`, if one was:
// raw pixels, no decoding.
QPixmap DrawnBanner(const QString& words, const QSize& size) {
  const qsizetype pixels = qsizetype{4} * size.width() * size.height();
  for (QDirIterator it(QString::fromLatin1(kBannerDrawings), {QStringLiteral("*.argb")}); it.hasNext();) {
    const QResource raw(it.next());
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression) continue;
    const auto* data = reinterpret_cast<const char*>(raw.data());
    const qsizetype end = QByteArrayView(data, raw.size()).indexOf('\n');
    const qsizetype start = (end + 1 + 3) / 4 * 4;
    if (end < 0 || raw.size() != start + pixels || QString::fromUtf8(data, end) != words) continue;
    return QPixmap::fromImage(
        QImage(raw.data() + start, size.width(), size.height(), QImage::Format_ARGB32_Premultiplied));
  }
  return {};
}

// The banner drawn ahead of time at twice its size with `words`, if one was.
QPixmap DrawnBannerTwice(const QString& words, const QSize& size) {
  for (QDirIterator it(QString::fromLatin1(kBannerDrawings), {QStringLiteral("*@2x.png")}); it.hasNext();) {
    QImageReader reader(it.next());
    if (reader.text(QString::fromLatin1(kBannerWordsKey)) != words || reader.size() != size) continue;
    return QPixmap::fromImageReader(&reader);
  }
  return {};
}

}  // namespace

QString BannerWords() { return QCoreApplication::translate("Pictures", kBannerLine); }

QPixmap Banner(const QSize& size) {
  // The banner's lettering takes Qt Svg long to lay out (a fifth of a start
  // in Hindi), and the banner is the first thing the program draws: it ships
  // drawn, and the SVG is only rendered for other sizes or other words.
  EnsureResources();
  const QSize base(kBannerWidth, kBannerHeight);
  QPixmap drawn;
  if (size == base) drawn = DrawnBanner(BannerWords(), size);
  if (size == base * 2) drawn = DrawnBannerTwice(BannerWords(), size);
  return drawn.isNull() ? RenderBannerSvg(size) : drawn;
}

QPixmap RenderBannerSvg(const QSize& size) { return Render(QStringLiteral(":/pictures/banner.svg"), size); }

namespace {
// The icon: the sizes every shown window hands the window manager come drawn
// ahead of time, so that showing a window renders no SVG; any other size is
// drawn from the SVG when asked for.
class DrawnIconEngine final : public QIconEngine {
 public:
  explicit DrawnIconEngine(QList<QPixmap> drawn) : drawn_(std::move(drawn)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    for (const QPixmap& pixmap : std::as_const(drawn_))
      if (pixmap.size() == size) return pixmap;
    return RenderIconSvg(size);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const QPixmap& pixmap : std::as_const(drawn_)) sizes.append(pixmap.size());
    return sizes;
  }
  QIconEngine* clone() const override { return new DrawnIconEngine(drawn_); }

 private:
  QList<QPixmap> drawn_;
};
}  // namespace

QIcon AppIcon() {
  EnsureResources();
  QList<QPixmap> drawn;
  const QResource raw(QStringLiteral(":/pictures/icon.argb"));
  qsizetype bytes = 0;
  for (int side : kIconSides) bytes += qsizetype{4} * side * side;
  if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression && raw.size() == bytes) {
    const uchar* pixels = raw.data();
    for (int side : kIconSides) {
      drawn.append(QPixmap::fromImage(QImage(pixels, side, side, QImage::Format_ARGB32_Premultiplied)));
      pixels += qsizetype{4} * side * side;
    }
  }
  return QIcon(new DrawnIconEngine(std::move(drawn)));
}

QPixmap RenderIconSvg(const QSize& size) { return Render(QStringLiteral(":/pictures/icon.svg"), size); }

}  // namespace assets
