#include "platform/PdfPages.h"

#include <algorithm>
#include <memory>

#include <QFontInfo>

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

// The charts as the report window shows them: each 3 inches square under a
// caption a quarter of an inch high, a quarter of an inch apart, drawn with
// a 300 dpi printer's dots.
constexpr double kChartSide = 216;
constexpr double kChartGap = 18;
constexpr double kChartCaption = 18;
constexpr double kCaptionPoints = 12;
constexpr int kChartDotsPerInch = 300;
constexpr int kChartDots = static_cast<int>(kChartSide / 72 * kChartDotsPerInch);

template <typename T, void (*Free)(T*)>
struct Freed {
  void operator()(T* p) const { Free(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, Freed<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Freed<cairo_t, cairo_destroy>>;
using Layout = std::unique_ptr<PangoLayout, Freed<void, g_object_unref>>;
using Font = std::unique_ptr<PangoFontDescription, Freed<PangoFontDescription, pango_font_description_free>>;
using Attributes = std::unique_ptr<PangoAttrList, Freed<PangoAttrList, pango_attr_list_unref>>;
using Lines = std::unique_ptr<PangoLayoutIter, Freed<PangoLayoutIter, pango_layout_iter_free>>;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<QByteArray*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

double Points(int pangoUnits) { return double(pangoUnits) / PANGO_SCALE; }

PangoRectangle Extent(PangoLayout* layout) {
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  return logical;
}

// The face Qt draws the report's Latin text in, so screen and paper look
// alike; Pango finds the Devanagari face the way Qt does, through
// fontconfig. `scale` shrinks it.
Font FontOf(const QFont& font, double scale = 1, bool bold = false) {
  const QFontInfo shown(font);
  Font description(pango_font_description_new());
  pango_font_description_set_family(description.get(), shown.family().toUtf8().constData());
  pango_font_description_set_size(description.get(), static_cast<int>(shown.pointSizeF() * scale * PANGO_SCALE));
  pango_font_description_set_weight(description.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  return description;
}

// `attribute` over the bytes [start, end) of the layout's text; laid over
// what is there already, or beside it.
void Put(PangoAttrList* list, PangoAttribute* attribute, int start, int end, bool over = false) {
  attribute->start_index = static_cast<guint>(start);
  attribute->end_index = static_cast<guint>(end);
  (over ? pango_attr_list_change : pango_attr_list_insert)(list, attribute);
}

PangoAttribute* Foreground(int red, int green, int blue) {
  return pango_attr_foreground_new(static_cast<guint16>(red * 257), static_cast<guint16>(green * 257),
                                   static_cast<guint16>(blue * 257));
}

// The style's weight and colour over the bytes [start, end).
void PutLook(PangoAttrList* list, report::RunStyle style, int start, int end) {
  const report::RunLook look = report::LookOf(style);
  if (look.bold) Put(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), start, end);
  Put(list, Foreground(look.red, look.green, look.blue), start, end);
}

// A layout of one line (or more, at `width` points) of `text` in `font`.
Layout LayOut(PangoContext* pango, const PangoFontDescription* font, const QByteArray& text,
              PangoAttrList* attributes, double width = -1) {
  Layout layout(pango_layout_new(pango));
  pango_layout_set_font_description(layout.get(), font);
  pango_layout_set_text(layout.get(), text.constData(), static_cast<int>(text.size()));
  if (attributes) pango_layout_set_attributes(layout.get(), attributes);
  if (width > 0) {
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  return layout;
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

// One page after another, each numbered at its foot as Qt numbers them.
class Pages {
 public:
  Pages(cairo_t* cairo, PangoContext* pango, const PangoFontDescription* numberFont)
      : cairo_(cairo), pango_(pango), numberFont_(numberFont) {}

  // Room for `height` points on this page, or a new page: true when one began.
  bool Make(double height) {
    const bool next = y_ + height > kBodyBottom && used_;
    if (next) Next();
    used_ = true;
    return next;
  }
  // A blank line goes where there is room; one at a page's top is left out,
  // so that no page holds nothing but blank lines and its number.
  void MakeBlank(double height) {
    if (used_ && y_ + height <= kBodyBottom) y_ += height;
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
    const Layout layout = LayOut(pango_, numberFont_, QByteArray::number(number_), nullptr);
    cairo_set_source_rgb(cairo_, 0, 0, 0);
    cairo_move_to(cairo_, kMargin + kBodyWidth - Points(Extent(layout.get()).width), kBodyBottom + 5);
    pango_cairo_show_layout(cairo_, layout.get());
  }
  double& y() { return y_; }

 private:
  cairo_t* cairo_;
  PangoContext* pango_;
  const PangoFontDescription* numberFont_;
  int number_ = 1;
  double y_ = kMargin;
  bool used_ = false;
};

// A link's bytes in its paragraph's text, and the page it opens.
struct LinkBytes {
  int start = 0;
  int end = 0;
  QUrl target;
};

// The report's runs, tables and charts onto the pages.
class Writer {
 public:
  Writer(cairo_t* cairo, PangoContext* pango, const ReportPaper& paper)
      : cairo_(cairo), pango_(pango), paper_(paper), font_(FontOf(paper.font)), pages_(cairo, pango, font_.get()) {}

  void Write(const report::Report& report) {
    for (std::size_t i = 0; i < report.runs.size(); ++i) {
      const report::ReportRun& run = report.runs[i];
      if (report::BeginsPage(report, i)) {
        EndParagraph();
        pages_.Next();
      }
      if (run.table) {  // drawn from its value, in place of the runs that write it
        EndParagraph();
        Table(*run.table);
        i += std::max<std::size_t>(run.tableRuns, 1) - 1;
        continue;
      }
      Add(QString::fromStdString(run.text), run.style);
    }
    EndParagraph();
    Charts(report.charts);
    pages_.Finish();
  }

 private:
  struct Piece {
    qsizetype start = 0, end = 0;  // in the paragraph's text
    report::RunStyle style = report::RunStyle::Value;
  };
  // A table's line: its cells laid out, where their common baseline lies
  // below its top, and its height.
  struct TableLine {
    std::vector<Layout> cells;
    std::vector<double> widths;
    double baseline = 0, height = 0;
  };

  // The run's text onto the paragraph; each line break ends one (CR LF,
  // or either alone, as the report window reads them).
  void Add(const QString& text, report::RunStyle style) {
    for (qsizetype from = 0; from <= text.size();) {
      qsizetype end = from;
      while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
      if (end > from) {
        pieces_.push_back({paragraph_.size(), paragraph_.size() + (end - from), style});
        paragraph_ += QStringView(text).mid(from, end - from);
      }
      if (end == text.size()) break;
      from = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
      Paragraph();
    }
  }

  // A paragraph begun and not yet ended by a line break.
  void EndParagraph() {
    if (!paragraph_.isEmpty()) Paragraph();
  }

  // The paragraph in its runs' styles, its links as the window shows them,
  // wrapped to the page's width, line by line onto the pages.
  void Paragraph() {
    const QString characters = WithControlPictures(paragraph_);  // as long as the paragraph, unit for unit
    const QByteArray text = characters.toUtf8();
    const auto at = [&](qsizetype position) {
      return static_cast<int>(QStringView(characters).left(position).toUtf8().size());
    };
    Attributes attributes(pango_attr_list_new());
    for (const Piece& piece : pieces_) PutLook(attributes.get(), piece.style, at(piece.start), at(piece.end));
    // a heading is kept with the line after it
    const bool heading = std::all_of(pieces_.begin(), pieces_.end(),
                                     [](const Piece& piece) { return piece.style == report::RunStyle::Heading; });
    std::vector<LinkBytes> links;
    if (paper_.links)
      for (const TextLink& link : paper_.links(paragraph_)) {
        links.push_back({at(link.start), at(link.start + link.length), link.target});
        const QColor colour = paper_.linkColour;
        Put(attributes.get(), Foreground(colour.red(), colour.green(), colour.blue()), links.back().start,
            links.back().end, true);
        Put(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), links.back().start, links.back().end,
            true);
      }
    paragraph_.clear();
    pieces_.clear();
    const Layout layout = LayOut(pango_, font_.get(), text, attributes.get(), kBodyWidth);
    const PangoRectangle extent = Extent(layout.get());
    if (characters.trimmed().isEmpty()) return pages_.MakeBlank(Points(extent.height));
    if (heading) pages_.Make(2 * Points(extent.height));
    const Lines lines(pango_layout_get_iter(layout.get()));
    do {
      PangoRectangle ink, logical;
      pango_layout_iter_get_line_extents(lines.get(), &ink, &logical);
      const double height = Points(logical.height);
      pages_.Make(height);
      const double left = kMargin + Points(logical.x);
      PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines.get());
      cairo_move_to(cairo_, left, pages_.y() + Points(pango_layout_iter_get_baseline(lines.get()) - logical.y));
      pango_cairo_show_layout_line(cairo_, line);
      for (const LinkBytes& link : links) Link(line, left, height, link);
      pages_.y() += height;
    } while (pango_layout_iter_next_line(lines.get()));
  }

  // The part of `link` on `line` opens its page when clicked.
  void Link(PangoLayoutLine* line, double left, double height, const LinkBytes& link) {
    const int start = std::max(link.start, line->start_index);
    const int end = std::min(link.end, line->start_index + line->length);
    if (start >= end || !link.target.isValid()) return;
    int from = 0, to = 0;
    pango_layout_line_index_to_x(line, start, FALSE, &from);
    pango_layout_line_index_to_x(line, end, FALSE, &to);
    QByteArray uri;
    for (const char c : link.target.toEncoded()) {
      if (c == '\'' || c == '\\') uri += '\\';  // as Cairo's attributes quote
      uri += c;
    }
    const auto number = [](double value) { return QByteArray::number(value, 'f', 2); };
    const QByteArray attributes = "rect=[" + number(left + Points(from)) + ' ' + number(pages_.y()) + ' ' +
                                  number(Points(to - from)) + ' ' + number(height) + "] uri='" + uri + '\'';
    cairo_tag_begin(cairo_, CAIRO_TAG_LINK, attributes.constData());
    cairo_tag_end(cairo_, CAIRO_TAG_LINK);
  }

  // One line of the table: each cell in its style, laid out at `font`.
  TableLine TableLineOf(const std::vector<std::string>& cells, report::RunStyle first, report::RunStyle rest,
                        const PangoFontDescription* font) {
    TableLine line;
    double below = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const QByteArray text = WithControlPictures(QString::fromStdString(cells[i])).toUtf8();
      Attributes attributes(pango_attr_list_new());
      PutLook(attributes.get(), i == 0 ? first : rest, 0, static_cast<int>(text.size()));
      line.cells.push_back(LayOut(pango_, font, text, attributes.get()));
      const PangoRectangle extent = Extent(line.cells.back().get());
      const double baseline = Points(pango_layout_get_baseline(line.cells.back().get()));
      line.widths.push_back(Points(extent.width));
      line.baseline = std::max(line.baseline, baseline);
      below = std::max(below, Points(extent.height) - baseline);
    }
    line.height = line.baseline + below;
    return line;
  }

  // The table's lines at its font, shrunk by `scale`, each column as wide as
  // its widest cell and an M apart from the next.
  struct LaidTable {
    std::vector<TableLine> lines;  // the headers', then each row's
    std::vector<double> columns;   // each column's left, from the margin
    double width = 0;
  };
  LaidTable LayOutTable(const report::Table& table, double scale) {
    const Font font = FontOf(paper_.font, scale);
    LaidTable laid;
    laid.lines.push_back(TableLineOf(table.headers, report::RunStyle::Label, report::RunStyle::Label, font.get()));
    for (const report::TableRow& row : table.rows) {
      const bool major = row.kind == report::RowKind::Major;
      laid.lines.push_back(TableLineOf(row.cells, major ? report::RunStyle::Label : report::RunStyle::Value,
                                       report::RunStyle::Value, font.get()));
    }
    std::vector<double> widths;
    for (const TableLine& line : laid.lines) {
      widths.resize(std::max(widths.size(), line.widths.size()));
      for (std::size_t i = 0; i < line.widths.size(); ++i) widths[i] = std::max(widths[i], line.widths[i]);
    }
    const Layout m = LayOut(pango_, font.get(), "M", nullptr);
    const double gap = Points(Extent(m.get()).width);
    for (const double width : widths) {
      laid.columns.push_back(laid.columns.empty() ? 0 : laid.width + gap);
      laid.width = laid.columns.back() + width;
    }
    return laid;
  }

  // The table from its cells: the headers in the label's style, then each
  // row, a major row's first cell in the label's style. A table wider than
  // the page is set smaller to fit. The headers stay with the first row,
  // and come again at the top of each page the rows run on to.
  void Table(const report::Table& table) {
    LaidTable laid = LayOutTable(table, 1);
    if (laid.width > kBodyWidth) laid = LayOutTable(table, kBodyWidth / laid.width);
    const auto draw = [&](const TableLine& line) {
      for (std::size_t i = 0; i < line.cells.size(); ++i) {
        cairo_move_to(cairo_, kMargin + laid.columns[i],
                      pages_.y() + line.baseline - Points(pango_layout_get_baseline(line.cells[i].get())));
        pango_cairo_show_layout(cairo_, line.cells[i].get());
      }
      pages_.y() += line.height;
    };
    const std::vector<TableLine>& lines = laid.lines;
    pages_.Make(lines[0].height + (lines.size() > 1 ? lines[1].height : 0));
    draw(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (pages_.Make(lines[i].height)) draw(lines[0]);
      draw(lines[i]);
    }
  }

  // The charts under their captions, two abreast and an odd last one
  // centred, each row kept on one page.
  void Charts(const std::vector<report::ReportChart>& charts) {
    const Font captionFont = FontOf(paper_.font, kCaptionPoints / QFontInfo(paper_.font).pointSizeF(), true);
    for (std::size_t first = 0; first < charts.size(); first += 2) {
      const std::size_t count = std::min<std::size_t>(2, charts.size() - first);
      if (first > 0) pages_.MakeBlank(kChartGap);
      pages_.Make(kChartCaption + kChartSide);
      const double width = double(count) * kChartSide + double(count - 1) * kChartGap;
      for (std::size_t k = 0; k < count; ++k) {
        const report::ReportChart& chart = charts[first + k];
        const double left = kMargin + (kBodyWidth - width) / 2 + double(k) * (kChartSide + kChartGap);
        const QByteArray caption = WithControlPictures(QString::fromStdString(chart.caption)).toUtf8();
        Attributes attributes(pango_attr_list_new());
        const QColor colour = paper_.captionColour;
        Put(attributes.get(), Foreground(colour.red(), colour.green(), colour.blue()), 0, int(caption.size()));
        const Layout layout = LayOut(pango_, captionFont.get(), caption, attributes.get(), kChartSide);
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
        cairo_move_to(cairo_, left, pages_.y() + (kChartCaption - Points(Extent(layout.get()).height)) / 2);
        pango_cairo_show_layout(cairo_, layout.get());
        Picture(chart.chart, left, pages_.y() + kChartCaption);
      }
      pages_.y() += kChartCaption + kChartSide;
    }
  }

  void Picture(const chart::Chart& chart, double left, double top) {
    if (!paper_.chartPicture) return;
    // Cairo's ARGB32, word for word
    QImage image = paper_.chartPicture(chart, kChartDots, kChartDotsPerInch)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return;
    Surface picture(cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(),
                                                        image.height(), static_cast<int>(image.bytesPerLine())));
    cairo_save(cairo_);
    cairo_translate(cairo_, left, top);
    cairo_scale(cairo_, kChartSide / image.width(), kChartSide / image.height());
    cairo_set_source_surface(cairo_, picture.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_GOOD);
    cairo_paint(cairo_);
    cairo_restore(cairo_);
  }

  cairo_t* cairo_;
  PangoContext* pango_;
  const ReportPaper& paper_;
  Font font_;
  Pages pages_;
  QString paragraph_;  // the paragraph being gathered, as written
  std::vector<Piece> pieces_;
};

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

QByteArray PdfPages(const report::Report& report, const ReportPaper& paper, const PdfInfo& info) {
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
    Writer(cairo.get(), pango.get(), paper).Write(report);
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS || cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS)
      return {};
  }
  return WithLanguageAndMetadata(bytes, info.language, info.xmp);
}

}  // namespace platform
