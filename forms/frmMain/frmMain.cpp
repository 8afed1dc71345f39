#include "forms/frmMain/frmMain.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <QAbstractListModel>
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
#include "widgets/LanguageMenu.h"
#include "widgets/LinkLabel.h"
#include "widgets/PlainLabel.h"
#include "widgets/RecentReadings.h"
#include "widgets/WebPages.h"
#include "widgets/WindowLook.h"

using birth::Field;

namespace {

// The banner across the top, in logical pixels; the artwork is drawn to fit.
constexpr QSize kBannerSize(640, 110);

// Typing limits of the zone boxes; the picker may write more ("-30").
constexpr int kZoneHourTyped = 3;
constexpr int kZoneMinuteTyped = 2;

const char kCobrandText[] = QT_TRANSLATE_NOOP(
    "frmMain",
    "Co-brand this software: put your own web site's name and link on it and give it to your visitors. "
    "Click here to learn more about co-branding.");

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

QComboBox* List(QComboBox* list, const char* name, const QString& accessibleName) {
  Named(list, name);
  list->setEditable(false);  // choose from the list only
  list->setAccessibleName(accessibleName);
  list->setMaxVisibleItems(16);
  return list;
}

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent, const char* name) {
  auto* label = Named(new PlainLabel(text, parent), name);
  label->setBuddy(buddy);
  return label;
}

// The numbers from `from` to `to`, each entry carrying its number so that
// nothing reads it back from the text; made when asked for rather than held
// as 325 items.
class NumberModel final : public QAbstractListModel {
 public:
  NumberModel(int from, int to, QObject* parent) : QAbstractListModel(parent), from_(from), count_(to - from + 1) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const int number = from_ + index.row();
    if (role == Qt::DisplayRole || role == Qt::EditRole) return QString::number(number);
    if (role == Qt::UserRole) return number;
    return {};
  }

 private:
  int from_, count_;
};

// The number the list's entry `row` stands for, written as the birth's texts
// write it: read from the entry, never from what it shows.
std::string NumberText(const QComboBox* list, int row) {
  const QVariant number = list->itemData(row);
  return number.isValid() ? std::to_string(number.toInt()) : std::string();
}

// A list of numbers sized by its widest number, not by measuring every
// entry (the year list alone has 150): as QComboBox sizes one for
// AdjustToMinimumContentsLengthWithIcon, without the popup that policy
// builds at once for each list (five of them, a fortieth of the start).
class NumberList final : public QComboBox {
 public:
  NumberList(int from, int to, QWidget* parent) : QComboBox(parent) {
    setModel(new NumberModel(from, to, this));
    setMinimumContentsLength(static_cast<int>(QString::number(to).size()));
  }

  QSize sizeHint() const override { return minimumSizeHint(); }
  QSize minimumSizeHint() const override {
    const QFontMetrics& metrics = fontMetrics();
    const QSize icon = iconSize();
    const QSize contents(minimumContentsLength() * metrics.horizontalAdvance(u'X') + icon.width() + 4,
                         std::max({qCeil(QFontMetricsF(metrics).height()), 14, icon.height()}) + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
  }
};

// Gives the captions of both frames one width, so that their fields start on
// one line.
void AlignCaptions(const std::vector<QLabel*>& captions) {
  int width = 0;
  for (const QLabel* caption : captions) width = std::max(width, caption->sizeHint().width());
  for (QLabel* caption : captions) caption->setMinimumWidth(width);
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
  nameEdit_->setFocus();
  // Open fills this window and ends in calculateRequested, like a click on Calculate.
  connect(this, &frmMain::openRequested, this, [this] { OpenPreviouslySavedReading(*this); });
  // The menu bar claims the mnemonic of every item, the switched-off one too,
  // which would leave Alt+O torn between it and the Open button.
  qApp->installEventFilter(this);
}

void frmMain::BuildMenus() {
  QMenuBar* bar = menuBar();

  QMenu* fileMenu = Named(bar->addMenu(tr("&File")), "mnuFile");
  QAction* calculateAction = Named(fileMenu->addAction(tr("&Calculate")), "mnuCalculate");
  connect(calculateAction, &QAction::triggered, this, &frmMain::calculateRequested);
  widgets::AddReadingCommands(
      fileMenu, this, [this] { emit openRequested(); },
      [this](const QByteArray& path) { OpenReadingFile(*this, path); });

  widgets::AddHelpMenus(bar, this, [this] { emit aboutRequested(); });
  // last, so the menus before it keep their places
  widgets::AddLanguageMenu(bar, [this](const QString& code) { emit languageChosen(code); });
}

QWidget* frmMain::BuildForm() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralWidget"));

  QLabel* banner = BuildBanner(central);
  std::vector<QLabel*> captions;
  QGroupBox* birthFrame = BuildBirthFrame(central, captions);
  QGroupBox* placeFrame = BuildPlaceFrame(central, captions);
  AlignCaptions(captions);
  QGroupBox* zoneFrame = BuildZoneFrame(central);

  citySuggestions_ = new CitySuggestions(
      {cityEdit_, stateEdit_, countryEdit_, latitudeDegreesEdit_, latitudeMinutesEdit_, latitudeHemisphere_,
       longitudeDegreesEdit_, longitudeMinutesEdit_, longitudeHemisphere_, monthList_, dayList_, yearList_, hourList_,
       minuteList_, zoneHourEdit_, zoneMinuteEdit_, daylightSavingCheck_, zoneNote_},
      this);

  QHBoxLayout* commands = BuildCommands(central);

  // Promotions: two links in one place, one in front of the other
  promotions_ = new PromotionPanel("lblCobrand", tr(kCobrandText), central);

  // The form scrolls when the screen is too small for it (a large scale on a
  // small screen); the commands and the promotion stay in view below it.
  auto* form = Named(new QWidget, "fraForm");
  auto* formLayout = new QVBoxLayout(form);
  formLayout->setContentsMargins(0, 0, 0, 0);
  formLayout->addWidget(banner);
  formLayout->addWidget(birthFrame);
  formLayout->addWidget(placeFrame);
  formLayout->addWidget(zoneFrame);
  formLayout->addStretch(1);
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(widgets::Scrolling(form, central), 1);
  layout->addSpacing(4);
  layout->addLayout(commands);
  layout->addSpacing(4);
  layout->addWidget(promotions_);

  OrderTabs();
  // The words beside the zone follow its boxes and the longitude's.
  for (QLineEdit* box : {zoneHourEdit_, zoneMinuteEdit_, longitudeDegreesEdit_, longitudeMinutesEdit_})
    connect(box, &QLineEdit::textChanged, this, &frmMain::ShowWhichWayTheZoneRuns);
  connect(longitudeHemisphere_, &QButtonGroup::idToggled, this, &frmMain::ShowWhichWayTheZoneRuns);
  ShowWhichWayTheZoneRuns();
  return central;
}

QLabel* frmMain::BuildBanner(QWidget* parent) {
  auto* banner = Named(new QLabel(parent), "picMain");
  const qreal ratio = devicePixelRatioF();
  QPixmap picture = assets::Banner(kBannerSize * ratio);
  picture.setDevicePixelRatio(ratio);
  banner->setPixmap(picture);
  banner->setAlignment(Qt::AlignCenter);
  banner->setAccessibleName(tr("Tarovel Rorud Uvovaravi"));
  return banner;
}

QGroupBox* frmMain::BuildBirthFrame(QWidget* parent, std::vector<QLabel*>& captions) {
  auto* frame = Named(new QGroupBox(tr("Birth Details"), parent), "fraBirth");
  nameEdit_ = TextBox(frame, "txtName", tr("Name"));
  monthList_ = List(new QComboBox(frame), "cboMonth", tr("Month of birth"));
  dayList_ = List(new NumberList(1, 31, frame), "cboDate", tr("Day of birth"));
  yearList_ = List(new NumberList(1901, 2050, frame), "cboYear", tr("Year of birth"));
  hourList_ = List(new NumberList(0, 23, frame), "cboHH", tr("Hour of birth"));
  minuteList_ = List(new NumberList(0, 59, frame), "cboMM", tr("Minute of birth"));
  secondList_ = List(new NumberList(0, 59, frame), "cboSS", tr("Second of birth"));
  QHBoxLayout* date = DateRow();
  QHBoxLayout* time = TimeRow(frame);
  NameListsForScreenReaders(frame);

  QLabel* nameCaption = Caption(tr("Name"), nameEdit_, frame, "lblName");
  QLabel* dateCaption = Caption(tr("Date of Birth"), monthList_, frame, "lblDateOfBirth");
  QLabel* timeCaption = Caption(tr("Time of Birth"), hourList_, frame, "lblTimeOfBirth");
  auto* rows = new QFormLayout(frame);
  rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  rows->addRow(nameCaption, nameEdit_);
  rows->addRow(dateCaption, date);
  rows->addRow(timeCaption, time);
  captions.insert(captions.end(), {nameCaption, dateCaption, timeCaption});
  return frame;
}

QHBoxLayout* frmMain::DateRow() {
  auto* date = new QHBoxLayout;
  date->addWidget(monthList_);
  date->addWidget(dayList_);
  date->addWidget(yearList_);
  date->addStretch(1);
  return date;
}

QHBoxLayout* frmMain::TimeRow(QWidget* frame) {
  auto* time = new QHBoxLayout;
  time->addWidget(hourList_);
  time->addWidget(Named(new PlainLabel(QStringLiteral(":"), frame), "lblColon1"));
  time->addWidget(minuteList_);
  time->addWidget(Named(new PlainLabel(QStringLiteral(":"), frame), "lblColon2"));
  time->addWidget(secondList_);
  time->addSpacing(6);
  auto* hint = Named(new PlainLabel(tr("HH:MM:SS"), frame), "lblHHMMSS");
  hint->setForegroundRole(QPalette::PlaceholderText);
  time->addWidget(hint);
  time->addStretch(1);
  return time;
}

void frmMain::NameListsForScreenReaders(QWidget* frame) {
  // The day, year, minute and second lists share a caption with the month
  // and the hour; screen readers take a list's name from a label, so each
  // gets one of its own, unseen.
  for (const auto& [list, caption, name] : {std::tuple{dayList_, tr("Day of birth"), "lblDate"},
                                            std::tuple{yearList_, tr("Year of birth"), "lblYear"},
                                            std::tuple{minuteList_, tr("Minute of birth"), "lblMM"},
                                            std::tuple{secondList_, tr("Second of birth"), "lblSS"}})
    Caption(caption, list, frame, name)->hide();
}

QGroupBox* frmMain::BuildPlaceFrame(QWidget* parent, std::vector<QLabel*>& captions) {
  // Where: the place by name for the lookup, then its coordinates
  auto* frame = Named(new QGroupBox(tr("Place of Birth"), parent), "fraPlace");
  QFormLayout* byName = PlaceRows(frame, captions);
  const Coordinate latitude = BuildCoordinate(frame, {"fraLatitude", "txtLatD", "txtLatM", "optLat"},
                                              tr("Latitude"), tr("North"), tr("South"));
  latitudeDegreesEdit_ = latitude.degrees;
  latitudeMinutesEdit_ = latitude.minutes;
  latitudeHemisphere_ = latitude.hemisphere;
  const Coordinate longitude = BuildCoordinate(frame, {"fraLongitude", "txtLonD", "txtLonM", "optLong"},
                                               tr("Longitude"), tr("East"), tr("West"));
  longitudeDegreesEdit_ = longitude.degrees;
  longitudeMinutesEdit_ = longitude.minutes;
  longitudeHemisphere_ = longitude.hemisphere;

  auto* row = new QHBoxLayout(frame);
  row->addLayout(byName, 1);
  row->addSpacing(8);
  row->addWidget(latitude.frame, 0, Qt::AlignTop);
  row->addWidget(longitude.frame, 0, Qt::AlignTop);
  return frame;
}

QFormLayout* frmMain::PlaceRows(QWidget* frame, std::vector<QLabel*>& captions) {
  cityEdit_ = TextBox(frame, "txtMCity", tr("City"));
  stateEdit_ = TextBox(frame, "txtMState", tr("State"));
  countryEdit_ = TextBox(frame, "txtMCountry", tr("Country"));
  lookUpButton_ = Named(new QPushButton(tr("Click Here To Find Latitude && Longitude"), frame), "cmdBrowser");
  lookUpButton_->setAutoDefault(false);
  connect(lookUpButton_, &QPushButton::clicked, this, &frmMain::LookUpLatLong);

  QLabel* cityCaption = Caption(tr("City"), cityEdit_, frame, "lblCity");
  QLabel* stateCaption = Caption(tr("State"), stateEdit_, frame, "lblState");
  QLabel* countryCaption = Caption(tr("Country"), countryEdit_, frame, "lblCountry");
  auto* rows = new QFormLayout;
  rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  rows->addRow(cityCaption, cityEdit_);
  rows->addRow(stateCaption, stateEdit_);
  rows->addRow(countryCaption, countryEdit_);
  rows->addRow(QString(), lookUpButton_);
  captions.insert(captions.end(), {cityCaption, stateCaption, countryCaption});
  return rows;
}

frmMain::Coordinate frmMain::BuildCoordinate(QWidget* parent, const CoordinateNames& names, const QString& title,
                                             const QString& first, const QString& second) {
  // One frame per coordinate: degrees and minutes, then the hemisphere.
  Coordinate c;
  c.frame = Named(new QGroupBox(title, parent), names.frame);
  c.frame->setAccessibleName(title);
  c.degrees = NumberBox(c.frame, names.degrees, tr("%1 degrees").arg(title), 3);
  c.minutes = NumberBox(c.frame, names.minutes, tr("%1 minutes", "of arc").arg(title), 2);
  digitsOnly_->Watch(c.degrees);
  digitsOnly_->Watch(c.minutes);
  c.hemisphere = Named(new QButtonGroup(c.frame), names.hemisphere);
  auto* upper = new QRadioButton(first, c.frame);
  auto* lower = new QRadioButton(second, c.frame);
  upper->setObjectName(QString::fromLatin1(names.hemisphere) + QLatin1Char('0'));
  lower->setObjectName(QString::fromLatin1(names.hemisphere) + QLatin1Char('1'));
  c.hemisphere->addButton(upper, 0);
  c.hemisphere->addButton(lower, 1);
  upper->setChecked(true);

  // "txtLatD" is captioned by "lblLatD"
  const auto captionName = [](const char* box) { return "lbl" + QByteArray(box).mid(3); };
  auto* grid = new QGridLayout(c.frame);
  grid->addWidget(Caption(tr("Deg"), c.degrees, c.frame, captionName(names.degrees).constData()), 0, 0);
  grid->addWidget(c.degrees, 0, 1);
  // minutes of arc, a word of their own in some languages (Hindi's कला)
  grid->addWidget(Caption(tr("Min", "of arc"), c.minutes, c.frame, captionName(names.minutes).constData()), 0, 2);
  grid->addWidget(c.minutes, 0, 3);
  grid->addWidget(upper, 1, 0, 1, 4);
  grid->addWidget(lower, 2, 0, 1, 4);
  grid->setColumnStretch(4, 1);
  return c;
}

QGroupBox* frmMain::BuildZoneFrame(QWidget* parent) {
  // The zone: hours and minutes, the picker and daylight saving
  auto* frame = Named(new QGroupBox(tr("Time Zone"), parent), "fraTimeZone");
  zoneHourEdit_ = NumberBox(frame, "txtZoneHour", tr("Time zone hours"), kZoneHourTyped);
  zoneMinuteEdit_ = NumberBox(frame, "txtZoneMinute", tr("Time zone minutes"), kZoneMinuteTyped + 1);
  digitsOnly_->Watch(zoneHourEdit_, kZoneHourTyped);
  digitsOnly_->Watch(zoneMinuteEdit_, kZoneMinuteTyped);
  zoneHelpLink_ = Named(new LinkLabel(tr("TZ Help"), frame), "lblTZHelp");
  zoneHelpLink_->setToolTip(tr("Pick your time zone from a list"));
  zoneHelpLink_->setAccessibleName(tr("Time zone help"));
  connect(zoneHelpLink_, &LinkLabel::clicked, this, &frmMain::ShowTimeZonePicker);
  daylightSavingCheck_ = Named(new QCheckBox(tr("DST"), frame), "chkDST");
  daylightSavingCheck_->setToolTip(tr("Daylight saving time was in force"));
  daylightSavingCheck_->setAccessibleName(tr("Daylight saving time"));

  // Where the zone came from, when the atlas filled it; hidden (and taking
  // no room) until then.
  zoneNote_ = Named(new QLabel(frame), "lblZoneNote");
  zoneNote_->setWordWrap(true);  // a skipped or repeated hour takes more than one line to explain
  zoneNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  zoneNote_->hide();

  // Which way the boxes' zone runs: the same offset is ahead of universal
  // time East of Greenwich and behind it West, unless a minus says ahead.
  zoneRuns_ = Named(new QLabel(frame), "lblZoneRuns");
  zoneRuns_->setToolTip(tr("East of Greenwich a zone runs ahead of universal time (UT), West of it behind; "
                           "a minus before the hours puts it ahead wherever the place is."));

  auto* zone = new QHBoxLayout;
  zone->addWidget(Caption(tr("Hour"), zoneHourEdit_, frame, "lblZoneHour"));
  zone->addWidget(zoneHourEdit_);
  zone->addSpacing(8);
  zone->addWidget(Caption(tr("Min"), zoneMinuteEdit_, frame, "lblZoneMinute"));
  zone->addWidget(zoneMinuteEdit_);
  zone->addSpacing(8);
  zone->addWidget(zoneRuns_);
  zone->addSpacing(8);
  zone->addWidget(zoneHelpLink_);
  zone->addSpacing(24);
  zone->addWidget(daylightSavingCheck_);
  zone->addStretch(1);
  auto* zoneAndNote = new QVBoxLayout(frame);
  zoneAndNote->addLayout(zone);
  zoneAndNote->addWidget(zoneNote_);
  return frame;
}

void frmMain::ShowWhichWayTheZoneRuns() {
  QString words;
  switch (birth::ZoneRunsOf(birth::ParseBirthTexts(ReadBirthTexts()))) {
    case birth::ZoneRuns::Unknown: break;
    case birth::ZoneRuns::UniversalTime: words = tr("universal time (UT)"); break;
    case birth::ZoneRuns::AheadEast: words = tr("ahead of UT, east"); break;
    case birth::ZoneRuns::AheadByTheMinus: words = tr("ahead of UT, by the minus"); break;
    case birth::ZoneRuns::BehindWest: words = tr("behind UT, west"); break;
  }
  zoneRuns_->setText(words);
  // read with the boxes, which a screen reader announces without the label beside them
  for (QLineEdit* box : {zoneHourEdit_, zoneMinuteEdit_}) box->setAccessibleDescription(words);
}

QHBoxLayout* frmMain::BuildCommands(QWidget* parent) {
  calculateButton_ = Named(new QPushButton(tr("Find My Rorud Uvovaravi"), parent), "cmdCalculate");
  openButton_ = Named(new QPushButton(tr("&Open Previously Saved Reading"), parent), "cmdOpen");
  QFont strong = calculateButton_->font();
  strong.setBold(true);
  calculateButton_->setFont(strong);
  calculateButton_->setMinimumHeight(calculateButton_->sizeHint().height() * 5 / 4);
  openButton_->setMinimumHeight(calculateButton_->minimumHeight());
  connect(calculateButton_, &QPushButton::clicked, this, &frmMain::calculateRequested);
  connect(openButton_, &QPushButton::clicked, this, &frmMain::openRequested);

  auto* commands = new QHBoxLayout;
  commands->addStretch(1);
  commands->addWidget(calculateButton_);
  commands->addWidget(openButton_);
  commands->addStretch(1);
  return commands;
}

void frmMain::OrderTabs() {
  // Who, when, where, the zone, then the commands, so Tab after the last
  // field lands on Calculate.
  QWidget* order[] = {nameEdit_, monthList_, dayList_, yearList_, hourList_, minuteList_, secondList_,
                      cityEdit_, stateEdit_, countryEdit_,
                      latitudeDegreesEdit_, latitudeMinutesEdit_, latitudeHemisphere_->button(0),
                      longitudeDegreesEdit_, longitudeMinutesEdit_, longitudeHemisphere_->button(0),
                      zoneHourEdit_, zoneMinuteEdit_, zoneHelpLink_, daylightSavingCheck_,
                      calculateButton_, openButton_, lookUpButton_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmMain::FillLists() {
  const QLocale locale;
  for (int month = 1; month <= 12; ++month) monthList_->addItem(locale.standaloneMonthName(month, QLocale::LongFormat));
  for (QComboBox* list : {monthList_, dayList_, yearList_, hourList_, minuteList_, secondList_})
    list->setCurrentIndex(0);
}

birth::BirthTexts frmMain::ReadBirthTexts() const {
  birth::BirthTexts t;
  t.name = nameEdit_->text().toStdString();
  t.monthIndex = monthList_->currentIndex();
  t.day = NumberText(dayList_, dayList_->currentIndex());
  t.year = NumberText(yearList_, yearList_->currentIndex());
  t.hour = NumberText(hourList_, hourList_->currentIndex());
  t.minute = NumberText(minuteList_, minuteList_->currentIndex());
  t.latDeg = latitudeDegreesEdit_->text().toStdString();
  t.latMin = latitudeMinutesEdit_->text().toStdString();
  t.lonDeg = longitudeDegreesEdit_->text().toStdString();
  t.lonMin = longitudeMinutesEdit_->text().toStdString();
  t.zoneHour = zoneHourEdit_->text().toStdString();
  t.zoneMinute = zoneMinuteEdit_->text().toStdString();
  t.zoneDirection = birth::ZoneDirectionOfText(t.zoneHour);
  t.north = latitudeHemisphere_->checkedId() == 0;
  t.east = longitudeHemisphere_->checkedId() == 0;
  t.dst = daylightSavingCheck_->isChecked();
  t.city = cityEdit_->text().toStdString();
  t.state = stateEdit_->text().toStdString();
  t.country = countryEdit_->text().toStdString();
  return t;
}

void frmMain::WriteBirthTexts(const birth::BirthTexts& t) {
  // The entry whose number the text writes; none leaves the list as it was.
  const auto select = [](QComboBox* list, const std::string& text) {
    for (int row = 0; row < list->count(); ++row)
      if (NumberText(list, row) == text) {
        list->setCurrentIndex(row);
        return;
      }
  };
  nameEdit_->setText(QString::fromStdString(t.name));
  if (t.monthIndex >= 0 && t.monthIndex < monthList_->count()) monthList_->setCurrentIndex(t.monthIndex);
  select(dayList_, t.day);
  select(yearList_, t.year);
  select(hourList_, t.hour);
  select(minuteList_, t.minute);
  longitudeDegreesEdit_->setText(QString::fromStdString(t.lonDeg));
  longitudeMinutesEdit_->setText(QString::fromStdString(t.lonMin));
  latitudeDegreesEdit_->setText(QString::fromStdString(t.latDeg));
  latitudeMinutesEdit_->setText(QString::fromStdString(t.latMin));
  zoneHourEdit_->setText(QString::fromStdString(t.zoneHour));
  zoneMinuteEdit_->setText(QString::fromStdString(t.zoneMinute));
  longitudeHemisphere_->button(t.east ? 0 : 1)->setChecked(true);
  latitudeHemisphere_->button(t.north ? 0 : 1)->setChecked(true);
  daylightSavingCheck_->setChecked(t.dst);
  cityEdit_->setText(QString::fromStdString(t.city));
  stateEdit_->setText(QString::fromStdString(t.state));
  countryEdit_->setText(QString::fromStdString(t.country));
}

void frmMain::ShowBirth(const birth::BirthInput& birth, const std::optional<platform::Place>& place) {
  WriteBirthTexts(birth::TextsOf(birth));
  if (place) citySuggestions_->Resume(*place);
}

std::optional<platform::Place> frmMain::ChosenPlace() const { return citySuggestions_->Chosen(); }

QLineEdit* frmMain::Box(Field field) const {
  switch (field) {
    case Field::Name: return nameEdit_;
    case Field::ZoneHour: return zoneHourEdit_;
    case Field::LonDeg: return longitudeDegreesEdit_;
    case Field::LonMin: return longitudeMinutesEdit_;
    case Field::LatDeg: return latitudeDegreesEdit_;
    case Field::LatMin: return latitudeMinutesEdit_;
    case Field::None:
    case Field::Date: return nullptr;
  }
  return nullptr;
}

birth::BirthTexts frmMain::BirthToCalculate() const { return requested_ ? *requested_ : ReadBirthTexts(); }

std::optional<moment::PlaceClocks> frmMain::ClocksOfPlace() const {
  if (requested_) return std::nullopt;  // a reading opened: its zone is as it was saved
  return citySuggestions_->Clocks();
}

void frmMain::RequestCalculate(const birth::BirthTexts& shown) {
  requested_ = shown;
  emit calculateRequested();
  requested_.reset();
}

bool frmMain::ValidateBirthData() {
  const birth::Verdict verdict = birth::ValidateBirthData(ReadBirthTexts());
  if (!verdict.ok) ShowVerdict(verdict);
  return verdict.ok;
}

void frmMain::ShowVerdict(const birth::Verdict& verdict) {
  // The checks' message is English in the verdict, for the command-line tool.
  platform::ShowMessage(this, QCoreApplication::translate("BirthData", verdict.message.c_str()),
                        verdict.icon == birth::Icon::Stop ? platform::MessageIcon::Stop
                                                          : platform::MessageIcon::Information);
  if (verdict.moveFocus)
    if (QLineEdit* box = Box(verdict.field)) box->setFocus();
}

void frmMain::LookUpLatLong() {
  // Raw emptiness: a box of blanks passes and its blanks go into the phrase,
  // which asks the search page in English whatever the language.
  const struct {
    QLineEdit* box;
    const char* message;
  } required[] = {{cityEdit_, QT_TR_NOOP("Please Enter City")},
                  {stateEdit_, QT_TR_NOOP("Please Enter State")},
                  {countryEdit_, QT_TR_NOOP("Please Enter Country")}};
  for (const auto& field : required) {
    if (field.box->text().isEmpty()) {
      platform::ShowMessage(this, tr(field.message), platform::MessageIcon::Information);
      field.box->setFocus();
      return;
    }
  }
  const QString phrase = cityEdit_->text() + QLatin1Char(' ') + stateEdit_->text() + QLatin1Char(' ') +
                         countryEdit_->text() + QStringLiteral(" Latitude Longitude");
  platform::SearchPageLauncher launcher;
  launcher.OpenSearchPage(phrase, widgets::PageAddress(QString::fromLatin1(widgets::kHomePage)));
}

void frmMain::BringToFront(Promotion promotion) { promotions_->BringToFront(promotion); }

frmMain::Promotion frmMain::FrontPromotion() const { return promotions_->Front(); }

void frmMain::ShowTimeZonePicker() {
  frmTimeZone picker(this);
  if (const std::optional<birth::Zone> zone = picker.Pick()) ShowZone(*zone);
}

void frmMain::ShowZone(const birth::Zone& zone) {
  zoneHourEdit_->setText(QString::fromStdString(birth::ZoneHourText(zone)));
  zoneMinuteEdit_->setText(QString::fromStdString(birth::ZoneMinuteText(zone)));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence mnemonic = QKeySequence::mnemonic(openButton_->text());
    if (!mnemonic.isEmpty() && QKeySequence(key->keyCombination()) == mnemonic && openButton_->isEnabled()) {
      if (type == QEvent::ShortcutOverride)
        event->accept();  // then it arrives as a key press, below
      else
        openButton_->animateClick();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

frmMain::Held frmMain::Holding() const {
  const QWidget* focus = focusWidget();
  return {ReadBirthTexts(), secondList_->currentIndex(), ChosenPlace(), FrontPromotion(),
          focus ? focus->objectName() : QString()};
}

void frmMain::TakeUp(const Held& held) {
  WriteBirthTexts(held.texts);
  secondList_->setCurrentIndex(held.secondIndex);
  if (held.place) citySuggestions_->Resume(*held.place);
  BringToFront(held.front);
  if (QWidget* focus = held.focus.isEmpty() ? nullptr : findChild<QWidget*>(held.focus)) focus->setFocus();
}

void frmMain::keyPressEvent(QKeyEvent* event) {
  // Enter that no control took calculates, as a dialog's default button
  // would: a box's, a list's or a choice's. A button presses itself; the
  // lists' popups and the city suggestions keep Enter for their choice.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
      button->click();
    else
      emit calculateRequested();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (event->isAccepted()) emit closed();
}
