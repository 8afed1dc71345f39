#include "chart/view/ChartPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygonF>
#include <QStringList>

#include "i18n/Translate.h"

namespace chart {

namespace {

QPointF At(const QRectF& square, const Point& p) {
  return {square.left() + p.x * square.width(), square.top() + p.y * square.height()};
}

QPolygonF Outline(const QRectF& square, const std::vector<Point>& points) {
  QPolygonF polygon;
  for (const Point& p : points) polygon << At(square, p);
  return polygon;
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QRectF SquareIn(const QRectF& area) {
  const qreal side = std::min(area.width(), area.height());
  return {area.center().x() - side / 2, area.center().y() - side / 2, side, side};
}

// The South Indian mark of the ascendant's cell: a stroke across its top
// left corner, this far along each side (a fraction of the chart's side).
constexpr qreal kMarkReach = 0.07;

// A side of a convex place: what lies at least `margin` on its inner side
// is inside.
struct HalfPlane {
  QPointF a;
  QPointF inward;  // unit normal
  bool Holds(QPointF p, qreal margin) const {
    return (p.x() - a.x()) * inward.x() + (p.y() - a.y()) * inward.y() >= margin;
  }
};

HalfPlane Towards(QPointF a, QPointF b, QPointF inside) {
  const qreal length = std::hypot(b.x() - a.x(), b.y() - a.y());
  QPointF normal(-(b.y() - a.y()) / length, (b.x() - a.x()) / length);
  if ((inside.x() - a.x()) * normal.x() + (inside.y() - a.y()) * normal.y() < 0) normal = -normal;
  return {a, normal};
}

struct Room {
  std::vector<HalfPlane> sides;
  QRectF bounds;
  QPointF centre;
  qreal margin = 0;

  bool Holds(const QRectF& r) const {
    for (const HalfPlane& side : sides)
      for (const QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        if (!side.Holds(corner, margin)) return false;
    return true;
  }
};

Room RoomOf(const Chart& chart, const Place& place, const QRectF& square) {
  const QPolygonF outline = Outline(square, place.outline);
  Room room;
  room.centre = At(square, place.centre);
  room.bounds = outline.boundingRect();
  room.margin = std::max<qreal>(2, square.width() / 150);
  for (qsizetype i = 0; i < outline.size(); ++i)
    room.sides.push_back(Towards(outline[i], outline[(i + 1) % outline.size()], room.centre));
  if (chart.layout == Layout::SouthIndian && place.house == 1) {
    const QPointF corner = outline[0];
    const qreal reach = kMarkReach * square.width();
    room.sides.push_back(Towards(corner + QPointF(reach, 0), corner + QPointF(0, reach), room.centre));
  }
  return room;
}

struct Item {
  QString text;
  QColor colour;
  bool bold = false;
};

// How the lines of a block line up: a place narrowing to one side (a North
// Indian triangle pointing left or right) holds more with its lines against
// its wide side.
enum class Align { Centre, Left, Right };

// The items of a place, a header first (when there is one) and under it the
// rest in `columns` columns, the block centred on `centre`.
std::vector<QRectF> Arrange(const std::vector<qreal>& widths, bool header, qreal height, int columns, QPointF centre,
                            Align align) {
  const int bodies = static_cast<int>(widths.size()) - 1;
  const int rows = (bodies + columns - 1) / columns;
  const qreal gap = height * 0.4;
  qreal column = 0;
  for (int i = 1; i <= bodies; ++i) column = std::max(column, widths[static_cast<std::size_t>(i)]);
  const qreal grid = columns * column + (columns - 1) * gap;
  const qreal block = std::max(grid, widths[0]);
  const int headerRows = header ? 1 : 0;
  const qreal top = centre.y() - height * (headerRows + rows) / 2 - (header ? 0 : height);
  // A line of width w in a block as wide as `room`, centred on x.
  const auto left = [&](qreal w, qreal room, qreal x) {
    switch (align) {
      case Align::Left: return x - room / 2;
      case Align::Right: return x + room / 2 - w;
      case Align::Centre: break;
    }
    return x - w / 2;
  };
  std::vector<QRectF> rects{QRectF(left(widths[0], block, centre.x()), top, widths[0], height)};
  for (int i = 0; i < bodies; ++i) {
    const qreal w = widths[static_cast<std::size_t>(i) + 1];
    const int row = i / columns, col = i % columns;
    // Several columns each hold their lines against their left side.
    const qreal x = columns == 1 ? left(w, block, centre.x()) : centre.x() - grid / 2 + col * (column + gap);
    rects.emplace_back(x, top + height * (1 + row), w, height);  // under the header's row, kept or not
  }
  return rects;
}

// Where the place's texts go: the largest font, then the fewest columns,
// then the spot nearest the place's centre at which every text fits inside.
std::vector<LaidText> Fit(int index, const Room& room, const std::vector<Item>& items, bool header, QFont font,
                          int largest,
                          int smallest) {
  constexpr int kSpots = 9;  // a grid of candidate centres across the place
  std::vector<QPointF> spots;
  for (int i = 0; i < kSpots; ++i)
    for (int j = 0; j < kSpots; ++j)
      spots.emplace_back(room.bounds.left() + room.bounds.width() * (i + 0.5) / kSpots,
                         room.bounds.top() + room.bounds.height() * (j + 0.5) / kSpots);
  const auto distance = [&](QPointF p) { return std::hypot(p.x() - room.centre.x(), p.y() - room.centre.y()); };
  std::stable_sort(spots.begin(), spots.end(), [&](QPointF a, QPointF b) { return distance(a) < distance(b); });
  spots.insert(spots.begin(), room.centre);

  const int bodies = static_cast<int>(items.size()) - 1;
  const int mostColumns = std::clamp(bodies, 1, 3);
  const auto lay = [&](int size, int columns, QPointF centre, Align align) {
    QFont regular = font, bold = font;
    regular.setPixelSize(size);
    bold.setPixelSize(size);
    bold.setBold(true);
    std::vector<qreal> widths;
    for (const Item& item : items) widths.push_back(QFontMetricsF(item.bold ? bold : regular).horizontalAdvance(item.text));
    const qreal height = std::max(QFontMetricsF(regular).height(), QFontMetricsF(bold).height());
    const std::vector<QRectF> rects = Arrange(widths, header, height, columns, centre, align);
    std::vector<LaidText> laid;
    for (std::size_t i = header ? 0 : 1; i < items.size(); ++i)
      laid.push_back({index, items[i].text, rects[i], items[i].bold ? bold : regular, items[i].colour});
    return laid;
  };
  for (int size = largest; size >= smallest; --size)
    for (int columns = 1; columns <= mostColumns; ++columns)
      for (const Align align : {Align::Centre, Align::Left, Align::Right}) {
        // The sizes and widths do not depend on the spot: lay out once, then move it.
        std::vector<LaidText> laid = lay(size, columns, room.centre, align);
        for (const QPointF spot : spots) {
          const QPointF shift = spot - room.centre;
          bool fits = true;
          for (const LaidText& t : laid) fits = fits && room.Holds(t.rect.translated(shift));
          if (!fits) continue;
          for (LaidText& t : laid) t.rect.translate(shift);
          return laid;
        }
      }
  // Nothing fits (a chart drawn very small): the smallest font, as narrow a
  // block as the columns allow, at the centre.
  return lay(smallest, mostColumns, room.centre, Align::Centre);
}

// The number of a North Indian house near its inner corner (the chart's
// centre for a diamond), as far in as it fits; `room` then keeps the bodies
// beyond it.
LaidText Number(int index, Room& room, const Item& item, const QFont& font, const QRectF& square) {
  const QPointF middle = square.center();
  QPointF inner = middle;
  qreal nearest = std::numeric_limits<qreal>::max();
  for (const HalfPlane& side : room.sides) {
    const qreal d = std::hypot(side.a.x() - middle.x(), side.a.y() - middle.y());
    if (d < nearest) nearest = d, inner = side.a;
  }
  const QPointF towards = room.centre - inner;
  const qreal length = std::hypot(towards.x(), towards.y());
  const QPointF dir = towards / length;
  const QFontMetricsF metrics(font);
  const QSizeF size(metrics.horizontalAdvance(item.text), metrics.height());
  QRectF rect(room.centre - QPointF(size.width() / 2, size.height() / 2), size);
  for (qreal k = 0; k <= 2 * length; k += 1) {
    const QRectF at(inner + dir * k - QPointF(size.width() / 2, size.height() / 2), size);
    if (room.Holds(at)) {
      rect = at;
      break;
    }
  }
  qreal beyond = 0;
  for (const QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
    beyond = std::max(beyond, QPointF::dotProduct(corner - inner, dir));
  room.sides.push_back({inner + dir * (beyond + size.height() * 0.2 - room.margin), dir});
  return {index, item.text, rect, font, item.colour};
}

}  // namespace

Colours FromPalette(const QPalette& palette) {
  Colours c;
  c.background = palette.color(QPalette::Base);
  c.lines = palette.color(QPalette::Text);
  c.signs = palette.color(QPalette::PlaceholderText);
  c.bodies = palette.color(QPalette::Text);
  c.ascendant = palette.color(QPalette::Link);
  return c;
}

Colours ForPaper() {
  return {QColor(Qt::white), QColor(Qt::black), QColor(96, 96, 96), QColor(Qt::black), QColor(128, 0, 128)};
}

std::vector<LaidText> LayOutTexts(const Chart& chart, const QRectF& area, const Colours& colours,
                                  const QFont& font) {
  const QRectF square = SquareIn(area);
  const qreal side = square.width();
  std::vector<LaidText> all;
  if (side <= 0) return all;
  const bool south = chart.layout == Layout::SouthIndian;
  const int largest = std::max(6, static_cast<int>(side / (south ? 22 : 24)));
  const int smallest = std::min(largest, std::max(6, static_cast<int>(largest * 0.5)));
  for (int index = 0; index < zodiac::kSignCount; ++index) {
    const Place& place = chart.places[static_cast<std::size_t>(index)];
    std::vector<Item> items{
        {south ? Text(i18n::Tr("Sign", zodiac::Name(place.sign))) : QString::number(place.signNumber), colours.signs,
         false}};
    for (const Body& body : place.bodies)
      items.push_back({Text(Label(body)), body.IsAscendant() ? colours.ascendant : colours.bodies, true});
    const Room room = RoomOf(chart, place, square);
    std::vector<LaidText> laid = Fit(index, room, items, true, font, largest, smallest);
    if (!south) {
      // The North Indian house's number by its inner corner and the bodies
      // beyond it, as such charts have it, unless that leaves the bodies
      // smaller than under the number.
      QFont small = font;
      small.setPixelSize(std::max(6, largest * 4 / 5));
      Room beyond = room;
      const LaidText number = Number(index, beyond, items.front(), small, square);
      std::vector<LaidText> bodies =
          items.size() > 1 ? Fit(index, beyond, items, false, font, largest, smallest) : std::vector<LaidText>{};
      if (bodies.empty() || bodies.front().font.pixelSize() >= laid.back().font.pixelSize()) {
        laid = std::move(bodies);
        laid.insert(laid.begin(), number);
      }
    }
    all.insert(all.end(), laid.begin(), laid.end());
  }
  return all;
}

std::optional<LaidText> LayOutTitle(const Chart& chart, const QRectF& area, const Colours& colours,
                                    const QFont& font) {
  const QRectF square = SquareIn(area);
  if (chart.layout != Layout::SouthIndian || square.width() <= 0) return std::nullopt;
  const QRectF box(At(square, chart.titleBox[0]), At(square, chart.titleBox[2]));
  const QString text = Text(Title(chart));
  QFont title = font;
  title.setBold(true);
  // As large as the rasi's title, smaller where a varga's longer name
  // would not fit the box.
  for (int size = std::max(8, static_cast<int>(square.width() / 12)); size >= 6; --size) {
    title.setPixelSize(size);
    if (QFontMetricsF(title).horizontalAdvance(text) <= box.width() * 0.9) break;
  }
  return LaidText{-1, text, box, title, colours.signs};
}

void Paint(QPainter& painter, const QRectF& area, const Chart& chart, const Colours& colours,
           const QFont& baseFont) {
  const QRectF square = SquareIn(area);
  const qreal side = square.width();
  if (side <= 0) return;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (colours.background.alpha() > 0) painter.fillRect(square, colours.background);

  QPen pen(colours.lines, std::max<qreal>(1, side / 220));
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const Place& place : chart.places) painter.drawPolygon(Outline(square, place.outline));

  const bool south = chart.layout == Layout::SouthIndian;
  for (const LaidText& text : LayOutTexts(chart, area, colours, baseFont)) {
    painter.setFont(text.font);
    painter.setPen(text.colour);
    painter.drawText(text.rect, Qt::AlignCenter | Qt::TextDontClip, text.text);
  }
  for (const Place& place : chart.places) {
    if (south && place.house == 1) {
      // The South Indian mark of the ascendant's cell: a stroke across its corner.
      const QPointF corner = At(square, place.outline[0]);
      QPen mark(colours.ascendant, pen.widthF() * 1.5);
      painter.setPen(mark);
      painter.drawLine(corner + QPointF(side * kMarkReach, 0), corner + QPointF(0, side * kMarkReach));
    }
  }

  if (const std::optional<LaidText> title = LayOutTitle(chart, area, colours, baseFont)) {
    painter.setFont(title->font);
    painter.setPen(title->colour);
    painter.drawText(title->rect, Qt::AlignCenter, title->text);
  }
  painter.restore();
}

QImage Render(const Chart& chart, int side, int dotsPerInch, const Colours& colours, const QFont& font) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  const int dotsPerMetre = static_cast<int>(dotsPerInch / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(colours.background.alpha() > 0 ? colours.background : QColor(Qt::transparent));
  QPainter painter(&image);
  Paint(painter, QRectF(0, 0, side, side), chart, colours, font);
  return image;
}

}  // namespace chart
