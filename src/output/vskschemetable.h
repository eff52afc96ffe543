// Table content and report text of the scheme supply window: the monthly supply of every
// crop of the cropping pattern and the scheme totals.
#pragma once

#include <string>
#include <vector>

#include "core/vskworkspace.h"
#include "output/vskreport.h"
#include "output/vsksheet.h"
#include "output/vsktablecontent.h"

namespace vsk {

// The scheme results of one run, months [1..12].
struct SchemeResults {
  int cropCount = 0;
  double NetSchemeRequirement[13] = {};  // mm/month over the whole scheme area
  double IrrigatedArea[13] = {};         // % of the scheme area
};

// The results of the last scheme supply run of the pattern, for `cropCount` crops.
SchemeResults SchemeResultsOf(const Workspace& ws, int cropCount);

// Litres per second per hectare of a depth in mm/day.
inline constexpr double kMmDayPerLitreSecondHa = 8.640001;

// The derived rows of a month: mm/day, l/s/ha over the scheme, l/s/ha over the irrigated
// area (0 when less than 0.1 % is irrigated or the requirement is missing).
double SchemeMmPerDay(const SchemeResults& r, int month);
double SchemeLitresPerSecond(const SchemeResults& r, int month);
double SchemeActualAreaLitresPerSecond(const SchemeResults& r, int month);

TableContent SchemeTable(const Workspace& ws, const SchemeResults& results);

// The run of the scheme supply window: the scheme supply of the pattern into `results`. False
// after the count or a crop's data check showed its message.
bool ComputeSchemeWindow(Workspace& ws, SchemeResults& results);

// The window's table as a read-only sheet over the results of the last run.
class SchemeSheet : public Sheet {
 public:
  SchemeSheet(Workspace& ws, const SchemeResults& results) : ws_(ws), results_(results) {}
  TableContent Content(int) override { return SchemeTable(ws_, results_); }
  bool IsInput() const override { return false; }
  bool CellEdited(int, int, int, std::string_view, std::string_view, bool) override {
    return false;
  }
  int VisibleRows() const override { return results_.cropCount + 12; }

 private:
  Workspace& ws_;
  const SchemeResults& results_;
};

std::vector<std::string> SchemeReportTitleLines(const Workspace& ws);
std::vector<std::string> SchemeReportLines(const Workspace& ws, const SchemeResults& results,
                                           const ReportOptions& options);
ReportSection SchemeReport(const Workspace& ws, const SchemeResults& results,
                           const ReportOptions& options);

}  // namespace vsk
