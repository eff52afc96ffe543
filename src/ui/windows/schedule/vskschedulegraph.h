// The schedule chart windows: TCropScheduleGraph (the dry-crop chart, DrySchedulePlot) and
// TRiceScheduleGraph (the rice chart, RiceSchedulePlot), with their switches. Both take the last
// run of their schedule window and are redrawn whenever the window computes.
#pragma once

#include <memory>

#include "output/vskschedulechart.h"
#include "ui/base/vskchartform.h"
#include "ui/charts/vskscheduleplot.h"

namespace vsk {

class TCropScheduleGraph : public TChartForm {
  Q_OBJECT
 public:
  explicit TCropScheduleGraph(Shell& shell);

  // Fills the series from the last run of the schedule window.
  void Refresh() override;
  ChartPicture Picture() const override;

  // ---- for tests and scripts ----
  QLineSeries* DepletionLine() const { return plot_->DepletionLine(); }
  QLineSeries* RamLine() const { return plot_->RamLine(); }
  QLineSeries* TamLine() const { return plot_->TamLine(); }
  QLineSeries* FieldCapacityLine() const { return plot_->FieldCapacityLine(); }
  QAreaSeries* DepletionBars() const { return plot_->DepletionBars(); }
  const DryScheduleChart& Data() const { return data_; }

 private:
  DryScheduleSwitches Switches() const;
  void ShowSwitches();

  // Goes with the window, before the chart it was built on.
  std::unique_ptr<DrySchedulePlot> plot_;
  DryScheduleChart data_;
};

class TRiceScheduleGraph : public TChartForm {
  Q_OBJECT
 public:
  explicit TRiceScheduleGraph(Shell& shell);

  // Fills the series from the last run of the schedule window.
  void Refresh() override;
  ChartPicture Picture() const override;

  // ---- for tests and scripts ----
  QLineSeries* Line(RiceSeries s) const { return plot_->Line(s); }
  QAreaSeries* SatBars() const { return plot_->SatBars(); }
  QAreaSeries* SmBars() const { return plot_->SmBars(); }
  const RiceScheduleChart& Data() const { return data_; }

 private:
  void BuildSwitches();
  RiceScheduleSwitches Switches() const;
  void ShowSwitches();

  // Goes with the window, before the chart it was built on.
  std::unique_ptr<RiceSchedulePlot> plot_;
  RiceScheduleChart data_;
};

}  // namespace vsk
