/*
 * Builds the "Chart" page: the rasi and a chosen divisional chart side by side, switches for the
 * layout, the varga and Rahu's node, and below them the planets table, the ayanamsa line, two
 * notes and the varga table. chart_ is a copy that ShowNode replaces with WithNode; after that it
 * refills the table and redraws both charts. ShowLayout and ShowVarga only redraw. Each choice
 * starts from the remembered setting and is written back when the user changes it. The constructor
 * must build the switches before it checks a layout button or calls ShowNode, which fills and
 * draws the page for the first time.
 */
#include "forms/frmResult/ChartPage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chart/view/ChartSettings.h"
#include "forms/frmResult/ChartPair.h"
#include "forms/frmResult/ChartView.h"
#include "forms/frmResult/PageParts.h"
#include "forms/frmResult/VargaTable.h"
#include "i18n/Translate.h"
#include "report/Planets.h"
#include "report/Vargas.h"
#include "widgets/FlowLayout.h"
#include "widgets/WindowLook.h"

using widgets::Named;

namespace {

using forms::Text;

// The table's columns, in the order of report::PlanetRow.
const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("ChartPage", "Body"),  QT_TRANSLATE_NOOP("ChartPage", "Longitude"),
    QT_TRANSLATE_NOOP("ChartPage", "Sign"),  QT_TRANSLATE_NOOP("ChartPage", "Nakshatra"),
    QT_TRANSLATE_NOOP("ChartPage", "Pada"),  QT_TRANSLATE_NOOP("ChartPage", "House"),
    QT_TRANSLATE_NOOP("ChartPage", "Navamsa"), QT_TRANSLATE_NOOP("ChartPage", "R"),
    QT_TRANSLATE_NOOP("ChartPage", "C")};
// This count must match the nine names in kColumns and the nine cells FillTable sets; the last two
// columns are R and C, which get the Retrograde and Combust tips.
constexpr int kColumnCount = 9;
constexpr int kNakshatraColumn = 3;  // the one that takes the room to spare
// FillTable reads exactly this many rows from PlanetRows, so that list must hold at least one row
// for the ascendant and one for each graha.
constexpr int kRowCount = 1 + planets::kGrahaCount;  // the ascendant and the grahas

// A pair of choices side by side, in a group of their own.
std::pair<QRadioButton*, QRadioButton*> Choice(const QString& first, const char* firstName, const QString& firstSaid,
                                               const QString& second, const char* secondName,
                                               const QString& secondSaid, QWidget* parent) {
  auto* a = Named(new QRadioButton(first, parent), firstName);
  auto* b = Named(new QRadioButton(second, parent), secondName);
  a->setAccessibleName(firstSaid);
  b->setAccessibleName(secondSaid);
  // The group is owned by parent and is not returned; it makes the two buttons exclusive only of
  // each other, not of the other radio buttons on the same row.
  auto* group = new QButtonGroup(parent);
  group->addButton(a);
  group->addButton(b);
  return {a, b};
}

// Logical pixels between the groups of switches over the charts.
constexpr int kSwitchGroupGap = 16;

// Controls side by side, as one piece of a row that wraps.
QWidget* Group(const char* name, std::initializer_list<QWidget*> controls, QWidget* parent) {
  auto* group = Named(new QWidget(parent), name);
  auto* layout = new QHBoxLayout(group);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* control : controls) layout->addWidget(control);
  return group;
}

// The caption over a chart: the rasi's and the navamsa's as they always
// were, any other "Dasamsa (D10)".
QString Caption(zodiac::Varga varga) {
  // D1 and D9 use this page's own translated captions; every other varga takes its caption text
  // from report::VargaCaption.
  if (varga == zodiac::Varga::D1) return ChartPage::tr("Rasi (D1)");
  if (varga == zodiac::Varga::D9) return ChartPage::tr("Navamsa (D9)");
  return QString::fromStdString(report::VargaCaption(varga));
}

}  // namespace

ChartPage::ChartPage(const natal::Chart& chart, QWidget* parent)
    : QWidget(parent), chart_(chart), varga_(chart::RememberedVarga()) {
  setObjectName(QStringLiteral("tabChart"));

  auto* charts = Named(new ChartPair(this), "fraCharts");
  charts->Add(rasi_, Caption(zodiac::Varga::D1), "fraRasi", "chtBirth", "lblRasiCaption", &rasiCaption_);
  charts->Add(navamsa_, Caption(varga_), "fraNavamsa", "chtNavamsa", "lblNavamsaCaption", &vargaCaption_);

  table_ = Named(new QTableWidget(kRowCount, kColumnCount, this), "tblPlanets");
  table_->setAccessibleName(tr("Planets"));
  QStringList headers;
  for (const char* column : kColumns) headers << tr(column);
  table_->setHorizontalHeaderLabels(headers);
  table_->horizontalHeaderItem(kColumnCount - 2)->setToolTip(tr("Retrograde"));
  table_->horizontalHeaderItem(kColumnCount - 1)->setToolTip(tr("Combust"));
  forms::ReadAsList(table_);
  forms::SpreadAcross(table_, kNakshatraColumn);

  analytic_ = forms::NoteLabel(i18n::Tr("Report", report::kAnalyticNote), "lblAnalyticEphemeris",
                               tr("Analytic ephemeris"), this);
  unavailable_ = forms::NoteLabel(i18n::Tr("Report", report::kPlanetsUnavailable), "lblPlanetsUnavailable",
                                  tr("Planets not computed"), this);
  vargaTable_ = new VargaTable(this);
  // Under the table: the ayanamsa that placed the grahas, on a line of its own.
  ayanamsa_ = Named(new QLabel(this), "lblAyanamsa");
  ayanamsa_->setTextFormat(Qt::PlainText);
  ayanamsa_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  QVBoxLayout* layout = forms::PageLayout(this, 8);
  charts->SetControls(BuildSwitches());
  layout->addWidget(charts, 0, Qt::AlignLeft);
  layout->addWidget(table_);
  layout->addWidget(ayanamsa_);
  layout->addWidget(analytic_);
  layout->addWidget(unavailable_);
  layout->addWidget(vargaTable_);
  layout->addStretch(1);

  layout_ = chart::RememberedLayout();
  (layout_ == chart::Layout::NorthIndian ? north_ : south_)->setChecked(true);
  // ShowNode fills the table and draws both charts through DrawLayout, using the layout_ read at
  // 583.
  ShowNode(chart::RememberedNode());
}

QWidget* ChartPage::BuildSwitches() {
  auto* row = Named(new QWidget(this), "fraChartChoices");
  std::tie(south_, north_) = Choice(tr("South Indian"), "optSouthIndian", tr("South Indian chart"), tr("North Indian"),
                                    "optNorthIndian", tr("North Indian chart"), row);
  std::tie(meanNode_, trueNode_) = Choice(tr("Mean node"), "optMeanNode", tr("Rahu the mean node"), tr("True node"),
                                          "optTrueNode", tr("Rahu the true node"), row);
  connect(south_, &QRadioButton::clicked, this, [this] { ShowLayout(chart::Layout::SouthIndian); });
  connect(north_, &QRadioButton::clicked, this, [this] { ShowLayout(chart::Layout::NorthIndian); });
  connect(meanNode_, &QRadioButton::clicked, this, [this] { ShowNode(planets::Node::Mean); });
  connect(trueNode_, &QRadioButton::clicked, this, [this] { ShowNode(planets::Node::True); });
  auto* rahu = Named(new QLabel(tr("Rahu:"), row), "lblNodeCaption");

  // Any of the sixteen beside the rasi, the navamsa first.
  vargas_ = Named(new QComboBox(row), "cboVarga");
  for (const zodiac::Varga varga : zodiac::kVargas)
    vargas_->addItem(QString::fromStdString(report::VargaName(varga)), zodiac::Index(varga));
  vargas_->setCurrentIndex(zodiac::Index(varga_));
  vargas_->setAccessibleName(tr("Divisional chart"));
  auto* vargaLabel = Named(new QLabel(tr("&Divisional chart:"), row), "lblVargaCaption");
  vargaLabel->setBuddy(vargas_);
  vargaLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);  // never cut, in any language
  connect(vargas_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // An index of -1, as when the list has no current item, is ignored.
    if (index >= 0) ShowVarga(zodiac::kVargas[static_cast<std::size_t>(index)]);
  });
  // Tab goes as the eye does: the layout, the chart, then Rahu.
  setTabOrder(north_, vargas_);
  setTabOrder(vargas_, meanNode_);

  // Three groups in a row, the ones that do not fit going under the others
  // on a narrow page.
  auto* layout = new widgets::FlowLayout(row, kSwitchGroupGap);
  for (QWidget* group : {Group("fraLayoutChoice", {south_, north_}, row), Group("fraVargaChoice", {vargaLabel, vargas_}, row),
                         Group("fraNodeChoice", {rahu, meanNode_, trueNode_}, row)})
    layout->addWidget(group);
  return row;
}

void ChartPage::ShowLayout(chart::Layout layout) {
  DrawLayout(layout);
  // Kept even where it is the language's usual one: it was chosen.
  chart::RememberLayout(layout);
}

void ChartPage::DrawLayout(chart::Layout layout) {
  layout_ = layout;
  (layout == chart::Layout::NorthIndian ? north_ : south_)->setChecked(true);
  rasi_->SetChart(report::ChartOf(chart_, layout, chart::Division::Rasi));
  navamsa_->SetChart(report::ChartOf(chart_, layout, varga_));
}

void ChartPage::ShowVarga(zodiac::Varga varga) {
  varga_ = varga;
  // When the combo itself called this, the index already matches, so the list is only moved when
  // the call comes from elsewhere.
  if (vargas_->currentIndex() != zodiac::Index(varga)) vargas_->setCurrentIndex(zodiac::Index(varga));
  vargaCaption_->setText(Caption(varga));
  navamsa_->setAccessibleName(tr("%1 chart").arg(Caption(varga)));
  navamsa_->SetChart(report::ChartOf(chart_, layout_, varga));
  // The setting is written only when it differs from the one already remembered.
  if (chart::RememberedVarga() != varga) chart::RememberVarga(varga);  // the report shows it too
}

void ChartPage::ShowNode(planets::Node node) {
  (node == planets::Node::True ? trueNode_ : meanNode_)->setChecked(true);
  // chart_ is moved into WithNode and replaced by its result, so every later ChartOf call sees the
  // chosen node.
  chart_ = natal::WithNode(std::move(chart_), node);
  FillTable();
  // DrawLayout redraws both charts with the new positions; unlike ShowLayout, it does not write
  // the layout setting.
  DrawLayout(layout_);
  if (chart::RememberedNode() != node) chart::RememberNode(node);
}

void ChartPage::FillTable() {
  const std::optional<planets::Positions>& positions = chart_.grahas;
  const bool ok = positions && positions->ok;
  table_->setVisible(ok);
  unavailable_->setVisible(!ok);
  analytic_->setVisible(ok && positions->analytic);
  ayanamsa_->setText(ok ? Text(report::AyanamsaText(*positions)) : QString());
  ayanamsa_->setVisible(ok);
  vargaTable_->setVisible(ok);
  // When the positions are not available, the table keeps whatever items it had; they are only
  // hidden.
  if (!ok) return;
  ayanamsa_->setAccessibleName(ayanamsa_->text());
  vargaTable_->Show(*positions);
  const std::vector<report::PlanetRow> rows = report::PlanetRows(*positions);
  for (int r = 0; r < kRowCount; ++r) {
    const report::PlanetRow& row = rows[static_cast<std::size_t>(r)];
    const std::string* cells[kColumnCount] = {&row.body,  &row.longitude, &row.sign,    &row.nakshatra,
                                              &row.pada,  &row.house,     &row.navamsa, &row.retrograde,
                                              &row.combust};
    for (int c = 0; c < kColumnCount; ++c) {
      auto* item = new QTableWidgetItem(Text(*cells[c]));
      // Columns from Pada onward (index 4 and up) hold short values and are centred.
      if (c >= 4) item->setTextAlignment(Qt::AlignCenter);
      table_->setItem(r, c, item);
    }
  }
  forms::FitTable(table_);  // every row in view: the table never scrolls on its own
}
