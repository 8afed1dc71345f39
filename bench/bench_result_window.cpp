// Opening the result window for Example 1: built, shown and painted once,
// then closed, as the session does after Calculate. The reading is computed
// once beforehand; what is timed is the window's own work. Run offscreen
// (QT_QPA_PLATFORM=offscreen), the least of the repetitions being the figure
// nearest an unloaded machine.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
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
    frmResult window(reading);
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
