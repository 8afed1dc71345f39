#include "platform/ZoneAtPlace.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "birth/BirthTime.h"
#include "engine/Vimshottari.h"
#include "i18n/Translate.h"
#include "platform/Atlas.h"

namespace platform {

namespace {

// The note's words: in the user's language for the window and the
// command-line tool's text, or in English for its JSON and its messages.
// Looked up through i18n::Tr, which the tool installs too.
struct Words {
  bool shown;

  QString operator()(const char* text) const {
    return QString::fromStdString(shown ? i18n::Tr("ZoneAtPlace", text) : std::string(text));
  }

  // "17 Aug 2026"
  QString Day(QDate date) const {
    const std::string_view month = engine::MonthAbbrev(date.month());
    return QStringLiteral("%1 %2 %3")
        .arg(date.day())
        .arg(QString::fromStdString(shown ? i18n::Tr("MonthAbbrev", month) : std::string(month)))
        .arg(date.year());
  }
};

constexpr qint64 kSecondsPerDay = 86400;
constexpr qint64 kWarTimeSpell = 366 * kSecondsPerDay;  // daylight saving kept through a winter
constexpr int kDstMinutes = 60;
constexpr int kDoubleSummerSeconds = 7200;
constexpr int kMaxTransitionsWalked = 64;  // bounds the walk over one spell of daylight saving

// The zone data at one instant.
struct Period {
  int offset = 0, standard = 0, daylight = 0;  // seconds
  QString abbreviation;
};

QDateTime Utc(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()); }

Period At(const QTimeZone& zone, qint64 utc) {
  const QDateTime at = Utc(utc);
  const QTimeZone::OffsetData d = zone.offsetData(at);
  if (d.atUtc.isValid()) return {d.offsetFromUtc, d.standardTimeOffset, d.daylightTimeOffset, d.abbreviation};
  // a zone without transitions ("UTC") has no offset data, only its one offset
  return {zone.offsetFromUtc(at), zone.standardTimeOffset(at), zone.daylightTimeOffset(at), zone.abbreviation(at)};
}

// The instants at which the zone's clocks showed `wall` (seconds of the local
// date and time counted as if it were universal time), earliest first: none
// in a gap, two in a repeated hour. Offsets are taken from the zone's
// transitions two days either side, more than any clock change spans.
std::vector<qint64> InstantsShowing(const QTimeZone& zone, qint64 wall, std::vector<int>& offsets) {
  offsets = {At(zone, wall - 2 * kSecondsPerDay).offset, At(zone, wall + 2 * kSecondsPerDay).offset};
  for (const auto& t : zone.transitions(Utc(wall - 2 * kSecondsPerDay), Utc(wall + 2 * kSecondsPerDay)))
    offsets.push_back(t.offsetFromUtc);
  std::sort(offsets.begin(), offsets.end());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  std::vector<qint64> instants;
  for (int offset : offsets)
    if (At(zone, wall - offset).offset == offset) instants.push_back(wall - offset);
  std::sort(instants.begin(), instants.end());
  return instants;
}

// The change that brought the period in force at `utc`: Qt's previous
// transition is the one strictly before, which at the first second of a
// period would be the change before last.
QTimeZone::OffsetData ChangeInForce(const QTimeZone& zone, qint64 utc) {
  return zone.previousTransition(Utc(utc + 1));
}

bool BeforeFirstTransition(const QTimeZone& zone, qint64 utc) {
  return zone.hasTransitions() && !ChangeInForce(zone, utc).atUtc.isValid();
}

// Whether daylight saving is in force. Some zones' data (Europe/Dublin) keep
// summer as standard time and winter as a negative daylight saving; there the
// summer counts as daylight saving, as the clocks' users know it.
bool DaylightSavingInForce(const QTimeZone& zone, qint64 utc, const Period& p) {
  if (p.daylight != 0) return p.daylight > 0;
  const auto previous = ChangeInForce(zone, utc);
  const auto next = zone.nextTransition(Utc(utc));
  const auto negativeNeighbour = [&](const Period& n) { return n.daylight < 0 && n.standard == p.standard; };
  return (previous.atUtc.isValid() && negativeNeighbour(At(zone, previous.atUtc.toSecsSinceEpoch() - 1))) ||
         (next.atUtc.isValid() && negativeNeighbour(At(zone, next.atUtc.toSecsSinceEpoch())));
}

// Daylight saving without a break for more than a year: the world wars.
bool LongSpellOfDaylightSaving(const QTimeZone& zone, qint64 utc) {
  qint64 start = utc, end = utc;
  for (int i = 0; i < kMaxTransitionsWalked; ++i) {
    const auto t = i == 0 ? ChangeInForce(zone, start) : zone.previousTransition(Utc(start));
    if (!t.atUtc.isValid()) break;
    start = t.atUtc.toSecsSinceEpoch();
    if (At(zone, start - 1).daylight <= 0) break;
  }
  for (int i = 0;; ++i) {
    const auto t = zone.nextTransition(Utc(end));
    if (!t.atUtc.isValid() || i == kMaxTransitionsWalked) return false;  // no end in sight: not a war
    end = t.atUtc.toSecsSinceEpoch();
    if (t.daylightTimeOffset <= 0) break;
  }
  return end - start > kWarTimeSpell;
}

bool LettersOnly(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

QString SecondsOffsetText(int secondsAhead) {
  const int a = std::abs(secondsAhead);
  return QStringLiteral("%1%2:%3:%4")
      .arg(secondsAhead < 0 ? u"-" : u"+")
      .arg(a / 3600)
      .arg(a / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(a % 60, 2, 10, QLatin1Char('0'));
}

QString KindText(ZoneKind kind, const Words& words) {
  switch (kind) {
    case ZoneKind::Standard: return words(TAROVEL_TR("ZoneAtPlace", "standard time"));
    case ZoneKind::DaylightSaving: return words(TAROVEL_TR("ZoneAtPlace", "daylight saving time"));
    case ZoneKind::WarTime: return words(TAROVEL_TR("ZoneAtPlace", "war time"));
    case ZoneKind::DoubleSummerTime: return words(TAROVEL_TR("ZoneAtPlace", "double summer time"));
    case ZoneKind::LocalMeanTime: return words(TAROVEL_TR("ZoneAtPlace", "local mean time"));
  }
  return {};
}

// What the zone data says at one instant, before any choice between moments.
struct Reading {
  int offsetSeconds = 0;
  bool dst = false;
  ZoneKind kind = ZoneKind::Standard;
  QString abbreviation;
};

Reading Read(const QTimeZone& zone, qint64 utc, double longitude) {
  const Period p = At(zone, utc);
  Reading r;
  if (p.abbreviation == QLatin1String("LMT") || BeforeFirstTransition(zone, utc)) {
    // the zone's own mean time is its reference city's: use this place's
    r.kind = ZoneKind::LocalMeanTime;
    r.offsetSeconds = static_cast<int>(std::lround(longitude * 4.0)) * 60;
    return r;
  }
  r.offsetSeconds = p.offset;
  r.abbreviation = p.abbreviation;
  r.dst = DaylightSavingInForce(zone, utc, p);
  if (!r.dst) return r;
  if (p.daylight >= kDoubleSummerSeconds) r.kind = ZoneKind::DoubleSummerTime;
  else if (p.abbreviation.endsWith(QLatin1String("WT")) || LongSpellOfDaylightSaving(zone, utc)) r.kind = ZoneKind::WarTime;
  else r.kind = ZoneKind::DaylightSaving;
  return r;
}

int RoundedMinutes(int seconds) { return static_cast<int>(std::lround(seconds / 60.0)); }

// "+5:21 standard time (MMT, +5:21:10)", "+5:41 local mean time at 85°19′E".
QString Describe(const Reading& r, double longitude, const Words& words) {
  QString text = OffsetText(RoundedMinutes(r.offsetSeconds)) + u' ' + KindText(r.kind, words);
  if (r.kind == ZoneKind::LocalMeanTime)
    return words(TAROVEL_TR("ZoneAtPlace", "%1 at %2")).arg(text, LongitudeText(longitude));
  QStringList details;
  if (LettersOnly(r.abbreviation)) details << r.abbreviation;  // not "+0630"
  if (r.offsetSeconds % 60 != 0) details << SecondsOffsetText(r.offsetSeconds);
  if (!details.isEmpty()) text += QStringLiteral(" (%1)").arg(details.join(QStringLiteral(", ")));
  return text;
}

}  // namespace

QString OffsetText(int minutesAhead) { return QString::fromStdString(moment::OffsetText(minutesAhead)); }

std::optional<moment::PlaceClocks> ClocksAround(const QByteArray& zoneId, double longitude, QDate date) {
  constexpr int kDaysBefore = 7;
  constexpr int kYearsAfter = 150;
  const QTimeZone zone(zoneId);
  if (!zone.isValid() || !date.isValid()) return std::nullopt;
  const qint64 from = QDateTime(date.addDays(-kDaysBefore), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
  const qint64 to = QDateTime(date.addYears(kYearsAfter), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
  moment::PlaceClocks clocks;
  clocks.offsetBefore = RoundedMinutes(Read(zone, from, longitude).offsetSeconds);
  int last = clocks.offsetBefore;
  for (const auto& t : zone.transitions(Utc(from), Utc(to))) {
    const qint64 at = t.atUtc.toSecsSinceEpoch();
    const int offset = RoundedMinutes(Read(zone, at, longitude).offsetSeconds);
    if (offset == last) continue;  // a new name or a daylight saving flag, the clocks alike
    clocks.changes.push_back({(at - ((at % 60) + 60) % 60) / 60, offset});  // whole minutes, before 1970 too
    last = offset;
  }
  return clocks;
}

ZoneAtPlace FindZoneAtPlace(const QByteArray& zoneId, double longitude, QDate date, QTime time) {
  ZoneAtPlace z;
  const auto head = [&zoneId](const Words& words) {
    return words(TAROVEL_TR("ZoneAtPlace", "Zone from atlas: %1, ")).arg(QString::fromUtf8(zoneId));
  };
  const QTimeZone zone(zoneId);
  if (!zone.isValid() || !date.isValid() || !time.isValid()) {
    for (const Words words : {Words{true}, Words{false}})
      (words.shown ? z.note : z.noteInEnglish) =
          head(words) + words(TAROVEL_TR("ZoneAtPlace", "not a time zone this computer knows"));
    return z;
  }
  z.ok = true;
  const qint64 wall = QDateTime(date, QTime(time.hour(), time.minute()), QTimeZone::utc()).toSecsSinceEpoch();
  std::vector<int> offsets;
  const std::vector<qint64> instants = InstantsShowing(zone, wall, offsets);

  Reading r;
  if (instants.empty()) {
    // skipped: the clocks still showed the offset before the change
    z.moment = LocalMoment::Skipped;
    r = Read(zone, wall - offsets.back(), longitude);
  } else {
    z.moment = instants.size() > 1 ? LocalMoment::Repeated : LocalMoment::Unique;
    r = Read(zone, instants.front(), longitude);
  }

  z.offsetMinutes = RoundedMinutes(r.offsetSeconds);
  z.dst = r.dst;
  z.zoneMinutes = z.offsetMinutes - (r.dst ? kDstMinutes : 0);
  z.kind = r.kind;
  z.abbreviation = r.abbreviation;

  // Ahead of universal time is said outright; behind it is what the
  // hemisphere rule gives west of Greenwich, where such zones are.
  const int size = std::abs(z.zoneMinutes);
  z.zone = {size / 60, size % 60,
            z.zoneMinutes > 0 ? birth::ZoneDirection::Ahead : birth::ZoneDirection::FromLongitude};

  const QString clock = QLocale::c().toString(time, QStringLiteral("H:mm"));
  const Reading other = z.moment == LocalMoment::Repeated ? Read(zone, instants.back(), longitude) : r;
  for (const Words words : {Words{true}, Words{false}}) {
    const QString day = words.Day(date);
    QString text;
    switch (z.moment) {
      case LocalMoment::Unique:
        text = words(TAROVEL_TR("ZoneAtPlace", "%1 on %2")).arg(Describe(r, longitude, words), day);
        break;
      case LocalMoment::Skipped:
        text = words(TAROVEL_TR("ZoneAtPlace",
                                "%1 on %2 was skipped when clocks went forward; taken as %3, the time before the "
                                "change"))
                   .arg(clock, day, Describe(r, longitude, words));
        break;
      case LocalMoment::Repeated:
        text = words(TAROVEL_TR("ZoneAtPlace",
                                "%1 on %2 came twice when clocks went back; taken as the first, %3, not %4"))
                   .arg(clock, day, Describe(r, longitude, words), Describe(other, longitude, words));
        break;
    }
    (words.shown ? z.note : z.noteInEnglish) = head(words) + text;
  }
  return z;
}

}  // namespace platform
