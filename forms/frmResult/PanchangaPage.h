// The result window's "Panchanga" page: the birth's vara, tithi, nakshatra,
// yoga and karana, the minutes the tithi, yoga and karana last, and the
// day's sunrise and sunset at the birthplace.
#pragma once

#include "natal/Chart.h"
#include "forms/frmResult/LazyPage.h"

class PanchangaPage : public forms::LazyPage {
  Q_OBJECT

 public:
  // The panchanga is worked out, and the controls made, when the page is
  // first shown: near the poles it takes more than a millisecond, which the
  // window's opening need not wait for.
  explicit PanchangaPage(const natal::Chart& chart, QWidget* parent = nullptr);

 private:
  void Build() override;

  natal::Chart chart_;
};
