// TMonthEToPMGraph: the window of the one chart of the climate/ETo and rain data (the chart
// itself is ClimatePlot), with a pair of switches for each quantity (shown, as bars) and the
// depth switch. It holds no data: every redraw takes the current records.
#pragma once

#include <array>
#include <memory>

#include "output/vskclimatechart.h"
#include "ui/base/vskchartform.h"
#include "ui/charts/vskclimateplot.h"

class QCheckBox;

namespace vsk {

class TMonthEToPMGraph : public TChartForm {
  Q_OBJECT
 public:
  explicit TMonthEToPMGraph(Shell& shell);

  // Shows the ETo bars (when the chart was asked for from climate/ETo data) or the rain and
  // effective-rain bars (from rain data).
  void FormActivate() override;
  // Fills every series again from the records and sets the switches the data offer.
  void Refresh() override;
  ChartPicture Picture() const override;

  // ---- for tests and scripts ----
  QAreaSeries* Bars(ChartQuantity q) const { return plot_->Bars(q); }
  QLineSeries* Line(ChartQuantity q) const { return plot_->Line(q); }
  QCheckBox* ShowBox(ChartQuantity q) const { return boxes_[Index(q)].show; }
  QCheckBox* BarBox(ChartQuantity q) const { return boxes_[Index(q)].bar; }
  const ClimateChartData& Data() const { return data_; }

 private:
  struct Boxes {
    QCheckBox* show = nullptr;
    QCheckBox* bar = nullptr;
  };
  static size_t Index(ChartQuantity q) { return static_cast<size_t>(q); }

  void BuildSwitches();
  ClimateChartSwitches Switches() const;
  void ShowSwitches();

  // Goes with the window, before the chart it was built on.
  std::unique_ptr<ClimatePlot> plot_;
  std::array<Boxes, kChartQuantityCount> boxes_;
  QCheckBox* threeD_ = nullptr;
  ClimateChartData data_;
};

}  // namespace vsk
