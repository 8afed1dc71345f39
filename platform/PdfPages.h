// The report's pages as a PDF, drawn with Cairo and Pango rather than Qt's
// PDF writer: Qt maps each glyph back to at most one character, so shaped
// Devanagari (conjuncts, vowel signs drawn before their consonant) comes out
// of search and copy with letters missing. Pango hands Cairo each cluster's
// glyphs with its characters, and the PDF carries the text as written.
#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringView>
#include <QUrl>

#include "report/Report.h"

namespace platform {

// What the PDF says of itself.
struct PdfInfo {
  QString title;
  QString author;
  QString creator;
  QString language;    // BCP 47 ("hi-IN"), the catalog's /Lang
  QByteArray xmp;      // an XMP packet, the catalog's /Metadata; none when empty
};

// A web address in a paragraph: where it stands (UTF-16 code units) and the
// page it opens (none: shown as a link, but opens nothing).
struct TextLink {
  qsizetype start = 0;
  qsizetype length = 0;
  QUrl target;
};

// How the report is set on paper beyond its values, as the report window
// sets it on screen.
struct ReportPaper {
  QFont font;             // of all the text; its size in points
  QColor linkColour;      // a link is underlined in it
  QColor captionColour;   // the charts' captions, bold
  // A chart as a picture `side` dots square, marked as `dotsPerInch`.
  std::function<QImage(const chart::Chart& chart, int side, int dotsPerInch)> chartPicture;
  // The web addresses of a paragraph, as the window shows them.
  std::function<std::vector<TextLink>(QStringView paragraph)> links;
};

// The report on A4 pages with 2 cm margins: each run in its style's weight
// and colour, each table from its cells in columns as wide as their widest
// cell (measured as drawn; its headers again at the top of a page it runs
// on to), a new page where the report says, the charts under their
// captions after the text, and the page's number at the foot. Empty when
// Cairo fails.
QByteArray PdfPages(const report::Report& report, const ReportPaper& paper, const PdfInfo& info);

// `text` with each control character but the tab shown as its picture (NUL
// as U+2400 "␀", escape as "␛", DEL as "␡"), as a terminal shows them:
// Pango and Cairo's metadata end a text at a NUL, and Pango draws the other
// control characters as boxes of hexadecimal digits that read back as
// neither.
QString WithControlPictures(QString text);

// Cairo cannot name a document's language or carry an XMP packet: `pdf`, as
// Cairo writes it, with its catalog given /Lang and /Metadata by an
// incremental update (the catalog written again after the end, with a
// cross-reference section of its own; Cairo's bytes stay as they are).
// `pdf` unchanged where it is not laid out as Cairo lays it out.
QByteArray WithLanguageAndMetadata(const QByteArray& pdf, const QString& language, const QByteArray& xmp);

}  // namespace platform
