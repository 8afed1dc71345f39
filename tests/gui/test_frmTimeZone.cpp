// The time-zone picker over the real main window.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>

#include <QCollator>

#include "birth/BirthData.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmTimeZone/TimeZoneTable.h"
#include "forms/frmTimeZone/frmTimeZone.h"
#include "i18n/qt/Language.h"
#include "platform/RecordingPlatform.h"
#include "GuiSupport.h"

class TestFrmTimeZone : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void listsEveryZoneInOrder();
  void doubleClickWrites_data();
  void doubleClickWrites();
  void everyRowPassesTheChecks();
  void everyRowWritesTheBoxesConvention();
  void closingWithoutChoosingWritesNothing_data();
  void closingWithoutChoosingWritesNothing();
  void doubleClickWithoutSelectionWritesNothing();
  void listedByTheNamesShownInHindi();

 private:
  // A picker over the main window, shown (not exec'd) so the test can drive it.
  frmTimeZone* OpenPicker();

  // Created in init before the main window and deleted in cleanup after it, in the reverse order
  // of creation; the tests read what it recorded through messages.shown, which must stay empty
  // wherever a zone is written.
  platform::RecordingPlatform* doubles_ = nullptr;
  frmMain* window_ = nullptr;
  // The main window's zone boxes, looked up once per test by object name; every test checks what
  // the picker writes or leaves in them.
  QLineEdit* hour_ = nullptr;
  QLineEdit* minute_ = nullptr;
};

void TestFrmTimeZone::initTestCase() {
  // Runs once before all tests: a language set in the environment is installed for the whole run,
  // and a failed install fails the run.
  if (const QString code = qEnvironmentVariable("TAROVEL_TEST_LANGUAGE"); !code.isEmpty())
    QVERIFY(language::Install(code));
}

void TestFrmTimeZone::init() {
  doubles_ = new platform::RecordingPlatform;
  window_ = new frmMain;
  // The main window must be shown and active before its children are looked up and the picker is
  // opened over it.
  QVERIFY(ShowActive(window_));
  hour_ = FindChild<QLineEdit>(window_, "txtZoneHour");
  minute_ = FindChild<QLineEdit>(window_, "txtZoneMinute");
  QVERIFY(hour_ && minute_);
}

void TestFrmTimeZone::cleanup() {
  delete window_;
  delete doubles_;
}

// Returns null when the picker never gets exposed, so every caller follows with QVERIFY(picker).
frmTimeZone* TestFrmTimeZone::OpenPicker() {
  auto* picker = new frmTimeZone(window_);
  // as the main window takes the zone picked
  connect(picker, &frmTimeZone::zonePicked, window_, &frmMain::ShowZone);
  // Closing the picker, whether by a choice or by Quit, destroys it, so a QPointer to it turns
  // null; QTRY_VERIFY(!picker) waits for exactly that.
  picker->setAttribute(Qt::WA_DeleteOnClose);
  picker->show();
  if (!QTest::qWaitForWindowExposed(picker)) return nullptr;
  return picker;
}

namespace {

// As a mouse does it: the first click selects, the second arrives as the
// double-click.
void DoubleClick(QListWidget* list, const QPoint& at) {
  // The single click first selects the row, so the double-click acts on a selected item, as a real
  // mouse would.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void DoubleClickRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  // Scrolling first keeps the row's rectangle inside the viewport, so the click lands on the row
  // even for the last of the 71.
  list->scrollToItem(item);
  DoubleClick(list, list->visualItemRect(item).center());
}

}  // namespace

void TestFrmTimeZone::listsEveryZoneInOrder() {
  QPointer<frmTimeZone> picker = OpenPicker();
  QVERIFY(picker);
  QCOMPARE(picker->objectName(), QStringLiteral("frmTimeZone"));
  QCOMPARE(picker->windowTitle(), kCaption);
  QVERIFY(picker->isModal());
  CHILD(list, QListWidget, picker.data(), "lstTimeZone");
  CHILD(quit, QPushButton, picker.data(), "cmdQuit");
  QCOMPARE(quit->text(), QStringLiteral("&Quit"));
  QVERIFY(quit->isDefault());

  // The list mirrors TimeZoneTable row for row, so an index here is also an index into the table.
  QCOMPARE(list->count(), 71);
  for (int i = 0; i < list->count(); ++i)
    QCOMPARE(list->item(i)->text(), QString::fromLatin1(forms::TimeZoneTable[std::size_t(i)].listText));
  QCOMPARE(list->item(0)->text(), QStringLiteral("Alaska/Hawaii Daylight Time,AHDT,-9.0"));
  QCOMPARE(list->item(34)->text(), QStringLiteral("Indian Time, IST, +5.3"));
  QCOMPARE(list->item(70)->text(), QStringLiteral("Yukon War Time,YWT,-8.0"));
  // Nothing is selected on opening; doubleClickWithoutSelectionWritesNothing relies on this.
  QVERIFY(list->selectedItems().isEmpty());
  picker->close();
}

void TestFrmTimeZone::doubleClickWrites_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("hour");
  QTest::addColumn<QString>("minute");
  QTest::newRow("first") << 0 << "Alaska/Hawaii Daylight Time,AHDT,-9.0" << "9" << "0";
  // The boxes flip the listed sign: "+10.5" becomes hour "-10" and minute "-30", while "-9.0"
  // becomes hour "9" and minute "0".
  QTest::newRow("east half hour") << 5 << "Australian Central Daylight Time,ACDT,+10.5" << "-10" << "-30";
  QTest::newRow("GMT") << 29 << "Greenwich Mean Time,GMT,0.0" << "0" << "0";
  QTest::newRow("west half hour") << 31 << "Hawaiian Daylight Time,HDT,-9.5" << "9" << "30";
  // The list shows "+5.3" here, yet the minute written is "-30", the same as for a "+X.5" row.
  QTest::newRow("Indian") << 34 << "Indian Time, IST, +5.3" << "-5" << "-30";
  QTest::newRow("date line west") << 36 << "Int'l Date Line West,IDLW,-12.0" << "12" << "0";
  QTest::newRow("New Zealand summer") << 46 << "New Zealand Std Summer Time,NZST,+13.0" << "-13" << "0";
  QTest::newRow("New Zealand +12.5") << 48 << "New Zealand Summer Time,NZS,+12.5" << "-12" << "-30";
  QTest::newRow("New Zealand +11.5") << 49 << "New Zealand Time,NZ,+11.5" << "-11" << "-30";
  QTest::newRow("Newfoundland") << 50 << "Newfoundland Standard Time,NST,-3.5" << "3" << "30";
  QTest::newRow("SA daylight SAD") << 56 << "South Australia Daylight Time,SAD,+10.5" << "-10" << "-30";
  QTest::newRow("SA daylight SDT") << 57 << "South Australia Daylight Time,SDT,+10.5" << "-10" << "-30";
  QTest::newRow("SA standard SAST") << 58 << "South Australia Standard Time,SAST,+9.5" << "-9" << "-30";
  QTest::newRow("SA standard SAT") << 59 << "South Australia Standard Time,SAT,+9.5" << "-9" << "-30";
  QTest::newRow("UT") << 61 << "Universal Time, UT, 0.0" << "0" << "0";
  QTest::newRow("EDT") << 24 << "Eastern Daylight Time,EDT,-4.0" << "4" << "0";
  QTest::newRow("last") << 70 << "Yukon War Time,YWT,-8.0" << "8" << "0";
}

void TestFrmTimeZone::doubleClickWrites() {
  QFETCH(int, row);
  QFETCH(QString, text);
  QFETCH(QString, hour);
  QFETCH(QString, minute);
  CHILD(daylightSavingCheck, QCheckBox, window_, "chkDST");
  CHILD(west, QRadioButton, window_, "optLong1");
  daylightSavingCheck->setChecked(true);
  west->setChecked(true);
  // Filling the boxes with "99" makes any write visible; the checkbox and radio button are set so
  // the test can show that picking a zone leaves them alone.
  hour_->setText(QStringLiteral("99"));
  minute_->setText(QStringLiteral("99"));

  QPointer<frmTimeZone> picker = OpenPicker();
  QVERIFY(picker);
  CHILD(list, QListWidget, picker.data(), "lstTimeZone");
  QCOMPARE(list->item(row)->text(), text);
  DoubleClickRow(list, row);

  QCOMPARE(hour_->text(), hour);
  QCOMPARE(minute_->text(), minute);
  // A double-click on a row both writes the zone and closes the picker.
  QTRY_VERIFY(!picker);  // closed and gone
  QVERIFY(daylightSavingCheck->isChecked());
  QVERIFY(west->isChecked());
  QVERIFY(doubles_->messages.shown.empty());
}

void TestFrmTimeZone::everyRowPassesTheChecks() {
  // The rest of the form complete, so the zone is what is checked.
  const struct {
    const char* name;
    const char* text;
  } rest[] = {{"txtName", "Asha"}, {"txtLonD", "73"}, {"txtLonM", "51"}, {"txtLatD", "18"}, {"txtLatM", "31"}};
  for (const auto& r : rest) {
    CHILD(box, QLineEdit, window_, r.name);
    box->setText(QString::fromLatin1(r.text));
  }
  for (int row = 0; row < 71; ++row) {
    // A new picker for each row, since the one before it closed when its row was double-clicked.
    QPointer<frmTimeZone> picker = OpenPicker();
    QVERIFY(picker);
    CHILD(list, QListWidget, picker.data(), "lstTimeZone");
    DoubleClickRow(list, row);
    QTRY_VERIFY(!picker);
    // On failure, the message names the row and the hour and minute texts it wrote.
    QVERIFY2(window_->ValidateBirthData(), qPrintable(QStringLiteral("row %1: %2 %3").arg(row).arg(hour_->text(),
                                                                                            minute_->text())));
  }
  QVERIFY(doubles_->messages.shown.empty());
}

// Each row's texts are what the zone boxes' convention writes for the offset
// its list text shows: a minus for a zone ahead of universal time.
void TestFrmTimeZone::everyRowWritesTheBoxesConvention() {
  for (const auto& row : forms::TimeZoneTable) {
    const QString listText = QString::fromLatin1(row.listText);
    // section(',', -1) takes the last comma-separated field, so "Indian Time, IST, +5.3" gives
    // "+5.3" once trimmed.
    const QString offset = listText.section(QLatin1Char(','), -1).trimmed();  // "+5.3", "-9.0", "0.0"
    // Only a leading '+' counts as Ahead; a '-' and "0.0" both give FromLongitude.
    const auto direction = offset.startsWith(QLatin1Char('+')) ? birth::ZoneDirection::Ahead
                                                               : birth::ZoneDirection::FromLongitude;
    QCOMPARE(row.zone.direction, direction);
    // Formatting the zone's hour and reading the text back must give the same direction again.
    QCOMPARE(birth::ZoneDirectionOfText(birth::ZoneHourText(row.zone)), direction);
  }
}

void TestFrmTimeZone::closingWithoutChoosingWritesNothing_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Enter") << "enter";
  QTest::newRow("Esc") << "esc";
  QTest::newRow("Quit clicked") << "click";
  QTest::newRow("Alt+Q") << "mnemonic";
}

void TestFrmTimeZone::closingWithoutChoosingWritesNothing() {
  QFETCH(QString, how);
  hour_->setText(QStringLiteral("5"));
  minute_->setText(QStringLiteral("30"));
  QPointer<frmTimeZone> picker = OpenPicker();
  QVERIFY(picker);
  // The picker has to be the active window for the key clicks to reach its list and its Alt+Q
  // mnemonic.
  picker->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(picker));
  CHILD(list, QListWidget, picker.data(), "lstTimeZone");
  CHILD(quit, QPushButton, picker.data(), "cmdQuit");
  // A zone is selected with the keyboard, but not applied.
  list->setFocus();
  list->setCurrentRow(12);
  QTest::keyClick(list, Qt::Key_Down);
  // Moving from row 12 to row 13 shows the keyboard does select a row, so a closed picker with
  // unchanged boxes means the selection was not applied.
  QCOMPARE(list->currentRow(), 13);

  // Quit is checked to be the default button in listsEveryZoneInOrder, and each of the four ways
  // is expected to close the picker.
  if (how == QLatin1String("enter"))
    QTest::keyClick(list, Qt::Key_Return);
  else if (how == QLatin1String("esc"))
    QTest::keyClick(list, Qt::Key_Escape);
  else if (how == QLatin1String("click"))
    QTest::mouseClick(quit, Qt::LeftButton);
  else
    QTest::keyClick(picker.data(), Qt::Key_Q, Qt::AltModifier);

  QTRY_VERIFY(!picker);
  QCOMPARE(hour_->text(), QStringLiteral("5"));
  QCOMPARE(minute_->text(), QStringLiteral("30"));
}

void TestFrmTimeZone::doubleClickWithoutSelectionWritesNothing() {
  hour_->setText(QStringLiteral("5"));
  minute_->setText(QStringLiteral("30"));
  QPointer<frmTimeZone> picker = OpenPicker();
  QVERIFY(picker);
  CHILD(list, QListWidget, picker.data(), "lstTimeZone");
  // Tall enough that blank space follows the last zone.
  picker->resize(picker->width(), list->sizeHintForRow(0) * 80 + 200);
  // Lets the resize and the relayout it causes take effect before any item rectangles are read.
  QTest::qWait(0);
  const QPoint below(10, list->visualItemRect(list->item(70)).bottom() + 20);
  QVERIFY(list->viewport()->rect().contains(below));
  // The point 20 pixels below row 70 must lie inside the viewport and on no item, or the test
  // would not be testing a click on blank space.
  QVERIFY(!list->itemAt(below));
  DoubleClick(list, below);

  // The picker still closes after a double-click on blank space, but nothing is written.
  QTRY_VERIFY(!picker);
  QCOMPARE(hour_->text(), QStringLiteral("5"));
  QCOMPARE(minute_->text(), QStringLiteral("30"));
}

// In Hindi the zones are listed by the Hindi names shown, not by the English
// ones behind them, and each row still writes its own zone.
void TestFrmTimeZone::listedByTheNamesShownInHindi() {
  // Runs only when Hindi is installed, since the order and the Indian row's text below are those
  // of the Hindi list.
  if (language::Installed() != QLatin1String("hi")) QSKIP("run in Hindi as test_frmTimeZone_hi");
  QPointer<frmTimeZone> picker = OpenPicker();
  QVERIFY(picker);
  CHILD(list, QListWidget, picker.data(), "lstTimeZone");
  QCOMPARE(list->count(), 71);
  QCollator collator{QLocale(QStringLiteral("hi"))};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Each pair of neighbouring rows must be in Hindi collation order, ignoring case; a failure
  // names the pair.
  for (int i = 1; i < list->count(); ++i)
    QVERIFY2(collator.compare(list->item(i - 1)->text(), list->item(i)->text()) <= 0,
             qPrintable(list->item(i - 1)->text() + QStringLiteral(" | ") + list->item(i)->text()));
  // The Indian zone is found by its Hindi text, which must match exactly one row.
  const QList<QListWidgetItem*> indian = list->findItems(QStringLiteral(u"भारतीय मानक समय, IST, +5:30"), Qt::MatchExactly);
  QCOMPARE(indian.size(), 1);
  DoubleClickRow(list, list->row(indian.front()));
  // The row writes the same zone as its English "+5.3" row did in doubleClickWrites.
  QCOMPARE(hour_->text(), QStringLiteral("-5"));
  QCOMPARE(minute_->text(), QStringLiteral("-30"));
}

// Creates the application object, then runs every private slot of the test class as a test.
QTEST_MAIN(TestFrmTimeZone)
#include "test_frmTimeZone.moc"
