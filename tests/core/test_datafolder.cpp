#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/vskdatafolder.h"
#include "support/testfiles.h"

namespace vsk {
namespace {

namespace fs = std::filesystem;

// An installed layout (PREFIX/bin/veskaro beside PREFIX/share/veskaro) and a source tree, each
// present or missing as a case needs.
TEST(DataFolder, TakesTheVariableThenTheInstalledFolderThenTheSourceTree) {
  test::TempDir dir;
  const std::string program = dir.File("usr/bin/veskaro");
  const std::string installed = dir.File("usr/share/veskaro");
  const std::string source = dir.File("src");
  const std::string elsewhere = dir.File("elsewhere");
  struct Case {
    const char* what;
    const char* variable;
    bool installedExists;
    bool sourceExists;
    std::string executable;
    std::string expected;
  };
  const Case cases[] = {
      {"variable wins", elsewhere.c_str(), true, true, program, elsewhere},
      {"variable that does not exist", "/no/such/folder", true, true, program, "/no/such/folder"},
      {"empty variable is not set", "", true, true, program, installed},
      {"installed beside the program", nullptr, true, true, program, installed},
      {"build: source tree", nullptr, false, true, program, source},
      {"nothing: where it ought to be", nullptr, false, false, program, installed},
      {"program unknown", nullptr, true, true, "", source},
      {"program unknown, no source", nullptr, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir.File("usr"));
    fs::remove_all(source);
    fs::create_directories(dir.File("usr/bin"));
    if (c.installedExists) fs::create_directories(installed);
    if (c.sourceExists) fs::create_directories(source);
    DataFolderPlaces places;
    places.variable = c.variable;
    places.executable = c.executable;
    places.installedRelative = "../share/veskaro";
    places.sourceTree = source;
    EXPECT_EQ(FindDataFolder(places), c.expected);
  }
}

// A file of the installed layout stands where the folder should be: it is not a data folder.
TEST(DataFolder, AFileIsNoFolder) {
  test::TempDir dir;
  fs::create_directories(dir.File("usr/bin"));
  fs::create_directories(dir.File("usr/share"));
  test::WriteText(dir.File("usr/share/veskaro"), "");
  fs::create_directories(dir.File("src"));
  DataFolderPlaces places;
  places.executable = dir.File("usr/bin/veskaro");
  places.installedRelative = "../share/veskaro";
  places.sourceTree = dir.File("src");
  EXPECT_EQ(FindDataFolder(places), dir.File("src"));
}

// The test program runs from its build folder, where nothing is installed: the data folder is
// the source tree, which holds the examples; $VESKARO_DATA replaces it.
TEST(DataFolder, OfThisBuildIsTheSourceTreeUnlessTheVariableIsSet) {
  const char* saved = std::getenv("VESKARO_DATA");
  const std::string previous = saved ? saved : "";
  ::unsetenv("VESKARO_DATA");
  const std::string folder = DataFolder();
  EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / "examples" / "MAIZE.SES")) << folder;
  EXPECT_TRUE(fs::equivalent(fs::path(folder) / "examples", VESKARO_EXAMPLES));

  ::setenv("VESKARO_DATA", "/opt/veskaro-data", 1);
  EXPECT_EQ(DataFolder(), "/opt/veskaro-data");

  if (saved)
    ::setenv("VESKARO_DATA", previous.c_str(), 1);
  else
    ::unsetenv("VESKARO_DATA");
}

}  // namespace
}  // namespace vsk
