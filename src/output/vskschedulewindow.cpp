/*
 * Runs the schedule of the session crop and serves its table to the sheet. ComputeScheduleWindow
 * checks the season data, then follows either the dry-crop path (crop water requirements, dry
 * balance) or the rice path (user lists, rice ETc tables, rice balance), and stores the view and
 * that kind's chart data. Content keeps the table it returns, so CellEdited reads the edited row's
 * day from the rows the user saw.
 */
#include "output/vskschedulewindow.h"

#include "core/vskdatafile.h"
#include "cwr/vskcwrcalc.h"
#include "output/vskscheduleview.h"
#include "schedule/vskricecwr.h"
#include "schedule/vskriceschedulecalc.h"
#include "schedule/vskriceschedulefile.h"
#include "schedule/vskschedulefile.h"

namespace vsk {

bool ComputeScheduleWindow(Workspace& ws, bool irrigationFormat, ScheduleRun& run) {
  const DateSerial planting = ws.session.PlantingDate;
  const DateSerial harvest = HarvestDate(ws.crop, planting);
  // Returns before anything is written to run, so a failed check leaves the previous run in place.
  if (!CwrDataOk(ws, true, false, ws.crop, planting, harvest)) return false;
  if (ws.session.CropIsDry) {
    ComputeCwr(ws);
    const DryScheduleResults results = ComputeDrySchedule(ws);
    run.view = DryScheduleView(results, irrigationFormat);
    run.depletion = results.DepletionCurve;
    run.ricePoints.clear();
    return true;
  }
  if (!CheckRiceUserLists(ws)) return false;
  RiceEtcTables etc;
  ComputeRiceEtc(ws, ws.crop, planting, true, etc);
  RiceScheduleResult result;
  RunRiceSchedule(ws, etc, result);
  run.view = RiceScheduleView(result, irrigationFormat);
  run.depletion.clear();
  run.ricePoints = result.Points;
  return true;
}

TableContent ScheduleSheet::Content(int) {
  shown_ = run_.view.rice ? RiceScheduleTable(ws_, run_.view) : DryScheduleTable(ws_, run_.view);
  return shown_;
}

bool ScheduleSheet::CellEdited(int, int row, int column, std::string_view text,
                               std::string_view before, bool) {
  if (row >= shown_.RowCount() || !shown_.At(row, column).editable) return false;
  if (run_.view.rice)
    return AdjustRiceScheduleDepth(ws_, shown_.Text(row, 1), text, before,
                                   run_.view.irrigationFormat) == RiceAdjustment::Applied;
  int day = 0;
  if (!ParseInt(TrimBlanks(shown_.Text(row, 1)), day)) return false;
  // Column 1 of the shown row holds the day number. The last argument is true in the every-day
  // format.
  return ApplyNetIrrEntry(ws_, day, text, before, !run_.view.irrigationFormat);
}

}  // namespace vsk
