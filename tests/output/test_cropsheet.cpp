// The crop windows' fields: ranges, derived total days and harvest date, the order of the rice
// stage lengths, direct sowing, the planting date and the report lines.
#include <gtest/gtest.h>

#include "crop/vskcropsoilcalc.h"
#include "output/vskcropsheet.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

using enum CropField;

class CropSheetTest : public ::testing::Test {
 protected:
  // ResetCrop runs before each test's own edits. RiceStageLengthsKeepTheirOrder calls it again for
  // every case.
  CropSheetTest() : ws(ui, {2026, 12, 10}) { ResetCrop(ws); }

  // Stage lengths are typed through CropFieldEdited, so the window's range and order checks apply.
  // Here 30+40+50+30 gives a 150-day season.
  void Dry() {
    ws.session.CropIsDry = true;
    for (auto [f, t] : {std::pair{LengthInitial, "30"}, std::pair{LengthDevelopment, "40"},
                        std::pair{LengthMid, "50"}, std::pair{LengthLate, "30"}})
      CropFieldEdited(ws, f, t);
  }
  // Transplanted rice: stages 30, 30, 60, 30 and a nursery of 25.
  void Rice() {
    ws.session.CropIsDry = false;
    for (auto [f, t] :
         {std::pair{LengthInitial, "30"}, std::pair{LengthDevelopment, "30"},
          std::pair{LengthMid, "60"}, std::pair{LengthLate, "30"}, std::pair{LengthNursery, "25"}})
      CropFieldEdited(ws, f, t);
  }
  // ParseDayMonth's result is dereferenced unchecked, so only valid dd/mm texts may be passed.
  void Plant(const char* date) { ws.session.PlantingDate = *ParseDayMonth(date); }

  test::ScriptedUi ui;
  Workspace ws;
};

TEST_F(CropSheetTest, DryCropTotalAndHarvest) {
  Dry();
  Plant("01/03");
  EXPECT_EQ(CropFieldText(ws, TotalDays), "150");
  // The harvest is the 150th day with planting as day 1: March 31 + April 30 + May 31 + June 30 =
  // 122 days, plus 28 July days = 150, giving 28/07.
  EXPECT_EQ(CropFieldText(ws, Harvest), "28/07");
  // Typing stage lengths marks the crop data changed.
  EXPECT_EQ(ws.session.StatusOf(DataKind::Crop), dsChanged);
  // Clearing one stage empties both derived fields instead of summing the rest, and shows no
  // message.
  CropFieldEdited(ws, LengthMid, "");
  EXPECT_EQ(CropFieldText(ws, TotalDays), "");
  EXPECT_EQ(CropFieldText(ws, Harvest), "");
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CropSheetTest, ValuesOutsideTheirRangeBecomeMissing) {
  struct Case {
    CropField field;
    const char* text;
    const char* shown;  // the field's text afterwards
  };
  ws.session.CropIsDry = true;
  for (const Case& c :
       {Case{LengthInitial, "0", ""}, Case{LengthInitial, "361", ""},
        Case{LengthInitial, "360", "360"}, Case{KcInitial, "2.5", ""},
        Case{KcInitial, "1.2", "1.20"}, Case{CritMid, "1.0", ""}, Case{CritMid, "0.99", "0.99"},
        Case{CropHeight, "0.05", ""}, Case{CropHeight, "0.1", "0.10"},
        Case{YieldSeason, "5.01", ""}, Case{RootMax, "abc", ""}}) {
    // Messages collect across edits, so each case starts from an empty list.
    ui.shown.clear();
    CropFieldEdited(ws, c.field, c.text);
    // A refused text leaves the field empty rather than keeping the old value, with one message.
    // Accepted reals show two decimals (1.2 as "1.20"). Bounds are inclusive: 360 passes and 361
    // fails, 0.99 passes and 1.0 fails, and "abc" counts as out of range.
    EXPECT_EQ(CropFieldText(ws, c.field), c.shown) << c.text;
    const bool refused = std::string(c.shown).empty();
    ASSERT_EQ(ui.shown.size(), refused ? 1u : 0u) << c.text;
    if (refused) {
      EXPECT_EQ(ui.shown[0].text, "Value out of range");
    }
  }
}

TEST_F(CropSheetTest, NameKeepsEighteenCharacters) {
  CropFieldEdited(ws, Name, "Maize of twenty ch.");
  // The limit counts characters, not bytes. The 19-character name loses its final dot, and the
  // accented name keeps 18 characters although it takes more bytes.
  EXPECT_EQ(ws.crop.CropName, "Maize of twenty ch");
  CropFieldEdited(ws, Name, "Maïs à grain précoce");  // 20 characters, more bytes
  EXPECT_EQ(ws.crop.CropName, "Maïs à grain préco");
}

TEST_F(CropSheetTest, InvalidPlantingDateKeepsTheDateHeld) {
  ws.session.StatusOf(DataKind::Crop) = dsSaved;
  // "31/04" and "29/02" name days absent from their month; the others are blank, month 13 or a
  // three-digit day. Each is refused and the held date stays.
  for (const char* text : {"31/04", "29/02", "  /  ", "1/13", "123/4"}) {
    ui.shown.clear();
    Plant("01/03");
    CropPlantingDateEdited(ws, text);
    EXPECT_EQ(CropFieldText(ws, PlantingDate), "01/03") << text;
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Invalid date (date should be of type dd/mm)");
  }
  // Without any date the default date is taken.
  ui.shown.clear();
  // Zero means no planting date is held. An invalid text then takes DefaultDate, still with the
  // message.
  ws.session.PlantingDate = 0;
  CropPlantingDateEdited(ws, "31/04");
  EXPECT_EQ(ws.session.PlantingDate, ws.DefaultDate);
  EXPECT_EQ(ui.shown.size(), 1u);
  CropPlantingDateEdited(ws, "5/6");
  EXPECT_EQ(CropFieldText(ws, PlantingDate), "05/06");
  // Editing the planting date, even successfully, leaves the crop's saved status as it was.
  EXPECT_EQ(ws.session.StatusOf(DataKind::Crop), dsSaved);
}

TEST_F(CropSheetTest, RiceTotalCountsTheNurseryOfATransplantedRice) {
  Rice();
  Plant("01/01");
  // Transplanted rice counts the nursery: 30+30+60+30+25 = 175. The harvest stays 150 field days
  // from 01/01: 31+28+31+30 = 120 days, plus 30 May days, giving 30/05.
  EXPECT_EQ(CropFieldText(ws, TotalDays), "175");
  EXPECT_EQ(CropFieldText(ws, Harvest), "30/05");
  EXPECT_EQ(CropDateLabel(ws), "Transplanting date");
  CropDirectSowingSet(ws, true);
  // Direct sowing drops the nursery from the total, giving 150, and leaves the harvest unchanged.
  EXPECT_EQ(CropFieldText(ws, TotalDays), "150");
  EXPECT_EQ(CropFieldText(ws, Harvest), "30/05");
  EXPECT_EQ(CropDateLabel(ws), "Sowing date");
  CropDirectSowingSet(ws, false);
  CropFieldEdited(ws, LengthNursery, "");
  // Transplanted rice without a nursery length has no harvest.
  EXPECT_EQ(CropFieldText(ws, Harvest), "");
}

TEST_F(CropSheetTest, RiceStageLengthsKeepTheirOrder) {
  struct Step {
    CropField field;
    const char* text;
    const char* message;  // nullptr: accepted
  };
  const char* nurs = "Nursery period must be longer than land preparation stage";
  const char* prep = "Land preparation stage must be shorter than nursery period";
  const char* pudd = "Puddling stage must be less than total land prepation stage";
  // The steps encode these rules. A transplanted nursery must be at least as long as land
  // preparation: 30 with 30 passes, while 20 or empty fails. Direct sowing drops that limit.
  // Puddling must be strictly shorter than land preparation: 20 under 20 fails, 19 and 0 pass.
  // Land preparation can't be cleared while puddling holds 0, but can once puddling is empty.
  const struct {
    const char* name;
    bool direct;
    std::vector<Step> steps;
  } cases[] = {
      {"nursery after land preparation",
       false,
       {{LengthLandPrep, "30", nullptr},
        {LengthNursery, "20", nurs},
        {LengthNursery, "30", nullptr},
        {LengthNursery, "", nurs}}},
      {"land preparation within the nursery",
       false,
       {{LengthNursery, "25", nullptr}, {LengthLandPrep, "30", prep}}},
      {"direct sowing has no nursery limit",
       true,
       {{LengthNursery, "25", nullptr}, {LengthLandPrep, "30", nullptr}}},
      {"puddling shorter than land preparation",
       true,
       {{LengthLandPrep, "20", nullptr},
        {LengthPuddling, "20", pudd},
        {LengthPuddling, "19", nullptr},
        {LengthPuddling, "0", nullptr},
        {LengthLandPrep, "", pudd},
        {LengthPuddling, "", nullptr},
        {LengthLandPrep, "", nullptr}}},
      {"land preparation longer than puddling",
       true,
       {{LengthPuddling, "10", nullptr},
        {LengthLandPrep, "10", pudd},
        {LengthLandPrep, "11", nullptr}}},
  };
  for (const auto& c : cases) {
    ResetCrop(ws);
    ws.session.CropIsDry = false;
    ws.crop.DirectSowing = c.direct;
    for (const Step& s : c.steps) {
      ui.shown.clear();
      // This is the field's text before the edit; a refused edit must leave it unchanged.
      const std::string before = CropFieldText(ws, s.field);
      CropFieldEdited(ws, s.field, s.text);
      if (s.message) {
        ASSERT_EQ(ui.shown.size(), 1u) << c.name << " " << s.text;
        EXPECT_EQ(ui.shown[0].text, s.message) << c.name;
        EXPECT_EQ(CropFieldText(ws, s.field), before) << c.name;
      } else {
        EXPECT_TRUE(ui.shown.empty()) << c.name << " " << s.text;
        EXPECT_EQ(CropFieldText(ws, s.field), s.text) << c.name;
      }
      // The status reads changed after every step, refused steps included.
      EXPECT_EQ(ws.session.StatusOf(DataKind::Crop), dsChanged);
    }
  }
}

TEST_F(CropSheetTest, UntickingDirectSowingLengthensAShortNursery) {
  ws.session.CropIsDry = false;
  ws.crop.DirectSowing = true;
  ws.crop.StageLength[5] = 20;
  ws.crop.StageLength[6] = 30;
  // Unticking raises StageLength[5] from 20 to the 30 of StageLength[6] and shows the nursery
  // message once.
  CropDirectSowingSet(ws, false);
  EXPECT_EQ(ws.crop.StageLength[5], 30);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Nursery period must be longer than land preparation stage");
}

TEST_F(CropSheetTest, DryCropReport) {
  Dry();
  Plant("01/03");
  CropFieldEdited(ws, Name, "Maize");
  CropFieldEdited(ws, KcInitial, "0.3");
  CropFieldEdited(ws, KcMid, "1.2");
  CropFieldEdited(ws, CropHeight, "2");
  const auto lines = CropReportLines(ws);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "Crop Name:  Maize      Planting date: 01/03    Harvest: 28/07");
  EXPECT_EQ(lines[2],
            "Stage                 initial     develop       mid         late       total    ");
  EXPECT_EQ(lines[4],
            "Length (days)            30          40          50          30         150     ");
  // The development column shows "-->" between the initial and mid Kc. No late Kc was typed, so
  // that column is blank.
  EXPECT_EQ(lines[5], "Kc Values               0.30        -->         1.20                ");
  EXPECT_EQ(lines[9], "Cropheight (m)                                  2.00                ");
  const auto title = CropReportTitleLines(ws);
  EXPECT_EQ(title[1], "Dry crop data");
  // A crop not saved to a file shows "untitled".
  EXPECT_EQ(title[2], "(File: untitled)");
}

TEST_F(CropSheetTest, DirectlySownRiceReportHasNoNursery) {
  Rice();
  ws.crop.DirectSowing = true;
  // NurseryArea and KcNursery are set but must not appear while the rice is directly sown.
  ws.crop.NurseryArea = 10;
  for (auto [f, t] : {std::pair{YieldInitial, "1"}, std::pair{YieldDevelopment, "0.4"},
                      std::pair{YieldMid, "1.1"}, std::pair{YieldLate, "0.2"},
                      std::pair{YieldSeason, "1.0"}, std::pair{KcNursery, "1.1"}})
    CropFieldEdited(ws, f, t);
  const auto lines = CropReportLines(ws);
  EXPECT_EQ(lines[2].substr(0, 29), "Stage                        ");
  EXPECT_EQ(lines[3].substr(29, 18), "  total  puddling ");
  EXPECT_EQ(lines[5].substr(0, 38), "Length (days)                         ");
  EXPECT_EQ(lines[7].substr(20, 9), "         ");  // no nursery Kc
  for (const std::string& line : lines) EXPECT_EQ(line.find("Nursery area"), std::string::npos);
  // The yield response line is third from the end. It prints the initial, development, mid, late
  // and season factors in that order, each with two decimals.
  EXPECT_EQ(lines[lines.size() - 3],
            "Yield response f.                                1.00     0.40     1.10     0.20     "
            "1.00   ");
  ws.crop.DirectSowing = false;
  const auto transplanted = CropReportLines(ws);
  // Transplanting adds exactly one line, the nursery area, at index 10.
  EXPECT_EQ(transplanted.size(), lines.size() + 1);
  EXPECT_EQ(transplanted[2].substr(20, 9), " nursery ");
  EXPECT_EQ(transplanted[10], "Nursery area (%)       10    ");
}

}  // namespace
}  // namespace vsk
