// The result window: one reading of the ascendant sign, its picture, names and
// attributes, spread over a tab control, under a band that says whose birth
// it is; a tab for the Moon and its periods, one for the birth charts and
// the planets, one for the panchanga, and one for how sure the ascendant
// is. It only displays the reading it was given; going back and saving are
// left to whoever opened it.
#pragma once

#include <string>
#include <vector>

#include <QMainWindow>
#include <QSize>

#include "natal/Chart.h"
#include "report/BirthTime.h"

class ChartPage;
class MoonPage;
class QLabel;
class QTabWidget;

namespace forms {

// A box the sign fills, with the field of the sign record it shows and its caption.
struct SignBox {
  std::string signs::SignRecord::*field;
  QWidget* box;
  QLabel* caption;
  const char* namedCaption;  // the caption at load, naming the sign ("Lucky Days for %1"); null for most
};

}  // namespace forms

class frmResult : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window and fills it from the reading's current sign.
  explicit frmResult(const natal::Chart& chart, QWidget* parent = nullptr);

  // Tab positions of the tab control SST.
  static constexpr int kFirstTab = 0;
  static constexpr int kLuckyTab = 6;
  static constexpr int kMoonTab = 7;
  static constexpr int kChartTab = 8;
  static constexpr int kPanchangaTab = 9;
  static constexpr int kTransitsTab = 10;
  static constexpr int kBirthTimeTab = 11;
  static constexpr int kAboutTab = 12;

  // The tab in view; another brought into view (one that is not there changes nothing).
  int CurrentTab() const;
  void ShowTab(int tab);

 signals:
  // Back (button or File menu): the caller shows the main window.
  void backRequested();
  // Edit Birth (button, File menu, Ctrl+E): the caller shows the main window
  // filled with this reading's birth.
  void editRequested();
  // Save (button or File menu): the caller opens the report window.
  void saveRequested();
  // File > Open: the caller asks for a reading and opens it in a main window.
  void openRequested();
  // File > Recent: the same for the reading at `path`.
  void openFileRequested(const QByteArray& path);
  // The window has been closed (by the user or the program).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  QWidget* BuildLeftColumn(QWidget* parent);
  QWidget* BuildTabs(const natal::Chart& chart, const report::BirthTimeSummary& birthTime, QWidget* parent);
  QWidget* BuildAboutPage(QWidget* parent);
  void LoadReading(const natal::Chart& chart);

  // The window's size where the screen has room.
  static constexpr QSize kPreferredSize{1060, 640};
  // Below this screen height (logical pixels) the sign's picture is drawn
  // smaller and the tabs' captions closer together; on a short screen
  // (widgets::ShortScreen) smaller and closer still.
  static constexpr int kRoomyScreenHeight = 720;
  static constexpr int kCompactPictureSide = 140;
  static constexpr int kShortPictureSide = 112;
  static constexpr int kTabAir = 6;
  static constexpr int kTabSqueeze = 6;  // of the style's room around a caption
  static constexpr int kEdge = 10;       // the window's margin
  static constexpr int kShortEdge = 6;
  static bool RoomyScreen(const QWidget* widget);

  // The sign's boxes and captions, as built, for the load to fill.
  std::vector<forms::SignBox> signBoxes_;
  QLabel* signPicture_ = nullptr;
  int pictureSide_ = 0;
  QLabel* vedicNameLabel_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  MoonPage* moonPage_ = nullptr;
  ChartPage* chartPage_ = nullptr;
};
