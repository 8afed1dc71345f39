// The pictures: every one loads from the resources and renders without a
// warning; the sign pictures and the default are 200 x 200 and not blank;
// only an exact English sign name finds a picture.
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTranslator>
#include <QtTest>

#include <cstdlib>
#include <string_view>

#include "assets/Pictures.h"
#include "i18n/qt/Language.h"
#include "signs/LagnaInformation.h"

namespace {

const char* const kZodiac[] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                               "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// share of pixels that are neither transparent nor of the most common colour
double InkShare(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  QHash<QRgb, int> counts;
  int opaque = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (qAlpha(c) == 0) continue;
      ++opaque;
      ++counts[c];
    }
  if (opaque == 0) return 0;
  int most = 0;
  for (int n : std::as_const(counts)) most = std::max(most, n);
  return double(opaque - most) / (image.width() * image.height());
}

int DistinctColours(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
  return int(seen.size());
}

// The banner drawn with `words` at `scale` times its size, as shipped; a
// null image when none was.
QImage ShippedBanner(const QString& words, int scale) {
  const QSize size = QSize(assets::kBannerWidth, assets::kBannerHeight) * scale;
  for (QDirIterator it(QString::fromLatin1(assets::kBannerDrawings)); it.hasNext();) {
    QFile file(it.next());
    if (!file.open(QIODevice::ReadOnly)) continue;
    if (scale == 1 && file.fileName().endsWith(QLatin1String(".argb")) && file.readLine() == words.toUtf8() + '\n') {
      const QByteArray pixels = file.readAll().right(qsizetype{4} * size.width() * size.height());
      return QImage(reinterpret_cast<const uchar*>(pixels.constData()), size.width(), size.height(),
                    QImage::Format_ARGB32_Premultiplied)
          .copy();
    }
    QImageReader png(&file);
    if (scale == 2 && file.fileName().endsWith(QLatin1String("@2x.png")) &&
        png.text(QString::fromLatin1(assets::kBannerWordsKey)) == words)
      return png.read();
  }
  return {};
}

QByteArray Digest(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha1);
}

}  // namespace

class TestPictures : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // a picture that uses something Qt Svg cannot draw says so as a warning,
    // and so does Qt when lettering names a face without its script
    QTest::failOnWarning(QRegularExpression(".*"));
  }

  void everyResourceLoads_data() {
    QTest::addColumn<QString>("resource");
    for (const char* name : {"default", "product", "banner", "icon"})
      QTest::newRow(name) << QStringLiteral(":/pictures/%1.svg").arg(name);
    for (const char* sign : kZodiac) QTest::newRow(sign) << QStringLiteral(":/pictures/signs/%1.svg").arg(sign);
  }
  void everyResourceLoads() {
    QFETCH(QString, resource);
    assets::Render(resource, {8, 8});  // makes sure the resources are registered
    QFile file(resource);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(resource + " is not in the resources"));
    const QByteArray text = file.readAll();
    // within what Qt Svg draws (SVG Tiny 1.2) and needing nothing from outside
    for (const char* unsupported : {"<filter", "<mask", "<style", " style=", "<image", "xlink:href", "@import"})
      QVERIFY2(!text.contains(unsupported), unsupported);
    QVERIFY2(!QRegularExpression("font-family=\"[^\"]*,").match(QString::fromUtf8(text)).hasMatch(),
             "Qt Svg does not walk a list of font families");
    QSvgRenderer renderer(resource);
    QVERIFY(renderer.isValid());
    QVERIFY(!renderer.defaultSize().isEmpty());
    const QPixmap pixmap = assets::Render(resource, renderer.defaultSize());
    QVERIFY(!pixmap.isNull());
    QVERIFY2(InkShare(pixmap) > 0.02, "renders blank");
  }

  void signPicturesAre200Square_data() {
    QTest::addColumn<QString>("key");
    for (const char* sign : kZodiac) QTest::newRow(sign) << QString::fromLatin1(sign);
  }
  void signPicturesAre200Square() {
    QFETCH(QString, key);
    const QPixmap pixmap = assets::Sign(key);
    QVERIFY2(!pixmap.isNull(), qPrintable(key));
    QCOMPARE(pixmap.size(), QSize(200, 200));
    QCOMPARE(assets::kSignSize, 200);
    QVERIFY2(InkShare(pixmap) > 0.3, "mostly one colour");
    QVERIFY2(DistinctColours(pixmap) > 200, "too few colours for a drawing");
    // opaque to its corners' frame: the picture fills its box
    const QImage image = pixmap.toImage();
    QCOMPARE(qAlpha(image.pixel(100, 100)), 255);
    QCOMPARE(qAlpha(image.pixel(10, 100)), 255);
  }

  void signPicturesDifferFromEachOtherAndTheDefault() {
    QSet<QByteArray> seen{Digest(assets::Default())};
    for (const char* sign : kZodiac) {
      const QByteArray digest = Digest(assets::Sign(sign));
      QVERIFY2(!seen.contains(digest), sign);
      seen.insert(digest);
    }
  }

  void defaultPictureIs200Square() {
    const QPixmap pixmap = assets::Default();
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), QSize(200, 200));
    QVERIFY2(InkShare(pixmap) > 0.3, "mostly one colour");
  }

  void keysAreTheEnglishNamesInAlphabeticalOrder() {
    const QStringList keys = assets::SignKeys();
    QCOMPARE(keys.size(), 12);
    QStringList sorted = keys;
    sorted.sort(Qt::CaseSensitive);
    QCOMPARE(keys, sorted);
    // every sign of the table has its picture under its EnglishName
    for (const auto& row : signs::SignTable) {
      const QString name = QString::fromStdString(row.EnglishName);
      QVERIFY2(keys.contains(name), qPrintable(name));
      QVERIFY2(!assets::Sign(name).isNull(), qPrintable(name));
    }
  }

  void onlyAnExactKeyFindsAPicture_data() {
    QTest::addColumn<QString>("key");
    for (const char* key : {"aries", "Ari", "ARIES", "", "Aries ", " Leo", "Leo\n", "Pisc", "Mesha",
                            "default", "Capricorn.svg", "signs/Leo"})
      QTest::newRow(key[0] ? key : "empty") << QString::fromLatin1(key);
  }
  void onlyAnExactKeyFindsAPicture() {
    QFETCH(QString, key);
    QVERIFY(assets::Sign(key).isNull());
  }

  void productBannerAndIcon() {
    QCOMPARE(assets::Product().size(), QSize(96, 96));
    QCOMPARE(assets::Product(200).size(), QSize(200, 200));
    QVERIFY(InkShare(assets::Product(200)) > 0.3);

    const QSize banner(assets::kBannerWidth, assets::kBannerHeight);
    QCOMPARE(assets::Banner(banner).size(), banner);
    QVERIFY(InkShare(assets::Banner(banner)) > 0.3);
    // another shape keeps the banner's proportions, centred, transparent around it
    const QImage wide = assets::Banner(QSize(1280, 400)).toImage();
    QCOMPARE(qAlpha(wide.pixel(640, 5)), 0);
    QCOMPARE(qAlpha(wide.pixel(640, 200)), 255);

    const QIcon icon = assets::AppIcon();
    QVERIFY(!icon.isNull());
    for (int side : {16, 32, 256}) {
      const QPixmap pixmap = icon.pixmap(side, side);
      QCOMPARE(pixmap.size(), QSize(side, side));
      QVERIFY2(InkShare(pixmap) > 0.2, qPrintable(QString::number(side)));
    }
  }

  // The banner in each language and the icon's window sizes ship drawn
  // ahead of time; the drawings must still be the SVGs', and stand for them.
  void shippedDrawingsMatchTheirSources_data() {
    QTest::addColumn<QPixmap>("shipped");
    QTest::addColumn<QPixmap>("source");
    for (const language::Offered& offered : language::kOffered) {
      QTranslator words;  // none for English
      if (std::string_view(offered.code) != language::kOffered[0].code) {
        QVERIFY(words.load(QStringLiteral(":/translations/tarovel_%1.qm").arg(QLatin1String(offered.code))));
        QCoreApplication::installTranslator(&words);
      }
      for (int scale : {1, 2}) {
        const QSize size = QSize(assets::kBannerWidth, assets::kBannerHeight) * scale;
        const QImage shipped = ShippedBanner(assets::BannerWords(), scale);
        QVERIFY2(!shipped.isNull(), "run scripts/render-pictures.sh --banner");
        QCOMPARE(assets::Banner(size).toImage().convertToFormat(shipped.format()), shipped);  // what windows get
        QTest::addRow("banner %s x%d", offered.code, scale) << QPixmap::fromImage(shipped)
                                                            << assets::RenderBannerSvg(size);
      }
    }
    const QIcon icon = assets::AppIcon();
    for (int side : assets::kIconSides)
      QTest::addRow("icon %d", side) << icon.pixmap(side, side) << assets::RenderIconSvg({side, side});
  }
  void shippedDrawingsMatchTheirSources() {
    QFETCH(QPixmap, shipped);
    QFETCH(QPixmap, source);
    const QImage a = shipped.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(a.size(), b.size());
    qint64 difference = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
        difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                      std::abs(qAlpha(p) - qAlpha(q));
      }
    // Font rendering may differ slightly between machines; a stale drawing differs far more.
    const double mean = double(difference) / (4.0 * a.width() * a.height());
    QVERIFY2(mean < 4.0,
             qPrintable(QStringLiteral("mean difference %1; run scripts/render-pictures.sh --banner").arg(mean)));
  }

  // Showing a window hands the window manager every size the icon has drawn;
  // those must be the shipped ones, or each window shown renders the SVG.
  void theIconOffersItsShippedSizes() {
    QList<QSize> sides;
    for (int side : assets::kIconSides) sides.append(QSize(side, side));
    QCOMPARE(assets::AppIcon().availableSizes(), sides);
  }

  // In another language the lettering is the translator's (the banner too,
  // at the size it ships drawn at), in a face that has its script, and
  // English comes back as it was drawn.
  void theLetteringFollowsTheLanguage() {
    struct Words : QTranslator {
      mutable QStringList asked;
      QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "Pictures") != 0 || qstrcmp(source, "Tarovel Rorud Uvovaravi") == 0) return {};
        asked << QString::fromUtf8(source);
        return QStringLiteral("राशि");
      }
      bool isEmpty() const override { return false; }
    };
    QStringList resources = {QStringLiteral(":/pictures/default.svg")};
    for (const char* sign : kZodiac) resources << QStringLiteral(":/pictures/signs/%1.svg").arg(sign);
    const QSize banner(assets::kBannerWidth, assets::kBannerHeight);
    QList<QImage> english;
    for (const QString& resource : resources) english << assets::Render(resource, {200, 200}).toImage();
    const QImage englishBanner = assets::Banner(banner).toImage();

    Words words;
    QCoreApplication::installTranslator(&words);
    for (qsizetype i = 0; i < resources.size(); ++i)
      QVERIFY2(assets::Render(resources[i], {200, 200}).toImage() != english[i], qPrintable(resources[i]));
    QVERIFY(assets::Banner(banner).toImage() != englishBanner);
    QCoreApplication::removeTranslator(&words);
    QVERIFY(words.asked.contains(QStringLiteral("Pisces")) && words.asked.contains(QStringLiteral("Meena")));
    QVERIFY(words.asked.contains(QStringLiteral("Your Vedic ascendant, from the moment and place of birth")));

    for (qsizetype i = 0; i < resources.size(); ++i)
      QCOMPARE(assets::Render(resources[i], {200, 200}).toImage(), english[i]);
    QCOMPARE(assets::Banner(banner).toImage(), englishBanner);
  }

  void aMissingResourceGivesNoPicture() {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    QVERIFY(assets::Render(QStringLiteral(":/pictures/none.svg"), {200, 200}).isNull());
    QVERIFY(assets::Render(QStringLiteral(":/pictures/default.svg"), {0, 0}).isNull());
  }
};

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  TestPictures test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_pictures.moc"
