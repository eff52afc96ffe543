// Table content and report text of the crop water requirements window, from the results of
// the last crop water requirement run (Workspace::cwr) and the rain record.
#pragma once

#include <string>
#include <vector>

#include "core/vskworkspace.h"
#include "output/vskreport.h"
#include "output/vsksheet.h"
#include "output/vsktablecontent.h"

namespace vsk {

// One value row of the window, in the units of its columns.
struct CwrTableRow {
  double kc = MissingReal;         // coeff
  double etcPerDay = MissingReal;  // mm/day
  double etcDecade = MissingReal;  // mm/dec: season days x ETc per day
  double effRain = MissingReal;    // mm/dec: the decade's effective rain for its season days
  double irrReq = MissingReal;     // mm/dec
};
struct CwrTotals {
  double etc = 0, effRain = 0, irrReq = 0;
};

// The values of one row of CwrRows, and the totals over all rows (missing values skipped).
CwrTableRow CwrRowValues(const Workspace& ws, const TCwrRow& row);
CwrTotals CwrColumnTotals(const Workspace& ws);

// Two heading rows, one row per decade row, an empty row and the totals row.
TableContent CwrTable(const Workspace& ws);

// The run of the crop water requirements window: the data check of the season (for rice also
// the schedule's, which needs the rice soil), then the dry-crop or the rice calculation into
// Workspace::cwr, and the climate-corrected mid-season and end Kc stored in the session crop.
// False after the check showed its message.
bool ComputeCwrWindow(Workspace& ws);

// The window's table as a read-only sheet.
class CwrSheet : public Sheet {
 public:
  explicit CwrSheet(Workspace& ws) : ws_(ws) {}
  TableContent Content(int) override { return CwrTable(ws_); }
  bool IsInput() const override { return false; }
  bool CellEdited(int, int, int, std::string_view, std::string_view, bool) override {
    return false;
  }
  int VisibleRows() const override { return 22; }

 private:
  Workspace& ws_;
};

// One decade of the chart: its place on the month axis (month − 0.33, month, month + 0.33 for
// decades 1, 2, 3), its label, the ETc of its season days and the irrigation requirement, mm.
struct CwrChartPoint {
  double x = 0;
  std::string label;
  double etc = MissingReal;
  double irrReq = MissingReal;
};
// The decades of the last run in ascending x: a season across the year end shows its January
// decades first.
std::vector<CwrChartPoint> CwrChartPoints(const Workspace& ws);
// "ETc  mm/dec" and "Irr. Req.  mm/dec".
std::string CwrEtcSeriesTitle(const Workspace& ws);
std::string CwrIrrSeriesTitle(const Workspace& ws);
// The chart's title: "Crop Water Requirements - " and the crop.
std::string CwrChartTitle(const Workspace& ws);

// The chart of the last run: its decades and the titles of its two series.
struct CwrChartSeries {
  std::vector<CwrChartPoint> points;
  std::string etcTitle;
  std::string irrTitle;
};
CwrChartSeries CwrChartOf(const Workspace& ws);

std::vector<std::string> CwrReportTitleLines(const Workspace& ws);
std::vector<std::string> CwrReportLines(const Workspace& ws, const ReportOptions& options);
ReportSection CwrReport(const Workspace& ws, const ReportOptions& options);

}  // namespace vsk
