// A report as a PDF document: the sections' title and data lines in a fixed-pitch font sized
// so that the widest line fits the page, titles bold, the page rule that keeps a section's
// title with its data, and a footer on every page (rule, program name, page number, date and
// time). Also the command `veskaro --report SESSION --pdf FILE [--text FILE]`, which writes
// the whole report of a session without any window or display.
#pragma once

#include <string>
#include <vector>

#include "output/vsksessionreport.h"

namespace vsk {

// The document bytes; `dateTime` is printed in every footer.
std::string ReportPdf(const std::vector<SessionReportSection>& sections,
                      const std::string& programName, const std::string& pageText,
                      const std::string& dateTime);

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
