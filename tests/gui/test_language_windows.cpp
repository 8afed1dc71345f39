// Every window in another language (TAROVEL_TEST_LANGUAGE, "hi" unless set):
// no text a user reads holds an English word, no object name is made of a
// translated text, and no label or button is narrower than its text. Run at
// 100 %, 150 % and 200 %. Qt's own dialogs that the program opens (file
// dialogs, print preview, page setup) are held to the same, and
// every text Qt looks up while they show must be one our translations carry.
// A failure lists every offending text with its window and object name: the
// to-do list of the translations.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>
#include <set>

#include "GuiSupport.h"
#include "../birth/ExampleOne.h"
#include "birth/Calculate.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmResult/frmResult.h"
#include "forms/frmSave/frmSave.h"
#include "forms/frmTimeZone/frmTimeZone.h"
#include "i18n/qt/Language.h"
#include "platform/QtPlatform.h"
#include "platform/RecordingPlatform.h"
#include "RecordingTranslator.h"
#include "shell/frmAbout.h"
#include "shell/frmFarewell.h"

namespace {

// Latin words a translation keeps: the product's and its maker's names, the
// vargas' keys D1 ... D60, and the few names that stay as they are in any
// language (the glossary of each language says why).
const std::set<QString> kKept = {
    QStringLiteral("Tarovel"), QStringLiteral("Rorud"),    QStringLiteral("Uvovaravi"),  QStringLiteral("Free"),
    QStringLiteral("Corvane"), QStringLiteral("Softwares"), QStringLiteral("D1"),        QStringLiteral("D2"),
    QStringLiteral("D3"),      QStringLiteral("D4"),        QStringLiteral("D7"),        QStringLiteral("D9"),
    QStringLiteral("D10"),     QStringLiteral("D12"),       QStringLiteral("D16"),       QStringLiteral("D20"),
    QStringLiteral("D24"),     QStringLiteral("D27"),       QStringLiteral("D30"),       QStringLiteral("D40"),
    QStringLiteral("D45"),     QStringLiteral("D60"),
    QStringLiteral("PDF"),     QStringLiteral("UTC"),       QStringLiteral("GNU"),       QStringLiteral("GeoNames"),
    QStringLiteral("IANA"),    QStringLiteral("CC"),        QStringLiteral("BY"),        QStringLiteral("Astrodienst"),
    QStringLiteral("AG"),      QStringLiteral("Shift"),     QStringLiteral("Ctrl"),      QStringLiteral("Alt"),
    QStringLiteral("Debian"),  QStringLiteral("Qt"),        QStringLiteral("VED")};

// A sign's English name stays English in the English-name field (a box of
// its own, or the value alone after a label in the report) and in brackets
// after the sign's name in the user's language.
const std::set<QString> kSignNames = {
    QStringLiteral("Aries"), QStringLiteral("Taurus"),  QStringLiteral("Gemini"),      QStringLiteral("Cancer"),
    QStringLiteral("Leo"),   QStringLiteral("Virgo"),   QStringLiteral("Libra"),       QStringLiteral("Scorpio"),
    QStringLiteral("Sagittarius"), QStringLiteral("Capricorn"), QStringLiteral("Aquarius"), QStringLiteral("Pisces")};

// What the user typed is theirs, not ours to translate.
const birth::BirthTexts& Birth() {
  static const birth::BirthTexts texts = ExampleOne();
  return texts;
}

const birth::Reading& Reading() {
  static const birth::Reading reading = birth::Calculate(Birth(), {2026, 12, 12});
  return reading;
}

std::set<QString> TypedWords() {
  std::set<QString> words;
  for (const std::string& typed : {Birth().name, Birth().city, Birth().state, Birth().country})
    for (const QString& word : QString::fromStdString(typed).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      words.insert(word);
  return words;
}

QString Plain(const QString& text) {
  return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The English words of a text: runs of Latin letters (with digits after
// them) once accelerators ("(&F)", "&F"), web addresses, file names and
// patterns, quoted paths, the version ("v2.05"), a menu item's shortcut
// (after a tab: the keys as printed on them), paper sizes ("A4", "C5",
// "16K"), the kept words and `alsoKept` (the names of folders on the disk)
// are set aside.
QStringList EnglishWords(QString text, bool signNamesKept, bool zoneCodesKept, const std::set<QString>& alsoKept = {}) {
  static const QRegularExpression kSetAside(QStringLiteral(
      R"((https?://\S+)|(www\.\S+)|(\S+@\S+\.\w+)|(\*\.\w+)|(\(&\w\))|(&(?=\w))|(\S+\.(ved|pdf|ini|org)\b)|(\bv\d+(\.\d+)*)|(["‘]/[^"’]*["’])|(\t.*$)|(\b[A-Z]\d+[A-Z]?\b)|(\b\d+K\b))"));
  static const QRegularExpression kWord(QStringLiteral(R"([A-Za-z][A-Za-z0-9]*)"));
  static const QRegularExpression kBracketedSign(QStringLiteral(R"(\(([A-Za-z]+)\))"));
  static const QRegularExpression kZoneCode(QStringLiteral(R"(^[A-Z]{2,5}[0-9]*$)"));
  static const std::set<QString> typed = TypedWords();
  text.replace(kSetAside, QStringLiteral(" "));
  std::set<QString> bracketedSigns;
  for (auto match = kBracketedSign.globalMatch(text); match.hasNext();) bracketedSigns.insert(match.next().captured(1));
  // the English-name field's line in the report: "<label>: Pisces"
  static const QRegularExpression kFieldValue(QStringLiteral(R"(^[^:]+:\s*([A-Za-z]+)\s*$)"));
  if (const auto field = kFieldValue.match(text); field.hasMatch()) bracketedSigns.insert(field.captured(1));
  QStringList words;
  for (auto match = kWord.globalMatch(text); match.hasNext();) {
    const QString word = match.next().captured();
    if (kKept.count(word) || typed.count(word) || alsoKept.count(word)) continue;
    if (kSignNames.count(word) && (signNamesKept || bracketedSigns.count(word))) continue;
    if (zoneCodesKept && kZoneCode.match(word).hasMatch()) continue;
    words << word;
  }
  return words;
}

// "frmResult/SST/txtNature (QPlainTextEdit)": where a widget is, by the
// names a developer searches for (Qt's own inner widgets left out).
QString Where(const QObject* object) {
  QStringList path;
  for (const QObject* at = object; at; at = at->parent())
    if (!at->objectName().isEmpty() && !at->objectName().startsWith(QLatin1String("qt_")))
      path.prepend(at->objectName());
  if (object->objectName().isEmpty()) path << QStringLiteral("(unnamed)");
  return path.join(QLatin1Char('/')) + QStringLiteral(" (") + QLatin1String(object->metaObject()->className()) +
         QLatin1Char(')');
}

// The texts a user reads on one widget, each with what it is.
QList<std::pair<QString, QString>> ReadableTexts(QWidget* widget) {
  QList<std::pair<QString, QString>> texts;
  const auto add = [&texts](const char* what, const QString& text) {
    if (!text.trimmed().isEmpty()) texts.append({QString::fromLatin1(what), Plain(text)});
  };
  if (widget->isWindow()) add("window title", widget->windowTitle());
  add("tooltip", widget->toolTip());
  add("status tip", widget->statusTip());
  add("what's this", widget->whatsThis());
  add("accessible name", widget->accessibleName());
  add("accessible description", widget->accessibleDescription());
  if (auto* label = qobject_cast<QLabel*>(widget)) add("text", label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) add("text", button->text());
  if (auto* group = qobject_cast<QGroupBox*>(widget)) add("title", group->title());
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    add("text", line->text());
    add("placeholder", line->placeholderText());
  }
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    add("text", plain->toPlainText());
    add("placeholder", plain->placeholderText());
  }
  if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
    for (const QString& line : rich->toPlainText().split(QLatin1Char('\n'))) add("text", line);
    add("placeholder", rich->placeholderText());
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget))
    for (int i = 0; i < combo->count(); ++i) add("item", combo->itemText(i));
  if (auto* tabs = qobject_cast<QTabWidget*>(widget))
    for (int i = 0; i < tabs->count(); ++i) {
      add("tab", tabs->tabText(i));
      add("tab tooltip", tabs->tabToolTip(i));
    }
  // a header view shows its table's model: read once, with the table
  if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model() && !qobject_cast<QHeaderView*>(view)) {
    const QAbstractItemModel* model = view->model();
    for (int c = 0; c < model->columnCount(); ++c) add("header", model->headerData(c, Qt::Horizontal).toString());
    // every cell of the rows shown, the rows under each row (a tree's)
    // included: a file dialog's model holds the folders above the one shown
    std::function<void(const QModelIndex&)> cells = [&](const QModelIndex& parent) {
      for (int r = 0; r < model->rowCount(parent); ++r)
        for (int c = 0; c < model->columnCount(parent); ++c) {
          const QModelIndex index = model->index(r, c, parent);
          add("cell", index.data(Qt::DisplayRole).toString());
          add("cell tooltip", index.data(Qt::ToolTipRole).toString());
          if (c == 0) cells(index);
        }
    };
    cells(view->rootIndex());
  }
  for (QAction* action : widget->actions()) {
    // the Language menu names each language in itself
    if (action->objectName().startsWith(QLatin1String("mnuLanguage"))) continue;
    add(action->menu() ? "menu" : "action", action->text());
    add("action tooltip", action->toolTip() == QString(action->text()).remove(QLatin1Char('&')) ? QString()
                                                                                               : action->toolTip());
  }
  return texts;
}

// The line widths a text needs in the widget's font, and the width it has.
struct Fit {
  bool checked = false;
  int needed = 0;
  int room = 0;
};

Fit FitOf(QWidget* widget) {
  const QFontMetrics metrics = widget->fontMetrics();
  const auto widest = [&metrics](const QString& text, bool byWords) {
    int most = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
      for (const QString& piece : byWords ? line.split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList{line})
        most = qMax(most, metrics.horizontalAdvance(piece));
    return most;
  };
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
    // A wrapped label breaks between words: each word must fit, and the
    // lines it makes must fit its height. A label with a buddy underlines
    // its accelerator's letter rather than show the "&".
    QString text = Plain(label->text());
    if (label->buddy()) text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    const int needed = widest(text, label->wordWrap());
    const int room = label->contentsRect().width() - 2 * qMax(label->margin(), 0) - qMax(label->indent(), 0);
    if (needed <= room && label->wordWrap() && label->heightForWidth(label->width()) > label->height())
      return {true, label->heightForWidth(label->width()), label->height()};  // in height: lines cut off below
    return {true, needed, room};
  }
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (button && (qobject_cast<QPushButton*>(button) || qobject_cast<QCheckBox*>(button) ||
                 qobject_cast<QRadioButton*>(button))) {
    if (button->text().isEmpty()) return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle::SubElement contents = qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                        : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                             : QStyle::SE_PushButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return {true, widest(QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?=[^&])"))), false) +
                      iconWidth,
            room.width()};
  }
  return {};
}

// Every text of `window` (its widgets, its menu bar's menus) that holds an
// English word, with where it is; words in `alsoKept` are let be.
QStringList EnglishIn(QWidget* window, const std::set<QString>& alsoKept = {}) {
  const bool zoneTable = window->objectName() == QLatin1String("frmTimeZone");
  // one line for each widget and kind of text with the same English words
  // (a table's sixty "y m" cells), with the first text as the example
  QStringList found;
  QHash<QString, int> alike;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  // Menus are windows of their own, owned by the menu bar's actions.
  for (QMenuBar* bar : window->findChildren<QMenuBar*>())
    for (QAction* action : bar->actions())
      if (action->menu()) widgets << action->menu();
  for (QWidget* widget : widgets) {
    // Object names are the same in every language: one built from a
    // translated text (a caption's letters) would not be.
    QObjectList named{widget};
    for (QAction* action : widget->actions()) named << action;
    for (const QObject* object : named)
      for (const QChar c : object->objectName())
        if (c.unicode() > 0x7f) {
          found << QStringLiteral("%1: the object name is made of a translated text").arg(Where(object));
          break;
        }
    const bool englishNameField = widget->objectName() == QLatin1String("txtEnglishName");
    for (const auto& [what, text] : ReadableTexts(widget)) {
      const QStringList english = EnglishWords(text, englishNameField, zoneTable, alsoKept);
      if (english.isEmpty()) continue;
      const QString key = Where(widget) + what + english.join(QLatin1Char(' '));
      if (alike[key]++ == 0)
        found << QStringLiteral("%1: %2 \"%3\": %4").arg(Where(widget), what, text, english.join(QLatin1Char(' ')));
    }
  }
  return found;
}

// Every label and button of `window` in view that is narrower than its text.
QStringList CutOffIn(QWidget* window) {
  QApplication::processEvents();
  QStringList found;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window)) continue;
    const Fit fit = FitOf(widget);
    if (fit.checked && fit.needed > fit.room)
      found << QStringLiteral("%1: needs %2, has %3 (\"%4\")")
                   .arg(Where(widget))
                   .arg(fit.needed)
                   .arg(fit.room)
                   .arg(qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                                                      : qobject_cast<QAbstractButton*>(widget)->text());
  }
  return found;
}

using Make = std::function<QWidget*(QWidget* owner)>;

// Prints each line found under `heading`, for the to-do list; true when
// there are none.
bool NoneFound(QStringList found, const char* heading) {
  found.removeDuplicates();
  for (const QString& line : found) qInfo().noquote() << heading << line;
  return found.isEmpty();
}

// What a tour of one of Qt's dialogs is shown: every window, menu and
// message box it opens, each passed to `look` while it is open.
using Look = std::function<void(QWidget*)>;
using Tour = std::function<void(const Look& look)>;

// Opens the context menu of `widget` as the menu key would (over the first
// row of a list), shows it to `look` and closes it; false when no menu
// opened.
bool LookAtContextMenu(QWidget* widget, const Look& look) {
  bool shown = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* menu = QApplication::activePopupWidget()) {
      shown = true;
      look(menu);
      menu->close();
    }
  });
  QPoint at = widget->rect().center();
  if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()->rowCount(view->rootIndex()) > 0)
    at = view->viewport()->mapTo(view, view->visualRect(view->model()->index(0, 0, view->rootIndex())).center());
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &event);
  QApplication::processEvents();  // the timer, had no menu run it
  return shown;
}

// Shows `look` the modal window that `open` opens, and closes it; false
// when none opened.
bool LookAtModal(const std::function<void()>& open, const Look& look) {
  QWidget* before = QApplication::activeModalWidget();
  const auto shown = std::make_shared<bool>(false);
  QTimer::singleShot(0, [before, shown, look] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == before) return;
    *shown = true;
    look(modal);
    if (QApplication::activeModalWidget() == modal) modal->close();
  });
  open();
  QApplication::processEvents();  // the timer, had nothing opened
  return *shown;
}

// The action of a Qt dialog whose text is Qt's `source` in `context`, in
// the language in use; null when there is none.
QAction* ActionOf(QWidget* dialog, const char* context, const char* source) {
  for (QAction* action : dialog->findChildren<QAction*>())
    if (action->text() == QCoreApplication::translate(context, source)) return action;
  return nullptr;
}

// A folder of readings with Hindi names, for the file dialogs to show: two
// readings, a report and a folder.
const QString& ReadingsFolder() {
  static QTemporaryDir root;
  static const QString folder = [] {
    const QString path = root.filePath(QStringLiteral("कुंडलियाँ"));
    QDir().mkpath(path + QStringLiteral("/पुराने"));
    for (const char* name : {"आशा.ved", "रमा.ved", "आशा.pdf"}) {
      QFile file(path + QLatin1Char('/') + QString::fromUtf8(name));
      if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(3000, 'x'));
    }
    return path;
  }();
  return folder;
}

// The row of the file list named `name`.
QModelIndex RowNamed(const QAbstractItemView* view, const QString& name) {
  const QAbstractItemModel* model = view->model();
  for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
    if (const QModelIndex row = model->index(r, 0, view->rootIndex()); row.data().toString() == name) return row;
  return {};
}

// A file dialog of the program's, in detail view over ReadingsFolder(), with
// its menus and the message boxes it gives: deleting a file, and replacing
// one (Save) or choosing one that is not there (Open).
void TourOfFileDialog(QWidget* modal, const Look& look) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  QVERIFY2(dialog, "no file dialog");
  // the desktop's own dialog would speak the desktop's language
  QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
  const bool save = dialog->acceptMode() == QFileDialog::AcceptSave;
  dialog->setDirectory(ReadingsFolder());
  CHILD(detailView, QToolButton, dialog, "detailModeButton");
  detailView->click();
  CHILD(files, QTreeView, dialog, "treeView");
  // the sizes, kinds and dates come from a thread of their own
  const auto listed = [files] {
    const QAbstractItemModel* model = files->model();
    if (model->rowCount(files->rootIndex()) != 3) return false;
    for (int r = 0; r < 3; ++r)
      if (model->index(r, 2, files->rootIndex()).data().toString().isEmpty()) return false;
    return true;
  };
  QTRY_VERIFY(listed());
  look(dialog);
  for (QWidget* widget : {static_cast<QWidget*>(files), dialog->findChild<QWidget*>(QStringLiteral("sidebar")),
                          static_cast<QWidget*>(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))),
                          static_cast<QWidget*>(files->verticalScrollBar())}) {
    QVERIFY(widget);
    QVERIFY2(LookAtContextMenu(widget, look), qPrintable(Where(widget) + QStringLiteral(" has no context menu")));
  }
  const QString asha = QStringLiteral("आशा.ved");
  // deleted, and not after all
  files->setCurrentIndex(RowNamed(files, asha));
  QAction* remove = ActionOf(dialog, "QFileDialog", "&Delete");
  QVERIFY(remove);
  QVERIFY2(LookAtModal([remove] { remove->trigger(); }, look), "deleting asked nothing");
  QVERIFY(QFile::exists(ReadingsFolder() + QLatin1Char('/') + asha));
  // chosen: a file that is there, for Save; one that is not, for Open
  files->clearSelection();
  CHILD(name, QLineEdit, dialog, "fileNameEdit");
  name->setText(save ? asha : QStringLiteral("नहीं.ved"));
  QVERIFY2(LookAtModal([dialog] { QMetaObject::invokeMethod(dialog, "accept"); }, look),
           save ? "replacing a file asked nothing" : "a file that is not there was not told");
  QVERIFY(dialog->isVisible());
}

// The print preview of the report, its page setup, and the context menus of
// both (the pages' scroll bar, a margin's box).
void TourOfPreview(QWidget* modal, const Look& look) {
  auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
  QVERIFY2(preview, "no print preview");
  auto* pages = preview->findChild<QPrintPreviewWidget*>();
  QVERIFY(pages);
  QTRY_VERIFY(pages->pageCount() > 0);
  look(preview);
  QVERIFY(LookAtContextMenu(pages->findChild<QScrollBar*>(), look));
  QAction* setup = ActionOf(preview, "QPrintPreviewDialog", "Page setup");
  QVERIFY(setup);
  QVERIFY2(LookAtModal([setup] { setup->trigger(); },
                      [&look](QWidget* dialog) {
                        look(dialog);
                        auto* margin = dialog->findChild<QAbstractSpinBox*>(QStringLiteral("topMargin"));
                        QVERIFY(margin && LookAtContextMenu(margin, look));
                      }),
           "no page setup");
}

// The words of the paths of the folders the file dialogs show and pass
// through: the names of the user's folders are not ours to translate.
std::set<QString> FolderWords() {
  std::set<QString> words;
  static const QRegularExpression kNotALetter(QStringLiteral("[^A-Za-z0-9]+"));
  for (const QString& path : {ReadingsFolder(), QDir::homePath(),
                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
    for (const QString& word : path.split(kNotALetter, Qt::SkipEmptyParts)) words.insert(word);
  return words;
}

// Qt's lookups that need a translation: all in the contexts of Qt's classes
// but key names, looked up to read the shortcuts Qt's dialogs are given and
// shown (Ctrl, Shift) as the keys are labelled, and the text of a file error
// that Qt's dialogs read and never show (their settings' file, which is put
// nowhere). The program's own texts are checked where they are written.
bool QtsToTranslate(const support::Lookup& lookup) {
  static const QRegularExpression kQtClass(QStringLiteral("^Q[A-Z]"));
  return kQtClass.match(lookup.context).hasMatch() && lookup.context != QLatin1String("QShortcut") &&
         lookup.context != QLatin1String("QIODevice");
}

}  // namespace

Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Tour)
Q_DECLARE_METATYPE(birth::BirthTexts)

class TestLanguageWindows : public QObject {
  Q_OBJECT

 private slots:
  void init() { doubles_ = std::make_unique<platform::RecordingPlatform>(); }
  void cleanup() { doubles_.reset(); }

  void everyTextInTheLanguage_data() { Windows(); }
  void everyTextInTheLanguage();
  void everyTextFits_data() { Windows(); }
  void everyTextFits();
  void messagesInTheLanguage();
  void messageBoxButtonsInTheLanguage();
  void reportPdfReadsAsWritten_data();
  void reportPdfReadsAsWritten();
  void qtDialogsInTheLanguage_data();
  void qtDialogsInTheLanguage();

 private:
  static void Windows();
  static QWidget* ShowWindowOfRow(QWidget* owner);
  std::unique_ptr<platform::RecordingPlatform> doubles_;
};

void TestLanguageWindows::Windows() {
  QTest::addColumn<Make>("make");
  QTest::newRow("main window") << Make([](QWidget*) { return new frmMain; });
  QTest::newRow("time-zone picker") << Make([](QWidget* owner) {
    return new frmTimeZone(owner);
  });
  QTest::newRow("about box") << Make([](QWidget* owner) { return new frmAbout(owner); });
  QTest::newRow("exit window") << Make([](QWidget*) { return new frmFarewell; });
  QTest::newRow("result window") << Make([](QWidget*) { return new frmResult(natal::Make(Reading())); });
  QTest::newRow("result window, transits") << Make([](QWidget*) {
    auto* window = new frmResult(natal::Make(Reading()));
    window->findChild<QTabWidget*>(QStringLiteral("SST"))->setCurrentIndex(frmResult::kTransitsTab);
    return window;
  });
  QTest::newRow("report window") << Make([](QWidget* owner) { return new frmSave(Reading(), natal::Make(Reading()), owner); });
}

// The window of the current row, shown; null when it did not come up.
QWidget* TestLanguageWindows::ShowWindowOfRow(QWidget* owner) {
  QFETCH(Make, make);
  QWidget* window = make(owner);
  window->show();
  return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void TestLanguageWindows::everyTextInTheLanguage() {
  QWidget owner;
  QWidget* window = ShowWindowOfRow(&owner);
  QVERIFY(window);
  const QStringList found = EnglishIn(window);
  window->close();
  delete window;
  QVERIFY2(NoneFound(found, "English:"), qPrintable(QStringLiteral("%1 texts hold English words (listed above)").arg(found.size())));
}

void TestLanguageWindows::everyTextFits() {
  QWidget owner;
  QWidget* window = ShowWindowOfRow(&owner);
  QVERIFY(window);
  QStringList found = CutOffIn(window);
  // every page of every tab widget, as the user would open it
  for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      found << CutOffIn(window);
    }
  window->close();
  delete window;
  QVERIFY2(NoneFound(found, "Too narrow:"), qPrintable(QStringLiteral("%1 texts do not fit (listed above)").arg(found.size())));
}

// The messages the windows give, as the message boxes would show them: the
// main window's checks, its refusal of a letter in a number box and of a
// file it cannot open, the report window's failures and its word on a name
// it cannot save whole, the file dialogs' titles and filters.
void TestLanguageWindows::messagesInTheLanguage() {
  frmMain form;
  const auto refused = [](auto change) {
    birth::BirthTexts texts = Birth();
    change(texts);
    return texts;
  };
  for (const birth::BirthTexts& texts :
       {refused([](birth::BirthTexts& t) { t.name.clear(); }), refused([](birth::BirthTexts& t) { t.zoneHour.clear(); }),
        refused([](birth::BirthTexts& t) { t.lonDeg.clear(); }), refused([](birth::BirthTexts& t) { t.latDeg.clear(); }),
        refused([](birth::BirthTexts& t) { t.monthIndex = 3, t.day = "31"; }),
        refused([](birth::BirthTexts& t) { t.zoneHour = "15"; }), refused([](birth::BirthTexts& t) { t.lonDeg = "181"; }),
        refused([](birth::BirthTexts& t) { t.latDeg = "91"; }), refused([](birth::BirthTexts& t) { t.latMin = "60"; })}) {
    form.WriteBirthTexts(texts);
    form.ValidateBirthData();
  }
  if (auto* zoneHour = form.findChild<QLineEdit*>(QStringLiteral("txtZoneHour"))) QTest::keyClicks(zoneHour, "a");
  doubles_->files.openAnswers = {QStringLiteral("/nonexistent-folder/reading.ved")};
  if (auto* open = form.findChild<QPushButton*>(QStringLiteral("cmdOpen"))) open->click();
  frmSave report(Reading(), natal::Make(Reading()));
  doubles_->files.saveAnswers = {QStringLiteral("/nonexistent-folder/reading.ved"),
                                 QStringLiteral("/nonexistent-folder/reading.pdf")};
  for (const char* command : {"cmdSave", "cmdExport"})
    if (auto* button = report.findChild<QPushButton*>(QString::fromLatin1(command))) button->click();
  // a name too long to keep, saved: what reopening will show is told
  birth::Reading longName = Reading();
  longName.engine.BirthName = QString(170, QChar(0x0906)).toStdString();
  frmSave longReport(longName, natal::Make(longName));
  QTemporaryDir folder;
  doubles_->files.saveAnswers = {folder.filePath(QStringLiteral("reading.ved"))};
  if (auto* save = longReport.findChild<QPushButton*>(QStringLiteral("cmdSave"))) save->click();

  QStringList found;
  for (const platform::RecordedMessage& message : doubles_->messages.shown)
    if (const QStringList english = EnglishWords(message.text, false, false); !english.isEmpty())
      found << QStringLiteral("message box \"%1\": %2").arg(message.text, english.join(QLatin1Char(' ')));
  std::vector<platform::FileDialogRequest> requests = doubles_->files.saveRequests;
  requests.insert(requests.end(), doubles_->files.openRequests.begin(), doubles_->files.openRequests.end());
  for (const platform::FileDialogRequest& request : requests)
    for (const QString& text : {request.title, request.filter})
      if (const QStringList english = EnglishWords(text, false, false); !english.isEmpty())
        found << QStringLiteral("file dialog \"%1\": %2").arg(text, english.join(QLatin1Char(' ')));
  QVERIFY2(doubles_->messages.shown.size() >= 12, "the checks and failures gave fewer messages than asked for");
  QVERIFY2(NoneFound(found, "English:"), qPrintable(QStringLiteral("%1 messages hold English words (listed above)").arg(found.size())));
}

// A real message box, as the program shows one (OK; Yes and No): its
// buttons are Qt's own words, which our translations carry.
void TestLanguageWindows::messageBoxButtonsInTheLanguage() {
  doubles_.reset();  // the Qt message boxes, not the recording ones
  QStringList found;
  const auto inspect = [&found](QWidget* modal) {
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
      if (const QStringList english = EnglishWords(button->text(), false, false); !english.isEmpty())
        found << QStringLiteral("message box button \"%1\": %2").arg(button->text(), english.join(QLatin1Char(' ')));
  };
  WhenModalShows(inspect);
  platform::ShowMessage(nullptr, QStringLiteral("१"), platform::MessageIcon::Stop);
  WhenModalShows(inspect);
  platform::AskYesNo(nullptr, QStringLiteral("१"));
  QVERIFY2(NoneFound(found, "English:"), qPrintable(QStringLiteral("%1 buttons hold English words (listed above)").arg(found.size())));
}

// The PDF report's text is the report's, word for word, so it can be
// searched and copied: shaped Devanagari (conjuncts, vowel signs drawn
// before their consonant) comes out whole, and no page holds only its
// number. Readings of other lengths move where the pages break. It carries
// the font of its Hindi (Noto Sans Devanagari from fonts-noto-core), so it
// reads the same where no such font is installed: a font descriptor named
// for Devanagari with its font program embedded. The person's name is Hindi
// too, so the report holds Devanagari whatever else is translated yet.
void TestLanguageWindows::reportPdfReadsAsWritten_data() {
  QTest::addColumn<birth::BirthTexts>("texts");
  birth::BirthTexts texts = Birth();
  texts.name = "\u0906\u0936\u093E";  // आशा
  QTest::newRow("the example, a Hindi name") << texts;
  texts.name = "\u0936\u094D\u0930\u0940\u0915\u0943\u0937\u094D\u0923 "  // श्रीकृष्ण
               "Venkata Lakshmi Narasimha Subrahmanya Ramachandra";
  texts.hour = "14";
  QTest::newRow("a long name, Aries rising") << texts;
  texts.hour = Birth().hour;
  texts.year = "1962";
  texts.monthIndex = 1;
  texts.day = "5";
  texts.north = false;
  QTest::newRow("eight grahas in a sign, south of the equator") << texts;
}

void TestLanguageWindows::reportPdfReadsAsWritten() {
  QFETCH(birth::BirthTexts, texts);
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    QSKIP("pdftotext is not installed (poppler-utils): the PDF cannot be read back");
  platform::QtPrinter writer;  // the real PDF writer
  const platform::ScopedPlatform printing({.printer = &writer});
  const birth::Reading calculated = birth::Calculate(texts, {2026, 12, 12});
  frmSave report(calculated, natal::Make(calculated));
  CHILD(document, QTextEdit, &report, "RTB");
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("report.pdf"));
  doubles_->files.saveAnswers = {path};
  report.ExportReport();
  for (const platform::RecordedMessage& message : doubles_->messages.shown) QFAIL(qPrintable(message.text));
  const QString faults = PdfReadingFaults(path, document->toPlainText());
  QVERIFY2(faults.isEmpty(), qPrintable(faults));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString pdf = QString::fromLatin1(file.readAll());
  // "/FontName /AAAAAA+NotoSansDevanagari-Regular", a subset, in a
  // descriptor that also names its embedded program (/FontFile2, TrueType)
  static const QRegularExpression kFontName(QStringLiteral(R"(/FontName\s*/([^\s/>]+))"));
  QStringList fonts;
  bool embedded = false;
  for (auto match = kFontName.globalMatch(pdf); match.hasNext();) {
    const QRegularExpressionMatch font = match.next();
    fonts << font.captured(1);
    if (!font.captured(1).contains(QLatin1String("Devanagari"))) continue;
    const qsizetype from = pdf.lastIndexOf(QLatin1String("<<"), font.capturedStart());
    const qsizetype to = pdf.indexOf(QLatin1String(">>"), font.capturedEnd());
    embedded = embedded || pdf.mid(from, to - from).contains(QRegularExpression(QStringLiteral("/FontFile[23]?\\b")));
  }
  QVERIFY2(embedded, qPrintable(QStringLiteral("no embedded Devanagari font among: ") + fonts.join(QLatin1String(", "))));
}

void TestLanguageWindows::qtDialogsInTheLanguage_data() {
  QTest::addColumn<Tour>("tour");
  QTest::newRow("save dialog") << Tour([](const Look& look) {
    frmSave report(Reading(), natal::Make(Reading()));
    WhenModalShows([&look](QWidget* modal) { TourOfFileDialog(modal, look); });
    if (auto* save = report.findChild<QPushButton*>(QStringLiteral("cmdSave"))) save->click();
  });
  QTest::newRow("open dialog") << Tour([](const Look& look) {
    frmMain form;
    WhenModalShows([&look](QWidget* modal) { TourOfFileDialog(modal, look); });
    if (auto* open = form.findChild<QPushButton*>(QStringLiteral("cmdOpen"))) open->click();
  });
  QTest::newRow("print preview") << Tour([](const Look& look) {
    frmSave report(Reading(), natal::Make(Reading()));
    WhenModalShows([&look](QWidget* modal) { TourOfPreview(modal, look); });
    if (auto* preview = report.findChild<QPushButton*>(QStringLiteral("cmdPreview"))) preview->click();
  });
}

// Qt's own dialogs as the program opens them, in the language: no English
// word in what they show, no text cut off, and every text Qt looked up for
// them one our translations carry (Qt has none of its own in Hindi).
void TestLanguageWindows::qtDialogsInTheLanguage() {
  QFETCH(Tour, tour);
  platform::QtFileDialogs files;
  platform::QtPrinter printer;
  const platform::ScopedPlatform real({nullptr, nullptr, nullptr, nullptr, nullptr, &files, &printer, nullptr});
  QTranslator ours;
  QVERIFY(ours.load(QStringLiteral(":/translations/tarovel_") + language::Installed() + QStringLiteral(".qm")));
  support::RecordingTranslator recorder;
  QCoreApplication::installTranslator(&recorder);
  const std::set<QString> folders = FolderWords();
  QStringList english, cutOff;
  int looked = 0;
  tour([&](QWidget* window) {
    ++looked;
    english << EnglishIn(window, folders);
    cutOff << CutOffIn(window);
  });
  QCoreApplication::removeTranslator(&recorder);
  if (QTest::currentTestFailed()) return;  // the tour was cut short, and said why
  QStringList untranslated;
  for (const support::Lookup& lookup : recorder.Lookups()) {
    const QByteArray disambiguation = lookup.disambiguation.toUtf8();
    if (!QtsToTranslate(lookup) ||
        !ours.translate(lookup.context.toUtf8().constData(), lookup.source.toUtf8().constData(),
                        lookup.disambiguation.isNull() ? nullptr : disambiguation.constData(), lookup.plural ? 2 : -1)
             .isEmpty())
      continue;
    untranslated << QStringLiteral("%1 \"%2\"%3%4")
                        .arg(lookup.context, QString(lookup.source).replace(QLatin1Char('\n'), QLatin1String("\\n")),
                             lookup.disambiguation.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(lookup.disambiguation),
                             lookup.plural ? QStringLiteral(", a plural") : QString());
  }
  QVERIFY2(looked > 1, "the tour saw no window");
  const bool noEnglish = NoneFound(english, "English:");
  const bool noneCutOff = NoneFound(cutOff, "Too narrow:");
  const bool allTranslated = NoneFound(untranslated, "Not translated:");
  QVERIFY2(noEnglish && noneCutOff && allTranslated, qPrintable(QStringLiteral("%1 texts hold English words, %2 do not fit, %3 of Qt's are not translated "
                                           "(listed above)")
                                .arg(english.size())
                                .arg(cutOff.size())
                                .arg(untranslated.size())));
}

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString code = qEnvironmentVariable("TAROVEL_TEST_LANGUAGE", QStringLiteral("hi"));
  if (!language::Install(code)) {
    qCritical("the translations of \"%s\" cannot be installed", qPrintable(code));
    return 1;
  }
  TestLanguageWindows test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_language_windows.moc"
