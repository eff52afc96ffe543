/*
 * Checks the rain and crop water requirement tables and their report lines, built from a Workspace
 * whose records the fixtures fill directly. Each rain test sets the rain kind, method and values,
 * then reads back the TableContent grid (texts, editable and shaded cells) or the rain report's
 * heading lines. The crop water fixture fills five decade rows of a 40-day season, and the tests
 * check how season days prorate values into the table, its totals row and the fixed-width report.
 */
#include <gtest/gtest.h>

#include "output/vskcwrtable.h"
#include "output/vskraintable.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

using test::ScriptedUi;

struct RainTableTest : ::testing::Test {
  ScriptedUi ui;
  Workspace ws{ui, {2026, 12, 10}};
  void SetUp() override {
    ws.rain.Data.RainStation = "Kisumu";
    ws.session.File(DataKind::Rain) = "/d/KISUMU.CRC";
  }
};

TEST_F(RainTableTest, DecadeLayoutAndResultColumns) {
  // Month rows start at row 3 here, since row 5 is March; the third decade and every
  // effective-rain value stay unset and show as empty cells, and values show with one decimal,
  // 12.34 as 12.3.
  ws.session.RainKind = kRainDecade;
  ws.rain.Data.DecadeRain[3][1] = 12.34;
  ws.rain.Data.DecadeRain[3][2] = 20;
  ws.rain.Data.MonthRain[3] = 32.34;
  ws.rain.TotalRain = 32.34;
  const TableContent t = RainTable(ws);
  ASSERT_EQ(t.RowCount(), 17);
  ASSERT_EQ(t.ColumnCount(), 9);
  EXPECT_EQ(t.RowTexts(0), (std::vector<std::string>{"", "Rain", "Eff Rain", "Rain", "Eff Rain",
                                                     "Rain", "Eff Rain", "Rain", "Eff Rain"}));
  EXPECT_EQ(t.RowTexts(1), (std::vector<std::string>{"", "dec 1", "dec 1", "dec 2", "dec 2",
                                                     "dec 3", "dec 3", "month", "month"}));
  EXPECT_EQ(t.RowTexts(5),
            (std::vector<std::string>{"March", "12.3", "", "20.0", "", "", "", "32.3", ""}));
  EXPECT_EQ(t.Text(16, 0), "Total");
  EXPECT_EQ(t.Text(16, 7), "32.3");
  // Only the three decade-rain inputs are editable; effective rain and both month columns are
  // results.
  for (int c : {1, 3, 5}) EXPECT_TRUE(t.At(5, c).editable) << c;
  for (int c : {2, 4, 6, 7, 8}) {
    EXPECT_FALSE(t.At(5, c).editable) << c;
    EXPECT_EQ(t.At(5, c).shade, CellShade::Result) << c;
  }
}

// The month and day tables are built directly; in the month table January is row 2 and the total
// is row 15.
TEST_F(RainTableTest, MonthlyAndDailyLayouts) {
  ws.rain.Data.MonthRain[1] = 100;
  ws.rain.Data.MonthEffRain[1] = 56;
  const TableContent month = MonthRainTable(ws);
  EXPECT_EQ(month.RowTexts(0), (std::vector<std::string>{"", "Rain", "Eff rain"}));
  EXPECT_EQ(month.RowTexts(2), (std::vector<std::string>{"January", "100.0", "56.0"}));
  EXPECT_EQ(month.Text(15, 0), "Total");

  // 34 columns: the month label, days 1 to 31 and the two totals; a day the month lacks is locked
  // and shaded Unused.
  const TableContent day = DayRainTable(ws);
  ASSERT_EQ(day.ColumnCount(), 34);
  EXPECT_EQ(day.Text(0, 32), "Total Rain");
  EXPECT_EQ(day.Text(0, 33), "Total Eff Rain");
  EXPECT_EQ(day.Text(1, 33), "mm");
  EXPECT_FALSE(day.At(5, 31).editable);  // 31 April
  EXPECT_EQ(day.At(5, 31).shade, CellShade::Unused);
  EXPECT_TRUE(day.At(5, 30).editable);
}

TEST_F(RainTableTest, DailyTotalsOfAThousandMillimetresStayApart) {
  // Day columns 8 wide; the two total columns as wide as their headings and a blank.
  ws.session.RainKind = kRainDaily;
  // Method 5 takes no rainfall into account, so the month's effective rain is 0.
  ws.options.ermethod = 5;
  ws.rain.Data.DayRain[1][1] = 412.5;
  ws.rain.Data.DayRain[1][2] = 0;
  ws.rain.Data.MonthRain[1] = 2785.2;
  ws.rain.Data.MonthEffRain[1] = 0;
  ws.rain.TotalRain = 2785.2;
  ws.rain.TotalEffRain = 1427.1;
  const auto lines = RainReportHeadingLines(ws, {});
  ASSERT_EQ(lines[5].substr(0, 28), "Day            1       2    ");
  EXPECT_EQ(lines[5].substr(12 + 31 * 8), "Total Rain Total Eff Rain ");
  EXPECT_EQ(lines[6].substr(12 + 31 * 8), "    mm           mm       ");
  // 0.0 stands under the units of 1427.1.
  EXPECT_EQ(lines[8],
            "January      412.5    0.0   " + Blanks(29 * 8) + "  2785.2   " + "       0.0     ");
  // The totals line prints TotalRain and TotalEffRain from the rain record: 1427.1 stands there
  // although January's own effective rain is 0.
  EXPECT_EQ(lines[21], "Total        " + Blanks(31 * 8 - 1) + "  2785.2   " + "    1427.1     ");
}

TEST_F(RainTableTest, MethodLinesOfTheReport) {
  struct Case {
    int method;
    int kind;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {1, kRainMonthly, {"Eff. rain method: Effective rain is 80 % of actual rain"}},
      {2,
       kRainMonthly,
       {"Eff. rain method: Dependable rain (KELD / NORV formula):",
        "                  Peff = 0.6 * Pmon - 10  for Pmon <= 70 mm",
        "                  Peff = 0.8 * Pmon - 24  for Pmon  > 70 mm"}},
      {3,
       kRainDecade,
       {"Eff. rain method: Empirical formula:",
        "                  Peff = 0.5 * Pdec + -5/3  for Pmon <= 50/3",
        "                  Peff = 0.7 * Pdec + 20/3  for Pmon  > 50/3"}},
      {4,
       kRainDaily,
       {"Eff. rain method: USDA Soil Conservation Service formula:",
        "                  Peff = Pdec * (125 - 0.6 * Pdec) / 125  for Pdec <= 250/3 mm",
        "                  Peff = 125 / 3 + 0.1 * Pdec             for Pdec  > 250/3 mm"}},
      {5, kRainMonthly, {"Eff. rain method: Rainfall not considered (effective rainfall = 0)"}},
  };
  for (const Case& c : cases) {
    ws.options.ermethod = static_cast<byte>(c.method);
    ws.session.RainKind = static_cast<byte>(c.kind);
    const auto lines = RainReportHeadingLines(ws, {});
    EXPECT_EQ(lines[0], "Station: Kisumu");
    EXPECT_EQ(lines[1], "");
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[2 + i], c.lines[i]) << c.method;
    EXPECT_EQ(lines[2 + c.lines.size()], "");
    EXPECT_EQ(lines[3 + c.lines.size()], "");
  }
  ws.session.RainKind = kRainDecade;
  EXPECT_EQ(RainReportTitleLines(ws),
            (std::vector<std::string>{"", "Decade rain data", "(File: /d/KISUMU.CRC)", ""}));
}

// A season of 40 days from 5 January: five decade rows, the first with 6 season days.
struct CwrTableTest : ::testing::Test {
  ScriptedUi ui;
  Workspace ws{ui, {2026, 12, 10}};
  void SetUp() override {
    ws.climate.Data.Station = "Nairobi";
    ws.rain.Data.RainStation = "Kisumu";
    ws.crop.CropName = "Maize";
    ws.session.PlantingDate = *ParseDayMonth("05/01");
    // Month, decade and season days per row: 6 + 10 + 11 + 10 + 3 = 40, the 11 being January's
    // third decade. Row i gets Kc 0.3 + 0.1 * i, ETc 2 + i mm/day, irrigation requirement 10 * i
    // and 15 mm effective rain.
    const int rows[5][3] = {{1, 1, 6}, {1, 2, 10}, {1, 3, 11}, {2, 1, 10}, {2, 2, 3}};
    const char* stages[5] = {"Init", "Init", "Deve", "Deve", "Mid"};
    for (int i = 0; i < 5; ++i) {
      TCwrRow r;
      r.Month = rows[i][0];
      r.Decade = rows[i][1];
      r.SeasonDays = rows[i][2];
      r.Stage = stages[i];
      ws.cwr.CwrRows.push_back(r);
      ws.cwr.DecadeKc[r.Month][r.Decade] = 0.3 + 0.1 * i;
      ws.cwr.DecadeETc[r.Month][r.Decade] = 2.0 + i;
      ws.cwr.DecadeIrrReq[r.Month][r.Decade] = 10.0 * i;
      ws.rain.Data.DecadeEffRain[r.Month][r.Decade] = 15;
    }
    // January's third decade has no effective rain: its cell shows empty and the effective-rain
    // total leaves it out.
    ws.rain.Data.DecadeEffRain[1][3] = MissingReal;
  }
};

TEST_F(CwrTableTest, RowsProrateByTheSeasonDays) {
  const TableContent t = CwrTable(ws);
  // Nine rows: two headings, the five decades on rows 2 to 6, an empty row 7 and the totals on row
  // 8.
  ASSERT_EQ(t.RowCount(), 9);
  EXPECT_EQ(t.RowTexts(0), (std::vector<std::string>{"Month", "Decade", "Stage", "Kc", "ETc", "ETc",
                                                     "Eff rain", "Irr. Req."}));
  EXPECT_EQ(t.RowTexts(1), (std::vector<std::string>{"", "", "", "coeff", "mm/day", "mm/dec",
                                                     "mm/dec", "mm/dec"}));
  // 6 x 2.0 mm/day; 6/10 of 15 mm.
  EXPECT_EQ(t.RowTexts(2),
            (std::vector<std::string>{"Jan", "1", "Init", "0.30", "2.00", "12.0", "9.0", "0.0"}));
  // ETc per decade is 11 days * 4.00 = 44.0, while the irrigation requirement of 20.0 is shown as
  // stored, not prorated.
  EXPECT_EQ(t.RowTexts(4),
            (std::vector<std::string>{"Jan", "3", "Deve", "0.50", "4.00", "44.0", "", "20.0"}));
  EXPECT_EQ(t.RowTexts(7), std::vector<std::string>(8, ""));
  // 12 + 30 + 44 + 50 + 18; 9 + 15 + 15 + 4.5; 0 + 10 + 20 + 30 + 40.
  EXPECT_EQ(t.RowTexts(8),
            (std::vector<std::string>{"Totals", "", "", "", "", "154.0", "43.5", "100.0"}));
  EXPECT_TRUE(t.At(8, 5).bold);
  EXPECT_TRUE(t.At(8, 7).bold);
}

// The divisor for February's third decade is 8 days, not 10: 4 season days of 10 mm give 4 * 10 /
// 8 = 5 mm.
TEST_F(CwrTableTest, FebruaryThirdDecadeProratesOverEightDays) {
  TCwrRow r;
  r.Month = 2;
  r.Decade = 3;
  r.SeasonDays = 4;
  ws.rain.Data.DecadeEffRain[2][3] = 10;
  EXPECT_DOUBLE_EQ(CwrRowValues(ws, r).effRain, 4 * 10 / 8.0);
}

TEST_F(CwrTableTest, ReportLines) {
  const auto lines = CwrReportLines(ws, {});
  // The two heading lines pair a 40-character left field with the crop name and the planting date.
  EXPECT_EQ(lines[0], LeftAlignText("ETo station: Nairobi", ' ', 40) + "Crop: Maize");
  EXPECT_EQ(lines[1], LeftAlignText("Rain station: Kisumu", ' ', 40) + "Planting date: 05/01");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4],
            "Month   Decade    Stage       Kc       ETc       ETc     Eff rain Irr. Req. ");
  // Numbers line up with the wider ones of their columns (44.0, 15.0, 40.0).
  EXPECT_EQ(lines[7],
            "Jan       1        Init      0.30      2.00      12.0       9.0       0.0   ");
  EXPECT_EQ(lines[9],
            "Jan       3        Deve      0.50      4.00      44.0                20.0   ");
  EXPECT_EQ(SectionLines(CwrReport(ws, {}))[1], "CROP WATER REQUIREMENTS");
}

}  // namespace
}  // namespace vsk
