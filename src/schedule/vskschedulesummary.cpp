/*
 * Brings dry and rice schedule results into one SeasonTotals form, then derives the season report
 * figures from it. Ratios with a zero divisor give no value, so the matching figure stays unset
 * instead of being infinite. Yield reductions are computed per stage with the response factors,
 * and also for the whole season from the summed ETa and ETc.
 */
#include "schedule/vskschedulesummary.h"

namespace vsk {

namespace {

template <typename Totals>
void CopyStages(const Totals& from, SeasonTotals& to) {
  // Only stages 1..4 are copied; index 0 is left as it is.
  for (int s = 1; s <= 4; ++s) {
    to.StageETa[s] = from.StageETa[s];
    to.StageETc[s] = from.StageETc[s];
  }
}

std::optional<double> Ratio(double numerator, double divisor) {
  if (divisor == 0) return std::nullopt;
  return numerator / divisor;
}

}  // namespace

SeasonTotals SeasonTotalsOf(const DryScheduleResults& r) {
  SeasonTotals t;
  t.TotNetIrr = r.TotNetIrr;
  t.TotIrrLoss = r.TotIrrLoss;
  t.TotRain = r.TotRain;
  t.TotRainLoss = r.TotRainLoss;
  CopyStages(r, t);
  t.FinalDepletion = r.FinalDr;
  return t;
}

// Unlike the dry results, the rice results also carry percolation losses.
SeasonTotals SeasonTotalsOf(const RiceScheduleResult& r) {
  SeasonTotals t;
  t.TotNetIrr = r.Totals.TotNetIrr;
  t.TotIrrLoss = r.Totals.TotIrrLoss;
  t.TotRain = r.Totals.TotRain;
  t.TotRainLoss = r.Totals.TotRainLoss;
  t.TotPercolation = r.Totals.TotPercolation;
  CopyStages(r.Totals, t);
  t.FinalDepletion = r.Totals.MoistDeficitAtHarvest;
  return t;
}

SeasonSummary SummariseSeason(const SeasonTotals& t, int efficiency,
                              const double yieldResponse[6]) {
  SeasonSummary s;
  double eta = 0, etc = 0;
  for (int i = 1; i <= 4; ++i) {
    eta += t.StageETa[i];
    etc += t.StageETc[i];
  }
  // For example, 300 mm net at 60% efficiency gives 500 mm gross. An efficiency of 0 leaves the
  // gross figure unset.
  if (efficiency != 0) s.GrossIrrigation = t.TotNetIrr * 100 / efficiency;
  s.NetIrrigation = t.TotNetIrr;
  s.IrrigationLosses = t.TotIrrLoss;
  s.PercolationLosses = t.TotPercolation;
  s.ActualWaterUse = eta;
  s.PotentialWaterUse = etc;
  // For example, 300 mm net with 30 mm lost gives 90%.
  if (const auto kept = Ratio(t.TotNetIrr - t.TotIrrLoss, t.TotNetIrr))
    s.EfficiencySchedule = *kept * 100;
  // For example, ETa 450 and ETc 500 give a deficiency of 10%.
  if (const auto use = Ratio(eta, etc)) s.DeficiencySchedule = 100 - *use * 100;
  s.TotalRain = t.TotRain;
  s.EffectiveRain = t.TotRain - t.TotRainLoss;
  s.RainLoss = t.TotRainLoss;
  s.MoistureDeficitAtHarvest = t.FinalDepletion;
  // The actual irrigation requirement is ETc minus the effective rain.
  s.ActualIrrigationRequirement = etc - (t.TotRain - t.TotRainLoss);
  if (const auto effective = Ratio(t.TotRain - t.TotRainLoss, t.TotRain))
    s.EfficiencyRain = *effective * 100;

  // Per stage r = 1 - ETa/ETc and the yield reduction Ky r; the season on the sums; the
  // cumulative reduction 1 - (1 - y_A)...(1 - y_s).
  double remaining = 1;  // product of (1 - y) over the stages so far
  bool cumulativeKnown = true;
  // Index 5 is the whole season, computed from the summed ETa and ETc.
  for (int k = 1; k <= 5; ++k) {
    const auto use = k <= 4 ? Ratio(t.StageETa[k], t.StageETc[k]) : Ratio(eta, etc);
    const double ky = yieldResponse[k];
    s.YieldResponse[k] = ky;
    if (use) {
      const double r = 1 - *use;
      s.ReductionEtc[k] = r * 100;
      // A missing Ky leaves that yield reduction unset.
      if (ky != MissingReal) s.YieldReduction[k] = ky * r * 100;
    }
    if (k <= 4) {
      // Once a stage has no yield reduction, the cumulative value stays unset for that stage and
      // for every later stage. For example, y_A 10% and y_B 20% leave 0.9*0.8 = 0.72, so the
      // cumulative reduction is 28%.
      if (!s.YieldReduction[k]) cumulativeKnown = false;
      if (cumulativeKnown) {
        remaining *= 1 - *s.YieldReduction[k] / 100;
        s.Cumulative[k] = (1 - remaining) * 100;
      }
    }
  }
  return s;
}

}  // namespace vsk
