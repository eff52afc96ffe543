// The run of a schedule window and its table as a sheet: the data check of the season, the
// crop water requirements and the balance of the crop's kind (dry crop or rice), kept as the
// view the table, the boxes, the report and the command line show, and the depletion curve of
// the dry-crop chart. An edit of a net-irrigation cell adjusts the schedule's event list.
#pragma once

#include <vector>

#include "output/vskscheduletable.h"
#include "output/vsksheet.h"
#include "schedule/vskcropschedulecalc.h"
#include "schedule/vskricescheduledata.h"

namespace vsk {

struct ScheduleRun {
  ScheduleView view;
  std::vector<TDepletionPoint> depletion;  // dry crop: the chart's curve
  std::vector<RiceChartPoint> ricePoints;  // rice: the chart's stores, one per simulated day
};

// Runs the schedule of the session crop. False after the data check (or the rice user lists)
// showed its message; `run` then stays as it was.
bool ComputeScheduleWindow(Workspace& ws, bool irrigationFormat, ScheduleRun& run);

// The schedule table of the last run as a sheet: only the net irrigation of a day can be typed.
class ScheduleSheet : public Sheet {
 public:
  ScheduleSheet(Workspace& ws, const ScheduleRun& run) : ws_(ws), run_(run) {}
  TableContent Content(int tab) override;
  int EntryLength(int, int, int) const override { return 6; }
  // A net depth typed on a day: the event list adjusted; true when the schedule must be
  // computed again.
  bool CellEdited(int tab, int row, int column, std::string_view text, std::string_view before,
                  bool fromPaste) override;
  int VisibleRows() const override { return 16; }

 private:
  Workspace& ws_;
  const ScheduleRun& run_;
  TableContent shown_;
};

}  // namespace vsk
