// Every text of every window stands out from what is actually behind it by
// at least 4.5:1 (WCAG 2), under dark palettes as desktop themes hand them to
// the program, before the windows are made and while they are open, and
// under the light default. The texts are the windows' own (labels, boxes,
// buttons, tabs, menus, tables and their headings, the chart's painted
// texts); what is behind each is read from a picture of the window.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "GuiSupport.h"
#include "../birth/ExampleOne.h"
#include "birth/Calculate.h"
#include "chart/view/ChartPainter.h"
#include "natal/Chart.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmResult/ChartView.h"
#include "forms/frmResult/frmResult.h"
#include "forms/frmSave/frmSave.h"
#include "forms/frmTimeZone/frmTimeZone.h"
#include "platform/RecordingPlatform.h"
#include "shell/frmAbout.h"
#include "shell/frmFarewell.h"
#include "widgets/ReadablePalette.h"

namespace {

using MakePalette = std::function<QPalette()>;

// A palette set the way a desktop's platform theme sets one: the roles it
// names, in every group, over the palette the program started with; what it
// leaves unnamed stays as the light default had it.
struct Named {
  QPalette::ColorRole role;
  QColor colour;
};
// Copies the application palette as it is at the call, then sets each named role in the Active,
// Inactive and Disabled groups alike, so a role the list leaves out keeps whatever that palette
// held.
QPalette ThemePalette(std::initializer_list<Named> roles) {
  QPalette p = QApplication::palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (const Named& named : roles) p.setColor(group, named.role, named.colour);
  return p;
}

// KDE's Breeze Dark: every role its colour scheme names but the quiet text.
QPalette BreezeDark() {
  const QColor window(32, 35, 38), view(20, 22, 24), button(41, 44, 48), text(252, 252, 252);
  return ThemePalette({{QPalette::Window, window},
                       {QPalette::WindowText, text},
                       {QPalette::Base, view},
                       {QPalette::AlternateBase, QColor(29, 31, 34)},
                       {QPalette::Text, text},
                       {QPalette::Button, button},
                       {QPalette::ButtonText, text},
                       {QPalette::Light, QColor(64, 70, 76)},
                       {QPalette::Midlight, QColor(51, 56, 61)},
                       {QPalette::Mid, QColor(30, 33, 36)},
                       {QPalette::Dark, QColor(16, 17, 19)},
                       {QPalette::Shadow, QColor(0, 0, 0)},
                       {QPalette::Highlight, QColor(61, 174, 233)},
                       {QPalette::HighlightedText, text},
                       {QPalette::ToolTipBase, button},
                       {QPalette::ToolTipText, text},
                       {QPalette::Link, QColor(29, 153, 243)},
                       {QPalette::LinkVisited, QColor(155, 89, 182)}});
}

// A dark theme that names only the main colours (a few GTK themes, qt6ct's
// simple schemes): the links and the quiet text stay light-palette dark.
QPalette MainColoursOnly() {
  const QColor text(255, 255, 255);
  return ThemePalette({{QPalette::Window, QColor(36, 36, 36)},
                       {QPalette::WindowText, text},
                       {QPalette::Base, QColor(30, 30, 30)},
                       {QPalette::AlternateBase, QColor(40, 40, 40)},
                       {QPalette::Text, text},
                       {QPalette::Button, QColor(48, 48, 48)},
                       {QPalette::ButtonText, text},
                       {QPalette::Highlight, QColor(53, 132, 228)},
                       {QPalette::HighlightedText, text}});
}

// Strips every ampersand, a doubled one too, and collapses runs of whitespace, so "&File  menu"
// becomes "File menu" and a text made only of ampersands and spaces comes out empty.
QString Plain(QString text) { return text.remove(QLatin1Char('&')).simplified(); }

// One text as drawn: where in the window, in which colour.
struct Drawn {
  // A label for the failure message: the nearest object name up the parents, then the text cut to
  // 40 characters.
  QString what;
  QColor colour;
  QRect rect;  // in the window
};

// Turns each visible, enabled widget of one window into the texts it draws, each with the colour
// it is drawn in and its rectangle in window coordinates; All hands its list over by move, and
// Faint makes a new Texts for each picture.
class Texts {
 public:
  explicit Texts(QWidget* window) : window_(window) {}

  std::vector<Drawn> All() {
    for (QWidget* w : window_->findChildren<QWidget*>()) {
      // A widget whose window() is another top-level window, such as a popup, is not in this
      // window's picture, so it is skipped with the hidden and disabled ones.
      if (!w->isVisible() || !w->isEnabled() || w->window() != window_) continue;
      // The order of the casts matters: QPushButton is tried before QAbstractButton, and
      // QHeaderView, itself an item view, before QAbstractItemView, so each widget takes the first
      // branch that fits.
      if (auto* label = qobject_cast<QLabel*>(w)) {
        // A label that shows a pixmap is an image rather than a text, so it adds nothing.
        if (label->pixmap().isNull()) Add(w, label->text(), label->foregroundRole(), label->contentsRect());
      } else if (auto* push = qobject_cast<QPushButton*>(w)) {
        Add(w, push->text(), QPalette::ButtonText, Inside(push->rect()));
      } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // The whole rectangle includes the indicator, and Behind takes the most common colour
        // there.
        Add(w, button->text(), QPalette::WindowText, button->rect());  // a radio button or check box
      } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // An empty box shows its placeholder, drawn in the PlaceholderText role rather than Text.
        const bool hint = line->text().isEmpty();
        Add(w, hint ? line->placeholderText() : line->text(), hint ? QPalette::PlaceholderText : QPalette::Text,
            line->contentsRect());
      } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // An editable combo box's text lives in its own QLineEdit child, which findChildren also
        // returns, so only the non-editable face is taken here.
        if (!combo->isEditable()) Add(w, combo->currentText(), QPalette::ButtonText, Inside(combo->rect()));
      } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        // The whole text goes in as one entry over the viewport, whose colour is what Behind
        // reads.
        Add(plain->viewport(), plain->toPlainText(), Colour(w, QPalette::Text), plain->viewport()->rect());
      } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        Document(rich);
      } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
        Header(header);
      } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        // An invalid index stands for the model's root, so Items starts from the top rows.
        Items(view, {});
      } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < bar->count(); ++i) Add(w, bar->tabText(i), bar->foregroundRole(), Inside(bar->tabRect(i)));
      } else if (auto* menus = qobject_cast<QMenuBar*>(w)) {
        for (QAction* action : menus->actions())
          if (action->isVisible() && action->isEnabled())
            Add(w, action->text(), QPalette::ButtonText, menus->actionGeometry(action));
      } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        // The title is taken as the group box's top line, one font height tall, across its full
        // width.
        Add(w, group->title(), QPalette::WindowText, QRect(0, 0, group->width(), group->fontMetrics().height()));
      } else if (auto* chart = qobject_cast<ChartView*>(w)) {
        // The chart's texts come from the same layout functions, with colours from its palette, so
        // their rectangles and colours match what is painted; LayOutTitle may give nothing, and
        // then no title is added.
        const chart::Colours colours = chart::FromPalette(chart->palette());
        std::vector<chart::LaidText> laid = chart::LayOutTexts(chart->Chart(), chart->Square(), colours, chart->font());
        if (auto title = chart::LayOutTitle(chart->Chart(), chart->Square(), colours, chart->font())) laid.push_back(*title);
        for (const chart::LaidText& text : laid) Add(w, text.text, text.colour, text.rect.toAlignedRect());
      }
    }
    return std::move(drawn_);
  }

 private:
  // Within a control's frame: what a style draws as a shaded face, rather
  // than the frame's line, is most of what is left.
  static QRect Inside(const QRect& control) { return control.adjusted(3, 3, -3, -3); }

  // Active colours when the window is active, Inactive otherwise, the group a style paints with in
  // each case.
  static QColor Colour(const QWidget* w, QPalette::ColorRole role) {
    return w->palette().color(w->isActiveWindow() ? QPalette::Active : QPalette::Inactive, role);
  }

  void Add(QWidget* w, const QString& text, QPalette::ColorRole role, const QRect& rect) {
    Add(w, text, Colour(w, role), rect);
  }

  // `rect` in `w`, as far as it can be seen.
  void Add(QWidget* w, const QString& text, const QColor& colour, const QRect& rect) {
    const QString plain = Plain(text);
    const QRect seen = rect & w->visibleRegion().boundingRect();
    if (plain.isEmpty() || seen.isEmpty()) return;
    QString name = w->objectName();
    // Climbs the parents until one has an object name; if none has, the name stays empty.
    for (QWidget* up = w; name.isEmpty() && up; up = up->parentWidget()) name = up->objectName();
    drawn_.push_back({QStringLiteral("%1 \"%2\"").arg(name, plain.left(40)), colour,
                      QRect(w->mapTo(window_, seen.topLeft()), seen.size())});
  }

  // Walks every row and column under parent, and goes down into the children of column 0 only, as
  // a tree nests them. Each cell is drawn in the HighlightedText colour when selected, otherwise
  // in the model's ForegroundRole brush if it gives one, otherwise in the Text colour.
  void Items(QAbstractItemView* view, const QModelIndex& parent) {
    const QAbstractItemModel* model = view->model();
    for (int r = 0; model && r < model->rowCount(parent); ++r)
      for (int c = 0; c < model->columnCount(parent); ++c) {
        const QModelIndex index = model->index(r, c, parent);
        const bool selected = view->selectionModel() && view->selectionModel()->isSelected(index);
        const QVariant brush = index.data(Qt::ForegroundRole);
        const QColor colour = selected          ? Colour(view, QPalette::HighlightedText)
                              : brush.isValid() ? brush.value<QBrush>().color()
                                                : Colour(view, QPalette::Text);
        // visualRect is in viewport coordinates, so the viewport is the widget the rectangle is
        // mapped from.
        Add(view->viewport(), index.data().toString(), colour, view->visualRect(index));
        if (c == 0 && model->hasChildren(index)) Items(view, index);
      }
  }

  // Each shown section is a strip at its viewport position: for a horizontal header, the section's
  // width by the whole header height; for a vertical one, the header width by the section's
  // height. It is shrunk by Inside to leave out the section lines.
  void Header(QHeaderView* header) {
    for (int s = 0; s < header->count(); ++s) {
      if (header->isSectionHidden(s)) continue;
      const int at = header->sectionViewportPosition(s), size = header->sectionSize(s);
      const QRect rect = header->orientation() == Qt::Horizontal ? QRect(at, 0, size, header->height())
                                                                  : QRect(0, at, header->width(), size);
      Add(header->viewport(), header->model()->headerData(s, header->orientation()).toString(),
          Colour(header, QPalette::ButtonText), Inside(rect));
    }
  }

  // Block rectangles are in document coordinates, so they are moved back by the scroll bars'
  // values into the viewport: a block at y 400 with the view scrolled by 300 lands at y 100. Every
  // fragment of a block is judged over the whole block's rectangle, and a fragment with no brush
  // of its own is drawn in the Text colour.
  void Document(QTextEdit* edit) {
    const QPoint scrolled(edit->horizontalScrollBar()->value(), edit->verticalScrollBar()->value());
    QTextDocument* document = edit->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      const QRect rect = document->documentLayout()->blockBoundingRect(block).toAlignedRect().translated(-scrolled);
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QBrush brush = it.fragment().charFormat().foreground();
        const QColor colour = brush.style() == Qt::NoBrush ? Colour(edit, QPalette::Text) : brush.color();
        Add(edit->viewport(), it.fragment().text(), colour, rect);
      }
    }
  }

  QWidget* window_;
  std::vector<Drawn> drawn_;
};

// The colour most of `rect` (in the window) shows in the picture: what the
// text is drawn on.
QColor Behind(const QImage& shot, const QRect& rect) {
  const qreal ratio = shot.devicePixelRatio();
  const QRect pixels =
      QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect() & QRect(QPoint(), shot.size());
  QHash<QRgb, int> counts;
  QRgb most = 0;
  int mostCount = 0;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      const QRgb pixel = shot.pixel(x, y);
      if (const int n = ++counts[pixel]; n > mostCount) mostCount = n, most = pixel;
    }
  return QColor::fromRgb(most);
}

// The texts of `window` as now shown that read at less than 4.5:1.
QStringList Faint(QWidget* window, const QString& where) {
  // One picture serves all the window's texts, so the window must already show the state being
  // checked.
  const QImage shot = window->grab().toImage();
  QStringList faint;
  for (const Drawn& text : Texts(window).All()) {
    const QColor behind = Behind(shot, text.rect);
    const double contrast = widgets::Contrast(text.colour, behind);
    // Each line reads like "about box: lblX \"Name\" at 3.20:1 (#ffe6e6e6 on #2b2b2e)", with the
    // text's alpha kept in its colour.
    if (contrast < widgets::kLeastContrast)
      faint << QStringLiteral("%1: %2 at %3:1 (%4 on %5)")
                   .arg(where, text.what)
                   .arg(contrast, 0, 'f', 2)
                   .arg(text.colour.name(QColor::HexArgb), behind.name());
  }
  return faint;
}

void Settle() {
  // Palette changes, tab switches and the layouts and paints they cause arrive as queued events,
  // so several rounds let them land before the picture is taken.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// A fixed day, so the reading and the recording clock agree from run to run.
const engine::CivilDate kToday{2026, 12, 13};

}  // namespace

// Lets a palette factory be a QTest data column.
Q_DECLARE_METATYPE(MakePalette)

class TestTextContrast : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void contrastOfKnownColours_data();
  void contrastOfKnownColours();
  void everyTextReads_data();
  void everyTextReads();
  void cleanup();

 private:
  // Taken before KeepPaletteReadable runs, so cleanup puts back the palette the application began
  // with after each row, and one theme does not carry into the next row.
  QPalette started_;
};

void TestTextContrast::initTestCase() {
  started_ = QApplication::palette();
  widgets::KeepPaletteReadable();  // as the program does at start
}

void TestTextContrast::cleanup() { QApplication::setPalette(started_); }

// The ratios WCAG's own examples give.
void TestTextContrast::contrastOfKnownColours_data() {
  QTest::addColumn<QColor>("text");
  QTest::addColumn<QColor>("background");
  QTest::addColumn<double>("contrast");
  QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
  QTest::newRow("the same") << QColor(0x33, 0x66, 0x99) << QColor(0x33, 0x66, 0x99) << 1.0;
  // #767676 is 118/255 = 0.463, which linearises to about 0.181, so (1 + 0.05) / (0.181 + 0.05) is
  // about 4.54; #777777 gives 4.48, one either side of 4.5.
  QTest::newRow("#767676 on white, just enough") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
  QTest::newRow("#777777 on white, just short") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
  // The text's alpha is blended over the background first: half black over white is a grey near
  // #7f7f7f, of luminance about 0.212, so 1.05 / 0.262 is about 4.0.
  QTest::newRow("half-transparent black on white") << QColor(0, 0, 0, 128) << QColor(Qt::white) << 4.0;
}

void TestTextContrast::contrastOfKnownColours() {
  QFETCH(QColor, text);
  QFETCH(QColor, background);
  QFETCH(double, contrast);
  // Compared to within 0.01, and the message gives the ratio actually computed.
  QVERIFY2(qAbs(widgets::Contrast(text, background) - contrast) < 0.01,
           qPrintable(QString::number(widgets::Contrast(text, background))));
}

void TestTextContrast::everyTextReads_data() {
  QTest::addColumn<MakePalette>("palette");
  QTest::addColumn<bool>("whileOpen");
  QTest::newRow("Breeze Dark") << MakePalette(BreezeDark) << false;
  QTest::newRow("Breeze Dark, switched to while open") << MakePalette(BreezeDark) << true;
  QTest::newRow("a dark theme of main colours only") << MakePalette(MainColoursOnly) << false;
  // A factory, so the light default is started_ as initTestCase recorded it, read only when the
  // row runs.
  QTest::newRow("the light default") << MakePalette([this] { return started_; }) << false;
}

void TestTextContrast::everyTextReads() {
  QFETCH(MakePalette, palette);
  QFETCH(bool, whileOpen);
  platform::RecordingPlatform doubles;
  doubles.clock.today = kToday;
  // The windows' factories hold reading and chart by reference; both outlive the loop in which
  // every window is made and deleted.
  const birth::Reading reading = birth::Calculate(ExampleOne(), kToday);
  const natal::Chart chart = natal::Make(reading);
  const std::pair<const char*, std::function<QWidget*()>> windows[] = {
      {"main window",
       [] {
         auto* w = new frmMain;
         w->WriteBirthTexts(ExampleOne());
         return w;
       }},
      {"time-zone picker", [] { return new frmTimeZone; }},
      {"about box", [] { return new frmAbout; }},
      {"exit window", [] { return new frmFarewell; }},
      {"result window", [&chart] { return new frmResult(chart); }},
      {"report window", [&reading, &chart] { return new frmSave(reading, chart); }},
  };
  QStringList faint;
  for (const auto& [name, make] : windows) {
    // For a row that switches while open, each window is built and shown under the starting
    // palette and the theme comes after; otherwise the theme is in place before the window is
    // made.
    QApplication::setPalette(whileOpen ? started_ : palette());
    // Each window is deleted at the end of its own turn, before the next one is made.
    std::unique_ptr<QWidget> window(make());
    QVERIFY(ShowActive(window.get()));
    if (whileOpen) QApplication::setPalette(palette());
    Settle();
    const QString where = QString::fromLatin1(name);
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SST"));
    // A window with the "SST" tab widget is checked once per tab, each under its tab's name; any
    // other window gets one pass.
    for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
      if (tabs) {
        tabs->setCurrentIndex(tab);
        Settle();
      }
      faint << Faint(window.get(), tabs ? where + QStringLiteral(", ") + tabs->tabText(tab) : where);
    }
  }
  // Every faint text is logged, then one failure gives their count and the first.
  for (const QString& text : faint) qWarning("%s", qPrintable(text));
  QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("%1 texts read at less than 4.5:1, the first: %2")
                                           .arg(faint.size())
                                           .arg(faint.value(0))));
}

QTEST_MAIN(TestTextContrast)
#include "test_text_contrast.moc"
