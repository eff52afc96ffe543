#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/vskhelpfiles.h"
#include "support/testfiles.h"

namespace vsk {
namespace {

namespace fs = std::filesystem;

TEST(HelpFiles, LanguageCodesNameFoldersOnly) {
  for (const char* code : {"en", "fr", "pt_BR", "sr-Latn", "zh2"})
    EXPECT_TRUE(IsHelpLanguageCode(code)) << code;
  for (const char* code :
       {"", ".", "..", "../en", "en/..", "en fr", "/etc", "e\\n", "en.html", "abcdefghijklmnopq"})
    EXPECT_FALSE(IsHelpLanguageCode(code)) << code;
}

// A user's folder wins over the shipped one; a folder without its contents page does not count;
// a code that is no folder name never reaches the file system.
TEST(HelpFiles, FirstRootWithTheContentsPage) {
  test::TempDir dir;
  const std::string user = dir.File("user");
  const std::string shipped = dir.File("shipped");
  for (const std::string& folder :
       {user + "/help/fr", user + "/help/es", shipped + "/help/en", shipped + "/help/es"})
    fs::create_directories(folder);
  // help/fr holds no contents page: it is not a help folder.
  test::WriteText(user + "/help/es/index.html", "<html></html>");
  test::WriteText(shipped + "/help/en/index.html", "<html></html>");
  test::WriteText(shipped + "/help/es/index.html", "<html></html>");
  test::WriteText(shipped + "/index.html", "<html></html>");
  const std::vector<std::string> roots = {user, "", shipped};
  EXPECT_EQ(FindHelpFolder(roots, "en"), fs::path(shipped + "/help/en").string());
  EXPECT_EQ(FindHelpFolder(roots, "es"), fs::path(user + "/help/es").string());
  EXPECT_EQ(FindHelpFolder(roots, "fr"), "");
  EXPECT_EQ(FindHelpFolder(roots, "de"), "");
  EXPECT_EQ(FindHelpFolder(roots, ".."), "");
  EXPECT_EQ(FindHelpFolder(roots, "../../help/en"), "");
}

// The pages shipped with the program are found for English from a build folder too.
TEST(HelpFiles, EnglishPagesAreShipped) {
  const std::string folder = HelpFolderFor("en");
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / kHelpContentsPage));
  EXPECT_EQ(HelpFolderFor("xx"), "");
}

}  // namespace
}  // namespace vsk
