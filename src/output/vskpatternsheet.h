// The cropping pattern window's rows without any window: the text each field shows, the
// leaving of a changed field (crop file, planting date, area, name) with its checks, the crop
// file names offered in the drop-down lists, and the report lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/vskworkspace.h"
#include "output/vskreport.h"

namespace vsk {

// The texts of one row of the window (entry `k`, 1..20).
struct PatternRowTexts {
  std::string cropFile;  // the crop file box
  std::string cropName;
  std::string planting;  // "dd/mm"
  std::string harvest;   // "dd/mm", empty without a crop
  std::string area;      // empty when missing
};

// The crop folder of the pattern: the default crop folder, or the folder of the pattern file
// when that setting is empty. Ends with "/" unless empty.
std::string PatternCropFolder(const Workspace& ws);
// The crop file box text: the file name alone when its folder is the crop folder (compared
// without regard to case), otherwise the name as entered.
std::string PatternCropFileText(const Workspace& ws, const std::string& cropFileName);
PatternRowTexts PatternRowText(const Workspace& ws, int k);

// Leaving a crop file box whose text changed. An empty file name part clears the entry; an
// extension other than ".CRO" gives "Invalid filename" and clears it; otherwise the crop file
// is read (an extension added to a name without one, the crop folder put in front of a name
// without folder, as the pattern file's names are read); the entry keeps the name as typed. On
// success the entry takes the crop, the planting date of `dateText`
// ("dd/mm"), its harvest date, and the area check runs; on failure the open error is shown
// and the entry is cleared.
void PatternCropFileEdited(Workspace& ws, int k, std::string_view text, std::string_view dateText);
// Leaving a changed planting date: false after "Invalid date (date should be of type dd/mm)"
// (the field then takes back the date it had); otherwise the harvest date follows and the
// area check runs.
bool PatternDateEdited(Workspace& ws, int k, std::string_view text);
// Leaving a changed area: outside 1..100 gives "Value out of range" and a missing area; then
// the area check runs. A text that is no whole number changes nothing.
void PatternAreaEdited(Workspace& ws, int k, std::string_view text);
// Leaving a changed name: at most 20 characters are kept.
void PatternNameEdited(Workspace& ws, std::string_view text);

// The drop-down list of a crop file box after the recent crop files were added: each visible
// recent entry (at most the first seven) not yet in `list`, without folder when it lies in the
// crop folder; a full list of 10 drops its last name first.
void AddRecentCropNames(const Workspace& ws, const std::vector<std::string>& recent,
                        std::vector<std::string>& list);

std::vector<std::string> PatternReportTitleLines(const Workspace& ws);
// The name line, an empty line, two header lines and a line per row up to the first row
// without crop file.
std::vector<std::string> PatternReportLines(const Workspace& ws, const ReportOptions& options);
ReportSection PatternReport(const Workspace& ws, const ReportOptions& options);

}  // namespace vsk
