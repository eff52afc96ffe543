// The crop and soil library: the shipped entries against the FAO-56 rows they name, the
// files they write, search, and library files that must be skipped with a clear reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/vskdatafile.h"
#include "core/vskui.h"
#include "core/vskworkspace.h"
#include "crop/vskcropsoilcalc.h"
#include "library/vsklibrary.h"
#include "support/testfiles.h"

namespace vsk::test {
namespace {

// The shipped library folder is found relative to VESKARO_EXAMPLES, a macro supplied by the build.
const std::string kShipped = std::string(VESKARO_EXAMPLES) + "/../data/library";

// The library is read once, on first use, through a function-local static, and is shared read-only
// by every test that needs it.
const Library& Shipped() {
  static const Library library = ReadLibrary({kShipped});
  return library;
}

TEST(LibraryShipped, ReadsWithoutProblemsAndHoldsTheFaoCropsAndSoilTextures) {
  const Library& lib = Shipped();
  // Each problem is reported as its own failure with file, line and reason, so a bad shipped row
  // points at where it is.
  for (const LibraryProblem& p : lib.problems)
    ADD_FAILURE() << p.file << " line " << p.line << ": " << p.reason;
  EXPECT_GE(lib.crops.size(), 100u);
  std::vector<std::string> soils;
  for (const LibrarySoil& s : lib.soils) soils.push_back(s.soil);
  // Soils are compared in file order.
  EXPECT_EQ(soils,
            (std::vector<std::string>{"Sand", "Loamy sand", "Sandy loam", "Loam", "Silt loam",
                                      "Silt", "Silty clay loam", "Silty clay", "Clay"}));
}

// The only values a shipped crop leaves to the user are the yield response factors (no
// FAO-33 table among the references); with them filled in the crop is complete.
TEST(LibraryShipped, EveryCropLacksOnlyKyAndIsCompleteOnceKyIsGiven) {
  // MissingCropFields names the empty fields in this order. Once every ky is set to 1.0,
  // CropRecordOf must yield a complete record. It reports through dry whether the crop is dry, and
  // dry must be false for rice.
  const std::vector<std::string> ky = {"ky_ini", "ky_dev", "ky_mid", "ky_late", "ky_season"};
  for (const LibraryCrop& entry : Shipped().crops) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(MissingCropFields(entry), ky);
    EXPECT_NE(entry.source.find("FAO-56 Table 11 row"), std::string::npos);
    LibraryCrop filled = entry;
    for (double& k : filled.ky) k = 1.0;
    bool dry = true;
    const TCropRecord crop = CropRecordOf(filled, dry);
    EXPECT_EQ(dry, !entry.rice);
    EXPECT_TRUE(CropRecordComplete(crop, dry));
  }
  // No shipped soil gives an infiltration rate, which matches SoilRecordOf leaving MaxInfiltration
  // missing.
  for (const LibrarySoil& entry : Shipped().soils)
    EXPECT_EQ(MissingSoilFields(entry), std::vector<std::string>{"max_infiltration_mm_per_day"});
}

// One expected table row: four stage lengths, three kc values, height and root depths in metres,
// depletion fraction p, and planting month. The sugarcane row, whose name has no month, expects 0.
struct CropRow {
  const char* name;
  int days[4];
  double kc[3];
  double height, rootInitial, rootMax, p;
  int month;
};

// Checked by hand against stage-lengths.csv, kc-single.csv and root-depth-depletion.csv.
TEST(LibraryShipped, CropsCarryTheValuesOfTheirTableRows) {
  const CropRow rows[] = {
      {"maize-grain-east-africa-apr", {30, 50, 60, 40}, {0.30, 1.20, 0.35}, 2.0, 0.2, 1.0, 0.55, 4},
      {"wheat-winter-idaho-usa-oct",
       {160, 75, 75, 25},
       {0.40, 1.15, 0.25},
       1.0,
       0.2,
       1.5,
       0.55,
       10},
      {"wheat-winter-mediterranean-nov",
       {30, 140, 40, 30},
       {0.70, 1.15, 0.25},
       1.0,
       0.2,
       1.5,
       0.55,
       11},
      {"onion-green-arid-region-oct",
       {20, 45, 20, 10},
       {0.70, 1.00, 1.00},
       0.3,
       0.2,
       0.3,
       0.30,
       10},
      {"oats-east-africa-jul", {15, 30, 65, 40}, {0.30, 1.15, 0.25}, 1.0, 0.2, 1.0, 0.55, 7},
      {"sugarcane-virgin-hawaii-usa",
       {75, 105, 330, 210},
       {0.40, 1.25, 0.75},
       3.0,
       0.2,
       1.2,
       0.65,
       0},
  };
  for (const CropRow& r : rows) {
    SCOPED_TRACE(r.name);
    const LibraryCrop* c = FindCrop(Shipped(), r.name);
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c->stageDays[i], r.days[i]);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(c->kc[i], r.kc[i]);
    EXPECT_DOUBLE_EQ(c->heightM, r.height);
    EXPECT_DOUBLE_EQ(c->rootDepthM[0], r.rootInitial);
    EXPECT_DOUBLE_EQ(c->rootDepthM[1], r.rootMax);
    // A single p per row, so every depletion entry of the crop must equal it.
    for (double p : c->depletion) EXPECT_DOUBLE_EQ(p, r.p);
    EXPECT_EQ(c->plantingMonth, r.month);
    EXPECT_FALSE(c->rice);
  }
}

// CropRecordOf turns the rice entry into a direct-sown wet crop. Kc holds the wet values, and
// KcDry holds the dry values for the same stages.
TEST(LibraryShipped, RiceIsDirectlySownWithTable17AsDryKc) {
  const LibraryCrop* c = FindCrop(Shipped(), "rice-tropics-may");
  ASSERT_NE(c, nullptr);
  bool dry = true;
  const TCropRecord rice = CropRecordOf(*c, dry);
  EXPECT_FALSE(dry);
  EXPECT_TRUE(rice.DirectSowing);
  EXPECT_EQ(rice.StageLength[3], 80);
  EXPECT_DOUBLE_EQ(rice.Kc[1], 1.05);
  EXPECT_DOUBLE_EQ(rice.Kc[3], 1.20);
  EXPECT_DOUBLE_EQ(rice.Kc[4], 0.75);
  EXPECT_DOUBLE_EQ(rice.KcDry[1], 1.00);
  EXPECT_DOUBLE_EQ(rice.KcDry[3], 1.15);
  EXPECT_DOUBLE_EQ(rice.KcDry[4], 0.57);
  EXPECT_DOUBLE_EQ(rice.RootDepth[3], 0.5);
  EXPECT_DOUBLE_EQ(rice.CritDepletion[1], 0.20);
  EXPECT_EQ(rice.StageLength[5], MissingInt);  // no nursery
  EXPECT_EQ(rice.Kc[6], MissingReal);          // no land preparation
}

// In each row the available moisture is (thetaFc − thetaWp) × 1000. For loam, (0.25 − 0.12) × 1000
// = 130, and for sand, (0.12 − 0.045) × 1000 = 75. SoilRecordOf adds a rooting depth of 900 and an
// initial depletion of 0.
TEST(LibraryShipped, SoilsTakeTheMiddleOfTheTable19Ranges) {
  const struct {
    const char* name;
    double fc, wp, tam;
  } rows[] = {{"sand", 0.12, 0.045, 75}, {"loam", 0.25, 0.12, 130}, {"clay", 0.36, 0.22, 140}};
  for (const auto& r : rows) {
    const LibrarySoil* s = FindSoil(Shipped(), r.name);
    ASSERT_NE(s, nullptr) << r.name;
    EXPECT_DOUBLE_EQ(s->thetaFc, r.fc);
    EXPECT_DOUBLE_EQ(s->thetaWp, r.wp);
    EXPECT_DOUBLE_EQ(s->totalAvailMoisture, r.tam);
    const TSoilRecord soil = SoilRecordOf(*s);
    EXPECT_EQ(soil.MaxRootDepth, 900);
    EXPECT_EQ(soil.InitialDepletion, 0);
    EXPECT_EQ(soil.MaxInfiltration, MissingInt);
  }
}

// std::equal walks the length of the first array. Doubles are compared exactly, so a round trip
// must give back each value unchanged.
bool SameCrop(const TCropRecord& a, const TCropRecord& b) {
  auto eq = [](const auto& x, const auto& y) {
    return std::equal(std::begin(x), std::end(x), std::begin(y));
  };
  return a.CropName == b.CropName && eq(a.StageLength, b.StageLength) && eq(a.Kc, b.Kc) &&
         eq(a.KcDry, b.KcDry) && a.CropHeight == b.CropHeight && eq(a.RootDepth, b.RootDepth) &&
         a.PuddleDepth == b.PuddleDepth && eq(a.CritDepletion, b.CritDepletion) &&
         eq(a.YieldResponse, b.YieldResponse) && a.NurseryArea == b.NurseryArea &&
         a.DirectSowing == b.DirectSowing;
}

// One file path is reused and overwritten for every entry. Each written crop must read back as the
// record CropRecordOf builds from the entry, with the same dry flag.
TEST(LibraryFiles, EveryWrittenCropAndSoilReadsBackEqual) {
  TempDir dir;
  SilentUi ui;
  Workspace ws(ui);
  for (const LibraryCrop& entry : Shipped().crops) {
    SCOPED_TRACE(entry.name);
    const std::string path = dir.File("CROP.CRO");
    ASSERT_TRUE(WriteLibraryCropFile(entry, path));
    bool dry = true, readDry = true;
    const TCropRecord expected = CropRecordOf(entry, dry);
    TCropRecord read;
    ASSERT_TRUE(ReadCropFile(ws, path, read, true, readDry));
    EXPECT_EQ(readDry, dry);
    // The file keeps the name filled with blanks to 18 characters.
    TCropRecord padded = expected;
    padded.CropName.resize(18, ' ');
    EXPECT_TRUE(SameCrop(read, padded));
  }
  for (const LibrarySoil& entry : Shipped().soils) {
    SCOPED_TRACE(entry.name);
    const std::string path = dir.File("SOIL.SOI");
    ASSERT_TRUE(WriteLibrarySoilFile(entry, path));
    // ReadSoilFile loads into ws.soil, so the checks below read the workspace, not a returned
    // record.
    ASSERT_TRUE(ReadSoilFile(ws, path));
    const TSoilRecord expected = SoilRecordOf(entry);
    EXPECT_EQ(ws.soil.SoilName, expected.SoilName);
    EXPECT_DOUBLE_EQ(ws.soil.TotalAvailMoisture, expected.TotalAvailMoisture);
    EXPECT_EQ(ws.soil.MaxInfiltration, expected.MaxInfiltration);
    EXPECT_EQ(ws.soil.MaxRootDepth, expected.MaxRootDepth);
    EXPECT_EQ(ws.soil.InitialDepletion, expected.InitialDepletion);
    // Library soils are written without rice values, so drainable porosity reads back as missing.
    EXPECT_EQ(ws.soil.DrainablePorosity, MissingInt);
  }
}

// The inner block bounds the lifetime of the FileSizeLimit object. Under it the write must fail,
// and the file must still hold "previous" afterwards.
TEST(LibraryFiles, AFailedWriteLeavesThePreviousFileWhole) {
  TempDir dir;
  const std::string path = dir.File("MAIZE.CRO");
  WriteText(path, "previous");
  {
    FileSizeLimit limit(10);
    EXPECT_FALSE(WriteLibraryCropFile(*FindCrop(Shipped(), "maize-grain-east-africa-apr"), path));
  }
  EXPECT_EQ(ReadText(path), "previous");
}

// Keeps the returned order, so the tests also check the order of the results.
std::vector<std::string> Names(const std::vector<const LibraryCrop*>& found) {
  std::vector<std::string> out;
  for (const LibraryCrop* c : found) out.push_back(c->name);
  return out;
}

// Case does not matter ("Maize" and "maize"), and "April" finds the crops whose names end in
// "apr". Every word must match for a crop to be found. No words returns the whole library.
TEST(LibrarySearch, EveryWordMustMatchCropRegionOrMonth) {
  EXPECT_EQ(Names(SearchCrops(Shipped(), {"Maize", "April"})),
            (std::vector<std::string>{"maize-grain-east-africa-apr",
                                      "maize-grain-spain-spring-summer-california-apr",
                                      "maize-grain-idaho-usa-apr", "maize-sweet-idaho-usa-apr"}));
  EXPECT_EQ(Names(SearchCrops(Shipped(), {"maize", "east", "africa"})),
            std::vector<std::string>{"maize-grain-east-africa-apr"});
  EXPECT_TRUE(SearchCrops(Shipped(), {"maize", "antarctica"}).empty());
  EXPECT_EQ(SearchCrops(Shipped(), {}).size(), Shipped().crops.size());
  EXPECT_EQ(SearchSoils(Shipped(), {"CLAY"}).size(), 3u);  // silty clay loam, silty clay, clay
}

// Five columns; each case appends rows after this header.
const char kHeader[] = "name,crop,initial_days,kc_ini,source\n";

TEST(LibraryRead, ABrokenFileIsSkippedWholeAndNamedWithItsLine) {
  const struct {
    std::string text;
    int line;
    std::string reason;
  } cases[] = {
      {std::string(kHeader) + "a,A,10,0.5,x\nb,B,10,2.5,x\n", 3,
       "column kc_ini: 2.5 is outside 0.01..2"},
      {std::string(kHeader) + "a,A,ten,0.5,x\n", 2,
       "column initial_days: \"ten\" is not a whole number"},
      {std::string(kHeader) + "a,A,0,0.5,x\n", 2, "column initial_days: 0 is outside 1..360"},
      {std::string(kHeader) + "a,A,10,0.5\n", 2, "the line has 4 fields, the header 5"},
      {std::string(kHeader) + "a,A,10,0.5,\"open\n", 2, "a quoted field is not closed"},
      {std::string(kHeader) + "Maize,A,10,0.5,x\n", 2,
       "column name: \"Maize\" holds a character other than a-z 0-9 - _ ."},
      {std::string(kHeader) + "a,A name of twenty chars,10,0.5,x\n", 2,
       "column crop: \"A name of twenty chars\" is longer than 18 characters"},
      {std::string(kHeader) + "a,A\tB,10,0.5,x\n", 2,
       "column crop: the name holds a control character"},
      {"name,region\na,b\n", 1, "the header has no column crop"},
      {"", 0, "the file is empty"},
      {std::string(kHeader) + std::string(5000, 'x') + "\n", 2,
       "the line is longer than 4000 characters"},
      {std::string(kLibraryFileLimit + 1, '\n'), 0, "the file is larger than 1 MB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    Library lib;
    EXPECT_FALSE(AddLibraryCropText(c.text, "user/crops.csv", lib));
    EXPECT_TRUE(lib.crops.empty());
    ASSERT_EQ(lib.problems.size(), 1u);
    EXPECT_EQ(lib.problems[0].file, "user/crops.csv");
    EXPECT_EQ(lib.problems[0].line, c.line);
    EXPECT_EQ(lib.problems[0].reason, c.reason);
  }
}

// Columns are found by header name in any order, and the unknown column "extra" is ignored. The
// quoted source keeps its comma, and doubled quotes become one. CRLF line ends are accepted.
// Values with no column stay missing, which leaves 17 fields to the user.
TEST(LibraryRead, ColumnsByNameQuotedFieldsAndEmptyValues) {
  Library lib;
  ASSERT_TRUE(AddLibraryCropText(
      "source,crop,name,extra\r\n\"FAO-56, \"\"Table 11\"\"\",My crop,my-crop,ignored\r\n", "f",
      lib));
  ASSERT_EQ(lib.crops.size(), 1u);
  EXPECT_EQ(lib.crops[0].source, "FAO-56, \"Table 11\"");
  EXPECT_EQ(lib.crops[0].crop, "My crop");
  EXPECT_EQ(lib.crops[0].stageDays[0], MissingInt);
  EXPECT_EQ(MissingCropFields(lib.crops[0]).size(), 17u);  // every value left to the user
}

// Folders are read in the given order. A later entry whose name is already used, by a crop or by a
// soil, is skipped and named in a problem. The absent third folder adds no problem.
TEST(LibraryRead, ALaterEntryWithATakenNameIsSkippedAndNamed) {
  TempDir shipped, user;
  WriteText(shipped.File("crops.csv"), "name,crop\nmaize,Maize\n");
  WriteText(shipped.File("soils.csv"), "name,soil\nloam,Loam\n");
  WriteText(user.File("crops.csv"), "name,crop\nmaize,My maize\nbeans,My beans\n");
  WriteText(user.File("soils.csv"), "name,soil\nmaize,Not a soil\n");
  const Library lib = ReadLibrary({shipped.path(), user.path(), user.path() + "/absent"});
  ASSERT_EQ(lib.crops.size(), 2u);
  EXPECT_EQ(lib.crops[0].crop, "Maize");
  EXPECT_EQ(lib.crops[1].name, "beans");
  EXPECT_EQ(lib.crops[1].file, user.File("crops.csv"));
  EXPECT_EQ(lib.soils.size(), 1u);
  ASSERT_EQ(lib.problems.size(), 2u);
  EXPECT_EQ(lib.problems[0].file, user.File("crops.csv"));
  EXPECT_EQ(lib.problems[0].line, 2);
  EXPECT_EQ(lib.problems[0].reason, "the name maize is taken already");
  EXPECT_EQ(lib.problems[1].file, user.File("soils.csv"));
}

TEST(LibraryRead, AFileThatCannotBeReadIsNamed) {
  TempDir dir;
  // A folder at the file's path makes the read fail, and that must be named as a problem rather
  // than ignored.
  std::filesystem::create_directory(dir.File("crops.csv"));  // a folder where the file should be
  const Library lib = ReadLibrary({dir.path()});
  ASSERT_EQ(lib.problems.size(), 1u);
  EXPECT_EQ(lib.problems[0].file, dir.File("crops.csv"));
  EXPECT_EQ(lib.problems[0].reason, "the file cannot be read");
}

// A user's own crop or soil kept in the library gives back every value it had: the example
// crops and soils, dry and rice, through the library file of the user's folder.
TEST(LibraryUser, CropsAndSoilsAddedToAFolderComeBackWhole) {
  TempDir folder;
  SilentUi ui;
  Workspace ws(ui);
  for (const char* file : {"MAIZE.CRO", "RICE.CRO", "RICEDS.CRO"}) {
    SCOPED_TRACE(file);
    TCropRecord crop;
    bool dry = true;
    ASSERT_TRUE(ReadCropFile(ws, std::string(VESKARO_EXAMPLES) + "/" + file, crop, true, dry));
    const Library before = ReadLibrary({folder.path()});
    // The name is taken from the library as it stands now, so each addition gets a name not yet
    // used.
    const std::string name = NewLibraryName(before, crop.CropName);
    std::string error;
    ASSERT_TRUE(AddToLibraryFolder(folder.path(), LibraryCropOf(crop, dry, name), error)) << error;
    const Library after = ReadLibrary({folder.path()});
    EXPECT_TRUE(after.problems.empty());
    const LibraryCrop* entry = FindCrop(after, name);
    ASSERT_NE(entry, nullptr);
    bool readDry = true;
    TCropRecord back = CropRecordOf(*entry, readDry);
    back.CropName.resize(18, ' ');
    EXPECT_EQ(readDry, dry);
    EXPECT_TRUE(SameCrop(back, crop));
    EXPECT_EQ(MissingCropFields(*entry), std::vector<std::string>{});
  }
  for (const char* file : {"LOAM.SOI", "CLAY.SOI"}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(ReadSoilFile(ws, std::string(VESKARO_EXAMPLES) + "/" + file));
    const TSoilRecord soil = ws.soil;
    std::string error;
    const std::string name = NewLibraryName(ReadLibrary({folder.path()}), soil.SoilName);
    ASSERT_TRUE(AddToLibraryFolder(folder.path(), LibrarySoilOf(soil, name), error)) << error;
    const TSoilRecord back = SoilRecordOf(*FindSoil(ReadLibrary({folder.path()}), name));
    // Comparing the file text, not the fields, ignores differences below the precision the soil
    // file keeps.
    EXPECT_EQ(SoilFileText(back), SoilFileText(soil));
  }
  const Library all = ReadLibrary({folder.path()});
  std::vector<std::string> names;
  for (const LibraryCrop& c : all.crops) names.push_back(c.name);
  for (const LibrarySoil& s : all.soils) names.push_back(s.name);
  EXPECT_EQ(names, (std::vector<std::string>{"maize-grain", "rice-transplanted", "rice-direct-sown",
                                             "loam", "clay-paddy"}));
  // "maize-grain" is taken already, so the next name gets "-2". A name of only blanks yields
  // "entry".
  EXPECT_EQ(NewLibraryName(all, "Maize (grain)"), "maize-grain-2");
  EXPECT_EQ(NewLibraryName(all, "  "), "entry");
}

// Adding an entry whose name is taken fails with a message, and the file stays byte for byte as it
// was. If the existing file is itself invalid, adding fails, reports the file's line and reason,
// and leaves the file unchanged.
TEST(LibraryUser, AddingNeverHarmsTheFileThere) {
  TempDir folder;
  LibraryCrop entry;
  entry.name = "mine";
  entry.crop = "Mine";
  std::string error;
  ASSERT_TRUE(AddToLibraryFolder(folder.path(), entry, error));
  const std::string good = ReadText(folder.File("crops.csv"));
  EXPECT_FALSE(AddToLibraryFolder(folder.path(), entry, error));
  EXPECT_EQ(error, folder.File("crops.csv") + ": the name mine is taken already");
  EXPECT_EQ(ReadText(folder.File("crops.csv")), good);

  const std::string broken = "name,crop,kc_ini\nmine,Mine,9\n";
  WriteText(folder.File("crops.csv"), broken);
  entry.name = "other";
  EXPECT_FALSE(AddToLibraryFolder(folder.path(), entry, error));
  EXPECT_EQ(error, folder.File("crops.csv") + ": line 2: column kc_ini: 9 is outside 0.01..2");
  EXPECT_EQ(ReadText(folder.File("crops.csv")), broken);
}

}  // namespace
}  // namespace vsk::test
