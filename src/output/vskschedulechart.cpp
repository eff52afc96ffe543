/*
 * Turns a finished schedule run into chart series and the range of the depletion axis, with no
 * window involved. The dry chart gets one point per depletion point; the rice chart gets eight
 * parallel series. The axis range reaches 10 mm beyond the extreme values it tracks.
 */
#include "output/vskschedulechart.h"

#include <algorithm>

namespace vsk {

std::string ScheduleChartTitle(const Workspace& ws, bool rice) {
  return std::string(ws.text(rice ? Msg::SchChartRiceCaption : Msg::SchChartCaption)) + " - " +
         ws.crop.CropName;
}

// With no points the range is -20 to 10. For example, a TAM peak of 80 with Dr never below 0 gives
// -20 to 90.
DryScheduleChart DryScheduleChartOf(const ScheduleRun& run) {
  DryScheduleChart c;
  double lowest = -10;
  double highest = 0;
  for (const TDepletionPoint& p : run.depletion) {
    const double z = p.DayNumber;
    c.fieldCapacity.push_back({z, 0});
    c.depletion.push_back({z, p.Dr});
    c.ram.push_back({z, p.RAM});
    c.tam.push_back({z, p.TAM});
    lowest = std::min(lowest, p.Dr);
    highest = std::max({highest, p.TAM, p.Dr});
  }
  c.range = {lowest - 10, highest + 10};
  return c;
}

RiceScheduleChart RiceScheduleChartOf(const ScheduleRun& run) {
  RiceScheduleChart c;
  double lowest = -10;
  // An empty rice run starts the top at 100, giving a range of -20 to 110; otherwise the top
  // starts at 0.
  double highest = run.ricePoints.empty() ? 100 : 0;
  auto add = [&c](const RiceChartPoint& p) {
    const double z = p.DayNumber;
    const double values[kRiceSeriesCount] = {
        p.DeplSat,     p.DeplSm,    p.SatRootzone, p.TamRootzone,
        p.RamRootzone, p.SatPuddle, p.TamPuddle,   0};
    for (int s = 0; s < kRiceSeriesCount; ++s) c.series[s].push_back({z, values[s]});
  };
  // The first point is added before the loop adds it again, so every series starts with the same
  // value twice.
  if (!run.ricePoints.empty()) add(run.ricePoints.front());
  for (const RiceChartPoint& p : run.ricePoints) {
    add(p);
    lowest = std::min(lowest, p.DeplSat);
    highest = std::max({highest, p.TamPuddle, p.TamRootzone, p.SatRootzone, p.SatPuddle});
  }
  c.range = {lowest - 10, highest + 10};
  return c;
}

}  // namespace vsk
