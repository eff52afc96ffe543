/*
 * Serves the command line's library commands and loads library entries into a workspace.
 * ReadLibraryReporting reads the library from LibraryFolders and turns each problem recorded while
 * reading into a warning on the workspace's Ui. Every other public function here starts from that
 * call. RunLibraryCommand either lists the entries that match the words as text, CSV or JSON, or
 * writes one entry to a file, and returns the standard-output text, the exit code and the Ui's
 * messages for standard error. LoadLibraryCrop and LoadLibrarySoil replace the session crop or
 * soil with the entry's record and mark it as edited by the user.
 */
#include "cli/vskclilibrary.h"

#include "cli/vskclijson.h"
#include "cli/vskcliui.h"
#include "cli/vskjson.h"
#include "core/vskdatafile.h"
#include "crop/vskcropsoilcalc.h"

namespace vsk::cli {

namespace {

// The separator goes only between words, so an empty list gives "" and a single word comes back
// unchanged; {"a", "b"} with ", " gives "a, b".
std::string Joined(const std::vector<std::string>& words, const char* separator = " ") {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += separator;
    out += w;
  }
  return out;
}

// The values of an entry on a text line: "-" for a value left to the user.
std::string Values(std::initializer_list<double> values) {
  std::vector<std::string> texts;
  // {0.3, MissingReal} gives "0.30 -".
  for (double v : values) texts.push_back(v == MissingReal ? "-" : FormatC("%.2f", v));
  return Joined(texts);
}

// The four stage lengths as whole days, with "-" for MissingInt in the same way as Values.
std::string Days(const int (&days)[4]) {
  std::vector<std::string> texts;
  for (int d : days) texts.push_back(d == MissingInt ? "-" : std::to_string(d));
  return Joined(texts);
}

// One crop as an indented text block ending in a newline, so blocks can be concatenated directly.
// The dry Kc line appears only for rice, and the "to fill in" line only when MissingCropFields
// reports fields.
std::string CropText(const LibraryCrop& c) {
  std::string out = c.name + "\n";
  out += "  crop: " + c.crop + (c.rice ? " (rice)" : "") + "; region: " + c.region +
         "; planting: " + c.planting + "\n";
  out += "  stage days: " + Days(c.stageDays) + "; Kc: " + Values({c.kc[0], c.kc[1], c.kc[2]}) +
         "; height m: " + Values({c.heightM}) + "\n";
  out += "  root depth m: " + Values({c.rootDepthM[0], c.rootDepthM[1]}) +
         "; p: " + Values({c.depletion[0], c.depletion[1], c.depletion[2], c.depletion[3]}) +
         "; Ky: " + Values({c.ky[0], c.ky[1], c.ky[2], c.ky[3], c.ky[4]}) + "\n";
  if (c.rice) out += "  Kc dry: " + Values({c.kcDry[0], c.kcDry[1], c.kcDry[2]}) + "\n";
  const std::vector<std::string> missing = MissingCropFields(c);
  if (!missing.empty()) out += "  to fill in: " + Joined(missing) + "\n";
  return out + "  source: " + c.source + "\n";
}

// Total available moisture is shown with one decimal rather than Values' two; the integer fields
// are shown as whole numbers, or as "-" when they equal MissingInt.
std::string SoilText(const LibrarySoil& s) {
  auto integer = [](int v) { return v == MissingInt ? std::string("-") : std::to_string(v); };
  std::string out = s.name + "\n  soil: " + s.soil + "; theta FC: " + Values({s.thetaFc}) +
                    "; theta WP: " + Values({s.thetaWp}) + "\n";
  out += "  total available moisture mm/m: " +
         (s.totalAvailMoisture == MissingReal ? "-" : FormatC("%.1f", s.totalAvailMoisture)) +
         "; max infiltration mm/day: " + integer(s.maxInfiltration) +
         "; max root depth cm: " + integer(s.maxRootDepth) +
         "; initial depletion %: " + integer(s.initialDepletion) + "\n";
  const std::vector<std::string> missing = MissingSoilFields(s);
  if (!missing.empty()) out += "  to fill in: " + Joined(missing) + "\n";
  return out + "  source: " + s.source + "\n";
}

// Each element goes through JsonWriter::Real, so a MissingReal inside the array becomes null.
void Reals(JsonWriter& json, const char* key, std::initializer_list<double> values) {
  json.Key(key).BeginArray();
  for (double v : values) json.Real(v);
  json.EndArray();
}

void Strings(JsonWriter& json, const char* key, const std::vector<std::string>& values) {
  json.Key(key).BeginArray();
  for (const std::string& v : values) json.String(v);
  json.EndArray();
}

// One crop as a JSON object; the keys are written in this fixed order.
void CropJson(JsonWriter& json, const LibraryCrop& c) {
  json.BeginObject();
  json.Key("name").String(c.name).Key("crop").String(c.crop).Key("region").String(c.region);
  json.Key("planting").String(c.planting).Key("planting_month");
  // A planting month of 0 is written as null; any other value is written as a number.
  if (c.plantingMonth)
    json.Count(c.plantingMonth);
  else
    json.Null();
  json.Key("stage_days").BeginArray();
  for (int d : c.stageDays) json.Int(d);
  json.EndArray();
  Reals(json, "kc", {c.kc[0], c.kc[1], c.kc[2]});
  json.Key("height_m").Real(c.heightM);
  Reals(json, "root_depth_m", {c.rootDepthM[0], c.rootDepthM[1]});
  Reals(json, "depletion", {c.depletion[0], c.depletion[1], c.depletion[2], c.depletion[3]});
  Reals(json, "ky", {c.ky[0], c.ky[1], c.ky[2], c.ky[3], c.ky[4]});
  json.Key("rice").Bool(c.rice);
  // kc_dry is written for every crop, while the rice-only keys below appear only when c.rice is
  // set.
  Reals(json, "kc_dry", {c.kcDry[0], c.kcDry[1], c.kcDry[2]});
  if (c.rice) {
    json.Key("direct_sowing").Bool(c.directSowing);
    json.Key("nursery_days").Int(c.nurseryDays);
    json.Key("land_preparation_days").Int(c.landPrepDays);
    json.Key("puddling_days").Int(c.puddlingDays);
    Reals(json, "kc_nursery_land_preparation", {c.kcNursery, c.kcLandPrep});
    Reals(json, "kc_dry_nursery_land_preparation", {c.kcDryNursery, c.kcDryLandPrep});
    json.Key("puddle_depth_m").Real(c.puddleDepthM);
    json.Key("depletion_nursery").Real(c.depletionNursery);
    json.Key("nursery_area_percent").Int(c.nurseryAreaPercent);
  }
  // The missing list is computed from the same entry whose fields were just written.
  Strings(json, "missing", MissingCropFields(c));
  json.Key("source").String(c.source).Key("file").String(c.file);
  json.EndObject();
}

void SoilJson(JsonWriter& json, const LibrarySoil& s) {
  json.BeginObject();
  json.Key("name").String(s.name).Key("soil").String(s.soil);
  json.Key("theta_fc").Real(s.thetaFc).Key("theta_wp").Real(s.thetaWp);
  json.Key("total_available_moisture_mm_per_m").Real(s.totalAvailMoisture);
  json.Key("max_infiltration_mm_per_day").Int(s.maxInfiltration);
  json.Key("max_root_depth_cm").Int(s.maxRootDepth);
  json.Key("initial_depletion_percent").Int(s.initialDepletion);
  json.Key("max_water_depth_mm").Int(s.maxWaterDepth);
  json.Key("drainable_porosity_percent").Int(s.drainablePorosity);
  json.Key("crack_depletion").Real(s.crackDepletion);
  json.Key("water_at_planting").Int(s.waterAtPlanting);
  json.Key("water_type").Count(s.waterType);
  Strings(json, "missing", MissingSoilFields(s));
  json.Key("source").String(s.source).Key("file").String(s.file);
  json.EndObject();
}

// `library crops|soils [WORDS]`: the entries that hold every word, in the chosen format.
std::string ListText(const CliArgs& a, const Library& lib, const CliUi& ui) {
  // Any libraryWhat other than "crops" lists soils.
  const bool crops = a.libraryWhat == "crops";
  // Both lists are searched whichever kind is asked for; only one of them is used below.
  const auto cropList = SearchCrops(lib, a.words);
  const auto soilList = SearchSoils(lib, a.words);
  switch (a.format) {
    case Format::Csv:
      return crops ? LibraryCropsCsv(cropList) : LibrarySoilsCsv(soilList);
    case Format::Json: {
      JsonWriter json;
      // The JSON output is one object holding the array of entries followed by the Ui's messages
      // so far, which include the warnings raised while the library was read.
      json.BeginObject().Key(crops ? "crops" : "soils").BeginArray();
      if (crops)
        for (const LibraryCrop* c : cropList) CropJson(json, *c);
      else
        for (const LibrarySoil* s : soilList) SoilJson(json, *s);
      json.EndArray();
      WriteMessages(json, ui.Messages());
      json.EndObject();
      return json.Text() + "\n";
    }
    // Text output leaves the switch and builds its blocks below; with no matching entry the result
    // is empty.
    case Format::Text:
      break;
  }
  std::string out;
  if (crops)
    for (const LibraryCrop* c : cropList) out += CropText(*c);
  else
    for (const LibrarySoil* s : soilList) out += SoilText(*s);
  return out;
}

// `library write ENTRY FILE`: the crop or soil file of the entry.
bool WriteEntry(Workspace& ws, const Library& lib, const std::string& name,
                const std::string& path) {
  // The name is looked up as a crop first; soils are searched only when no crop matches, so a name
  // shared by a crop and a soil writes the crop.
  const LibraryCrop* crop = FindCrop(lib, name);
  const LibrarySoil* soil = crop ? nullptr : FindSoil(lib, name);
  if (!crop && !soil) {
    ws.ui.error(FormatText(ws.texts(Msg::LibraryNoEntry), {name}));
    return false;
  }
  const std::vector<std::string> missing =
      crop ? MissingCropFields(*crop) : MissingSoilFields(*soil);
  // An incomplete entry is still written, with a warning that lists the missing fields separated
  // by ", ".
  if (!missing.empty())
    ws.ui.warning(FormatText(ws.texts(Msg::LibraryEntryIncomplete), {name, Joined(missing, ", ")}));
  // Success returns with no message; only a failed write reports the path as an error.
  if (crop ? WriteLibraryCropFile(*crop, path) : WriteLibrarySoilFile(*soil, path)) return true;
  ws.ui.error(FormatText(ws.texts(Msg::CropSoilWriteError), {path}));
  return false;
}

}  // namespace

// The library is returned even when problems were found; the skipped files and entries are only
// reported.
Library ReadLibraryReporting(Workspace& ws) {
  Library lib = ReadLibrary(LibraryFolders());
  for (const LibraryProblem& p : lib.problems) {
    if (p.wholeFile) {
      const std::string where = p.line ? "line " + std::to_string(p.line) + ": " : std::string();
      ws.ui.warning(FormatText(ws.texts(Msg::LibraryFileSkipped), {p.file, where + p.reason}));
    } else {
      // An entry-level problem passes file, line and reason as three separate arguments to the
      // message text.
      ws.ui.warning(FormatText(ws.texts(Msg::LibraryEntrySkipped),
                               {p.file, std::to_string(p.line), p.reason}));
    }
  }
  return lib;
}

// The library is read again on each call, so its warnings are shown again each time.
bool LoadLibraryCrop(Workspace& ws, std::string_view name) {
  const Library lib = ReadLibraryReporting(ws);
  const LibraryCrop* entry = FindCrop(lib, name);
  if (!entry) {
    ws.ui.error(FormatText(ws.texts(Msg::LibraryNoEntry), {name}));
    return false;
  }
  const std::vector<std::string> missing = MissingCropFields(*entry);
  if (!missing.empty())
    ws.ui.warning(FormatText(ws.texts(Msg::LibraryEntryIncomplete), {name, Joined(missing, ", ")}));
  ResetCrop(ws);
  // CropRecordOf may change this flag; its result becomes the session's CropIsDry.
  bool dry = true;
  ws.crop = CropRecordOf(*entry, dry);
  ws.session.CropIsDry = dry;
  ws.session.UserEdited(DataKind::Crop);
  return true;
}

bool LoadLibrarySoil(Workspace& ws, std::string_view name) {
  const Library lib = ReadLibraryReporting(ws);
  const LibrarySoil* entry = FindSoil(lib, name);
  if (!entry) {
    ws.ui.error(FormatText(ws.texts(Msg::LibraryNoEntry), {name}));
    return false;
  }
  const std::vector<std::string> missing = MissingSoilFields(*entry);
  if (!missing.empty())
    ws.ui.warning(FormatText(ws.texts(Msg::LibraryEntryIncomplete), {name, Joined(missing, ", ")}));
  ResetSoil(ws);
  ws.soil = SoilRecordOf(*entry);
  ws.session.UserEdited(DataKind::Soil);
  return true;
}

// The Ui lives only for this call; its collected messages become result.err at the end and, in
// JSON format, also go into result.out.
CliOutput RunLibraryCommand(const CliArgs& a) {
  CliUi ui;
  Workspace ws(ui);
  const Library lib = ReadLibraryReporting(ws);
  CliOutput result;
  if (a.libraryWhat == "write") {
    // words[0] is the entry name and words[1] the file path, so at least two words must be present
    // here.
    if (!WriteEntry(ws, lib, a.words[0], a.words[1])) {
      // In text format a failure writes nothing to standard output; the error reaches only
      // standard error.
      result.exitCode = kExitDataError;
      if (a.format == Format::Json) result.out = ErrorJson(ui.LastError(), ui.Messages()) + "\n";
    } else if (a.format == Format::Json) {
      JsonWriter json;
      json.BeginObject().Key("entry").String(a.words[0]).Key("file").String(a.words[1]);
      WriteMessages(json, ui.Messages());
      json.EndObject();
      result.out = json.Text() + "\n";
    }
  } else {
    result.out = ListText(a, lib, ui);
  }
  // Standard error is filled for every format, JSON included.
  result.err = ui.StandardErrorText();
  return result;
}

}  // namespace vsk::cli
