// The whole report of a session without any window: every section that has data, in report
// order, each computed as its window computes it; and the page rule of a printed report (a
// section's title is never separated from its data).
#pragma once

#include <string>
#include <vector>

#include "core/vskworkspace.h"
#include "output/vskreport.h"

namespace vsk {

enum class ReportPart { Climate, Rain, Crop, Soil, Pattern, Cwr, Schedule, Scheme };

struct SessionReportSection {
  ReportPart part;
  ReportSection section;
};

// The sections of the data in the workspace: climate/ETo, rain, crop, soil and cropping
// pattern when their data exist; crop water requirements with climate, rain and crop; the
// irrigation schedule with a soil too; the scheme supply with climate, rain and a pattern. A
// calculation whose data check fails has shown its message and leaves its section out.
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
