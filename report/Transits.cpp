/*
 * Writes the transit part of the reading. It covers the sky's moment, a table of the grahas with
 * their houses from the lagna and the Moon, a chart of them over the natal ascendant, and tables
 * and sentences for Sade Sati and dhaiya. TransitsOf computes transits only for a chart that is ok
 * and has both an ascendant and a Moon longitude. TransitsRuns appends everything to the report's
 * runs in a fixed order: a heading, its paragraphs, then a table through TableRuns, with a blank
 * line between blocks. Transits that are not ok get only the heading and the unavailable note.
 */
#include "report/Transits.h"

#include <cstdlib>

#include "engine/Vimshottari.h"
#include "report/ReadingReport.h"
#include "report/Shown.h"

namespace report {

namespace {

using i18n::Arg;
using i18n::Tr;

// The transits chart's title, in the chart's context as its others are.
constexpr char kTransitChartTitle[] = TAROVEL_TR("Chart", "Gochara");

// Every run written here ends its line with CR LF.
constexpr char kLineBreak[] = "\r\n";

// Builds the text from the tens and units digits, so 5 gives "05". It expects n between 0 and 99.
std::string Two(int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); }

// "+05:30", "-04:00".
std::string OffsetText(int minutes) {
  const int magnitude = std::abs(minutes);
  // The sign comes from the minutes and the magnitude is split: -240 gives "-04:00", 330 gives
  // "+05:30", and zero gives "+00:00".
  return (minutes < 0 ? "-" : "+") + Two(magnitude / 60) + ":" + Two(magnitude % 60);
}

std::string Day(const transits::Moment& moment) { return engine::ReadableDate(moment.local.date); }

// What a stay's row notes beside its dates.
std::string StayNote(const transits::SaturnStay& stay) {
  std::string note;
  const auto add = [&note](const std::string& word) { note += (note.empty() ? "" : ", ") + word; };
  // A stay has one entry kind, so at most one of these two words appears. The lifetime note can
  // join either, as in "at birth, past the 100th birthday".
  if (stay.entry == transits::Entry::AtBirth) add(Tr("Report", "at birth"));
  if (stay.entry == transits::Entry::Retrograde) add(Tr("Report", "retrograde return"));
  if (stay.pastLifeEnd) add(Tr("Report", "past the 100th birthday"));
  return note;
}

// A table of Saturn's stays: what they are, the second column's caption
// ("Report"), entering, leaving, and the note, which has no caption.
Table StaysTable(TableKind kind, const char* what, const char* second) {
  Table table;
  table.kind = kind;
  // The first caption is translated in the "Transits" context. The fifth header is empty, so each
  // row needs five cells.
  table.headers = {Tr("Transits", what), Tr("Report", second), Tr("Report", "From"), Tr("Report", "To"), ""};
  return table;
}

}  // namespace

bool HasTransits(const natal::Chart& chart) {
  return chart.ok && chart.ascendantDegrees && chart.moon.longitudeDegrees;
}

std::optional<transits::Transits> TransitsOf(const natal::Chart& chart, const engine::CivilDate& date,
                                             planets::Node node) {
  if (!HasTransits(chart)) return std::nullopt;
  return transits::Compute(chart, date, node);
}

std::string MomentText(const transits::Sky& sky) {
  const moment::LocalTime& at = sky.moment.local;
  // The wording follows placeClocks. The offset is written with two-digit hours, as in "07:05 on
  // …, the birth's zone (UTC+05:30)".
  return Arg(sky.placeClocks ? Tr("Report", "%1:%2 on %3, the birthplace's clocks (UTC%4)")
                             : Tr("Report", "%1:%2 on %3, the birth's zone (UTC%4)"),
             {Two(at.hour), Two(at.minute), engine::ReadableDate(at.date), OffsetText(sky.utcOffsetMinutes)});
}

std::vector<TransitRow> TransitRows(const transits::Sky& sky) {
  const std::string retrogradeMark = Tr("Report", "R");  // a table has room for the word
  std::vector<TransitRow> rows;
  for (const transits::GrahaNow& g : sky.grahas)
    rows.push_back({g.graha, Tr("Graha", zodiac::Name(g.graha)), ShownLongitude(g.longitude), SignName(g.sign),
                    Tr("Nakshatra", zodiac::Name(g.nakshatra)),
                    g.retrograde && !zodiac::IsNode(g.graha) ? retrogradeMark : "", std::to_string(g.houseFromLagna),
                    std::to_string(g.houseFromMoon)});
  return rows;
}

Table TransitTable(const transits::Sky& sky) {
  Table table;
  table.kind = TableKind::Transits;
  table.headers = {Tr("Report", "Graha"),     Tr("Report", "Longitude"), Tr("Report", "Sign"),
                   Tr("Report", "Nakshatra"), Tr("Report", "R"),         Tr("Report", "From Lagna"),
                   Tr("Report", "From Moon")};
  for (const TransitRow& r : TransitRows(sky))
    table.rows.push_back({{r.body, r.longitude, r.sign, r.nakshatra, r.retrograde, r.fromLagna, r.fromMoon}});
  return table;
}

chart::Chart TransitChart(const natal::Chart& natal, const transits::Sky& sky, chart::Layout layout) {
  planets::Positions positions;
  positions.ok = true;
  positions.node = sky.node;
  // The natal ascendant is normalized and placed against the natal lagna; a missing ascendant is
  // taken as 0 degrees.
  positions.ascendant = planets::Place(planets::Normalized(natal.ascendantDegrees.value_or(0)), sky.natal.lagna);
  for (std::size_t i = 0; i < sky.grahas.size(); ++i) {
    const transits::GrahaNow& g = sky.grahas[i];
    // Each transiting graha fills slot i in the sky's order and is placed with the natal lagna, so
    // the chart shows the transits in the birth's houses.
    positions.grahas[i] = {g.graha, planets::Place(g.longitude, sky.natal.lagna), g.speed, g.retrograde};
  }
  chart::Chart chart = chart::Describe(layout, positions, chart::Division::Rasi);
  // The title is the English key; it is translated in the "Chart" context like the other charts.
  chart.title = kTransitChartTitle;
  return chart;
}

Table SadeSatiTable(const transits::SadeSati& sadeSati, const transits::Status& status) {
  Table table = StaysTable(TableKind::SadeSati, transits::kSadeSatiWord, TAROVEL_TR("Report", "Phase"));
  const std::optional<transits::SadeSatiNow>& now = status.sadeSati;
  for (std::size_t p = 0; p < sadeSati.periods.size(); ++p) {
    const transits::SadeSatiPeriod& period = sadeSati.periods[p];
    std::string note;
    if (period.fromBeforeBirth) note = Tr("Report", "begun before birth");
    if (period.untilAfterLife) note += (note.empty() ? "" : ", ") + Tr("Report", "past the 100th birthday");
    // A period is today's when the status names its index.
    const bool today = now && now->period == static_cast<int>(p);
    // The period row is numbered from 1 and has an empty phase cell. Its birth flag is set when
    // the period began before birth.
    table.rows.push_back({{Arg(Tr("Report", "Sade Sati %1"), {std::to_string(p + 1)}), "", Day(period.from),
                           Day(period.to), note},
                          RowKind::Major,
                          period.fromBeforeBirth,
                          today});
    // Stays from firstStay to lastStay inclusive index the shared stays list. Each is indented
    // three spaces and marked as today when the status names that stay.
    for (int i = period.firstStay; i <= period.lastStay; ++i) {
      const transits::SadeSatiStay& stay = sadeSati.stays[static_cast<std::size_t>(i)];
      table.rows.push_back({{"   " + SignName(stay.stay.sign), Tr("Transits", transits::Name(stay.phase)),
                             Day(stay.stay.from), Day(stay.stay.to), StayNote(stay.stay)},
                            RowKind::Sub,
                            stay.stay.entry == transits::Entry::AtBirth,
                            now && now->stay == i});
    }
  }
  return table;
}

Table DhaiyaTable(const transits::SadeSati& sadeSati, const transits::Status& status) {
  Table table = StaysTable(TableKind::Dhaiya, transits::kDhaiyaWord, TAROVEL_TR("Report", "House from Moon"));
  for (const transits::DhaiyaStay& stay : sadeSati.dhaiya) {
    // Today's dhaiya stay is recognised by its start moment matching the status's stay.
    const bool today = status.dhaiya && status.dhaiya->stay.from == stay.stay.from;
    table.rows.push_back({{SignName(stay.stay.sign), std::to_string(stay.house), Day(stay.stay.from),
                           Day(stay.stay.to), StayNote(stay.stay)},
                          RowKind::Plain,
                          stay.stay.entry == transits::Entry::AtBirth,
                          today});
  }
  return table;
}

SadeSatiWords DescribeSadeSati(const transits::SadeSati& sadeSati, const transits::Status& status,
                               const engine::CivilDate& date) {
  SadeSatiWords words;
  const std::string day = engine::ReadableDate(date);
  // When the status is unknown, only the "now" sentence is set; next and dhaiya stay empty and
  // later add no runs.
  if (status.unknown) {
    words.now = Arg(Tr("Report", "Whether Sade Sati runs on %1 cannot be said: Saturn's stays are counted from the "
                                 "birth to the 100th birthday."),
                    {day});
    return words;
  }
  if (const std::optional<transits::SadeSatiNow>& now = status.sadeSati) {
    // The status gives the stay's index into sadeSati.stays, from which Saturn's sign is read.
    const transits::SadeSatiStay& stay = sadeSati.stays[static_cast<std::size_t>(now->stay)];
    words.now = Arg(Tr("Report", "On %1 Sade Sati is running: the %2 phase, Saturn in %3, until %4; this Sade Sati "
                                 "ends on %5."),
                    {day, Tr("Transits", transits::Name(now->phase)), SignName(stay.stay.sign),
                     engine::ReadableDate(now->phaseUntil.local.date), engine::ReadableDate(now->until.local.date)});
  } else {
    words.now = Arg(Tr("Report", "On %1 Sade Sati is not running."), {day});
  }
  words.next = status.nextSadeSati
                   ? Arg(Tr("Report", "The next Sade Sati begins on %1."),
                         {engine::ReadableDate(status.nextSadeSati->local.date)})
                   : Tr("Report", "No further Sade Sati begins before the 100th birthday.");
  // The dhaiya sentence is written only while a dhaiya runs; otherwise it stays empty.
  if (const std::optional<transits::DhaiyaStay>& dhaiya = status.dhaiya)
    words.dhaiya = Arg(Tr("Report", "Saturn's dhaiya is running: Saturn in %1, house %2 from the Moon, until %3."),
                       {SignName(dhaiya->stay.sign), std::to_string(dhaiya->house),
                        engine::ReadableDate(dhaiya->stay.to.local.date)});
  return words;
}

void TransitsRuns(std::vector<ReportRun>& runs, const transits::Transits& t) {
  const auto heading = [&runs](const char* text) {
    runs.push_back({RunStyle::Heading, Tr("Report", text) + kLineBreak});
  };
  const auto paragraph = [&runs](const std::string& text) {
    // Empty texts add no run, so sentences left blank leave no empty line.
    if (!text.empty()) runs.push_back({RunStyle::Value, text + kLineBreak});
  };
  heading(kTransitsHeading);
  // Transits that are not ok stop here, after the heading and the unavailable note.
  if (!t.ok) {
    paragraph(Tr("Report", kTransitsUnavailable));
    return;
  }
  // The "At:" label run is followed on the same line by the moment paragraph.
  runs.push_back({RunStyle::Label, Tr("Report", "At") + ": "});
  paragraph(MomentText(t.sky));
  TableRuns(runs, TransitTable(t.sky));
  // A blank line separates each table from the next heading.
  runs.push_back({RunStyle::Value, kLineBreak});
  heading(kSadeSatiHeading);
  const SadeSatiWords words = DescribeSadeSati(t.sadeSati, t.status, t.sky.date);
  // Only "now" and "next" go here; the dhaiya sentence waits for its own heading.
  for (const std::string* line : {&words.now, &words.next}) paragraph(*line);
  TableRuns(runs, SadeSatiTable(t.sadeSati, t.status));
  runs.push_back({RunStyle::Value, kLineBreak});
  heading(kDhaiyaHeading);
  paragraph(words.dhaiya);
  TableRuns(runs, DhaiyaTable(t.sadeSati, t.status));
}

}  // namespace report
