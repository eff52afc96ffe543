// Table copy and paste as text: the data area or the whole table as tab-separated rows, and
// a pasted block placed into the editable cells from the current cell.
#include <gtest/gtest.h>

#include "climate/vskclimatefile.h"
#include "climate/vskclimaterecalc.h"
#include "output/vskclimatesheet.h"
#include "output/vskclimatetable.h"
#include "output/vsktableclip.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

// Heading row "H", label column; columns 1 and 3 take input, column 2 is read-only; row 3
// takes no input.
TableContent Grid() {
  TableContent t(5, 5);
  t.headingRows = 1;
  t.labelColumns = 1;
  for (int c = 0; c < 5; ++c) t.SetText(0, c, "H" + std::to_string(c));
  for (int r = 1; r < 5; ++r) t.SetText(r, 0, "R" + std::to_string(r));
  t.SetEditable(1, 2, 1, 1, true);
  t.SetEditable(1, 2, 3, 4, true);
  t.SetEditable(4, 4, 1, 1, true);
  t.SetEditable(4, 4, 3, 4, true);
  return t;
}

TEST(TableClip, CopiesTheDataAreaOrTheWholeTable) {
  TableContent t(3, 3);
  t.headingRows = 1;
  t.SetText(0, 1, "Tmin");
  t.SetText(1, 0, "January");
  t.SetText(1, 1, "14.2");
  t.SetText(2, 2, "7");
  EXPECT_EQ(TableClipboardText(t, false), "14.2\t\t\r\n\t7\t\r\n");
  EXPECT_EQ(TableClipboardText(t, true), "\tTmin\t\t\r\nJanuary\t14.2\t\t\r\n\t\t7\t\r\n");
  t.SetColumnHidden(2, true);
  EXPECT_EQ(TableClipboardText(t, false), "14.2\t\r\n\t\r\n");
}

TEST(TableClip, DataOnlyOfTheMonthlyClimateTableStartsWithJanuary) {
  test::ScriptedUi ui;
  Workspace ws(ui, {2026, 12, 10});
  ASSERT_TRUE(OpenClimateFile(ws, std::string(VESKARO_TEST_DATA) + "/ui/tarvessa.PEM"));
  RecomputeClimateTables(ws);
  const TableContent table = MonthEToPMTable(ws);
  const std::string text = TableClipboardText(table, false);
  EXPECT_EQ(text.substr(0, text.find('\t')), table.Text(table.headingRows, 1));
  EXPECT_EQ(text.find("January"), std::string::npos);
  EXPECT_NE(TableClipboardText(table, true).find("January"), std::string::npos);
}

TEST(TableClip, PastesIntoEditableCellsPassingReadOnlyColumns) {
  TableContent t = Grid();
  // A 3 x 2 block from column 1: the read-only column 2 is passed.
  const auto placed = PasteIntoTable(t, 1, 1, "a\tb\tc\rd\te\tf\r");
  EXPECT_EQ(t.Text(1, 1), "a");
  EXPECT_EQ(t.Text(1, 2), "");
  EXPECT_EQ(t.Text(1, 3), "b");
  EXPECT_EQ(t.Text(1, 4), "c");
  EXPECT_EQ(t.Text(2, 1), "d");
  EXPECT_EQ(t.Text(2, 4), "f");
  EXPECT_EQ(placed.size(), 6u);
}

TEST(TableClip, PasteRowsEndedAnyWayAndTheLastCellWithoutALineEnd) {
  struct Case {
    const char* text;
    const char* second;  // what reaches the second row's first cell
  };
  for (const Case& c : {Case{"1\r2", "2"}, Case{"1\r\n2\r\n", "2"}, Case{"1\n2", "2"},
                        Case{"1\t\r2\t\r", "2"}, Case{"1\r\n\r\n2", "2"}}) {
    TableContent t = Grid();
    PasteIntoTable(t, 1, 1, c.text);
    EXPECT_EQ(t.Text(1, 1), "1") << c.text;
    EXPECT_EQ(t.Text(2, 1), c.second) << c.text;
    // A tab that ends a row starts no cell: the column after stays as it was.
    EXPECT_EQ(t.Text(1, 3), "") << c.text;
  }
}

TEST(TableClip, RowsWithoutInputArePassedAndNothingLandsOutsideTheTable) {
  TableContent t = Grid();
  // From row 2 the next row is 3, which takes no input: row 4 gets the second line.
  PasteIntoTable(t, 2, 3, "x\ty\tz\tw\rp\tq\rr\rs");
  EXPECT_EQ(t.Text(2, 3), "x");
  EXPECT_EQ(t.Text(2, 4), "y");
  EXPECT_EQ(t.Text(3, 3), "");
  EXPECT_EQ(t.Text(4, 3), "p");
  EXPECT_EQ(t.Text(4, 4), "q");
  EXPECT_EQ(t.RowCount(), 5);
  EXPECT_EQ(t.ColumnCount(), 5);
}

TEST(TableClip, PastedClimateValuesGoThroughTheEditRules) {
  test::ScriptedUi ui;
  Workspace ws(ui, {2026, 12, 10});
  ASSERT_TRUE(OpenClimateFile(ws, std::string(VESKARO_TEST_DATA) + "/ui/tarvessa.PEM"));
  RecomputeClimateTables(ws);
  ClimateSheet sheet(ws, 3);
  const TableContent before = sheet.Content(1);
  TableContent pasted = before;
  // January and February: minimum and maximum temperature.
  for (const PastedCell& cell : PasteIntoTable(pasted, 2, 1, "10\t30\r11\t31\r"))
    sheet.CellEdited(1, cell.row, cell.column, cell.text, before.Text(cell.row, cell.column), true);
  sheet.PasteFinished(1);
  EXPECT_EQ(ws.climate.Data.Month[1].TMin, 10.0);
  EXPECT_EQ(ws.climate.Data.Month[2].TMax, 31.0);
  EXPECT_EQ(ws.session.StatusOf(DataKind::Climate), dsChanged);
  // The months are recomputed with the pasted values.
  EXPECT_NE(sheet.Content(1).Text(2, 7), before.Text(2, 7));
}

}  // namespace
}  // namespace vsk
