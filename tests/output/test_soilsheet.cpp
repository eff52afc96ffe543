// The soil window's fields: ranges, derived values, the water-level check and report lines.
#include <gtest/gtest.h>

#include "crop/vskcropsoilcalc.h"
#include "output/vsksoilsheet.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

class SoilSheetTest : public ::testing::Test {
 protected:
  // Each test starts from the soil values ResetSoil puts into a fresh workspace.
  SoilSheetTest() : ws(ui, {2026, 12, 10}) { ResetSoil(ws); }
  test::ScriptedUi ui;
  Workspace ws;
};

TEST_F(SoilSheetTest, InitialMoistureFollowsItsInputs) {
  // SoilFieldEdited returns true when it refuses a value, so false here means 140 and 50 are
  // accepted.
  EXPECT_FALSE(SoilFieldEdited(ws, SoilField::TotalAvail, "140"));
  EXPECT_FALSE(SoilFieldEdited(ws, SoilField::InitialDepletion, "50"));
  // 140 mm/m at 50 % initial depletion leaves 70.0.
  EXPECT_EQ(SoilFieldText(ws, SoilField::InitialMoisture), "70.0");
  EXPECT_EQ(SoilFieldText(ws, SoilField::TotalAvail), "140.0");
  // Clearing the depletion leaves initial moisture with no value, shown empty. The soil is still
  // marked changed, with no message.
  EXPECT_FALSE(SoilFieldEdited(ws, SoilField::InitialDepletion, ""));
  EXPECT_EQ(SoilFieldText(ws, SoilField::InitialMoisture), "");
  EXPECT_EQ(ws.session.StatusOf(DataKind::Soil), dsChanged);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SoilSheetTest, ValuesOutsideTheirRangeAreRefused) {
  struct Case {
    SoilField field;
    const char* text;
    bool refused;
  };
  // Each case sits at a boundary. InitialDepletion accepts 0 but not 101, CrackDepletion accepts
  // 0.99 but not 1, and 25, 0, 15 and 0 are refused for their fields.
  for (const Case& c :
       {Case{SoilField::TotalAvail, "25", true}, Case{SoilField::MaxInfiltration, "0", true},
        Case{SoilField::MaxRootDepth, "15", true}, Case{SoilField::InitialDepletion, "101", true},
        Case{SoilField::InitialDepletion, "0", false}, Case{SoilField::Porosity, "0", true},
        Case{SoilField::CrackDepletion, "0.99", false},
        Case{SoilField::CrackDepletion, "1", true}}) {
    // Messages are cleared for each case so that each refusal is counted on its own.
    ui.shown.clear();
    EXPECT_EQ(SoilFieldEdited(ws, c.field, c.text), c.refused) << c.text;
    // A refused value leaves its field empty and shows exactly one message.
    EXPECT_EQ(SoilFieldText(ws, c.field).empty(), c.refused) << c.text;
    EXPECT_EQ(ui.shown.size(), c.refused ? 1u : 0u) << c.text;
  }
}

TEST_F(SoilSheetTest, PercolationAfterPuddling) {
  // With option 1 the puddled percolation reads 4.0 after infiltration 64. Option 2 shows the
  // user's rate unchanged.
  SoilFieldEdited(ws, SoilField::MaxInfiltration, "64");
  ws.options.maxpercopt = 1;
  EXPECT_EQ(SoilFieldText(ws, SoilField::PuddlePerc), "4.0");
  ws.options.maxpercopt = 2;
  ws.options.userdefpuddlepercrate = 3.5;
  EXPECT_EQ(SoilFieldText(ws, SoilField::PuddlePerc), "3.5");
}

TEST_F(SoilSheetTest, WaterLevelCheckOnlyForWaterDepth) {
  // Under water type 1 the initial level is held to the maximum depth: 120 above 100 is cut to 100
  // with one message, and the check returns true.
  ws.soil.WaterType = 1;
  ws.soil.WaterAtPlanting = 120;
  ws.soil.MaxWaterDepth = 100;
  EXPECT_TRUE(SoilWaterLevelCheck(ws));
  EXPECT_EQ(ws.soil.WaterAtPlanting, 100);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Error in soildata: initial waterlevel must be <= maximum waterdepth\rValue was "
            "adjusted by programme");
  // Under water type 2 the same 120 over 100 makes the check return false.
  ws.soil.WaterType = 2;
  ws.soil.WaterAtPlanting = 120;
  EXPECT_FALSE(SoilWaterLevelCheck(ws));
}

TEST_F(SoilSheetTest, ReportEndsAfterTheGeneralDataForADryCrop) {
  // A 20-character name is kept whole in the report's first line.
  SoilFieldEdited(ws, SoilField::Name, "Loam of twenty chars");
  SoilFieldEdited(ws, SoilField::TotalAvail, "140");
  const auto dry = SoilReportLines(ws, false);
  EXPECT_EQ(dry.front(), "Soil name: Loam of twenty chars");
  EXPECT_EQ(dry[2], "General soil data:");
  EXPECT_EQ(dry[4],
            "  Total available soil moisture (FC - WP)        140.0   mm/meter            ");
  // The dry report stops after the general data at 9 lines. The rice report adds its section from
  // index 10, reaching 17 lines.
  EXPECT_EQ(dry.size(), 9u);
  const auto rice = SoilReportLines(ws, true);
  EXPECT_EQ(rice[10], "Additional soil data for rice calculations:");
  EXPECT_EQ(rice.size(), 17u);
}

}  // namespace
}  // namespace vsk
