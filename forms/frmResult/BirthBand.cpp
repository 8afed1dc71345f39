#include "forms/frmResult/BirthBand.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <iterator>

#include "forms/frmResult/PageParts.h"
#include "report/Summary.h"
#include "widgets/WindowLook.h"

namespace {

// Where each fact goes, in reading order: in rows of three the date, time
// and zone over the place, coordinates and ascendant; in rows of two the
// date and time, the place and coordinates, the zone and ascendant.
using report::FactKind;
constexpr struct {
  FactKind kind;
  int wide, narrow;
} kPlaces[] = {{FactKind::Date, 0, 0},  {FactKind::Time, 1, 1},        {FactKind::Zone, 2, 4},
               {FactKind::Place, 3, 2}, {FactKind::Coordinates, 4, 3}, {FactKind::Ascendant, 5, 5}};

// The name's column, at the least (logical pixels).
constexpr int kNameColumn = 120;

QString Translated(const char* text) { return QCoreApplication::translate("frmResult", text); }

}  // namespace

BirthBand::BirthBand(const natal::Chart& chart, const report::BirthTimeSummary& birthTime, QWidget* parent)
    : QFrame(parent) {
  setObjectName(QStringLiteral("fraBirth"));
  setFrameShape(QFrame::StyledPanel);
  setAccessibleName(Translated(QT_TRANSLATE_NOOP("frmResult", "Birth details")));
  // Nothing to say before a birth has been computed.
  setVisible(chart.ok);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

  // The facts' grid on a panel of its own, which the band sizes: a layout
  // of the band's own would answer for its height at a width instead of
  // the band.
  panel_ = widgets::Named(new QWidget(this), "fraBirthFacts");
  grid_ = new QGridLayout(panel_);
  grid_->setContentsMargins(10, 6, 10, 6);
  grid_->setHorizontalSpacing(8);
  grid_->setVerticalSpacing(2);
  // Nor does the grid as arranged now set the least the panel may be.
  grid_->setSizeConstraint(QLayout::SetNoConstraint);
  grid_->setColumnMinimumWidth(0, kNameColumn);
  const QString prefix = QStringLiteral("lblBirth");
  for (const report::Fact& fact : report::BirthFacts(chart)) {
    QLabel* value = forms::FactValue(fact, prefix, panel_);
    if (fact.kind == FactKind::Name) {
      QFont name = value->font();
      name.setBold(true);
      name.setPointSizeF(name.pointSizeF() * 1.4);
      value->setFont(name);
      name_ = value;
      continue;
    }
    for (const auto& place : kPlaces) {
      if (fact.kind != place.kind) continue;
      QWidget* shown = value;
      if (fact.kind == FactKind::Ascendant && !birthTime.bandText.empty()) {
        // The ascendant's window follows it, short; the whole sentence is
        // the tip, and what a screen reader adds.
        const QString text = QString::fromStdString(birthTime.bandText);
        shown = widgets::Named(new QWidget(panel_), "fraBirthAscendant");
        auto* window = widgets::Named(new QLabel(text, shown), "lblBirthAscendantWindow");
        window->setTextFormat(Qt::PlainText);
        window->setToolTip(QString::fromStdString(birthTime.sentence));
        window->setAccessibleName(Translated(QT_TRANSLATE_NOOP("frmResult", "Ascendant %1")).arg(text));
        window->setAccessibleDescription(window->toolTip());
        value->setParent(shown);
        auto* ascendant = new QHBoxLayout(shown);
        ascendant->setContentsMargins(0, 0, 0, 0);
        ascendant->setSpacing(8);
        ascendant->addWidget(value);
        ascendant->addWidget(window, 1);
      }
      facts_.push_back({forms::FactCaption(fact, prefix, panel_), shown, place.wide, place.narrow});
    }
  }
  Arrange(kWide);
}

QSize BirthBand::Least(int perRow, bool least) const {
  const auto size = [least](const QWidget* w) { return least ? w->minimumSizeHint() : w->sizeHint(); };
  std::vector<int> captions(static_cast<std::size_t>(perRow)), values(captions.size()),
      rows(std::size(kPlaces));  // a row a fact at the most
  for (const Fact& fact : facts_) {
    const int at = perRow == kWide ? fact.wide : fact.narrow;
    const auto column = static_cast<std::size_t>(at % perRow), row = static_cast<std::size_t>(at / perRow);
    captions[column] = std::max(captions[column], size(fact.caption).width());
    values[column] = std::max(values[column], size(fact.value).width());
    rows[row] = std::max({rows[row], size(fact.caption).height(), size(fact.value).height()});
  }
  int width = std::max(kNameColumn, name_ ? size(name_).width() : 0);
  for (std::size_t c = 0; c < captions.size(); ++c)
    if (captions[c] + values[c] > 0) width += captions[c] + values[c] + 2 * grid_->horizontalSpacing();
  int height = -grid_->verticalSpacing();
  for (const int row : rows)
    if (row > 0) height += row + grid_->verticalSpacing();
  height = std::max(height, name_ ? size(name_).height() : 0);
  const QMargins around = grid_->contentsMargins() + contentsMargins();
  return {width + around.left() + around.right(), height + around.top() + around.bottom()};
}

void BirthBand::resizeEvent(QResizeEvent* event) {
  Arrange(PerRow(width()));
  panel_->setGeometry(contentsRect());
  QFrame::resizeEvent(event);
}

void BirthBand::Arrange(int perRow) {
  if (perRow == perRow_) return;
  perRow_ = perRow;
  int rows = 1;
  for (const Fact& fact : facts_) {
    const int at = perRow == kWide ? fact.wide : fact.narrow;
    grid_->removeWidget(fact.caption);
    grid_->removeWidget(fact.value);
    grid_->addWidget(fact.caption, at / perRow, 1 + 2 * (at % perRow));
    grid_->addWidget(fact.value, at / perRow, 2 + 2 * (at % perRow));
    rows = std::max(rows, at / perRow + 1);
  }
  if (name_) {
    grid_->removeWidget(name_);
    grid_->addWidget(name_, 0, 0, rows, 1, Qt::AlignVCenter);
  }
  for (int column = 0; column < kWide; ++column) grid_->setColumnStretch(2 + 2 * column, column < perRow ? 1 : 0);
  updateGeometry();
}
