/*
 * Reads a batch manifest into one BatchCase per row and runs each case through CaseRunner, which
 * owns a workspace and a CaseUi of its own, so that cases share no state. RunBatch spreads the
 * cases over worker threads that meet the calling thread in a ring of result slots under one
 * mutex. The calling thread hands the results on in manifest order. SweepDates and LeastWaterIndex
 * serve date sweeps: the first lists the planting dates, the second picks the winning result.
 */
#include "batch/vskbatch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "climate/vskclimaterecalc.h"
#include "core/vskdatafile.h"
#include "core/vskini.h"
#include "core/vsksession.h"
#include "core/vsksettings.h"
#include "core/vskworkspace.h"
#include "output/vskcwrtable.h"
#include "output/vskschedulewindow.h"
#include "output/vskschemetable.h"
#include "rain/vskrainrecalc.h"
#include "scheme/vskfilekinds.h"
#include "scheme/vsksessionloader.h"

namespace vsk {

namespace {

// A manifest of more rows than this is no real study: refused before it fills the memory.
constexpr size_t kMaxManifestBytes = 64u << 20;

// The case's Ui: questions take the answer that changes nothing, as on the command line; the
// last error is kept with the place where a file failed.
class CaseUi : public SilentUi {
 public:
  // The detail is cleared so that a place kept from an earlier failure is not joined to a new
  // error. Read sets the detail again after its error.
  void error(std::string_view t) override {
    error_ = std::string(t);
    detail_.clear();
  }
  void message(std::string_view t) override { lastMessage_ = std::string(t); }
  void Detail(const std::string& detail) { detail_ = detail; }
  // The error with its place, or the last plain message when no error was shown.
  std::string Error() const {
    std::string text = error_.empty() ? lastMessage_ : error_;
    if (!detail_.empty()) text += " (" + detail_ + ")";
    return text;
  }

 private:
  std::string error_, detail_, lastMessage_;
};

// Quotes switch quoting on and off wherever they stand, and a comma inside quotes stays in the
// field. Fields are trimmed afterwards, so blanks inside quotes at a field's ends are lost too.
// For example, `a, "b,""c"" "` gives `a` and `b,"c"`. An empty line gives one empty field.
std::vector<std::string> SplitCsvRow(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  for (std::string& f : fields) f = std::string(TrimBlanks(f));
  return fields;
}

std::string* FieldOf(BatchCase& c, std::string_view column) {
  // This order must match BatchManifestColumns, because the column's index picks the field.
  std::string* const fields[] = {&c.name,     &c.session, &c.climate, &c.rain,
                                 &c.crop,     &c.soil,    &c.pattern, &c.planting,
                                 &c.settings, &c.events,  &c.options};
  const auto& columns = BatchManifestColumns();
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i] == column) return fields[i];
  return nullptr;
}

bool IsPathColumn(std::string_view column) {
  return column != "name" && column != "planting" && column != "options";
}

// An empty field stays empty ("not given") and an absolute path is kept. With folder "runs",
// "../data/x.CLI" becomes "data/x.CLI".
std::string Resolved(const std::filesystem::path& folder, const std::string& path) {
  if (path.empty() || std::filesystem::path(path).is_absolute()) return path;
  return (folder / path).lexically_normal().string();
}

// The case's options over those in force, with the reading rules of a settings file; false
// with `error` for a pair without "=" or an unknown key.
bool ApplyOptions(Workspace& ws, const std::string& text, std::string& error) {
  // Starting from the options in force written out as a settings text means a key the case does
  // not name keeps its value when everything is read back.
  IniFile ini;
  WriteOptionsTo(ini, ws.options, ws.texts);
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = text.find_first_not_of(" \t", pos);
    if (start == std::string::npos) break;
    size_t end = text.find_first_of(" \t", start);
    if (end == std::string::npos) end = text.size();
    const std::string pair = text.substr(start, end - start);
    pos = end;
    const size_t eq = pair.find('=');
    const OptionKey* found = nullptr;
    // A pair without "=" is never looked up, so it falls through to the unknown-option error. Keys
    // match without regard to case.
    if (eq != std::string::npos)
      for (const OptionKey& key : OptionKeys())
        if (EqualNoCase(key.key, pair.substr(0, eq))) found = &key;
    if (!found) {
      error = FormatText(ws.text(Msg::BatchUnknownOption), {pair});
      return false;
    }
    ini.WriteString(ws.texts(found->section), found->key, pair.substr(eq + 1));
  }
  // Reading back through ReadOptionsFrom applies the settings file's own checks to the case's
  // values.
  ReadOptionsFrom(ini, "batch", ws.options, false, false, ws.texts);
  return true;
}

class CaseRunner {
 public:
  // ws_ takes ui_, which is declared before it and so is built first.
  explicit CaseRunner(const BatchCase& c) : c_(c), ws_(ui_) {}

  BatchResult Run() {
    BatchResult r;
    if (!Load() || !Compute(r)) {
      r.ok = false;
      // A message of the runner's own (Fail) wins over whatever the Ui last showed.
      r.error = failure_.empty() ? ui_.Error() : failure_;
    }
    return r;
  }

 private:
  bool Fail(std::string why) {
    failure_ = std::move(why);
    return false;
  }

  bool Read(DataKind kind, const std::string& path) {
    std::string detail;
    if (ReadDataFileOfKind(ws_, kind, path, &detail)) return true;
    ui_.Detail(detail);
    return false;
  }

  bool LoadSettings() {
    // SettingsFile is set even when the file does not exist yet, and a missing file leaves the
    // built-in defaults.
    if (c_.settings.empty()) return true;
    ws_.SettingsFile = c_.settings;
    if (!DataFileExists(c_.settings)) return true;
    if (!ReadFolders(c_.settings, ws_.session, ws_.texts) ||
        !ReadOptions(c_.settings, ws_.options, false, false, ws_.texts)) {
      ws_.error(Msg::IniReadError);
      return false;
    }
    // StartUp runs only after the options are read, since it is given them.
    ws_.session.StartUp(ws_.options);
    return true;
  }

  bool LoadFiles() {
    // The files load in session order. Climate and rain are recomputed right after reading, as
    // their windows do on opening.
    if (!c_.climate.empty()) {
      if (!Read(DataKind::Climate, c_.climate)) return false;
      RecomputeClimateTables(ws_);
    }
    if (!c_.rain.empty()) {
      if (!Read(DataKind::Rain, c_.rain)) return false;
      RecomputeRain(ws_);
    }
    if (!c_.soil.empty() && !Read(DataKind::Soil, c_.soil)) return false;
    if (!c_.pattern.empty() && !Read(DataKind::Pattern, c_.pattern)) return false;
    if (!c_.crop.empty() && !Read(DataKind::Crop, c_.crop)) return false;
    return true;
  }

  // As veskaro-cli loads its command line: the settings, then the session or the files in
  // session order, the planting date, the events; then the case's options.
  bool Load() {
    const bool files = !c_.climate.empty() || !c_.rain.empty() || !c_.crop.empty() ||
                       !c_.soil.empty() || !c_.pattern.empty();
    // A session and separate data files are refused together, because one would silently replace
    // the other.
    if (!c_.session.empty() && files)
      return Fail(std::string(ws_.text(Msg::BatchSessionWithFiles)));
    std::optional<DateSerial> planting;
    // The date is checked before any file is read, so a bad date costs no loading.
    if (!c_.planting.empty() && !(planting = ParseDayMonth(c_.planting)))
      return Fail(FormatText(ws_.text(Msg::BatchBadPlanting), {c_.planting}));
    if (!LoadSettings()) return false;
    if (!c_.session.empty()) {
      SessionLoader loader(ws_);
      if (!OpenSession(ws_, loader, c_.session)) return false;
      // Details are gathered after a session that opened, and each one found replaces the one
      // before it. The last data kind with a failure is the one kept.
      for (int k = 0; k < kDataKindCount; ++k)
        if (!loader.FailureDetail(static_cast<DataKind>(k)).empty())
          ui_.Detail(loader.FailureDetail(static_cast<DataKind>(k)));
    } else if (!LoadFiles()) {
      return false;
    }
    // The planting date is set after loading, so it overrides the date the session brought.
    if (planting) ws_.session.PlantingDate = *planting;
    if (!c_.events.empty() && !Read(DataKind::Schedule, c_.events)) return false;
    std::string error;
    if (!ApplyOptions(ws_, c_.options, error)) return Fail(error);
    return true;
  }

  bool Compute(BatchResult& r) {
    const SessionState& s = ws_.session;
    // The crop water requirement needs climate, rain and crop. The schedule also needs a soil, and
    // the scheme needs only a pattern.
    const bool cwr =
        s.HasData(DataKind::Climate) && s.HasData(DataKind::Rain) && s.HasData(DataKind::Crop);
    const bool pattern = s.HasData(DataKind::Pattern);
    if (!cwr && !pattern) return Fail(std::string(ws_.text(Msg::BatchNothingToCompute)));
    if (cwr) {
      if (!ComputeCwrWindow(ws_)) return false;
      r.irrReq = CwrColumnTotals(ws_).irrReq;
      if (s.HasData(DataKind::Soil)) {
        ScheduleRun run;
        if (!ComputeScheduleWindow(ws_, true, run)) return false;
        const SeasonSummary sum = SummariseView(ws_, run.view);
        r.netIrrigation = sum.NetIrrigation;
        r.grossIrrigation = sum.GrossIrrigation.value_or(MissingReal);
        r.yieldReduction = sum.YieldReduction[5].value_or(MissingReal);
      }
    }
    if (pattern) {
      SchemeResults scheme;
      if (!ComputeSchemeWindow(ws_, scheme)) return false;
      double peak = MissingReal;
      // MissingReal months are skipped. The peak stays MissingReal when every month is missing.
      for (int m = 1; m <= 12; ++m) {
        const double flow = SchemeLitresPerSecond(scheme, m);
        if (flow != MissingReal && (peak == MissingReal || flow > peak)) peak = flow;
      }
      r.schemePeak = peak;
    }
    return true;
  }

  const BatchCase& c_;
  CaseUi ui_;
  Workspace ws_;
  std::string failure_;
};

}  // namespace

const std::vector<std::string>& BatchManifestColumns() {
  static const std::vector<std::string> columns = {"name",     "session", "climate", "rain",
                                                   "crop",     "soil",    "pattern", "planting",
                                                   "settings", "events",  "options"};
  return columns;
}

bool ReadBatchManifest(const std::string& path, std::vector<BatchCase>& cases, std::string& error,
                       const Texts& texts) {
  auto say = [&](Msg id, std::initializer_list<std::string_view> values) {
    error = FormatText(texts(id), values);
    return false;
  };
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // Only a size that could be read is checked; an unreadable file is left to ReadWholeFile.
  if (!ec && size > kMaxManifestBytes) {
    return say(Msg::BatchManifestTooLarge, {path});
  }
  std::string text;
  if (!ReadWholeFile(path, text)) {
    return say(Msg::BatchManifestUnreadable, {path});
  }
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  DataFileReader reader(text);
  std::string line;
  std::vector<std::string> header;
  std::vector<BatchCase> read;
  int number = 0;
  while (reader.ReadLine(line)) {
    // Every line is counted, blank ones too, so messages name the file's own line numbers.
    ++number;
    if (TrimBlanks(line).empty()) continue;
    std::vector<std::string> fields = SplitCsvRow(line);
    // The first non-blank row is the header. Any column that is unknown (FieldOf gives null) or
    // repeated refuses the file.
    if (header.empty()) {
      BatchCase probe;
      for (const std::string& column : fields) {
        if (!FieldOf(probe, column) || std::count(fields.begin(), fields.end(), column) > 1) {
          return say(Msg::BatchUnknownColumn, {std::to_string(number), column});
        }
      }
      if (std::find(fields.begin(), fields.end(), "name") == fields.end()) {
        return say(Msg::BatchNoNameColumn, {std::to_string(number)});
      }
      header = std::move(fields);
      continue;
    }
    if (fields.size() > header.size()) {
      return say(Msg::BatchExtraFields, {std::to_string(number)});
    }
    BatchCase c;
    c.line = number;
    // A row with fewer fields than the header leaves the rest empty.
    for (size_t i = 0; i < fields.size(); ++i)
      *FieldOf(c, header[i]) =
          IsPathColumn(header[i]) ? Resolved(folder, fields[i]) : std::move(fields[i]);
    read.push_back(std::move(c));
  }
  if (header.empty()) {
    return say(Msg::BatchNoHeader, {path});
  }
  // `cases` is only replaced when the whole file was read.
  cases = std::move(read);
  return true;
}

BatchResult RunBatchCase(const BatchCase& c) {
  return CaseRunner(c).Run();
}

void RunBatch(const std::vector<BatchCase>& cases, int jobs,
              const std::function<void(size_t, const BatchResult&)>& done,
              const std::function<void(size_t, size_t)>& progress) {
  const size_t total = cases.size();
  // The thread count is clamped to [1, cases], so no idle threads are started. For example, jobs 4
  // with 100 cases gives 4 threads and a ring of 32.
  const size_t threads =
      std::clamp<size_t>(static_cast<size_t>(std::max(1, jobs)), 1, std::max<size_t>(total, 1));
  // A result waits in the ring until every case before it was handed on. Workers take a case
  // only while it is less than a ring ahead of the output, so that the memory stays the same
  // however many cases there are.
  const size_t ring = threads * 8;
  std::vector<std::optional<BatchResult>> slots(ring);
  std::mutex mutex;
  std::condition_variable changed;
  size_t next = 0, handed = 0, finished = 0;

  auto worker = [&] {
    for (;;) {
      size_t index;
      {
        std::unique_lock lock(mutex);
        // A worker takes case `next` only while next < handed + ring. This keeps slot next % ring
        // free, because the case one ring earlier was already handed on.
        changed.wait(lock, [&] { return next >= total || next < handed + ring; });
        if (next >= total) return;
        index = next++;
      }
      BatchResult result = RunBatchCase(cases[index]);
      {
        std::lock_guard lock(mutex);
        slots[index % ring] = std::move(result);
        ++finished;
      }
      // Wakes the calling thread as well as any worker waiting for room.
      changed.notify_all();
    }
  };
  std::vector<std::jthread> pool;
  for (size_t i = 0; i < threads; ++i) pool.emplace_back(worker);

  size_t reported = 0;
  while (handed < total) {
    std::optional<BatchResult> result;
    size_t finishedNow;
    {
      std::unique_lock lock(mutex);
      // The thread also wakes when a later case finished, so progress is reported while an earlier
      // case still runs. `continue` then waits again.
      changed.wait(lock, [&] { return slots[handed % ring].has_value() || finished != reported; });
      finishedNow = finished;
      result.swap(slots[handed % ring]);
    }
    if (progress && finishedNow != reported) progress(finishedNow, total);
    reported = finishedNow;
    if (!result) continue;
    // `done` is called outside the lock, so workers go on meanwhile.
    done(handed, *result);
    {
      std::lock_guard lock(mutex);
      ++handed;
    }
    // Handing a case on makes room in the ring for the workers. With no cases the loop never runs,
    // the workers return at once, and the jthreads join when the function ends.
    changed.notify_all();
  }
}

std::vector<DateSerial> SweepDates(DateSerial from, DateSerial to, int step) {
  step = std::max(1, step);
  const MonthDay first = MonthDayOf(from), last = MonthDayOf(to);
  // Day-of-year differences wrap through 365. From 1 Nov (305) to 31 Jan (31), the span is (31 -
  // 305 + 365) % 365 = 91 days, so step 10 gives 10 dates. Equal days give one date.
  const int span =
      (DayOfYear(last.month, last.day) - DayOfYear(first.month, first.day) + 365) % 365;
  std::vector<DateSerial> dates;
  for (int n = 0; n <= span; n += step) dates.push_back(AddCalendarDays(from, n));
  return dates;
}

size_t LeastWaterIndex(const std::vector<BatchResult>& results) {
  bool schedule = false;
  // Gross irrigation is used as soon as any case that ran gives it, and cases without it are then
  // skipped. For example, gross values {missing, 120, 95} pick index 2. The strict < keeps the
  // first of equal ones.
  for (const BatchResult& r : results) schedule |= r.ok && r.grossIrrigation != MissingReal;
  auto water = [&](const BatchResult& r) { return schedule ? r.grossIrrigation : r.irrReq; };
  size_t best = results.size();
  for (size_t i = 0; i < results.size(); ++i) {
    if (!results[i].ok || water(results[i]) == MissingReal) continue;
    if (best == results.size() || water(results[i]) < water(results[best])) best = i;
  }
  return best;
}

}  // namespace vsk
