// The cropping pattern window's rows: crop file entry with its checks, planting dates, areas
// and the area check, the texts shown, the recent crop file names and the report lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "output/vskpatternsheet.h"
#include "scheme/vskpatterncalc.h"
#include "support/scriptedui.h"
#include "support/testfiles.h"

namespace vsk {
namespace {

using test::DataPath;
using test::TempDir;

class PatternSheetTest : public ::testing::Test {
 protected:
  PatternSheetTest() : ws(ui, {2026, 12, 10}) {
    ResetPattern(ws);
    // The crop folder holds maize.cro (120 days) and rice.CRO.
    std::filesystem::copy_file(DataPath("scheme/maize.cro"), dir.File("maize.cro"));
    std::filesystem::copy_file(DataPath("scheme/rice.cro"), dir.File("rice.CRO"));
    ws.session.Default(FolderKind::Crop) = dir.File("");
  }
  test::ScriptedUi ui;
  Workspace ws;
  TempDir dir;
};

TEST_F(PatternSheetTest, CropFileIsReadAndTheRowFollows) {
  PatternCropFileEdited(ws, 1, "maize", "15/03");
  const PatternEntry& e = ws.pattern.Entry(1);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(e.CropFileName, "maize");
  EXPECT_TRUE(e.DryCrop);
  EXPECT_EQ(ws.session.StatusOf(DataKind::Pattern), dsChanged);
  const PatternRowTexts r = PatternRowText(ws, 1);
  EXPECT_EQ(r.cropFile, "maize");
  EXPECT_EQ(r.cropName, "Maize");
  EXPECT_EQ(r.planting, "15/03");
  EXPECT_EQ(r.harvest, "12/07");  // 120 days
  EXPECT_EQ(r.area, "");
  // A bare name finds the file whose extension is written in capitals; a rice crop.
  PatternCropFileEdited(ws, 2, "rice", "10/07");
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_FALSE(ws.pattern.Entry(2).DryCrop);
  // A full name in the crop folder shows without its folder, one elsewhere whole.
  EXPECT_EQ(PatternCropFileText(ws, dir.File("maize.cro")), "maize.cro");
  EXPECT_EQ(PatternCropFileText(ws, "/elsewhere/maize.cro"), "/elsewhere/maize.cro");
}

TEST_F(PatternSheetTest, RefusedCropFilesClearTheEntry) {
  struct Case {
    const char* text;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"maize.txt", {"Invalid filename"}},
      {"beans",
       {"Error opening file " + dir.File("beans.cro") + "\rProbable cause: file does not exist"}},
      {"", {}},
      {"/some/folder/", {}},
  };
  for (const Case& c : cases) {
    PatternCropFileEdited(ws, 1, "maize", "15/03");
    ASSERT_NE(ws.pattern.Entry(1).HarvestDate, 0);
    ui.Clear();
    PatternCropFileEdited(ws, 1, c.text, "15/03");
    EXPECT_EQ(ui.TextsOf("error"), c.errors) << c.text;
    const PatternRowTexts r = PatternRowText(ws, 1);
    EXPECT_EQ(r.cropFile + r.cropName + r.harvest, "") << c.text;
    EXPECT_EQ(r.planting, "15/03") << c.text;
  }
}

TEST_F(PatternSheetTest, PlantingDatesAndAreas) {
  PatternCropFileEdited(ws, 1, "maize", "15/03");
  PatternAreaEdited(ws, 1, "60");
  PatternCropFileEdited(ws, 2, "maize", "15/03");
  // Wrong dates are refused and change nothing.
  for (const char* text : {"31/02", "1/", "/", "40/01"}) {
    ui.Clear();
    EXPECT_FALSE(PatternDateEdited(ws, 2, text)) << text;
    EXPECT_EQ(ui.TextsOf("error"),
              std::vector<std::string>{"Invalid date (date should be of type dd/mm)"});
    EXPECT_EQ(PatternRowText(ws, 2).planting, "15/03");
  }
  // The second crop on the same days: 50 % more is too much on the planting day.
  ui.Clear();
  PatternAreaEdited(ws, 2, "50");
  EXPECT_EQ(ui.TextsOf("error"),
            std::vector<std::string>{"Total area on 15/03 is more than 100 percent"});
  EXPECT_EQ(ws.pattern.Entry(2).Area, MissingInt);
  // Planted the day after the first harvest, it may take the whole area.
  ui.Clear();
  EXPECT_TRUE(PatternDateEdited(ws, 2, "13/07"));
  PatternAreaEdited(ws, 2, "100");
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(PatternRowText(ws, 2).harvest, "09/11");
  // Moving it back onto the first season clears its area.
  EXPECT_TRUE(PatternDateEdited(ws, 2, "12/07"));
  EXPECT_EQ(ui.TextsOf("error"),
            std::vector<std::string>{"Total area on 12/07 is more than 100 percent"});
  EXPECT_EQ(PatternRowText(ws, 2).area, "");
  // Areas outside 1..100 and texts that are no whole number.
  for (const char* text : {"0", "101", "-5"}) {
    ui.Clear();
    PatternAreaEdited(ws, 1, text);
    EXPECT_EQ(ui.TextsOf("message"), std::vector<std::string>{"Value out of range"}) << text;
    EXPECT_EQ(ws.pattern.Entry(1).Area, MissingInt) << text;
  }
  PatternAreaEdited(ws, 1, "40");
  ui.Clear();
  PatternAreaEdited(ws, 1, "4-");
  EXPECT_EQ(ws.pattern.Entry(1).Area, 40);
  EXPECT_TRUE(ui.shown.empty());
  PatternAreaEdited(ws, 1, "");
  EXPECT_EQ(ws.pattern.Entry(1).Area, MissingInt);
}

TEST_F(PatternSheetTest, NameKeepsTwentyCharacters) {
  PatternNameEdited(ws, "Ngong valley schème with a long name");
  EXPECT_EQ(ws.pattern.Name, "Ngong valley schème ");
  EXPECT_EQ(ws.session.StatusOf(DataKind::Pattern), dsChanged);
}

TEST_F(PatternSheetTest, RecentCropFilesForTheDropDownLists) {
  std::vector<std::string> list = {"beans.cro"};
  const std::vector<std::string> recent = {dir.File("maize.cro"),
                                           "/other/beans.cro",
                                           dir.File("beans.cro"),
                                           "/a/1.cro",
                                           "/a/2.cro",
                                           "/a/3.cro",
                                           "/a/4.cro",
                                           "/a/5.cro"};
  AddRecentCropNames(ws, recent, list);
  // The eighth entry is not offered; a name already listed is not added again.
  EXPECT_EQ(list, (std::vector<std::string>{"beans.cro", "maize.cro", "/other/beans.cro",
                                            "/a/1.cro", "/a/2.cro", "/a/3.cro", "/a/4.cro"}));
  // A full list of 10 drops its last name before a new one is added.
  list = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  AddRecentCropNames(ws, {"/x/new.cro"}, list);
  EXPECT_EQ(list.size(), 10u);
  EXPECT_EQ(list.back(), "/x/new.cro");
  EXPECT_EQ(list[8], "9");
}

TEST_F(PatternSheetTest, ReportLines) {
  ws.session.Default(FolderKind::Crop).clear();
  std::filesystem::copy_file(DataPath("scheme/valley.pat"), dir.File("valley.pat"));
  std::filesystem::copy_file(DataPath("scheme/rice.cro"), dir.File("rice.cro"));
  ASSERT_TRUE(ReadPatternFile(ws, dir.File("valley.pat")));
  EXPECT_EQ(PatternReportTitleLines(ws),
            (std::vector<std::string>{"", "Cropping pattern data",
                                      "(File: " + dir.File("valley.pat") + ")", ""}));
  const std::vector<std::string> lines = PatternReportLines(ws, {});
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Cropping pattern name: Valley scheme");
  EXPECT_EQ(lines[2], std::string(53, ' ') + "Planting    Harvest      Area  ");
  EXPECT_EQ(lines[3],
            "No.   Crop file              Crop name                 date        date         %   ");
  EXPECT_EQ(lines[4],
            " 1    maize                  Maize                    15/03       12/07        60   ");
  EXPECT_EQ(lines[5].substr(0, 12), " 2    rice.c");
  ReportOptions commas;
  commas.commaSeparated = true;
  EXPECT_EQ(PatternReportLines(ws, commas)[4],
            " 1,maize               ,Maize               , 15/03  , 12/07  ,  60   ");
}

}  // namespace
}  // namespace vsk
