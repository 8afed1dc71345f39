// The main window driven as a user would: typing, pasting, checking the form,
// the lookup, the menus and the links.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QAccessible>
#include <QSignalSpy>
#include <QUrlQuery>

#include "birth/BirthData.h"
#include "forms/frmMain/frmMain.h"
#include "i18n/qt/Language.h"
#include "platform/RecordingPlatform.h"
#include "widgets/WebPages.h"
#include "GuiSupport.h"

using platform::MessageIcon;

namespace {

// The exact text of the message a number box shows when it refuses a character. Each recorded
// refusal in the key-filter and paste tests is compared against it.
const char kRefusal[] = "Only Numbers Are Accepted";

// The birth data as typed into the window.
struct Form {
  // The defaults make up one complete birth that passes every check, as the "complete" validation
  // row shows. Each other row changes only the fields it is about.
  QString name = QStringLiteral("Asha");
  QString zoneHour = QStringLiteral("5"), zoneMinute = QStringLiteral("30");
  QString lonDeg = QStringLiteral("73"), lonMin = QStringLiteral("51");
  QString latDeg = QStringLiteral("18"), latMin = QStringLiteral("31");
  // A position in cboMonth, not a month number. For example, 1 is February, as in Date(29, 1,
  // 2000).
  int month = 0;  // position, 0 = January
  // The day and the year are chosen by their text through findText in Fill, so they must be
  // entries the lists actually hold (days 1–31, years 1901–2050).
  int day = 1;
  int year = 1901;

  // Takes a pointer to one of the QString members, so a data row can replace any single text. It
  // returns *this so calls chain, as in F(ok).Set(&F::lonMin, "").Set(&F::latDeg, ""). The text is
  // read as Latin-1.
  Form& Set(QString Form::*field, const char* text) {
    this->*field = QString::fromLatin1(text);
    return *this;
  }
  // The arguments are day, month position, year. Date(31, 3, 1980) is 31 April 1980, because
  // position 3 is April.
  Form& Date(int d, int m, int y) {
    day = d;
    month = m;
    year = y;
    return *this;
  }
};

// Turns a page key into its address through widgets::PageAddress. The lookup test uses it to check
// the search URL's base.
QString PageUrl(const char* key) { return widgets::PageAddress(QString::fromLatin1(key)); }

// A number list's entries shown in Devanagari digits, two at the least ("०५"),
// each still standing for its own number.
class DevanagariDigits final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // Only the displayed text is rewritten; every other role passes through untouched, so an entry
  // keeps standing for its own number. The text is left-padded to two characters, then each digit
  // d becomes U+0966+d. For example, "5" becomes "05" and then "०५"; "1987" becomes "१९८७".
  QVariant data(const QModelIndex& index, int role) const override {
    const QVariant value = QIdentityProxyModel::data(index, role);
    if (role != Qt::DisplayRole) return value;
    QString text = value.toString().rightJustified(2, u'0');
    for (QChar& c : text) c = QChar(0x0966 + c.digitValue());
    return text;
  }

  // Wraps a list's current model in this proxy. The old model is reparented under the proxy before
  // setModel, so the list does not delete it. An identity proxy keeps rows one to one, so an index
  // set before or after still picks the same entry.
  static void Show(QComboBox* list) {
    auto* shown = new DevanagariDigits(list);
    list->model()->setParent(shown);  // kept: the list deletes a model it owns when given another
    shown->setSourceModel(list->model());
    // From here on, currentText() returns the Devanagari text, while currentIndex() still means
    // the same row.
    list->setModel(shown);
  }
};

}  // namespace

// Registering Form and MessageIcon with the meta-type system lets them serve as QTest data columns
// and be read back with QFETCH.
Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(MessageIcon)

class TestFrmMain : public QObject {
  Q_OBJECT

 private slots:
  // init and cleanup run around every test slot, so each test starts with a fresh window and an
  // empty set of recordings.
  void init();
  void cleanup();

  void startsEmptyWithFirstEntries();
  void everyInputIsNamedForAssistiveTools();
  void tabOrderFollowsTheForm();
  void mnemonicsWork();

  void typingIntoNumberBoxes_data();
  void typingIntoNumberBoxes();
  void controlCharactersAreRefused();
  void editingKeysStillWork();
  void programTextIsNotFiltered();
  void pastesAndDropsAreFiltered();
  void contextMenuPasteIsFiltered();

  void validation_data();
  void validation();
  void numberListsGiveTheirNumbers();

  void lookUp_data();
  void lookUp();
  void lookUpTwiceOpensTwice();

  void pagesOpenOnce_data();
  void pagesOpenOnce();
  void menuLayout();
  void languageMenu_data();
  void languageMenu();
  void enterCalculates_data();
  void enterCalculates();
  void makeMoneyIsSwitchedOff();
  void commandsReachTheShell();
  void promotionsShareOnePlace();
  void modalWindowsOpen();

 private:
  void Type(QLineEdit* box, const QString& text);
  void Fill(const Form& form);

  platform::RecordingPlatform* doubles_ = nullptr;
  frmMain* window_ = nullptr;
};

void TestFrmMain::init() {
  // The recording platform is created before the window and deleted after it, so it exists for the
  // window's whole life. Messages, opened pages and settings are read from it.
  doubles_ = new platform::RecordingPlatform;
  window_ = new frmMain;
  // The test stops here if ShowActive reports a failure. The focus, key and tab tests all need a
  // shown, active window.
  QVERIFY(ShowActive(window_));
}

void TestFrmMain::cleanup() {
  // The window goes first, while the recording platform it was built with still exists.
  delete window_;
  delete doubles_;
  // Clearing the clipboard keeps text pasted in one test from reaching the next.
  QGuiApplication::clipboard()->clear();
}

// Sends one key event per character, so the key filter judges each character on its own. The focus
// is moved into the box first.
void TestFrmMain::Type(QLineEdit* box, const QString& text) {
  box->setFocus();
  for (const QChar c : text) {
    // ASCII goes through keyClicks. Anything else is sent by hand with the upper-case character as
    // the key code and the character itself as the text. For example, the "ã" of "São Paulo" is
    // sent as the key for "Ã" with text "ã".
    if (c.unicode() < 128) {
      QTest::keyClicks(box, QString(c));
    } else {  // beyond what keyClicks can spell: the key is the character, as X11 gives it
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
  }
}

// Types a Form into the window as a user would. Each box is cleared and typed character by
// character, and its text must then match exactly, so a refused character fails the test here.
void TestFrmMain::Fill(const Form& form) {
  const struct {
    const char* name;
    QString text;
  } boxes[] = {{"txtName", form.name},     {"txtZoneHour", form.zoneHour}, {"txtZoneMinute", form.zoneMinute},
               {"txtLonD", form.lonDeg},   {"txtLonM", form.lonMin},       {"txtLatD", form.latDeg},
               {"txtLatM", form.latMin}};
  // The table lists seven boxes. txtMCity, txtMState and txtMCountry are not filled, so Form
  // leaves the lookup fields empty.
  for (const auto& b : boxes) {
    CHILD(box, QLineEdit, window_, b.name);
    box->clear();
    Type(box, b.text);
    QCOMPARE(box->text(), b.text);
  }
  CHILD(monthList, QComboBox, window_, "cboMonth");
  CHILD(dayList, QComboBox, window_, "cboDate");
  CHILD(yearList, QComboBox, window_, "cboYear");
  // The month is set by position. The day and year are found by their text.
  monthList->setCurrentIndex(form.month);
  dayList->setCurrentIndex(dayList->findText(QString::number(form.day)));
  yearList->setCurrentIndex(yearList->findText(QString::number(form.year)));
  // If findText found nothing, it returned -1, which empties the list's current text. These
  // comparisons then fail instead of letting a missing entry pass.
  QCOMPARE(dayList->currentText(), QString::number(form.day));
  QCOMPARE(yearList->currentText(), QString::number(form.year));
}

// --- the window as it opens ----------------------------------------------

void TestFrmMain::startsEmptyWithFirstEntries() {
  // The caption is compared with kCaption, which the modal windows must share, as modalWindowsOpen
  // checks.
  QCOMPARE(window_->objectName(), QStringLiteral("frmMain"));
  QCOMPARE(window_->windowTitle(), kCaption);

  // Expected size and end entries of each number list. For example, cboYear runs from 1901 to
  // 2050, which is 2050 − 1901 + 1 = 150 entries.
  const struct {
    const char* name;
    int count;
    const char* first;
    const char* last;
  } lists[] = {{"cboDate", 31, "1", "31"}, {"cboYear", 150, "1901", "2050"}, {"cboHH", 24, "0", "23"},
               {"cboMM", 60, "0", "59"},   {"cboSS", 60, "0", "59"}};
  for (const auto& l : lists) {
    CHILD(list, QComboBox, window_, l.name);
    QCOMPARE(list->count(), l.count);
    QCOMPARE(list->itemText(0), QString::fromLatin1(l.first));
    QCOMPARE(list->itemText(l.count - 1), QString::fromLatin1(l.last));
    // Every list starts on its first entry and cannot be edited, so only listed numbers can be
    // chosen.
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY2(!list->isEditable(), l.name);
  }
  CHILD(monthList, QComboBox, window_, "cboMonth");
  QCOMPARE(monthList->count(), 12);
  QCOMPARE(monthList->currentIndex(), 0);
  QVERIFY(!monthList->isEditable());
  for (int i = 0; i < 12; ++i) {
    QVERIFY(!monthList->itemText(i).isEmpty());
    // Month names come from the current locale's standalone long names. The i + 1 is needed
    // because QLocale counts months from 1 while list positions start at 0.
    QCOMPARE(monthList->itemText(i), QLocale().standaloneMonthName(i + 1, QLocale::LongFormat));
  }

  for (const char* name : {"txtName", "txtMCity", "txtMState", "txtMCountry", "txtLatD", "txtLatM", "txtLonD",
                           "txtLonM", "txtZoneHour", "txtZoneMinute"}) {
    CHILD(box, QLineEdit, window_, name);
    QVERIFY2(box->text().isEmpty(), name);
  }
  CHILD(latitudeHemisphere, QButtonGroup, window_, "optLat");
  CHILD(longitudeHemisphere, QButtonGroup, window_, "optLong");
  // In both hemisphere groups, button id 0 is North or East and starts checked; id 1 is South or
  // West.
  QCOMPARE(latitudeHemisphere->checkedId(), 0);
  QCOMPARE(latitudeHemisphere->button(0)->text(), QStringLiteral("North"));
  QCOMPARE(latitudeHemisphere->button(1)->text(), QStringLiteral("South"));
  QCOMPARE(longitudeHemisphere->checkedId(), 0);
  QCOMPARE(longitudeHemisphere->button(0)->text(), QStringLiteral("East"));
  QCOMPARE(longitudeHemisphere->button(1)->text(), QStringLiteral("West"));
  CHILD(daylightSavingCheck, QCheckBox, window_, "chkDST");
  QVERIFY(!daylightSavingCheck->isChecked());
  QCOMPARE(daylightSavingCheck->text(), QStringLiteral("DST"));

  CHILD(calculateButton, QPushButton, window_, "cmdCalculate");
  CHILD(lookUpButton, QPushButton, window_, "cmdBrowser");
  CHILD(openButton, QPushButton, window_, "cmdOpen");
  CHILD(zoneHelpLink, QLabel, window_, "lblTZHelp");
  CHILD(bannerPicture, QLabel, window_, "picMain");
  QCOMPARE(calculateButton->text(), QStringLiteral("Find My Rorud Uvovaravi"));
  // The doubled ampersand shows a literal "&" on the button instead of marking a mnemonic.
  QCOMPARE(lookUpButton->text(), QStringLiteral("Click Here To Find Latitude && Longitude"));
  // The "&O" here is the Alt+O mnemonic that mnemonicsWork presses.
  QCOMPARE(openButton->text(), QStringLiteral("&Open Previously Saved Reading"));
  QCOMPARE(zoneHelpLink->text(), QStringLiteral("TZ Help"));
  QVERIFY(!bannerPicture->pixmap().isNull());

  CHILD(latitudeFrame, QWidget, window_, "fraLatitude");
  CHILD(longitudeFrame, QWidget, window_, "fraLongitude");
  // The frame titles are read as a property, so this check does not depend on the frame's class.
  QCOMPARE(latitudeFrame->property("title").toString(), QStringLiteral("Latitude"));
  QCOMPARE(longitudeFrame->property("title").toString(), QStringLiteral("Longitude"));
  // The hemisphere buttons and coordinate boxes must sit inside their own frame; the frame's title
  // is what names the group.
  QVERIFY(latitudeFrame->isAncestorOf(latitudeHemisphere->button(1)));
  QVERIFY(longitudeFrame->isAncestorOf(window_->findChild<QLineEdit*>(QStringLiteral("txtLonM"))));

  // The keyboard starts in the name box.
  CHILD(nameEdit, QLineEdit, window_, "txtName");
  // Focus arrives only after the window has been activated, so QTRY waits for it instead of
  // checking once.
  QTRY_COMPARE(QApplication::focusWidget(), nameEdit);
  // Opening the window must not show any message.
  QVERIFY(doubles_->messages.shown.empty());
}

// What a screen reader announces: a box by its own name, a list by the
// label it is labelled by (on Linux a list's name is its current entry),
// every one distinct; the coordinate groups by their own names; links as
// links it can press.
void TestFrmMain::everyInputIsNamedForAssistiveTools() {
  // For a list, the spoken name is taken from the first QLabel in its Label relations. For any
  // other input, it is the input's own accessible name. The result is empty when Qt gives no
  // accessible interface or no such label.
  const auto spoken = [](QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a) return QString();
    if (!qobject_cast<QComboBox*>(w)) return a->text(QAccessible::Name);
    for (const auto& [label, relation] : a->relations(QAccessible::Label))
      if (qobject_cast<QLabel*>(label->object())) return label->text(QAccessible::Name);
    return QString();
  };
  QStringList names;
  for (QWidget* w : window_->findChildren<QWidget*>()) {
    // Only line edits, lists and check boxes are counted; buttons and labels are left out.
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QCheckBox*>(w)) continue;
    if (w->parent() && qobject_cast<QComboBox*>(w->parent())) continue;  // a list's own parts
    const QString name = spoken(w);
    QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
    // Two inputs announced the same way could not be told apart, so a repeat fails with both the
    // object name and the name that repeats.
    QVERIFY2(!names.contains(name), qPrintable(w->objectName() + QStringLiteral(" repeats ") + name));
    names << name;
  }
  QCOMPARE(names.size(), 10 + 6 + 1);  // ten boxes, six lists, the DST box
  for (const char* group : {"fraLatitude", "fraLongitude"}) {
    CHILD(frame, QWidget, window_, group);
    // Each coordinate frame must be announced by exactly its title.
    QCOMPARE(QAccessible::queryAccessibleInterface(frame)->text(QAccessible::Name), frame->property("title").toString());
  }

  CHILD(zoneHelpLink, QWidget, window_, "lblTZHelp");
  QAccessibleInterface* link = QAccessible::queryAccessibleInterface(zoneHelpLink);
  QCOMPARE(link->role(), QAccessible::Link);
  // The help link must be a Link that offers the press action, so a screen reader can activate it.
  QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  CHILD(promotionPanel, QWidget, window_, "fraFullBrand");
  QCOMPARE(QAccessible::queryAccessibleInterface(promotionPanel)->role(), QAccessible::Grouping);  // not a window
  // The check is registered before the press, so it can run once the time-zone picker shows.
  WhenModalShows([](QWidget* picker) { QCOMPARE(picker->objectName(), QStringLiteral("frmTimeZone")); });
  link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void TestFrmMain::tabOrderFollowsTheForm() {
  // Tab order from the name box through the form. For each hemisphere pair only the first button
  // (optLat0, optLong0) is in the chain. lblTZHelp and lblFullBrand take focus like controls.
  const QStringList expected = {
      "txtName",  "cboMonth", "cboDate",  "cboYear",     "cboHH",         "cboMM",     "cboSS",  "txtMCity",
      "txtMState", "txtMCountry", "txtLatD", "txtLatM",  "optLat0",   "txtLonD", "txtLonM",
      "optLong0", "txtZoneHour", "txtZoneMinute", "lblTZHelp", "chkDST", "cmdCalculate", "cmdOpen", "cmdBrowser",
      "lblFullBrand"};  // the promotion in front; the one behind it takes no focus
  CHILD(nameEdit, QLineEdit, window_, "txtName");
  nameEdit->setFocus();
  QStringList visited;
  // Tab is pressed exactly once per expected entry, and the focused widget is recorded before each
  // press. After the last press, the focus must wrap round to txtName.
  for (int i = 0; i < expected.size(); ++i) {
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    visited << focused->objectName();
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  QCOMPARE(visited, expected);
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtName"));  // round again
}

void TestFrmMain::mnemonicsWork() {
  // Alt+O, from the "&Open" label, must emit openRequested just once. QTRY allows the shortcut to
  // be handled after the key event returns.
  QSignalSpy open(window_, &frmMain::openRequested);
  QTest::keyClick(window_, Qt::Key_O, Qt::AltModifier);
  QTRY_COMPARE(open.count(), 1);
}

// --- the key filter ---------------------------------------------------------

void TestFrmMain::typingIntoNumberBoxes_data() {
  // "before" is set with setText, which the filter leaves alone; "typed" goes in key by key.
  // "refusals" is the number of stop messages expected.
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("after");
  QTest::addColumn<int>("refusals");

  QTest::newRow("digits pass") << "txtLatD" << "" << "0123456789" << "0123456789" << 0;
  QTest::newRow("minus into zone hour") << "txtZoneHour" << "5" << "-" << "5" << 1;
  QTest::newRow("point into zone minute") << "txtZoneMinute" << "3" << "." << "3" << 1;
  QTest::newRow("minus into longitude") << "txtLonD" << "7" << "-" << "7" << 1;
  QTest::newRow("blank") << "txtLonM" << "1" << " " << "1" << 1;
  // a, b and + are each refused with their own message while the digits pass. That leaves "12" and
  // three messages.
  QTest::newRow("one message per refused key") << "txtLatM" << "" << "a1b+2" << "12" << 3;
  // An Arabic-Indic five is a digit, but not an ASCII one, so it is refused.
  QTest::newRow("non-ASCII digit") << "txtLatD" << "" << QString::fromUtf8("\u0665") << "" << 1;
  // The zone hour holds at most three characters. A fourth is dropped without any message, so
  // "1234" becomes "123".
  QTest::newRow("4th character into zone hour") << "txtZoneHour" << "" << "1234" << "123" << 0;
  QTest::newRow("3rd character into zone minute") << "txtZoneMinute" << "" << "123" << "12" << 0;
  // At the limit, a non-digit is still refused aloud; only surplus digits are dropped silently.
  QTest::newRow("refusal at the limit still told") << "txtZoneMinute" << "12" << "x" << "12" << 1;
  // The coordinate boxes have no length limit in the filter; their range is judged only by the
  // validation.
  QTest::newRow("no limit on coordinates") << "txtLonD" << "" << "12345678" << "12345678" << 0;
}

void TestFrmMain::typingIntoNumberBoxes() {
  QFETCH(QString, box);
  QFETCH(QString, before);
  QFETCH(QString, typed);
  QFETCH(QString, after);
  QFETCH(int, refusals);
  // CHILD takes a C string, so the box name from the data row is turned into Latin-1 bytes.
  CHILD(edit, QLineEdit, window_, box.toLatin1().constData());
  edit->setText(before);
  Type(edit, typed);
  QCOMPARE(edit->text(), after);
  QCOMPARE(static_cast<int>(doubles_->messages.shown.size()), refusals);
  // Every refusal is a stop message with the same text, and none asks a question.
  for (const auto& m : doubles_->messages.shown) {
    QCOMPARE(m.text, QString::fromLatin1(kRefusal));
    QCOMPARE(m.icon, MessageIcon::Stop);
    QVERIFY(!m.question);
  }
}

// Escape is neither a digit nor an editing key. The box keeps "4" and one refusal is recorded.
void TestFrmMain::controlCharactersAreRefused() {
  CHILD(latM, QLineEdit, window_, "txtLatM");
  Type(latM, QStringLiteral("4"));
  QTest::keyClick(latM, Qt::Key_Escape);
  QCOMPARE(latM->text(), QStringLiteral("4"));
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});  // Enter is no character here: it calculates
}

// Editing and navigation keys are not characters, so the filter passes them without a message. The
// sequence shows it: "123", then Backspace gives "12"; Home and Delete give "2"; End, Left and "9"
// give "92".
void TestFrmMain::editingKeysStillWork() {
  CHILD(hour, QLineEdit, window_, "txtZoneHour");
  CHILD(name, QLineEdit, window_, "txtName");
  Type(hour, QStringLiteral("123"));
  QTest::keyClick(hour, Qt::Key_Backspace);
  QCOMPARE(hour->text(), QStringLiteral("12"));
  QTest::keyClick(hour, Qt::Key_Home);
  QTest::keyClick(hour, Qt::Key_Delete);
  QCOMPARE(hour->text(), QStringLiteral("2"));
  QTest::keyClick(hour, Qt::Key_End);
  QTest::keyClick(hour, Qt::Key_Left);
  QTest::keyClicks(hour, QStringLiteral("9"));
  QCOMPARE(hour->text(), QStringLiteral("92"));
  // A selection is replaced, so the limit counts what stays.
  QTest::keyClick(hour, Qt::Key_A, Qt::ControlModifier);
  // Ctrl+A selects all of "92", so typing counts only what stays. "456" replaces the selection and
  // fits the three-character limit.
  QTest::keyClicks(hour, QStringLiteral("456"));
  QCOMPARE(hour->text(), QStringLiteral("456"));
  // Copy and undo are shortcuts, not characters.
  QTest::keyClick(hour, Qt::Key_Z, Qt::ControlModifier);
  // Ctrl+Z must undo something, not be refused as the letter Z.
  QVERIFY(hour->text() != QStringLiteral("456"));
  QTest::keyClick(hour, Qt::Key_Tab);
  // Tab leaves the hour box for the zone minutes instead of being refused.
  QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtZoneMinute"));
  // The text boxes without the filter take anything.
  Type(name, QStringLiteral("O'Brien-Smith 3."));
  QCOMPARE(name->text(), QStringLiteral("O'Brien-Smith 3."));
  QVERIFY(doubles_->messages.shown.empty());
}

void TestFrmMain::programTextIsNotFiltered() {
  // The picker and a reopened reading write signed texts whole.
  CHILD(hour, QLineEdit, window_, "txtZoneHour");
  CHILD(minute, QLineEdit, window_, "txtZoneMinute");
  // setText writes a signed zone whole, minus sign included, without any refusal.
  hour->setText(QStringLiteral("-10"));
  minute->setText(QStringLiteral("-30"));
  QCOMPARE(hour->text(), QStringLiteral("-10"));
  QCOMPARE(minute->text(), QStringLiteral("-30"));
  minute->setFocus();
  minute->end(false);
  QTest::keyClick(minute, Qt::Key_Backspace);
  QCOMPARE(minute->text(), QStringLiteral("-3"));
  // "-3" already has two characters, the zone minute's limit, so the typed "5" is dropped
  // silently, with no message.
  QTest::keyClicks(minute, QStringLiteral("5"));  // already 2 characters
  QCOMPARE(minute->text(), QStringLiteral("-3"));
  QVERIFY(doubles_->messages.shown.empty());
}

void TestFrmMain::pastesAndDropsAreFiltered() {
  CHILD(latD, QLineEdit, window_, "txtLatD");
  CHILD(hour, QLineEdit, window_, "txtZoneHour");
  QClipboard* clipboard = QGuiApplication::clipboard();

  // The box gets "1" and the cursor goes to its end, so an accepted paste appends there.
  latD->setText(QStringLiteral("1"));
  latD->setFocus();
  latD->end(false);
  clipboard->setText(QStringLiteral("12a"));
  // A paste holding any refused character is rejected whole. Nothing of "12a" is kept, and one
  // message is shown.
  QTest::keyClick(latD, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(latD->text(), QStringLiteral("1"));
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});
  QCOMPARE(doubles_->messages.shown[0].text, QString::fromLatin1(kRefusal));

  clipboard->setText(QStringLiteral("-5"));
  // Shift+Insert pastes too and goes through the same filter; "-5" is refused as a whole.
  QTest::keyClick(latD, Qt::Key_Insert, Qt::ShiftModifier);
  QCOMPARE(latD->text(), QStringLiteral("1"));
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{2});

  clipboard->setText(QStringLiteral("25"));
  QTest::keyClick(latD, Qt::Key_V, Qt::ControlModifier);
  // An all-digit paste is accepted and inserted at the cursor: "1" plus "25" gives "125".
  QCOMPARE(latD->text(), QStringLiteral("125"));

  // Digits beyond the typing limit are cut off, as when typed.
  hour->setFocus();
  clipboard->setText(QStringLiteral("12345"));
  QTest::keyClick(hour, Qt::Key_V, Qt::ControlModifier);
  // A paste of digits longer than the limit is cut to the limit, as typing is. "12345" becomes
  // "123", and no new message appears.
  QCOMPARE(hour->text(), QStringLiteral("123"));
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{2});

  // The middle button pastes the selection where the system has one.
  hour->clear();
  // The selection is set only where the system has one. Either way the middle click must leave the
  // hour box empty.
  if (clipboard->supportsSelection()) clipboard->setText(QStringLiteral("9z"), QClipboard::Selection);
  QTest::mouseClick(hour, Qt::MiddleButton);
  QCOMPARE(hour->text(), QString());

  // Dropped text.
  const auto drop = [](QLineEdit* box, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    const QPoint at(4, 4);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
  };
  // The message count is taken here, so the drop checks count only their own refusals.
  const std::size_t before = doubles_->messages.shown.size();
  drop(latD, QStringLiteral("7 8"));
  QCOMPARE(latD->text(), QStringLiteral("125"));
  // QTRY waits for the refusal of "7 8", whose message may come after the drop event returns.
  QTRY_COMPARE(doubles_->messages.shown.size(), before + 1);
  QCOMPARE(doubles_->messages.shown.back().text, QString::fromLatin1(kRefusal));
  drop(latD, QStringLiteral("7"));
  // Where the dropped "7" lands depends on the drop point, so only the new length and the digit's
  // presence are checked.
  QCOMPARE(latD->text().size(), 4);
  QVERIFY(latD->text().contains(QLatin1Char('7')));
  drop(hour, QStringLiteral("1234"));  // would pass the limit
  QCOMPARE(hour->text(), QString());
  // Pending events are processed before the count is compared. This confirms that the over-long
  // "1234" drop was dropped silently, not refused with a message that arrives late.
  QCoreApplication::processEvents();
  QCOMPARE(doubles_->messages.shown.size(), before + 1);
}

void TestFrmMain::contextMenuPasteIsFiltered() {
  CHILD(lonM, QLineEdit, window_, "txtLonM");
  lonM->setFocus();
  const auto pasteFromMenu = [lonM](const QString& clip) {
    QGuiApplication::clipboard()->setText(clip);
    // A keyboard-reason context menu event at (4, 4) makes the box open its standard menu as a
    // popup.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4), lonM->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(lonM, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
      if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"))) paste = action;
    QVERIFY(paste);
    paste->trigger();
    menu->close();
  };
  // "4#" contains a refused character, so the menu paste is rejected whole with one message. A
  // later "45" goes in and adds no message.
  pasteFromMenu(QStringLiteral("4#"));
  QCOMPARE(lonM->text(), QString());
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});
  pasteFromMenu(QStringLiteral("45"));
  QCOMPARE(lonM->text(), QStringLiteral("45"));
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});
}

// --- the checks -------------------------------------------------------------

void TestFrmMain::validation_data() {
  QTest::addColumn<Form>("form");
  // An empty message means the data passes. An empty focus means the focus must stay on cboYear,
  // where validation() puts it.
  QTest::addColumn<QString>("message");  // empty: the data passes
  QTest::addColumn<MessageIcon>("icon");
  QTest::addColumn<QString>("focus");  // empty: the focus stays where it was

  const auto stop = MessageIcon::Stop;
  const auto info = MessageIcon::Information;
  const QString zone = QStringLiteral("Please Enter Hour and Minute of Time Zone");
  const QString feb = QStringLiteral("Please Enter Correct Date Or Month!");
  // The two date messages differ only by the blank before the "!". February and the thirty-day
  // months each expect their own text.
  const QString thirty = QStringLiteral("Please Enter Correct Date Or Month !");
  const Form ok;
  using F = Form;

  QTest::newRow("complete") << ok << "" << stop << "";
  // A name of blanks counts as missing; the name is judged after trimming.
  QTest::newRow("name of blanks") << F(ok).Set(&F::name, "   ") << "Please Enter Name" << stop << "txtName";
  // Either half of the zone being empty gives the same message, and the focus goes to the hour box
  // in both cases.
  QTest::newRow("zone minute empty") << F(ok).Set(&F::zoneMinute, "") << zone << stop << "txtZoneHour";
  QTest::newRow("zone hour empty") << F(ok).Set(&F::zoneHour, "") << zone << stop << "txtZoneHour";
  QTest::newRow("longitude degrees") << F(ok).Set(&F::lonDeg, "") << "Please Enter Degree of Longitude" << stop
                                     << "txtLonD";
  QTest::newRow("longitude minutes") << F(ok).Set(&F::lonMin, "") << "Please Enter Minute of Longitude" << stop
                                     << "txtLonM";
  QTest::newRow("latitude degrees") << F(ok).Set(&F::latDeg, "") << "Please Enter Degree of Latitude" << stop
                                    << "txtLatD";
  QTest::newRow("latitude minutes") << F(ok).Set(&F::latMin, "") << "Please Enter Minute of Latitude" << stop
                                    << "txtLatM";
  // The boxes are checked in a fixed order. Longitude minutes are reported before the latitude,
  // and only the first problem is shown.
  QTest::newRow("several missing: the first") << F(ok).Set(&F::lonMin, "").Set(&F::latDeg, "").Set(&F::latMin, "")
                                              << "Please Enter Minute of Longitude" << stop << "txtLonM";
  // The boxes are checked before the calendar. A missing latitude minute is reported even though
  // 31 February is also wrong.
  QTest::newRow("boxes before the calendar") << F(ok).Set(&F::latMin, "").Date(31, 1, 1999)
                                             << "Please Enter Minute of Latitude" << stop << "txtLatM";

  // 1904, 2000 and 2048 are leap years, so 29 February passes. 2000 is divisible by 400.
  for (int year : {1904, 2000, 2048}) QTest::addRow("29 February %d", year) << F(ok).Date(29, 1, year) << "" << stop << "";
  // 1901, 1999 and 2050 are not leap years. The date message comes with an information icon and
  // leaves the focus where it was.
  for (int year : {1901, 1999, 2050}) QTest::addRow("29 February %d", year) << F(ok).Date(29, 1, year) << feb << info << "";
  QTest::newRow("30 February 2000") << F(ok).Date(30, 1, 2000) << feb << info << "";
  QTest::newRow("31 February 2001") << F(ok).Date(31, 1, 2001) << feb << info << "";
  // Positions 3, 5, 8 and 10 are April, June, September and November, which have only 30 days.
  for (int month : {3, 5, 8, 10}) QTest::addRow("31, month %d", month) << F(ok).Date(31, month, 1980) << thirty << info << "";
  // The other months besides February accept a 31st.
  for (int month : {0, 2, 4, 6, 7, 9, 11}) QTest::addRow("31, month %d", month) << F(ok).Date(31, month, 1980) << "" << stop << "";

  // The zone is checked as a pair: 15 hours or 60 minutes both give the same message, with the
  // focus on the hour box.
  QTest::newRow("zone 15 hours") << F(ok).Set(&F::zoneHour, "15")
                                 << "Please Enter Correct Hour and Minute of Time Zone" << stop << "txtZoneHour";
  QTest::newRow("zone 60 minutes") << F(ok).Set(&F::zoneMinute, "60")
                                   << "Please Enter Correct Hour and Minute of Time Zone" << stop << "txtZoneHour";
  QTest::newRow("longitude 181") << F(ok).Set(&F::lonDeg, "181") << "Please Enter Correct Degree of Longitude" << stop
                                 << "txtLonD";
  // Longitude may reach 180 degrees only with 0 minutes. 180°01′ is refused and 180°00′ passes.
  QTest::newRow("longitude 180 and 1 minute") << F(ok).Set(&F::lonDeg, "180").Set(&F::lonMin, "1")
                                              << "Please Enter Correct Degree of Longitude" << stop << "txtLonD";
  QTest::newRow("longitude 180 and 0 minutes") << F(ok).Set(&F::lonDeg, "180").Set(&F::lonMin, "00") << "" << stop
                                               << "";
  QTest::newRow("longitude 60 minutes") << F(ok).Set(&F::lonMin, "60") << "Please Enter Correct Minute of Longitude"
                                        << stop << "txtLonM";
  QTest::newRow("latitude 91") << F(ok).Set(&F::latDeg, "91") << "Please Enter Correct Degree of Latitude" << stop
                               << "txtLatD";
  QTest::newRow("latitude 75 minutes") << F(ok).Set(&F::latMin, "75") << "Please Enter Correct Minute of Latitude"
                                       << stop << "txtLatM";
  // 99999 does not fit in 16 bits, and it must still be reported as an incorrect degree of
  // latitude.
  QTest::newRow("number too big for 16 bits") << F(ok).Set(&F::latDeg, "99999")
                                              << "Please Enter Correct Degree of Latitude" << stop << "txtLatD";
}

void TestFrmMain::validation() {
  QFETCH(Form, form);
  QFETCH(QString, message);
  QFETCH(MessageIcon, icon);
  QFETCH(QString, focus);
  Fill(form);
  QVERIFY(doubles_->messages.shown.empty());
  CHILD(yearList, QComboBox, window_, "cboYear");
  // The focus is parked on the year list, so rows that leave the focus alone can be told apart
  // from rows that move it.
  yearList->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), yearList);

  // ValidateBirthData must pass exactly when the row expects no message.
  const bool ok = window_->ValidateBirthData();
  QCOMPARE(ok, message.isEmpty());
  if (ok) {
    QVERIFY(doubles_->messages.shown.empty());
    return;
  }
  QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});
  QCOMPARE(doubles_->messages.shown[0].text, message);
  QCOMPARE(doubles_->messages.shown[0].icon, icon);
  // The message must be owned by the main window.
  QCOMPARE(doubles_->messages.shown[0].owner, window_);
  const QString expectedFocus = focus.isEmpty() ? QStringLiteral("cboYear") : focus;
  QTRY_COMPARE(QApplication::focusWidget()->objectName(), expectedFocus);
}

// The lists give the numbers their entries stand for, not the texts they
// show: a list in another script's digits, padded, still calculates the birth
// chosen, and a birth written back chooses the same entries.
void TestFrmMain::numberListsGiveTheirNumbers() {
  const struct {
    const char* name;
    int row;
    const char* shown;
  } lists[] = {{"cboDate", 4, "०५"}, {"cboYear", 86, "१९८७"}, {"cboHH", 7, "०७"}, {"cboMM", 9, "०९"}};
  // The default Form fills every box, so only the lists decide the outcome.
  Fill(Form{});
  for (const auto& l : lists) {
    CHILD(list, QComboBox, window_, l.name);
    // The proxy is installed before the index is set, and the displayed text is then checked in
    // Devanagari.
    DevanagariDigits::Show(list);
    list->setCurrentIndex(l.row);
    QCOMPARE(list->currentText(), QString::fromUtf8(l.shown));
  }
  QSignalSpy calculate(window_, &frmMain::calculateRequested);
  CHILD(calculateButton, QPushButton, window_, "cmdCalculate");
  QTest::mouseClick(calculateButton, Qt::LeftButton);
  QCOMPARE(calculate.size(), 1);
  QVERIFY(window_->ValidateBirthData());
  QVERIFY(doubles_->messages.shown.empty());
  // The window's texts are parsed as the calculation would parse them. Month position 0, January,
  // comes out as month 1, so the date is 5 January 1987.
  const birth::BirthTexts texts = window_->BirthToCalculate();
  const birth::BirthInput birth = birth::ParseBirthTexts(texts);
  QCOMPARE(birth.date, (engine::CivilDate{1987, 1, 5}));
  QCOMPARE(birth.hour, 7);
  QCOMPARE(birth.minute, 9);

  // Every list is reset to its first entry. Writing the texts back must then find each original
  // row by its number, not by the Devanagari text shown.
  for (const auto& l : lists) window_->findChild<QComboBox*>(l.name)->setCurrentIndex(0);
  window_->WriteBirthTexts(texts);
  for (const auto& l : lists) QCOMPARE(window_->findChild<QComboBox*>(l.name)->currentIndex(), l.row);
}

// --- the lookup ---------------------------------------------------------------

void TestFrmMain::lookUp_data() {
  QTest::addColumn<QString>("city");
  QTest::addColumn<QString>("state");
  QTest::addColumn<QString>("country");
  // An empty message means the page opens, with "phrase" as the decoded search query.
  QTest::addColumn<QString>("message");  // empty: the search page opens
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QString>("phrase");

  // The fields are checked in the order city, state, country. The first empty one is named and
  // gets the focus.
  QTest::newRow("all empty") << "" << "" << "" << "Please Enter City" << "txtMCity" << "";
  QTest::newRow("city and state empty") << "" << "" << "India" << "Please Enter City" << "txtMCity" << "";
  QTest::newRow("state empty") << "Pune" << "" << "India" << "Please Enter State" << "txtMState" << "";
  QTest::newRow("country empty") << "Pune" << "Maharashtra" << "" << "Please Enter Country" << "txtMCountry" << "";
  QTest::newRow("complete") << "Pune" << "Maharashtra" << "India" << "" << ""
                            << "Pune Maharashtra India Latitude Longitude";
  // Blanks count as filled and are kept. The phrase joins city, state and country with single
  // blanks and ends with " Latitude Longitude". Three blanks plus the separator give four leading
  // blanks.
  QTest::newRow("blanks pass and start the phrase") << "   " << "Maharashtra" << "India" << "" << ""
                                                    << "    Maharashtra India Latitude Longitude";
  // Nothing is trimmed, so the country's trailing blank plus the separator leaves two blanks
  // before "Latitude". "&" and "#" must arrive intact in the decoded query.
  QTest::newRow("untrimmed, with & and #") << " Port of Spain" << "St. George #2" << "Trinidad & Tobago " << "" << ""
                                           << " Port of Spain St. George #2 Trinidad & Tobago  Latitude Longitude";
  QTest::newRow("non-ASCII") << QString::fromUtf8("São Paulo") << "SP" << "Brasil" << "" << ""
                             << QString::fromUtf8("São Paulo SP Brasil Latitude Longitude");
}

void TestFrmMain::lookUp() {
  QFETCH(QString, city);
  QFETCH(QString, state);
  QFETCH(QString, country);
  QFETCH(QString, message);
  QFETCH(QString, focus);
  QFETCH(QString, phrase);
  CHILD(cityEdit, QLineEdit, window_, "txtMCity");
  CHILD(stateEdit, QLineEdit, window_, "txtMState");
  CHILD(countryEdit, QLineEdit, window_, "txtMCountry");
  CHILD(latitudeDegreesEdit, QLineEdit, window_, "txtLatD");
  CHILD(lookUpButton, QPushButton, window_, "cmdBrowser");
  Type(cityEdit, city);
  Type(stateEdit, state);
  Type(countryEdit, country);
  // A latitude is typed first, so the check after the click can show the lookup leaves the form
  // alone.
  Type(latitudeDegreesEdit, QStringLiteral("18"));

  QTest::mouseClick(lookUpButton, Qt::LeftButton);

  QCOMPARE(latitudeDegreesEdit->text(), QStringLiteral("18"));  // nothing comes back into the form
  if (!message.isEmpty()) {
    QCOMPARE(doubles_->messages.shown.size(), std::size_t{1});
    QCOMPARE(doubles_->messages.shown[0].text, message);
    // Lookup messages carry the information icon, unlike the stop icon of the birth checks.
    QCOMPARE(doubles_->messages.shown[0].icon, MessageIcon::Information);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(doubles_->browser.opened.empty());
    return;
  }
  QVERIFY(doubles_->messages.shown.empty());
  // A complete lookup opens exactly one address and shows no message.
  QCOMPARE(doubles_->browser.opened.size(), std::size_t{1});
  QUrl opened = doubles_->browser.opened[0];
  QUrlQuery query(opened);
  QCOMPARE(query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), phrase);
  // With q removed, the address must equal the home page's. The search is therefore that page plus
  // a single q item.
  query.removeAllQueryItems(QStringLiteral("q"));
  opened.setQuery(query);
  QCOMPARE(opened, QUrl(PageUrl("home-page")));
}

// Every click opens the page again; two clicks give two identical addresses, with no merging.
void TestFrmMain::lookUpTwiceOpensTwice() {
  CHILD(lookUpButton, QPushButton, window_, "cmdBrowser");
  for (const char* name : {"txtMCity", "txtMState", "txtMCountry"}) {
    CHILD(box, QLineEdit, window_, name);
    Type(box, QStringLiteral("X"));
  }
  QTest::mouseClick(lookUpButton, Qt::LeftButton);
  QTest::mouseClick(lookUpButton, Qt::LeftButton);
  QCOMPARE(doubles_->browser.opened.size(), std::size_t{2});
  QCOMPARE(doubles_->browser.opened[0], doubles_->browser.opened[1]);
}

// --- menus and links ------------------------------------------------------------

void TestFrmMain::pagesOpenOnce_data() {
  QTest::addColumn<QString>("control");
  // Each row pairs a control's object name with the page key it must open.
  QTest::addColumn<QString>("page");
  QTest::newRow("mnuOnline") << "mnuOnline" << "help-web-page";
  QTest::newRow("mnuVisit") << "mnuVisit" << "home-page";
  QTest::newRow("mnuUpdate") << "mnuUpdate" << "download-web-page";
  QTest::newRow("mnuDonate") << "mnuDonate" << "donate";
  QTest::newRow("lblFullBrand") << "lblFullBrand" << "fully-branded";
  QTest::newRow("lblCobrand") << "lblCobrand" << "co-brand";
}

void TestFrmMain::pagesOpenOnce() {
  QFETCH(QString, control);
  QFETCH(QString, page);
  // The control is searched as a QObject, because it may be a label or a menu action.
  QObject* found = window_->findChild<QObject*>(control);
  QVERIFY2(found, qPrintable(QStringLiteral("no control named %1").arg(control)));

  if (auto* label = qobject_cast<QLabel*>(found)) {
    // Only the promotion in front is visible, so the right one is brought forward before its label
    // is clicked.
    window_->BringToFront(control == QLatin1String("lblCobrand") ? frmMain::Promotion::CoBrand
                                                                  : frmMain::Promotion::FullBrand);
    QVERIFY(label->isVisible());
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(label, Qt::LeftButton);
  } else if (auto* action = qobject_cast<QAction*>(found)) {
    QMenuBar* bar = window_->menuBar();
    // Actions on the menu bar itself are clicked at their place. Actions inside a menu are
    // triggered directly.
    if (bar->actions().contains(action))
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    else
      action->trigger();
  } else {
    QFAIL("neither a label nor a menu item");
  }

  // Each control opens its page exactly once, shows no message and no modal window, and leaves the
  // main window shown.
  QCOMPARE(doubles_->browser.opened.size(), std::size_t{1});
  QCOMPARE(doubles_->browser.opened[0], QUrl(widgets::PageAddress(page)));
  QVERIFY(doubles_->messages.shown.empty());
  QVERIFY(window_->isVisible());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestFrmMain::menuLayout() {
  CHILD(fileMenu, QMenu, window_, "mnuFile");
  CHILD(languageMenu, QMenu, window_, "mnuLanguage");
  CHILD(helpMenu, QMenu, window_, "mnuHelp");
  CHILD(donateAction, QAction, window_, "mnuDonate");
  CHILD(makeMoneyAction, QAction, window_, "mnuMakeMoney");
  // The menu bar order is File, Help, Donate, Make Money, Language. Donate and Make Money are
  // plain actions on the bar, not menus.
  QCOMPARE(window_->menuBar()->actions(), (QList<QAction*>{fileMenu->menuAction(), helpMenu->menuAction(),
                                                           donateAction, makeMoneyAction, languageMenu->menuAction()}));
  QCOMPARE(languageMenu->title(), QStringLiteral("&Language"));
  QCOMPARE(fileMenu->title(), QStringLiteral("&File"));
  QCOMPARE(helpMenu->title(), QStringLiteral("&Help"));
  QCOMPARE(donateAction->text(), QStringLiteral("&Donate"));
  QCOMPARE(makeMoneyAction->text(), QStringLiteral("Make Money &Online"));

  // Calculate as laid out, then the readings' commands and Quit.
  QStringList fileNames, fileTexts;
  for (const QAction* item : fileMenu->actions()) {
    fileNames << item->objectName();
    fileTexts << item->text();
  }
  // Entries with empty texts are the two separators, mnuFileReadings and mnuFileQuit.
  QCOMPARE(fileNames, (QStringList{"mnuCalculate", "mnuFileReadings", "mnuOpen", "mnuRecent", "mnuFileQuit", "mnuQuit"}));
  QCOMPARE(fileTexts, (QStringList{"&Calculate", "", "&Open...", "&Recent", "", "&Quit"}));
  // Position 2 is Open, with Ctrl+O; position 5 is Quit, with Ctrl+Q.
  QCOMPARE(fileMenu->actions()[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  QCOMPARE(fileMenu->actions()[5]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

  const QStringList names = {"mnuOnline", "mnuVisit", "mnuHelp1", "mnuUpdate", "mnuHelp2", "mnuAbout"};
  const QStringList texts = {"&Online Help", "&Visit Us Online", "", "Check for Software &Update", "",
                             "&About Software"};
  const auto items = helpMenu->actions();
  QCOMPARE(items.size(), names.size());
  for (int i = 0; i < items.size(); ++i) {
    QCOMPARE(items[i]->objectName(), names[i]);
    // In the table, an empty text marks a separator, and only the other entries have their text
    // compared.
    QCOMPARE(items[i]->isSeparator(), texts[i].isEmpty());
    if (!texts[i].isEmpty()) QCOMPARE(items[i]->text(), texts[i]);
  }
}

// Language: each language named in itself, the stored choice checked (else
// the one in use, English here); a choice is stored, and one other than the
// language in use is handed to the shell to put in place at once, without a
// word.
void TestFrmMain::languageMenu_data() {
  QTest::addColumn<QString>("stored");  // "-": nothing stored
  QTest::addColumn<QString>("chosen");  // the action triggered
  QTest::addColumn<QString>("checkedBefore");
  QTest::addColumn<bool>("handed");
  QTest::newRow("Hindi, nothing stored") << "-" << "mnuLanguageHindi" << "mnuLanguageEnglish" << true;
  QTest::newRow("English, nothing stored") << "-" << "mnuLanguageEnglish" << "mnuLanguageEnglish" << false;
  QTest::newRow("back to English from Hindi stored") << "hi" << "mnuLanguageEnglish" << "mnuLanguageHindi" << false;
  QTest::newRow("Hindi again") << "hi" << "mnuLanguageHindi" << "mnuLanguageHindi" << true;
  // A stored language that the menu does not offer is ignored, so English, the language in use, is
  // checked.
  QTest::newRow("a stored language not offered") << "fr" << "mnuLanguageHindi" << "mnuLanguageEnglish" << true;
}

void TestFrmMain::languageMenu() {
  QFETCH(QString, stored);
  QFETCH(QString, chosen);
  QFETCH(QString, checkedBefore);
  QFETCH(bool, handed);
  const QString key = QString::fromLatin1(language::kSettingKey);
  // The setting goes into the recording platform before the window is rebuilt, so the new menu
  // reads it.
  if (stored != QLatin1String("-")) doubles_->settings.values[key] = stored;
  delete window_;
  window_ = new frmMain;  // the menu reads the setting as the window is built
  QSignalSpy chosenLanguages(window_, &frmMain::languageChosen);
  CHILD(menu, QMenu, window_, "mnuLanguage");
  QStringList texts, checked;
  for (QAction* action : menu->actions()) {
    texts << action->text();
    if (action->isChecked()) checked << action->objectName();
  }
  QCOMPARE(texts, (QStringList{QStringLiteral("English"), QStringLiteral("हिन्दी")}));
  // Exactly one language is checked at a time.
  QCOMPARE(checked, QStringList{checkedBefore});

  CHILD(action, QAction, window_, qPrintable(chosen));
  action->trigger();
  const QString code = chosen == QLatin1String("mnuLanguageHindi") ? QStringLiteral("hi") : QStringLiteral("en");
  // Whatever is chosen is stored as its code, "hi" or "en".
  QCOMPARE(doubles_->settings.values[key], code);
  QVERIFY(action->isChecked());
  // The choice is handed to the shell only when it differs from the language in use, which is
  // English here. That is why "Hindi again" is handed and "back to English" is not, whatever was
  // stored.
  QCOMPARE(chosenLanguages.size(), handed ? 1 : 0);
  if (handed) QCOMPARE(chosenLanguages[0][0].toString(), code);
  QVERIFY(doubles_->messages.shown.empty());
}

// Enter calculates from any box, list or choice of the form, as a dialog's
// default button would; a button focused presses itself, an open list takes
// Enter for its choice (the city suggestions' own test shows theirs).
void TestFrmMain::enterCalculates_data() {
  QTest::addColumn<QString>("control");  // where the focus is
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<bool>("popup");  // the list's popup is open
  // The number of calculateRequested signals expected from one Enter.
  QTest::addColumn<int>("calculations");
  QTest::addColumn<int>("opens");  // of "Open Previously Saved Reading"
  QTest::newRow("the name") << "txtName" << Qt::Key_Return << false << 1 << 0;
  QTest::newRow("the name, keypad Enter") << "txtName" << Qt::Key_Enter << false << 1 << 0;
  QTest::newRow("the city") << "txtMCity" << Qt::Key_Return << false << 1 << 0;
  QTest::newRow("the zone's minutes") << "txtZoneMinute" << Qt::Key_Return << false << 1 << 0;
  QTest::newRow("the year's list") << "cboYear" << Qt::Key_Return << false << 1 << 0;
  // With the popup open, Down moves from 1901 to 1902 and Enter takes that entry; nothing is
  // calculated.
  QTest::newRow("the year's list, open") << "cboYear" << Qt::Key_Return << true << 0 << 0;
  QTest::newRow("South") << "optLat1" << Qt::Key_Return << false << 1 << 0;
  QTest::newRow("daylight saving") << "chkDST" << Qt::Key_Return << false << 1 << 0;
  QTest::newRow("Calculate") << "cmdCalculate" << Qt::Key_Return << false << 1 << 0;
  // A focused Open button presses itself on Enter and does not calculate.
  QTest::newRow("Open") << "cmdOpen" << Qt::Key_Return << false << 0 << 1;
}

void TestFrmMain::enterCalculates() {
  QFETCH(QString, control);
  QFETCH(Qt::Key, key);
  QFETCH(bool, popup);
  QFETCH(int, calculations);
  QFETCH(int, opens);
  QSignalSpy calculate(window_, &frmMain::calculateRequested);
  QSignalSpy open(window_, &frmMain::openRequested);
  auto* focus = window_->findChild<QWidget*>(control);
  QVERIFY2(focus, qPrintable(control));
  focus->setFocus();
  // setFocus may take effect only after event processing, so the test waits before sending the
  // key.
  QTRY_VERIFY(focus->hasFocus());
  QWidget* receiver = focus;
  if (popup) {
    auto* list = qobject_cast<QComboBox*>(focus);
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    receiver = list->view();
    QTest::keyClick(receiver, Qt::Key_Down);
  }
  // Keypad Enter is sent with the keypad modifier, as a real keypad sends it.
  QTest::keyClick(receiver, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  QCOMPARE(calculate.size(), calculations);
  QCOMPARE(open.size(), opens);
  QVERIFY(doubles_->messages.shown.empty());  // no number box refuses it
  // The Enter in the open list chose the entry below the first one.
  if (popup) QCOMPARE(qobject_cast<QComboBox*>(focus)->currentText(), QStringLiteral("1902"));
}

void TestFrmMain::makeMoneyIsSwitchedOff() {
  CHILD(makeMoneyAction, QAction, window_, "mnuMakeMoney");
  // The action is disabled, so neither triggering it nor clicking its place on the bar opens a
  // page or leaves a popup open.
  QVERIFY(!makeMoneyAction->isEnabled());
  makeMoneyAction->trigger();
  QMenuBar* bar = window_->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(makeMoneyAction).center());
  QVERIFY(doubles_->browser.opened.empty());
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestFrmMain::commandsReachTheShell() {
  QSignalSpy calculate(window_, &frmMain::calculateRequested);
  QSignalSpy open(window_, &frmMain::openRequested);
  QSignalSpy closed(window_, &frmMain::closed);
  CHILD(calculateButton, QPushButton, window_, "cmdCalculate");
  CHILD(openButton, QPushButton, window_, "cmdOpen");
  CHILD(calculateAction, QAction, window_, "mnuCalculate");

  // The Calculate button and the Calculate menu item both emit calculateRequested, once each.
  QTest::mouseClick(calculateButton, Qt::LeftButton);
  QCOMPARE(calculate.count(), 1);
  calculateAction->trigger();
  QCOMPARE(calculate.count(), 2);
  QTest::mouseClick(openButton, Qt::LeftButton);
  QCOMPARE(open.count(), 1);
  QCOMPARE(closed.count(), 0);

  // Closing the window emits closed once and hides it, without another calculation.
  window_->close();
  QCOMPARE(closed.count(), 1);
  QVERIFY(!window_->isVisible());
  QCOMPARE(calculate.count(), 2);
}

void TestFrmMain::promotionsShareOnePlace() {
  CHILD(promotionPanel, QWidget, window_, "fraFullBrand");
  CHILD(fullBrandLink, QLabel, window_, "lblFullBrand");
  CHILD(coBrandLink, QLabel, window_, "lblCobrand");
  // Both promotion labels sit in the one panel.
  QVERIFY(promotionPanel->isAncestorOf(fullBrandLink));
  QVERIFY(promotionPanel->isAncestorOf(coBrandLink));
  QCOMPARE(fullBrandLink->text(),
           QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                          "Get this software fully branded for your website. Click here for more details."));
  QVERIFY(coBrandLink->text().contains(QStringLiteral("co-brand"), Qt::CaseInsensitive));

  // Going CoBrand, FullBrand, CoBrand shows that switching works both ways. Only the front label
  // is visible, and both labels keep the same geometry.
  for (auto front : {frmMain::Promotion::CoBrand, frmMain::Promotion::FullBrand, frmMain::Promotion::CoBrand}) {
    window_->BringToFront(front);
    QCOMPARE(window_->FrontPromotion(), front);
    const bool cobrand = front == frmMain::Promotion::CoBrand;
    QCOMPARE(coBrandLink->isVisible(), cobrand);
    QCOMPARE(fullBrandLink->isVisible(), !cobrand);
    QCOMPARE(coBrandLink->geometry(), fullBrandLink->geometry());  // the same place
  }
}

void TestFrmMain::modalWindowsOpen() {
  CHILD(zoneHelpLink, QLabel, window_, "lblTZHelp");
  CHILD(hour, QLineEdit, window_, "txtZoneHour");
  CHILD(aboutAction, QAction, window_, "mnuAbout");
  // A zone hour is set first, so the check after the picker closes can show that Escape left it
  // untouched.
  hour->setText(QStringLiteral("4"));

  QString seen;
  // The callback records which modal opened and checks that it is parented to the main window with
  // the same caption. It then presses Escape to close it.
  WhenModalShows([&](QWidget* modal) {
    seen = modal->objectName();
    QCOMPARE(modal->parentWidget(), window_);
    QCOMPARE(modal->windowTitle(), kCaption);
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  QTest::mouseClick(zoneHelpLink, Qt::LeftButton);
  QCOMPARE(seen, QStringLiteral("frmTimeZone"));
  // Cancelling the time-zone picker leaves the hour as it was.
  QCOMPARE(hour->text(), QStringLiteral("4"));

  // The about box is the session's to open: the window only asks.
  QSignalSpy aboutRequested(window_, &frmMain::aboutRequested);
  aboutAction->trigger();
  QCOMPARE(aboutRequested.count(), 1);
  // The About item only emits aboutRequested. No modal window opens, no page opens and no message
  // is shown.
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QVERIFY(doubles_->browser.opened.empty());
  QVERIFY(doubles_->messages.shown.empty());
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(TestFrmMain)
#include "test_frmMain.moc"
