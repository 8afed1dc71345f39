// The main window: the birth-data form, its menus and links.
#pragma once

#include <optional>
#include <vector>

#include <QMainWindow>

#include "birth/BirthData.h"
#include "moment/PlaceClocks.h"
#include "platform/Atlas.h"
#include "widgets/PromotionPanel.h"

class CitySuggestions;
class DigitsOnlyFilter;
class LinkLabel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmMain(QWidget* parent = nullptr);

  // The form as the checks and the calculation read it.
  birth::BirthTexts ReadBirthTexts() const;

  // Puts texts into the form as the program does, past the key filter. A
  // list keeps its selection when it has no entry with exactly that text.
  void WriteBirthTexts(const birth::BirthTexts& texts);

  // Fills the form with a birth, as if it had been typed (the seconds stay
  // at 0); with the place chosen from the atlas for it, if one was, so the
  // zone follows a changed date or time again.
  void ShowBirth(const birth::BirthInput& birth, const std::optional<platform::Place>& place = {});

  // The place chosen from the atlas, while the zone follows it.
  std::optional<platform::Place> ChosenPlace() const;

  // What calculateRequested asks for: the form read once, or, while opening
  // a reading asks, what it put into the form.
  birth::BirthTexts BirthToCalculate() const;

  // The clocks of the place chosen from the atlas, while the zone boxes
  // follow it; none for a zone typed or picked.
  std::optional<moment::PlaceClocks> ClocksOfPlace() const;

  // Asks for `shown`, which the form now shows, to be calculated, as a
  // click on Calculate asks for the form.
  void RequestCalculate(const birth::BirthTexts& shown);

  // Checks the form; on the first problem shows its message and moves the
  // focus to the box concerned (not for the date messages). True when the
  // data can be calculated.
  bool ValidateBirthData();

  // Shows a refused check as the form does: its message, then the focus.
  void ShowVerdict(const birth::Verdict& verdict);

  // The lookup button: hands city, state and country to the search page.
  void LookUpLatLong();

  // The two promotional links share one place; this one goes in front.
  using Promotion = PromotionPanel::Promotion;
  void BringToFront(Promotion promotion);
  Promotion FrontPromotion() const;

  // The time-zone picker, this window's own dialog, modal over it; the zone
  // picked goes into the zone boxes.
  void ShowTimeZonePicker();

  // Writes a zone into the zone boxes in their convention (a minus for a
  // zone ahead of universal time), whole, past the key filter: the picker's.
  void ShowZone(const birth::Zone& zone);

  // What the user has typed and chosen here, to be taken up by a window
  // built afresh (in another language): every box and list as it stands,
  // the place chosen from the atlas while the zone follows it, the
  // promotion in front and the control that has the focus.
  struct Held {
    birth::BirthTexts texts;
    int secondIndex = 0;
    std::optional<platform::Place> place;
    Promotion front = Promotion::FullBrand;
    QString focus;  // its object name
  };
  Held Holding() const;
  void TakeUp(const Held& held);

 signals:
  // "Find My Rorud Uvovaravi" or File > Calculate.
  void calculateRequested();
  // "Open Previously Saved Reading".
  void openRequested();
  // Help > About Software: whoever opened this window shows the about box.
  void aboutRequested();
  // Language: `code` chosen (and kept in the settings), other than the one
  // in use; whoever opened this window puts it in place.
  void languageChosen(const QString& code);
  // The window has been closed (by the user or the program).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The window's content, built a part at a time in the order the user
  // meets it (which is also the order screen readers present it in).
  void BuildMenus();
  QWidget* BuildForm();
  QLabel* BuildBanner(QWidget* parent);
  QGroupBox* BuildBirthFrame(QWidget* parent, std::vector<QLabel*>& captions);
  QHBoxLayout* DateRow();
  QHBoxLayout* TimeRow(QWidget* frame);
  void NameListsForScreenReaders(QWidget* frame);
  QGroupBox* BuildPlaceFrame(QWidget* parent, std::vector<QLabel*>& captions);
  QFormLayout* PlaceRows(QWidget* frame, std::vector<QLabel*>& captions);
  struct CoordinateNames {
    const char* frame;
    const char* degrees;
    const char* minutes;
    const char* hemisphere;
  };
  struct Coordinate {
    QGroupBox* frame = nullptr;
    QLineEdit* degrees = nullptr;
    QLineEdit* minutes = nullptr;
    QButtonGroup* hemisphere = nullptr;  // 0 the first (North, East), 1 the second
  };
  Coordinate BuildCoordinate(QWidget* parent, const CoordinateNames& names, const QString& title,
                             const QString& first, const QString& second);
  QGroupBox* BuildZoneFrame(QWidget* parent);
  // Says beside the zone boxes which way their zone runs.
  void ShowWhichWayTheZoneRuns();
  QHBoxLayout* BuildCommands(QWidget* parent);
  void OrderTabs();
  void FillLists();
  QLineEdit* Box(birth::Field field) const;

  QLineEdit* nameEdit_ = nullptr;
  QComboBox* monthList_ = nullptr;
  QComboBox* dayList_ = nullptr;
  QComboBox* yearList_ = nullptr;
  QComboBox* hourList_ = nullptr;
  QComboBox* minuteList_ = nullptr;
  QComboBox* secondList_ = nullptr;
  QLineEdit* cityEdit_ = nullptr;
  QLineEdit* stateEdit_ = nullptr;
  QLineEdit* countryEdit_ = nullptr;
  QLineEdit* latitudeDegreesEdit_ = nullptr;
  QLineEdit* latitudeMinutesEdit_ = nullptr;
  QButtonGroup* latitudeHemisphere_ = nullptr;
  QLineEdit* longitudeDegreesEdit_ = nullptr;
  QLineEdit* longitudeMinutesEdit_ = nullptr;
  QButtonGroup* longitudeHemisphere_ = nullptr;
  QLineEdit* zoneHourEdit_ = nullptr;
  QLineEdit* zoneMinuteEdit_ = nullptr;
  QCheckBox* daylightSavingCheck_ = nullptr;
  LinkLabel* zoneHelpLink_ = nullptr;
  QLabel* zoneNote_ = nullptr;  // where the zone came from, when the atlas filled it
  QLabel* zoneRuns_ = nullptr;  // which way the zone runs: "ahead of UT, east"
  QPushButton* lookUpButton_ = nullptr;
  QPushButton* calculateButton_ = nullptr;
  PromotionPanel* promotions_ = nullptr;
  DigitsOnlyFilter* digitsOnly_ = nullptr;
  CitySuggestions* citySuggestions_ = nullptr;  // the atlas's places under the City box
  QPushButton* openButton_ = nullptr;
  std::optional<birth::BirthTexts> requested_;  // what RequestCalculate asks for, while it asks
};
