// The whole report of a session without any window: every section that has data, in report
// order, each computed as its window computes it (a chart section holds the series its chart
// window would take); and the page rule of a printed report (a section's title is never
// separated from its data).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/vskworkspace.h"
#include "output/vskclimatechart.h"
#include "output/vskcwrtable.h"
#include "output/vskreport.h"
#include "output/vskschedulechart.h"

namespace vsk {

enum class ReportPart {
  Climate,
  Rain,
  Crop,
  Soil,
  Pattern,
  Cwr,
  Schedule,
  Scheme,
  ClimateChart,
  CwrChart,
  ScheduleChart
};

// The series of a chart section, taken when the report is made, as its chart window takes
// them: the climate/ETo/rain chart, the crop water requirements chart, or the schedule chart
// of a dry crop or of rice. `title` is the chart's own title.
struct ReportChartSeries {
  std::string title;
  ClimateChartData climate;
  CwrChartSeries cwr;
  bool rice = false;
  DryScheduleChart dry;
  RiceScheduleChart riceStores;
};

struct SessionReportSection {
  ReportPart part;
  // For a chart: an empty line and the chart window's caption as title, no data lines.
  ReportSection section;
  std::shared_ptr<const ReportChartSeries> chart;  // chart sections only
};

// The sections of the data in the workspace: climate/ETo, rain, crop, soil and cropping
// pattern when their data exist; crop water requirements with climate, rain and crop; the
// irrigation schedule with a soil too; the scheme supply with climate, rain and a pattern; the
// climate/ETo/rain chart after the rain section when climate or rain data exist, the crop
// water requirements chart and the schedule chart after their tables. A calculation whose
// data check fails has shown its message and leaves its sections out.
std::vector<SessionReportSection> SessionReportSections(Workspace& ws,
                                                        const ReportOptions& options);

// Opens a session file (listed files that are missing are skipped, as the desktop program
// does when the user declines to look for them) and gives its report sections. False when
// the session cannot be read; the reason has been shown.
bool SessionReport(Workspace& ws, const std::string& sessionPath, const ReportOptions& options,
                   std::vector<SessionReportSection>& sections);

// The page rule of a printed report. `bands` holds each section's title height T and data
// height D; `pageHeight` the height a page holds. Before each title the room left on the page
// is measured: the section starts a new page when the room is less than T + T/10 + D + D/50.
// Data taller than a page run on over the next pages. True for each section that starts a
// new page (never the first).
struct BandHeights {
  double title = 0;
  double data = 0;
};
std::vector<bool> SectionPageStarts(const std::vector<BandHeights>& bands, double pageHeight);

}  // namespace vsk
