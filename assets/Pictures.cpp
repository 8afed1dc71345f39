#include "assets/Pictures.h"

#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <utility>

// The resources live in a static library: make sure the linker keeps them.
static void InitPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace pictures {

namespace {
struct ResourceGuard {
  ResourceGuard() { InitPictureResources(); }
};
void EnsureResources() { static const ResourceGuard guard; }

const QStringList kSignKeys = {"Aquarius", "Aries",   "Cancer",      "Capricorn", "Gemini", "Leo",
                               "Libra",    "Pisces",  "Sagittarius", "Scorpio",   "Taurus", "Virgo"};
}

QPixmap Render(const QString& resource, const QSize& size) {
  EnsureResources();
  QSvgRenderer renderer(resource);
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

QPixmap Banner(const QSize& size) {
  // The banner's lettering takes Qt Svg long to lay out, and the banner is
  // the first thing the program draws: it ships drawn at one and two times
  // its size (scripts/render-pictures.sh --banner) and the SVG is only
  // rendered for other sizes.
  EnsureResources();
  const QSize base(kBannerWidth, kBannerHeight);
  if (size == base) {
    // At its own size it is stored as raw pixels: no decoding at start-up.
    const QResource raw(QStringLiteral(":/pictures/banner.argb"));
    const qsizetype bytes = qsizetype{4} * size.width() * size.height();
    if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression && raw.size() == bytes) {
      const QImage pixels(raw.data(), size.width(), size.height(), QImage::Format_ARGB32_Premultiplied);
      return QPixmap::fromImage(pixels);
    }
  }
  if (size == base * 2) {
    QPixmap drawn(QStringLiteral(":/pictures/banner@2x.png"));
    if (drawn.size() == size) return drawn;
  }
  return RenderBannerSvg(size);
}

QPixmap RenderBannerSvg(const QSize& size) { return Render(QStringLiteral(":/pictures/banner.svg"), size); }

QIcon AppIcon() {
  // Qt's SVG icon engine draws each size when it is first asked for.
  EnsureResources();
  return QIcon(QStringLiteral(":/pictures/icon.svg"));
}

}  // namespace pictures
