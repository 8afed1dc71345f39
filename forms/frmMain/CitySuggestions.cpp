#include "forms/frmMain/CitySuggestions.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStringListModel>
#include <QStyle>
#include <QTime>

#include "birth/BirthData.h"
#include "i18n/qt/Language.h"
#include "platform/Platform.h"
#include "platform/ZoneAtPlace.h"

namespace {

const char kZoneByHand[] = QT_TRANSLATE_NOOP("CitySuggestions", "Zone entered by hand: the atlas leaves it alone");
const char kPlaceByHand[] =
    QT_TRANSLATE_NOOP("CitySuggestions", "Place edited by hand: the atlas no longer updates the zone");

platform::Atlas& CurrentAtlas() { return *platform::Current().atlas; }

}  // namespace

CitySuggestions::CitySuggestions(const Boxes& boxes, QObject* parent) : QObject(parent), boxes_(boxes) {
  setObjectName(QStringLiteral("citySuggestions"));
  model_ = new QStringListModel(this);
  // Attached to the box but not set as its completer: the box's text stays
  // what the user typed while the arrows move through the rows, and Esc
  // leaves it untouched.
  completer_ = new QCompleter(model_, this);
  completer_->setObjectName(QStringLiteral("cmpCity"));
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);  // the atlas has chosen already
  completer_->setMaxVisibleItems(kShown);
  completer_->setWidget(boxes_.city);  // its popup is made on the first suggestion, not at start-up
  connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
          [this](const QModelIndex& index) { ChooseRow(index.row()); });

  boxes_.city->installEventFilter(this);
  connect(boxes_.city, &QLineEdit::textEdited, this, &CitySuggestions::Suggest);

  // Hand edits of the place: the coordinates no longer belong to the chosen one.
  const auto placeEdited = [this] {
    if (!writing_ && place_) LetGo(tr(kPlaceByHand));
  };
  for (QLineEdit* box : {boxes_.city, boxes_.state, boxes_.country, boxes_.latDeg, boxes_.latMin, boxes_.lonDeg,
                         boxes_.lonMin})
    connect(box, &QLineEdit::textChanged, this, placeEdited);
  for (QButtonGroup* group : {boxes_.latHemisphere, boxes_.lonHemisphere})
    connect(group, &QButtonGroup::idToggled, this, placeEdited);

  // Hand edits of the zone, the picker's included: they win over the atlas.
  const auto zoneEdited = [this] {
    if (!writing_ && place_) LetGo(tr(kZoneByHand));
  };
  for (QLineEdit* box : {boxes_.zoneHour, boxes_.zoneMinute}) connect(box, &QLineEdit::textChanged, this, zoneEdited);
  connect(boxes_.dst, &QCheckBox::toggled, this, zoneEdited);

  for (QComboBox* list : {boxes_.month, boxes_.day, boxes_.year, boxes_.hour, boxes_.minute})
    connect(list, &QComboBox::currentIndexChanged, this, [this] {
      if (place_) UpdateZone();
    });
}

bool CitySuggestions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == boxes_.city && event->type() == QEvent::FocusIn && !prepared_) {
    // Read the atlas when it is about to be wanted, not at start-up, with
    // the names of places in the language the window speaks.
    prepared_ = true;
    CurrentAtlas().SetLanguage(language::Installed());
    CurrentAtlas().Prepare();
  } else if (watched == popup_ && event->type() == QEvent::KeyPress) {
    // Only a row the user has highlighted is taken, by Enter or by Tab (which
    // then moves on as it would without the popup); the completer's own
    // current row may be one nobody pointed at.
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = key->key();
    if (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Tab || code == Qt::Key_Backtab) {
      const QModelIndexList highlighted = popup_->selectionModel()->selectedIndexes();
      popup_->hide();
      if (code != Qt::Key_Backtab && !highlighted.isEmpty()) ChooseRow(highlighted.front().row());
      if (code == Qt::Key_Tab || code == Qt::Key_Backtab) {
        QKeyEvent moveOn(QEvent::KeyPress, code, key->modifiers(), key->text());
        QCoreApplication::sendEvent(boxes_.city, &moveOn);
      }
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void CitySuggestions::Suggest(const QString& typed) {
  shown_.clear();
  if (!typed.trimmed().isEmpty()) shown_ = CurrentAtlas().Suggest(typed, kShown);
  QStringList labels;
  labels.reserve(static_cast<qsizetype>(shown_.size()));
  // a former name shows what it stands for: "Bombay (Mumbai), Maharashtra, India";
  // a name in the user's language, the atlas's own: "बम्बई (Mumbai), महाराष्ट्र, भारत"
  for (const platform::Place& place : shown_) labels << platform::SuggestionLabel(place);
  model_->setStringList(labels);
  if (shown_.empty()) {
    if (popup_) popup_->hide();
    return;
  }
  if (!popup_) {
    popup_ = completer_->popup();
    popup_->setAccessibleName(tr("Places"));
    popup_->installEventFilter(this);  // after the completer's, so it comes first
  }
  // As wide as the longest row, so "Kolomyya, Ivano-Frankivsk Oblast,
  // Ukraine" is read whole; never narrower than the box.
  QRect under = boxes_.city->rect();
  const int wanted = popup_->sizeHintForColumn(0) + 2 * popup_->frameWidth() +
                     popup_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  under.setWidth(std::max(under.width(), std::min(wanted, boxes_.city->window()->width())));
  completer_->complete(under);
  // Nothing is highlighted until the user moves there: the completer's
  // current row would look chosen while Enter would not take it.
  popup_->setCurrentIndex(QModelIndex());
}

void CitySuggestions::ChooseRow(int row) {
  if (row < 0 || row >= static_cast<int>(shown_.size())) return;
  const platform::Place place = shown_[static_cast<std::size_t>(row)];
  Choose(place);
}

void CitySuggestions::Choose(const platform::Place& place) {
  const QScopedValueRollback<bool> writing(writing_, true);
  // as the row showed them: in Hindi, "बम्बई", "महाराष्ट्र", "भारत"
  const platform::ShownPlace shown = platform::Shown(place);
  boxes_.city->setText(shown.city);
  boxes_.state->setText(shown.state);
  boxes_.country->setText(shown.country);
  const platform::PlaceCoordinates at = platform::CoordinatesOf(place.latitude, place.longitude);
  boxes_.latDeg->setText(QString::number(at.latitude.degrees));
  boxes_.latMin->setText(QString::number(at.latitude.minutes));
  boxes_.latHemisphere->button(at.latitude.north ? 0 : 1)->setChecked(true);
  boxes_.lonDeg->setText(QString::number(at.longitude.degrees));
  boxes_.lonMin->setText(QString::number(at.longitude.minutes));
  boxes_.lonHemisphere->button(at.longitude.east ? 0 : 1)->setChecked(true);
  place_ = place;
  UpdateZone();
}

void CitySuggestions::UpdateZone() {
  const QDate date(boxes_.year->currentData().toInt(), boxes_.month->currentIndex() + 1,
                   boxes_.day->currentData().toInt());
  const QTime time(boxes_.hour->currentData().toInt(), boxes_.minute->currentData().toInt());
  if (!place_ || !date.isValid() || !time.isValid()) return;  // 31 February: wait for a real date
  const platform::ZoneAtPlace zone =
      platform::FindZoneAtPlace(place_->timeZone.toUtf8(), place_->longitude, date, time);
  ShowNote(zone.note);
  if (!zone.ok) return;  // the note says the zone is unknown here; the boxes are the user's
  const QScopedValueRollback<bool> writing(writing_, true);
  // as a saved reading reopens: India's "5" and "30", a minus only where the
  // longitude would not say ahead (Madrid's "-1"); the form says which way it runs
  const birth::Zone shown =
      birth::ZoneAsSaved(zone.zone, platform::CoordinatesOf(place_->latitude, place_->longitude).longitude);
  boxes_.zoneHour->setText(QString::fromStdString(birth::ZoneHourText(shown)));
  boxes_.zoneMinute->setText(QString::fromStdString(birth::ZoneMinuteText(shown)));
  boxes_.dst->setChecked(zone.dst);
}

std::optional<moment::PlaceClocks> CitySuggestions::Clocks() const {
  const QDate date(boxes_.year->currentData().toInt(), boxes_.month->currentIndex() + 1,
                   boxes_.day->currentData().toInt());
  if (!place_) return std::nullopt;
  return platform::ClocksAround(place_->timeZone.toUtf8(), place_->longitude, date);
}

void CitySuggestions::LetGo(const QString& why) {
  place_.reset();
  ShowNote(why);
}

void CitySuggestions::ShowNote(const QString& text) {
  // A note of two lines (a skipped hour) grows the window where the screen
  // has room, rather than squeezing the form: the form's scroll area sees to
  // that (widgets::Scrolling).
  boxes_.note->setText(text);
  boxes_.note->show();
}
