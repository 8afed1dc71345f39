#include "forms/frmMain/frmMain.h"

#include <algorithm>
#include <tuple>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "assets/Pictures.h"
#include "forms/frmMain/CitySuggestions.h"
#include "forms/frmMain/DigitsOnlyFilter.h"
#include "forms/frmMain/OpenReading.h"
#include "forms/frmTimeZone/frmTimeZone.h"
#include "platform/Platform.h"
#include "platform/SearchPageLauncher.h"
#include "widgets/LinkLabel.h"
#include "widgets/modHelp.h"
#include "widgets/WindowLook.h"

using birth::Field;

namespace {

// The banner across the top, in logical pixels; the artwork is drawn to fit.
constexpr QSize kBannerSize(640, 110);

// Typing limits of the zone boxes; the picker may write more ("-30").
constexpr int kZoneHourTyped = 3;
constexpr int kZoneMinuteTyped = 2;

const char kCobrandText[] =
    "Co-brand this software: put your own web site's name and link on it and give it to your visitors. "
    "Click here to learn more about co-branding.";

using widgets::Named;

QLineEdit* TextBox(QWidget* parent, const char* name, const QString& accessibleName) {
  auto* box = Named(new QLineEdit(parent), name);
  box->setAccessibleName(accessibleName);
  return box;
}

// A box for a few digits: only as wide as it needs to be.
QLineEdit* NumberBox(QWidget* parent, const char* name, const QString& accessibleName, int digits) {
  auto* box = TextBox(parent, name, accessibleName);
  const QFontMetrics metrics(box->font());
  box->setFixedWidth(metrics.horizontalAdvance(QString(digits + 2, QLatin1Char('0'))) + 12);
  box->setAlignment(Qt::AlignRight);
  return box;
}

QComboBox* List(QWidget* parent, const char* name, const QString& accessibleName) {
  auto* list = Named(new QComboBox(parent), name);
  list->setEditable(false);  // choose from the list only
  list->setAccessibleName(accessibleName);
  list->setMaxVisibleItems(16);
  return list;
}

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent, const char* name) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setBuddy(buddy);
  return label;
}

void AddNumbers(QComboBox* list, int from, int to) {
  for (int i = from; i <= to; ++i) list->addItem(QString::number(i));
  // Size the list by its widest number instead of measuring every entry:
  // the year list alone has 150, and measuring them slowed start-up.
  list->setMinimumContentsLength(static_cast<int>(QString::number(to).size()));
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromLatin1(platform::kWindowCaption));
  setWindowIcon(assets::AppIcon());
  digitsOnly_ = new DigitsOnlyFilter(this);
  BuildMenus();
  setCentralWidget(BuildForm());
  FillLists();
  widgets::FitToScreen(this);
  txtName_->setFocus();
  // Open fills this window and ends in calculateRequested, like a click on Calculate.
  connect(this, &frmMain::openRequested, this, [this] { OpenPreviouslySavedReading(*this); });
  // The menu bar claims the mnemonic of every item, the switched-off one too,
  // which would leave Alt+O torn between it and the Open button.
  qApp->installEventFilter(this);
}

void frmMain::BuildMenus() {
  QMenuBar* bar = menuBar();

  QMenu* mnuFile = Named(bar->addMenu(tr("&File")), "mnuFile");
  QAction* mnuCalculate = Named(mnuFile->addAction(tr("&Calculate")), "mnuCalculate");
  connect(mnuCalculate, &QAction::triggered, this, &frmMain::calculateRequested);

  widgets::AddHelpMenus(bar, this, [this] { emit aboutRequested(); });
}

QWidget* frmMain::BuildForm() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralWidget"));

  // Banner
  auto* picMain = Named(new QLabel(central), "picMain");
  const qreal ratio = devicePixelRatioF();
  QPixmap banner = assets::Banner(kBannerSize * ratio);
  banner.setDevicePixelRatio(ratio);
  picMain->setPixmap(banner);
  picMain->setAlignment(Qt::AlignCenter);
  picMain->setAccessibleName(tr("Tarovel Rorud Uvovaravi"));

  // Who and when
  auto* fraBirth = Named(new QGroupBox(tr("Birth Details"), central), "fraBirth");
  txtName_ = TextBox(fraBirth, "txtName", tr("Name"));
  cboMonth_ = List(fraBirth, "cboMonth", tr("Month of birth"));
  cboDate_ = List(fraBirth, "cboDate", tr("Day of birth"));
  cboYear_ = List(fraBirth, "cboYear", tr("Year of birth"));
  cboHH_ = List(fraBirth, "cboHH", tr("Hour of birth"));
  cboMM_ = List(fraBirth, "cboMM", tr("Minute of birth"));
  cboSS_ = List(fraBirth, "cboSS", tr("Second of birth"));

  auto* date = new QHBoxLayout;
  date->addWidget(cboMonth_);
  date->addWidget(cboDate_);
  date->addWidget(cboYear_);
  date->addStretch(1);

  auto* time = new QHBoxLayout;
  time->addWidget(cboHH_);
  time->addWidget(Named(new QLabel(QStringLiteral(":"), fraBirth), "lblColon1"));
  time->addWidget(cboMM_);
  time->addWidget(Named(new QLabel(QStringLiteral(":"), fraBirth), "lblColon2"));
  time->addWidget(cboSS_);
  time->addSpacing(6);
  auto* lblHHMMSS = Named(new QLabel(tr("HH:MM:SS"), fraBirth), "lblHHMMSS");
  lblHHMMSS->setForegroundRole(QPalette::PlaceholderText);
  time->addWidget(lblHHMMSS);
  time->addStretch(1);

  // The day, year, minute and second lists share a caption with the month
  // and the hour; screen readers take a list's name from a label, so each
  // gets one of its own, unseen.
  for (const auto& [list, caption, name] : {std::tuple{cboDate_, tr("Day of birth"), "lblDate"},
                                            std::tuple{cboYear_, tr("Year of birth"), "lblYear"},
                                            std::tuple{cboMM_, tr("Minute of birth"), "lblMM"},
                                            std::tuple{cboSS_, tr("Second of birth"), "lblSS"}})
    Caption(caption, list, fraBirth, name)->hide();

  QLabel* lblName = Caption(tr("Name"), txtName_, fraBirth, "lblName");
  QLabel* lblDateOfBirth = Caption(tr("Date of Birth"), cboMonth_, fraBirth, "lblDateOfBirth");
  QLabel* lblTimeOfBirth = Caption(tr("Time of Birth"), cboHH_, fraBirth, "lblTimeOfBirth");
  auto* birthRows = new QFormLayout(fraBirth);
  birthRows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  birthRows->addRow(lblName, txtName_);
  birthRows->addRow(lblDateOfBirth, date);
  birthRows->addRow(lblTimeOfBirth, time);

  // Where: the place by name for the lookup, then its coordinates
  auto* fraPlace = Named(new QGroupBox(tr("Place of Birth"), central), "fraPlace");
  txtMCity_ = TextBox(fraPlace, "txtMCity", tr("City"));
  txtMState_ = TextBox(fraPlace, "txtMState", tr("State"));
  txtMCountry_ = TextBox(fraPlace, "txtMCountry", tr("Country"));
  auto* cmdBrowser = Named(new QPushButton(tr("Click Here To Find Latitude && Longitude"), fraPlace), "cmdBrowser");
  cmdBrowser->setAutoDefault(false);
  connect(cmdBrowser, &QPushButton::clicked, this, &frmMain::LookUpLatLong);

  QLabel* lblCity = Caption(tr("City"), txtMCity_, fraPlace, "lblCity");
  QLabel* lblState = Caption(tr("State"), txtMState_, fraPlace, "lblState");
  QLabel* lblCountry = Caption(tr("Country"), txtMCountry_, fraPlace, "lblCountry");
  // Both frames' fields start on one line.
  int captionWidth = 0;
  for (QLabel* caption : {lblName, lblDateOfBirth, lblTimeOfBirth, lblCity, lblState, lblCountry})
    captionWidth = std::max(captionWidth, caption->sizeHint().width());
  for (QLabel* caption : {lblName, lblDateOfBirth, lblTimeOfBirth, lblCity, lblState, lblCountry})
    caption->setMinimumWidth(captionWidth);
  auto* place = new QFormLayout;
  place->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  place->addRow(lblCity, txtMCity_);
  place->addRow(lblState, txtMState_);
  place->addRow(lblCountry, txtMCountry_);
  place->addRow(QString(), cmdBrowser);

  // One frame per coordinate: degrees and minutes, then the hemisphere.
  const auto coordinate = [&](const char* frameName, const QString& title, const char* degName, const char* minName,
                              const char* groupName, const QString& first, const QString& second,
                              QLineEdit*& deg, QLineEdit*& min, QButtonGroup*& group) {
    auto* frame = Named(new QGroupBox(title, fraPlace), frameName);
    frame->setAccessibleName(title);
    deg = NumberBox(frame, degName, title + tr(" degrees"), 3);
    min = NumberBox(frame, minName, title + tr(" minutes"), 2);
    digitsOnly_->Watch(deg);
    digitsOnly_->Watch(min);
    group = Named(new QButtonGroup(frame), groupName);
    auto* upper = new QRadioButton(first, frame);
    auto* lower = new QRadioButton(second, frame);
    upper->setObjectName(QString::fromLatin1(groupName) + QLatin1Char('0'));
    lower->setObjectName(QString::fromLatin1(groupName) + QLatin1Char('1'));
    group->addButton(upper, 0);
    group->addButton(lower, 1);
    upper->setChecked(true);

    auto* grid = new QGridLayout(frame);
    grid->addWidget(Caption(tr("Deg"), deg, frame, ("lbl" + QByteArray(degName).mid(3)).constData()), 0, 0);
    grid->addWidget(deg, 0, 1);
    grid->addWidget(Caption(tr("Min"), min, frame, ("lbl" + QByteArray(minName).mid(3)).constData()), 0, 2);
    grid->addWidget(min, 0, 3);
    grid->addWidget(upper, 1, 0, 1, 4);
    grid->addWidget(lower, 2, 0, 1, 4);
    grid->setColumnStretch(4, 1);
    return frame;
  };
  QGroupBox* fraLatitude = coordinate("fraLatitude", tr("Latitude"), "txtLatD", "txtLatM", "optLat", tr("North"),
                                      tr("South"), txtLatD_, txtLatM_, optLat_);
  QGroupBox* fraLongitude = coordinate("fraLongitude", tr("Longitude"), "txtLonD", "txtLonM", "optLong", tr("East"),
                                       tr("West"), txtLonD_, txtLonM_, optLong_);

  auto* placeRow = new QHBoxLayout(fraPlace);
  placeRow->addLayout(place, 1);
  placeRow->addSpacing(8);
  placeRow->addWidget(fraLatitude, 0, Qt::AlignTop);
  placeRow->addWidget(fraLongitude, 0, Qt::AlignTop);

  // The zone: hours and minutes, the picker and daylight saving
  auto* fraTimeZone = Named(new QGroupBox(tr("Time Zone"), central), "fraTimeZone");
  txtZoneHour_ = NumberBox(fraTimeZone, "txtZoneHour", tr("Time zone hours"), kZoneHourTyped);
  txtZoneMinute_ = NumberBox(fraTimeZone, "txtZoneMinute", tr("Time zone minutes"), kZoneMinuteTyped + 1);
  digitsOnly_->Watch(txtZoneHour_, kZoneHourTyped);
  digitsOnly_->Watch(txtZoneMinute_, kZoneMinuteTyped);
  auto* lblTZHelp = Named(new LinkLabel(tr("TZ Help"), fraTimeZone), "lblTZHelp");
  lblTZHelp->setToolTip(tr("Pick your time zone from a list"));
  lblTZHelp->setAccessibleName(tr("Time zone help"));
  connect(lblTZHelp, &LinkLabel::clicked, this, &frmMain::ShowTimeZonePicker);
  chkDST_ = Named(new QCheckBox(tr("DST"), fraTimeZone), "chkDST");
  chkDST_->setToolTip(tr("Daylight saving time was in force"));
  chkDST_->setAccessibleName(tr("Daylight saving time"));

  // Where the zone came from, when the atlas filled it; hidden (and taking
  // no room) until then.
  auto* lblZoneNote = Named(new QLabel(fraTimeZone), "lblZoneNote");
  lblZoneNote->setWordWrap(true);  // a skipped or repeated hour takes more than one line to explain
  lblZoneNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblZoneNote->hide();

  auto* zone = new QHBoxLayout;
  zone->addWidget(Caption(tr("Hour"), txtZoneHour_, fraTimeZone, "lblZoneHour"));
  zone->addWidget(txtZoneHour_);
  zone->addSpacing(8);
  zone->addWidget(Caption(tr("Min"), txtZoneMinute_, fraTimeZone, "lblZoneMinute"));
  zone->addWidget(txtZoneMinute_);
  zone->addSpacing(8);
  zone->addWidget(lblTZHelp);
  zone->addSpacing(24);
  zone->addWidget(chkDST_);
  zone->addStretch(1);
  auto* zoneAndNote = new QVBoxLayout(fraTimeZone);
  zoneAndNote->addLayout(zone);
  zoneAndNote->addWidget(lblZoneNote);

  citySuggestions_ = new CitySuggestions({txtMCity_, txtMState_, txtMCountry_, txtLatD_, txtLatM_, optLat_, txtLonD_,
                                          txtLonM_, optLong_, cboMonth_, cboDate_, cboYear_, cboHH_, cboMM_,
                                          txtZoneHour_, txtZoneMinute_, chkDST_, lblZoneNote},
                                         this);

  // Commands
  auto* cmdCalculate = Named(new QPushButton(tr("Find My Rorud Uvovaravi"), central), "cmdCalculate");
  auto* cmdOpen = Named(new QPushButton(tr("&Open Previously Saved Reading"), central), "cmdOpen");
  cmdOpen_ = cmdOpen;
  QFont strong = cmdCalculate->font();
  strong.setBold(true);
  cmdCalculate->setFont(strong);
  cmdCalculate->setMinimumHeight(cmdCalculate->sizeHint().height() * 5 / 4);
  cmdOpen->setMinimumHeight(cmdCalculate->minimumHeight());
  connect(cmdCalculate, &QPushButton::clicked, this, &frmMain::calculateRequested);
  connect(cmdOpen, &QPushButton::clicked, this, &frmMain::openRequested);

  auto* commands = new QHBoxLayout;
  commands->addStretch(1);
  commands->addWidget(cmdCalculate);
  commands->addWidget(cmdOpen);
  commands->addStretch(1);

  // Promotions: two links in one place, one in front of the other
  promotions_ = new PromotionPanel("lblCobrand", QString::fromLatin1(kCobrandText), central);

  // The form scrolls when the screen is too small for it (a large scale on a
  // small screen); the commands and the promotion stay in view below it.
  auto* form = Named(new QWidget, "fraForm");
  auto* formLayout = new QVBoxLayout(form);
  formLayout->setContentsMargins(0, 0, 0, 0);
  formLayout->addWidget(picMain);
  formLayout->addWidget(fraBirth);
  formLayout->addWidget(fraPlace);
  formLayout->addWidget(fraTimeZone);
  formLayout->addStretch(1);
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(widgets::Scrolling(form, central), 1);
  layout->addSpacing(4);
  layout->addLayout(commands);
  layout->addSpacing(4);
  layout->addWidget(promotions_);

  // Keyboard order: who, when, where, the zone, then the commands, so Tab
  // after the last field lands on Calculate.
  QWidget* order[] = {txtName_,  cboMonth_, cboDate_,     cboYear_,      cboHH_,       cboMM_,
                      cboSS_,    txtMCity_, txtMState_,   txtMCountry_,  txtLatD_,     txtLatM_,
                      optLat_->button(0),   txtLonD_,     txtLonM_,      optLong_->button(0),
                      txtZoneHour_, txtZoneMinute_,       lblTZHelp,     chkDST_,      cmdCalculate,
                      cmdOpen,   cmdBrowser};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  return central;
}

void frmMain::FillLists() {
  const QLocale locale;
  for (int month = 1; month <= 12; ++month) cboMonth_->addItem(locale.standaloneMonthName(month, QLocale::LongFormat));
  AddNumbers(cboDate_, 1, 31);
  AddNumbers(cboYear_, 1901, 2050);
  AddNumbers(cboHH_, 0, 23);
  AddNumbers(cboMM_, 0, 59);
  AddNumbers(cboSS_, 0, 59);
  for (QComboBox* list : {cboMonth_, cboDate_, cboYear_, cboHH_, cboMM_, cboSS_}) list->setCurrentIndex(0);
}

birth::BirthTexts frmMain::ReadBirthTexts() const {
  birth::BirthTexts t;
  t.name = txtName_->text().toStdString();
  t.monthIndex = cboMonth_->currentIndex();
  t.day = cboDate_->currentText().toStdString();
  t.year = cboYear_->currentText().toStdString();
  t.hour = cboHH_->currentText().toStdString();
  t.minute = cboMM_->currentText().toStdString();
  t.latDeg = txtLatD_->text().toStdString();
  t.latMin = txtLatM_->text().toStdString();
  t.lonDeg = txtLonD_->text().toStdString();
  t.lonMin = txtLonM_->text().toStdString();
  t.zoneHour = txtZoneHour_->text().toStdString();
  t.zoneMinute = txtZoneMinute_->text().toStdString();
  t.zoneDirection = birth::ZoneDirectionOfText(t.zoneHour);
  t.north = optLat_->checkedId() == 0;
  t.east = optLong_->checkedId() == 0;
  t.dst = chkDST_->isChecked();
  t.city = txtMCity_->text().toStdString();
  t.state = txtMState_->text().toStdString();
  t.country = txtMCountry_->text().toStdString();
  return t;
}

void frmMain::WriteBirthTexts(const birth::BirthTexts& t) {
  const auto select = [](QComboBox* list, const std::string& text) {
    const int at = list->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0) list->setCurrentIndex(at);
  };
  txtName_->setText(QString::fromStdString(t.name));
  if (t.monthIndex >= 0 && t.monthIndex < cboMonth_->count()) cboMonth_->setCurrentIndex(t.monthIndex);
  select(cboDate_, t.day);
  select(cboYear_, t.year);
  select(cboHH_, t.hour);
  select(cboMM_, t.minute);
  txtLonD_->setText(QString::fromStdString(t.lonDeg));
  txtLonM_->setText(QString::fromStdString(t.lonMin));
  txtLatD_->setText(QString::fromStdString(t.latDeg));
  txtLatM_->setText(QString::fromStdString(t.latMin));
  txtZoneHour_->setText(QString::fromStdString(t.zoneHour));
  txtZoneMinute_->setText(QString::fromStdString(t.zoneMinute));
  optLong_->button(t.east ? 0 : 1)->setChecked(true);
  optLat_->button(t.north ? 0 : 1)->setChecked(true);
  chkDST_->setChecked(t.dst);
  txtMCity_->setText(QString::fromStdString(t.city));
  txtMState_->setText(QString::fromStdString(t.state));
  txtMCountry_->setText(QString::fromStdString(t.country));
}

QLineEdit* frmMain::Box(Field field) const {
  switch (field) {
    case Field::Name: return txtName_;
    case Field::ZoneHour: return txtZoneHour_;
    case Field::LonDeg: return txtLonD_;
    case Field::LonMin: return txtLonM_;
    case Field::LatDeg: return txtLatD_;
    case Field::LatMin: return txtLatM_;
    case Field::None:
    case Field::Date: return nullptr;
  }
  return nullptr;
}

bool frmMain::ValidateBirthData() {
  const birth::Verdict verdict = birth::ValidateBirthData(ReadBirthTexts());
  if (!verdict.ok) ShowVerdict(verdict);
  return verdict.ok;
}

void frmMain::ShowVerdict(const birth::Verdict& verdict) {
  platform::ShowMessage(this, QString::fromStdString(verdict.message),
                        verdict.icon == birth::Icon::Stop ? platform::MessageIcon::Stop
                                                          : platform::MessageIcon::Information);
  if (verdict.moveFocus)
    if (QLineEdit* box = Box(verdict.field)) box->setFocus();
}

void frmMain::LookUpLatLong() {
  // Raw emptiness: a box of blanks passes and its blanks go into the phrase.
  const struct {
    QLineEdit* box;
    const char* message;
  } required[] = {{txtMCity_, "Please Enter City"},
                  {txtMState_, "Please Enter State"},
                  {txtMCountry_, "Please Enter Country"}};
  for (const auto& field : required) {
    if (field.box->text().isEmpty()) {
      platform::ShowMessage(this, QString::fromLatin1(field.message), platform::MessageIcon::Information);
      field.box->setFocus();
      return;
    }
  }
  const QString phrase = txtMCity_->text() + QLatin1Char(' ') + txtMState_->text() + QLatin1Char(' ') +
                         txtMCountry_->text() + QStringLiteral(" Latitude Longitude");
  platform::SearchPageLauncher launcher;
  launcher.OpenSearchPage(phrase, widgets::PageAddress(QString::fromLatin1(widgets::kHomePage)));
}

void frmMain::BringToFront(Promotion promotion) { promotions_->BringToFront(promotion); }

frmMain::Promotion frmMain::FrontPromotion() const { return promotions_->Front(); }

void frmMain::ShowTimeZonePicker() {
  frmTimeZone picker(txtZoneHour_, txtZoneMinute_, this);
  picker.exec();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence mnemonic = QKeySequence::mnemonic(cmdOpen_->text());
    if (!mnemonic.isEmpty() && QKeySequence(key->keyCombination()) == mnemonic && cmdOpen_->isEnabled()) {
      if (type == QEvent::ShortcutOverride)
        event->accept();  // then it arrives as a key press, below
      else
        cmdOpen_->animateClick();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (event->isAccepted()) emit closed();
}
