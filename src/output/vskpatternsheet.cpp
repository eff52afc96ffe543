/*
 * Turns cropping-pattern entries into the texts of the window's rows and the report lines, and
 * writes edits of a row's fields back into ws.pattern. Every accepted edit first marks the pattern
 * data as user-edited. Edits of the crop file, date or area end by recomputing the harvest date
 * where it applies and then running CheckPatternArea for that entry. A crop file name is shown
 * without its folder when its normalised folder matches the pattern's crop folder.
 */
#include "output/vskpatternsheet.h"

#include <algorithm>

#include "core/vskdatafile.h"
#include "crop/vskcropsoilcalc.h"
#include "scheme/vskpatterncalc.h"

namespace vsk {

namespace {

std::string T(const Workspace& ws, Msg id) {
  return std::string(ws.text(id));
}

// A folder with "/" between its parts and at its end, for comparing and joining.
std::string NormalFolder(std::string folder) {
  // Backslashes are turned into slashes and a trailing "/" is added, so that "C:\crops" and
  // "C:/crops/" compare equal. An empty folder stays empty.
  std::replace(folder.begin(), folder.end(), '\\', '/');
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The entry without crop: no file name, an empty crop record and no harvest date. The planting
// date and the area stay as the row shows them.
void ClearEntryCrop(PatternEntry& e) {
  e.CropFileName.clear();
  e.Crop = TCropRecord();
  e.DryCrop = true;
  e.HarvestDate = 0;
  e.ClearSupply();
}

}  // namespace

std::string PatternCropFolder(const Workspace& ws) {
  std::string folder = ws.session.DefaultFolder[static_cast<int>(FolderKind::Crop)];
  // With no default crop folder and an untitled pattern file, the folder stays empty, and no file
  // name will then be shortened.
  if (folder.empty()) {
    const std::string& file = ws.session.File(DataKind::Pattern);
    if (file != kUntitled) folder = FileFolder(file);
  }
  return NormalFolder(folder);
}

std::string PatternCropFileText(const Workspace& ws, const std::string& cropFileName) {
  std::string name = cropFileName;
  std::replace(name.begin(), name.end(), '\\', '/');
  const std::string folder = NormalFolder(FileFolder(name));
  const std::string cropFolder = PatternCropFolder(ws);
  // Example: "C:\Crops\maize.cro" with crop folder "c:/crops/" gives "maize.cro". A bare name has
  // an empty folder and is returned unchanged, and an unmatched name keeps its original
  // backslashes.
  if (!folder.empty() && UpperCase(folder) == UpperCase(cropFolder)) return FileNameOnly(name);
  return cropFileName;
}

PatternRowTexts PatternRowText(const Workspace& ws, int k) {
  const PatternEntry& e = ws.pattern.Entry(k);
  PatternRowTexts r;
  r.cropFile = PatternCropFileText(ws, e.CropFileName);
  // Crop files keep names filled with blanks to their full length.
  if (!e.CropFileName.empty()) r.cropName = TrimBlanks(e.Crop.CropName);
  // A zero date or a MissingInt area means the value is missing, so it is shown as an empty text.
  r.planting = e.PlantingDate != 0 ? FormatDayMonth(e.PlantingDate) : std::string();
  r.harvest = e.HarvestDate != 0 ? FormatDayMonth(e.HarvestDate) : std::string();
  r.area = e.Area != MissingInt ? IntToText(e.Area) : std::string();
  return r;
}

void PatternCropFileEdited(Workspace& ws, int k, std::string_view text, std::string_view dateText) {
  PatternEntry& e = ws.pattern.Entry(k);
  // The edit is marked before the checks, so even a rejected file name counts as a user edit.
  ws.session.UserEdited(DataKind::Pattern);
  std::string name = Utf8Left(TrimBlanks(text), kMaxPatternFileName);
  std::string unified = name;
  std::replace(unified.begin(), unified.end(), '\\', '/');
  // A text that is only a folder, such as "C:/crops/", has an empty file name part and clears the
  // crop.
  if (FileNameOnly(unified).empty()) {
    ClearEntryCrop(e);
    return;
  }
  // The extension is compared upper-cased, so ".cro" is accepted. A name without an extension
  // passes on to be resolved.
  const std::string ext = UpperCase(FileExtension(unified));
  if (!ext.empty() && ext != ".CRO") {
    ws.ui.error(ws.text(Msg::PatInvalidFilename));
    ClearEntryCrop(e);
    return;
  }
  const std::string path = ResolvePatternCropFile(ws, name, ws.session.File(DataKind::Pattern));
  TCropRecord crop;
  bool dry = true;
  // The crop is read into local variables, so the entry is changed only after a successful read,
  // or cleared when the read fails.
  if (!ReadCropFile(ws, path, crop, true, dry)) {
    ws.ui.error(FormatText(ws.text(Msg::PatOpenError), {path}));
    ClearEntryCrop(e);
    return;
  }
  e.CropFileName = name;
  e.Crop = crop;
  e.DryCrop = dry;
  // An unreadable `dateText` keeps the entry's previous planting date.
  if (const auto date = ParseDayMonth(dateText)) e.PlantingDate = *date;
  // The harvest date is computed from the entry, so it must come after the crop and the planting
  // date are stored.
  e.HarvestDate = PatternHarvestDate(e);
  CheckPatternArea(ws, k);
}

bool PatternDateEdited(Workspace& ws, int k, std::string_view text) {
  const auto date = ParseDayMonth(TrimBlanks(text));
  // A refused date returns before the data is marked as edited, leaving the entry unchanged.
  if (!date) {
    ws.ui.error(ws.text(Msg::InvalidDate));
    return false;
  }
  PatternEntry& e = ws.pattern.Entry(k);
  ws.session.UserEdited(DataKind::Pattern);
  e.PlantingDate = *date;
  e.HarvestDate = PatternHarvestDate(e);
  CheckPatternArea(ws, k);
  return true;
}

void PatternAreaEdited(Workspace& ws, int k, std::string_view text) {
  const std::string trimmed = TrimBlanks(text);
  int value = MissingInt;
  // A non-empty text that is not a whole number returns before anything is marked as edited. An
  // empty text stores MissingInt.
  if (!trimmed.empty() && !ParseInt(trimmed, value)) return;
  PatternEntry& e = ws.pattern.Entry(k);
  ws.session.UserEdited(DataKind::Pattern);
  if (!trimmed.empty() && CheckIntRange(value, kMinPatternArea, kMaxPatternArea) == MissingInt)
    ws.ui.message(ws.text(Msg::ValueOutOfRange));
  e.Area = value;
  CheckPatternArea(ws, k);
}

void PatternNameEdited(Workspace& ws, std::string_view text) {
  ws.session.UserEdited(DataKind::Pattern);
  // The text is not trimmed; only its length is limited to kMaxPatternName.
  ws.pattern.Name = Utf8Left(text, kMaxPatternName);
}

// Names are shortened before they are compared, so a recent file is skipped when its shortened
// form is already in `list`. Because each added name enters `list`, repeated entries within
// `recent` are skipped too. When `list` holds 10 names, its last name is removed before the new
// one is appended at the end.
void AddRecentCropNames(const Workspace& ws, const std::vector<std::string>& recent,
                        std::vector<std::string>& list) {
  constexpr size_t kListSize = 10;
  const size_t visible = std::min<size_t>(recent.size(), 7);
  for (size_t i = 0; i < visible; ++i) {
    const std::string name = PatternCropFileText(ws, recent[i]);
    if (std::find(list.begin(), list.end(), name) != list.end()) continue;
    if (list.size() >= kListSize) list.pop_back();
    list.push_back(name);
  }
}

std::vector<std::string> PatternReportTitleLines(const Workspace& ws) {
  return DataTitleLines(T(ws, Msg::PatCaption) + T(ws, Msg::OutDataSuffix), T(ws, Msg::OutFile),
                        ws.session.File(DataKind::Pattern));
}

std::vector<std::string> PatternReportLines(const Workspace& ws, const ReportOptions& options) {
  // With comma separation, each gap becomes a single comma whatever its width; otherwise it
  // becomes k blanks.
  auto S = [&](int k) { return options.commaSeparated ? std::string(",") : Blanks(k); };
  std::vector<std::string> lines;
  lines.push_back(T(ws, Msg::PatNameLabel) + ": " + ws.pattern.Name);
  lines.emplace_back();
  lines.push_back(S(6) + S(23) + S(24) + CentreField(T(ws, Msg::PatPlanting), 8) + S(4) +
                  CentreField(T(ws, Msg::PatHarvest), 8) + S(4) +
                  CentreField(T(ws, Msg::PatArea), 7));
  lines.push_back(
      CentreField(T(ws, Msg::PatNo), 3) + S(3) + LeftField(T(ws, Msg::PatCropFile), 20) + S(3) +
      LeftField(T(ws, Msg::PatCropName), 20) + S(4) + CentreField(T(ws, Msg::PatDate), 8) + S(4) +
      CentreField(T(ws, Msg::PatDate), 8) + S(4) + CentreField(T(ws, Msg::UnitPercent), 7));
  for (int k = 1; k <= kMaxPatternCrops; ++k) {
    const PatternRowTexts r = PatternRowText(ws, k);
    // The report stops at the first row without a crop file, so rows after a gap are not printed.
    if (r.cropFile.empty()) break;
    lines.push_back(RightField(IntToText(k), 2) + S(4) + LeftField(r.cropFile, 20) + S(3) +
                    LeftField(r.cropName, 20) + S(4) + CentreField(r.planting, 8) + S(4) +
                    CentreField(r.harvest, 8) + S(4) + CentreField(r.area, 7));
  }
  return lines;
}

ReportSection PatternReport(const Workspace& ws, const ReportOptions& options) {
  return {PatternReportTitleLines(ws), PatternReportLines(ws, options)};
}

}  // namespace vsk
