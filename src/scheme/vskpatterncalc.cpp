#include "scheme/vskpatterncalc.h"

#include <algorithm>

#include "core/vskdatafile.h"
#include "crop/vskcropsoilcalc.h"
#include "cwr/vskcwrcalc.h"

namespace vsk {

namespace {

constexpr const char* kPatternHeader = "VESKARO 8.0 Crop pattern data";
constexpr int kYearDays = 365;

// Pattern dates are days of the reference year 1994.
DateSerial InReferenceYear(DateSerial date) {
  return AddCalendarDays(date, 0);
}

DateSerial ReferenceYearStart() {
  return EncodeDate(1994, 1, 1);
}

void ResetEntries(CroppingPattern& pattern, DateSerial defaultDate) {
  pattern = CroppingPattern();
  for (int k = 1; k <= kMaxPatternCrops; ++k) pattern.Entry(k).PlantingDate = defaultDate;
}

long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

void ResetPattern(Workspace& ws) {
  ResetEntries(ws.pattern, InReferenceYear(ws.DefaultDate));
  ws.session.RecordReset(DataKind::Pattern);
}

DateSerial PatternHarvestDate(const PatternEntry& entry) {
  if (entry.CropFileName.empty()) return 0;
  return HarvestDate(entry.Crop, entry.PlantingDate);
}

bool CountPatternCrops(const CroppingPattern& pattern, int& count) {
  count = 0;
  int n = 0;
  int k = 1;
  for (; k <= kMaxPatternCrops; ++k) {
    const PatternEntry& e = pattern.Entry(k);
    if (k >= 2 && e.CropFileName.empty()) break;
    // An entry whose crop file was never read (no harvest date) is not complete either.
    if (e.CropFileName.empty() || e.PlantingDate == 0 || e.Area == MissingInt || e.HarvestDate == 0)
      return false;
    n = k;
  }
  // A crop after an unused entry would be left out of the file and of the scheme supply while
  // the window still shows it: the pattern is not complete then.
  for (; k <= kMaxPatternCrops; ++k)
    if (!pattern.Entry(k).CropFileName.empty()) return false;
  count = n;
  return true;
}

bool CheckPatternArea(Workspace& ws, int edited) {
  // Daily area sums of one year, slot 0 = 1 January. A season longer than a year passes a slot
  // more than once; instead of walking every day, the first day of the season on which a slot
  // would pass 100 % is computed per slot (exactly the day a day-by-day walk stops at).
  long long sum[kYearDays] = {};
  const DateSerial base = ReferenceYearStart();
  // The entry just edited is added last, so that it is the one that loses its area when it
  // brings a day past 100 %; the other entries keep the order of the rows.
  int order[kMaxPatternCrops];
  int n = 0;
  for (int k = 1; k <= kMaxPatternCrops; ++k)
    if (k != edited) order[n++] = k;
  if (edited >= 1 && edited <= kMaxPatternCrops) order[n++] = edited;
  for (int i = 0; i < n; ++i) {
    PatternEntry& e = ws.pattern.Entry(order[i]);
    if (e.HarvestDate == 0 || e.Area == MissingInt) continue;
    // The season from the start of land preparation (rice) to the harvest, on the calendar of
    // 365 days: slot 0 is 1 January, and slots wrap after 31 December.
    long long before = 0;
    if (!e.DryCrop && e.Crop.StageLength[6] != MissingInt) before = e.Crop.StageLength[6];
    const long long first = static_cast<long long>(e.PlantingDate - base) - before;
    const long long length = SeasonLength(e.Crop) + before;
    if (length <= 0) continue;
    const long long area = e.Area;
    const long long startSlot = first - FloorDiv(first, kYearDays) * kYearDays;

    long long failDay = -1;  // season day (0-based) on which the total first passes 100 %
    if (area > 0) {
      for (long long slot = 0; slot < kYearDays; ++slot) {
        const long long offset = (slot - startSlot + kYearDays) % kYearDays;
        // The visit t (0-based) of this slot brings it to sum + (t + 1) x area.
        long long t = 0;
        if (sum[slot] + area < 101) t = (101 - sum[slot] + area - 1) / area - 1;
        const long long day = offset + kYearDays * t;
        if (day < length && (failDay < 0 || day < failDay)) failDay = day;
      }
    }
    if (failDay >= 0) {
      e.Area = MissingInt;
      const long long slot = (startSlot + failDay) % kYearDays;
      ws.ui.error(FormatText(ws.text(Msg::PatAreaTooLarge),
                             {FormatDayMonth(base + static_cast<double>(slot))}));
      return false;
    }
    const long long full = length / kYearDays;
    const long long rest = length % kYearDays;
    for (long long slot = 0; slot < kYearDays; ++slot) {
      const long long offset = (slot - startSlot + kYearDays) % kYearDays;
      sum[slot] += area * (full + (offset < rest ? 1 : 0));
    }
  }
  return true;
}

std::string ResolvePatternCropFile(const Workspace& ws, const std::string& cropFileName,
                                   const std::string& patternFile) {
  std::string name = cropFileName;
  std::replace(name.begin(), name.end(), '\\', '/');
  const bool addExtension = FileExtension(name).empty();
  if (addExtension) name += ".cro";
  if (FileFolder(name).empty()) {
    std::string folder = ws.session.DefaultFolder[static_cast<int>(FolderKind::Crop)];
    if (folder.empty()) folder = FileFolder(patternFile);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    if (!folder.empty() && folder.back() != '/') folder += '/';
    name = folder + name;
  }
  // File names are case-sensitive here: a bare name whose file carries the extension in
  // capitals is found under that name.
  if (addExtension && !DataFileExists(name)) {
    const std::string capitals = name.substr(0, name.size() - 4) + ".CRO";
    if (DataFileExists(capitals)) return capitals;
  }
  return name;
}

namespace {

// The pattern window's rules for the areas of a pattern read from a file: each area within its
// range (a missing area stays missing, as an empty cell) and no day of more than the whole
// scheme. The window's message is shown for the first break.
bool PatternAreasAccepted(Workspace& ws, const CroppingPattern& pattern) {
  for (int k = 1; k <= kMaxPatternCrops; ++k) {
    const int area = pattern.Entry(k).Area;
    if (area != MissingInt && (area < kMinPatternArea || area > kMaxPatternArea)) {
      ws.ui.error(ws.text(Msg::ValueOutOfRange));
      return false;
    }
  }
  // The check runs on the session pattern; the one held until now is put back after it.
  CroppingPattern held = ws.pattern;
  ws.pattern = pattern;
  const bool ok = CheckPatternArea(ws);
  ws.pattern = held;
  return ok;
}

}  // namespace

bool ReadPatternFile(Workspace& ws, const std::string& path) {
  // Read into a pattern of its own, which replaces the session's only when every crop was read.
  std::string content;
  FileFailure failure;
  if (!ReadWholeFile(path, content, &failure)) {
    ws.ui.error(WithCause(FormatText(ws.text(Msg::PatOpenError), {path}), failure, ws.texts));
    return false;
  }
  content = Utf8FromFileText(content);
  DataFileReader in(content);
  std::string line;
  in.ReadLine(line);
  if (!IsValidDataFile(line, &ws.ui, &ws.texts)) return false;

  CroppingPattern pattern;
  ResetEntries(pattern, InReferenceYear(ws.DefaultDate));
  int count = 0;
  bool ok = in.ReadInt(count) && count >= 0 && count <= kMaxPatternCrops;
  if (ok) {
    in.SkipLine();
    ok = in.ReadLine(line);
    pattern.Name = Utf8Left(line, kMaxPatternName);
  }
  for (int k = 1; ok && k <= count; ++k) {
    PatternEntry& e = pattern.Entry(k);
    std::string dateLine;
    ok = in.ReadLine(line) && in.ReadLine(dateLine) && in.ReadInt(e.Area);
    if (!ok) break;
    in.SkipLine();
    e.CropFileName = Utf8Left(line, kMaxPatternFileName);
    const auto date = ParseDayMonth(std::string_view(dateLine).substr(0, 5));
    e.PlantingDate = date ? *date : InReferenceYear(ws.DefaultDate);
  }
  if (!ok) {
    ws.ui.error(FormatText(ws.text(Msg::PatReadError), {path}));
    return false;
  }

  for (int k = 1; k <= count; ++k) {
    PatternEntry& e = pattern.Entry(k);
    const std::string cropFile = ResolvePatternCropFile(ws, e.CropFileName, path);
    bool dry = true;
    if (!ReadCropFile(ws, cropFile, e.Crop, true, dry)) {
      ws.ui.error(FormatText(ws.text(Msg::PatCropFileError), {cropFile}));
      return false;
    }
    e.DryCrop = dry;
    e.HarvestDate = PatternHarvestDate(e);
  }
  if (!PatternAreasAccepted(ws, pattern)) return false;
  ws.pattern = pattern;
  ws.session.ReaderSucceeded(DataKind::Pattern, path);
  return true;
}

std::string PatternFileText(const CroppingPattern& pattern, int count) {
  std::string out;
  AppendLine(out, kPatternHeader);
  AppendLine(out, IntToText(count));
  AppendLine(out, pattern.Name);
  for (int k = 1; k <= count; ++k) {
    const PatternEntry& e = pattern.Entry(k);
    AppendLine(out, e.CropFileName);
    AppendLine(out, (FormatDayMonth(e.PlantingDate) + "/1994").substr(0, 10));
    AppendLine(out, IntToText(e.Area));
  }
  return FileTextFromUtf8(out);
}

bool WritePatternFile(Workspace& ws, const std::string& path, int count) {
  FileFailure failure;
  if (!WriteFileAtomic(path, PatternFileText(ws.pattern, count), &failure)) {
    ws.ui.error(WithCause(FormatText(ws.text(Msg::PatWriteError), {path}), failure, ws.texts));
    return false;
  }
  return true;
}

bool SavePattern(Workspace& ws, const std::string& path) {
  int count = 0;
  if (!CountPatternCrops(ws.pattern, count)) {
    ws.ui.error(ws.text(Msg::PatCannotSave));
    return false;
  }
  if (!WritePatternFile(ws, path, count)) return false;
  ws.session.WriterSucceeded(DataKind::Pattern, path);
  return true;
}

}  // namespace vsk
