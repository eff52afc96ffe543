/*
 * Builds the climate chart over a month axis. For every quantity the constructor makes a bar area,
 * shaped by a top outline and a base line at 0, and a line; all are attached and start hidden.
 * Fill copies the data, loads each line and names both series. Show then sets visibility from the
 * switches, lays out the shown bars, fits the value axis and sets the depth. Fill must come before
 * Show, because PlaceBars and FitAxis read data_ and PlaceBars reads the visibility Show has just
 * set.
 */
#include "ui/charts/vskclimateplot.h"

#include <QAreaSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"

namespace vsk {

namespace {

// One colour per quantity, indexed like views_: bars fill with it and take a darker border, lines
// draw it with a pen of width 2.
const QColor kColours[kChartQuantityCount] = {
    QColor(70, 130, 200),  QColor(210, 60, 50), QColor(0, 150, 150),
    QColor(130, 130, 130), QColor(230, 170, 0), QColor(150, 80, 170),
    QColor(34, 139, 34),   QColor(30, 90, 200), QColor(120, 180, 240),
};

QStringList MonthNames(const Workspace& ws) {
  QStringList months;
  // Short names in the language of ws.texts, taken again on each Fill so the labels follow a
  // change of language.
  for (int m = 1; m <= 12; ++m) months << QStd(MonthShortName(ws.texts, m));
  return months;
}

}  // namespace

ClimatePlot::ClimatePlot(QChart* chart, const Workspace& ws) : ChartPlot(chart), ws_(ws) {
  MakeMonthAxes(MonthNames(ws_), QText(ws_, Msg::GuiChartMonth), QText(ws_, Msg::GuiChartValues));
  for (size_t q = 0; q < views_.size(); ++q) {
    View& v = views_[q];
    v.barTop = new QLineSeries;
    v.barBase = new QLineSeries;
    // The area fills between barTop and barBase; both stay empty until PlaceBars gives them
    // points.
    v.bars = new QAreaSeries(v.barTop, v.barBase);
    // The outline series go with the bars they shape.
    v.barTop->setParent(v.bars);
    v.barBase->setParent(v.bars);
    v.bars->setColor(kColours[q]);
    v.bars->setBorderColor(kColours[q].darker(130));
    v.line = new QLineSeries;
    QPen pen(kColours[q]);
    pen.setWidth(2);
    v.line->setPen(pen);
    Attach(v.bars);
    Attach(v.line);
    // Nothing is drawn until Show sets visibility from the switches.
    v.bars->setVisible(false);
    v.line->setVisible(false);
  }
}

void ClimatePlot::Fill(const ClimateChartData& data, const std::string& title) {
  data_ = data;
  for (size_t q = 0; q < views_.size(); ++q) {
    View& v = views_[q];
    QList<QPointF> points;
    for (const ChartPoint& p : data_.series[q].points) points << QPointF(p.x, p.y);
    v.line->replace(points);
    v.line->setName(QStd(data_.series[q].title));
    v.bars->setName(v.line->name());
  }
  // The month names and the bottom title in the language in force; Show sets the left title.
  SetMonthNames(MonthNames(ws_));
  // Keeps the left title as it stands, because FitAxis in Show replaces it with the units.
  SetAxisTitles(QText(ws_, Msg::GuiChartMonth), left_->titleText());
  chart_->setTitle(QStd(title));
}

void ClimatePlot::Show(const ClimateChartSwitches& switches) {
  for (size_t q = 0; q < views_.size(); ++q) {
    View& v = views_[q];
    v.bars->setVisible(switches.shown[q] && switches.asBars[q]);
    v.line->setVisible(switches.shown[q] && !switches.asBars[q]);
    ShowInLegend(v.bars);
    ShowInLegend(v.line);
  }
  PlaceBars();
  FitAxis(switches);
  SetDepth(switches.threeD);
}

void ClimatePlot::PlaceBars() {
  // The bars of the shown quantities stand side by side within each period's width.
  std::vector<size_t> shown;
  for (size_t q = 0; q < views_.size(); ++q)
    if (views_[q].bars->isVisible()) shown.push_back(q);
  // n is 0 only when no bars are shown, and then the loop below never divides by it.
  const double n = static_cast<double>(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    const ClimateChartSeries& s = data_.series[shown[i]];
    View& v = views_[shown[i]];
    const double w = s.barWidth / n;
    QList<QPointF> top;
    for (const ChartPoint& p : s.points) {
      // Each bar is barWidth/n wide, and the i-th shown bar starts i widths from the left edge of
      // its period. For example, with barWidth 10 and two bars, the second bar runs from p.x to
      // p.x+5.
      const double x0 = p.x - s.barWidth / 2 + static_cast<double>(i) * w;
      // Four corners per point trace the bar from 0 up to the value and back down to 0.
      top << QPointF(x0, 0) << QPointF(x0, p.y) << QPointF(x0 + w, p.y) << QPointF(x0 + w, 0);
    }
    v.barTop->replace(top);
    QList<QPointF> base;
    // The base runs at 0 from the first corner to the last; no points leave it empty.
    if (!top.isEmpty()) base << QPointF(top.front().x(), 0) << QPointF(top.back().x(), 0);
    v.barBase->replace(base);
  }
}

void ClimatePlot::FitAxis(const ClimateChartSwitches& switches) {
  std::vector<double> values;
  QStringList units;
  for (size_t q = 0; q < views_.size(); ++q) {
    // Shown quantities count whether they are drawn as bars or as a line.
    if (!switches.shown[q]) continue;
    const ClimateChartSeries& s = data_.series[q];
    for (const ChartPoint& p : s.points) values.push_back(p.y);
    const QString unit = QStd(s.unit);
    // Each unit appears once, in the order of the quantities.
    if (!units.contains(unit)) units << unit;
  }
  FitValues(values);
  // With nothing shown, the axis falls back to the generic values title.
  left_->setTitleText(units.isEmpty() ? QText(ws_, Msg::GuiChartValues)
                                      : units.join(QStringLiteral(", ")));
}

ClimateChartSwitches ReportClimateSwitches(const ClimateChartData& data) {
  ClimateChartSwitches s;
  const std::pair<ChartQuantity, bool> offered[] = {{ChartQuantity::ETo, data.etoOffered},
                                                    {ChartQuantity::Rain, data.rainOffered},
                                                    {ChartQuantity::EffRain, data.rainOffered}};
  for (const auto& [q, on] : offered) {
    s.shown[static_cast<size_t>(q)] = on;
    s.asBars[static_cast<size_t>(q)] = on;
  }
  return s;
}

ChartPicture ClimateChartPicture(const Workspace& ws, const ClimateChartData& data,
                                 const std::string& title, const ClimateChartSwitches& switches) {
  // The data and switches are copied into the picture, but the workspace is held by reference and
  // must outlive it.
  return [&ws, data, title, switches](QPainter& painter, const QRectF& target) {
    PageChart page;
    ClimatePlot plot(page.Chart(), ws);
    plot.Fill(data, title);
    plot.Show(switches);
    page.Draw(painter, target);
  };
}

}  // namespace vsk
