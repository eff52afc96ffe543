// The climate/ETo/rain chart: nine quantities (the six climate values, ETo, rain and effective
// rain) over the months of the year, each as bars or as a line after its switches; monthly
// values stand on the months, decades and days between them.
#pragma once

#include <array>

#include "output/vskclimatechart.h"
#include "ui/charts/vskchartplot.h"

class QAreaSeries;
class QLineSeries;

namespace vsk {

struct Workspace;

// The chart's switches: each quantity shown or not, as bars or as a line; the depth effect.
struct ClimateChartSwitches {
  std::array<bool, kChartQuantityCount> shown{};
  std::array<bool, kChartQuantityCount> asBars{};
  bool threeD = false;
};

class ClimatePlot : public ChartPlot {
  Q_OBJECT
 public:
  ClimatePlot(QChart* chart, const Workspace& ws);

  // Every series from `data`, with the chart's title.
  void Fill(const ClimateChartData& data, const std::string& title);
  // Visibility after the switches, the bars of the shown quantities side by side, the value
  // axis fitted to what is shown and titled with its units, the depth effect.
  void Show(const ClimateChartSwitches& switches);

  QAreaSeries* Bars(ChartQuantity q) const { return views_[Index(q)].bars; }
  QLineSeries* Line(ChartQuantity q) const { return views_[Index(q)].line; }

 private:
  struct View {
    QAreaSeries* bars = nullptr;
    QLineSeries* barTop = nullptr;
    QLineSeries* barBase = nullptr;
    QLineSeries* line = nullptr;
  };
  static size_t Index(ChartQuantity q) { return static_cast<size_t>(q); }
  void PlaceBars();
  void FitAxis(const ClimateChartSwitches& switches);

  const Workspace& ws_;
  std::array<View, kChartQuantityCount> views_;
  ClimateChartData data_;
};

// The chart of a report made without windows: ETo, rain and effective rain as bars, each
// where the data offer it.
ClimateChartSwitches ReportClimateSwitches(const ClimateChartData& data);

// The chart drawn into a page.
ChartPicture ClimateChartPicture(const Workspace& ws, const ClimateChartData& data,
                                 const std::string& title, const ClimateChartSwitches& switches);

}  // namespace vsk
