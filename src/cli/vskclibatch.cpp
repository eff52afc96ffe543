// veskaro-cli batch MANIFEST: every case of a manifest on all cores, one row of results per
// case in manifest order, written as soon as it is known.
#include "cli/vskclibatch.h"

#include <cmath>
#include <cstdio>
#include <thread>

#include "batch/vskbatch.h"
#include "cli/vskcliargs.h"
#include "cli/vskcliui.h"
#include "cli/vskjson.h"
#include "core/vskdatafile.h"

namespace vsk::cli {

namespace {

// Options of the batch command: the manifest path, the row format, the worker count and whether to
// hide the progress bar.
struct BatchArgs {
  std::string manifest;
  Format format = Format::Csv;
  int jobs = 0;  // 0: one per core
  bool quiet = false;
};

// Header names, in the same order as the cells of CsvRow and the keys of JsonRow.
constexpr const char* kColumns[] = {
    "name",        "status", "irr_req", "net_irrigation", "gross_irrigation", "yield_reduction",
    "scheme_peak", "error"};

// Gives empty text for a missing or non-finite value, so that CSV cell is left blank.
std::string Number(double value) {
  if (value == MissingReal || !std::isfinite(value)) return {};
  return ShortestReal(value);
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles each quote
// inside it: a"b,c becomes "a""b,c".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// One CSV line of eight cells. The error cell is empty for a case that ran; otherwise it holds the
// error passed through OneLine.
std::string CsvRow(const std::string& name, const BatchResult& r) {
  const std::string cells[] = {name,
                               r.ok ? "ok" : "error",
                               Number(r.irrReq),
                               Number(r.netIrrigation),
                               Number(r.grossIrrigation),
                               Number(r.yieldReduction),
                               Number(r.schemePeak),
                               r.ok ? std::string() : OneLine(r.error)};
  std::string line;
  for (size_t i = 0; i < std::size(cells); ++i) {
    if (i > 0) line += ',';
    line += CsvField(cells[i]);
  }
  return line + "\n";
}

// One JSON object per case with the same fields as the CSV columns; error is null when the case
// ran.
std::string JsonRow(const std::string& name, const BatchResult& r) {
  JsonWriter json;
  json.BeginObject().Key("name").String(name).Key("status").String(r.ok ? "ok" : "error");
  const std::pair<const char*, double> values[] = {{"irr_req", r.irrReq},
                                                   {"net_irrigation", r.netIrrigation},
                                                   {"gross_irrigation", r.grossIrrigation},
                                                   {"yield_reduction", r.yieldReduction},
                                                   {"scheme_peak", r.schemePeak}};
  for (const auto& [key, value] : values) json.Key(key).Real(value);
  json.Key("error");
  if (r.ok)
    json.Null();
  else
    json.String(OneLine(r.error));
  json.EndObject();
  return json.Text();
}

// The command line after "batch"; false with `error` for a wrong one.
bool ParseBatchArgs(const std::vector<std::string>& args, const Texts& texts, BatchArgs& b,
                    std::string& error) {
  auto say = [&](Msg id, std::initializer_list<std::string_view> values) {
    error = FormatText(texts(id), values);
    return false;
  };
  // Starts at 1 to skip "batch". The first word without "--" is the manifest and a second such
  // word is extra. --quiet takes no value; only --format and --jobs take one, and each may be
  // given once.
  bool formatGiven = false, jobsGiven = false;
  for (size_t i = 1; i < args.size(); ++i) {
    std::string name = args[i], value;
    if (name == "--quiet") {
      b.quiet = true;
      continue;
    }
    if (name.rfind("--", 0) != 0) {
      if (!b.manifest.empty()) return say(Msg::CliExtraArgument, {name});
      b.manifest = name;
      continue;
    }
    const size_t eq = name.find('=');
    const bool inline_ = eq != std::string::npos;
    if (inline_) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (name != "--format" && name != "--jobs") return say(Msg::CliUnknownOption, {name});
    if (!inline_) {
      if (i + 1 >= args.size()) return say(Msg::CliMissingValue, {name});
      value = args[++i];
    }
    bool& given = name == "--format" ? formatGiven : jobsGiven;
    if (given) return say(Msg::CliRepeatedOption, {name});
    given = true;
    // "text" is accepted and gives the same CSV rows as "csv". --jobs must be a whole number from
    // 1 to 1024.
    if (name == "--format") {
      if (value == "csv" || value == "text")
        b.format = Format::Csv;
      else if (value == "json")
        b.format = Format::Json;
      else
        return say(Msg::CliBadFormat, {value});
    } else if (!ParseInt(value, b.jobs) || b.jobs < 1 || b.jobs > 1024) {
      return say(Msg::CliBadJobs, {value});
    }
  }
  if (b.manifest.empty()) return say(Msg::CliNeedsFile, {"batch"});
  return true;
}

// Options of the sweep command: `base` is the case copied for every planting date, and from and to
// are the first and last dates as given.
struct SweepArgs {
  BatchCase base;
  std::string from, to;
  int step = 1;
  Format format = Format::Csv;
  int jobs = 0;
  bool quiet = false;
};

// The command line after "sweep"; false with `error` for a wrong one.
bool ParseSweepArgs(const std::vector<std::string>& args, const Texts& texts, SweepArgs& w,
                    std::string& error) {
  auto say = [&](Msg id, std::initializer_list<std::string_view> values) {
    error = FormatText(texts(id), values);
    return false;
  };
  // targets and names pair up by position, so both lists must keep the same order. --step,
  // --format and --jobs are held as text here and checked after the loop.
  std::string* const targets[] = {&w.base.session, &w.base.climate, &w.base.rain,
                                  &w.base.crop,    &w.base.soil,    &w.base.settings,
                                  &w.base.events,  &w.from,         &w.to};
  const char* const names[] = {"--session",  "--climate", "--rain", "--crop", "--soil",
                               "--settings", "--events",  "--from", "--to"};
  std::string step, format, jobs;
  for (size_t i = 1; i < args.size(); ++i) {
    std::string name = args[i], value;
    if (name == "--quiet") {
      w.quiet = true;
      continue;
    }
    if (name.rfind("--", 0) != 0) return say(Msg::CliExtraArgument, {name});
    const size_t eq = name.find('=');
    const bool inlineValue = eq != std::string::npos;
    if (inlineValue) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    std::string* target = name == "--step"     ? &step
                          : name == "--format" ? &format
                          : name == "--jobs"   ? &jobs
                                               : nullptr;
    for (size_t k = 0; k < std::size(names); ++k)
      if (name == names[k]) target = targets[k];
    if (!target) return say(Msg::CliUnknownOption, {name});
    if (!inlineValue) {
      if (i + 1 >= args.size()) return say(Msg::CliMissingValue, {name});
      value = args[++i];
    }
    // An option counts as given once its text is no longer empty, which is how a repeat is
    // detected.
    if (!target->empty()) return say(Msg::CliRepeatedOption, {name});
    *target = value;
  }
  // As for batch, text gives CSV. --step must be from 1 to 365 and defaults to 1; --jobs must be
  // from 1 to 1024.
  if (!format.empty() && format != "csv" && format != "text" && format != "json")
    return say(Msg::CliBadFormat, {format});
  w.format = format == "json" ? Format::Json : Format::Csv;
  if (!step.empty() && (!ParseInt(step, w.step) || w.step < 1 || w.step > 365))
    return say(Msg::CliBadStep, {step});
  if (!jobs.empty() && (!ParseInt(jobs, w.jobs) || w.jobs < 1 || w.jobs > 1024))
    return say(Msg::CliBadJobs, {jobs});
  // Both dates are required and must parse as a day and month. Here they are only checked; they
  // are parsed again when the cases are built.
  for (const auto& [date, name] : {std::pair{&w.from, "--from"}, std::pair{&w.to, "--to"}}) {
    if (date->empty()) return say(Msg::CliMissingOption, {"sweep", name});
    if (!ParseDayMonth(*date)) return say(Msg::CliBadPlanting, {*date});
  }
  // A session rules out the data files. Without one, climate, rain and crop are required, while
  // soil, settings and events stay optional.
  const BatchCase& b = w.base;
  const bool files = !b.climate.empty() || !b.rain.empty() || !b.crop.empty() || !b.soil.empty();
  if (!b.session.empty() && files) return say(Msg::CliSessionConflict, {});
  if (b.session.empty())
    for (const auto& [given, name] :
         {std::pair{!b.climate.empty(), "--climate"}, std::pair{!b.rain.empty(), "--rain"},
          std::pair{!b.crop.empty(), "--crop"}})
      if (!given) return say(Msg::CliMissingOption, {"sweep", name});
  return true;
}

// A count from --jobs is used as it is. Otherwise there is one worker per hardware thread, and at
// least one when the thread count reads 0.
int Workers(int asked) {
  return asked > 0 ? asked : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// "[#####-----]  523/1000" on one line of a terminal, redrawn in place.
std::string ProgressBar(size_t finished, size_t total) {
  // The bar is 30 characters wide: 523 of 1000 gives 523*30/1000 = 15 '#' and 15 '-'. A total of 0
  // draws a full bar. The leading carriage return sends the cursor back, so each call overwrites
  // the last one.
  constexpr size_t kWidth = 30;
  const size_t filled = total == 0 ? kWidth : finished * kWidth / total;
  return "\r[" + std::string(filled, '#') + std::string(kWidth - filled, '-') + "] " +
         std::to_string(finished) + "/" + std::to_string(total);
}

}  // namespace

// Parses the options, reads the whole manifest and writes the header, or the opening of the JSON
// object, before any case runs. RunBatch then calls back once per finished case with its manifest
// index. A wrong command line prints the message and the usage text; a manifest that cannot be
// read prints only the error.
int RunBatchCommand(const std::vector<std::string>& args, const CliSink& out, const CliSink& err,
                    bool errIsTerminal) {
  Texts texts;
  BatchArgs b;
  std::string error;
  if (!ParseBatchArgs(args, texts, b, error)) {
    err("veskaro-cli: " + error + "\n" + std::string(texts(Msg::CliUsage)) + "\n");
    return kExitUsage;
  }
  std::vector<BatchCase> cases;
  if (!ReadBatchManifest(b.manifest, cases, error, texts)) {
    err("error: " + error + "\n");
    return kExitDataError;
  }
  const int jobs = Workers(b.jobs);
  const bool json = b.format == Format::Json;
  if (json) {
    out("{\"cases\": [");
  } else {
    std::string header;
    for (const char* c : kColumns) header += std::string(header.empty() ? "" : ",") + c;
    out(header + "\n");
  }
  bool anyFailed = false;
  const bool bar = errIsTerminal && !b.quiet;
  RunBatch(
      cases, jobs,
      [&](size_t index, const BatchResult& r) {
        // Rows are written from the callback as they arrive. A failed case makes the exit code 1
        // but does not stop the others.
        anyFailed |= !r.ok;
        const std::string& name = cases[index].name;
        // Row 0 gets no leading comma and every later row gets one, which matches the manifest
        // order in which rows arrive.
        out(json ? std::string(index > 0 ? ",\n  " : "\n  ") + JsonRow(name, r) : CsvRow(name, r));
      },
      [&](size_t finished, size_t total) {
        // The bar is drawn only when standard error is a terminal and --quiet was not given.
        if (bar) err(ProgressBar(finished, total));
      });
  // Ends the bar's line so that later text on standard error starts on a new line.
  if (bar) err("\n");
  // With no cases the array closes right after its opening bracket, giving {"cases": []}.
  if (json) out(cases.empty() ? "]}\n" : "\n]}\n");
  return anyFailed ? kExitDataError : kExitDone;
}

// Unlike batch, a sweep builds its own cases, one per date. It keeps the results in memory and
// writes all rows only after every case has run, because the least-water mark depends on every
// result.
int RunSweepCommand(const std::vector<std::string>& args, const CliSink& out, const CliSink& err,
                    bool errIsTerminal) {
  Texts texts;
  SweepArgs w;
  std::string error;
  if (!ParseSweepArgs(args, texts, w, error)) {
    err("veskaro-cli: " + error + "\n" + std::string(texts(Msg::CliUsage)) + "\n");
    return kExitUsage;
  }
  std::vector<BatchCase> cases;
  // ParseSweepArgs has already checked the dates, so both optionals hold a value here. Each case
  // copies the base and takes the date, formatted as day and month, as both its name and its
  // planting.
  for (DateSerial date : SweepDates(*ParseDayMonth(w.from), *ParseDayMonth(w.to), w.step)) {
    BatchCase c = w.base;
    c.name = c.planting = FormatDayMonth(date);
    cases.push_back(std::move(c));
  }
  // Sized in advance so that each callback writes only its own slot, by index.
  std::vector<BatchResult> results(cases.size());
  const bool bar = errIsTerminal && !w.quiet;
  RunBatch(
      cases, Workers(w.jobs), [&](size_t i, const BatchResult& r) { results[i] = r; },
      [&](size_t finished, size_t total) {
        if (bar) err(ProgressBar(finished, total));
      });
  if (bar) err("\n");
  // An index past the last case marks no date: JSON then writes null for least, and no CSV row
  // gets "yes".
  const size_t least = LeastWaterIndex(results);
  bool anyFailed = false;
  if (w.format == Format::Json) {
    JsonWriter json;
    json.BeginObject().Key("dates").BeginArray();
    for (size_t i = 0; i < cases.size(); ++i) {
      const BatchResult& r = results[i];
      anyFailed |= !r.ok;
      json.BeginObject().Key("planting").String(cases[i].planting);
      json.Key("status").String(r.ok ? "ok" : "error");
      json.Key("irr_req").Real(r.irrReq).Key("net_irrigation").Real(r.netIrrigation);
      json.Key("gross_irrigation").Real(r.grossIrrigation);
      json.Key("yield_reduction").Real(r.yieldReduction).Key("least").Bool(i == least);
      json.Key("error");
      if (r.ok)
        json.Null();
      else
        json.String(OneLine(r.error));
      json.EndObject();
    }
    json.EndArray().Key("least");
    if (least < cases.size())
      json.String(cases[least].planting);
    else
      json.Null();
    json.EndObject();
    out(json.Text() + "\n");
  } else {
    // The planting cell is written unquoted; only the error goes through CsvField.
    std::string text =
        "planting,status,irr_req,net_irrigation,gross_irrigation,yield_reduction,least,error\n";
    for (size_t i = 0; i < cases.size(); ++i) {
      const BatchResult& r = results[i];
      anyFailed |= !r.ok;
      text += cases[i].planting + "," + (r.ok ? "ok," : "error,") + Number(r.irrReq) + "," +
              Number(r.netIrrigation) + "," + Number(r.grossIrrigation) + "," +
              Number(r.yieldReduction) + "," + (i == least ? "yes," : ",") +
              CsvField(r.ok ? std::string() : OneLine(r.error)) + "\n";
    }
    out(text);
  }
  return anyFailed ? kExitDataError : kExitDone;
}

}  // namespace vsk::cli
