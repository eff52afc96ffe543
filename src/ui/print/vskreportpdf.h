// A report as a PDF document: the sections' title and data lines in a fixed-pitch font sized
// so that the widest line fits the page, titles bold, the page rule that keeps a section's
// title with its data, and a footer on every page (rule, program name, page number, date and
// time). Also the command `veskaro --report SESSION --pdf FILE [--text FILE]`, which writes
// the whole report of a session without any window or display.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "output/vsksessionreport.h"

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace vsk {

// One section of a printed report: its title and data lines, or its title and a chart drawn
// into the rectangle it is given (the full width, half as high).
struct ReportBlock {
  ReportSection section;
  std::function<void(QPainter&, const QRectF&)> chart;
};

// The texts of every page's footer.
struct ReportFooter {
  std::string program;   // "Veskaro 8.0 Bèta"
  std::string page;      // "Page "
  std::string dateTime;  // of printing
};

// Draws the report on the pages of a printer or PDF writer.
void PaintReport(QPagedPaintDevice& device, const std::vector<ReportBlock>& blocks,
                 const ReportFooter& footer);
// The document bytes of a PDF of the report, A4.
std::string ReportPdf(const std::vector<ReportBlock>& blocks, const ReportFooter& footer);
// The text sections as report blocks.
std::vector<ReportBlock> TextBlocks(const std::vector<SessionReportSection>& sections);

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
