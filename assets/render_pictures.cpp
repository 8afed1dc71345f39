// Draws every picture of the program onto one PNG sheet, so that the artwork
// can be looked at as a whole: the twelve signs, the default picture, the
// product picture, the banner and the icon at its small sizes.
//   tarovel-render-pictures OUT.png          the whole set at its own sizes
//   tarovel-render-pictures OUT.png large    the signs and the default, twice as large
//   tarovel-render-pictures --banner DIR     the banner and icon drawings the program ships, into DIR
//                                            (the banner in each language, under DIR/banners)
//   tarovel-render-pictures --icon SIDE OUT.png  the application icon at SIDE pixels (the
//                                            theme's PNG sizes, made when installing)
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/Pictures.h"
#include "i18n/qt/Language.h"
#include "zodiac/Zodiac.h"

namespace {

// "Aries" for 0.
QLatin1String SignName(int sign) {
  const std::string_view name = zodiac::Name(zodiac::SignAt(sign));
  return QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

// the twelve signs and the default at 400 x 400, for the details
bool SaveLarge(const char* path) {
  constexpr int kSide = 2 * assets::kSignSize;
  QImage sheet(4 * kSide, 4 * kSide, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(0xd8, 0xd8, 0xd8));
  QPainter p(&sheet);
  for (int i = 0; i < 12; ++i)
    p.drawPixmap((i % 4) * kSide, (i / 4) * kSide,
                 assets::Render(QStringLiteral(":/pictures/signs/%1.svg").arg(SignName(i)),
                                {kSide, kSide}));
  p.drawPixmap(0, 3 * kSide, assets::Render(QStringLiteral(":/pictures/default.svg"), {kSide, kSide}));
  p.drawPixmap(kSide, 3 * kSide, assets::Product(kSide));
  p.end();
  return sheet.save(QString::fromLocal8Bit(path));
}

void WriteRaw(QFile& raw, const QPixmap& drawn) {
  const QImage pixels = drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < pixels.height(); ++y)
    raw.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), qint64{4} * pixels.width());
}

// The banner in the language in use, as kBannerDrawings holds it: <code>.argb
// (its words, a line feed, zeros up to a multiple of four, the raw pixels)
// and <code>@2x.png (its words as a text of the PNG).
bool SaveBanner(const QString& folder, const QString& code) {
  const QSize base(assets::kBannerWidth, assets::kBannerHeight);
  const QByteArray words = assets::BannerWords().toUtf8() + '\n';
  QFile raw(folder + QLatin1Char('/') + code + QStringLiteral(".argb"));
  if (!raw.open(QIODevice::WriteOnly) || raw.write(words) != words.size() ||
      raw.write(QByteArray((4 - words.size() % 4) % 4, '\0')) < 0)
    return false;
  WriteRaw(raw, assets::RenderBannerSvg(base));
  QImageWriter twice(folder + QLatin1Char('/') + code + QStringLiteral("@2x.png"));
  twice.setText(QString::fromLatin1(assets::kBannerWordsKey), assets::BannerWords());
  return raw.flush() && twice.write(assets::RenderBannerSvg(base * 2).toImage());
}

// the banner in every language under banners/, and icon.argb (raw
// premultiplied ARGB32 pixels, read at every start without decoding), drawn
// from their SVGs
bool SaveStartUpDrawings(const QString& folder) {
  const QString banners = folder + QStringLiteral("/banners");
  if (!QDir(folder).mkpath(QStringLiteral("banners"))) return false;
  for (const language::Offered& offered : language::kOffered) {
    const QString code = QString::fromLatin1(offered.code);
    QTranslator words;  // none for English, whose words are the SVG's own
    if (code != QLatin1String(language::kOffered[0].code) &&
        !(words.load(QStringLiteral(":/translations/tarovel_") + code + QStringLiteral(".qm")) &&
          QCoreApplication::installTranslator(&words)))
      return false;
    if (!SaveBanner(banners, code)) return false;
  }
  QFile icon(folder + QStringLiteral("/icon.argb"));
  if (!icon.open(QIODevice::WriteOnly)) return false;
  for (int side : assets::kIconSides) WriteRaw(icon, assets::RenderIconSvg({side, side}));
  return icon.flush();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--icon") == 0) {
    QGuiApplication app(argc, argv);
    const int side = std::atoi(argv[2]);
    if (side <= 0) return 2;
    return assets::RenderIconSvg({side, side}).save(QString::fromLocal8Bit(argv[3]))
               ? 0
               : 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "--banner") == 0) {
    QGuiApplication app(argc, argv);
    return SaveStartUpDrawings(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  }
  if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "large") != 0)) {
    std::fprintf(stderr, "usage: %s OUT.png [large]\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  if (argc == 3) return SaveLarge(argv[1]) ? 0 : 1;

  constexpr int kGap = 12;
  constexpr int kSide = assets::kSignSize;
  const QSize banner(assets::kBannerWidth, assets::kBannerHeight);
  const int width = 6 * (kSide + kGap) + kGap;
  const int height = 2 * (kSide + kGap) + (kSide + kGap) + 2 * (banner.height() + kGap) + 110;
  QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(0xd8, 0xd8, 0xd8));
  QPainter p(&sheet);
  p.setFont(QFont("DejaVu Sans", 9));

  // the signs in zodiac order, not in the image list's alphabetical order
  for (int i = 0; i < 12; ++i)
    p.drawPixmap(kGap + (i % 6) * (kSide + kGap), kGap + (i / 6) * (kSide + kGap), assets::Sign(SignName(i)));

  int y = kGap + 2 * (kSide + kGap);
  int x = kGap;
  p.drawPixmap(x, y, assets::Default());
  x += kSide + kGap;
  p.drawPixmap(x, y, assets::Product(kSide));
  x += kSide + kGap;
  p.drawPixmap(x, y, assets::Product(96));
  p.drawPixmap(x + 100, y, assets::Product(64));
  p.drawPixmap(x + 100, y + 70, assets::Product(48));
  x += kSide + kGap;
  // the icon as a window title bar and a file list would show it
  for (int side : {16, 24, 32, 48, 64}) {
    p.drawPixmap(x, y, assets::AppIcon().pixmap(side, side));
    p.drawText(x, y + side + 12, QString::number(side));
    x += side + kGap;
  }
  x = kGap + 3 * (kSide + kGap);
  p.drawPixmap(x + 100, y + 70, assets::AppIcon().pixmap(128, 128));
  // a few signs at half size
  p.drawPixmap(x + 250, y, assets::Render(":/pictures/signs/Capricorn.svg", {100, 100}));
  p.drawPixmap(x + 250, y + 100, assets::Render(":/pictures/signs/Virgo.svg", {100, 100}));

  y += kSide + kGap;
  p.drawPixmap(kGap, y, assets::Banner(banner));
  p.drawPixmap(kGap + banner.width() + kGap, y, assets::Banner(banner * 0.75));
  y += banner.height() + kGap;
  p.drawPixmap(kGap, y, assets::Banner(QSize(960, 165)));
  p.end();

  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
