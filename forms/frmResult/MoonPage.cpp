#include "forms/frmResult/MoonPage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/WindowLook.h"

using windowLook::Named;

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Date(double day) { return Text(vimshottari::ReadableDate(vimshottari::DateOfDayNumber(day))); }

enum Column { kPeriod, kFrom, kTo };

}  // namespace

namespace factLabels {

QString ObjectName(const QString& prefix, const std::string& label) {
  QString name = prefix;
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

QLabel* Caption(const report::Fact& fact, const QString& prefix, QWidget* parent) {
  auto* caption = new QLabel(QString::fromStdString(fact.label), parent);
  caption->setObjectName(ObjectName(prefix, fact.label) + QStringLiteral("Caption"));
  QPalette quiet = caption->palette();
  quiet.setColor(QPalette::WindowText, quiet.color(QPalette::PlaceholderText));
  caption->setPalette(quiet);
  return caption;
}

QLabel* Note(const std::string& text, const char* name, const QString& about, QWidget* parent) {
  auto* label = Named(new QLabel(QString::fromStdString(text), parent), name);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // read out whole; what it is about goes in the description
  label->setAccessibleName(text.empty() ? about : QString::fromStdString(text));
  label->setAccessibleDescription(about);
  label->setVisible(!text.empty());
  return label;
}

QLabel* Value(const report::Fact& fact, const QString& prefix, QWidget* parent) {
  auto* value = new QLabel(QString::fromStdString(fact.value), parent);
  value->setObjectName(ObjectName(prefix, fact.label));
  value->setTextFormat(Qt::PlainText);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // What a screen reader says: the caption and the value, as the eye reads them.
  value->setAccessibleName(QString::fromStdString(fact.label + ": " + fact.value));
  return value;
}

}  // namespace factLabels

MoonPage::MoonPage(const birth::Reading& reading, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fraMoon"));
  const report::MoonSummary summary = report::DescribeMoon(reading);
  using factLabels::Note;

  auto* details = new QVBoxLayout;
  if (!summary.available) {
    details->addWidget(Note("The Moon and its periods could not be computed for this birth.", "lblMoonUnavailable",
                              tr("Moon not computed"), this));
  } else {
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto* facts : {&summary.moon, &summary.periods})
      for (const report::Fact& fact : *facts) {
        QLabel* value = factLabels::Value(fact, QStringLiteral("lbl"), this);
        value->setWordWrap(true);
        form->addRow(factLabels::Caption(fact, QStringLiteral("lbl"), this), value);
      }
    details->addLayout(form);
    details->addWidget(Note(summary.topocentric, "lblTopocentric", tr("Topocentric Moon"), this));
    details->addWidget(Note(summary.todayNote, "lblTodayOutside", tr("Today outside the cycle"), this));
  }
  periods_ = Named(new QTreeWidget(this), "tvwPeriods");
  periods_->setAccessibleName(tr("Vimshottari periods"));
  periods_->setHeaderLabels({tr("Period"), tr("From"), tr("To")});
  periods_->setRootIsDecorated(true);
  periods_->setUniformRowHeights(true);
  periods_->setSelectionMode(QAbstractItemView::SingleSelection);
  periods_->header()->setStretchLastSection(false);
  periods_->header()->setSectionResizeMode(kPeriod, QHeaderView::Stretch);
  periods_->header()->setSectionResizeMode(kFrom, QHeaderView::ResizeToContents);
  periods_->header()->setSectionResizeMode(kTo, QHeaderView::ResizeToContents);
  if (summary.table) FillPeriods(*summary.table);
  periods_->setVisible(summary.table.has_value());
  details->addWidget(periods_, 1);
  if (!summary.table) details->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(12);
  layout->addLayout(details, 1);
}

void MoonPage::FillPeriods(const vimshottari::Table& t) {
  const auto mark = [&](QTreeWidgetItem* item, const QString& note) {
    item->setText(kPeriod, item->text(kPeriod) + QStringLiteral("  (") + note + QLatin1Char(')'));
  };
  QTreeWidgetItem* todayMajor = nullptr;
  for (int m = 0; m < vimshottari::kLordCount; ++m) {
    const vimshottari::MajorPeriod& major = t.majors[m];
    auto* majorItem = new QTreeWidgetItem(periods_, {Text(vimshottari::LordName(major.period.lord)),
                                                     Date(major.period.start), Date(major.period.end)});
    for (int s = 0; s < vimshottari::kLordCount; ++s) {
      const vimshottari::Period& sub = major.sub[s];
      // The major's lord is the row above: the sub-period's own lord is enough.
      auto* item = new QTreeWidgetItem(majorItem, {Text(vimshottari::LordName(sub.lord)), Date(sub.start), Date(sub.end)});
      item->setToolTip(kPeriod, Text(vimshottari::LordName(major.period.lord)) + QStringLiteral(" / ") +
                                    Text(vimshottari::LordName(sub.lord)));
      const vimshottari::Position here{m, s};
      if (here == t.atBirth) {
        mark(item, tr("birth"));
        if (!t.today) current_ = item;
      }
      if (t.today && here == *t.today) {
        mark(item, tr("today"));
        current_ = item;
        todayMajor = majorItem;
      }
    }
    if (m == t.atBirth.major) mark(majorItem, tr("birth"));
    if (t.today && m == t.today->major) mark(majorItem, tr("today"));
  }
  // Today's rows stand out in bold, as a selection would not once the
  // focus moves away.
  if (todayMajor) {
    for (QTreeWidgetItem* item : {todayMajor, current_}) {
      QFont bold = item->font(kPeriod);
      bold.setBold(true);
      for (int c = kPeriod; c <= kTo; ++c) item->setFont(c, bold);
    }
  }
  if (current_) {
    current_->parent()->setExpanded(true);
    periods_->setCurrentItem(current_);
  }
}

void MoonPage::RevealToday() {
  if (current_) periods_->scrollToItem(current_, QAbstractItemView::PositionAtCenter);
}
