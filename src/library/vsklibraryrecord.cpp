// Searching the library and turning its entries into crop and soil records and files.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/vskdatafile.h"
#include "crop/vskcropsoilcalc.h"
#include "library/vsklibrary.h"

namespace vsk {

namespace {

// The cast to unsigned char keeps std::tolower defined for bytes above 127.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A month written in full or in part ("april", "sept") becomes the three letters the tables
// use ("apr", "sep"); other words stay as they are.
std::string SearchWord(const std::string& word) {
  // A word of three letters or more that begins a month name is cut to that month's first three
  // letters: "Sept" gives "sep", "marc" gives "mar". Shorter words such as "ma", and words that
  // run past a month name such as "aprils", stay as lowercased.
  static constexpr const char* kMonths[] = {"january",   "february", "march",    "april",
                                            "may",       "june",     "july",     "august",
                                            "september", "october",  "november", "december"};
  const std::string w = Lower(word);
  if (w.size() >= 3)
    for (const char* month : kMonths)
      if (std::string_view(month).substr(0, w.size()) == w) return w.substr(0, 3);
  return w;
}

// Words match as substrings of the lowercased text, not as whole words, so "corn" also finds
// "popcorn". With no words, all_of is true and every entry passes; an empty word matches any text.
bool HoldsEveryWord(const std::string& text, const std::vector<std::string>& words) {
  const std::string haystack = Lower(text);
  return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
    return haystack.find(SearchWord(word)) != std::string::npos;
  });
}

// Appends the column name only when its value is missing, keeping the columns in the order of the
// calls.
void Want(bool missing, const char* column, std::vector<std::string>& out) {
  if (missing) out.emplace_back(column);
}

}  // namespace

std::vector<const LibraryCrop*> SearchCrops(const Library& library,
                                            const std::vector<std::string>& words) {
  std::vector<const LibraryCrop*> found;
  for (const LibraryCrop& c : library.crops)
    if (HoldsEveryWord(c.name + " " + c.crop + " " + c.region + " " + c.planting, words))
      found.push_back(&c);
  return found;
}

std::vector<const LibrarySoil*> SearchSoils(const Library& library,
                                            const std::vector<std::string>& words) {
  std::vector<const LibrarySoil*> found;
  for (const LibrarySoil& s : library.soils)
    if (HoldsEveryWord(s.name + " " + s.soil, words)) found.push_back(&s);
  return found;
}

// The first entry whose name matches exactly, case included; nullptr when there is none.
const LibraryCrop* FindCrop(const Library& library, std::string_view name) {
  for (const LibraryCrop& c : library.crops)
    if (c.name == name) return &c;
  return nullptr;
}

const LibrarySoil* FindSoil(const Library& library, std::string_view name) {
  for (const LibrarySoil& s : library.soils)
    if (s.name == name) return &s;
  return nullptr;
}

// The record's arrays are used from index 1: stages 1 to 4 take ini, dev, mid and late; Kc 1, 3
// and 4 take ini, mid and end, leaving Kc[2] as constructed; root depths go to 2 and 3.
TCropRecord CropRecordOf(const LibraryCrop& e, bool& dryCrop) {
  TCropRecord c;
  c.CropName = e.crop;
  for (int i = 0; i < 4; ++i) c.StageLength[i + 1] = e.stageDays[i];
  c.Kc[1] = e.kc[0];
  c.Kc[3] = e.kc[1];
  c.Kc[4] = e.kc[2];
  c.CropHeight = e.heightM;
  c.RootDepth[2] = e.rootDepthM[0];
  c.RootDepth[3] = e.rootDepthM[1];
  // The development-stage p is never stored: the calculations interpolate it.
  c.CritDepletion[1] = e.depletion[0];
  c.CritDepletion[3] = e.depletion[2];
  c.CritDepletion[4] = e.depletion[3];
  for (int i = 0; i < 5; ++i) c.YieldResponse[i + 1] = e.ky[i];
  // dryCrop is set for every entry, but the rice fields are copied only for a rice entry; stages
  // 5, 6 and 7 then hold the nursery, land preparation and puddling days, and Kc 5 and 6 their
  // crop coefficients.
  dryCrop = !e.rice;
  if (e.rice) {
    c.DirectSowing = e.directSowing;
    c.KcDry[1] = e.kcDry[0];
    c.KcDry[3] = e.kcDry[1];
    c.KcDry[4] = e.kcDry[2];
    c.StageLength[5] = e.nurseryDays;
    c.StageLength[6] = e.landPrepDays;
    c.StageLength[7] = e.puddlingDays;
    c.Kc[5] = e.kcNursery;
    c.Kc[6] = e.kcLandPrep;
    c.KcDry[5] = e.kcDryNursery;
    c.KcDry[6] = e.kcDryLandPrep;
    c.PuddleDepth = e.puddleDepthM;
    c.CritDepletion[5] = e.depletionNursery;
    c.NurseryArea = e.nurseryAreaPercent;
  }
  return c;
}

// The inverse of CropRecordOf over the same indexes. Trailing spaces of the record's crop name are
// removed so the library field holds none.
LibraryCrop LibraryCropOf(const TCropRecord& c, bool dryCrop, const std::string& name) {
  LibraryCrop e;
  e.name = name;
  e.crop = c.CropName;
  while (!e.crop.empty() && e.crop.back() == ' ') e.crop.pop_back();
  for (int i = 0; i < 4; ++i) e.stageDays[i] = c.StageLength[i + 1];
  e.kc[0] = c.Kc[1];
  e.kc[1] = c.Kc[3];
  e.kc[2] = c.Kc[4];
  e.heightM = c.CropHeight;
  e.rootDepthM[0] = c.RootDepth[2];
  e.rootDepthM[1] = c.RootDepth[3];
  // p_dev is not taken from the record; below it becomes the mean of p_ini and p_mid (0.5 and 0.6
  // give 0.55) and stays missing when either is missing.
  e.depletion[0] = c.CritDepletion[1];
  e.depletion[2] = c.CritDepletion[3];
  e.depletion[3] = c.CritDepletion[4];
  // The development stage runs from the initial to the mid-season value.
  if (e.depletion[0] != MissingReal && e.depletion[2] != MissingReal)
    e.depletion[1] = (e.depletion[0] + e.depletion[2]) / 2;
  for (int i = 0; i < 5; ++i) e.ky[i] = c.YieldResponse[i + 1];
  // As in CropRecordOf, the rice values are copied only for rice, so an entry made from a dry crop
  // keeps them missing and their columns are written blank.
  e.rice = !dryCrop;
  if (e.rice) {
    e.directSowing = c.DirectSowing;
    e.kcDry[0] = c.KcDry[1];
    e.kcDry[1] = c.KcDry[3];
    e.kcDry[2] = c.KcDry[4];
    e.nurseryDays = c.StageLength[5];
    e.landPrepDays = c.StageLength[6];
    e.puddlingDays = c.StageLength[7];
    e.kcNursery = c.Kc[5];
    e.kcLandPrep = c.Kc[6];
    e.kcDryNursery = c.KcDry[5];
    e.kcDryLandPrep = c.KcDry[6];
    e.puddleDepthM = c.PuddleDepth;
    e.depletionNursery = c.CritDepletion[5];
    e.nurseryAreaPercent = c.NurseryArea;
  }
  e.source = "user";
  return e;
}

// The record's water contents are not copied, so thetaFc and thetaWp stay missing and their
// columns are written blank.
LibrarySoil LibrarySoilOf(const TSoilRecord& s, const std::string& name) {
  LibrarySoil e;
  e.name = name;
  e.soil = s.SoilName;
  while (!e.soil.empty() && e.soil.back() == ' ') e.soil.pop_back();
  e.totalAvailMoisture = s.TotalAvailMoisture;
  e.maxInfiltration = s.MaxInfiltration;
  e.maxRootDepth = s.MaxRootDepth;
  e.initialDepletion = s.InitialDepletion;
  e.maxWaterDepth = s.MaxWaterDepth;
  e.drainablePorosity = s.DrainablePorosity;
  e.crackDepletion = s.CrackDepletion;
  e.waterAtPlanting = s.WaterAtPlanting;
  e.waterType = s.WaterType;
  e.source = "user";
  return e;
}

// Lowercases the title, keeps ASCII letters and digits and turns each run of other characters into
// one '-', dropping any at the start or end: "Maize (grain)" gives "maize-grain". A title with no
// letter or digit gives "entry".
std::string NewLibraryName(const Library& library, const std::string& title) {
  std::string base;
  for (char ch : Lower(title)) {
    const bool keep = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
    if (keep)
      base += ch;
    else if (!base.empty() && base.back() != '-')
      base += '-';
  }
  while (!base.empty() && base.back() == '-') base.pop_back();
  if (base.empty()) base = "entry";
  std::string name = base;
  // Crops and soils are both checked, so the name is free in either list; with "maize-grain" and
  // "maize-grain-2" taken the result is "maize-grain-3". Only this in-memory library is checked,
  // and AddToLibraryFolder still refuses a name the file holds.
  for (int n = 2; FindCrop(library, name) || FindSoil(library, name); ++n)
    name = base + "-" + std::to_string(n);
  return name;
}

TSoilRecord SoilRecordOf(const LibrarySoil& e) {
  TSoilRecord s;
  s.SoilName = e.soil;
  s.TotalAvailMoisture = e.totalAvailMoisture;
  s.MaxInfiltration = e.maxInfiltration;
  s.MaxRootDepth = e.maxRootDepth;
  s.InitialDepletion = e.initialDepletion;
  s.MaxWaterDepth = e.maxWaterDepth;
  s.DrainablePorosity = e.drainablePorosity;
  s.CrackDepletion = e.crackDepletion;
  s.WaterAtPlanting = e.waterAtPlanting;
  s.WaterType = e.waterType;
  return s;
}

// Lists the columns in the order of the calls. height_m and p_dev are never listed.
std::vector<std::string> MissingCropFields(const LibraryCrop& e) {
  std::vector<std::string> out;
  const char* stages[] = {"initial_days", "development_days", "mid_days", "late_days"};
  for (int i = 0; i < 4; ++i) Want(e.stageDays[i] == MissingInt, stages[i], out);
  Want(e.kc[0] == MissingReal, "kc_ini", out);
  Want(e.kc[1] == MissingReal, "kc_mid", out);
  Want(e.kc[2] == MissingReal, "kc_end", out);
  Want(e.rootDepthM[0] == MissingReal, "root_initial_m", out);
  Want(e.rootDepthM[1] == MissingReal, "root_max_m", out);
  Want(e.depletion[0] == MissingReal, "p_ini", out);
  Want(e.depletion[2] == MissingReal, "p_mid", out);
  Want(e.depletion[3] == MissingReal, "p_late", out);
  const char* ky[] = {"ky_ini", "ky_dev", "ky_mid", "ky_late", "ky_season"};
  for (int i = 0; i < 5; ++i) Want(e.ky[i] == MissingReal, ky[i], out);
  // Entries that are not rice need none of the rice columns.
  if (!e.rice) return out;
  // Transplanted rice needs its nursery; land preparation is given whole or not at all.
  if (!e.directSowing) {
    // kc_dry_land_preparation is also required for transplanted rice.
    Want(e.nurseryDays == MissingInt, "nursery_days", out);
    Want(e.kcNursery == MissingReal, "kc_nursery", out);
    Want(e.kcDryNursery == MissingReal, "kc_dry_nursery", out);
    Want(e.nurseryAreaPercent == MissingInt, "nursery_area_percent", out);
    Want(e.kcDryLandPrep == MissingReal, "kc_dry_land_preparation", out);
  }
  // Directly sown rice needs the three land-preparation columns only once kc_dry_land_preparation
  // is given; with it missing, no rice column is listed at all.
  if (!e.directSowing || e.kcDryLandPrep != MissingReal) {
    Want(e.landPrepDays == MissingInt, "land_preparation_days", out);
    Want(e.puddlingDays == MissingInt, "puddling_days", out);
    Want(e.kcLandPrep == MissingReal, "kc_land_preparation", out);
  }
  return out;
}

// Only these four soil columns are checked; the water contents and the rice values are never
// listed.
std::vector<std::string> MissingSoilFields(const LibrarySoil& e) {
  std::vector<std::string> out;
  Want(e.totalAvailMoisture == MissingReal, "total_available_moisture_mm_per_m", out);
  Want(e.maxInfiltration == MissingInt, "max_infiltration_mm_per_day", out);
  Want(e.maxRootDepth == MissingInt, "max_root_depth_cm", out);
  Want(e.initialDepletion == MissingInt, "initial_depletion_percent", out);
  return out;
}

namespace {

// The entries of a library file of `folder` with `entry` added, as the file's new text.
template <typename Entry, typename Add, typename Csv>
bool AddToFile(const std::string& folder, const char* fileName, const Entry& entry, Add add,
               Csv csv, std::vector<Entry> Library::*entries, std::string& error) {
  // A failure to make the folder is not reported here; it shows up as the read or write error
  // below.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = folder + "/" + fileName;
  Library library;
  // When the existence check itself fails it returns false, and the file is treated as absent.
  if (std::filesystem::exists(path, ec)) {
    std::string text;
    if (!ReadWholeFile(path, text)) {
      error = path + ": the file cannot be read";
      return false;
    }
    // The existing text is parsed into a fresh Library, so the name check below covers only this
    // one file. On failure the parser has appended its reason, so problems.back() exists.
    if (!add(text, path, library)) {
      const LibraryProblem& p = library.problems.back();
      error =
          path + (p.line ? ": line " + std::to_string(p.line) : std::string()) + ": " + p.reason;
      return false;
    }
  }
  // The pointers refer into `library`, which is not changed again, so they stay valid until the
  // write.
  std::vector<const Entry*> all;
  for (const Entry& e : library.*entries) {
    if (e.name == entry.name) {
      error = path + ": the name " + entry.name + " is taken already";
      return false;
    }
    all.push_back(&e);
  }
  // The new entry comes last. The file is rebuilt only from the parsed entries, so any other text
  // in it is not kept, and reals are rewritten with the rounding of the csv function.
  all.push_back(&entry);
  // On failure WriteFileAtomic leaves the previous file in place.
  if (!WriteFileAtomic(path, csv(all))) {
    error = path + ": the file cannot be written";
    return false;
  }
  return true;
}

}  // namespace

bool AddToLibraryFolder(const std::string& folder, const LibraryCrop& entry, std::string& error) {
  return AddToFile(folder, kLibraryCropFile, entry, AddLibraryCropText, LibraryCropsCsv,
                   &Library::crops, error);
}

bool AddToLibraryFolder(const std::string& folder, const LibrarySoil& entry, std::string& error) {
  return AddToFile(folder, kLibrarySoilFile, entry, AddLibrarySoilText, LibrarySoilsCsv,
                   &Library::soils, error);
}

bool WriteLibraryCropFile(const LibraryCrop& entry, const std::string& path) {
  // The starting value is overwritten, because CropRecordOf sets `dry` for every entry.
  bool dry = true;
  const TCropRecord crop = CropRecordOf(entry, dry);
  return WriteFileAtomic(path, CropFileText(crop, dry));
}

bool WriteLibrarySoilFile(const LibrarySoil& entry, const std::string& path) {
  return WriteFileAtomic(path, SoilFileText(SoilRecordOf(entry)));
}

}  // namespace vsk
