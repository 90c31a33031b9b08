// The age table window filled with the largest table (birth years 9999 down
// to 1868, 8132 rows), with and without painting it, beside the core's work
// alone. Runs on the offscreen platform unless another is set.
//
//   age_table_window [benchmark flags]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <cstdlib>

#include "calc/age_table.h"
#include "ui/age_table_window.h"

namespace {

constexpr int kLargestReference = nenrix::kAgeTableLastYear;
constexpr int kBirthFarDown = 1900;

// The core's part alone: the rows.
void CoreRows(benchmark::State& state) {
  for (auto _ : state) {
    const auto rows = nenrix::AgeTable(kLargestReference);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(CoreRows)->Unit(benchmark::kMillisecond);

// What "早見表を表示" costs the window: rows, model, column widths, the
// selected row scrolled into view.
void ShowTable(benchmark::State& state) {
  nenrix::ui::AgeTableWindow window;
  window.ShowTable(kLargestReference, kBirthFarDown);  // controls built once, outside the loop
  for (auto _ : state) {
    window.ShowTable(kLargestReference, kBirthFarDown);
    benchmark::DoNotOptimize(window.Rows().data());
  }
}
BENCHMARK(ShowTable)->Unit(benchmark::kMillisecond);

// The same, then one whole frame of the window painted.
void ShowTableAndPaint(benchmark::State& state) {
  nenrix::ui::AgeTableWindow window;
  window.ShowTable(kLargestReference, kBirthFarDown);
  for (auto _ : state) {
    window.ShowTable(kLargestReference, kBirthFarDown);
    const QPixmap frame = window.grab();
    benchmark::DoNotOptimize(frame.cacheKey());
  }
}
BENCHMARK(ShowTableAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
