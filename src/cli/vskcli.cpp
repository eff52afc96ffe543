#include "cli/vskcli.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "cli/vskcliargs.h"
#include "cli/vskclibatch.h"
#include "cli/vskclijson.h"
#include "cli/vskclilibrary.h"
#include "cli/vskcliui.h"
#include "climate/vskclimatefile.h"
#include "climate/vskclimaterecalc.h"
#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vsksession.h"
#include "core/vsksettings.h"
#include "core/vskworkspace.h"
#include "crop/vskcropsoilcalc.h"
#include "cwr/vskcwrcalc.h"
#include "output/vskclimatetable.h"
#include "output/vskcwrtable.h"
#include "output/vskraintable.h"
#include "output/vskreport.h"
#include "output/vskscheduletable.h"
#include "output/vskscheduleview.h"
#include "output/vskschedulewindow.h"
#include "output/vskschemetable.h"
#include "rain/vskraincalc.h"
#include "rain/vskrainrecalc.h"
#include "schedule/vskcropschedulecalc.h"
#include "schedule/vskricecwr.h"
#include "schedule/vskriceschedulecalc.h"
#include "schedule/vskriceschedulefile.h"
#include "schedule/vskschedulefile.h"
#include "scheme/vskfilekinds.h"
#include "scheme/vskpatterncalc.h"
#include "scheme/vsksessionloader.h"

namespace vsk::cli {

namespace {

// What a command prints on success: the report section, the table(s) for csv, the JSON keys.
struct CommandOutput {
  ReportSection report;
  std::vector<TableContent> tables;
  std::function<void(JsonWriter&)> json;
};

// The session loader with the located detail of a data file that failed to read added to
// the reader's message.
class CliSessionLoader : public SessionLoader {
 public:
  CliSessionLoader(Workspace& ws, CliUi& ui) : SessionLoader(ws), ui_(ui) {}
  bool ReadDataFile(DataKind kind, const std::string& path) override {
    if (SessionLoader::ReadDataFile(kind, path)) return true;
    if (!FailureDetail(kind).empty()) ui_.AddDetailToLastError(FailureDetail(kind));
    return false;
  }

 private:
  CliUi& ui_;
};

class Runner {
 public:
  explicit Runner(const CliArgs& args) : a_(args), ws_(ui_) {}

  CliOutput Run() {
    CommandOutput output;
    const bool ok = LoadSettings() && Load() && Compute(output);
    CliOutput result;
    if (!ok) {
      std::string error = ui_.LastError();
      result.exitCode = kExitDataError;
      if (a_.format == Format::Json) result.out = ErrorJson(error, ui_.Messages()) + "\n";
      result.err = ui_.StandardErrorText();
      return result;
    }
    switch (a_.format) {
      case Format::Text:
        result.out = JoinLines(SectionLines(output.report));
        break;
      case Format::Csv:
        for (size_t i = 0; i < output.tables.size(); ++i) {
          if (i > 0) result.out += "\n";
          result.out += TableToCsv(output.tables[i]);
        }
        break;
      case Format::Json: {
        JsonWriter json;
        json.BeginObject();
        output.json(json);
        WriteMessages(json, ui_.Messages());
        json.EndObject();
        result.out = json.Text() + "\n";
        break;
      }
    }
    result.err = ui_.StandardErrorText();
    return result;
  }

 private:
  // The options of the settings file; a file that does not exist gives the built-in defaults.
  // One that exists but cannot be read ends the run: the results would silently rest on other
  // options than the ones asked for.
  bool LoadSettings() {
    if (!a_.settings) return true;
    ws_.SettingsFile = *a_.settings;
    // Only a name that is not there at all gives the defaults: a folder, a pipe or a file that
    // is not text in its place is an error that says why.
    std::error_code ec;
    if (!std::filesystem::exists(*a_.settings, ec)) return true;
    FileFailure failure;
    std::vector<std::string> refused;
    if (!ReadFolders(*a_.settings, ws_.session, ws_.texts, &failure) ||
        !ReadOptions(*a_.settings, ws_.options, false, false, ws_.texts, &failure, &refused)) {
      ws_.ui.error(SettingsErrorText(Msg::IniReadError, failure, ws_.texts));
      return false;
    }
    for (const std::string& key : refused)
      ws_.ui.warning(FormatText(ws_.text(Msg::SesOptionDefault), {key, *a_.settings}));
    ws_.session.StartUp(ws_.options);
    return true;
  }

  // The session, or the files of the command line in session order (the first failure ends
  // the run); then the positional file of eto and rain.
  bool Load() {
    if (a_.session) {
      // As opening the session in the desktop program: a listed file that is missing is
      // skipped (the question is answered No), one that fails to read leaves its message.
      CliSessionLoader loader(ws_, ui_);
      if (!OpenSession(ws_, loader, *a_.session)) return false;
    } else {
      if (a_.climate && !OpenClimate(*a_.climate)) return false;
      if (a_.rain && !OpenRain(*a_.rain)) return false;
      if (a_.soil && !ReadSoil(*a_.soil)) return false;
      if (a_.pattern && !Read(DataKind::Pattern, *a_.pattern)) return false;
      if (a_.crop && !ReadCrop(*a_.crop)) return false;
      if (a_.planting) ws_.session.PlantingDate = *a_.planting;
    }
    // A schedule file replays its irrigations (the dry-crop or rice reader by the crop).
    if (a_.events && !Read(DataKind::Schedule, *a_.events)) return false;
    if (a_.command == Command::Eto && !OpenClimate(a_.file)) return false;
    if (a_.command == Command::Rain && !OpenRain(a_.file)) return false;
    return true;
  }

  // A data file with the reader of its kind; the place where it failed goes with the message.
  bool Read(DataKind kind, const std::string& path) {
    std::string detail;
    if (ReadDataFileOfKind(ws_, kind, path, &detail)) return true;
    if (!detail.empty()) ui_.AddDetailToLastError(detail);
    return false;
  }

  // A crop or soil file, or the library entry that "library:NAME" names.
  bool ReadCrop(const std::string& value) {
    if (value.rfind(kLibraryPrefix, 0) == 0)
      return LoadLibraryCrop(ws_, value.substr(kLibraryPrefix.size()));
    return Read(DataKind::Crop, value);
  }
  bool ReadSoil(const std::string& value) {
    if (value.rfind(kLibraryPrefix, 0) == 0)
      return LoadLibrarySoil(ws_, value.substr(kLibraryPrefix.size()));
    return Read(DataKind::Soil, value);
  }

  // The climate/ETo window right after opening: ETo and radiation recomputed, monthly
  // summaries and averages.
  bool OpenClimate(const std::string& path) {
    if (!Read(DataKind::Climate, path)) return false;
    RecomputeClimateTables(ws_);
    return true;
  }

  // The rain window right after opening: sums, effective rain and totals.
  bool OpenRain(const std::string& path) {
    if (!Read(DataKind::Rain, path)) return false;
    RecomputeRain(ws_);
    return true;
  }

  bool Compute(CommandOutput& output) {
    const ReportOptions report;
    switch (a_.command) {
      case Command::Eto:
        output.report = ClimateReport(ws_, report);
        if (ws_.session.Eto() == EtoKind::DayPM) {
          for (int tab = 1; tab <= 13; ++tab) output.tables.push_back(DayEToPMTable(ws_, tab));
        } else {
          output.tables = {ClimateTable(ws_)};
        }
        output.json = [this](JsonWriter& json) { WriteEtoJson(json, ws_); };
        return true;
      case Command::Rain:
        output.report = RainReport(ws_, report);
        output.tables = {RainTable(ws_)};
        output.json = [this](JsonWriter& json) { WriteRainJson(json, ws_); };
        return true;
      case Command::Cwr:
        if (!ComputeCwrWindow(ws_)) return false;
        output.report = CwrReport(ws_, report);
        output.tables = {CwrTable(ws_)};
        output.json = [this](JsonWriter& json) { WriteCwrJson(json, ws_); };
        return true;
      case Command::Schedule:
        if (!ComputeScheduleWindow(ws_, !a_.dailyTable, run_)) return false;
        output.report = ScheduleReport(ws_, view_, report);
        output.tables = {view_.rice ? RiceScheduleTable(ws_, view_) : DryScheduleTable(ws_, view_)};
        output.json = [this](JsonWriter& json) { WriteScheduleJson(json, ws_, view_); };
        return true;
      case Command::Scheme: {
        if (!ComputeSchemeWindow(ws_, scheme_)) return false;
        output.report = SchemeReport(ws_, scheme_, report);
        output.tables = {SchemeTable(ws_, scheme_)};
        output.json = [this](JsonWriter& json) { WriteSchemeJson(json, ws_, scheme_); };
        return true;
      }
      default:
        return false;
    }
  }

  CliArgs a_;
  CliUi ui_;
  Workspace ws_;
  ScheduleRun run_;
  const ScheduleView& view_ = run_.view;
  SchemeResults scheme_;
};

}  // namespace

int RunCliTo(const std::vector<std::string>& args, const CliSink& out, const CliSink& err,
             bool errIsTerminal) {
  const bool help = std::find(args.begin(), args.end(), "--help") != args.end() ||
                    std::find(args.begin(), args.end(), "-h") != args.end();
  if (!args.empty() && args[0] == "batch" && !help)
    return RunBatchCommand(args, out, err, errIsTerminal);
  if (!args.empty() && args[0] == "sweep" && !help)
    return RunSweepCommand(args, out, err, errIsTerminal);
  const CliOutput result = RunCli(args);
  out(result.out);
  err(result.err);
  return result.exitCode;
}

CliOutput RunCli(const std::vector<std::string>& args) {
  if (!args.empty() && (args[0] == "batch" || args[0] == "sweep") &&
      std::find(args.begin(), args.end(), "--help") == args.end() &&
      std::find(args.begin(), args.end(), "-h") == args.end()) {
    CliOutput result;
    const CliSink out = [&](std::string_view t) { result.out += t; };
    const CliSink err = [&](std::string_view t) { result.err += t; };
    result.exitCode = args[0] == "batch" ? RunBatchCommand(args, out, err, false)
                                         : RunSweepCommand(args, out, err, false);
    return result;
  }
  Texts texts;
  const ParsedArgs parsed = ParseArgs(args, texts);
  CliOutput result;
  if (!parsed.ok) {
    result.exitCode = kExitUsage;
    result.err = "veskaro-cli: " + EscapeControls(ShownMessageText(parsed.error), false) + "\n" +
                 std::string(texts(Msg::CliUsage)) + "\n";
    return result;
  }
  if (parsed.args.command == Command::Help) {
    result.out = std::string(texts(Msg::CliHelp));
    return result;
  }
  if (parsed.args.command == Command::Version) {
    result.out = std::string(texts(Msg::CliVersion)) + "\n";
    return result;
  }
  if (parsed.args.command == Command::Library) return RunLibraryCommand(parsed.args);
  return Runner(parsed.args).Run();
}

}  // namespace vsk::cli
