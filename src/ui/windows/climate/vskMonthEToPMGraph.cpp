#include "ui/windows/climate/vskMonthEToPMGraph.h"

#include <QAreaSeries>
#include <QCheckBox>
#include <QGridLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"

namespace vsk {

namespace {

struct QuantityLook {
  const char* showName;
  const char* barName;
  Msg caption;
  QColor colour;
};

const QuantityLook kLooks[kChartQuantityCount] = {
    {"MinTempCheckBox", "MinTempBarBox", Msg::OutMinTemp, QColor(70, 130, 200)},
    {"MaxTempCheckBox", "maxTempBarBox", Msg::OutMaxTemp, QColor(210, 60, 50)},
    {"HumidityCheckBox", "HumidityBarBox", Msg::OutHumidity, QColor(0, 150, 150)},
    {"WindspeedCheckBox", "WindspeedBarBox", Msg::OutWind, QColor(130, 130, 130)},
    {"SunshineCheckBox", "SunshineBarBox", Msg::GuiChartSunshine, QColor(230, 170, 0)},
    {"RadiationCheckBox", "RadiationBarBox", Msg::GuiChartRadiation, QColor(150, 80, 170)},
    {"EToCheckBox", "EToBarBox", Msg::OutETo, QColor(34, 139, 34)},
    {"RainfallCheckBox", "Rainfallbarbox", Msg::OutRain, QColor(30, 90, 200)},
    {"EffRainfallCheckBox", "effrainfallbarbox", Msg::GuiChartEffRain, QColor(120, 180, 240)},
};

bool IsClimate(int q) {
  return q < static_cast<int>(ChartQuantity::ETo);
}

}  // namespace

TMonthEToPMGraph::TMonthEToPMGraph(TMainForm& main) : TChartForm(main, WindowSlot::ClimateGraph) {
  QStringList months;
  for (int m = 1; m <= 12; ++m) months << QStd(MonthShortName(ws_.texts, m));
  MakeMonthAxes(months, QText(ws_, Msg::GuiChartMonth), QText(ws_, Msg::GuiChartValues));
  for (size_t q = 0; q < views_.size(); ++q) {
    View& v = views_[q];
    v.barTop = new QLineSeries(this);
    v.barBase = new QLineSeries(this);
    v.bars = new QAreaSeries(v.barTop, v.barBase);
    v.bars->setColor(kLooks[q].colour);
    v.bars->setBorderColor(kLooks[q].colour.darker(130));
    v.line = new QLineSeries;
    QPen pen(kLooks[q].colour);
    pen.setWidth(2);
    v.line->setPen(pen);
    Attach(v.bars);
    Attach(v.line);
    v.bars->setVisible(false);
    v.line->setVisible(false);
  }
  BuildSwitches();
  setWindowTitle(QText(ws_, Msg::GuiClimateChartCaption));
  Refresh();
}

void TMonthEToPMGraph::BuildSwitches() {
  auto* panel = new QWidget(widget());
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(14);
  auto show = [this] { ShowSwitches(); };
  for (size_t q = 0; q < views_.size(); ++q) {
    View& v = views_[q];
    v.show = new QCheckBox(QText(ws_, kLooks[q].caption), panel);
    v.show->setObjectName(QString::fromLatin1(kLooks[q].showName));
    v.bar = new QCheckBox(QText(ws_, Msg::GuiChartBar), panel);
    v.bar->setObjectName(QString::fromLatin1(kLooks[q].barName));
    for (QCheckBox* box : {v.show, v.bar}) connect(box, &QCheckBox::clicked, this, show);
    grid->addWidget(v.show, 0, static_cast<int>(q));
    grid->addWidget(v.bar, 1, static_cast<int>(q));
  }
  threeD_ = new QCheckBox(QText(ws_, Msg::GuiChart3D), panel);
  threeD_->setObjectName(QStringLiteral("ThreeDCheckBox"));
  connect(threeD_, &QCheckBox::clicked, this, show);
  grid->addWidget(threeD_, 0, kChartQuantityCount);
  AddSwitchWidget(panel);
}

void TMonthEToPMGraph::Refresh() {
  data_ = ClimateChartOf(ws_);
  // Temperatures held as a mean: no minimum, and the second temperature is the mean.
  View& minTemp = views_[Index(ChartQuantity::MinTemp)];
  minTemp.show->setVisible(data_.minMax);
  minTemp.bar->setVisible(data_.minMax);
  if (!data_.minMax) {
    minTemp.show->setChecked(false);
    minTemp.bar->setChecked(false);
  }
  views_[Index(ChartQuantity::MaxTemp)].show->setText(
      QText(ws_, data_.minMax ? Msg::OutMaxTemp : Msg::OutAvgTemp));
  for (int q = 0; q < kChartQuantityCount; ++q) {
    const bool offered = IsClimate(q)                                ? data_.climateOffered
                         : q == static_cast<int>(ChartQuantity::ETo) ? data_.etoOffered
                                                                     : data_.rainOffered;
    View& v = views_[static_cast<size_t>(q)];
    v.show->setEnabled(offered);
    v.bar->setEnabled(offered);
    QList<QPointF> points;
    for (const ChartPoint& p : data_.series[static_cast<size_t>(q)].points)
      points << QPointF(p.x, p.y);
    v.line->replace(points);
    v.line->setName(QStd(data_.series[static_cast<size_t>(q)].title));
    v.bars->setName(v.line->name());
  }
  std::string station = ws_.climate.Data.Station;
  if (station.empty()) station = ws_.rain.Data.RainStation;
  chart_->setTitle(QStd(station));
  ShowSwitches();
}

void TMonthEToPMGraph::FormActivate() {
  TChartForm::FormActivate();
  const bool eto = ws_.session.ChartShowsEto;
  for (ChartQuantity q : {ChartQuantity::ETo, ChartQuantity::Rain, ChartQuantity::EffRain}) {
    if ((q == ChartQuantity::ETo) != eto) continue;
    views_[Index(q)].show->setChecked(true);
    views_[Index(q)].bar->setChecked(true);
  }
  ShowSwitches();
}

void TMonthEToPMGraph::ShowSwitches() {
  for (View& v : views_) {
    const bool shown = v.show->isChecked();
    v.bars->setVisible(shown && v.bar->isChecked());
    v.line->setVisible(shown && !v.bar->isChecked());
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(v.bars), static_cast<QAbstractSeries*>(v.line)})
      for (QLegendMarker* marker : chart_->legend()->markers(s)) marker->setVisible(s->isVisible());
  }
  PlaceBars();
  FitAxis();
  SetDepth(threeD_->isChecked());
}

void TMonthEToPMGraph::PlaceBars() {
  // The bars of the shown quantities stand side by side within each period's width.
  std::vector<size_t> shown;
  for (size_t q = 0; q < views_.size(); ++q)
    if (views_[q].bars->isVisible()) shown.push_back(q);
  const double n = static_cast<double>(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    const ClimateChartSeries& s = data_.series[shown[i]];
    View& v = views_[shown[i]];
    const double w = s.barWidth / n;
    QList<QPointF> top;
    for (const ChartPoint& p : s.points) {
      const double x0 = p.x - s.barWidth / 2 + static_cast<double>(i) * w;
      top << QPointF(x0, 0) << QPointF(x0, p.y) << QPointF(x0 + w, p.y) << QPointF(x0 + w, 0);
    }
    v.barTop->replace(top);
    QList<QPointF> base;
    if (!top.isEmpty()) base << QPointF(top.front().x(), 0) << QPointF(top.back().x(), 0);
    v.barBase->replace(base);
  }
}

void TMonthEToPMGraph::FitAxis() {
  std::vector<double> values;
  QStringList units;
  for (size_t q = 0; q < views_.size(); ++q) {
    if (!views_[q].show->isChecked()) continue;
    const ClimateChartSeries& s = data_.series[q];
    for (const ChartPoint& p : s.points) values.push_back(p.y);
    const QString unit = QStd(s.unit);
    if (!units.contains(unit)) units << unit;
  }
  FitValues(values);
  left_->setTitleText(units.isEmpty() ? QText(ws_, Msg::GuiChartValues)
                                      : units.join(QStringLiteral(", ")));
}

}  // namespace vsk
