#include "platform/PdfPages.h"

#include <algorithm>
#include <memory>

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

namespace platform {

namespace {

// A4 in points, and Qt's printing margin of 2 cm.
constexpr double kPageWidth = 595.276;
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 2 / 2.54 * 72;
constexpr double kBodyWidth = kPageWidth - 2 * kMargin;
constexpr double kBodyBottom = kPageHeight - kMargin;

template <typename T, void (*Free)(T*)>
struct Freed {
  void operator()(T* p) const { Free(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, Freed<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Freed<cairo_t, cairo_destroy>>;
using Layout = std::unique_ptr<PangoLayout, Freed<void, g_object_unref>>;
using Font = std::unique_ptr<PangoFontDescription, Freed<PangoFontDescription, pango_font_description_free>>;
using Attributes = std::unique_ptr<PangoAttrList, Freed<PangoAttrList, pango_attr_list_unref>>;
using Tabs = std::unique_ptr<PangoTabArray, Freed<PangoTabArray, pango_tab_array_free>>;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<QByteArray*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The document's units are the screen's pixels; the page's are points.
double PointsPerUnit() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return 72.0 / (screen ? screen->logicalDotsPerInchY() : 96.0);
}

// The face Qt drew the Latin text in, so both print alike; Pango finds the
// Devanagari face the way Qt does, through fontconfig.
Font FontOf(const QFont& font) {
  Font description(pango_font_description_new());
  pango_font_description_set_family(description.get(), QFontInfo(font).family().toUtf8().constData());
  pango_font_description_set_size(description.get(), static_cast<int>(font.pointSizeF() * PANGO_SCALE));
  pango_font_description_set_weight(description.get(), font.bold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description.get(), font.italic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return description;
}

// One page after another, each numbered at its foot as Qt numbers them.
class Pages {
 public:
  Pages(cairo_t* cairo, PangoContext* pango, const QFont& numberFont)
      : cairo_(cairo), pango_(pango), numberFont_(FontOf(numberFont)) {}

  // Room for `height` points on this page, or a new page.
  void Make(double height) {
    if (y_ + height > kBodyBottom && used_) Next();
    used_ = true;
  }
  // A blank line goes where there is room; one at a page's top is left out,
  // so that no page holds nothing but blank lines and its number.
  bool MakeBlank(double height) {
    if (!used_ || y_ + height > kBodyBottom) return false;
    y_ += height;
    return true;
  }
  void Next() {
    if (!used_) return;  // a page with nothing on it is never left behind
    Finish();
    cairo_show_page(cairo_);
    ++number_;
    y_ = kMargin;
    used_ = false;
  }
  void Finish() {
    Layout layout(pango_layout_new(pango_));
    pango_layout_set_font_description(layout.get(), numberFont_.get());
    pango_layout_set_text(layout.get(), QByteArray::number(number_).constData(), -1);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    cairo_set_source_rgb(cairo_, 0, 0, 0);
    cairo_move_to(cairo_, kMargin + kBodyWidth - double(logical.width) / PANGO_SCALE, kBodyBottom + 5);
    pango_cairo_show_layout(cairo_, layout.get());
  }
  double& y() { return y_; }

 private:
  cairo_t* cairo_;
  PangoContext* pango_;
  Font numberFont_;
  int number_ = 1;
  double y_ = kMargin;
  bool used_ = false;
};

// The block's pictures, each on its own line at its size, centred or not.
bool DrawPictures(cairo_t* cairo, Pages& pages, const QTextDocument& document, const QTextBlock& block) {
  bool any = false;
  const double scale = PointsPerUnit();
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (!fragment.charFormat().isImageFormat()) continue;
    any = true;
    const QTextImageFormat format = fragment.charFormat().toImageFormat();
    QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    if (image.isNull()) continue;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);  // Cairo's ARGB32, word for word
    const double width = (format.width() > 0 ? format.width() : image.width()) * scale;
    const double height = (format.height() > 0 ? format.height() : image.height()) * scale;
    pages.Make(height);
    const double left = kMargin + (block.blockFormat().alignment() & Qt::AlignHCenter ? (kBodyWidth - width) / 2 : 0);
    Surface picture(cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(),
                                                        image.height(), static_cast<int>(image.bytesPerLine())));
    cairo_save(cairo);
    cairo_translate(cairo, left, pages.y());
    cairo_scale(cairo, width / image.width(), height / image.height());
    cairo_set_source_surface(cairo, picture.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    cairo_paint(cairo);
    cairo_restore(cairo);
    pages.y() += height;
  }
  return any;
}

// The block's text laid out by Pango: its fragments' fonts and colours, its
// tab positions, its alignment; line by line onto the pages, or all on one
// page when its lines must not break.
void DrawText(cairo_t* cairo, PangoContext* pango, Pages& pages, const QTextBlock& block) {
  const QString characters = WithControlPictures(block.text());  // as long as the block's text, unit for unit
  const QByteArray text = characters.toUtf8();
  const auto at = [&](int position) { return static_cast<int>(characters.left(position).toUtf8().size()); };
  Attributes attributes(pango_attr_list_new());
  // Colour and underline from the format, whether the document's own or laid
  // over it (the links the box shows, which print so too).
  const auto look = [&](const QTextCharFormat& format, int start, int end, bool over) {
    const auto put = over ? pango_attr_list_change : pango_attr_list_insert;
    if (format.foreground().style() != Qt::NoBrush || !over) {
      const QColor colour = format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color();
      PangoAttribute* attribute =
          pango_attr_foreground_new(static_cast<guint16>(colour.red() * 257), static_cast<guint16>(colour.green() * 257),
                                    static_cast<guint16>(colour.blue() * 257));
      attribute->start_index = static_cast<guint>(start);
      attribute->end_index = static_cast<guint>(end);
      put(attributes.get(), attribute);
    }
    if (format.fontUnderline()) {
      PangoAttribute* attribute = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
      attribute->start_index = static_cast<guint>(start);
      attribute->end_index = static_cast<guint>(end);
      put(attributes.get(), attribute);
    }
  };
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const int start = at(fragment.position() - block.position());
    const int end = at(fragment.position() - block.position() + fragment.length());
    PangoAttribute* font = pango_attr_font_desc_new(FontOf(fragment.charFormat().font()).get());
    font->start_index = static_cast<guint>(start);
    font->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes.get(), font);
    look(fragment.charFormat(), start, end, false);
  }
  if (block.layout())
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
      look(range.format, at(range.start), at(range.start + range.length), true);
  Layout layout(pango_layout_new(pango));
  pango_layout_set_font_description(layout.get(), FontOf(block.charFormat().font()).get());
  pango_layout_set_text(layout.get(), text.constData(), static_cast<int>(text.size()));
  pango_layout_set_attributes(layout.get(), attributes.get());
  pango_layout_set_width(layout.get(), static_cast<int>(kBodyWidth * PANGO_SCALE));
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  const QTextBlockFormat format = block.blockFormat();
  if (format.alignment() & Qt::AlignHCenter) pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  if (format.alignment() & Qt::AlignRight) pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT);
  const QList<QTextOption::Tab> stops = format.tabPositions();
  if (!stops.isEmpty()) {
    Tabs tabs(pango_tab_array_new(static_cast<int>(stops.size()), FALSE));
    for (int i = 0; i < stops.size(); ++i)
      pango_tab_array_set_tab(tabs.get(), i, PANGO_TAB_LEFT,
                              static_cast<int>(stops[i].position * PointsPerUnit() * PANGO_SCALE));
    pango_layout_set_tabs(layout.get(), tabs.get());
  }
  if (characters.trimmed().isEmpty()) {
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    pages.MakeBlank(double(logical.height) / PANGO_SCALE);
    return;
  }
  if (format.nonBreakableLines()) {
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    pages.Make(double(logical.height) / PANGO_SCALE);
  }
  PangoLayoutIter* lines = pango_layout_get_iter(layout.get());
  do {
    PangoRectangle ink, logical;
    pango_layout_iter_get_line_extents(lines, &ink, &logical);
    const double height = double(logical.height) / PANGO_SCALE;
    pages.Make(height);
    const int baseline = pango_layout_iter_get_baseline(lines) - logical.y;
    cairo_move_to(cairo, kMargin + double(logical.x) / PANGO_SCALE, pages.y() + double(baseline) / PANGO_SCALE);
    pango_cairo_show_layout_line(cairo, pango_layout_iter_get_line_readonly(lines));
    pages.y() += height;
  } while (pango_layout_iter_next_line(lines));
  pango_layout_iter_free(lines);
}

// A PDF literal string: the characters that end or escape it escaped.
QByteArray PdfString(const QByteArray& text) {
  QByteArray out = "(";
  for (const char c : text) {
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out + ')';
}

// The dictionary that begins at `from` ("<<"), nested ones included: the
// offset just past its closing ">>", or -1.
qsizetype DictionaryEnd(const QByteArray& pdf, qsizetype from) {
  int depth = 0;
  for (qsizetype i = from; i + 1 < pdf.size(); ++i) {
    if (pdf[i] == '<' && pdf[i + 1] == '<') {
      ++depth;
      ++i;
    } else if (pdf[i] == '>' && pdf[i + 1] == '>') {
      ++i;
      if (--depth == 0) return i + 1;
    }
  }
  return -1;
}

// The number after `key` in the trailer's dictionary (`/Size 12`, `/Root 1`).
long long TrailerNumber(const QByteArray& trailer, const char* key) {
  const qsizetype at = trailer.indexOf(key);
  if (at < 0) return -1;
  bool ok = false;
  const long long n = trailer.mid(at + qstrlen(key)).trimmed().split(' ').value(0).trimmed().toLongLong(&ok);
  return ok ? n : -1;
}

}  // namespace

QString WithControlPictures(QString text) {
  constexpr char16_t kPictures = 0x2400, kDeletePicture = 0x2421;
  for (QChar& c : text) {
    if (c.unicode() < 0x20 && c != u'\t')
      c = QChar(char16_t(kPictures + c.unicode()));
    else if (c.unicode() == 0x7f)
      c = QChar(kDeletePicture);
  }
  return text;
}

QByteArray WithLanguageAndMetadata(const QByteArray& pdf, const QString& language, const QByteArray& xmp) {
  const qsizetype trailerAt = pdf.lastIndexOf("trailer");
  const qsizetype startAt = pdf.lastIndexOf("startxref");
  if (trailerAt < 0 || startAt < trailerAt) return pdf;
  const QByteArray trailer = pdf.mid(trailerAt, startAt - trailerAt);
  const long long size = TrailerNumber(trailer, "/Size"), root = TrailerNumber(trailer, "/Root"),
                  info = TrailerNumber(trailer, "/Info");
  bool ok = false;
  const long long previous = pdf.mid(startAt + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
  if (size <= 0 || root <= 0 || !ok) return pdf;
  const QByteArray header = "\n" + QByteArray::number(root) + " 0 obj";
  const qsizetype objectAt = pdf.indexOf(header);
  const qsizetype dictionaryAt = objectAt < 0 ? -1 : pdf.indexOf("<<", objectAt);
  const qsizetype dictionaryEnd = dictionaryAt < 0 ? -1 : DictionaryEnd(pdf, dictionaryAt);
  if (dictionaryEnd < 0 || !pdf.mid(dictionaryAt, dictionaryEnd - dictionaryAt).contains("/Catalog")) return pdf;

  QByteArray out = pdf;
  if (!out.endsWith('\n')) out += '\n';
  const long long metadata = size;
  const qsizetype metadataAt = out.size();
  if (!xmp.isEmpty())
    out += QByteArray::number(metadata) + " 0 obj\n<< /Type /Metadata /Subtype /XML /Length " +
           QByteArray::number(xmp.size()) + " >>\nstream\n" + xmp + "\nendstream\nendobj\n";
  const qsizetype catalogAt = out.size();
  QByteArray catalog = pdf.mid(dictionaryAt, dictionaryEnd - dictionaryAt - 2);  // without its ">>"
  if (!language.isEmpty()) catalog += " /Lang " + PdfString(language.toLatin1());
  if (!xmp.isEmpty()) catalog += " /Metadata " + QByteArray::number(metadata) + " 0 R";
  out += QByteArray::number(root) + " 0 obj\n" + catalog + " >>\nendobj\n";
  const qsizetype xrefAt = out.size();
  const auto entry = [](qsizetype offset) {
    return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";  // 20 bytes each
  };
  out += "xref\n" + QByteArray::number(root) + " 1\n" + entry(catalogAt);
  if (!xmp.isEmpty()) out += QByteArray::number(metadata) + " 1\n" + entry(metadataAt);
  out += "trailer\n<< /Size " + QByteArray::number(xmp.isEmpty() ? size : size + 1) + " /Root " +
         QByteArray::number(root) + " 0 R";
  if (info > 0) out += " /Info " + QByteArray::number(info) + " 0 R";
  out += " /Prev " + QByteArray::number(previous) + " >>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
  return out;
}

QByteArray PdfPages(const QTextDocument& document, const PdfInfo& info) {
  QByteArray bytes;
  {
    Surface surface(cairo_pdf_surface_create_for_stream(Append, &bytes, kPageWidth, kPageHeight));
    if (!surface) return {};  // no Cairo to open (CairoPango.cpp)
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, info.title.toUtf8().constData());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_AUTHOR, info.author.toUtf8().constData());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, info.creator.toUtf8().constData());
    Context cairo(cairo_create(surface.get()));
    // Sizes in points, as the page's units are.
    const std::unique_ptr<PangoContext, Freed<void, g_object_unref>> pango(pango_cairo_create_context(cairo.get()));
    if (!cairo || !pango) return {};  // nor Pango
    pango_cairo_context_set_resolution(pango.get(), 72);
    Pages pages(cairo.get(), pango.get(), document.defaultFont());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) pages.Next();
      if (!DrawPictures(cairo.get(), pages, document, block)) DrawText(cairo.get(), pango.get(), pages, block);
      if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) pages.Next();
    }
    pages.Finish();
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS || cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS)
      return {};
  }
  return WithLanguageAndMetadata(bytes, info.language, info.xmp);
}

}  // namespace platform
