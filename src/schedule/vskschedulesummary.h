// The season summary of a schedule run, dry crop or rice: the totals box (irrigation, rain,
// water use, efficiencies) and the yield reductions per stage and for the season. The
// balances, the schedule windows, their reports and the command line all take it from here.
#pragma once

#include <optional>

#include "schedule/vskcropschedulecalc.h"
#include "schedule/vskricescheduledata.h"

namespace vsk {

// The season totals of a run, mm.
struct SeasonTotals {
  double TotNetIrr = 0, TotIrrLoss = 0, TotRain = 0, TotRainLoss = 0;
  double TotPercolation = 0;             // rice
  double StageETa[5] = {0, 0, 0, 0, 0};  // [1..4] stages A..D
  double StageETc[5] = {0, 0, 0, 0, 0};
  double FinalDepletion = 0;  // Dr (dry crop) or DeplSm (rice) at the end of the run
};

SeasonTotals SeasonTotalsOf(const DryScheduleResults& results);
SeasonTotals SeasonTotalsOf(const RiceScheduleResult& results);

// An empty value is a ratio whose divisor is 0 (shown "-").
struct SeasonSummary {
  std::optional<double> GrossIrrigation;  // mm; empty for an efficiency of 0
  double NetIrrigation = 0, IrrigationLosses = 0, PercolationLosses = 0;  // mm
  double ActualWaterUse = 0;                                     // sum of ETa over stages A..D, mm
  double PotentialWaterUse = 0;                                  // sum of ETc over stages A..D, mm
  std::optional<double> EfficiencySchedule, DeficiencySchedule;  // %
  double TotalRain = 0, EffectiveRain = 0, RainLoss = 0;         // mm
  double MoistureDeficitAtHarvest = 0;                           // mm
  double ActualIrrigationRequirement = 0;                        // mm
  std::optional<double> EfficiencyRain;                          // %

  // [1..4] stages A..D, [5] the season, in % (the response factor as the factor). Empty for a
  // stage or season without ETc (a yield reduction also without its factor); the cumulative
  // reduction is empty from such a stage on and has no season value.
  std::optional<double> ReductionEtc[6];
  double YieldResponse[6] = {0, 0, 0, 0, 0, 0};
  std::optional<double> YieldReduction[6];
  std::optional<double> Cumulative[5];
};

// The summary of the totals of a run with the application efficiency (%) and the yield response
// factors [1..5] of the crop.
SeasonSummary SummariseSeason(const SeasonTotals& totals, int efficiency,
                              const double yieldResponse[6]);

}  // namespace vsk
