// Table content and report text of the dry-crop and rice schedule windows.
//
// The windows show a run of the daily balance: its day rows and its season totals, given here
// as a ScheduleView that the caller fills from the balance results. The summary values, the
// yield reductions, the table and the report lines follow from that view, the session data
// (stations, crop, soil, planting date) and the options.
#pragma once

#include <string>
#include <vector>

#include "core/vskworkspace.h"
#include "output/vskreport.h"
#include "output/vsktablecontent.h"
#include "schedule/vskschedulesummary.h"

namespace vsk {

// One day row of a balance. The rice fields are unused for a dry crop.
struct ScheduleDayView {
  int DayNumber = 0;  // days since planting, planting day 1 (rice: <= 0 before transplanting)
  int Month = 1;
  int Day = 1;
  char Stage = 'A';  // A..D growth stages; rice also E pre-puddling, F puddling
  double Rain = 0, Ks = 0, ETa = 0, ETc = 0, CumETa = 0, CumETc = 0;
  double DeplPercent = 0;  // dry crop
  double NetIrr = 0, GrossIrr = 0, Deficit = 0, Loss = 0;
  double DeplSm = 0, DeplSat = 0, Percolation = 0;  // rice
  int PuddleState = 0;                              // rice: 0 preparation, 1 intact, 2 broken
};

// The season totals of a run.
using ScheduleRunTotals = SeasonTotals;

struct ScheduleView {
  bool rice = false;
  bool irrigationFormat = true;  // "Irrigation schedule" (true) or every day
  std::vector<ScheduleDayView> days;
  ScheduleRunTotals totals;
};

// The season summary of a view with the application efficiency of its crop (rice or dry) and
// the yield response factors of the session crop.
SeasonSummary SummariseView(const Workspace& ws, const ScheduleView& view);

// The rows the table shows: every day, or in the irrigation format the days with an
// irrigation and the last day.
std::vector<const ScheduleDayView*> ShownScheduleRows(const ScheduleView& view);

// Harvest date of the session crop (HarvestDate), 0 when the planting date or a stage length is
// missing.
DateSerial SessionHarvestDate(const Workspace& ws);
// "dd/mm", or empty for no date.
std::string DateText(DateSerial date);

// Header texts of the dry-crop window: the options dialog's texts, with " (adjusted by
// user)" while the schedule is adjusted; the application text is "-" for timing 8.
std::string DryTimingHeaderText(const Workspace& ws);
std::string DryApplicationHeaderText(const Workspace& ws);
// The describing texts of the report; the second timing line is empty unless timing 4 or 6.
std::string DryTimingDescription(const Workspace& ws);
std::string DryTimingSecondLine(const Workspace& ws);
std::string DryApplicationDescription(const Workspace& ws);
// " " + season yield reduction + " %".
std::string YieldReductionText(const SeasonSummary& season);

TableContent DryScheduleTable(const Workspace& ws, const ScheduleView& view);
TableContent RiceScheduleTable(const Workspace& ws, const ScheduleView& view);
// The totals box as a 7 x 6 table of label, value, unit (left) and label, value, unit (right).
TableContent ScheduleTotalsTable(const Workspace& ws, const ScheduleView& view);
// The yield box: a heading row ("A".."D", "Season") and four rows.
TableContent YieldTable(const Workspace& ws, const ScheduleView& view);

// The options in force as the report states them: timing, application and field efficiency of
// a dry crop; the pre-puddling, puddling and growth-stage criteria and efficiency of rice.
std::vector<std::string> DrySchedulingOptionLines(const Workspace& ws);
std::vector<std::string> RiceSchedulingOptionLines(const Workspace& ws);

std::vector<std::string> ScheduleReportTitleLines(const Workspace& ws, bool rice);
std::vector<std::string> DryScheduleReportLines(const Workspace& ws, const ScheduleView& view,
                                                const ReportOptions& options);
std::vector<std::string> RiceScheduleReportLines(const Workspace& ws, const ScheduleView& view,
                                                 const ReportOptions& options);
ReportSection ScheduleReport(const Workspace& ws, const ScheduleView& view,
                             const ReportOptions& options);

}  // namespace vsk
