// The schedule charts: the dry-crop chart draws the root-zone depletion against RAM and TAM,
// the rice chart the stores of a rice schedule (depletion of the saturated layer and of the
// soil moisture against SAT, TAM and RAM of the root zone and of the puddle). Both run over the
// days after planting on a depletion axis that grows downwards.
#pragma once

#include <array>
#include <string>

#include "output/vskschedulechart.h"
#include "ui/charts/vskchartplot.h"

class QAreaSeries;
class QLineSeries;

namespace vsk {

struct Workspace;

// Bars over the numeric day axis, drawn as an area: one bar per day from 0 to the value.
class DayBars {
 public:
  DayBars(const QString& title, QColor colour);
  QAreaSeries* Series() const { return area_; }
  void SetTitle(const QString& title);
  // `offset` and `width` place each bar within its day (in days).
  void Fill(const std::vector<DayValue>& values, double offset, double width);

 private:
  QLineSeries* top_;
  QLineSeries* base_;
  QAreaSeries* area_;
};

// The dry-crop chart's switches, as a new chart window starts.
struct DryScheduleSwitches {
  bool depletion = true;
  bool ram = true;
  bool tam = true;
  bool asBars = true;  // the depletion as bars
  bool threeD = false;
};

class DrySchedulePlot : public ChartPlot {
  Q_OBJECT
 public:
  DrySchedulePlot(QChart* chart, const Workspace& ws);

  // Every series, the depletion range and the days of the season, with the chart's title.
  void Fill(const DryScheduleChart& data, const std::string& title);
  void Show(const DryScheduleSwitches& switches);

  QLineSeries* DepletionLine() const { return depletion_; }
  QLineSeries* RamLine() const { return ram_; }
  QLineSeries* TamLine() const { return tam_; }
  QLineSeries* FieldCapacityLine() const { return fieldCapacity_; }
  QAreaSeries* DepletionBars() const { return bars_.Series(); }

 private:
  // The names of the series and the axes' titles in the language in force.
  void SetTexts();

  const Workspace& ws_;
  DayBars bars_;
  QLineSeries* depletion_ = nullptr;
  QLineSeries* ram_ = nullptr;
  QLineSeries* tam_ = nullptr;
  QLineSeries* fieldCapacity_ = nullptr;
};

// The rice chart's switches, as a new chart window starts: every store as a line.
struct RiceScheduleSwitches {
  std::array<bool, kRiceSeriesCount - 1> shown = {true, true, true, true, true, true, true};
  bool asBars = false;  // the two depletions as bars
  bool threeD = false;
};

class RiceSchedulePlot : public ChartPlot {
  Q_OBJECT
 public:
  RiceSchedulePlot(QChart* chart, const Workspace& ws);

  void Fill(const RiceScheduleChart& data, const std::string& title);
  void Show(const RiceScheduleSwitches& switches);

  QLineSeries* Line(RiceSeries s) const { return lines_[static_cast<size_t>(s)]; }
  QAreaSeries* SatBars() const { return satBars_.Series(); }
  QAreaSeries* SmBars() const { return smBars_.Series(); }

 private:
  void SetTexts();

  const Workspace& ws_;
  std::array<QLineSeries*, kRiceSeriesCount> lines_ = {};
  DayBars satBars_;
  DayBars smBars_;
};

// The charts drawn into a page.
ChartPicture DryScheduleChartPicture(const Workspace& ws, const DryScheduleChart& data,
                                     const std::string& title, const DryScheduleSwitches& switches);
ChartPicture RiceScheduleChartPicture(const Workspace& ws, const RiceScheduleChart& data,
                                      const std::string& title,
                                      const RiceScheduleSwitches& switches);

}  // namespace vsk
