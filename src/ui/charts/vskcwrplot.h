// The crop water requirements chart: ETcrop and the irrigation requirement per decade of the
// season, each as bars or as a line after its switches.
#pragma once

#include <string>
#include <vector>

#include "output/vskcwrtable.h"
#include "ui/charts/vskchartplot.h"

class QBarSeries;
class QLineSeries;

namespace vsk {

struct Workspace;

// The chart's switches, as a new chart window starts: the irrigation requirement as bars.
struct CwrChartSwitches {
  bool etc = false;
  bool etcAsBars = true;
  bool irrReq = true;
  bool irrReqAsBars = true;
  bool threeD = false;
};

class CwrPlot : public ChartPlot {
  Q_OBJECT
 public:
  CwrPlot(QChart* chart, const Workspace& ws);

  // The decades of the bottom axis, the lines and the value range, with the chart's title and
  // the axes' titles in the language in force.
  void Fill(const CwrChartSeries& series, const std::string& title);
  // Shows each quantity as bars or as a line after the switches; the depth effect.
  void Show(const CwrChartSwitches& switches);

  QBarSeries* Bars() const { return bars_; }
  QLineSeries* EtcLine() const { return etcLine_; }
  QLineSeries* IrrLine() const { return irrLine_; }

 private:
  const Workspace& ws_;
  QBarSeries* bars_ = nullptr;
  QLineSeries* etcLine_ = nullptr;
  QLineSeries* irrLine_ = nullptr;
  CwrChartSeries series_;
};

// The chart drawn into a page.
ChartPicture CwrChartPicture(const Workspace& ws, const CwrChartSeries& series,
                             const std::string& title, const CwrChartSwitches& switches);

}  // namespace vsk
