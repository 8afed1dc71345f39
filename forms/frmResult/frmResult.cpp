#include "forms/frmResult/frmResult.h"

#include <algorithm>
#include <span>
#include <string>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "assets/Pictures.h"
#include "forms/frmResult/BirthBand.h"
#include "forms/frmResult/BirthTimePage.h"
#include "forms/frmResult/ChartPage.h"
#include "forms/frmResult/MoonPage.h"
#include "forms/frmResult/PageParts.h"
#include "forms/frmResult/PanchangaPage.h"
#include "forms/frmResult/TransitsPage.h"
#include "platform/Platform.h"
#include "report/Summary.h"
#include "signs/LagnaInformation.h"
#include "widgets/LinkLabel.h"
#include "widgets/ProductText.h"
#include "widgets/PromotionPanel.h"
#include "widgets/ReadOnlyBox.h"
#include "widgets/RecentReadings.h"
#include "widgets/SkipAndContinue.h"
#include "widgets/WebPages.h"
#include "widgets/WindowLook.h"

using signs::SignRecord;

namespace {

// One caption and its read-only box, and the field of the sign it shows.
struct Row {
  const char* label;
  const char* caption;  // as laid out; the lucky ones are replaced at load
  const char* tip;
  const char* box;
  std::string SignRecord::*field;
  bool multiLine = false;
  const char* namedCaption = nullptr;  // the caption at load, naming the sign: "Lucky Days for %1"
};

constexpr Row kSignRows[] = {
    {"Label2", QT_TRANSLATE_NOOP("frmResult", "Rulling Planet"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the planet that exercises a powerful energy on the sign."),
     "txtRullingPlanet", &SignRecord::RulingPlanet},
    {"Label4", QT_TRANSLATE_NOOP("frmResult", "English Name"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the English name for the Vedic moon sign."),
     "txtEnglishName", &SignRecord::EnglishName},
    {"Label3", QT_TRANSLATE_NOOP("frmResult", "Inborn Nature"),
     QT_TRANSLATE_NOOP("frmResult", "This describes the human characteristics of this sign."),
     "txtInbornNature", &SignRecord::Element},
    {"Label5", QT_TRANSLATE_NOOP("frmResult", "Symbol"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the picture associated with the moon sign."),
     "txtSymbol", &SignRecord::Symbol},
    {"Label6", QT_TRANSLATE_NOOP("frmResult", "Sign Color"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the color associated with the sign."),
     "txtSignColor", &SignRecord::SignColor},
};

constexpr Row kCharacteristicsRows[] = {
    {"Label7", QT_TRANSLATE_NOOP("frmResult", "Type Of Sign"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the attitude of the people under this sign."),
     "txtTypeOfSign", &SignRecord::SignType},
    {"Label8", QT_TRANSLATE_NOOP("frmResult", "Gender"),
     QT_TRANSLATE_NOOP("frmResult", "The male rashis are more dynamic in nature while the female rashis are passive "
                                    "by nature."),
     "txtGender", &SignRecord::Gender},
    {"Label9", QT_TRANSLATE_NOOP("frmResult", "Barren / Fruitful"),
     QT_TRANSLATE_NOOP("frmResult", "This classifies the signs on basis of fertility."),
     "txtBarren", &SignRecord::Fruitfulness},
    {"Label10", QT_TRANSLATE_NOOP("frmResult", "Sign Caste"),
     QT_TRANSLATE_NOOP("frmResult", "This classifies the sign based on caste into Brahmana (the seeker and teacher "
                                    "of knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, "
                                    "wealth creators) and the Sudras (the workers)."),
     "txtSignCaste", &SignRecord::SignCaste},
    {"Label11", QT_TRANSLATE_NOOP("frmResult", "Sign Position"),
     QT_TRANSLATE_NOOP("frmResult", "This classifies the sign based on position into Dwara (Entrance), Bahya "
                                    "(Outside), Garbha (Inside)."),
     "txtSignPosition", &SignRecord::SignPosition},
    {"Label12", QT_TRANSLATE_NOOP("frmResult", "Constituent Character"),
     QT_TRANSLATE_NOOP("frmResult", "This classifies the sign based on constituent making into Dhatu (Mineral), "
                                    "Moola (Vegetable) and Jeeva (Animal)."),
     "txtConstituentCharacter", &SignRecord::ConstituentCharacter},
    {"Label13", QT_TRANSLATE_NOOP("frmResult", "Part Of The Body"),
     QT_TRANSLATE_NOOP("frmResult", "This shows the parts of the bodies that the different signs represent."),
     "txtPartOfTheBody", &SignRecord::PartOfTheBody},
};

constexpr Row kLooksRows[] = {
    {"Label14", QT_TRANSLATE_NOOP("frmResult", "Physique"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the general stature of people born under this sign."),
     "txtPhysique", &SignRecord::Physique},
    {"Label15", QT_TRANSLATE_NOOP("frmResult", "Looks"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the physical appearance of people born under this sign."),
     "txtLooks", &SignRecord::Looks, true},
};

constexpr Row kNatureRows[] = {
    {"Label16", QT_TRANSLATE_NOOP("frmResult", "Nature"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the human nature of people born under this sign."),
     "txtNature", &SignRecord::Nature, true},
};

constexpr Row kCareerRows[] = {
    {"Label17", QT_TRANSLATE_NOOP("frmResult", "Career And Finance"),
     QT_TRANSLATE_NOOP("frmResult", "This shows their career interests and financial habits."),
     "txtCareerAndFinance", &SignRecord::CareerAndFinance, true},
};

constexpr Row kLoveRows[] = {
    {"Label18", QT_TRANSLATE_NOOP("frmResult", "Love And Domestic Life"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies born under this sign."),
     "txtLoveAndDomesticLife", &SignRecord::LoveAndDomesticLife, true},
    {"Label19", QT_TRANSLATE_NOOP("frmResult", "Compatible With"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the other rashis/ moon signs that are compatible with this "
                                    "sign."),
     "txtCompatibleWith", &SignRecord::CompatibleWith},
    {"Label20", QT_TRANSLATE_NOOP("frmResult", "Not Compatible With"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the other rashis/ moon signs that are not compatible with this "
                                    "sign."),
     "txtNotCompatibleWith", &SignRecord::NotCompatibleWith},
};

constexpr Row kHealthRows[] = {
    {"Label21", QT_TRANSLATE_NOOP("frmResult", "Health"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the health issues of people born under this rashi."),
     "txtHealth", &SignRecord::Health, true},
};

constexpr Row kLuckyRows[] = {
    {"lblLuckyDays", QT_TRANSLATE_NOOP("frmResult", "Lucky Days"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the lucky days for people born under this sign."),
     "txtLuckyDays", &SignRecord::LuckyDays, false,
     QT_TRANSLATE_NOOP("frmResult", "Lucky Days for %1")},
    {"lblLuckyNumbers", QT_TRANSLATE_NOOP("frmResult", "Lucky Numbers"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the lucky numbers for people born under this sign."),
     "txtLuckyNumbers", &SignRecord::LuckyNumbers, false,
     QT_TRANSLATE_NOOP("frmResult", "Lucky Numbers for %1")},
    {"lblBestDirection", QT_TRANSLATE_NOOP("frmResult", "Best Direction"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the lucky directions for people born under this sign."),
     "txtBestDirection", &SignRecord::BestDirection, false,
     QT_TRANSLATE_NOOP("frmResult", "Best Direction for %1")},
    {"lblLuckyColors", QT_TRANSLATE_NOOP("frmResult", "Lucky Colors"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the lucky colors for people born under this sign."),
     "txtLuckyColors", &SignRecord::LuckyColors, false,
     QT_TRANSLATE_NOOP("frmResult", "Lucky Colors for %1")},
    {"lblLuckyGemstone", QT_TRANSLATE_NOOP("frmResult", "Lucky Gemstone"),
     QT_TRANSLATE_NOOP("frmResult", "This signifies the lucky gemstones for people born under this sign."),
     "txtLuckyGemstone", &SignRecord::LuckyGemstone, false,
     QT_TRANSLATE_NOOP("frmResult", "Lucky Gemstone for %1")},
    {"lblBestPeriodOfActivity", QT_TRANSLATE_NOOP("frmResult", "Best Period Of Activity"),
     QT_TRANSLATE_NOOP("frmResult", "This shows the best period of the day when people of this sign are more active."),
     "txtBestPeriodOfActivity", &SignRecord::BestPeriodOfActivity, false,
     QT_TRANSLATE_NOOP("frmResult", "Best Period Of Activity for %1")},
};

struct Tab {
  const char* caption;
  std::span<const Row> rows;
};

// Tabs 0 to 6; the pages after them are laid out apart.
constexpr Tab kTabs[] = {
    {QT_TRANSLATE_NOOP("frmResult", "Sign Characteristics"), kCharacteristicsRows},
    {QT_TRANSLATE_NOOP("frmResult", "Physique And Looks"), kLooksRows},
    {QT_TRANSLATE_NOOP("frmResult", "Human Nature"), kNatureRows},
    {QT_TRANSLATE_NOOP("frmResult", "Career and Finance"), kCareerRows},
    {QT_TRANSLATE_NOOP("frmResult", "Love And Compatibility"), kLoveRows},
    {QT_TRANSLATE_NOOP("frmResult", "Health"), kHealthRows},
    {QT_TRANSLATE_NOOP("frmResult", "Lucky for.... Rashi"), kLuckyRows},
};

const char kDiscussionText[] =
    QT_TRANSLATE_NOOP("frmResult", "Join our online discussion board and talk about your reading");
const char kCoBrandText[] = QT_TRANSLATE_NOOP("frmResult",
                                              "Co-brand this software with your own web site's name and link and "
                                              "give it to your visitors. Click here: the help tells you how.");

// Logical pixels around the discussion board's link, and on a short screen.
constexpr int kLinkAir = 6;
constexpr int kShortLinkAir = 3;

// Logical pixels a side tab keeps over and under its caption, whatever it gives up.
constexpr int kLeastCaptionAir = 4;

// Side of the product picture on the about tab, in logical pixels.
constexpr int kProductSide = 72;

using widgets::Named;

// Tabs down the left side with their captions written across: eight long
// captions would not fit along the top beside the picture column.
class SideTabBar : public QTabBar {
 public:
  // `air`: logical pixels added between captions (taken, where less than 0,
  // though never all the room around a caption).
  SideTabBar(int air, QWidget* parent) : QTabBar(parent), air_(air) {}

 protected:
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);  // measured along a side bar
    size.transpose();
    size.setHeight(std::max(size.height() + air_, fontMetrics().height() + kLeastCaptionAir));
    return size;
  }

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    const auto paintTab = [&](int index) {
      QStyleOptionTab tab;
      initStyleOption(&tab, index);
      painter.drawControl(QStyle::CE_TabBarTabShape, tab);
      tab.shape = QTabBar::RoundedNorth;  // draws the caption unrotated
      painter.drawControl(QStyle::CE_TabBarTabLabel, tab);
    };
    // The selected tab last: its shape overlaps its neighbours.
    for (int i = 0; i < count(); ++i)
      if (i != currentIndex()) paintTab(i);
    if (currentIndex() >= 0) paintTab(currentIndex());
  }

 private:
  int air_;
};

class SideTabWidget : public QTabWidget {
 public:
  SideTabWidget(int air, QWidget* parent) : QTabWidget(parent) {
    setTabBar(new SideTabBar(air, this));
    setTabPosition(QTabWidget::West);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
  }
};

// A text marked in this window's context, in the user's language.
QString Translated(const char* text) { return QCoreApplication::translate("frmResult", text); }

using SignBoxes = std::vector<forms::SignBox>;

QLabel* Caption(const Row& row, QWidget* box, QWidget* parent) {
  auto* label = Named(new QLabel(Translated(row.caption), parent), row.label);
  label->setToolTip(Translated(row.tip));
  label->setBuddy(box);  // assistive tools name the box after its caption
  return label;
}

QWidget* Box(const Row& row, QWidget* parent) {
  if (row.multiLine) {
    auto* box = Named(new QPlainTextEdit(parent), row.box);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setTabChangesFocus(true);
    return box;
  }
  return Named(new ReadOnlyBox(parent), row.box);
}

// A row's box and caption, kept for the load to fill.
forms::SignBox MakeRow(const Row& row, QWidget* parent, SignBoxes& boxes) {
  QWidget* box = Box(row, parent);
  boxes.push_back({row.field, box, Caption(row, box, parent), row.namedCaption});
  return boxes.back();
}

// One page of rows: single-line rows as a form, a multi-line box under its
// caption taking the height that is left. Captions that grow long at load go
// above their boxes instead.
QWidget* Page(std::span<const Row> rows, QWidget* parent, bool captionsAbove, SignBoxes& boxes) {
  auto* page = new QWidget(parent);
  QVBoxLayout* layout = forms::PageLayout(page, -1);
  QFormLayout* form = nullptr;
  bool grows = false;
  for (const Row& row : rows) {
    const forms::SignBox made = MakeRow(row, page, boxes);
    QWidget* box = made.box;
    QLabel* caption = made.caption;
    if (row.multiLine || captionsAbove) {
      if (layout->count() > 0) layout->addSpacing(row.multiLine ? 6 : 4);
      form = nullptr;
      layout->addWidget(caption);
      layout->addWidget(box, row.multiLine ? 1 : 0);
      grows = grows || row.multiLine;
      continue;
    }
    if (!form) {
      if (layout->count() > 0) layout->addSpacing(6);
      form = new QFormLayout;
      form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
      form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      layout->addLayout(form);
    }
    form->addRow(caption, box);
  }
  if (!grows) layout->addStretch(1);
  return page;
}

QLabel* Paragraph(const QString& text, const char* name, QWidget* parent) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

LinkLabel* Link(const QString& text, const char* name, QWidget* parent, bool wrap = true) {
  auto* link = Named(new LinkLabel(text, parent), name);
  link->setWordWrap(wrap);
  return link;
}

void SetBoxText(QWidget* box, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    line->setText(text);
    line->setCursorPosition(0);  // a long value shows from its start
  } else if (auto* multi = qobject_cast<QPlainTextEdit*>(box)) {
    multi->setPlainText(text);
  }
}

// A load step that fails leaves its controls as they were, silently; the
// next step still runs.
using widgets::SkipAndContinue;

}  // namespace

frmResult::frmResult(const natal::Chart& chart, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmResult"));
  setWindowTitle(QString::fromLatin1(platform::kWindowCaption));
  setWindowIcon(assets::AppIcon());
  widgets::UseVerdana(this);

  BuildMenus();

  // The birth time's windows, found once: the band and the Birth Time tab share them.
  const report::BirthTimeSummary birthTime = report::DescribeBirthTime(chart);
  auto* central = Named(new QWidget(this), "centralWidget");
  auto* columns = new QHBoxLayout;
  columns->setSpacing(12);
  columns->addWidget(BuildLeftColumn(central));
  columns->addWidget(BuildTabs(chart, birthTime, central), 1);
  auto* layout = new QVBoxLayout(central);
  // Nearer the edges on a short screen, where the tabs need every line.
  const bool closer = widgets::ShortScreen(central);
  layout->setContentsMargins(QMargins() + (closer ? kShortEdge : kEdge));
  layout->setSpacing(closer ? kShortEdge - 2 : kEdge - 2);
  layout->addWidget(new BirthBand(chart, birthTime, central));
  layout->addLayout(columns, 1);
  setCentralWidget(central);

  LoadReading(chart);
  tabs_->setFocus();  // the arrow keys page through the reading
  // Room for a paragraph per tab without crowding the picture column, and
  // for the two charts side by side; less where the screen has less.
  widgets::FitToScreen(this, kPreferredSize);
}

void frmResult::BuildMenus() {
  QMenuBar* bar = menuBar();

  QMenu* fileMenu = Named(bar->addMenu(tr("&File")), "mnuFile");
  connect(Named(fileMenu->addAction(tr("&Back")), "mnuBack"), &QAction::triggered, this,
          &frmResult::backRequested);
  QAction* editAction = Named(fileMenu->addAction(tr("&Edit Birth")), "mnuEdit");
  editAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  connect(editAction, &QAction::triggered, this, &frmResult::editRequested);
  Named(fileMenu->addSeparator(), "mnuFile1");
  connect(Named(fileMenu->addAction(tr("&Save")), "mnuSave"), &QAction::triggered, this,
          &frmResult::saveRequested);
  widgets::AddReadingCommands(
      fileMenu, this, [this] { emit openRequested(); },
      [this](const QByteArray& path) { emit openFileRequested(path); });

  // The about page is one of this window's tabs: no separate box from here.
  // No button of this window uses Alt+O, so the menu bar may keep that
  // mnemonic for the switched-off Make Money item.
  widgets::AddHelpMenus(bar, this, [this] { tabs_->setCurrentIndex(kAboutTab); });
}

bool frmResult::RoomyScreen(const QWidget* widget) {
  const QScreen* screen = widget->screen();
  return !screen || screen->availableGeometry().height() >= kRoomyScreenHeight;
}

QWidget* frmResult::BuildLeftColumn(QWidget* parent) {
  auto* column = Named(new QWidget(parent), "fraSign");

  signPicture_ = Named(new QLabel(column), "picLagna");
  signPicture_->setFrameShape(QFrame::StyledPanel);
  // The sign's picture at its own size where the screen has room, smaller
  // where it has not (a large scale on a small screen); always drawn at the
  // screen's pixel ratio, so it stays sharp.
  pictureSide_ = RoomyScreen(column)  ? assets::kSignSize
                 : widgets::ShortScreen(column) ? kShortPictureSide
                                       : kCompactPictureSide;
  const int frame = signPicture_->frameWidth();
  signPicture_->setFixedSize(pictureSide_ + 2 * frame, pictureSide_ + 2 * frame);
  signPicture_->setAlignment(Qt::AlignCenter);
  signPicture_->setPixmap(assets::Default(pictureSide_, devicePixelRatioF()));
  signPicture_->setAccessibleName(tr("Sign picture"));

  vedicNameLabel_ = Named(new QLabel(tr("Vedic Name"), column), "lblVedicName");
  QFont heading = vedicNameLabel_->font();
  heading.setBold(true);
  heading.setPointSizeF(heading.pointSizeF() * 1.5);
  vedicNameLabel_->setFont(heading);
  vedicNameLabel_->setAlignment(Qt::AlignCenter);
  vedicNameLabel_->setMinimumHeight(QFontMetrics(heading).height());  // keeps its line when empty

  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (const Row& row : kSignRows) {
    const forms::SignBox made = MakeRow(row, column, signBoxes_);
    form->addRow(made.caption, made.box);
  }

  auto* backButton = Named(new QPushButton(tr("&Back"), column), "cmdBack");
  auto* editButton = Named(new QPushButton(tr("&Edit Birth"), column), "cmdEdit");
  editButton->setToolTip(tr("Open the form with this birth filled in, to correct it"));
  auto* saveButton = Named(new QPushButton(tr("&Save"), column), "cmdSave");
  connect(backButton, &QPushButton::clicked, this, &frmResult::backRequested);
  connect(editButton, &QPushButton::clicked, this, &frmResult::editRequested);
  connect(saveButton, &QPushButton::clicked, this, &frmResult::saveRequested);
  auto* commands = new QHBoxLayout;
  commands->addWidget(backButton, 1);
  commands->addWidget(editButton, 1);
  commands->addWidget(saveButton, 1);

  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(signPicture_, 0, Qt::AlignHCenter);
  layout->addSpacing(4);
  layout->addWidget(vedicNameLabel_);
  layout->addSpacing(6);
  layout->addLayout(form);
  layout->addStretch(1);
  layout->addLayout(commands);
  // Wide enough for the picture and for the longest value ("The Water Carrier").
  column->setMinimumWidth(std::max(signPicture_->width(), form->sizeHint().width()));
  return column;
}

QWidget* frmResult::BuildTabs(const natal::Chart& chart, const report::BirthTimeSummary& birthTime,
                              QWidget* parent) {
  auto* side = new QWidget(parent);

  auto* discussionFrame = Named(new QFrame(side), "Frame3");
  discussionFrame->setFrameShape(QFrame::StyledPanel);
  LinkLabel* discussionLink = Link(tr(kDiscussionText), "Label61", discussionFrame);
  discussionLink->setAlignment(Qt::AlignCenter);
  connect(discussionLink, &LinkLabel::clicked, this, [] { widgets::OpenHomePage(); });
  auto* discussion = new QHBoxLayout(discussionFrame);
  discussion->setContentsMargins(QMargins() + (widgets::ShortScreen(side) ? kShortLinkAir : kLinkAir));
  discussion->addWidget(discussionLink);

  // A little air between the captions where the screen has room; on a small
  // screen the tabs need all of its height, on a short one less than the
  // style would give them.
  const int air = RoomyScreen(side) ? kTabAir : widgets::ShortScreen(side) ? -kTabSqueeze : 0;
  tabs_ = Named(new SideTabWidget(air, side), "SST");
  // Every page scrolls in the room the window gives it (widgets::Scrolling).
  for (const Tab& tab : kTabs)
    tabs_->addTab(widgets::Scrolling(Page(tab.rows, tabs_, &tab == &kTabs[kLuckyTab], signBoxes_), tabs_),
                  tr(tab.caption));
  moonPage_ = new MoonPage(chart, tabs_);
  tabs_->addTab(widgets::Scrolling(moonPage_, tabs_), tr("Moon and Periods"));
  chartPage_ = new ChartPage(chart, tabs_);
  tabs_->addTab(widgets::Scrolling(chartPage_, tabs_), tr("Chart"));
  tabs_->addTab(widgets::Scrolling(new PanchangaPage(chart, tabs_), tabs_), tr("Panchanga"));
  tabs_->addTab(widgets::Scrolling(new TransitsPage(chart, tabs_), tabs_), tr("Transits"));
  tabs_->addTab(widgets::Scrolling(new BirthTimePage(birthTime, tabs_), tabs_), tr("Birth Time"));
  tabs_->addTab(BuildAboutPage(tabs_), tr("About Software"));
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == kMoonTab) moonPage_->RevealToday();
  });

  // Two promotions in one place; the full-branding one is in front and
  // nothing on this window changes that.
  auto* promotions = new PromotionPanel("lblCoBrand1", tr(kCoBrandText), side);

  auto* layout = new QVBoxLayout(side);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(discussionFrame);
  layout->addWidget(tabs_, 1);
  layout->addWidget(promotions);
  return side;
}

QWidget* frmResult::BuildAboutPage(QWidget* parent) {
  // Scrolls rather than clipping the paragraph when the window is made small.
  auto* scroller = new QScrollArea(parent);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->viewport()->setAutoFillBackground(false);
  auto* page = Named(new QWidget(scroller->viewport()), "fraAbout");
  page->setAutoFillBackground(false);

  QLabel* productPicture = widgets::ProductPicture(page, kProductSide, "Picture1");

  auto* title = Named(new QLabel(QString::fromLatin1(platform::kApplicationTitle), page), "Label24");
  QFont titleFont = title->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
  title->setFont(titleFont);

  QLabel* description = Paragraph(widgets::ProductDescription(), "Label23", page);
  LinkLabel* homePageLink = Link(widgets::HomePageLink(), "lblHomePage", page, false);
  connect(homePageLink, &LinkLabel::clicked, this, [] { widgets::OpenHomePage(); });
  QLabel* business = Paragraph(widgets::BusinessOpportunity(), "Label25", page);
  LinkLabel* moreDetailsLink = Link(widgets::MoreDetailsLink(), "lblCoBrand", page, false);
  connect(moreDetailsLink, &LinkLabel::clicked, this, [] { widgets::OpenFullyBrandedPage(); });

  auto* heading = new QHBoxLayout;
  heading->setSpacing(12);
  heading->addWidget(productPicture);
  heading->addWidget(title, 1);

  QVBoxLayout* layout = forms::PageLayout(page, -1);
  layout->addLayout(heading);
  layout->addSpacing(6);
  layout->addWidget(description);
  layout->addWidget(homePageLink, 0, Qt::AlignLeft);
  layout->addSpacing(10);
  layout->addWidget(business);
  layout->addWidget(moreDetailsLink, 0, Qt::AlignLeft);
  layout->addStretch(1);
  scroller->setWidget(page);
  // Only ever scrolls down: the page is never narrower than its contents.
  scroller->setMinimumWidth(page->minimumSizeHint().width() +
                            scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller));
  return scroller;
}

void frmResult::LoadReading(const natal::Chart& chart) {
  const SignRecord& sign = chart.sign;
  // The record is English; the boxes show it in the user's language.
  const QString vedicName = QString::fromStdString(signs::ShownValue(sign, &SignRecord::VedicName));
  SkipAndContinue([&] { tabs_->setCurrentIndex(kFirstTab); });
  SkipAndContinue([&] { vedicNameLabel_->setText(vedicName); });
  SkipAndContinue([&] { tabs_->setTabText(kLuckyTab, tr("Lucky for %1").arg(vedicName)); });
  for (const forms::SignBox& shown : signBoxes_) {
    SkipAndContinue([&] { SetBoxText(shown.box, QString::fromStdString(signs::ShownValue(sign, shown.field))); });
    if (shown.namedCaption) SkipAndContinue([&] { shown.caption->setText(tr(shown.namedCaption).arg(vedicName)); });
  }
  // The image list is walked in its own order; the first exact key wins and
  // no match keeps the default picture.
  SkipAndContinue([&] {
    const QString englishName = QString::fromStdString(sign.EnglishName);
    for (const QString& key : assets::SignKeys()) {
      if (key != englishName) continue;
      const QPixmap picture = assets::Sign(key, pictureSide_, devicePixelRatioF());
      if (!picture.isNull()) signPicture_->setPixmap(picture);
      break;
    }
  });
}

int frmResult::CurrentTab() const { return tabs_->currentIndex(); }

void frmResult::ShowTab(int tab) {
  if (tab >= 0 && tab < tabs_->count()) tabs_->setCurrentIndex(tab);
}

void frmResult::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (event->isAccepted()) emit closed();
}
