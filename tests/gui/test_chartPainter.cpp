// The chart's painter: crowded places stay readable. Where many bodies share
// a sign, every text lies inside its place and no two overlap, in both
// layouts and at the sizes the window and the report draw it.
#include <QApplication>
#include <QFontDatabase>
#include <QPolygonF>
#include <QtTest>

#include "chart/Chart.h"
#include "chart/view/ChartPainter.h"
#include "MadePositions.h"

Q_DECLARE_METATYPE(chart::Layout)

class TestChartPainter : public QObject {
  Q_OBJECT

 private slots:
  void crowdedPlacesStayReadable_data();
  void crowdedPlacesStayReadable();
};

void TestChartPainter::crowdedPlacesStayReadable_data() {
  QTest::addColumn<chart::Layout>("layout");
  QTest::addColumn<double>("ascendant");
  QTest::addColumn<int>("crowdedSign");
  QTest::addColumn<int>("side");

  // Six bodies in one sign: the ascendant with Su Ma Me Ju Ve in Aries (the
  // South Indian cell with its corner mark, the North Indian top diamond),
  // or Su Ma Me Ju Ve Sa in Taurus with the ascendant in Aries (a North
  // Indian triangle). Sides: the smallest the window draws, and 150 % and
  // 200 % of it.
  for (const int side : {280, 420, 560}) {
    const QByteArray at = " at " + QByteArray::number(side);
    QTest::newRow("South, the ascendant's cell" + at) << chart::Layout::SouthIndian << 10.0 << 0 << side;
    QTest::newRow("South, a plain cell" + at) << chart::Layout::SouthIndian << 10.0 << 1 << side;
    QTest::newRow("North, the top diamond" + at) << chart::Layout::NorthIndian << 10.0 << 0 << side;
    QTest::newRow("North, a triangle" + at) << chart::Layout::NorthIndian << 10.0 << 1 << side;
    QTest::newRow("North, a side diamond" + at) << chart::Layout::NorthIndian << 280.0 << 1 << side;
  }
}

void TestChartPainter::crowdedPlacesStayReadable() {
  QFETCH(chart::Layout, layout);
  QFETCH(double, ascendant);
  QFETCH(int, crowdedSign);
  QFETCH(int, side);

  const double base = 30.0 * crowdedSign;
  // The Moon and the nodes elsewhere; Saturn in the crowd only when the
  // ascendant is not.
  const bool ascendantThere = zodiac::SignOf(ascendant) == zodiac::SignAt(crowdedSign);
  const planets::Positions p = support::MadePositions(
      ascendant,
      {base + 1.5, 200.0, base + 8.25, base + 12.5, base + 19.75, base + 27.0, ascendantThere ? 250.0 : base + 29.9,
       100.0, 280.0},
      {planets::Graha::Mercury, planets::Graha::Saturn});
  const chart::Chart c = chart::Describe(layout, p);
  int crowded = -1;
  for (int i = 0; i < zodiac::kSignCount; ++i)
    if (c.places[static_cast<std::size_t>(i)].sign == zodiac::SignAt(crowdedSign)) crowded = i;
  QCOMPARE(c.places[static_cast<std::size_t>(crowded)].bodies.size(), std::size_t{6});

  const QRectF area(0, 0, side, side);
  const std::vector<chart::LaidText> texts =
      chart::LayOutTexts(c, area, chart::ForPaper(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));

  int inCrowd = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const chart::LaidText& t = texts[i];
    const chart::Place& place = c.places[static_cast<std::size_t>(t.place)];
    QPolygonF outline;
    for (const chart::Point& q : place.outline) outline << QPointF(q.x * side, q.y * side);
    for (const QPointF corner : {t.rect.topLeft(), t.rect.topRight(), t.rect.bottomLeft(), t.rect.bottomRight()})
      QVERIFY2(outline.containsPoint(corner, Qt::OddEvenFill),
               qPrintable(QStringLiteral("\"%1\" leaves its place").arg(t.text)));
    QVERIFY2(t.font.pixelSize() >= 6, qPrintable(t.text));
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const QRectF both = t.rect.intersected(texts[j].rect);
      QVERIFY2(both.width() <= 1e-6 || both.height() <= 1e-6,
               qPrintable(QStringLiteral("\"%1\" overlaps \"%2\"").arg(t.text, texts[j].text)));
    }
    if (t.place == crowded) ++inCrowd;
  }
  QCOMPARE(inCrowd, 7);  // the sign and its six bodies
}

QTEST_MAIN(TestChartPainter)
#include "test_chartPainter.moc"
