// The rules of the user-defined schedule dialog: days strictly increasing without gaps, depths
// without gaps, ranges, the column that can be edited, taking over the event list of the last
// schedule, and the copy reaching the user tables only when accepted.
#include <gtest/gtest.h>

#include "core/vskworkspace.h"
#include "output/vskuserdefschedule.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

using test::ScriptedUi;

struct UserDefScheduleTest : ::testing::Test {
  ScriptedUi ui;
  Workspace ws{ui, {2026, 12, 10}};

  // Entry n sits in table row n + 1 (two heading rows).
  static int Row(int n) { return n + 1; }
};

TEST_F(UserDefScheduleTest, DaysIncreaseWithoutGaps) {
  ws.userTables.UserIrrDay[1] = 10;
  ws.userTables.UserIrrDay[2] = 20;
  struct Case {
    int n;
    const char* text;
    const char* shown;  // "" when nothing is shown
    int stored;         // the entry afterwards
  };
  const Case cases[] = {
      {3, "15", "Invalid entry", MissingInt},  // not after day 20
      {3, "20", "Invalid entry", MissingInt},  // strictly increasing
      {4, "30", "Invalid entry", MissingInt},  // a gap after row 2
      {3, "400", "Value out of range", MissingInt},
      {3, "0", "Invalid entry", MissingInt},
      // Out of range where emptying would leave a gap before row 2: the day stays.
      {1, "0", "Value out of range", 10},
      {2, "366", "Value out of range", MissingInt},
      {3, "99999999999999", "Value out of range", MissingInt},
      {3, " 25 ", "", 25},
      {1, "", "Invalid entry", 10},    // row 2 still holds a day
      {1, "20", "Invalid entry", 10},  // not before row 2
      {1, "5", "", 5},
      {2, "", "", MissingInt},  // the last day may be cleared
      {1, "1x", "Invalid entry", 10},
  };
  for (const Case& c : cases) {
    UserDefScheduleSheet sheet(ws, UserDefColumn::Days);
    ui.Clear();
    sheet.CellEdited(1, Row(c.n), 1, c.text, "", false);
    const std::vector<std::string> expected =
        *c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{};
    EXPECT_EQ(ui.Texts(), expected) << c.n << " " << c.text;
    EXPECT_EQ(sheet.Copy().UserIrrDay[c.n], c.stored) << c.n << " " << c.text;
    // The message kinds: an error box for a refused entry, a plain message for the range.
    if (!ui.shown.empty()) {
      EXPECT_EQ(ui.shown[0].kind, std::string(c.shown) == "Invalid entry" ? "error" : "message");
    }
  }
  // Nothing reached the user tables.
  EXPECT_EQ(ws.userTables.UserIrrDay[1], 10);
  EXPECT_EQ(ws.userTables.UserIrrDay[3], MissingInt);
}

TEST_F(UserDefScheduleTest, DepthsWithoutGapsAndOnlyTheirColumn) {
  ws.userTables.UserIrrDepth[1] = 30;
  UserDefScheduleSheet sheet(ws, UserDefColumn::Depths);
  EXPECT_FALSE(sheet.CellEdited(1, Row(3), 2, "20", "", false));
  EXPECT_EQ(ui.TextsOf("error"), std::vector<std::string>{"Invalid entry"});
  EXPECT_TRUE(sheet.CellEdited(1, Row(2), 2, "20", "", false));
  ui.Clear();
  EXPECT_FALSE(sheet.CellEdited(1, Row(1), 2, "", "30", false));  // row 2 holds a depth
  EXPECT_EQ(ui.TextsOf("error"), std::vector<std::string>{"Invalid entry"});
  ui.Clear();
  EXPECT_FALSE(sheet.CellEdited(1, Row(3), 2, "201", "", false));
  EXPECT_EQ(ui.TextsOf("message"), std::vector<std::string>{"Value out of range"});
  // The days column is grey and takes no entry while the depths are edited.
  EXPECT_FALSE(sheet.CellEdited(1, Row(1), 1, "10", "", false));
  TableContent t = sheet.Content(1);
  EXPECT_TRUE(t.At(Row(1), 2).editable);
  EXPECT_FALSE(t.At(Row(1), 1).editable);
  EXPECT_EQ(t.At(Row(1), 1).shade, CellShade::Unused);
  EXPECT_EQ(t.RowTexts(0), (std::vector<std::string>{"Application", "Days after", "Application"}));
  EXPECT_EQ(t.RowTexts(1), (std::vector<std::string>{"no.", "planting", "depth"}));
  EXPECT_EQ(t.RowTexts(Row(2)), (std::vector<std::string>{"2", "", "20"}));
  EXPECT_EQ(t.RowCount(), 2 + kUserDefRows);
  sheet.Accept();
  EXPECT_EQ(ws.userTables.UserIrrDepth[2], 20);
}

TEST_F(UserDefScheduleTest, TakesOverTheCurrentSchedule) {
  // A fifth entry from before; four irrigations in the event list.
  for (int k = 1; k <= 5; ++k) {
    ws.userTables.UserIrrDay[k] = 100 + k;
    ws.userTables.UserIrrDepth[k] = 1;
  }
  const int days[] = {12, 25, 40, 61};
  const double depths[] = {35.5, 34.5, 40.04, 20.6};
  for (int k = 1; k <= 4; ++k) {
    ws.events.IrrEventDay[k] = days[k - 1];
    ws.events.IrrEventDepth[k] = depths[k - 1];
  }
  UserDefScheduleSheet sheet(ws, UserDefColumn::Days);
  sheet.LoadCurrentSchedule();
  const int rounded[] = {36, 34, 40, 21};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(sheet.Copy().UserIrrDay[k], days[k - 1]);
    EXPECT_EQ(sheet.Copy().UserIrrDepth[k], rounded[k - 1]);
  }
  EXPECT_EQ(sheet.Copy().UserIrrDay[5], 105);
  EXPECT_EQ(sheet.Copy().UserIrrDepth[5], 1);
  // Only OK hands the copy over.
  EXPECT_EQ(ws.userTables.UserIrrDay[1], 101);
  sheet.Accept();
  EXPECT_EQ(ws.userTables.UserIrrDay[1], 12);
  EXPECT_EQ(ws.userTables.UserIrrDepth[2], 34);
  // A fresh start copies the tables again.
  ws.userTables.UserIrrDay[1] = 7;
  sheet.Begin(UserDefColumn::Depths);
  EXPECT_EQ(sheet.Copy().UserIrrDay[1], 7);
  EXPECT_EQ(sheet.Column(), UserDefColumn::Depths);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(35.5), 36);
  EXPECT_EQ(RoundHalfEven(34.5), 34);
  EXPECT_EQ(RoundHalfEven(34.51), 35);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
}

}  // namespace
}  // namespace vsk
