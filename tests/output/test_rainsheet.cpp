// The rain sheets: accepted values, the month's sums and effective rain as each window
// recomputes them, and the totals.
#include <gtest/gtest.h>

#include "output/vskrainsheet.h"
#include "rain/vskraincalc.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

// Start sets the rain kind and clears the rain data; each test then builds a RainSheet of the same
// kind: 3 for months, 2 for decades, 1 for days.
class RainSheetTest : public ::testing::Test {
 protected:
  RainSheetTest() : ws(ui, {2026, 12, 10}) {}
  void Start(int kind) {
    ws.session.RainKind = static_cast<byte>(kind);
    ClearRain(ws);
  }
  // Type edits page 1 with an empty previous text and returns CellEdited's answer.
  bool Type(RainSheet& sheet, int row, int column, const char* text) {
    return sheet.CellEdited(1, row, column, text, "", false);
  }

  test::ScriptedUi ui;
  Workspace ws;
};

// 100 mm is above 70, so the formula gives 0.8 * 100 - 24 = 56.0.
TEST_F(RainSheetTest, MonthlyRainWithTheKeldNorvFormula) {
  Start(3);
  ws.options.ermethod = 2;
  RainSheet sheet(ws, 3);
  EXPECT_TRUE(Type(sheet, 2, 1, "100"));
  const TableContent t = sheet.Content(1);
  EXPECT_EQ(t.Text(2, 2), "56.0");
  EXPECT_EQ(ws.session.StatusOf(DataKind::Rain), dsChanged);
  EXPECT_FALSE(t.At(2, 2).editable);
}

// 1000 is refused with a message and the month stays missing; 999.9 is still taken.
TEST_F(RainSheetTest, RangeOfRainValues) {
  Start(3);
  RainSheet sheet(ws, 3);
  Type(sheet, 2, 1, "1000");
  EXPECT_EQ(ws.rain.Data.MonthRain[1], MissingReal);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Value out of range");
  Type(sheet, 2, 1, "999.9");
  EXPECT_EQ(ws.rain.Data.MonthRain[1], 999.9);
  // A text that does not parse stores nothing.
  EXPECT_TRUE(sheet.CellEdited(1, 2, 1, "9x", "999.9", false));
  EXPECT_EQ(ws.rain.Data.MonthRain[1], 999.9);
}

// Two decades already sum to 50.0 in the month column, but every effective-rain column stays empty
// until the third is typed.
TEST_F(RainSheetTest, DecadesGiveEffectiveRainOnlyWhenAllAreGiven) {
  Start(2);
  RainSheet sheet(ws, 2);
  Type(sheet, 3, 1, "20");
  Type(sheet, 3, 3, "30");
  TableContent t = sheet.Content(1);
  EXPECT_EQ(t.Text(3, 7), "50.0");
  for (int c : {2, 4, 6, 8}) EXPECT_EQ(t.Text(3, c), "") << c;
  Type(sheet, 3, 5, "10");
  t = sheet.Content(1);
  EXPECT_EQ(t.Text(3, 7), "60.0");
  for (int c : {2, 4, 6, 8}) EXPECT_NE(t.Text(3, c), "") << c;
  EXPECT_FALSE(Type(sheet, 3, 2, "5"));  // an effective-rain column takes no input
}

TEST_F(RainSheetTest, EmptyingADayEmptiesTheMonthsEffectiveRain) {
  Start(1);
  RainSheet sheet(ws, 1);
  sheet.Content(1);  // new daily data: every day 0.0
  EXPECT_NE(ws.rain.Data.MonthEffRain[1], MissingReal);
  // Row 2 is January and column 5 its fifth day; column 33 is the month's effective-rain total.
  EXPECT_TRUE(sheet.CellEdited(1, 2, 5, "", "0.0", false));
  EXPECT_EQ(ws.rain.Data.MonthEffRain[1], MissingReal);
  EXPECT_EQ(sheet.Content(1).Text(2, 33), "");
}

TEST_F(RainSheetTest, StationAndYear) {
  Start(1);
  // The station keeps 20 characters, counted as characters and not bytes; 1899 is out of range and
  // leaves the year missing, and new rain data empties the station.
  RainStationEdited(ws, "Estação Météo Ségou Norte");
  EXPECT_EQ(ws.rain.Data.RainStation, "Estação Météo Ségou ");
  EXPECT_EQ(ws.session.StatusOf(DataKind::Rain), dsChanged);
  EXPECT_FALSE(RainYearEdited(ws, "1998"));
  EXPECT_EQ(ws.rain.RainYear, 1998);
  EXPECT_TRUE(RainYearEdited(ws, "1899"));
  EXPECT_EQ(ws.rain.RainYear, MissingInt);
  EXPECT_EQ(ui.shown.back().text, "Value out of range");
  EXPECT_FALSE(RainYearEdited(ws, ""));
  NewRainData(ws, 2);
  EXPECT_EQ(ws.session.RainKind, 2);
  EXPECT_EQ(ws.rain.Data.RainStation, "");
}

}  // namespace
}  // namespace vsk
