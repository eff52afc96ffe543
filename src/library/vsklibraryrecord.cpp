// Searching the library and turning its entries into crop and soil records and files.
#include <algorithm>
#include <cctype>

#include "core/vskdatafile.h"
#include "crop/vskcropsoilcalc.h"
#include "library/vsklibrary.h"

namespace vsk {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A month written in full or in part ("april", "sept") becomes the three letters the tables
// use ("apr", "sep"); other words stay as they are.
std::string SearchWord(const std::string& word) {
  static constexpr const char* kMonths[] = {"january",   "february", "march",    "april",
                                            "may",       "june",     "july",     "august",
                                            "september", "october",  "november", "december"};
  const std::string w = Lower(word);
  if (w.size() >= 3)
    for (const char* month : kMonths)
      if (std::string_view(month).substr(0, w.size()) == w) return w.substr(0, 3);
  return w;
}

bool HoldsEveryWord(const std::string& text, const std::vector<std::string>& words) {
  const std::string haystack = Lower(text);
  return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
    return haystack.find(SearchWord(word)) != std::string::npos;
  });
}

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
  dryCrop = !e.rice;
  if (e.rice) {
    // Directly sown rice without land preparation: the nursery and land-preparation values
    // stay empty for the user to add.
    c.DirectSowing = true;
    c.KcDry[1] = e.kcDry[0];
    c.KcDry[3] = e.kcDry[1];
    c.KcDry[4] = e.kcDry[2];
  }
  return c;
}

TSoilRecord SoilRecordOf(const LibrarySoil& e) {
  TSoilRecord s;
  s.SoilName = e.soil;
  s.TotalAvailMoisture = e.totalAvailMoisture;
  s.MaxInfiltration = e.maxInfiltration;
  s.MaxRootDepth = e.maxRootDepth;
  s.InitialDepletion = e.initialDepletion;
  return s;
}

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
  return out;
}

std::vector<std::string> MissingSoilFields(const LibrarySoil& e) {
  std::vector<std::string> out;
  Want(e.totalAvailMoisture == MissingReal, "total_available_moisture_mm_per_m", out);
  Want(e.maxInfiltration == MissingInt, "max_infiltration_mm_per_day", out);
  Want(e.maxRootDepth == MissingInt, "max_root_depth_cm", out);
  Want(e.initialDepletion == MissingInt, "initial_depletion_percent", out);
  return out;
}

bool WriteLibraryCropFile(const LibraryCrop& entry, const std::string& path) {
  bool dry = true;
  const TCropRecord crop = CropRecordOf(entry, dry);
  return WriteFileAtomic(path, CropFileText(crop, dry));
}

bool WriteLibrarySoilFile(const LibrarySoil& entry, const std::string& path) {
  return WriteFileAtomic(path, SoilFileText(SoilRecordOf(entry)));
}

}  // namespace vsk
