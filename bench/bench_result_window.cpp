// Opening the result window for Example 1: built, shown and painted once,
// then closed, as the session does after Calculate. The reading is computed
// once beforehand; what is timed is the window's own work. Run offscreen
// (QT_QPA_PLATFORM=offscreen), the least of the repetitions being the figure
// nearest an unloaded machine.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../tests/birth/ExampleOne.h"
#include "birth/Calculate.h"
#include "forms/frmResult/frmResult.h"
#include "platform/RecordingPlatform.h"

namespace {

void BM_OpenResultWindow(benchmark::State& state) {
  platform::RecordingPlatform doubles;
  const birth::Reading reading = birth::Calculate(ExampleOne(), {2026, 12, 13});
  for (auto _ : state) {
    frmResult window(natal::Make(reading));
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_OpenResultWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->DisplayAggregatesOnly(true);

// The Panchanga tab shown for the first time in a window already open: the
// panchanga worked out and its controls made (range(0): the latitude, 28° N
// or 69° N, where in June the Sun does not set). What opening would cost
// more if the page were made with the window.
void BM_FirstShowOfThePanchangaTab(benchmark::State& state) {
  platform::RecordingPlatform doubles;
  birth::BirthTexts texts = ExampleOne();
  texts.latDeg = std::to_string(state.range(0));
  texts.monthIndex = 5;  // June
  const birth::Reading reading = birth::Calculate(texts, {2026, 12, 13});
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<frmResult>(natal::Make(reading));
    window->show();
    QApplication::processEvents();
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SST"));
    state.ResumeTiming();
    tabs->setCurrentIndex(frmResult::kPanchangaTab);
    QApplication::processEvents();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstShowOfThePanchangaTab)
    ->Arg(28)
    ->Arg(69)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->DisplayAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform says, for every window, what it cannot do.
  static const QtMessageHandler passOn = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QStringLiteral("This plugin does not support"))) passOn(type, context, message);
      });
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
