/*
 * Turns a hand-built schedule view into the on-screen table, the season summary and the text
 * report, for both dry and rice crops. The fixture builds a 20-day maize season from 1 March with
 * four 5-day stages, irrigations on days 10 and 17, and season totals that are set directly rather
 * than summed from the days. Each test changes a few options or view flags and compares exact
 * texts or numbers. Because those numbers follow from the SetUp values, changing one of them moves
 * results in several tests.
 */
#include <gtest/gtest.h>

#include "output/vskscheduletable.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

using test::ScriptedUi;

// A dry season of 20 days from 1 March with irrigations on days 10 and 17.
struct ScheduleTableTest : ::testing::Test {
  ScriptedUi ui;
  // The report builders read station names, crop, soil, planting date and options from this
  // workspace, so SetUp and the tests fill it beside the view.
  Workspace ws{ui, {2026, 12, 10}};
  // The view's irrigationFormat is left at its default, which the first test shows to be the
  // irrigation format; only the rice tests set rice.
  ScheduleView view;

  void SetUp() override {
    ws.climate.Data.Station = "Nairobi";
    ws.rain.Data.RainStation = "Kisumu";
    ws.crop.CropName = "Maize";
    ws.soil.SoilName = "Loam";
    ws.session.PlantingDate = *ParseDayMonth("01/03");
    // Index 0 is unused. Stages 1 to 4 last 5 days each, 20 days in all, which puts the report's
    // harvest date at 20/03.
    const int stages[5] = {0, 5, 5, 5, 5};
    // Factors 1 to 4 belong to the stages, and factor 5 is the one the report prints under Season.
    const double ky[6] = {0, 0.4, 0.4, 1.3, 0.2, 1.25};
    for (int i = 1; i <= 4; ++i) ws.crop.StageLength[i] = stages[i];
    for (int i = 1; i <= 5; ++i) ws.crop.YieldResponse[i] = ky[i];
    for (int z = 1; z <= 20; ++z) {
      ScheduleDayView d;
      d.DayNumber = z;
      d.Month = 3;
      d.Day = z;
      // Days 1–5 get 'A', 6–10 'B', 11–15 'C' and 16–20 'D'. For day 10, (10 - 1) / 5 = 1 gives
      // 'B', which the table shows as Dev.
      d.Stage = static_cast<char>('A' + std::min(3, (z - 1) / 5));
      d.Ks = 1;
      d.ETa = d.ETc = 4;
      // Cumulative use grows by 4 mm a day, so on day 10 CumETa / CumETc = 40 / 40 appears as 100
      // in the percentage Eta column.
      d.CumETa = d.CumETc = 4.0 * z;
      // This gives depletion of 30 % and a deficit of 20.0 mm on day 10, and 51 % and 34.0 mm on
      // day 17.
      d.DeplPercent = 3.0 * z;
      d.Deficit = 2.0 * z;
      view.days.push_back(d);
    }
    view.days[9].NetIrr = 35;
    view.days[9].GrossIrr = 50;
    view.days[16].NetIrr = 24.5;
    view.days[16].GrossIrr = 35;
    // This replaces the 68 mm that 4 × 17 would give, so the Eta column shows 20 / 28 = 71 on day
    // 17.
    view.days[16].CumETa = 20;
    view.days[16].CumETc = 28;
    // Day 20 is reset to defaults, so the closing row shows Ks 0.00, Eta 0 and Depl 0 and no
    // irrigation values.
    view.days[19] = ScheduleDayView{};
    view.days[19].DayNumber = 20;
    view.days[19].Month = 3;
    view.days[19].Day = 20;
    view.days[19].Stage = 'D';
    // Net irrigation 59.5 matches 35 + 24.5 from the days. Stage ETa sums to 69 against 80 of ETc.
    view.totals.TotNetIrr = 59.5;
    view.totals.TotIrrLoss = 5;
    view.totals.TotRain = 40;
    view.totals.TotRainLoss = 10;
    for (int s = 1; s <= 4; ++s) view.totals.StageETc[s] = 20;
    // Against 20 of ETc in every stage, these give ETc reductions of 0, 10, 25 and 20 %.
    view.totals.StageETa[1] = 20;
    view.totals.StageETa[2] = 18;
    view.totals.StageETa[3] = 15;
    view.totals.StageETa[4] = 16;
    view.totals.FinalDepletion = 12.34;
  }
};

TEST_F(ScheduleTableTest, IrrigationFormatShowsIrrigationDaysAndTheLastDay) {
  const TableContent t = DryScheduleTable(ws, view);
  // There are two heading rows, the irrigation days 10 and 17, and the closing day 20.
  ASSERT_EQ(t.RowCount(), 5);
  EXPECT_EQ(t.RowTexts(0),
            (std::vector<std::string>{"Date", "Day", "Stage", "Rain", "Ks", "Eta", "Depl",
                                      "Net Irr", "Deficit", "Loss", "Gr. Irr", "Flow"}));
  EXPECT_EQ(t.RowTexts(1), (std::vector<std::string>{"", "", "", "mm", "fract.", "%", "%", "mm",
                                                     "mm", "mm", "mm", "l/s/ha"}));
  // 50 mm over 10 days and 35 mm over 7 days both give 0.58 l/s/ha.
  EXPECT_EQ(t.RowTexts(2), (std::vector<std::string>{"10 Mar", "10", "Dev", "0.0", "1.00", "100",
                                                     "30", "35.0", "20.0", "0.0", "50.0", "0.58"}));
  EXPECT_EQ(t.Text(3, 5), "71");  // 20 / 28 of the potential use since day 10
  EXPECT_EQ(t.Text(3, 11), "0.58");
  EXPECT_EQ(t.RowTexts(4), (std::vector<std::string>{"20 Mar", "End", "End", "0.0", "0.00", "0",
                                                     "0", "", "", "", "", ""}));
  // Only the Net Irr cell of an irrigation row takes input. The closing row and the Depl column do
  // not.
  EXPECT_TRUE(t.At(2, 7).editable);
  EXPECT_FALSE(t.At(4, 7).editable);
  EXPECT_FALSE(t.At(2, 6).editable);
  // Column 11 is Flow, which stays visible in irrigation format.
  EXPECT_FALSE(t.ColumnHidden(11));
}

TEST_F(ScheduleTableTest, DailyFormatShowsEveryDayAndHidesTheFlow) {
  view.irrigationFormat = false;
  const TableContent t = DryScheduleTable(ws, view);
  // There are two heading rows plus all 20 days.
  ASSERT_EQ(t.RowCount(), 22);
  // In daily format the Eta column holds millimetres per day, 4.0 on day 1, instead of a
  // percentage.
  EXPECT_EQ(t.Text(1, 5), "mm/day");
  EXPECT_EQ(t.Text(2, 5), "4.0");
  EXPECT_TRUE(t.ColumnHidden(11));
  EXPECT_EQ(t.Text(11, 11), "5.79");  // 50 / 8.64 over one day, still filled
}

TEST_F(ScheduleTableTest, SummaryAndYieldFormulas) {
  // Gross irrigation is 59.5 × 100 / 70 = 85 mm.
  ws.options.appleff = 70;
  const SeasonSummary s = SummariseView(ws, view);
  EXPECT_DOUBLE_EQ(s.GrossIrrigation.value(), 85);
  EXPECT_DOUBLE_EQ(s.EfficiencySchedule.value(), (59.5 - 5) / 59.5 * 100);
  EXPECT_DOUBLE_EQ(s.DeficiencySchedule.value(), 100 - 69.0 / 80 * 100);
  // Effective rain is rainfall less rain loss: 40 - 10 = 30 mm.
  EXPECT_DOUBLE_EQ(s.EffectiveRain, 30);
  // The requirement is ETc 80 less the 30 mm of effective rain.
  EXPECT_DOUBLE_EQ(s.ActualIrrigationRequirement, 50);
  // Rain efficiency is 30 / 40 × 100.
  EXPECT_DOUBLE_EQ(s.EfficiencyRain.value(), 75);

  // This copy has no irrigation and no rain, and stage 3 has no ETc or ETa, so the summary reaches
  // its cases without a value.
  ScheduleRunTotals none = view.totals;
  none.TotNetIrr = none.TotIrrLoss = none.TotRain = none.TotRainLoss = 0;
  none.StageETc[3] = none.StageETa[3] = 0;
  // SummariseSeason works from totals, efficiency and response factors alone, without a view.
  const SeasonSummary empty = SummariseSeason(none, 70, ws.crop.YieldResponse);
  // With zero net irrigation and zero rain, both efficiencies are left empty instead of dividing
  // by zero.
  EXPECT_FALSE(empty.EfficiencySchedule.has_value());
  EXPECT_FALSE(empty.EfficiencyRain.has_value());
  // Stage B has 1 - 18 / 20 = 10 % less ETc, and times factor 0.4 that gives a 4 % yield
  // reduction.
  EXPECT_DOUBLE_EQ(empty.ReductionEtc[2].value_or(0), 10);
  EXPECT_DOUBLE_EQ(empty.YieldReduction[2].value_or(0), 4);
  EXPECT_FALSE(empty.ReductionEtc[3].has_value());  // stage C without ETc
  // Stage A loses nothing (20 / 20), so after stage B the cumulative value is 1 - 1 × 0.96 = 4 %.
  EXPECT_DOUBLE_EQ(empty.Cumulative[2].value_or(0), 4);
  EXPECT_FALSE(empty.Cumulative[3].has_value());
  EXPECT_FALSE(empty.Cumulative[4].has_value());  // stays unknown from there on
}

TEST_F(ScheduleTableTest, DryReportLines) {
  // Timing option 4 prints the fixed-interval text and its intervals line. Application option 3
  // with fieldcapcorr 90 prints a refill to 90 % of field capacity.
  ws.options.timopt = 4;
  ws.options.applopt = 3;
  ws.options.fieldcapcorr = 90;
  // Station names of the full 20 characters keep every character.
  ws.climate.Data.Station = "Nairobi Dagoretti Ea";
  ws.rain.Data.RainStation = "Kisumu Airport Stati";
  const auto lines = DryScheduleReportLines(ws, view, {});
  // The station part is 35 characters: a 14-character label, the 20-character name and a blank.
  // Blanks(1) then separates it from the crop.
  EXPECT_EQ(lines[0], "ETo station:  Nairobi Dagoretti Ea " + Blanks(1) +
                          LeftAlignText("Crop: Maize", ' ', 30) + " Planting date: 01/03");
  // The rain label is one character longer, so its 20-character name fills the 35 with no trailing
  // blank before Blanks(1).
  EXPECT_EQ(lines[1], "Rain station:  Kisumu Airport Stati" + Blanks(1) +
                          LeftAlignText("Soil: Loam", ' ', 30) + " Harvest date: 20/03");
  // Season: 1 - 69/80 = 13.75 % less ETc, times 1.25.
  EXPECT_EQ(lines[2], "Yield red.:   17.2 %");
  EXPECT_EQ(lines[3], "Crop scheduling options");
  EXPECT_EQ(lines[4], "     Timing:        Irrigate at fixed intervals per stage");
  // All four stage intervals show 10 days, indented by 20 blanks under the timing text.
  EXPECT_EQ(lines[5], Blanks(20) + "(Intervals in days: Init 10, Dev 10, Mid 10, Late 10)");
  EXPECT_EQ(lines[6], "     Application:   Refill to 90 % of field capacity");
  EXPECT_EQ(lines[7], "     Field eff.     70  %");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "Table format: Irrigation schedule");
  EXPECT_EQ(lines[10], "");
  // The table, every column 9 wide: two heading rows, a separator, three rows, the closing
  // empty line.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.begin() + 18),
            (std::vector<std::string>{
                "Date        Day     Stage    Rain      Ks       Eta     Depl    Net Irr  Deficit "
                "  Loss    Gr. Irr   Flow   ",
                "                              mm     fract.      %        %       mm       mm    "
                "   mm       mm     l/s/ha  ",
                "",
                "10 Mar      10       Dev      0.0     1.00      100      30      35.0     20.0   "
                "   0.0     50.0     0.58   ",
                "17 Mar      17       End      0.0     1.00       71      51      24.5     34.0   "
                "   0.0     35.0     0.58   ",
                "20 Mar      End      End      0.0     0.00        0       0                      "
                "                           ",
                ""}));
  // The table closes with its own empty line at index 17, and one more empty line comes before the
  // totals.
  EXPECT_EQ(lines[18], "");
  EXPECT_EQ(lines[19], "Totals: ");
  // 85.0 is 59.5 × 100 / 70, using the 70 % field efficiency printed above, which this test does
  // not set.
  EXPECT_EQ(lines[20], "  " + LeftAlignText("Total gross irrigation", ' ', 30) + "  85.0  mm    " +
                           LeftAlignText("Total rainfall", ' ', 30) + " 40.0  mm");
  EXPECT_EQ(lines[23], "");
  EXPECT_EQ(lines[24].substr(0, 32 + 6),
            "  " + LeftAlignText("Actual water use by crop", ' ', 30) + "  69.0");
  EXPECT_EQ(lines[26], "");
  EXPECT_EQ(lines[28], "  " + LeftAlignText("Deficiency irrigation schedule", ' ', 30) +
                           "  13.8  %     " + Blanks(37));
  EXPECT_EQ(lines[29], "");
  EXPECT_EQ(lines[30], "Yield reductions:");
  EXPECT_EQ(lines[31], "  " + LeftAlignText("Stage", ' ', 30) +
                           "    A         B         C         D       Season  ");
  EXPECT_EQ(lines[32], "");
  EXPECT_EQ(lines[34], "  " + LeftAlignText("Yield response factor", ' ', 30) +
                           "   0.40      0.40      1.30      0.20      1.25   ");
  // 1 - 0.96 x 0.675 after stage C, 1 - 0.96 x 0.675 x 0.96 after stage D; no season value.
  // The values of a stage column line up on their points (column C: 1.30 above 35.2).
  EXPECT_EQ(lines[36], "  " + LeftAlignText("Cumulative yield reduction", ' ', 30) +
                           "   0.0       4.0      35.2      37.8" + Blanks(14) + "%");
  // There are 38 lines in all, because one closing empty line follows the cumulative reduction
  // line.
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(lines.back(), "");
}

TEST_F(ScheduleTableTest, TotalsOfAThousandMillimetresAndMoreAreNotCut) {
  // 9000 mm net at 70 % is 12857.1 mm gross; 1374.3 mm of rain leave an actual irrigation
  // requirement of 80 - 1374.3 + 10 = -1284.3 mm. Each value column is as wide as its longest
  // value, on every row.
  view.totals.TotNetIrr = 9000;
  // Both new totals widen their columns. Gross 12857.1 and the requirement -1284.3 take seven
  // characters, so shorter values on the same column are padded to seven.
  view.totals.TotRain = 1374.3;
  const auto lines = DryScheduleReportLines(ws, view, {});
  const auto label = [](const char* text) { return LeftAlignText(text, ' ', 30); };
  // The totals heading falls one line earlier than in DryReportLines, whose options make the
  // header one line longer.
  ASSERT_EQ(lines[18], "Totals: ");
  EXPECT_EQ(lines[19], "  " + label("Total gross irrigation") + "12857.1  mm    " +
                           label("Total rainfall") + " 1374.3  mm");
  EXPECT_EQ(lines[20], "  " + label("Total net irrigation") + " 9000.0  mm    " +
                           label("Effective rainfall") + " 1364.3  mm");
  EXPECT_EQ(lines[21], "  " + label("Total irrigation losses") + "    5.0  mm    " +
                           label("Total rain loss") + "   10.0  mm");
  EXPECT_EQ(lines[24], "  " + label("Potential water use by crop") + "   80.0  mm    " +
                           label("Actual irrigation requirement") + "-1284.3  mm");
  // (9000 - 5) / 9000 × 100 = 99.94 and 1364.3 / 1374.3 × 100 = 99.27, each rounded to one
  // decimal.
  EXPECT_EQ(lines[26], "  " + label("Efficiency irrigation schedule") + "   99.9  %     " +
                           label("Efficiency rain") + "   99.3  %");
}

TEST_F(ScheduleTableTest, AdjustedScheduleNamesItsFile) {
  // An adjusted schedule puts its file name in the title and marks the timing and application as
  // set by the user.
  ws.session.ScheduleAdjusted = true;
  ws.session.File(DataKind::Schedule) = "/d/MAIZE.SCH";
  EXPECT_EQ(ScheduleReportTitleLines(ws, false),
            (std::vector<std::string>{"", "Crop irrigation schedule", "(File: /d/MAIZE.SCH)", ""}));
  // The timing text, here critical depletion, has the user-adjusted note appended.
  EXPECT_EQ(DryTimingHeaderText(ws), "Irrigate at critical depletion (adjusted by user)");
  const auto lines = DryScheduleReportLines(ws, view, {});
  // The adjusted notice stands at index 7 of the report.
  EXPECT_EQ(lines[7], "TIMING AND APPLICATION ADJUSTED BY USER");
}

TEST_F(ScheduleTableTest, RiceTableAndTimingLines) {
  // The rice table reads other fields of the same days: PuddleState, DeplSm and Percolation.
  view.rice = true;
  view.days[9].Stage = 'E';
  // Puddle state 0 shows Prep, 2 shows Broken and 1 shows OK in the Puddl column.
  view.days[9].PuddleState = 0;
  view.days[9].DeplSm = 12.6;
  view.days[9].Percolation = 3;
  view.days[16].PuddleState = 2;
  view.days[19].PuddleState = 1;
  const TableContent t = RiceScheduleTable(ws, view);
  EXPECT_EQ(t.RowTexts(0),
            (std::vector<std::string>{"Date", "Day", "Stage", "Rain", "Ks", "Eta", "Puddl",
                                      "Percol.", "Depl.SM", "Net Gift", "Loss", "Depl.SAT"}));
  EXPECT_EQ(t.RowTexts(1), (std::vector<std::string>{"", "", "", "mm", "fract.", "%", "state", "mm",
                                                     "mm", "mm", "mm", "mm"}));
  // Stage 'E' is shown as PrePu.
  EXPECT_EQ(t.Text(2, 2), "PrePu");
  EXPECT_EQ(t.Text(2, 6), "Prep");
  // DeplSm 12.6 is rounded to a whole number, 13.
  EXPECT_EQ(t.Text(2, 8), "13");
  EXPECT_EQ(t.Text(3, 6), "Broken");
  // The closing row leaves Depl.SAT empty.
  EXPECT_EQ(t.RowTexts(4).back(), "");
  EXPECT_EQ(t.Text(4, 6), "OK");
  // Unlike the dry table's closing row, the rice closing row's Net Gift cell takes input.
  EXPECT_TRUE(t.At(4, 9).editable);

  // Option 7 prints the ETcrop reduction timing and lists five stage values, from land preparation
  // to late season.
  ws.options.ricetimopt = 7;
  auto lines = RiceScheduleReportLines(ws, view, {});
  // This returns the index of the first line starting with the text, or lines.size() when no line
  // does.
  auto find = [&](const std::string& start) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(start, 0) == 0) return i;
    return lines.size();
  };
  const size_t growth = find("Growth stages");
  ASSERT_LT(growth + 2, lines.size());
  EXPECT_EQ(lines[growth + 1], "     " + LeftAlignText("Timing", ' ', 25) +
                                   "Irrigate at given ETcrop reduction per stage");
  EXPECT_EQ(
      lines[growth + 2],
      Blanks(20) + "(Reduction per stage in %: Land Prep 10, Init 10, Dev 10, Mid 10, Late 10)");
  // Option 9 leaves only the Timing label, with no text after it.
  ws.options.ricetimopt = 9;
  lines = RiceScheduleReportLines(ws, view, {});
  EXPECT_EQ(lines[find("Growth stages") + 1], "     " + LeftAlignText("Timing", ' ', 25));
  // The percolation losses stand alone in the totals, after the irrigation losses.
  const size_t totals = find("Totals: ");
  // Like other single-value totals, the right half of this line is 37 blanks.
  EXPECT_EQ(lines[totals + 5], "  " + LeftAlignText("Total percolation losses", ' ', 30) +
                                   "   0.0  mm    " + Blanks(37));
  EXPECT_EQ(lines[totals + 6], "");
}

TEST_F(ScheduleTableTest, RiceReportLinesInOrder) {
  view.rice = true;
  Options& o = ws.options;
  // A puddle depth of 0.2 m and soakbelowpuddledepth 10 are printed as a soaking depth of 0.3 m.
  ws.crop.PuddleDepth = 0.2;
  o.soakbelowpuddledepth = 10;
  // Pre-puddling timing option 2 prints the 20 % depletion of field capacity, and application
  // option 1 prints the fixed 50 mm. Puddling has its own pair of options.
  o.prepuddlingtimopt = 2;
  o.prepuddletdepl = 20;
  o.prepuddlingapplopt = 1;
  o.prepuddleafixeddepth = 50;
  o.puddlingtimopt = 2;
  o.puddletdesat = 20;
  o.puddlingapplopt = 3;
  o.puddleafixeddepth = 45;
  // Option 5 prints one timing line per growth stage from ricetfixedany1/2, and riceapplopt 5 one
  // application line per stage from riceafixedany1/2.
  o.ricetimopt = 5;
  // Index 0 is not printed. For stages 1 to 4, kind 1 shows mm WD, 2 shows % desat. and 3 shows %
  // crit.depl., so the initial stage reads 5 mm WD.
  const int tValues[5] = {0, 5, 10, 20, 0}, tKinds[5] = {1, 1, 2, 3, 1};
  // For application, kind 1 shows mm WD, 2 shows % sat. and 3 shows % of FC.
  const int aValues[5] = {0, 100, 90, 80, 50}, aKinds[5] = {1, 1, 2, 3, 1};
  for (int s = 0; s < 5; ++s) {
    o.ricetfixedany1[s] = tValues[s];
    o.ricetfixedany2[s] = tKinds[s];
    o.riceafixedany1[s] = aValues[s];
    o.riceafixedany2[s] = aKinds[s];
  }
  o.riceapplopt = 5;
  o.riceappleff = 65;
  const auto lines = RiceScheduleReportLines(ws, view, {});
  // Item lines are indented 5, and their labels are padded to 25.
  const std::string item = Blanks(5);
  // Short station names are padded to 35 characters plus a blank, the width the 20-character names
  // fill in the dry report.
  const std::vector<std::string> head = {
      LeftAlignText("ETo station:  Nairobi", ' ', 35) + " " +
          LeftAlignText("Crop: Maize", ' ', 30) + " Planting date: 01/03",
      LeftAlignText("Rain station:  Kisumu", ' ', 35) + " " + LeftAlignText("Soil: Loam", ' ', 30) +
          " Harvest date: 20/03",
      "",
      "Yield red.:   17.2 %",
      "",
      "Rice scheduling options",
      "",
      "Pre puddling:",
      item + LeftAlignText("Soaking depth on day 1", ' ', 25) + "0.3 m",
      item + LeftAlignText("Timing", ' ', 25) + "Irrigate at 20 % depletion of Field Capacity",
      item + LeftAlignText("Application", ' ', 25) + "Fixed irrigation depth of 50 mm",
      "",
      "Puddling",
      item + LeftAlignText("Timing", ' ', 25) + "Irrigate at 20 % desaturation",
      item + LeftAlignText("Application", ' ', 25) + "Fixed irrigation depth of 45 mm",
      "",
      "Growth stages",
      item + LeftAlignText("Timing", ' ', 25) + "Irrigate at fixed WD/desat/depl per stage",
      Blanks(20) + "(Initial stage:          5 mm WD)",
      Blanks(20) + "(Development stage:      10 % desat.)",
      Blanks(20) + "(Mid season:             20 % crit.depl.)",
      Blanks(20) + "(Late season:            0 mm WD)",
      item + LeftAlignText("Application", ' ', 25) + "Refill to fixed WD/desat/depl per stage",
      Blanks(20) + "(Initial stage:          100 mm WD)",
      Blanks(20) + "(Development stage:      90 % sat.)",
      Blanks(20) + "(Mid season:             80 % of FC)",
      Blanks(20) + "(Late season:            50 mm WD)",
      "",
      item + LeftAlignText("Field efficiency", ' ', 25) + "65  %",
      "",
      "",
      "Table format: Irrigation schedule",
      ""};
  ASSERT_GT(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
  // The table (two heading rows, the separator, days 10 and 17 and the closing row, the
  // closing empty line), two empty lines, then the totals in their groups.
  const size_t t = head.size() + 7;
  EXPECT_EQ(lines[t - 1], "");
  EXPECT_EQ(lines[t], "");
  EXPECT_EQ(lines[t + 1], "");
  EXPECT_EQ(lines[t + 2], "Totals: ");
  // Unlike the dry report, the rice report puts an empty line after the Totals heading and after
  // Yield reductions.
  EXPECT_EQ(lines[t + 3], "");
  // Gross irrigation over the rice efficiency: 59.5 x 100 / 65.
  EXPECT_EQ(lines[t + 4], "  " + LeftAlignText("Total gross irrigation", ' ', 30) +
                              "  91.5  mm    " + LeftAlignText("Total rainfall", ' ', 30) +
                              " 40.0  mm");
  // Percolation losses get their own line after the irrigation losses, followed by an empty line.
  EXPECT_EQ(lines[t + 7].substr(0, 32), "  " + LeftAlignText("Total percolation losses", ' ', 30));
  EXPECT_EQ(lines[t + 8], "");
  EXPECT_EQ(lines[t + 9].substr(0, 32), "  " + LeftAlignText("Actual water use by crop", ' ', 30));
  EXPECT_EQ(lines[t + 11], "");
  EXPECT_EQ(lines[t + 12].substr(0, 32),
            "  " + LeftAlignText("Efficiency irrigation schedule", ' ', 30));
  EXPECT_EQ(lines[t + 14], "");
  EXPECT_EQ(lines[t + 15], "Yield reductions:");
  EXPECT_EQ(lines[t + 16], "");
  EXPECT_EQ(lines[t + 17].substr(0, 32), "  " + LeftAlignText("Stage", ' ', 30));
  EXPECT_EQ(lines[t + 18], "");
  EXPECT_EQ(lines[t + 22].substr(0, 32),
            "  " + LeftAlignText("Cumulative yield reduction", ' ', 30));
  // The report ends with one empty line after the cumulative yield reduction line.
  ASSERT_EQ(lines.size(), t + 24);
  EXPECT_EQ(lines.back(), "");
}

}  // namespace
}  // namespace vsk
