/*
 * Saves, closes and opens sessions: a session file is an initialisation file whose session section
 * names one data file per kind and a planting date, followed by the options. Saving refuses
 * changed untitled data and names with line breaks, asks for a name when needed, then writes the
 * file and takes a snapshot. Opening picks the file, closes the current session, reads the file
 * once, resolves the stored names against the session folder, then loads the data files through
 * SessionHost in the order climate, rain, soil, pattern, crop and schedule, offering to locate any
 * file that is missing.
 */
#include "core/vsksession.h"

#include <filesystem>
#include <system_error>

#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vsksettings.h"
#include "core/vskworkspace.h"

namespace vsk {

namespace {

// File keys of the session section, by DataKind.
constexpr Msg kFileKeys[kDataKindCount] = {Msg::SesKeyClimate, Msg::SesKeyRain,
                                           Msg::SesKeyCrop,    Msg::SesKeySoil,
                                           Msg::SesKeyPattern, Msg::SesKeySchedule};

// An empty name counts as untitled as well as kUntitled.
bool IsUntitled(const std::string& name) {
  return name.empty() || name == kUntitled;
}

// Holds at most 100 characters; shorter names are unchanged.
std::string Cut100(const std::string& s) {
  return s.substr(0, 100);
}

// The pattern of filter pair `index` (1-based): "Session files (*.ses)|*.SES" -> "*.SES".
std::string_view FilterPattern(std::string_view filter, int index) {
  std::size_t start = 0;
  // Fields alternate between description and pattern, so pair `index` starts after 2*index-1 bars.
  // For "A|*.A|B|*.B" with index 2, three bars are skipped and "*.B" is returned; an index past
  // the end gives empty.
  for (int field = 1; field < 2 * index; ++field) {
    const std::size_t bar = filter.find('|', start);
    if (bar == std::string_view::npos) return {};
    start = bar + 1;
  }
  const std::size_t end = filter.find('|', start);
  return filter.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

namespace fs = std::filesystem;

// The absolute, lexically normalised form of a path ("a/./b/../c" -> "/cwd/a/c").
fs::path WholePath(const std::string& path) {
  std::error_code ec;
  // If the current folder cannot be read, the path is kept as given and only normalised.
  fs::path whole = fs::absolute(fs::path(path), ec);
  if (ec) whole = fs::path(path);
  return whole.lexically_normal();
}

fs::path SessionFolder(const std::string& sessionPath) {
  return WholePath(sessionPath).parent_path();
}

bool WriteSessionFile(const Workspace& ws, const std::string& path, FileFailure& failure) {
  // A fresh IniFile holds only the session section and the options, so any other content of an
  // existing file at `path` is replaced when it is saved.
  IniFile ini;
  WriteSessionSection(ws, ini, path);
  WriteOptionsTo(ini, ws.options, ws.texts);
  return ini.Save(path, &failure);
}

}  // namespace

bool UntitledDataAllowSession(Workspace& ws) {
  // Each kind is checked; the first kind that holds changed data with no file name stops the save
  // or close with an error.
  for (int k = 0; k < kDataKindCount; ++k) {
    const auto kind = static_cast<DataKind>(k);
    if (ws.session.File(kind) == kUntitled && ws.session.StatusOf(kind) == dsChanged) {
      ws.error(Msg::SesUntitledData);
      return false;
    }
  }
  return true;
}

std::string RequiredExtension(std::string_view filter, int filterIndex) {
  std::string_view pattern = FilterPattern(filter, filterIndex);
  if (pattern.empty()) pattern = filter;  // a filter without pairs: its own last characters
  // Keeps the last four characters in upper case, so "*.ses" gives ".SES"; a shorter pattern is
  // used whole.
  return UpperCase(pattern.size() > 4 ? pattern.substr(pattern.size() - 4) : pattern);
}

std::optional<std::string> AskSaveFileName(Workspace& ws, FileDialogRequest request,
                                           bool askReplace) {
  for (;;) {
    const auto chosen = ws.ui.saveFileDialog(request);
    if (!chosen || chosen->path.empty()) return std::nullopt;
    const std::string required = RequiredExtension(request.filter, chosen->filterIndex);
    std::string path = chosen->path;
    const std::string ext = FileExtension(path);
    // The request takes the chosen folder, name and filter, so a dialog reopened after a refusal
    // starts where the user left off.
    request.filterIndex = chosen->filterIndex;
    request.initialDir = FileFolder(path);
    request.proposedName = FileNameOnly(path);
    if (ext.empty()) {
      // A name without an extension gets the filter's; one with a different extension is refused
      // and the dialog opens again.
      path += required;
    } else if (UpperCase(ext) != required) {
      ws.ui.error(FormatText(ws.text(Msg::SesWrongExtension), {required}));
      continue;
    }
    if (askReplace && DataFileExists(path)) {
      const Answer a = ws.ui.ask(AskKind::Warning, FormatText(ws.text(Msg::SesFileExists), {path}),
                                 Buttons::YesNoCancel);
      // No asks for another name; Cancel or any other answer ends the whole request.
      if (a == Answer::No) continue;
      if (a != Answer::Yes) return std::nullopt;
    }
    return path;
  }
}

std::string ResolveSessionName(const std::string& sessionPath, const std::string& name) {
  // Untitled and absolute names stay as they are; a relative name is tried beside the session
  // file, then against the current folder.
  if (IsUntitled(name) || fs::path(name).is_absolute()) return name;
  const std::string beside = (SessionFolder(sessionPath) / name).lexically_normal().string();
  if (DataFileExists(beside)) return beside;
  const std::string here = WholePath(name).string();
  if (DataFileExists(here)) return here;
  // When neither exists, the name beside the session file is returned, so the missing-file
  // question names that place.
  return beside;
}

std::string SessionNameOf(const std::string& sessionPath, const std::string& path) {
  if (IsUntitled(path)) return path;
  const fs::path whole = WholePath(path);
  const fs::path inFolder = whole.lexically_relative(SessionFolder(sessionPath));
  // A file outside the session folder stays absolute: empty (another root), "..", or the folder
  // itself. With session "/d/s.ses", "/d/crops/x.cro" gives "crops/x.cro" and "/e/y.cli" gives
  // "/e/y.cli".
  if (inFolder.empty() || *inFolder.begin() == ".." || inFolder == ".") return whole.string();
  return inFolder.string();
}

void WriteSessionSection(const Workspace& ws, IniFile& ini, const std::string& sessionPath) {
  const std::string section(ws.text(Msg::SesSection));
  for (int k = 0; k < kDataKindCount; ++k) {
    const std::string& file = ws.session.File(static_cast<DataKind>(k));
    // With no session path, names are written exactly as the session holds them.
    ini.WriteString(section, ws.text(kFileKeys[k]),
                    sessionPath.empty() ? file : SessionNameOf(sessionPath, file));
  }
  // A session without a crop holds no planting date of its own: it keeps the one its file
  // gave (1 January when it gave none), never the date of serial 0 (30 December).
  DateSerial planting = ws.session.PlantingDate;
  if (planting == 0) planting = ws.session.SessionPlantingDate;
  if (planting == 0) planting = EncodeDate(1994, 1, 1);
  // The year is always written as 1994; reading takes back only the first five characters, the day
  // and month.
  ini.WriteString(section, ws.text(Msg::SesKeyPlantingDate), FormatDayMonth(planting) + "/1994");
}

bool ReadSessionSection(Workspace& ws, const IniFile& ini, SessionFileNames& names) {
  const std::string section(ws.text(Msg::SesSection));
  // Without the section, nothing is read and the caller treats the file as unreadable.
  if (!ini.HasSection(section)) return false;
  for (int k = 0; k < kDataKindCount; ++k)
    names[static_cast<size_t>(k)] = ini.ReadString(section, ws.text(kFileKeys[k]), kUntitled);
  const std::string date = ini.ReadString(section, ws.text(Msg::SesKeyPlantingDate), "01/01");
  const auto parsed = ParseDayMonth(std::string_view(date).substr(0, 5));
  // A date that does not parse falls back to the workspace's default date.
  ws.session.SessionPlantingDate = parsed ? *parsed : ws.DefaultDate;
  return true;
}

bool FindMissingFile(Workspace& ws, std::string& path, std::string_view kindWord,
                     std::string_view filter, int filterIndex) {
  // The kind word fills two places in the question, around the missing path.
  const std::string question = FormatText(ws.text(Msg::SesMissingFile), {kindWord, path, kindWord});
  if (ws.ui.ask(AskKind::Warning, question, Buttons::YesNo) != Answer::Yes) return false;
  FileDialogRequest request;
  request.filter = std::string(filter);
  request.filterIndex = filterIndex;
  // The dialog opens in the folder where the file was expected; `path` changes only when the user
  // picks a file.
  request.initialDir = FileFolder(path);
  request.mustExist = true;
  const auto chosen = ws.ui.openFileDialog(request);
  if (!chosen || chosen->path.empty()) return false;
  path = chosen->path;
  return true;
}

bool SaveSession(Workspace& ws, bool saveAs) {
  if (!UntitledDataAllowSession(ws)) return false;
  SessionState& s = ws.session;
  // A line break in a file name would end its line in the session file and turn the rest of
  // the name into lines of their own: such a session is not written (and no name is asked for).
  for (int k = 0; k < kDataKindCount; ++k) {
    const std::string& file = s.File(static_cast<DataKind>(k));
    if (file.find_first_of("\r\n") == std::string::npos) continue;
    ws.ui.error(FormatText(ws.text(Msg::SesNameLineBreak), {EscapeControls(file, false)}));
    return false;
  }
  std::string path;
  if (!saveAs && !IsUntitled(s.SessionFileName)) {
    // An existing name is reused without a dialog unless saveAs asks for a new one.
    path = s.SessionFileName;
  } else {
    FileDialogRequest request;
    request.filter = std::string(ws.text(Msg::SesFilter));
    request.initialDir = s.Current(FolderKind::Session);
    if (!IsUntitled(s.SessionFileName)) request.proposedName = FileNameOnly(s.SessionFileName);
    request.mustExist = false;
    const auto chosen = AskSaveFileName(ws, request);
    if (!chosen) return false;
    path = *chosen;
  }
  // The session folder is updated before writing, so it follows the chosen name even when the
  // write fails.
  s.Current(FolderKind::Session) = FileFolder(path);
  FileFailure failure;
  if (!WriteSessionFile(ws, path, failure)) {
    ws.ui.error(WithCause(FormatText(ws.text(Msg::SesWriteError), {path}), failure, ws.texts));
    return false;
  }
  // The name and snapshot change only after a successful write, so a failed save leaves the
  // session marked as before.
  s.SessionFileName = path;
  s.TakeSnapshot();
  return true;
}

bool SessionIsEmpty(const SessionState& s) {
  if (!IsUntitled(s.SessionFileName)) return false;
  for (int k = 0; k < kDataKindCount; ++k)
    if (s.HasData(static_cast<DataKind>(k))) return false;
  return true;
}

bool CloseSession(Workspace& ws, SessionHost& host) {
  if (!UntitledDataAllowSession(ws)) return false;
  SessionState& s = ws.session;
  // The question is asked only when SessionChanged is 1, some window is open and the session holds
  // a name or data; a failing save cancels the close.
  if (s.SessionChanged == 1 && host.AnyWindowOpen() && !SessionIsEmpty(s)) {
    const Answer a =
        ws.ui.ask(AskKind::Warning, ws.text(Msg::SesSaveChanges), Buttons::YesNoCancel);
    if (a == Answer::Cancel) return false;
    if (a == Answer::Yes && !SaveSession(ws, false)) return false;
  }
  // The session stays as it was until every window agreed to close.
  s.CloseCancelled = false;
  // A window may set CloseCancelled while closing, so it is cleared first and read after every
  // window has been asked.
  const bool closed = host.CloseAllWindows() && !s.CloseCancelled;
  if (closed) s.SessionFileName = kUntitled;
  return closed;
}

bool OpenSession(Workspace& ws, SessionHost& host, const std::string& givenPath) {
  SessionState& s = ws.session;
  std::string path = givenPath;
  if (path.empty()) {
    FileDialogRequest request;
    request.filter = std::string(ws.text(Msg::SesFilter));
    request.initialDir = s.Current(FolderKind::Session);
    request.mustExist = true;
    const auto chosen = ws.ui.openFileDialog(request);
    if (!chosen || chosen->path.empty()) return false;
    path = chosen->path;
  }
  // The new path is chosen before closing, so cancelling the dialog leaves the current session
  // open.
  if (!CloseSession(ws, host)) return false;

  // The file is read once; its session section and its options come from the same text.
  SessionFileNames names;
  IniFile ini;
  FileFailure failure;
  std::string content;
  bool ok = ReadWholeFile(path, content, &failure, kMaxSettingsFileBytes);
  if (ok) {
    ini.LoadText(content);
    ok = ReadSessionSection(ws, ini, names);
  }
  std::vector<std::string> refused;
  // Options are read only when the session section was found; keys whose values were refused
  // return in `refused` and are reported below.
  if (ok) ReadOptionsFrom(ini, path, ws.options, false, false, ws.texts, &refused);
  if (!ok) {
    ws.ui.error(WithCause(FormatText(ws.text(Msg::SesReadError), {path}), failure, ws.texts));
    return false;
  }
  for (const std::string& key : refused)
    ws.ui.warning(FormatText(ws.text(Msg::SesOptionDefault), {key, path}));
  // Names relative to the session file become whole paths before anything compares them.
  for (std::string& name : names) name = ResolveSessionName(path, name);

  s.SessionFileName = path;
  s.Current(FolderKind::Session) = FileFolder(path);
  s.SessionChanged = 2;
  // The snapshot lists climate, rain, crop and soil, then the planting date, then pattern and
  // schedule, each name cut to 100 characters.
  s.SessionSnapshot = {Cut100(names[0]),
                       Cut100(names[1]),
                       Cut100(names[2]),
                       Cut100(names[3]),
                       FormatDayMonth(s.SessionPlantingDate),
                       Cut100(names[4]),
                       Cut100(names[5])};
  s.SavedPlantingDate = s.PlantingDate;

  s.KeepDataOnClose = false;
  auto name = [&](DataKind kind) -> std::string& { return names[static_cast<size_t>(kind)]; };
  // Climate/ETo, rain and soil: a missing file may be replaced by the user or skipped.
  struct Step {
    DataKind kind;
    FolderKind folder;
    Msg word;
    Msg filter;
    int filterIndex;
  };
  constexpr Step kFirst[] = {
      {DataKind::Climate, FolderKind::Climate, Msg::SesWordETo, Msg::SesClimateFilter, 7},
      {DataKind::Rain, FolderKind::Rain, Msg::SesWordRain, Msg::SesRainFilter, 4},
      {DataKind::Soil, FolderKind::Soil, Msg::SesWordSoil, Msg::SesSoilFilter, 1},
  };
  // A file counts as available if it exists or if the user picks a replacement; the replacement is
  // written into `names` through the reference.
  auto available = [&](std::string& file, Msg word, Msg filter, int index) {
    return DataFileExists(file) || FindMissingFile(ws, file, ws.text(word), ws.text(filter), index);
  };
  for (const Step& step : kFirst) {
    std::string& file = name(step.kind);
    if (file == kUntitled) continue;
    // A declined or cancelled search skips that kind and the rest of the session still loads.
    if (!available(file, step.word, step.filter, step.filterIndex)) continue;
    s.Current(step.folder) = FileFolder(file);
    if (host.ReadDataFile(step.kind, file)) host.OpenDataWindow(step.kind);
  }

  // Cropping pattern: its folder becomes the session folder before it is looked for.
  if (std::string& file = name(DataKind::Pattern); file != kUntitled) {
    // The session folder moves to the pattern's folder even when the file then turns out to be
    // missing.
    s.Current(FolderKind::Session) = FileFolder(file);
    if (available(file, Msg::SesWordPattern, Msg::SesPatternFilter, 1) &&
        host.ReadDataFile(DataKind::Pattern, file))
      host.OpenDataWindow(DataKind::Pattern);
  }

  // Crop: the session's planting date comes with it.
  if (std::string& file = name(DataKind::Crop); file != kUntitled) {
    if (available(file, Msg::SesWordCrop, Msg::SesCropFilter, 1)) {
      s.Current(FolderKind::Crop) = FileFolder(file);
      if (host.ReadDataFile(DataKind::Crop, file)) {
        // The session's planting date is applied only when the crop file was read.
        s.PlantingDate = s.SessionPlantingDate;
        s.SavedPlantingDate = s.SessionPlantingDate;
        host.OpenDataWindow(DataKind::Crop);
      }
    }
  }

  // Schedule: read into an adjusted schedule and shown by the Schedule command.
  if (std::string& file = name(DataKind::Schedule); file != kUntitled) {
    if (available(file, Msg::SesWordSchedule, Msg::SesScheduleFilter, 1)) {
      s.Current(FolderKind::Session) = FileFolder(file);
      // A schedule that is read is marked adjusted before the Schedule command runs, so the
      // command works on it.
      if (host.ReadDataFile(DataKind::Schedule, file)) {
        s.ScheduleAdjusted = true;
        host.RunScheduleCommand();
      }
    }
  }

  s.KeepDataOnClose = true;
  return true;
}

}  // namespace vsk
