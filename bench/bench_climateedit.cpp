// One typed edit in the daily climate sheet, as the window handles it: the cell handler (check,
// store, the day's ETo recomputed), the month summaries and averages the window shows, and the
// content of the shown month tab rebuilt (target: below 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "climate/vskclimatefile.h"
#include "climate/vskclimaterecalc.h"
#include "core/vskworkspace.h"
#include "output/vskclimateedit.h"
#include "output/vskclimatetable.h"

namespace vsk {
namespace {

void BM_DailySheetEdit(benchmark::State& state) {
  SilentUi ui;
  Workspace ws(ui);
  if (!OpenClimateFile(ws, std::string(VESKARO_EXAMPLES) + "/NAIROBI.PED")) {
    state.SkipWithError("the example's daily climate file cannot be read");
    return;
  }
  RecomputeClimateTables(ws);
  // The maximum temperature of 15 July (tab 7, row 16), typed as two values in turn, so that
  // every edit changes the cell.
  constexpr int kTab = 7, kRow = 16, kTMaxColumn = 2;
  const std::string values[2] = {"21.5", "21.7"};
  int i = 0;
  for (auto _ : state) {
    ClimateCellEdited(ws, kClimateDayWindow, kTab, kRow, kTMaxColumn, values[i], values[1 - i]);
    PrepareClimateDisplay(ws);
    TableContent shown = DayEToPMTable(ws, kTab);
    benchmark::DoNotOptimize(shown);
    i = 1 - i;
  }
}
BENCHMARK(BM_DailySheetEdit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vsk
