// A report on pages: the sections' title and data lines in a fixed-pitch font (the report
// font, made smaller when the widest line would not fit the page), titles bold, charts at the
// full width as vectors, the page rule that keeps a section's title with its data, and a footer
// on every page (rule, program name, page number, date and time). The same report can be laid
// out as a text file holds it, for its preview. Also the command
// `veskaro --report SESSION --pdf FILE [--text FILE]`, which writes the whole report of a
// session, charts included, without any window or display.
#pragma once

#include <QFont>
#include <QPageLayout>
#include <functional>
#include <string>
#include <vector>

#include "output/vsksessionreport.h"
#include "ui/charts/vskchartplot.h"

class QPagedPaintDevice;

namespace vsk {

// One section of a printed report: its title and data lines, or its title and a chart drawn
// into the rectangle it is given (the full width less a small margin, half as high).
struct ReportBlock {
  ReportSection section;
  ChartPicture chart;
};

// The texts of every page's footer.
struct ReportFooter {
  std::string program;   // "Veskaro 8.0 Bèta"
  std::string page;      // "Page "
  std::string dateTime;  // of printing
};

// The report of the print command: its blocks, the footer of its pages and its font, ready
// to be laid out on pages (PaintReport) or as a text file holds it.
struct TReportform {
  std::vector<ReportBlock> blocks;
  ReportFooter footer;
  // The report font (fixed pitch); titles take its bold form. When the widest line would not
  // fit the page at its size, the whole report takes a smaller size.
  QFont font;
  // Laid out as a text file holds it: the sections run on without a forced page break, no
  // page footer, and the program's name with the date and time after the last section.
  bool textLayout = false;
};

// The report font until the user chooses one: the system's fixed-pitch font of 10 points.
QFont DefaultReportFont();

// How far the drawing of the pages got: 0..100, after each page.
using ReportProgress = std::function<void(int percent)>;

// Draws the report on the pages of a printer or PDF writer; gives the number of pages.
int PaintReport(QPagedPaintDevice& device, const TReportform& report,
                const ReportProgress& progress = {});
// The page of a PDF report: A4 portrait with margins of 15 mm.
QPageLayout PdfPageLayout();
// The document bytes of a PDF of the report, on its page.
std::string ReportPdf(const TReportform& report);
// The sections of a session as report blocks, a chart section with the chart a new chart
// window shows (the climate/ETo/rain chart with ETo, rain and effective rain as bars).
std::vector<ReportBlock> SessionBlocks(const Workspace& ws,
                                       const std::vector<SessionReportSection>& sections);

struct ReportRequest {
  std::string session;
  std::string pdf;
  std::string text;
};
// The report request of the command line, when `--report` is among the arguments. An
// incomplete request sets `error`.
bool ReportRequested(const std::vector<std::string>& args, ReportRequest& request,
                     std::string& error);
// Writes the files of the request; the exit status: 0 when written, 1 otherwise with the
// messages on standard error.
int RunReportCommand(int argc, char** argv, const ReportRequest& request);

}  // namespace vsk
