// The crop and soil library: entries built from the FAO-56 tables (shipped with the program)
// and the user's own entries, read from comma-separated text files at run time, searched by
// words and turned into crop or soil records. The file layout is described in
// data/library/README.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/vskcropdata.h"

namespace vsk {

// One crop of the library. Values that are not given hold MissingReal / MissingInt.
struct LibraryCrop {
  std::string name;       // unique key in the library
  std::string crop;       // the crop name, at most 18 characters
  std::string region;     // growing region
  std::string planting;   // planting month(s), as published
  int plantingMonth = 0;  // 1..12, the month proposed as planting date; 0 when none
  int stageDays[4] = {MissingInt, MissingInt, MissingInt, MissingInt};  // ini, dev, mid, late
  double kc[3] = {MissingReal, MissingReal, MissingReal};               // ini, mid, end
  double heightM = MissingReal;                                         // crop height, m
  double rootDepthM[2] = {MissingReal, MissingReal};                    // initial, maximum
  double depletion[4] = {MissingReal, MissingReal, MissingReal, MissingReal};  // p per stage
  double ky[5] = {MissingReal, MissingReal, MissingReal, MissingReal, MissingReal};
  bool rice = false;
  double kcDry[3] = {MissingReal, MissingReal, MissingReal};  // rice: ini, mid, end
  // Rice only: the nursery and land-preparation values of a crop file.
  bool directSowing = false;
  int nurseryDays = MissingInt, landPrepDays = MissingInt, puddlingDays = MissingInt;
  double kcNursery = MissingReal, kcLandPrep = MissingReal;
  double kcDryNursery = MissingReal, kcDryLandPrep = MissingReal;
  double puddleDepthM = MissingReal, depletionNursery = MissingReal;
  int nurseryAreaPercent = MissingInt;
  std::string source;
  std::string file;  // the library file the entry came from
};

// One soil of the library.
struct LibrarySoil {
  std::string name;                         // unique key in the library
  std::string soil;                         // the soil name, at most 20 characters
  double thetaFc = MissingReal;             // water content at field capacity, m3/m3
  double thetaWp = MissingReal;             // water content at wilting point, m3/m3
  double totalAvailMoisture = MissingReal;  // mm per m of soil
  int maxInfiltration = MissingInt;         // mm/day
  int maxRootDepth = MissingInt;            // cm
  int initialDepletion = MissingInt;        // % of the total available moisture
  // Rice values of a soil file.
  int maxWaterDepth = MissingInt;       // mm
  int drainablePorosity = MissingInt;   // %
  double crackDepletion = MissingReal;  // fraction
  int waterAtPlanting = MissingInt;     // in the unit of waterType
  int waterType = 1;                    // 1 mm WD, 2 % desat., 3 % depl.
  std::string source;
  std::string file;
};

// A library file that was skipped, or an entry skipped because its name was taken.
struct LibraryProblem {
  std::string file;
  int line = 0;           // 1-based; 0 for the file as a whole
  std::string reason;     // short English description
  bool wholeFile = true;  // the file was skipped; false: only the entry of `line`
};

struct Library {
  std::vector<LibraryCrop> crops;
  std::vector<LibrarySoil> soils;
  std::vector<LibraryProblem> problems;
};

// The names of the library files in a library folder.
inline constexpr const char* kLibraryCropFile = "crops.csv";
inline constexpr const char* kLibrarySoilFile = "soils.csv";
// Larger files and longer lines are refused.
inline constexpr size_t kLibraryFileLimit = 1024 * 1024;
inline constexpr size_t kLibraryLineLimit = 4000;

// The shipped library folder (share/veskaro/library, or data/library in the source tree) and
// the user's folder (library beside the settings file), in that order.
std::vector<std::string> LibraryFolders();
std::string UserLibraryFolder();

// Reads crops.csv and soils.csv of every folder in order. A folder or file that does not
// exist is passed over; a file that cannot be read or holds a fault is skipped whole and
// named in `problems`; an entry whose name an earlier one took is skipped and named too.
Library ReadLibrary(const std::vector<std::string>& folders);

// The entries of one file's text, appended to `library` only when the whole text is good;
// otherwise the reason is appended to `library.problems` and false returned.
bool AddLibraryCropText(std::string_view text, const std::string& file, Library& library);
bool AddLibrarySoilText(std::string_view text, const std::string& file, Library& library);

// Entries holding every word (case-insensitive) in their name, crop, region or planting
// months; a month may be written in full ("april"). No words: every entry.
std::vector<const LibraryCrop*> SearchCrops(const Library& library,
                                            const std::vector<std::string>& words);
std::vector<const LibrarySoil*> SearchSoils(const Library& library,
                                            const std::vector<std::string>& words);
const LibraryCrop* FindCrop(const Library& library, std::string_view name);
const LibrarySoil* FindSoil(const Library& library, std::string_view name);

// The crop record of an entry (a rice entry is directly sown rice); `dryCrop` its kind.
TCropRecord CropRecordOf(const LibraryCrop& entry, bool& dryCrop);
TSoilRecord SoilRecordOf(const LibrarySoil& entry);

// An entry holding every value of a crop (of the given kind) or soil record, for the user's
// library: named `name`, with the source "user".
LibraryCrop LibraryCropOf(const TCropRecord& crop, bool dryCrop, const std::string& name);
LibrarySoil LibrarySoilOf(const TSoilRecord& soil, const std::string& name);

// A name for a new entry made from a crop or soil name ("Maize (grain)" gives "maize-grain"),
// with "-2", "-3", ... added while the library has it already.
std::string NewLibraryName(const Library& library, const std::string& title);

// Adds the entry to the library file of `folder` (made when missing), writing the file anew
// beside the entries it holds. False, with the reason in `error`, when the file there cannot
// be read or written or holds the name already; the file then stays as it was.
bool AddToLibraryFolder(const std::string& folder, const LibraryCrop& entry, std::string& error);
bool AddToLibraryFolder(const std::string& folder, const LibrarySoil& entry, std::string& error);

// The library columns of the values an entry leaves to the user (empty: complete).
std::vector<std::string> MissingCropFields(const LibraryCrop& entry);
std::vector<std::string> MissingSoilFields(const LibrarySoil& entry);

// The entries as a library file (header and one line per entry, LF line ends): what
// `veskaro-cli library --format csv` prints and what a user's library file holds.
std::string LibraryCropsCsv(const std::vector<const LibraryCrop*>& entries);
std::string LibrarySoilsCsv(const std::vector<const LibrarySoil*>& entries);

// Writes the crop (.CRO) or soil (.SOI) file of an entry, as the crop and soil windows
// write theirs; the previous file stays whole when the write fails.
bool WriteLibraryCropFile(const LibraryCrop& entry, const std::string& path);
bool WriteLibrarySoilFile(const LibrarySoil& entry, const std::string& path);

}  // namespace vsk
