// Library files of any content, read as crop and as soil files. What was read must be written
// as a library file and read back to the same text, and every entry must give a crop or soil
// file that the crop and soil readers take back.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "crop/vskcropsoilcalc.h"
#include "fuzzinput.h"
#include "library/vsklibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  vsk::Library library;
  const bool crops = vsk::AddLibraryCropText(text, "crops.csv", library);
  const bool soils = vsk::AddLibrarySoilText(text, "soils.csv", library);
  if (!crops && !soils) return 0;

  std::vector<const vsk::LibraryCrop*> cropList;
  for (const vsk::LibraryCrop& c : library.crops) cropList.push_back(&c);
  std::vector<const vsk::LibrarySoil*> soilList;
  for (const vsk::LibrarySoil& s : library.soils) soilList.push_back(&s);
  const std::string cropCsv = vsk::LibraryCropsCsv(cropList);
  const std::string soilCsv = vsk::LibrarySoilsCsv(soilList);
  vsk::Library again;
  VSK_FUZZ_CHECK(vsk::AddLibraryCropText(cropCsv, "again", again));
  VSK_FUZZ_CHECK(vsk::AddLibrarySoilText(soilCsv, "again", again));
  std::vector<const vsk::LibraryCrop*> cropAgain;
  for (const vsk::LibraryCrop& c : again.crops) cropAgain.push_back(&c);
  std::vector<const vsk::LibrarySoil*> soilAgain;
  for (const vsk::LibrarySoil& s : again.soils) soilAgain.push_back(&s);
  VSK_FUZZ_CHECK(vsk::LibraryCropsCsv(cropAgain) == cropCsv);
  VSK_FUZZ_CHECK(vsk::LibrarySoilsCsv(soilAgain) == soilCsv);

  vsk::SilentUi ui;
  vsk::Workspace ws(ui, {2026, 12, 10});
  for (const vsk::LibraryCrop* c : cropList) {
    const std::string path = vsk::fuzz::PathOf("entry.CRO");
    VSK_FUZZ_CHECK(vsk::WriteLibraryCropFile(*c, path));
    vsk::TCropRecord read;
    bool dry = true;
    VSK_FUZZ_CHECK(vsk::ReadCropFile(ws, path, read, true, dry));
  }
  for (const vsk::LibrarySoil* s : soilList) {
    const std::string path = vsk::fuzz::PathOf("entry.SOI");
    VSK_FUZZ_CHECK(vsk::WriteLibrarySoilFile(*s, path));
    VSK_FUZZ_CHECK(vsk::ReadSoilFile(ws, path));
  }
  return 0;
}
