// TMonthEToPMGraph: the one chart of the climate/ETo and rain data. Nine quantities (the six
// climate values, ETo, rain and effective rain) over the months of the year, each as bars or
// as a line after its switches; monthly values stand on the months, decades and days between
// them. It holds no data: every redraw takes the current records.
#pragma once

#include <array>

#include "output/vskclimatechart.h"
#include "ui/base/vskchartform.h"

class QAreaSeries;
class QCheckBox;
class QLineSeries;

namespace vsk {

class TMonthEToPMGraph : public TChartForm {
  Q_OBJECT
 public:
  explicit TMonthEToPMGraph(TMainForm& main);

  // Shows the ETo bars (when the chart was asked for from climate/ETo data) or the rain and
  // effective-rain bars (from rain data).
  void FormActivate() override;
  // Fills every series again from the records and sets the switches the data offer.
  void Refresh() override;

  // ---- for tests and scripts ----
  QAreaSeries* Bars(ChartQuantity q) const { return views_[Index(q)].bars; }
  QLineSeries* Line(ChartQuantity q) const { return views_[Index(q)].line; }
  QCheckBox* ShowBox(ChartQuantity q) const { return views_[Index(q)].show; }
  QCheckBox* BarBox(ChartQuantity q) const { return views_[Index(q)].bar; }
  const ClimateChartData& Data() const { return data_; }

 private:
  struct View {
    QAreaSeries* bars = nullptr;
    QLineSeries* barTop = nullptr;
    QLineSeries* barBase = nullptr;
    QLineSeries* line = nullptr;
    QCheckBox* show = nullptr;
    QCheckBox* bar = nullptr;
  };
  static size_t Index(ChartQuantity q) { return static_cast<size_t>(q); }

  void BuildSwitches();
  // Visibility after the switches, the bars of the shown quantities side by side, the value
  // axis fitted to what is shown and titled with its units.
  void ShowSwitches();
  void PlaceBars();
  void FitAxis();

  std::array<View, kChartQuantityCount> views_;
  QCheckBox* threeD_ = nullptr;
  ClimateChartData data_;
};

}  // namespace vsk
