// What the result window's pages have in common: their margins, the labels
// they show a fact, a note or a heading with, and their read-only tables,
// each shown whole so that the page, never the table, scrolls.
#pragma once

#include <string>

#include <QString>

#include "report/Summary.h"

class QLabel;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace forms {

// Logical pixels between a page's edge and its contents.
inline constexpr int kPageMargin = 12;

// A report text as Qt holds it.
inline QString Text(const std::string& text) { return QString::fromStdString(text); }

// The page's own column, inside its margins; `spacing` -1 is the style's.
QVBoxLayout* PageLayout(QWidget* page, int spacing);

// "Moon longitude" -> "lblMoonLongitude" (with the prefix "lbl").
QString FactObjectName(const QString& prefix, const std::string& label);

// A fact's caption and its value, selectable, named prefix + the caption in
// camel case (the caption adds "Caption"); the value's accessible name is
// "caption: value", what a screen reader should say.
QLabel* FactCaption(const report::Fact& fact, const QString& prefix, QWidget* parent);
QLabel* FactValue(const report::Fact& fact, const QString& prefix, QWidget* parent);

// A note that wraps, named `name`, hidden while its text is empty; read out
// whole, with what it is about as its description.
QLabel* NoteLabel(const std::string& text, const char* name, const QString& about, QWidget* parent);

// Lets a label wrap between words and never within one: it is never made
// narrower than its longest word.
void WrapAtWords(QLabel* label);

// A heading over a part of the page, in bold, read out as it reads.
QLabel* Heading(const QString& text, const char* name, QWidget* parent);

// A table that reads as a list: whole rows selected, one at a time, nothing
// edited, no row numbers, no scrolling up and down, and Tab leaving it as
// elsewhere in the window.
void ReadAsList(QTableWidget* table);

// A new such table, every column as wide as its texts and none stretched.
QTableWidget* ReadOnlyTable(const QStringList& headers, int rows, const char* name, const QString& accessibleName,
                            QWidget* parent);

// One row's texts; a marked row stands out in bold.
void SetTableRow(QTableWidget* table, int row, const QStringList& cells, bool marked = false);

// Every column as wide as its widest text and every row in view: the table
// never scrolls or cuts a text on its own; where the page has less room, the
// page scrolls.
void ShowWholeTable(QTableWidget* table);

// A table across the page: each column as wide as its texts, the column
// `stretched` (the last where -1) taking the room to spare, as tall as its
// rows. Fill it, then FitTable.
void SpreadAcross(QTableWidget* table, int stretched = -1);

// A table spread across the page, filled: its columns fitted to their
// texts, never narrower than they need, and every row in view.
void FitTable(QTableWidget* table);

// The height that shows every row, with the header and the frame.
int RowsHeight(const QTableWidget* table);

// A table across the page, never narrower than its columns need (once
// filled): where the page has less room, the page scrolls, not the table.
void KeepColumnsWhole(QTableWidget* table);

}  // namespace forms
