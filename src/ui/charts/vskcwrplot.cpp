/*
 * Builds the crop water requirements chart on a category axis of decades. ETcrop and the
 * irrigation requirement are each drawn either as a bar set in one shared bar series or as a line
 * over the same category positions. Fill stores the series, sets the categories, line points,
 * value range and titles. Show rebuilds the bar sets from the stored series on every call, so Fill
 * must come first.
 */
#include "ui/charts/vskcwrplot.h"

#include <QBarSeries>
#include <QBarSet>
#include <QLineSeries>

#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"

namespace vsk {

namespace {

const QColor kEtcColour(34, 139, 34);
const QColor kIrrColour(30, 90, 200);

}  // namespace

CwrPlot::CwrPlot(QChart* chart, const Workspace& ws) : ChartPlot(chart), ws_(ws) {
  MakeAxes(QText(ws, Msg::GuiChartMonth), QText(ws, Msg::UnitMmDec));
  bars_ = new QBarSeries;
  Attach(bars_);
  etcLine_ = new QLineSeries;
  irrLine_ = new QLineSeries;
  etcLine_->setColor(kEtcColour);
  irrLine_->setColor(kIrrColour);
  for (QLineSeries* line : {etcLine_, irrLine_}) {
    QPen pen = line->pen();
    pen.setWidth(2);
    line->setPen(pen);
    line->setPointsVisible(true);
    Attach(line);
  }
}

void CwrPlot::Fill(const CwrChartSeries& series, const std::string& title) {
  series_ = series;
  std::vector<std::string> labels;
  std::vector<double> values;
  etcLine_->clear();
  irrLine_->clear();
  // A point's index i is its category's position, so the lines stand on the same decades as the
  // bars.
  for (size_t i = 0; i < series_.points.size(); ++i) {
    const CwrChartPoint& p = series_.points[i];
    labels.push_back(p.label);
    values.push_back(p.etc);
    values.push_back(p.irrReq);
    // A missing value adds no point, so the line joins the neighbouring decades across it.
    if (p.etc != MissingReal) etcLine_->append(static_cast<double>(i), p.etc);
    if (p.irrReq != MissingReal) irrLine_->append(static_cast<double>(i), p.irrReq);
  }
  SetCategories(labels);
  FitValues(values);
  etcLine_->setName(QStd(series_.etcTitle));
  irrLine_->setName(QStd(series_.irrTitle));
  SetAxisTitles(QText(ws_, Msg::GuiChartMonth), QText(ws_, Msg::UnitMmDec));
  chart_->setTitle(QStd(title));
}

void CwrPlot::Show(const CwrChartSwitches& switches) {
  // Clearing first keeps repeated calls to Show from stacking bar sets.
  bars_->clear();
  auto addSet = [this](const std::string& title, QColor colour, auto value) {
    auto* set = new QBarSet(QStd(title));
    set->setColor(colour);
    for (const CwrChartPoint& p : series_.points) {
      // A missing value becomes a bar of height 0, so every set keeps one entry per decade.
      const double v = value(p);
      *set << (v == MissingReal ? 0.0 : v);
    }
    bars_->append(set);
  };
  // When both quantities are bars, ETcrop is appended first.
  if (switches.etc && switches.etcAsBars)
    addSet(series_.etcTitle, kEtcColour, [](const CwrChartPoint& p) { return p.etc; });
  if (switches.irrReq && switches.irrReqAsBars)
    addSet(series_.irrTitle, kIrrColour, [](const CwrChartPoint& p) { return p.irrReq; });
  etcLine_->setVisible(switches.etc && !switches.etcAsBars);
  irrLine_->setVisible(switches.irrReq && !switches.irrReqAsBars);
  ShowInLegend(etcLine_);
  ShowInLegend(irrLine_);
  SetDepth(switches.threeD);
}

ChartPicture CwrChartPicture(const Workspace& ws, const CwrChartSeries& series,
                             const std::string& title, const CwrChartSwitches& switches) {
  // The series and switches are copied, but ws is held by reference and must outlive the picture.
  return [&ws, series, title, switches](QPainter& painter, const QRectF& target) {
    PageChart page;
    CwrPlot plot(page.Chart(), ws);
    plot.Fill(series, title);
    plot.Show(switches);
    page.Draw(painter, target);
  };
}

}  // namespace vsk
