/*
 * Assembles a session's report sections without opening any window. SessionReportSections checks
 * which data kinds exist and runs each window's calculation in a fixed order. Each table section
 * is followed by its chart section, whose series are taken right after that calculation, before a
 * later one can overwrite the workspace. SessionReport first opens the session file, and
 * SectionPageStarts decides the page breaks of a printed report from each section's title and data
 * heights.
 */
#include "output/vsksessionreport.h"

#include "climate/vskclimaterecalc.h"
#include "core/vsksession.h"
#include "output/vskclimatetable.h"
#include "output/vskcropsheet.h"
#include "output/vskcwrtable.h"
#include "output/vskpatternsheet.h"
#include "output/vskraintable.h"
#include "output/vskschedulewindow.h"
#include "output/vskschemetable.h"
#include "output/vsksoilsheet.h"
#include "scheme/vsksessionloader.h"

namespace vsk {

namespace {

// A chart section: its caption as title, and its series.
SessionReportSection ChartSection(const Workspace& ws, ReportPart part, Msg caption,
                                  std::shared_ptr<ReportChartSeries> series) {
  // A chart's title is an empty line followed by the caption, and its data lines stay empty; the
  // chart itself travels in the series.
  ReportSection title{{"", std::string(ws.text(caption))}, {}};
  return {part, std::move(title), std::move(series)};
}

}  // namespace

std::vector<SessionReportSection> SessionReportSections(Workspace& ws,
                                                        const ReportOptions& options) {
  const SessionState& s = ws.session;
  std::vector<SessionReportSection> out;
  const bool climate = s.HasData(DataKind::Climate);
  const bool rain = s.HasData(DataKind::Rain);
  const bool crop = s.HasData(DataKind::Crop);
  // The section order is climate, rain, climate chart, crop, soil, pattern, crop water
  // requirements with its chart, schedule with its chart, and scheme.
  if (climate) out.push_back({ReportPart::Climate, ClimateReport(ws, options), {}});
  if (rain) out.push_back({ReportPart::Rain, RainReport(ws, options), {}});
  // The climate chart is added when either climate or rain data exist.
  if (climate || rain) {
    auto series = std::make_shared<ReportChartSeries>();
    series->title = ClimateChartTitle(ws);
    series->climate = ClimateChartOf(ws);
    out.push_back(ChartSection(ws, ReportPart::ClimateChart, Msg::GuiClimateChartCaption, series));
  }
  if (crop) out.push_back({ReportPart::Crop, {CropReportTitleLines(ws), CropReportLines(ws)}, {}});
  if (s.HasData(DataKind::Soil))
    out.push_back(
        {ReportPart::Soil, {SoilReportTitleLines(ws), SoilReportLines(ws, !s.CropIsDry)}, {}});
  if (s.HasData(DataKind::Pattern))
    out.push_back({ReportPart::Pattern, PatternReport(ws, options), {}});
  // Because of the short-circuit, ComputeCwrWindow runs only when climate, rain and crop all
  // exist. A failed check drops both the table and its chart.
  if (climate && rain && crop && ComputeCwrWindow(ws)) {
    out.push_back({ReportPart::Cwr, CwrReport(ws, options), {}});
    // Taken now: the later calculations compute requirements of their own.
    auto series = std::make_shared<ReportChartSeries>();
    series->title = CwrChartTitle(ws);
    series->cwr = CwrChartOf(ws);
    out.push_back(ChartSection(ws, ReportPart::CwrChart, Msg::GuiChartCwr, series));
  }
  // The run is declared outside the test so its view and chart series can be read after
  // ComputeScheduleWindow fills them.
  ScheduleRun run;
  if (climate && rain && crop && s.HasData(DataKind::Soil) &&
      ComputeScheduleWindow(ws, true, run)) {
    out.push_back({ReportPart::Schedule, ScheduleReport(ws, run.view, options), {}});
    auto series = std::make_shared<ReportChartSeries>();
    // The crop kind picks both the series (rice stores or dry) and the caption of the schedule
    // chart.
    series->rice = !s.CropIsDry;
    series->title = ScheduleChartTitle(ws, series->rice);
    if (series->rice)
      series->riceStores = RiceScheduleChartOf(run);
    else
      series->dry = DryScheduleChartOf(run);
    out.push_back(ChartSection(ws, ReportPart::ScheduleChart,
                               series->rice ? Msg::SchChartRiceCaption : Msg::SchChartCaption,
                               series));
  }
  SchemeResults scheme;
  // The scheme needs a pattern besides climate and rain, but no single crop.
  if (climate && rain && s.HasData(DataKind::Pattern) && ComputeSchemeWindow(ws, scheme))
    out.push_back({ReportPart::Scheme, SchemeReport(ws, scheme, options), {}});
  return out;
}

bool SessionReport(Workspace& ws, const std::string& sessionPath, const ReportOptions& options,
                   std::vector<SessionReportSection>& sections) {
  SessionLoader loader(ws);
  // When the session cannot be opened, `sections` is left untouched.
  if (!OpenSession(ws, loader, sessionPath)) return false;
  sections = SessionReportSections(ws, options);
  return true;
}

// Walks the sections in order, tracking `y` as the used height on the current page.
std::vector<bool> SectionPageStarts(const std::vector<BandHeights>& bands, double pageHeight) {
  std::vector<bool> starts;
  double y = 0;  // the print position on the current page
  for (const BandHeights& b : bands) {
    const double room = pageHeight - y;
    // The room is tested only when something is already printed (y > 0), so the first section
    // never starts a page. With pageHeight 100 and y 60, the room is 40. A 10 title with 25 data
    // needs 36.5 and stays on the page; with 30 data it needs 41.6 and moves to a new page.
    const bool newPage = y > 0 && room < b.title + b.title / 10 + b.data + b.data / 50;
    starts.push_back(newPage);
    if (newPage) y = 0;
    // Data taller than the room run on over later pages, and the loop keeps only the part on the
    // last page: 10 + 230 from 0 on a 100 page leaves y at 40. The pageHeight > 0 test keeps a
    // zero height from looping forever.
    y += b.title + b.data;
    while (pageHeight > 0 && y > pageHeight) y -= pageHeight;
  }
  return starts;
}

}  // namespace vsk
