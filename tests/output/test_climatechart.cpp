// The climate/ETo/rain chart's data: the places of months, decades and days on the month
// axis, the series of each kind of climate and rain data, missing values at 0, the titles with
// their units, and which quantities the data offer.
#include <gtest/gtest.h>

#include "output/vskclimatechart.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

// Tests how ClimateChartOf turns a Workspace's climate and rain records into one series per
// ChartQuantity. Each test picks an ETo or rain kind with SetClimate or SetRain, which also mark
// that data kind as dsSaved. It then fills a few values, rebuilds chart and reads a series through
// S. Month m sits at x = m on the axis, and decade and day points fall at fractions around it. The
// checks cover point counts for each kind, 0 for missing values, titles built from the units in
// ws.options, and the climateOffered, etoOffered and rainOffered flags.
class ClimateChartTest : public ::testing::Test {
 protected:
  ClimateChartTest() : ws(ui, {2026, 12, 10}) {}
  void SetClimate(EtoKind kind) {
    ws.session.EtoKind = static_cast<byte>(EtoKindCode(kind));
    ws.session.StatusOf(DataKind::Climate) = dsSaved;
  }
  void SetRain(int kind) {
    ws.session.RainKind = static_cast<byte>(kind);
    ws.session.StatusOf(DataKind::Rain) = dsSaved;
  }
  const ClimateChartSeries& S(ChartQuantity q) { return chart[q]; }
  test::ScriptedUi ui;
  Workspace ws;
  ClimateChartData chart;
};

TEST_F(ClimateChartTest, PlacesOnTheMonthAxis) {
  // The expected places are two-decimal values: March's decades sit a third of a month apart
  // around x = 3, at 2.67, 3 and 3.33.
  EXPECT_DOUBLE_EQ(DecadeChartX(3, 1), 2.67);
  EXPECT_DOUBLE_EQ(DecadeChartX(3, 2), 3);
  EXPECT_DOUBLE_EQ(DecadeChartX(3, 3), 3.33);
  // A day sits at m + (d - n/2) / n for a month of n days: January 31 gives 1 + 15.5/31 = 1.5, and
  // February 14 gives 2 + 0 = 2.
  EXPECT_DOUBLE_EQ(DayChartX(1, 1), 1 + (1 - 15.5) / 31);
  EXPECT_DOUBLE_EQ(DayChartX(1, 31), 1.5);
  EXPECT_DOUBLE_EQ(DayChartX(2, 14), 2);
}

// Monthly climate with daily rain: the ETo stands on the months, the rain spreads over them.
TEST_F(ClimateChartTest, MonthlyClimateWithDailyRain) {
  SetClimate(EtoKind::MonthPM);
  SetRain(1);
  // Month 4 is April and appears at points[3] with x = 4, because the records count months from 1
  // and the points count from 0.
  ws.climate.Data.Month[4].TMax = 25.5;
  ws.climate.MonthETo[4] = 4.2;
  // April 30 is day 31+28+31+29+1 of the year, so its point index is 119, and its x is 4 + (30 -
  // 15)/30 = 4.5.
  ws.rain.Data.DayRain[4][30] = 12;
  chart = ClimateChartOf(ws);
  ASSERT_EQ(S(ChartQuantity::ETo).points.size(), 12u);
  EXPECT_EQ(S(ChartQuantity::ETo).points[3].x, 4);
  EXPECT_EQ(S(ChartQuantity::ETo).points[3].y, 4.2);
  EXPECT_EQ(S(ChartQuantity::ETo).points[4].y, 0);  // a month without ETo at 0
  EXPECT_EQ(S(ChartQuantity::MaxTemp).points[3].y, 25.5);
  ASSERT_EQ(S(ChartQuantity::Rain).points.size(), 365u);
  const ChartPoint april30 = S(ChartQuantity::Rain).points[31 + 28 + 31 + 29];
  EXPECT_DOUBLE_EQ(april30.x, 4.5);
  EXPECT_EQ(april30.y, 12);
  // Daily rain has no effective value per day.
  for (const ChartPoint& p : S(ChartQuantity::EffRain).points) EXPECT_EQ(p.y, 0);
  // Daily rain bars are drawn narrower than the monthly ETo bars.
  EXPECT_LT(S(ChartQuantity::Rain).barWidth, S(ChartQuantity::ETo).barWidth);
  EXPECT_TRUE(chart.climateOffered && chart.etoOffered && chart.rainOffered);
}

TEST_F(ClimateChartTest, SeriesOfEveryKind) {
  struct Case {
    EtoKind kind;
    size_t climatePoints, etoPoints;
    bool climateOffered;
  };
  // Daily kinds give 365 points, decade kinds 36 and month kinds 12. The measured decade and month
  // kinds have ETo but no climate series. No rain kind is set in this test, so rain is never
  // offered.
  for (const Case& c :
       {Case{EtoKind::DayPM, 365, 365, true}, Case{EtoKind::DecadePM, 36, 36, true},
        Case{EtoKind::MonthPM, 12, 12, true}, Case{EtoKind::DayMeasured, 365, 365, true},
        Case{EtoKind::DecadeMeasured, 0, 36, false}, Case{EtoKind::MonthMeasured, 0, 12, false}}) {
    SetClimate(c.kind);
    chart = ClimateChartOf(ws);
    const int code = EtoKindCode(c.kind);
    EXPECT_EQ(S(ChartQuantity::Humidity).points.size(), c.climatePoints) << code;
    EXPECT_EQ(S(ChartQuantity::ETo).points.size(), c.etoPoints) << code;
    EXPECT_EQ(chart.climateOffered, c.climateOffered) << code;
    EXPECT_FALSE(chart.rainOffered);
    EXPECT_TRUE(S(ChartQuantity::Rain).points.empty());
  }
  // Decade rain at the decade places; no rain data, no rain.
  SetRain(2);
  // December's third decade is the last of the 36 points and sits at 12 + 1/3, which is 12.33.
  ws.rain.Data.DecadeEffRain[12][3] = 7.5;
  chart = ClimateChartOf(ws);
  ASSERT_EQ(S(ChartQuantity::EffRain).points.size(), 36u);
  EXPECT_DOUBLE_EQ(S(ChartQuantity::EffRain).points[35].x, 12.33);
  EXPECT_EQ(S(ChartQuantity::EffRain).points[35].y, 7.5);
  // EtoKind is still set, yet without the saved status the chart offers neither ETo nor climate.
  ws.session.StatusOf(DataKind::Climate) = dsNone;
  chart = ClimateChartOf(ws);
  EXPECT_FALSE(chart.etoOffered || chart.climateOffered);
  EXPECT_TRUE(S(ChartQuantity::ETo).points.empty());
}

TEST_F(ClimateChartTest, MeanTemperatures) {
  SetClimate(EtoKind::MonthPM);
  // With TempMinMax false, the MaxTemp series carries TMean and is titled Avg Temp, so the TMax of
  // 99 is ignored and MinTemp stays empty.
  ws.climate.TempMinMax = false;
  ws.climate.Data.Month[1].TMean = 18;
  ws.climate.Data.Month[1].TMax = 99;
  chart = ClimateChartOf(ws);
  EXPECT_FALSE(chart.minMax);
  EXPECT_TRUE(S(ChartQuantity::MinTemp).points.empty());
  EXPECT_EQ(S(ChartQuantity::MaxTemp).points[0].y, 18);
  EXPECT_EQ(S(ChartQuantity::MaxTemp).title, "Avg Temp  °C");
}

TEST_F(ClimateChartTest, TitlesCarryTheUnitsOfTheOptions) {
  SetClimate(EtoKind::DecadePM);
  chart = ClimateChartOf(ws);
  std::vector<std::string> titles;
  // chart.series lists the quantities in this fixed order.
  for (const ClimateChartSeries& s : chart.series) titles.push_back(s.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Min Temp  °C", "Max Temp  °C", "Humidity  %",
                                              "Wind  km/day", "Sun  hours", "Rad  MJ/m²/day",
                                              "ETo  mm/day", "Rain  mm", "Eff rain  mm"}));
  // With every unit option switched, the ETo title follows the period of the kind: per decade, per
  // month, or still per day for daily kinds.
  ws.options.humidityasperc = false;
  ws.options.windaskmday = false;
  ws.options.sunshineunit = SunshineUnit::Fraction;
  ws.options.etoasmmday = false;
  struct Case {
    EtoKind kind;
    const char* eto;
  };
  for (const Case& c :
       {Case{EtoKind::DecadePM, "ETo  mm/dec"}, Case{EtoKind::DecadeMeasured, "ETo  mm/dec"},
        Case{EtoKind::MonthPM, "ETo  mm/month"}, Case{EtoKind::MonthMeasured, "ETo  mm/month"},
        Case{EtoKind::DayPM, "ETo  mm/day"}, Case{EtoKind::DayMeasured, "ETo  mm/day"}}) {
    SetClimate(c.kind);
    chart = ClimateChartOf(ws);
    EXPECT_EQ(S(ChartQuantity::ETo).title, c.eto);
  }
  // These titles are read from the chart of the last case, a daily kind.
  EXPECT_EQ(S(ChartQuantity::Humidity).title, "Humidity  kPa");
  EXPECT_EQ(S(ChartQuantity::Wind).title, "Wind  m/s");
  EXPECT_EQ(S(ChartQuantity::Sunshine).title, "Sun  fraction");
  EXPECT_EQ(S(ChartQuantity::ETo).unit, "mm/day");
}

}  // namespace
}  // namespace vsk
