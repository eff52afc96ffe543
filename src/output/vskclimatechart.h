// The climate/ETo/rain chart without any window: the nine quantities (climate values, ETo,
// rain and effective rain) of the current data as points over the months of the year, with
// their series titles and units, and which quantities the data offer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/vskworkspace.h"

namespace vsk {

enum class ChartQuantity : int {
  MinTemp = 0,
  MaxTemp,  // the mean temperature while temperatures are held as a mean
  Humidity,
  Wind,
  Sunshine,
  Radiation,
  ETo,
  Rain,
  EffRain,
  Count
};
inline constexpr int kChartQuantityCount = static_cast<int>(ChartQuantity::Count);

struct ChartPoint {
  double x = 0;  // on the month axis: 1..12 for the months, decades and days between
  double y = 0;  // a missing value is plotted as 0
};

struct ClimateChartSeries {
  std::string title;  // name, two blanks and the unit: "ETo  mm/day"
  std::string unit;
  std::vector<ChartPoint> points;  // ascending x
  double barWidth = 0.7;           // the width on the month axis that one period's bars share
};

struct ClimateChartData {
  std::array<ClimateChartSeries, kChartQuantityCount> series;
  bool minMax = true;          // temperatures as minimum and maximum (else mean)
  bool climateOffered = true;  // the six climate quantities
  bool etoOffered = true;
  bool rainOffered = true;  // rain and effective rain

  const ClimateChartSeries& operator[](ChartQuantity q) const {
    return series[static_cast<size_t>(q)];
  }
};

// The place of a decade (1..3) and of a day of month `month` on the month axis.
double DecadeChartX(int month, int decade);
double DayChartX(int month, int day);

// The chart of the current climate/ETo and rain data.
ClimateChartData ClimateChartOf(const Workspace& ws);
// The chart's title: the station of the climate data, else of the rain data.
std::string ClimateChartTitle(const Workspace& ws);

}  // namespace vsk
