/*
 * Tests the climate/ETo tables built by ClimateTable, DecMEToTable and DayMEToTable from a
 * Workspace, and the report text built from the same data. The fixture fills January of one
 * station and one monthly ETo. Each test then sets an ETo kind in ws.session.EtoKind and unit
 * flags in ws.options before building a TableContent. Cells are read by (row, column): rows 0 and
 * 1 hold column names and units, and data starts at row 2. ClimateTable's optional second argument
 * picks a month tab, and 13 gives the tab listing the months.
 */
#include <gtest/gtest.h>

#include "output/vskclimatetable.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

using test::ScriptedUi;

struct ClimateTableTest : ::testing::Test {
  ScriptedUi ui;
  Workspace ws{ui, {2026, 12, 10}};

  void SetUp() override {
    ws.climate.Data.Country = "Kenya";
    ws.climate.Data.Station = "Nairobi";
    ws.climate.Data.Altitude = 1798;
    ws.climate.Data.Latitude = 1.32;
    // South together with latitude 1.32 makes the report print "1.32 °S", and the longitude prints
    // with °E.
    ws.climate.Data.South = true;
    ws.climate.Data.Longitude = 36.92;
    TClimatePeriod& jan = ws.climate.Data.Month[1];
    jan.TMin = 12.6;
    jan.TMax = 26.3;
    jan.Humidity = 58;
    // Under the default options wind is in km/day and shows rounded as "173"; radiation 23.456
    // shows as "23.5" and ETo 4.567 as "4.57".
    jan.Wind = 172.8;
    jan.Sunshine = 9.1;
    jan.Radiation = 23.456;
    ws.climate.MonthETo[1] = 4.567;
    // This path reappears in the report title as "(File: /data/NAIROBI.PEM)".
    ws.session.File(DataKind::Climate) = "/data/NAIROBI.PEM";
  }
};

TEST_F(ClimateTableTest, MonthlyLayoutWithMinMaxTemperatures) {
  ws.session.EtoKind = kEtoMonthPM;
  const double averages[8] = {0, 12.04, 23.45, 66.4, 208, 6.44, 18.83, 3.971};
  // AverageRow index 0 is unused and columns 1 to 7 follow the table. The average row shows these
  // stored values, not a mean of January, the only month with data: Min Temp reads "12.0", not
  // "12.6".
  for (int c = 1; c <= 7; ++c) ws.climate.AverageRow[c] = averages[c];
  const TableContent t = ClimateTable(ws);
  // Sixteen rows: names, units, January to December at rows 2 to 13, and the average as the last
  // row, 15.
  ASSERT_EQ(t.RowCount(), 16);
  EXPECT_EQ(t.RowTexts(15), (std::vector<std::string>{"Average", "12.0", "23.5", "66", "208", "6.4",
                                                      "18.8", "3.97"}));
  ASSERT_EQ(t.ColumnCount(), 8);
  EXPECT_EQ(t.RowTexts(0), (std::vector<std::string>{"", "Min Temp", "Max Temp", "Humidity", "Wind",
                                                     "Sun", "Rad", "ETo"}));
  EXPECT_EQ(t.RowTexts(1), (std::vector<std::string>{"", "°C", "°C", "%", "km/day", "hours",
                                                     "MJ/m²/day", "mm/day"}));
  EXPECT_EQ(t.RowTexts(2), (std::vector<std::string>{"January", "12.6", "26.3", "58", "173", "9.1",
                                                     "23.5", "4.57"}));
  EXPECT_EQ(t.Text(13, 0), "December");
  EXPECT_EQ(t.Text(15, 0), "Average");
  // Input columns editable, Rad and ETo read-only results.
  for (int c = 1; c <= 5; ++c) EXPECT_TRUE(t.At(2, c).editable) << c;
  for (int c = 6; c <= 7; ++c) {
    EXPECT_FALSE(t.At(2, c).editable);
    EXPECT_EQ(t.At(2, c).shade, CellShade::Result);
  }
  // The average row is computed, so even an input column there takes no typing.
  EXPECT_FALSE(t.At(15, 1).editable);
}

TEST_F(ClimateTableTest, MeanTemperatureLayoutAndOtherUnits) {
  // With TempMinMax off, one mean temperature column replaces Min and Max, leaving 7 columns.
  ws.climate.TempMinMax = false;
  ws.climate.Data.Month[1].TMean = 19.45;
  ws.options.humidityasperc = false;
  ws.options.windaskmday = false;
  ws.options.etoasmmday = false;
  ws.options.sunshineunit = SunshineUnit::Fraction;
  ws.options.estimateall = true;
  // Values are stored in the chosen units: 1.234 kPa shows "1.23", 2 m/s shows "2.0" and the
  // fraction 0.755 shows "0.76". The stored ETo 4.567 still shows "4.57" while its unit reads
  // mm/month.
  ws.climate.Data.Month[1].Humidity = 1.234;
  ws.climate.Data.Month[1].Wind = 2;
  ws.climate.Data.Month[1].Sunshine = 0.755;
  ws.session.EtoKind = kEtoMonthPM;
  const TableContent t = ClimateTable(ws);
  ASSERT_EQ(t.ColumnCount(), 7);
  EXPECT_EQ(t.RowTexts(0),
            (std::vector<std::string>{"", "Avg Temp", "Humidity", "Wind", "Sun", "Rad", "ETo"}));
  EXPECT_EQ(t.RowTexts(1), (std::vector<std::string>{"", "°C", "kPa", "m/s", "fraction",
                                                     "MJ/m²/day", "mm/month"}));
  EXPECT_EQ(t.RowTexts(2),
            (std::vector<std::string>{"January", "19.5", "1.23", "2.0", "0.76", "23.5", "4.57"}));
  // With every value estimated only the temperature is typed.
  EXPECT_TRUE(t.At(2, 1).editable);
  for (int c = 2; c <= 6; ++c) {
    EXPECT_FALSE(t.At(2, c).editable) << c;
    EXPECT_EQ(t.At(2, c).shade, CellShade::Result) << c;
  }
}

TEST_F(ClimateTableTest, DecadeRowsAndMonthSummaries) {
  ws.session.EtoKind = kEtoDecadePM;
  ws.options.etoasmmday = false;
  ws.climate.DecadeETo[12][3] = 55.5;
  const TableContent t = ClimateTable(ws);
  // Sixty-three rows: two heading rows, then 5 rows per month (three decades, a Month summary, an
  // empty row), so 60 rows from 2 to 61, then Total at 62. December's third decade is row 2 + 11×5
  // + 2 = 59.
  ASSERT_EQ(t.RowCount(), 63);
  EXPECT_EQ(t.Text(0, 0), "Month/Dec");
  EXPECT_EQ(t.Text(1, 7), "mm/dec");
  EXPECT_EQ(t.Text(2, 0), "Jan   1");
  EXPECT_EQ(t.Text(4, 0), "Jan   3");
  EXPECT_EQ(t.Text(5, 0), "Month");
  EXPECT_EQ(t.Text(5, 1), "12.6");  // the monthly summary
  EXPECT_FALSE(t.At(5, 1).editable);
  EXPECT_TRUE(t.At(4, 1).editable);
  EXPECT_EQ(t.Text(6, 0), "");
  EXPECT_EQ(t.Text(59, 0), "Dec   3");
  // Per-decade ETo (etoasmmday off) prints with two decimals in mm/dec.
  EXPECT_EQ(t.Text(59, 7), "55.50");
  EXPECT_EQ(t.Text(62, 0), "Total");  // the ETo of the row is the yearly total
}

TEST_F(ClimateTableTest, DailyTabsGreyDaysPastTheMonthEnd) {
  ws.session.EtoKind = kEtoDayPM;
  ws.options.etoasmmday = false;  // the daily tables always show mm/day
  ws.climate.Data.Day[2][28].TMin = 11;
  const TableContent feb = ClimateTable(ws, 2);
  // Thirty-five rows: two heading rows, days 1 to 31 at rows 2 to 32, and the average at row 34.
  // Day 28 therefore sits at row 29.
  ASSERT_EQ(feb.RowCount(), 35);
  EXPECT_EQ(feb.caption, "Feb");
  EXPECT_EQ(feb.Text(1, 7), "mm/day");
  EXPECT_EQ(feb.Text(29, 1), "11.0");
  EXPECT_TRUE(feb.At(29, 1).editable);
  // Rows 30 to 32 are February 29 to 31 here: they are shaded Unused and locked.
  for (int row = 30; row <= 32; ++row) {
    EXPECT_FALSE(feb.At(row, 1).editable) << row;
    EXPECT_EQ(feb.At(row, 1).shade, CellShade::Unused) << row;
  }
  EXPECT_EQ(feb.Text(34, 0), "Average");
  // Tab 13 lists months. Its January cell shows the monthly 12.6 and is read-only, and row 14 is
  // bold.
  const TableContent year = ClimateTable(ws, 13);
  EXPECT_EQ(year.Text(0, 0), "Month");
  EXPECT_EQ(year.Text(2, 1), "12.6");
  EXPECT_TRUE(year.At(14, 0).bold);
  EXPECT_FALSE(year.At(2, 1).editable);
}

TEST_F(ClimateTableTest, MeasuredTablesFollowTheEtoOption) {
  ws.options.etoasmmday = false;
  ws.climate.DecadeETo[1][1] = 40;
  ws.climate.DecadeETo[1][2] = 50;
  ws.climate.MonthETo[1] = 90;
  const TableContent dec = DecMEToTable(ws);
  EXPECT_EQ(dec.RowTexts(1), (std::vector<std::string>{"", "Dec 1", "Dec 2", "Dec 3", "Month"}));
  EXPECT_EQ(dec.RowTexts(2),
            (std::vector<std::string>{"", "mm/dec", "mm/dec", "mm/dec", "mm/month"}));
  EXPECT_EQ(dec.RowTexts(3), (std::vector<std::string>{"January", "40.0", "50.0", "", "90.0"}));
  EXPECT_TRUE(dec.At(3, 3).editable);
  EXPECT_FALSE(dec.At(3, 4).editable);

  const TableContent day = DayMEToTable(ws);
  ASSERT_EQ(day.ColumnCount(), 33);
  EXPECT_EQ(day.Text(0, 0), "Day");
  EXPECT_EQ(day.Text(0, 32), "Month");
  EXPECT_EQ(day.Text(1, 5), "mm/d");
  EXPECT_FALSE(day.At(3, 29).editable);  // 29 February
  EXPECT_TRUE(day.At(3, 28).editable);
}

TEST_F(ClimateTableTest, SummaryRowHoldingTheYearlyTotalIsLabelledTotal) {
  // Monthly and decade kinds sum their ETo per period into a yearly total; daily tables always
  // show mm/day and average.
  struct Case {
    int kind;
    int row;
  };
  // Summary row per kind: 15 for the monthly layouts, 62 for the decade PM table, and 16 for the
  // measured decade table, which has an extra heading row.
  for (const Case c : {Case{kEtoMonthPM, 15}, Case{kEtoDecadePM, 62}, Case{kEtoMonthMeasured, 15},
                       Case{kEtoDecadeMeasured, 16}, Case{kEtoDayMeasured, 15}}) {
    ws.session.EtoKind = static_cast<byte>(c.kind);
    for (const bool perDay : {true, false}) {
      SCOPED_TRACE(std::to_string(c.kind) + (perDay ? " mm/day" : " mm per period"));
      ws.options.etoasmmday = perDay;
      const bool daily = c.kind == kEtoDayMeasured;
      // Only per-period ETo of a monthly or decade kind sums to a total. Per-day units, and the
      // daily measured kind in either unit, give an average.
      EXPECT_EQ(ClimateTable(ws).Text(c.row, 0), perDay || daily ? "Average" : "Total");
    }
  }
  ws.session.EtoKind = kEtoDayPM;
  EXPECT_EQ(ClimateTable(ws, 13).Text(14, 0), "Average");
  EXPECT_EQ(ClimateTable(ws, 2).Text(34, 0), "Average");
}

TEST_F(ClimateTableTest, ReportOfTheMonthlyWindow) {
  ws.session.EtoKind = kEtoMonthPM;
  // With default report options the title holds a blank line, the ETo kind, the file and another
  // blank line.
  const ReportSection s = ClimateReport(ws, {});
  EXPECT_EQ(s.titleLines, (std::vector<std::string>{"", "Monthly ETo Penman-Monteith data",
                                                    "(File: /data/NAIROBI.PEM)", ""}));
  ASSERT_GE(s.dataLines.size(), 7u);
  EXPECT_EQ(s.dataLines[0], "Country: Kenya                     Station: Nairobi");
  EXPECT_EQ(s.dataLines[1],
            "Altitude: 1798 m.                  Latitude: 1.32 °S     Longitude: 36.92 °E");
  EXPECT_EQ(s.dataLines[2], "");
  EXPECT_EQ(s.dataLines[3], "");
  EXPECT_EQ(s.dataLines[4].substr(0, 20), "           Min Temp ");
  EXPECT_EQ(s.dataLines[6], "");  // between the units row and January
  EXPECT_EQ(s.dataLines[7].substr(0, 10), "January   ");
}

TEST_F(ClimateTableTest, DailyReportOfTheCurrentMonthOnly) {
  ws.session.EtoKind = kEtoDayPM;
  // EToYear adds "Year: 2015" after the two padded station fields.
  ws.climate.EToYear = 2015;
  ReportOptions o;
  o.allMonths = false;
  o.currentMonth = 3;
  const auto lines = ClimateReportHeadingLines(ws, o);
  EXPECT_EQ(lines[0], LeftAlignText("Country: Kenya", ' ', 35) +
                          LeftAlignText("Station: Nairobi", ' ', 35) + "Year: 2015");
  // "°S" is one character of the line: the latitude part takes 35 visible places.
  EXPECT_EQ(lines[1], "Altitude: 1798 m." + Blanks(18) + "Latitude: 1.32 °S" + Blanks(18) +
                          "Longitude: 36.92 °E");
  // With allMonths false only currentMonth 3 is printed, under its upper-case name.
  EXPECT_EQ(lines[4], "MARCH");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6].substr(0, 10), "Day       ");
  // One month table: 35 rows, the heading separator and the closing empty line.
  EXPECT_EQ(lines.size(), 6u + 35u + 2u);
}

TEST_F(ClimateTableTest, MeasuredReportHeadings) {
  ws.session.EtoKind = kEtoDayMeasured;
  // A missing year prints as "Year: " with nothing after it.
  ws.climate.EToYear = MissingInt;
  auto lines = ClimateReportHeadingLines(ws, {});
  // The daily measured heading pads the station to 50 places and has no country or location line.
  EXPECT_EQ(lines[0], LeftAlignText("Station: Nairobi", ' ', 50) + "Year: ");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 12), "Day         ");
  ws.session.EtoKind = kEtoMonthMeasured;
  lines = ClimateReportHeadingLines(ws, {});
  // The monthly measured heading is the station alone, with no year.
  EXPECT_EQ(lines[0], "Station: Nairobi");
  // The fourth line is the ETo column heading, indented 12 places.
  EXPECT_EQ(lines[3], Blanks(12) + "   ETo    ");
}

}  // namespace
}  // namespace vsk
