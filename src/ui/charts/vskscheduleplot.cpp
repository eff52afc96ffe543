/*
 * Builds the dry-crop and rice schedule charts on a numeric day axis drawn top down with ticks
 * every 5 days. DayBars draws a day's bars as one area between an outline of rectangles and a base
 * line at 0. Each plot's constructor creates and attaches its series, bars first so the lines are
 * drawn over them, and ends with SetTexts. Fill loads points, the value range and the day span,
 * and sets the texts again for the language in force. Show sets visibility and legend entries from
 * the switches. Each picture function copies the data and switches but holds the workspace by
 * reference.
 */
#include "ui/charts/vskscheduleplot.h"

#include <QAreaSeries>
#include <QLegendMarker>
#include <QLineSeries>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"

namespace vsk {

namespace {

const QColor kRed(200, 30, 30);

// The pen's colour, width and style make the whole look of a schedule line.
QLineSeries* MakeLine(QColor colour, int width, Qt::PenStyle style = Qt::SolidLine) {
  auto* line = new QLineSeries;
  QPen pen(colour);
  pen.setWidth(width);
  pen.setStyle(style);
  line->setPen(pen);
  return line;
}

void Fill(QLineSeries* line, const std::vector<DayValue>& values) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(values.size()));
  for (const DayValue& v : values) points << QPointF(v.day, v.value);
  // Replacing all points at once drops whatever an earlier Fill left.
  line->replace(points);
}

// The days the series cover, with half a day to spare for the bars at both ends.
std::pair<double, double> DaySpan(const std::vector<DayValue>& values) {
  // No values give the span 0 to 1, one day wide.
  if (values.empty()) return {0, 1};
  // For example, days 1 to 120 give 0.5 to 120.5, so bars at the ends stay whole.
  return {values.front().day - 0.5, values.back().day + 0.5};
}

struct RiceLook {
  Msg title;
  QColor colour;
  int width;
  Qt::PenStyle style;
};

// One look per line made in the rice constructor's loop, index for index: its title, colour, pen
// width and style.
const RiceLook kRiceLooks[kRiceSeriesCount - 1] = {
    {Msg::SchChartDeplSat, QColor(30, 90, 200), 3, Qt::SolidLine},
    {Msg::SchChartDeplSm, kRed, 3, Qt::SolidLine},
    {Msg::SchChartSatRoot, QColor(30, 90, 200), 2, Qt::DashLine},
    {Msg::SchChartTamRoot, QColor(34, 139, 34), 2, Qt::SolidLine},
    {Msg::SchChartRamRoot, QColor(230, 140, 0), 2, Qt::SolidLine},
    {Msg::SchChartSatPuddle, QColor(0, 160, 200), 1, Qt::SolidLine},
    {Msg::SchChartTamPuddle, QColor(120, 170, 60), 1, Qt::SolidLine},
};

}  // namespace

DayBars::DayBars(const QString& title, QColor colour)
    : top_(new QLineSeries), base_(new QLineSeries), area_(new QAreaSeries(top_, base_)) {
  // The outline series go with the bars they shape.
  top_->setParent(area_);
  base_->setParent(area_);
  area_->setName(title);
  QColor fill = colour;
  // The fill is partly transparent while the border keeps the full colour, darkened.
  fill.setAlpha(190);
  area_->setColor(fill);
  area_->setBorderColor(colour.darker(130));
}

void DayBars::SetTitle(const QString& title) {
  area_->setName(title);
}

void DayBars::Fill(const std::vector<DayValue>& values, double offset, double width) {
  QList<QPointF> top;
  top.reserve(static_cast<qsizetype>(values.size() * 4));
  for (const DayValue& v : values) {
    // For example, day 10 with offset -0.4 and width 0.8 gives a bar from 9.6 to 10.4.
    const double x0 = v.day + offset;
    top << QPointF(x0, 0) << QPointF(x0, v.value) << QPointF(x0 + width, v.value)
        << QPointF(x0 + width, 0);
  }
  top_->replace(top);
  QList<QPointF> base;
  // The base line at 0 spans the first to the last corner; no values leave both series empty.
  if (!top.isEmpty()) base << QPointF(top.front().x(), 0) << QPointF(top.back().x(), 0);
  base_->replace(base);
}

// ---- dry crop ----

DrySchedulePlot::DrySchedulePlot(QChart* chart, const Workspace& ws)
    : ChartPlot(chart), ws_(ws), bars_(QText(ws, Msg::SchChartDepletion), kRed) {
  MakeDayAxes(QText(ws, Msg::SchChartBottomAxis), QText(ws, Msg::SchChartLeftAxis), true, 5);
  // Drawn first, so that the lines stay visible over the bars.
  Attach(bars_.Series());
  depletion_ = MakeLine(kRed, 3);
  ram_ = MakeLine(QColor(230, 140, 0), 2);
  tam_ = MakeLine(QColor(34, 139, 34), 2);
  for (QLineSeries* line : {depletion_, ram_, tam_}) Attach(line);
  // Field capacity lies at depletion 0, so the zero line stands for it, kept out of the legend.
  fieldCapacity_ = AddZeroLine(QText(ws, Msg::SchChartFieldCapacity), false);
  SetTexts();
}

void DrySchedulePlot::SetTexts() {
  SetAxisTitles(QText(ws_, Msg::SchChartBottomAxis), QText(ws_, Msg::SchChartLeftAxis));
  SetZeroTitle(QText(ws_, Msg::SchChartFieldCapacity));
  bars_.SetTitle(QText(ws_, Msg::SchChartDepletion));
  depletion_->setName(QText(ws_, Msg::SchChartDepletion));
  ram_->setName(QText(ws_, Msg::SchChartRam));
  tam_->setName(QText(ws_, Msg::SchChartTam));
}

void DrySchedulePlot::Fill(const DryScheduleChart& data, const std::string& title) {
  vsk::Fill(fieldCapacity_, data.fieldCapacity);
  vsk::Fill(depletion_, data.depletion);
  vsk::Fill(ram_, data.ram);
  vsk::Fill(tam_, data.tam);
  // Centred on each day, 0.8 days wide.
  bars_.Fill(data.depletion, -0.4, 0.8);
  SetValueRange(data.range.min, data.range.max);
  // The day span follows the depletion series.
  const auto [first, last] = DaySpan(data.depletion);
  SetDayRange(first, last);
  SetTexts();
  chart_->setTitle(QStd(title));
}

void DrySchedulePlot::Show(const DryScheduleSwitches& switches) {
  bars_.Series()->setVisible(switches.depletion && switches.asBars);
  depletion_->setVisible(switches.depletion && !switches.asBars);
  ram_->setVisible(switches.ram);
  tam_->setVisible(switches.tam);
  // The field capacity line and its title appear whenever the depletion or TAM is shown.
  const bool zero = switches.depletion || switches.tam;
  fieldCapacity_->setVisible(zero);
  for (QAbstractSeries* s :
       std::initializer_list<QAbstractSeries*>{bars_.Series(), depletion_, ram_, tam_})
    ShowInLegend(s);
  // The field capacity line is named by its own title on the plot, never in the legend.
  ShowInLegend(fieldCapacity_);
  // Runs after ShowInLegend, which could otherwise show the field capacity marker again.
  for (QLegendMarker* marker : chart_->legend()->markers(fieldCapacity_)) marker->setVisible(false);
  ShowZeroLabel(zero);
  SetDepth(switches.threeD);
}

// ---- rice ----

RiceSchedulePlot::RiceSchedulePlot(QChart* chart, const Workspace& ws)
    : ChartPlot(chart),
      ws_(ws),
      satBars_(QText(ws, Msg::SchChartDeplSat), kRiceLooks[0].colour),
      smBars_(QText(ws, Msg::SchChartDeplSm), kRiceLooks[1].colour) {
  MakeDayAxes(QText(ws, Msg::SchChartBottomAxis), QText(ws, Msg::SchChartLeftAxis), true, 5);
  Attach(satBars_.Series());
  Attach(smBars_.Series());
  for (int s = 0; s < kRiceSeriesCount - 1; ++s) {
    const RiceLook& look = kRiceLooks[s];
    lines_[static_cast<size_t>(s)] = MakeLine(look.colour, look.width, look.style);
    Attach(lines_[static_cast<size_t>(s)]);
  }
  // The zero line takes the slot the loop leaves free and, unlike the dry chart's, is named in the
  // legend.
  lines_[static_cast<size_t>(RiceSeries::Zero)] =
      AddZeroLine(QText(ws, Msg::SchChartZeroDepletion), true);
  // Eight series: their names stand whole in a column beside the plot.
  chart_->legend()->setAlignment(Qt::AlignRight);
  SetTexts();
}

void RiceSchedulePlot::SetTexts() {
  SetAxisTitles(QText(ws_, Msg::SchChartBottomAxis), QText(ws_, Msg::SchChartLeftAxis));
  SetZeroTitle(QText(ws_, Msg::SchChartZeroDepletion));
  satBars_.SetTitle(QText(ws_, Msg::SchChartDeplSat));
  smBars_.SetTitle(QText(ws_, Msg::SchChartDeplSm));
  for (int s = 0; s < kRiceSeriesCount - 1; ++s)
    lines_[static_cast<size_t>(s)]->setName(QText(ws_, kRiceLooks[s].title));
}

void RiceSchedulePlot::Fill(const RiceScheduleChart& data, const std::string& title) {
  // This loop also fills the zero line, which the constructor's loop did not make.
  for (int s = 0; s < kRiceSeriesCount; ++s)
    vsk::Fill(lines_[static_cast<size_t>(s)], data.series[s]);
  // The two depletions side by side within each day.
  satBars_.Fill(data.of(RiceSeries::DeplSat), -0.4, 0.4);
  // The saturated bars take the left half of each day, from -0.4 to 0, and the soil-moisture bars
  // the right half, from 0 to 0.4.
  smBars_.Fill(data.of(RiceSeries::DeplSm), 0, 0.4);
  SetValueRange(data.range.min, data.range.max);
  // The day span follows the zero series.
  const auto [first, last] = DaySpan(data.of(RiceSeries::Zero));
  SetDayRange(first, last);
  SetTexts();
  chart_->setTitle(QStd(title));
}

void RiceSchedulePlot::Show(const RiceScheduleSwitches& switches) {
  for (int s = 0; s < kRiceSeriesCount - 1; ++s) {
    const bool depletion =
        s == static_cast<int>(RiceSeries::DeplSat) || s == static_cast<int>(RiceSeries::DeplSm);
    // A depletion line hides while its bars stand in for it; the other lines follow their switch
    // alone.
    lines_[static_cast<size_t>(s)]->setVisible(switches.shown[static_cast<size_t>(s)] &&
                                               !(depletion && switches.asBars));
  }
  satBars_.Series()->setVisible(switches.shown[static_cast<size_t>(RiceSeries::DeplSat)] &&
                                switches.asBars);
  smBars_.Series()->setVisible(switches.shown[static_cast<size_t>(RiceSeries::DeplSm)] &&
                               switches.asBars);
  // The zero line's visibility is not set here, but its legend entry is still updated.
  for (QLineSeries* line : lines_) ShowInLegend(line);
  ShowInLegend(satBars_.Series());
  ShowInLegend(smBars_.Series());
  // The zero title is always shown on the rice chart.
  ShowZeroLabel(true);
  SetDepth(switches.threeD);
}

ChartPicture DryScheduleChartPicture(const Workspace& ws, const DryScheduleChart& data,
                                     const std::string& title,
                                     const DryScheduleSwitches& switches) {
  return [&ws, data, title, switches](QPainter& painter, const QRectF& target) {
    PageChart page;
    DrySchedulePlot plot(page.Chart(), ws);
    plot.Fill(data, title);
    plot.Show(switches);
    page.Draw(painter, target);
  };
}

ChartPicture RiceScheduleChartPicture(const Workspace& ws, const RiceScheduleChart& data,
                                      const std::string& title,
                                      const RiceScheduleSwitches& switches) {
  return [&ws, data, title, switches](QPainter& painter, const QRectF& target) {
    PageChart page;
    RiceSchedulePlot plot(page.Chart(), ws);
    plot.Fill(data, title);
    plot.Show(switches);
    page.Draw(painter, target);
  };
}

}  // namespace vsk
