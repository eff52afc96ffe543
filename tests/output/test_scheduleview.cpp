/*
 * Runs the full dry schedule on the example climate, rain, soil and maize files, then checks that
 * the view, its table and its summary agree with the run they come from. DryScheduleView alone
 * stands between the results and the table. So the row counts, the per-day net irrigation, the
 * final depletion and the season figures have to match the run.
 */
#include <gtest/gtest.h>

#include "climate/vskclimatefile.h"
#include "climate/vskclimaterecalc.h"
#include "crop/vskcropsoilcalc.h"
#include "cwr/vskcwrcalc.h"
#include "output/vskscheduleview.h"
#include "rain/vskraincalc.h"
#include "rain/vskrainrecalc.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

// This builds a path under the directory named by VESKARO_EXAMPLES.
std::string Example(const char* name) {
  return std::string(VESKARO_EXAMPLES) + "/" + name;
}

// The example maize on its loam soil, scheduled as the schedule window does.
TEST(DryScheduleView, TheTableShowsEveryIrrigationAndTheLastDay) {
  test::ScriptedUi ui;
  Workspace ws(ui, {2026, 12, 10});
  ASSERT_TRUE(OpenClimateFile(ws, Example("NAIROBI.PEM")));
  RecomputeClimateTables(ws);
  ASSERT_TRUE(OpenRainFile(ws, Example("NAIROBI.CRM")));
  RecomputeRain(ws);
  ASSERT_TRUE(OpenSoilFile(ws, Example("LOAM.SOI")));
  ASSERT_TRUE(OpenCropFile(ws, Example("MAIZE.CRO")));
  ws.session.PlantingDate = *ParseDayMonth("15/03");
  ws.options.timopt = 4;  // every 10 days: many irrigations
  const DateSerial harvest = HarvestDate(ws.crop, ws.session.PlantingDate);
  // The assertion stops the test if the data check fails, so ComputeCwr and the schedule never run
  // on incomplete data.
  ASSERT_TRUE(CwrDataOk(ws, true, false, ws.crop, ws.session.PlantingDate, harvest));
  ComputeCwr(ws);
  const DryScheduleResults run = ComputeDrySchedule(ws);
  // More than five irrigations guarantee several irrigation rows to compare.
  ASSERT_GT(run.IrrCount, 5);

  // The second argument selects the irrigation format, as the row count below shows.
  const ScheduleView view = DryScheduleView(run, true);
  ASSERT_EQ(view.days.size(), run.ScheduleRows.size());
  EXPECT_EQ(view.days[9].NetIrr, run.ScheduleRows[9].NetIrr);
  EXPECT_EQ(view.totals.FinalDepletion, run.FinalDr);
  const TableContent t = DryScheduleTable(ws, view);
  // Two heading rows, one row per irrigation and the final row.
  ASSERT_EQ(t.RowCount(), run.IrrCount + 3);
  // At 10-day intervals from planting, the first irrigations fall on days 10 and 20.
  EXPECT_EQ(t.Text(2, 1), "10");
  EXPECT_EQ(t.Text(3, 1), "20");
  EXPECT_EQ(t.Text(t.RowCount() - 1, 1), "End");

  // The totals box follows the balance's own summary.
  const SeasonSummary own =
      SummariseSeason(SeasonTotalsOf(run), ws.options.appleff, ws.crop.YieldResponse);
  const SeasonSummary box = SummariseView(ws, view);
  EXPECT_EQ(box.GrossIrrigation, own.GrossIrrigation);
  EXPECT_DOUBLE_EQ(box.EffectiveRain, own.EffectiveRain);
  EXPECT_DOUBLE_EQ(box.ActualIrrigationRequirement, own.ActualIrrigationRequirement);
  ASSERT_TRUE(own.EfficiencyRain.has_value());
  EXPECT_EQ(box.EfficiencyRain, own.EfficiencyRain);
  EXPECT_DOUBLE_EQ(box.MoistureDeficitAtHarvest, own.MoistureDeficitAtHarvest);
  // Index 5 is the season value after the four stages.
  for (int s = 1; s <= 5; ++s) {
    ASSERT_TRUE(own.YieldReduction[s].has_value()) << s;
    ASSERT_TRUE(box.YieldReduction[s].has_value()) << s;
    EXPECT_DOUBLE_EQ(*box.YieldReduction[s], *own.YieldReduction[s]) << s;
  }
}

}  // namespace
}  // namespace vsk
