/*
 * Builds the monthly scheme table and its report lines for a two-crop pattern in which only June
 * has a net requirement and an irrigated area. Months fill columns 1 to 12 after a label column.
 * Crop supplies sit under bold crop labels, followed by the net requirement in mm/day, mm and
 * l/s/ha, and lower down the flow for the area actually irrigated.
 */
#include <gtest/gtest.h>

#include "output/vskschemetable.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

using test::ScriptedUi;

// Two crops of 50 % each with 100 and 60 mm in June, nothing in July.
struct SchemeTableTest : ::testing::Test {
  ScriptedUi ui;
  Workspace ws{ui, {2026, 12, 10}};
  SchemeResults r;
  void SetUp() override {
    ws.climate.Data.Station = "Nairobi";
    ws.rain.Data.RainStation = "Kisumu";
    ws.pattern.Name = "Scheme A";
    ws.pattern.Entries[1].Crop.CropName = "Maize";
    ws.pattern.Entries[2].Crop.CropName = "Beans";
    // Only June is given for both crops, plus July 0 for crop 1. Months never given appear as
    // empty cells.
    ws.pattern.Entries[1].MonthlySupply[6] = 100;
    ws.pattern.Entries[2].MonthlySupply[6] = 60;
    ws.pattern.Entries[1].MonthlySupply[7] = 0;
    r.cropCount = 2;
    // 80 mm in June over 30 days is 2.7 mm/day, or 0.31 l/s/ha.
    r.NetSchemeRequirement[6] = 80;
    // A 100 % irrigated area makes the actual-area flow equal to the net flow.
    r.IrrigatedArea[6] = 100;
  }
};

TEST_F(SchemeTableTest, RowsAndScheme) {
  const TableContent t = SchemeTable(ws, r);
  ASSERT_EQ(t.RowCount(), 15);
  // Column 0 holds the labels, so column c is month c.
  EXPECT_EQ(t.Text(0, 1), "Jan");
  EXPECT_EQ(t.Text(1, 0), "Precipitation deficit");
  EXPECT_EQ(t.Text(2, 0), "1. Maize");
  EXPECT_TRUE(t.At(2, 0).bold);
  EXPECT_EQ(t.Text(2, 6), "100.0");
  EXPECT_EQ(t.Text(2, 7), "0.0");
  EXPECT_EQ(t.Text(2, 5), "");
  EXPECT_EQ(t.Text(5, 0), "Net scheme irr.req.");
  EXPECT_EQ(t.Text(6, 0), "in mm/day");
  EXPECT_EQ(t.Text(6, 6), "2.7");  // 80 / 30
  EXPECT_EQ(t.Text(7, 6), "80.0");
  EXPECT_EQ(t.Text(8, 0), "in l/s/ha");
  // 2.667 mm/day / 8.64 = 0.309, shown with two decimals.
  EXPECT_EQ(t.Text(8, 6), "0.31");
  EXPECT_EQ(t.Text(10, 6), "100.0");
  EXPECT_EQ(t.Text(13, 0), "Irr.req. for actual area");
  EXPECT_EQ(t.Text(13, 6), "0.31");
  EXPECT_EQ(t.Text(13, 7), "0.00");  // no irrigated area in July
  EXPECT_EQ(t.Text(14, 0), "(l/s/ha)");
}

TEST_F(SchemeTableTest, ActualAreaFlowAndMissingRequirement) {
  // Halving the irrigated area doubles the flow, to about 0.62 l/s/ha.
  r.IrrigatedArea[6] = 50;
  EXPECT_DOUBLE_EQ(SchemeActualAreaLitresPerSecond(r, 6), 80.0 / 30 / 8.640001 / 0.5);
  // A missing August requirement leaves the mm/day and mm cells empty, while the actual-area row
  // still shows 0.00.
  r.NetSchemeRequirement[8] = MissingReal;
  r.IrrigatedArea[8] = 40;
  const TableContent t = SchemeTable(ws, r);
  EXPECT_EQ(t.Text(6, 8), "");
  EXPECT_EQ(t.Text(7, 8), "");
  EXPECT_EQ(t.Text(13, 8), "0.00");
}

TEST_F(SchemeTableTest, ReportLines) {
  const auto lines = SchemeReportLines(ws, r, {});
  // Station and pattern share the first line, with the station part padded to 40.
  EXPECT_EQ(lines[0],
            LeftAlignText("ETo station: Nairobi", ' ', 40) + "Cropping pattern: Scheme A");
  EXPECT_EQ(lines[1], LeftAlignText("Rain station: Kisumu", ' ', 40));
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "");
  // June holds 100.0 and 0.31: lined up on their points they take 6 characters, so the column
  // is 7 wide (a blank beside them) on every row; the other months keep 6.
  EXPECT_EQ(lines[4], Blanks(24) +
                          " Jan   Feb   Mar   Apr   May    Jun   Jul   Aug   Sep   Oct   Nov  "
                          " Dec  ");
  EXPECT_EQ(lines[5], "");
  // The empty deficit row fills 11 months of 6 plus June's 7, which is 73 blanks.
  EXPECT_EQ(lines[6], LeftAlignText("Precipitation deficit", ' ', 24) + Blanks(73));
  // The points of 100.0 and 0.31 stand one above the other.
  EXPECT_EQ(lines[7],
            LeftAlignText("1. Maize", ' ', 24) + Blanks(30) + "100.0  " + " 0.0  " + Blanks(30));
  // Months without a requirement print 0.00 in this row.
  EXPECT_EQ(lines[13], LeftAlignText("in l/s/ha", ' ', 24) + " 0.00  0.00  0.00  0.00  0.00 " +
                           "  0.31 " + " 0.00  0.00  0.00  0.00  0.00  0.00 ");
}

}  // namespace
}  // namespace vsk
