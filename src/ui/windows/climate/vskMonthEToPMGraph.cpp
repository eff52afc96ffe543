/*
 * Runs the climate chart window: a grid of shown/bar check box pairs, one column per quantity,
 * plus a 3D box, each click passing all current box states to the plot. Refresh reads the chart
 * data from the workspace again, hides, renames or disables boxes to suit that data, refills the
 * plot and reapplies the switches. Picture builds the printable chart from the same stored data
 * and the same box states, so the print matches the screen.
 */
#include "ui/windows/climate/vskMonthEToPMGraph.h"

#include <QCheckBox>
#include <QGridLayout>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktextid.h"

namespace vsk {

namespace {

struct QuantityBoxes {
  const char* showName;
  const char* barName;
  Msg caption;
};

// Indexed by ChartQuantity value, so the order must match that enum; the names become object names
// and KeepSwitch keys and are used as written.
const QuantityBoxes kBoxes[kChartQuantityCount] = {
    {"MinTempCheckBox", "MinTempBarBox", Msg::OutMinTemp},
    {"MaxTempCheckBox", "maxTempBarBox", Msg::OutMaxTemp},
    {"HumidityCheckBox", "HumidityBarBox", Msg::OutHumidity},
    {"WindspeedCheckBox", "WindspeedBarBox", Msg::OutWind},
    {"SunshineCheckBox", "SunshineBarBox", Msg::GuiChartSunshine},
    {"RadiationCheckBox", "RadiationBarBox", Msg::GuiChartRadiation},
    {"EToCheckBox", "EToBarBox", Msg::OutETo},
    {"RainfallCheckBox", "Rainfallbarbox", Msg::OutRain},
    {"EffRainfallCheckBox", "effrainfallbarbox", Msg::GuiChartEffRain},
};

// Relies on every climate quantity preceding ETo in ChartQuantity: in this table the first six are
// climate, then ETo, Rain and EffRain.
bool IsClimate(int q) {
  return q < static_cast<int>(ChartQuantity::ETo);
}

}  // namespace

TMonthEToPMGraph::TMonthEToPMGraph(Shell& shell)
    : TChartForm(shell, WindowSlot::ClimateGraph),
      plot_(std::make_unique<ClimatePlot>(chart_, ws_)) {
  BuildSwitches();
  SetTitleId(this, ws_, Msg::GuiClimateChartCaption);
  // Refresh needs the boxes, so it runs after BuildSwitches.
  Refresh();
}

void TMonthEToPMGraph::BuildSwitches() {
  auto* panel = new QWidget(widget());
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(14);
  auto show = [this] { ShowSwitches(); };
  for (size_t q = 0; q < boxes_.size(); ++q) {
    Boxes& b = boxes_[q];
    b.show = WithTextId(new QCheckBox(panel), ws_, kBoxes[q].caption);
    b.show->setObjectName(QString::fromLatin1(kBoxes[q].showName));
    b.bar = WithTextId(new QCheckBox(panel), ws_, Msg::GuiChartBar);
    b.bar->setObjectName(QString::fromLatin1(kBoxes[q].barName));
    // One handler serves every box because ShowSwitches reads all boxes anew each time.
    for (QCheckBox* box : {b.show, b.bar}) connect(box, &QCheckBox::clicked, this, show);
    grid->addWidget(b.show, 0, static_cast<int>(q));
    grid->addWidget(b.bar, 1, static_cast<int>(q));
    KeepSwitch(kBoxes[q].showName, b.show);
    KeepSwitch(kBoxes[q].barName, b.bar);
  }
  threeD_ = WithTextId(new QCheckBox(panel), ws_, Msg::GuiChart3D);
  threeD_->setObjectName(QStringLiteral("ThreeDCheckBox"));
  connect(threeD_, &QCheckBox::clicked, this, show);
  KeepSwitch("ThreeDCheckBox", threeD_);
  // The 3D box takes the top row just past the last quantity column.
  grid->addWidget(threeD_, 0, kChartQuantityCount);
  AddSwitchWidget(panel);
}

void TMonthEToPMGraph::Refresh() {
  data_ = ClimateChartOf(ws_);
  // Temperatures held as a mean: no minimum, and the second temperature is the mean.
  Boxes& minTemp = boxes_[Index(ChartQuantity::MinTemp)];
  minTemp.show->setVisible(data_.minMax);
  minTemp.bar->setVisible(data_.minMax);
  // Hidden boxes are also unchecked so Switches never reports a hidden minimum series as shown.
  if (!data_.minMax) {
    minTemp.show->setChecked(false);
    minTemp.bar->setChecked(false);
  }
  SetTextId(boxes_[Index(ChartQuantity::MaxTemp)].show, ws_,
            data_.minMax ? Msg::OutMaxTemp : Msg::OutAvgTemp);
  for (int q = 0; q < kChartQuantityCount; ++q) {
    // Temperatures, humidity, wind, sunshine and radiation follow climateOffered, ETo follows
    // etoOffered, and rain and effective rain follow rainOffered.
    const bool offered = IsClimate(q)                                ? data_.climateOffered
                         : q == static_cast<int>(ChartQuantity::ETo) ? data_.etoOffered
                                                                     : data_.rainOffered;
    boxes_[static_cast<size_t>(q)].show->setEnabled(offered);
    boxes_[static_cast<size_t>(q)].bar->setEnabled(offered);
  }
  // The series are filled before the switches are applied, so the box states act on the new data.
  plot_->Fill(data_, ClimateChartTitle(ws_));
  ShowSwitches();
}

void TMonthEToPMGraph::FormActivate() {
  TChartForm::FormActivate();
  // With ChartShowsEto set, only the ETo pair is checked; otherwise the Rain and EffRain pairs
  // are. Boxes are only ever checked here, never cleared.
  const bool eto = ws_.session.ChartShowsEto;
  for (ChartQuantity q : {ChartQuantity::ETo, ChartQuantity::Rain, ChartQuantity::EffRain}) {
    if ((q == ChartQuantity::ETo) != eto) continue;
    boxes_[Index(q)].show->setChecked(true);
    boxes_[Index(q)].bar->setChecked(true);
  }
  ShowSwitches();
}

ClimateChartSwitches TMonthEToPMGraph::Switches() const {
  ClimateChartSwitches s;
  for (size_t q = 0; q < boxes_.size(); ++q) {
    s.shown[q] = boxes_[q].show->isChecked();
    s.asBars[q] = boxes_[q].bar->isChecked();
  }
  s.threeD = threeD_->isChecked();
  return s;
}

void TMonthEToPMGraph::ShowSwitches() {
  plot_->Show(Switches());
}

ChartPicture TMonthEToPMGraph::Picture() const {
  return ClimateChartPicture(ws_, data_, ClimateChartTitle(ws_), Switches());
}

}  // namespace vsk
