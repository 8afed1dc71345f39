// A document's pages as a PDF, drawn with Cairo and Pango rather than Qt's
// PDF writer: Qt maps each glyph back to at most one character, so shaped
// Devanagari (conjuncts, vowel signs drawn before their consonant) comes out
// of search and copy with letters missing. Pango hands Cairo each cluster's
// glyphs with its characters, and the PDF carries the text as written.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace platform {

// What the PDF says of itself.
struct PdfInfo {
  QString title;
  QString author;
  QString creator;
  QString language;    // BCP 47 ("hi-IN"), the catalog's /Lang
  QByteArray xmp;      // an XMP packet, the catalog's /Metadata; none when empty
};

// The document on A4 pages, as Qt prints it: 2 cm margins, each block in its
// font, weight and colour, tabs at the block's tab positions, the pictures
// it holds at their size, a block that asks for a new page on one, and the
// page's number at the foot. Empty when Cairo fails.
QByteArray PdfPages(const QTextDocument& document, const PdfInfo& info);

// `text` with each control character but the tab shown as its picture (NUL
// as U+2400 "␀", escape as "␛", DEL as "␡"), as a terminal shows them:
// Pango and Cairo's metadata end a text at a NUL, and Pango draws the other
// control characters as boxes of hexadecimal digits that read back as
// neither. The tab stays: it makes the tables' columns.
QString WithControlPictures(QString text);

// Cairo cannot name a document's language or carry an XMP packet: `pdf`, as
// Cairo writes it, with its catalog given /Lang and /Metadata by an
// incremental update (the catalog written again after the end, with a
// cross-reference section of its own). `pdf` unchanged where it is not laid
// out as Cairo lays it out.
QByteArray WithLanguageAndMetadata(const QByteArray& pdf, const QString& language, const QByteArray& xmp);

}  // namespace platform
