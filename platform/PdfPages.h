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
};

// The document on A4 pages, as Qt prints it: 2 cm margins, each block in its
// font, weight and colour, tabs at the block's tab positions, the pictures
// it holds at their size, a block that asks for a new page on one, and the
// page's number at the foot. Empty when Cairo fails.
QByteArray PdfPages(const QTextDocument& document, const PdfInfo& info);

}  // namespace platform
