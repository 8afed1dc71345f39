// The Chart page's table of the sixteen divisional charts: a row for the
// ascendant and each graha, its sign in D1 .. D60, vargottama marked; each
// varga's name in its column's tooltip.
#pragma once

#include <QTableWidget>

#include "planets/Planets.h"

class VargaTable : public QTableWidget {
  Q_OBJECT

 public:
  explicit VargaTable(QWidget* parent = nullptr);

  // The positions' table; every row in view, the table never scrolls
  // on its own (a page too narrow for it scrolls instead).
  void Show(const planets::Positions& positions);

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
