// `veskaro-cli library` and the library entries that --crop and --soil may name: listing in the
// three formats, writing an entry's file, the crop water requirement of a library crop, the
// user's own library beside the settings and a broken library file.
#include <gtest/gtest.h>

#include <cstdlib>

#include "clitest.h"
#include "crop/vskcropsoilcalc.h"
#include "library/vsklibrary.h"
#include "support/testfiles.h"

namespace vsk::test {
namespace {

// The settings folder (and so the user's library folder) of the test: a fresh one.
class UserHome {
 public:
  UserHome() {
    // The string getenv returns may be overwritten by a later setenv, so it is copied into saved_
    // first.
    const char* old = std::getenv("VESKARO_HOME");
    // An empty saved_ means the variable was unset, and the destructor then unsets it instead of
    // setting it to an empty value.
    if (old) saved_ = old;
    ::setenv("VESKARO_HOME", home_.path().c_str(), 1);
    // Library files are written into this folder by the tests, so it must exist before any of them
    // runs.
    std::filesystem::create_directory(home_.File("library"));
  }
  ~UserHome() {
    if (saved_)
      ::setenv("VESKARO_HOME", saved_->c_str(), 1);
    else
      ::unsetenv("VESKARO_HOME");
  }
  // Gives the path of a file in the user's library folder under this test's home.
  std::string Library(const std::string& name) const { return home_.File("library/" + name); }

 private:
  TempDir home_;
  // Holds the value of VESKARO_HOME from before the test, restored when the object is destroyed.
  std::optional<std::string> saved_;
};

// The shipped maize line of East Africa, as a user would keep it with the yield response
// factors filled in.
const char kUserMaize[] =
    "name,crop,region,planting,planting_month,initial_days,development_days,mid_days,late_days,"
    "kc_ini,kc_mid,kc_end,height_m,root_initial_m,root_max_m,p_ini,p_dev,p_mid,p_late,ky_ini,"
    "ky_dev,ky_mid,ky_late,ky_season,rice,source\n"
    "my-maize,Maize (grain),east africa,apr,4,30,50,60,40,0.30,1.20,0.35,2.00,0.20,1.00,0.55,0.55,"
    "0.55,0.55,0.40,0.40,1.30,0.20,1.25,0,my own\n";

// The same crop typed into a crop file.
const char kTypedMaize[] =
    "VESKARO 8.0 Crop data\r\nMaize (grain)       \r\n30 50 60 40 \r\n  0.30  1.20  0.35\r\n"
    "  0.20  1.00\r\n  0.55  0.55  0.55\r\n  0.40  0.40  1.30  0.20  1.25\r\n  2.00\r\n";

TEST(CliLibrary, ListsTheMaizeEntriesWithTheirValuesAndSources) {
  UserHome home;
  const cli::CliOutput out = Cli({"library", "crops", "maize", "--format", "json"});
  ASSERT_EQ(out.exitCode, 0) << out.err;
  EXPECT_EQ(out.err, "");
  const Json json = ParseJson(out);
  const Json& crops = json["crops"];
  // Eleven library entries match the search word maize.
  ASSERT_EQ(crops.items.size(), 11u);
  const Json& first = crops[0];
  EXPECT_EQ(first.Keys(), Keys({"name", "crop", "region", "planting", "planting_month",
                                "stage_days", "kc", "height_m", "root_depth_m", "depletion", "ky",
                                "rice", "kc_dry", "missing", "source", "file"}));
  EXPECT_EQ(first["name"].text, "maize-grain-east-africa-apr");
  // stage_days lists the four stages in order, so index 2 is the mid stage of 60 days.
  EXPECT_EQ(first["stage_days"][2].number, 60);
  EXPECT_EQ(first["kc"][1].number, 1.2);
  EXPECT_EQ(first["root_depth_m"][1].number, 1.0);
  // The shipped entry leaves all five ky values empty: they are null in ky and the five of them
  // are named in missing.
  EXPECT_TRUE(first["ky"][4].IsNull());
  EXPECT_EQ(first["missing"].items.size(), 5u);
  // A starts-with test: the source text may go on after the cited table row.
  EXPECT_EQ(first["source"].text.rfind("FAO-56 Table 11 row 'maize grain / apr / east africa'", 0),
            0u);
  // Every entry the search returns has maize in its name.
  for (const Json& c : crops.items) EXPECT_NE(c["name"].text.find("maize"), std::string::npos);
}

TEST(CliLibrary, CsvIsALibraryFileAndTextNamesTheValuesToFill) {
  UserHome home;
  const cli::CliOutput csv = Cli({"library", "crops", "--format", "csv"});
  ASSERT_EQ(csv.exitCode, 0);
  Library again;
  // The CSV listing parses back as a library file, and writing the parsed entries again must give
  // the same bytes.
  ASSERT_TRUE(AddLibraryCropText(csv.out, "listed", again));
  std::vector<const LibraryCrop*> all;
  for (const LibraryCrop& c : again.crops) all.push_back(&c);
  EXPECT_EQ(LibraryCropsCsv(all), csv.out);

  // Several search words together select the one entry silty-clay-loam.
  const cli::CliOutput text = Cli({"library", "soils", "silty", "clay", "loam"});
  // A value the entry lacks is printed as "-" and named again under "to fill in".
  EXPECT_EQ(text.out,
            "silty-clay-loam\n"
            "  soil: Silty clay loam; theta FC: 0.34; theta WP: 0.20\n"
            "  total available moisture mm/m: 130.0; max infiltration mm/day: -; max root depth "
            "cm: 900; initial depletion %: 0\n"
            "  to fill in: max_infiltration_mm_per_day\n"
            "  source: FAO-56 Table 19 row 'silty clay loam': theta FC 0.30-0.37; theta WP "
            "0.17-0.24 (middle of each range)\n");
}

TEST(CliLibrary, WritesTheCropOrSoilFileOfAnEntry) {
  UserHome home;
  TempDir dir;
  const cli::CliOutput crop =
      Cli({"library", "write", "maize-grain-east-africa-apr", dir.File("MAIZE.CRO")});
  EXPECT_EQ(crop.exitCode, 0);
  EXPECT_EQ(crop.err,
            "warning: The library entry maize-grain-east-africa-apr leaves these values to be "
            "filled in: ky_ini, ky_dev, ky_mid, ky_late, ky_season\n");
  // Compared with kTypedMaize, only the ky line differs: each missing ky is written as -99.90.
  EXPECT_EQ(ReadText(dir.File("MAIZE.CRO")),
            "VESKARO 8.0 Crop data\r\nMaize (grain)       \r\n30 50 60 40 \r\n"
            "  0.30  1.20  0.35\r\n  0.20  1.00\r\n  0.55  0.55  0.55\r\n"
            "-99.90-99.90-99.90-99.90-99.90\r\n  2.00\r\n");
  EXPECT_EQ(Cli({"library", "write", "loam", dir.File("LOAM.SOI")}).exitCode, 0);
  // The 52 bytes are exactly the first five lines: header, name, 130 mm/m written as 1.3E+0002,
  // -999 for the missing infiltration, and 900.
  EXPECT_EQ(ReadText(dir.File("LOAM.SOI")).substr(0, 52),
            "VESKARO 8.0 Soil Data\r\nLoam\r\n 1.3E+0002\r\n-999\r\n900\r\n");

  const cli::CliOutput unknown = Cli({"library", "write", "nope", dir.File("X.CRO")});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_EQ(unknown.err, "error: The library holds no entry nope\n");
  // Writing into a folder that does not exist fails with exit code 1 and names the target path.
  const cli::CliOutput failed = Cli({"library", "write", "loam", dir.File("absent/X.SOI")});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_NE(failed.err.find("error: Error writing data to file " + dir.File("absent/X.SOI")),
            std::string::npos);
}

// The rows and totals of a cwr run's JSON.
std::string CwrResult(const cli::CliOutput& out) {
  // Only the text from "rows" up to "messages" is compared, which leaves out the fields before
  // rows and the messages.
  const size_t from = out.out.find("\"rows\"");
  const size_t to = out.out.find("\"messages\"");
  EXPECT_NE(from, std::string::npos) << out.err;
  // If "messages" is absent, to is npos and substr takes the rest; if "rows" is absent the failure
  // is recorded and the result is empty.
  return from == std::string::npos ? std::string() : out.out.substr(from, to - from);
}

TEST(CliLibrary, ALibraryMaizeGivesTheCropWaterRequirementOfTheSameCropTyped) {
  UserHome home;
  TempDir dir;
  // The user's own entry carries the ky values, so the library crop can be compared with the same
  // crop typed into a crop file.
  WriteText(home.Library("crops.csv"), kUserMaize);
  WriteText(dir.File("TYPED.CRO"), kTypedMaize);
  // The relative examples/ paths in the command lines resolve from the repository root.
  InRepositoryRoot root;
  auto cwr = [](const std::string& crop) {
    return Cli({"cwr", "--climate", "examples/NAIROBI.PEM", "--rain", "examples/NAIROBI.CRM",
                "--crop", crop, "--planting", "01/04", "--format", "json"});
  };
  const cli::CliOutput library = cwr("library:my-maize");
  const cli::CliOutput typed = cwr(dir.File("TYPED.CRO"));
  ASSERT_EQ(library.exitCode, 0) << library.err;
  ASSERT_EQ(typed.exitCode, 0) << typed.err;
  EXPECT_EQ(library.err, "");
  // The library crop and the typed file must give the same rows and totals.
  EXPECT_EQ(CwrResult(library), CwrResult(typed));

  // A shipped entry lacks the yield response factors: named, then refused as any crop.
  const cli::CliOutput shipped = cwr("library:maize-grain-east-africa-apr");
  EXPECT_EQ(shipped.exitCode, 1);
  EXPECT_NE(shipped.err.find("leaves these values to be filled in: ky_ini"), std::string::npos);
  // A name the library does not hold fails with the same message as the write command.
  EXPECT_EQ(cwr("library:nope").err, "error: The library holds no entry nope\n");
}

TEST(CliLibrary, ALibrarySoilServesTheSchedule) {
  UserHome home;
  WriteText(home.Library("crops.csv"), kUserMaize);
  // The user's soils.csv adds my-loam beside the shipped soils, and the schedule reads it through
  // the library: prefix.
  WriteText(home.Library("soils.csv"),
            "name,soil,total_available_moisture_mm_per_m,max_infiltration_mm_per_day,"
            "max_root_depth_cm,initial_depletion_percent\nmy-loam,Loam,140,40,900,0\n");
  InRepositoryRoot root;
  const cli::CliOutput out = Cli({"schedule", "--climate", "examples/NAIROBI.PEM", "--rain",
                                  "examples/NAIROBI.CRM", "--crop", "library:my-maize", "--soil",
                                  "library:my-loam", "--planting", "01/04", "--format", "json"});
  ASSERT_EQ(out.exitCode, 0) << out.err;
  EXPECT_EQ(ParseJson(out)["soil"].text, "Loam");
}

TEST(CliLibrary, ABrokenUserFileIsNamedAndTheRestStillServes) {
  UserHome home;
  // kc_ini = 3 lies outside the allowed range 0.01..2, so this whole user file is skipped with one
  // warning.
  WriteText(home.Library("crops.csv"), "name,crop,kc_ini\nmine,Mine,3\n");
  const cli::CliOutput out = Cli({"library", "crops", "maize", "east", "africa"});
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_EQ(out.err, "warning: Library file " + home.Library("crops.csv") +
                         " is skipped: line 2: column kc_ini: 3 is outside 0.01..2\n");
  // The shipped entries are still listed after the skipped user file.
  EXPECT_EQ(out.out.substr(0, 28), "maize-grain-east-africa-apr\n");
}

TEST(CliLibrary, WrongCommandLines) {
  const std::vector<std::vector<std::string>> cases = {
      {"library"},
      {"library", "fruit"},
      {"library", "write", "loam"},
      {"library", "write", "loam", "A.SOI", "B.SOI"},
      {"library", "crops", "--session", "X.SES"},
      {"scheme", "--crop", "library:maize"},
  };
  for (const auto& args : cases) {
    const cli::CliOutput out = Cli(args);
    // Every wrong command line is a usage error with exit code 2 and nothing on standard output.
    EXPECT_EQ(out.exitCode, 2) << args.back();
    EXPECT_EQ(out.out, "");
  }
}

}  // namespace
}  // namespace vsk::test
