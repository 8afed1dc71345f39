// Places from the offline atlas suggested under the City box as the user
// types. Choosing one fills the place, its coordinates and the zone boxes
// for the date and time of the form; while the place stands, the zone
// follows the date and time, until the user edits the zone or the place by
// hand. Typing stays free: a user who never chooses a suggestion keeps the
// form exactly as it was.
#pragma once

#include <QObject>

#include <optional>
#include <vector>

#include "moment/PlaceClocks.h"
#include "platform/Atlas.h"

class QAbstractItemView;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QStringListModel;

class CitySuggestions : public QObject {
  Q_OBJECT

 public:
  // The main window's boxes the suggestions read and fill.
  struct Boxes {
    QLineEdit *city, *state, *country;
    QLineEdit *latDeg, *latMin;
    QButtonGroup* latHemisphere;  // 0 North, 1 South
    QLineEdit *lonDeg, *lonMin;
    QButtonGroup* lonHemisphere;  // 0 East, 1 West
    QComboBox *month, *day, *year, *hour, *minute;
    QLineEdit *zoneHour, *zoneMinute;
    QCheckBox* dst;
    QLabel* note;  // under the zone boxes; hidden until a place is chosen
  };

  static constexpr int kShown = 10;  // suggestions in the popup

  CitySuggestions(const Boxes& boxes, QObject* parent);

  // The clocks of the chosen place around the form's date while the zone
  // follows the place; none once the zone or the place is the user's.
  std::optional<moment::PlaceClocks> Clocks() const;
  // The place chosen, while the zone still follows it.
  const std::optional<platform::Place>& Chosen() const { return place_; }

  // Takes up a place chosen before (in an earlier form of the same birth)
  // as if chosen again: the zone follows the date and time once more.
  void Resume(const platform::Place& place) { Choose(place); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Suggest(const QString& typed);
  void ChooseRow(int row);
  // Fills the place, its coordinates and the zone.
  void Choose(const platform::Place& place);
  // The zone, DST and note for the form's date and time; an impossible date
  // leaves them as they are.
  void UpdateZone();
  // The user has taken over: the atlas stops writing, the note says why.
  void LetGo(const QString& why);
  void ShowNote(const QString& text);

  Boxes boxes_;
  QCompleter* completer_ = nullptr;
  QStringListModel* model_ = nullptr;
  QAbstractItemView* popup_ = nullptr;  // the completer's, once made
  std::vector<platform::Place> shown_;  // the popup's rows
  std::optional<platform::Place> place_;  // the chosen place, while the zone follows it
  bool writing_ = false;  // the boxes' changes are the program's own while it writes
  bool prepared_ = false;
};
