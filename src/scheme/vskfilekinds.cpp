/*
 * Maps data-file extensions to their data kind, and reads or writes a file of a kind with that
 * kind's reader or writer. FindFileKind looks up a path's extension in a fixed table.
 * ReadDataFileOfKind switches on the kind, calls the reader and turns the reader's diagnostic into
 * a place text through Located. WriteDataFileOfKind switches the same way to the writers. The
 * schedule reader and writer are chosen by the session's CropIsDry at the moment of the call.
 */
#include "scheme/vskfilekinds.h"

#include "climate/vskclimatefile.h"
#include "core/vskworkspace.h"
#include "crop/vskcropsoilcalc.h"
#include "rain/vskraincalc.h"
#include "schedule/vskriceschedulefile.h"
#include "schedule/vskschedulefile.h"
#include "scheme/vskpatterncalc.h"

namespace vsk {

namespace {

// The EtoKind codes are held as constants so that the table below can be constexpr.
constexpr int kDayPM = EtoKindCode(EtoKind::DayPM), kDecadePM = EtoKindCode(EtoKind::DecadePM),
              kMonthPM = EtoKindCode(EtoKind::MonthPM);
constexpr int kDayMeasured = EtoKindCode(EtoKind::DayMeasured),
              kDecadeMeasured = EtoKindCode(EtoKind::DecadeMeasured),
              kMonthMeasured = EtoKindCode(EtoKind::MonthMeasured);

// One row per extension; FindFileKind returns the first row whose extension matches. The older
// formats .PEN and .CLI carry oldFormat true, and the three rain extensions differ only in their
// rain kind.
constexpr FileKind kFileKinds[] = {
    {".PEM", DataKind::Climate, kMonthPM, 0, false},
    {".PEC", DataKind::Climate, kDecadePM, 0, false},
    {".PED", DataKind::Climate, kDayPM, 0, false},
    {".PEN", DataKind::Climate, kMonthPM, 0, true},
    {".PMM", DataKind::Climate, kMonthMeasured, 0, false},
    {".PMC", DataKind::Climate, kDecadeMeasured, 0, false},
    {".PMD", DataKind::Climate, kDayMeasured, 0, false},
    {".CRM", DataKind::Rain, 0, 3, false},
    {".CRC", DataKind::Rain, 0, 2, false},
    {".CRD", DataKind::Rain, 0, 1, false},
    {".CLI", DataKind::Rain, 0, 3, true},
    {".CRO", DataKind::Crop, 0, 0, false},
    {".SOI", DataKind::Soil, 0, 0, false},
    {".PAT", DataKind::Pattern, 0, 0, false},
    {".SCH", DataKind::Schedule, 0, 0, false},
};

// Where a file failed: its line and token, and the reason when there is one.
std::string Located(const Workspace& ws, int line, const std::string& token,
                    const std::string& reason) {
  // Without a line number there is no place, so the detail stays empty, the same as for a reader
  // that gives none.
  if (line <= 0) return {};
  const std::string number = std::to_string(line);
  return reason.empty() ? FormatText(ws.text(Msg::CliFileLine), {number, token})
                        : FormatText(ws.text(Msg::CliFileLineReason), {number, token, reason});
}

}  // namespace

std::span<const FileKind> FileKinds() {
  return kFileKinds;
}

const FileKind* FindFileKind(std::string_view path) {
  // The extension is upper-cased before comparing, so "a.pem" and "A.PEM" both find the .PEM row;
  // a path without an extension matches no row.
  const std::string ext = UpperCase(FileExtension(path));
  for (const FileKind& k : kFileKinds)
    if (k.extension == ext) return &k;
  return nullptr;
}

bool ReadDataFileOfKind(Workspace& ws, DataKind kind, const std::string& path,
                        std::string* detail) {
  std::string where;
  bool ok = false;
  switch (kind) {
    case DataKind::Climate:
      ok = OpenClimateFile(ws, path, &where);
      break;
    case DataKind::Rain: {
      RainFileDiagnostic diag;
      ok = OpenRainFile(ws, path, &diag);
      // The rain diagnostic has no reason text, so only its line and token form the place.
      if (!ok) where = Located(ws, diag.line, diag.token, "");
      break;
    }
    case DataKind::Crop: {
      CropSoilDiagnostic diag;
      ok = OpenCropFile(ws, path, &diag);
      if (!ok) where = Located(ws, diag.line, diag.token, diag.reason);
      break;
    }
    case DataKind::Soil: {
      CropSoilDiagnostic diag;
      ok = OpenSoilFile(ws, path, &diag);
      if (!ok) where = Located(ws, diag.line, diag.token, diag.reason);
      break;
    }
    case DataKind::Pattern:
      ok = ReadPatternFile(ws, path);
      break;
    case DataKind::Schedule:
      ok = ws.session.CropIsDry ? ReadScheduleFile(ws, path) : ReadRiceScheduleFile(ws, path);
      break;
  }
  // A success clears any detail left over from an earlier call.
  if (detail) *detail = ok ? std::string() : where;
  return ok;
}

bool WriteDataFileOfKind(Workspace& ws, DataKind kind, const std::string& path) {
  switch (kind) {
    case DataKind::Climate:
      return WriteClimateFile(ws, path);
    case DataKind::Rain:
      return WriteRainFile(ws, path);
    case DataKind::Crop:
      return WriteCropFile(ws, path);
    case DataKind::Soil:
      return WriteSoilFile(ws, path);
    case DataKind::Pattern:
      return SavePattern(ws, path);
    case DataKind::Schedule:
      return ws.session.CropIsDry ? WriteScheduleFile(ws, path) : WriteRiceScheduleFile(ws, path);
  }
  return false;
}

}  // namespace vsk
