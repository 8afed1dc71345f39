// The main window: the birth-data form, its menus and links.
#pragma once

#include <QMainWindow>

#include "birth/BirthData.h"
#include "widgets/PromotionPanel.h"

class CitySuggestions;
class DigitsOnlyFilter;
class QButtonGroup;
class QCheckBox;
class QComboBox;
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

  // The time-zone picker, this window's own dialog, modal over it.
  void ShowTimeZonePicker();

 signals:
  // "Find My Rorud Uvovaravi" or File > Calculate.
  void calculateRequested();
  // "Open Previously Saved Reading".
  void openRequested();
  // Help > About Software: whoever opened this window shows the about box.
  void aboutRequested();
  // The window has been closed (by the user or the program).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  QWidget* BuildForm();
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
  PromotionPanel* promotions_ = nullptr;
  DigitsOnlyFilter* digitsOnly_ = nullptr;
  CitySuggestions* citySuggestions_ = nullptr;  // the atlas's places under the City box
  QPushButton* openButton_ = nullptr;
};
