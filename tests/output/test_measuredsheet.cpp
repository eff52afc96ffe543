// The measured-ETo sheets: accepted ranges per day and per period, month values from decades
// and days, and cells that take no input.
#include <gtest/gtest.h>

#include "climate/vskETocalc.h"
#include "output/vskmeasuredsheet.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

class MeasuredSheetTest : public ::testing::Test {
 protected:
  // ClearClimate leaves no climate data, so typed cells start empty and the climate status starts
  // at dsNone.
  MeasuredSheetTest() : ws(ui, {2026, 12, 10}) { ClearClimate(ws); }
  // Types a text into a cell that was empty.
  bool Type(MeasuredEtoSheet& sheet, int row, int column, const char* text) {
    // The empty string passed here is the cell's previous text.
    return sheet.CellEdited(1, row, column, text, "", false);
  }

  test::ScriptedUi ui;
  Workspace ws;
};

TEST_F(MeasuredSheetTest, RangesPerDayAndPerPeriod) {
  struct Case {
    bool perDay;
    const char* text;
    double stored;
  };
  // Per day the accepted range is 0.1 to 20; per period it is 3 to 600. A value outside stores
  // MissingReal with one message, yet CellEdited still returns true.
  for (const Case& c :
       {Case{true, "0.05", MissingReal}, Case{true, "0.1", 0.1}, Case{true, "20", 20},
        Case{true, "20.1", MissingReal}, Case{false, "2", MissingReal}, Case{false, "3", 3},
        Case{false, "600", 600}, Case{false, "601", MissingReal}}) {
    ws.options.etoasmmday = c.perDay;
    ws.session.EtoKind = EtoKindCode(EtoKind::MonthMeasured);
    MeasuredEtoSheet sheet(ws, EtoKind::MonthMeasured);
    ui.shown.clear();
    EXPECT_TRUE(Type(sheet, 2, 1, c.text));
    EXPECT_EQ(ws.climate.MonthETo[1], c.stored) << c.text;
    EXPECT_EQ(ui.shown.size(), c.stored == MissingReal ? 1u : 0u) << c.text;
    EXPECT_EQ(ws.session.StatusOf(DataKind::Climate), dsChanged);
  }
  // The daily window takes values per day whatever the option.
  ws.options.etoasmmday = false;
  MeasuredEtoSheet daily(ws, EtoKind::DayMeasured);
  EXPECT_TRUE(Type(daily, 2, 1, "0.5"));
  EXPECT_EQ(ws.climate.DayETo[1][1], 0.5);
}

TEST_F(MeasuredSheetTest, DecadesGiveTheMonth) {
  ws.session.EtoKind = EtoKindCode(EtoKind::DecadeMeasured);
  MeasuredEtoSheet sheet(ws, EtoKind::DecadeMeasured);
  ws.options.etoasmmday = true;
  Type(sheet, 3, 1, "4.0");
  Type(sheet, 3, 2, "5.0");
  // Typed per day, decades 4.0 and 5.0 give their mean 4.5, leaving out the empty third decade.
  // Typed per decade, 40 and 50 give the sum 90.
  EXPECT_DOUBLE_EQ(ws.climate.MonthETo[1], 4.5);
  EXPECT_EQ(sheet.Content(1).Text(3, 4), "4.5");
  ws.options.etoasmmday = false;
  Type(sheet, 4, 1, "40");
  Type(sheet, 4, 2, "50");
  EXPECT_DOUBLE_EQ(ws.climate.MonthETo[2], 90);
  // A month without decades has no value.
  EXPECT_TRUE(sheet.CellEdited(1, 4, 1, "", "40", false));
  EXPECT_TRUE(sheet.CellEdited(1, 4, 2, "", "50", false));
  EXPECT_EQ(ws.climate.MonthETo[2], MissingReal);
}

TEST_F(MeasuredSheetTest, FebruaryAveragesItsOwnDaysOnly) {
  ws.session.EtoKind = EtoKindCode(EtoKind::DayMeasured);
  MeasuredEtoSheet sheet(ws, EtoKind::DayMeasured);
  // Days 1 to 14 at 2.0 and 15 to 28 at 4.0 average to 3.0. Days 29 to 31 don't take part.
  for (int d = 1; d <= 28; ++d) ws.climate.DayETo[2][d] = d <= 14 ? 2.0 : 4.0;
  const TableContent t = sheet.Content(1);
  EXPECT_DOUBLE_EQ(ws.climate.MonthETo[2], 3.0);
  EXPECT_FALSE(t.At(3, 29).editable);
  // Refused cells return false and store nothing, so the status is still dsNone.
  EXPECT_FALSE(Type(sheet, 3, 29, "5"));
  EXPECT_FALSE(Type(sheet, 3, 32, "5"));  // the month column is computed
  EXPECT_EQ(ws.session.StatusOf(DataKind::Climate), dsNone);
}

TEST_F(MeasuredSheetTest, UnparsableTextStoresNothing) {
  ws.session.EtoKind = EtoKindCode(EtoKind::MonthMeasured);
  MeasuredEtoSheet sheet(ws, EtoKind::MonthMeasured);
  ws.options.etoasmmday = true;
  Type(sheet, 2, 1, "4.2");
  // Unreadable text returns true but keeps the stored 4.2 and shows no message.
  EXPECT_TRUE(sheet.CellEdited(1, 2, 1, "4..2", "4.2", false));
  EXPECT_EQ(ws.climate.MonthETo[1], 4.2);
  EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace vsk
