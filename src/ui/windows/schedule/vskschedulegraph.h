// The schedule charts: TCropScheduleGraph draws the root-zone depletion of a dry-crop schedule
// against RAM and TAM, TRiceScheduleGraph the stores of a rice schedule (depletion of the
// saturated layer and of the soil moisture against SAT, TAM and RAM of the root zone and of
// the puddle). Both take the last run of their schedule window, over the days after planting
// on a depletion axis that grows downwards, and are redrawn whenever the window computes.
#pragma once

#include <array>

#include "output/vskschedulechart.h"
#include "ui/base/vskchartform.h"

class QAreaSeries;
class QLineSeries;

namespace vsk {

// Bars over the numeric day axis, drawn as an area: one bar per day from 0 to the value.
class DayBars {
 public:
  DayBars(QObject* owner, const QString& title, QColor colour);
  QAreaSeries* Series() const { return area_; }
  // `offset` and `width` place each bar within its day (in days).
  void Fill(const std::vector<DayValue>& values, double offset, double width);

 private:
  QLineSeries* top_;
  QLineSeries* base_;
  QAreaSeries* area_;
};

class TCropScheduleGraph : public TChartForm {
  Q_OBJECT
 public:
  explicit TCropScheduleGraph(TMainForm& main);

  // Fills the series from the last run of the schedule window.
  void Refresh() override;

  // ---- for tests and scripts ----
  QLineSeries* DepletionLine() const { return depletion_; }
  QLineSeries* RamLine() const { return ram_; }
  QLineSeries* TamLine() const { return tam_; }
  QLineSeries* FieldCapacityLine() const { return fieldCapacity_; }
  QAreaSeries* DepletionBars() const { return bars_->Series(); }
  const DryScheduleChart& Data() const { return data_; }

 private:
  void ShowSwitches();

  QLineSeries* depletion_ = nullptr;
  QLineSeries* ram_ = nullptr;
  QLineSeries* tam_ = nullptr;
  QLineSeries* fieldCapacity_ = nullptr;
  DayBars* bars_ = nullptr;
  DryScheduleChart data_;
};

class TRiceScheduleGraph : public TChartForm {
  Q_OBJECT
 public:
  explicit TRiceScheduleGraph(TMainForm& main);

  // Fills the series from the last run of the schedule window.
  void Refresh() override;

  // ---- for tests and scripts ----
  QLineSeries* Line(RiceSeries s) const { return lines_[static_cast<size_t>(s)]; }
  QAreaSeries* SatBars() const { return satBars_->Series(); }
  QAreaSeries* SmBars() const { return smBars_->Series(); }
  const RiceScheduleChart& Data() const { return data_; }

 private:
  void BuildSwitches();
  void ShowSwitches();

  std::array<QLineSeries*, kRiceSeriesCount> lines_ = {};
  DayBars* satBars_ = nullptr;
  DayBars* smBars_ = nullptr;
  RiceScheduleChart data_;
};

}  // namespace vsk
