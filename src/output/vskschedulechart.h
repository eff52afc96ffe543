// The series of the two schedule charts, without any window: the dry-crop depletion against
// RAM and TAM, and the rice stores (depletion of the saturated layer and of the soil moisture
// against SAT, TAM and RAM of the root zone and of the puddle), over the days after planting,
// with the range of the depletion axis (drawn inverted: depletion grows downwards). All depths
// in mm.
#pragma once

#include <vector>

#include "output/vskschedulewindow.h"

namespace vsk {

struct DayValue {
  double day = 0;    // days after planting
  double value = 0;  // mm
};

// The value range of the depletion axis.
struct DepletionRange {
  double min = 0;
  double max = 0;
};

struct DryScheduleChart {
  std::vector<DayValue> fieldCapacity;  // the zero line
  std::vector<DayValue> depletion;      // Dr, as a line and as bars
  std::vector<DayValue> ram;
  std::vector<DayValue> tam;
  DepletionRange range;
};

enum class RiceSeries { DeplSat, DeplSm, SatRoot, TamRoot, RamRoot, SatPuddle, TamPuddle, Zero };
inline constexpr int kRiceSeriesCount = 8;

struct RiceScheduleChart {
  std::vector<DayValue> series[kRiceSeriesCount];  // by RiceSeries
  DepletionRange range;
  const std::vector<DayValue>& of(RiceSeries s) const { return series[static_cast<int>(s)]; }
};

// The chart's title: the caption of the dry-crop or rice schedule chart, " - " and the crop.
std::string ScheduleChartTitle(const Workspace& ws, bool rice);

// From the depletion curve of the last dry-crop run: one point per simulated day.
DryScheduleChart DryScheduleChartOf(const ScheduleRun& run);
// From the chart points of the last rice run: the first point is drawn twice (as the point
// before the first), then one point per point of the run.
RiceScheduleChart RiceScheduleChartOf(const ScheduleRun& run);

}  // namespace vsk
