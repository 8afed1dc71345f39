/*
 * Builds the pieces the result pages share: a page's column inside its margins, labels for facts,
 * notes and headings, and read-only tables sized so that every row and column shows whole. Control
 * names come from FactObjectName, so a fact's caption and value share one stem. The table helpers
 * run in an order. First ReadOnlyTable, ReadAsList or SpreadAcross sets an empty table up. Then
 * SetTableRow or the caller fills it. Last, ShowWholeTable or FitTable sizes it, both measuring
 * through RowsHeight. Sizing before filling would measure only the header.
 */
#include "forms/frmResult/PageParts.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include "widgets/WindowLook.h"

namespace forms {

using widgets::Named;

QVBoxLayout* PageLayout(QWidget* page, int spacing) {
  auto* layout = new QVBoxLayout(page);
  // QMargins() + kPageMargin gives all four sides the same 12 logical pixels; the layout is
  // installed on the page by its constructor.
  layout->setContentsMargins(QMargins() + kPageMargin);
  layout->setSpacing(spacing);
  return layout;
}

QString FactObjectName(const QString& prefix, const std::string& label) {
  QString name = prefix;
  // Each run of characters that are not letters or digits is dropped and makes the next kept
  // character upper case; the first is raised too, since upper starts true. Traced: prefix "lbl"
  // and "Moon longitude" give "lbl" + "M" + "oon", the space sets upper, then "L" + "ongitude", so
  // "lblMoonLongitude". Characters already upper case stay so, and an empty label gives the prefix
  // alone.
  bool upper = true;
  for (const QChar c : QString::fromStdString(label)) {
    if (!c.isLetterOrNumber()) {
      upper = true;
      continue;
    }
    name += upper ? c.toUpper() : c;
    upper = false;
  }
  return name;
}

// A fact's label is its English key; it is shown in the user's language.
static QString FactLabel(const report::Fact& fact) {
  // Where no translation is loaded, QCoreApplication::translate returns the key itself, so the
  // English label shows.
  return QCoreApplication::translate("Report", fact.label.c_str());
}

QLabel* FactCaption(const report::Fact& fact, const QString& prefix, QWidget* parent) {
  auto* caption = new QLabel(FactLabel(fact), parent);
  // The value's name with "Caption" after, so a caption and its value stay paired by name.
  caption->setObjectName(FactObjectName(prefix, fact.label) + QStringLiteral("Caption"));
  // Quieter than the value; the role, not a colour taken from it, so the
  // caption follows the palette when the desktop's theme changes.
  caption->setForegroundRole(QPalette::PlaceholderText);
  return caption;
}

QLabel* FactValue(const report::Fact& fact, const QString& prefix, QWidget* parent) {
  auto* value = new widgets::ParagraphLabel(Text(fact.value), parent);
  value->setObjectName(FactObjectName(prefix, fact.label));
  // Plain text, so a value holding "<" or "&" is shown as written and never read as markup.
  value->setTextFormat(Qt::PlainText);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // What a screen reader says: the caption and the value, as the eye reads them.
  value->setAccessibleName(FactLabel(fact) + QStringLiteral(": ") + Text(fact.value));
  return value;
}

QLabel* NoteLabel(const std::string& text, const char* name, const QString& about, QWidget* parent) {
  auto* label = Named(new widgets::ParagraphLabel(Text(text), parent), name);
  label->setTextFormat(Qt::PlainText);
  WrapAtWords(label);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // read out whole; what it is about goes in the description
  label->setAccessibleName(text.empty() ? about : Text(text));
  label->setAccessibleDescription(about);
  // A note made with empty text starts hidden, yet its accessible name is already `about`; a
  // caller that fills it later must show it again.
  label->setVisible(!text.empty());
  return label;
}

void WrapAtWords(QLabel* label) {
  label->setWordWrap(true);
  // The words are measured in the label's current font and text, so this must run after the text
  // is set, and again whenever the text changes.
  int widest = 0;
  const QFontMetrics metrics(label->font());
  for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  const QMargins margins = label->contentsMargins();
  // The widest word plus the contents margins, the label's margin on both sides and one pixel
  // more: a widest word of 80 pixels with no margins gives a minimum width of 81.
  label->setMinimumWidth(widest + margins.left() + margins.right() + 2 * label->margin() + 1);
}

QLabel* Heading(const QString& text, const char* name, QWidget* parent) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setTextFormat(Qt::PlainText);
  // Bold is taken from the label's own font, so the heading keeps that font's size and family.
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setAccessibleName(text);
  return label;
}

void ReadAsList(QTableWidget* table) {
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab moves the focus out of the table rather than from cell to cell.
  table->setTabKeyNavigation(false);
  table->setWordWrap(false);
  // With no vertical scroll bar, every row is in view only once the height is set from RowsHeight,
  // which ShowWholeTable and FitTable do.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QTableWidget* ReadOnlyTable(const QStringList& headers, int rows, const char* name, const QString& accessibleName,
                            QWidget* parent) {
  // The column count comes from the headers: an empty list gives a table with no columns, to be
  // set when it is filled.
  auto* table = Named(new QTableWidget(rows, int(headers.size()), parent), name);
  table->setAccessibleName(accessibleName);
  table->setHorizontalHeaderLabels(headers);
  ReadAsList(table);
  table->horizontalHeader()->setHighlightSections(false);
  table->setTextElideMode(Qt::ElideNone);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Fixed both ways: the size itself is set later, by ShowWholeTable or FitTable once the rows are
  // in.
  table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return table;
}

void SetTableRow(QTableWidget* table, int row, const QStringList& cells, bool marked) {
  for (int c = 0; c < cells.size(); ++c) {
    auto* item = new QTableWidgetItem(cells[c]);
    if (marked) {
      // Bold made from the table's font, so a marked row keeps the table's size and family; the
      // table takes ownership of each new item.
      QFont bold = table->font();
      bold.setBold(true);
      item->setFont(bold);
    }
    table->setItem(row, c, item);
  }
}

int RowsHeight(const QTableWidget* table) {
  // The header's hinted height, the frame at top and bottom, and each row's current height: a
  // header of 24, a frame of 1 and three rows of 20 give 24 + 2 + 60 = 86. It is only as good as
  // the row heights, so rows are resized to their contents first.
  int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
  for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
  return height;
}

void ShowWholeTable(QTableWidget* table) {
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  // No room is counted for a vertical header, which ReadAsList hides.
  int width = 2 * table->frameWidth();
  for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
  table->setFixedSize(width, RowsHeight(table));
}

void SpreadAcross(QTableWidget* table, int stretched) {
  QHeaderView* header = table->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Any negative value means the last column; any other value is taken as the column to stretch,
  // the rest sized to their contents.
  if (stretched < 0) {
    header->setStretchLastSection(true);
  } else {
    header->setSectionResizeMode(stretched, QHeaderView::Stretch);
  }
  // Sideways scrolling is allowed here, but KeepColumnsWhole then sets a minimum width of all the
  // columns.
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FitTable(QTableWidget* table) {
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  // The columns are resized once more inside KeepColumnsWhole, with the stretch switched off; the
  // fixed height is set last, after the rows have their heights.
  KeepColumnsWhole(table);
  table->setFixedHeight(RowsHeight(table));
}

void KeepColumnsWhole(QTableWidget* table) {
  // The columns as their texts have them, the last not stretched to the table.
  QHeaderView* header = table->horizontalHeader();
  const bool stretched = header->stretchLastSection();
  // The stretch is switched off only while measuring and put back after it, so the stretched
  // column still takes the room to spare; the minimum width is the unstretched sum.
  header->setStretchLastSection(false);
  table->resizeColumnsToContents();
  // The vertical header counts only while visible; after ReadAsList it is hidden and adds nothing.
  int width = 2 * table->frameWidth() + (table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0);
  for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
  header->setStretchLastSection(stretched);
  table->setMinimumWidth(width);
}

}  // namespace forms
