#include "natal/Chart.h"

#include <cmath>
#include <utility>

#include "engine/Ephemeris.h"

namespace natal {

namespace {

EngineMoon MoonOf(double longitude, const engine::MoonValues& values, bool computed) {
  EngineMoon moon;
  if (!computed) return moon;
  moon.longitudeDegrees = longitude;
  moon.values = values;
  return moon;
}

// The grahas are placed where the engine gave both an ascendant and a Moon
// in this calculation.
std::optional<planets::Positions> GrahasOf(const Chart& chart, planets::Node node) {
  if (!chart.ascendantDegrees || !chart.moon.longitudeDegrees) return std::nullopt;
  return planets::Compute(planets::Basis{chart.moment.julianDayUT, -chart.ayanamsaDegrees, *chart.ascendantDegrees,
                                         *chart.moon.longitudeDegrees},
                          node);
}

}  // namespace

Chart Make(const birth::Reading& reading, const Options& options) {
  Chart chart;
  chart.sign = reading.sign;  // the current sign, which outlives a refused birth
  if (!reading.verdict.ok) {
    chart.error = reading.verdict.message;
    return chart;
  }
  const birth::BirthInput& input = reading.input;
  if (reading.engine.BirthYear == 0) {
    chart.error = "no birth has been calculated";
    return chart;
  }
  if (!engine::IsRealDate(input.date) || input.hour < 0 || input.hour > 23 || input.minute < 0 || input.minute > 59) {
    chart.error = "the birth has no real date and clock time";
    return chart;
  }
  chart.ok = true;
  chart.input = input;
  chart.today = reading.today;
  const engine::EngineState& s = reading.engine;

  // When: the engine's instant, which the checks made a whole minute of
  // universal time.
  const engine::BirthMoment m = engine::BirthMomentOf(s);
  Moment& when = chart.moment;
  when.julianDayUT = engine::JulianDayUTOf(m);
  when.julianDayTT = planets::TerrestrialTime(when.julianDayUT);
  when.minute = moment::NearestMinute(when.julianDayUT);
  when.civil = {reading.input.date, reading.input.hour, reading.input.minute};
  when.enteredOffsetMinutes = static_cast<int>(std::lround((m.localHours - m.universalHours) * moment::kMinutesPerHour));
  when.clock = reading.clocks ? moment::LocalClock::AtPlace(*reading.clocks, when.enteredOffsetMinutes)
                              : moment::LocalClock::Entered(when.enteredOffsetMinutes);

  // Where: the engine counts longitude positive West.
  chart.place = {m.latitude, -m.longitude, reading.city, reading.state, reading.country};

  // What the engine gave in this calculation; a step that failed left the
  // record's fields as an earlier calculation had them, which no value here
  // takes.
  const bool ascendant = !reading.Failed(birth::Step::CalcAscendant) && !s.AscendantText.empty();
  const bool moon = !reading.Failed(birth::Step::CalcMoon) && !s.MoonLongitudeText.empty();
  chart.ascendantSign = reading.ascendantSign;
  if (ascendant) chart.ascendantDegrees = s.Ascendant;
  chart.ayanamsaDegrees = -s.Ayanamsa;
  chart.moon = MoonOf(s.MoonLongitude, s.MoonOutputs, moon);
  chart.topocentricMoon = MoonOf(s.TopoMoonLongitude, s.TopoMoonOutputs, moon);
  if (moon) chart.moonSign = s.MoonSignValue;
  if (moon && !s.DashaLords.empty()) chart.balanceDifference = s.DashaBalanceSpan;
  if (moon && !s.DashaLords.empty() && options.periodTables) {
    // No table where the engine's own arithmetic fails on the numbers.
    const auto table = [&](double longitude) -> std::optional<engine::Table> {
      try {
        return engine::Build(s, longitude, reading.today);
      } catch (const engine::EngineFault&) {
        return std::nullopt;
      }
    };
    chart.periods = table(s.MoonLongitude);
    chart.topocentricPeriods = table(s.TopoMoonLongitude);
  }
  if (options.grahas) chart.grahas = GrahasOf(chart, options.node);
  return chart;
}

Chart WithNode(Chart chart, planets::Node node) {
  if (chart.grahas && chart.grahas->node == node) return chart;
  chart.grahas = GrahasOf(chart, node);
  return chart;
}

void PlaceGrahasAgainIfFilesDamaged(Chart& chart) {
  if (!chart.grahas || chart.grahas->analytic || !planets::FilesFoundDamaged()) return;
  if (std::optional<planets::Positions> again = GrahasOf(chart, chart.grahas->node); again && again->ok)
    chart.grahas = std::move(again);
}

}  // namespace natal

namespace natal {

std::optional<birth::TimeWindows> TimeWindowsOf(const Chart& chart) {
  if (!chart.ok) return std::nullopt;
  engine::EngineState record;
  birth::CopyToEngine(chart.input, record);
  return birth::FindTimeWindows(record, chart.moment.clock);
}

}  // namespace natal
