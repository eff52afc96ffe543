#include "ui/windows/schedule/vskschedulegraph.h"

#include <QAreaSeries>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/shell/vskmain.h"
#include "ui/windows/schedule/vskschedule.h"

namespace vsk {

namespace {

const QColor kRed(200, 30, 30);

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
  line->replace(points);
}

// The last run of the schedule window in `slot`, or none when the window is gone.
const ScheduleRun* RunOf(TMainForm& main, WindowSlot slot) {
  auto* form = qobject_cast<TScheduleForm*>(main.Window(slot));
  return form ? &form->Run() : nullptr;
}

void ShowInLegend(QChart* chart, QAbstractSeries* series) {
  for (QLegendMarker* marker : chart->legend()->markers(series))
    marker->setVisible(series->isVisible());
}

// The days the series cover, with half a day to spare for the bars at both ends.
std::pair<double, double> DaySpan(const std::vector<DayValue>& values) {
  if (values.empty()) return {0, 1};
  return {values.front().day - 0.5, values.back().day + 0.5};
}

}  // namespace

DayBars::DayBars(QObject* owner, const QString& title, QColor colour)
    : top_(new QLineSeries(owner)), base_(new QLineSeries(owner)) {
  area_ = new QAreaSeries(top_, base_);
  area_->setName(title);
  QColor fill = colour;
  fill.setAlpha(190);
  area_->setColor(fill);
  area_->setBorderColor(colour.darker(130));
}

void DayBars::Fill(const std::vector<DayValue>& values, double offset, double width) {
  QList<QPointF> top;
  top.reserve(static_cast<qsizetype>(values.size() * 4));
  for (const DayValue& v : values) {
    const double x0 = v.day + offset;
    top << QPointF(x0, 0) << QPointF(x0, v.value) << QPointF(x0 + width, v.value)
        << QPointF(x0 + width, 0);
  }
  top_->replace(top);
  QList<QPointF> base;
  if (!top.isEmpty()) base << QPointF(top.front().x(), 0) << QPointF(top.back().x(), 0);
  base_->replace(base);
}

// ---- dry crop ----

TCropScheduleGraph::TCropScheduleGraph(TMainForm& main)
    : TChartForm(main, WindowSlot::CropScheduleGraph) {
  MakeDayAxes(QText(ws_, Msg::SchChartBottomAxis), QText(ws_, Msg::SchChartLeftAxis), true, 5);
  // Drawn first, so that the lines stay visible over the bars.
  bars_ = new DayBars(this, QText(ws_, Msg::SchChartDepletion), kRed);
  Attach(bars_->Series());
  depletion_ = MakeLine(kRed, 3);
  ram_ = MakeLine(QColor(230, 140, 0), 2);
  tam_ = MakeLine(QColor(34, 139, 34), 2);
  for (QLineSeries* line : {depletion_, ram_, tam_}) Attach(line);
  fieldCapacity_ = AddZeroLine(QText(ws_, Msg::SchChartFieldCapacity), false);
  auto show = [this] { ShowSwitches(); };
  AddSwitch("DepLevelCheckbox", QText(ws_, Msg::SchChartDepletionLevel), true, show);
  AddSwitch("ramcheckbox", QText(ws_, Msg::SchChartRamBox), true, show);
  AddSwitch("tamcheckbox", QText(ws_, Msg::SchChartTamBox), true, show);
  AddSwitch("BarCheckBox", QText(ws_, Msg::SchChartAsBar), true, show);
  AddSwitch("ThreeDCheckBox", QText(ws_, Msg::GuiChart3D), false, show);
  setWindowTitle(QText(ws_, Msg::SchChartCaption));
  Refresh();
}

void TCropScheduleGraph::Refresh() {
  const ScheduleRun* run = RunOf(main_, WindowSlot::CropSchedule);
  data_ = run ? DryScheduleChartOf(*run) : DryScheduleChart{};
  Fill(fieldCapacity_, data_.fieldCapacity);
  Fill(depletion_, data_.depletion);
  Fill(ram_, data_.ram);
  Fill(tam_, data_.tam);
  bars_->Fill(data_.depletion, -0.4, 0.8);
  depletion_->setName(QText(ws_, Msg::SchChartDepletion));
  ram_->setName(QText(ws_, Msg::SchChartRam));
  tam_->setName(QText(ws_, Msg::SchChartTam));
  Switch("DepLevelCheckbox")->setText(QText(ws_, Msg::SchChartDepletion));
  SetValueRange(data_.range.min, data_.range.max);
  const auto [first, last] = DaySpan(data_.depletion);
  SetDayRange(first, last);
  chart_->setTitle(QText(ws_, Msg::SchChartCaption) + QStringLiteral(" - ") +
                   QStd(ws_.crop.CropName));
  ShowSwitches();
}

void TCropScheduleGraph::ShowSwitches() {
  const bool depletion = Switch("DepLevelCheckbox")->isChecked();
  const bool asBar = Switch("BarCheckBox")->isChecked();
  bars_->Series()->setVisible(depletion && asBar);
  depletion_->setVisible(depletion && !asBar);
  ram_->setVisible(Switch("ramcheckbox")->isChecked());
  tam_->setVisible(Switch("tamcheckbox")->isChecked());
  const bool zero = depletion || tam_->isVisible();
  fieldCapacity_->setVisible(zero);
  for (QAbstractSeries* s :
       std::initializer_list<QAbstractSeries*>{bars_->Series(), depletion_, ram_, tam_})
    ShowInLegend(chart_, s);
  ShowInLegend(chart_, fieldCapacity_);
  for (QLegendMarker* marker : chart_->legend()->markers(fieldCapacity_)) marker->setVisible(false);
  ShowZeroLabel(zero);
  SetDepth(Switch("ThreeDCheckBox")->isChecked());
}

// ---- rice ----

namespace {

struct RiceLook {
  Msg title;
  Msg box;
  const char* boxName;
  QColor colour;
  int width;
  Qt::PenStyle style;
};

const RiceLook kRiceLooks[kRiceSeriesCount - 1] = {
    {Msg::SchChartDeplSat, Msg::SchChartDeplSatBox, "DeplSatCheckBox", QColor(30, 90, 200), 3,
     Qt::SolidLine},
    {Msg::SchChartDeplSm, Msg::SchChartDeplSmBox, "DeplSmCheckBox", kRed, 3, Qt::SolidLine},
    {Msg::SchChartSatRoot, Msg::SchChartSatRootBox, "SatRootCheckBox", QColor(30, 90, 200), 2,
     Qt::DashLine},
    {Msg::SchChartTamRoot, Msg::SchChartTamRootBox, "TamRootCheckBox", QColor(34, 139, 34), 2,
     Qt::SolidLine},
    {Msg::SchChartRamRoot, Msg::SchChartRamRootBox, "RamRootCheckBox", QColor(230, 140, 0), 2,
     Qt::SolidLine},
    {Msg::SchChartSatPuddle, Msg::SchChartSatPuddleBox, "SatPuddleCheckBox", QColor(0, 160, 200), 1,
     Qt::SolidLine},
    {Msg::SchChartTamPuddle, Msg::SchChartTamPuddleBox, "TamPuddleCheckBox", QColor(120, 170, 60),
     1, Qt::SolidLine},
};

}  // namespace

TRiceScheduleGraph::TRiceScheduleGraph(TMainForm& main)
    : TChartForm(main, WindowSlot::RiceScheduleGraph) {
  MakeDayAxes(QText(ws_, Msg::SchChartBottomAxis), QText(ws_, Msg::SchChartLeftAxis), true, 5);
  satBars_ = new DayBars(this, QText(ws_, Msg::SchChartDeplSat), kRiceLooks[0].colour);
  smBars_ = new DayBars(this, QText(ws_, Msg::SchChartDeplSm), kRiceLooks[1].colour);
  Attach(satBars_->Series());
  Attach(smBars_->Series());
  for (int s = 0; s < kRiceSeriesCount - 1; ++s) {
    const RiceLook& look = kRiceLooks[s];
    lines_[static_cast<size_t>(s)] = MakeLine(look.colour, look.width, look.style);
    lines_[static_cast<size_t>(s)]->setName(QText(ws_, look.title));
    Attach(lines_[static_cast<size_t>(s)]);
  }
  lines_[static_cast<size_t>(RiceSeries::Zero)] =
      AddZeroLine(QText(ws_, Msg::SchChartZeroDepletion), true);
  // Eight series: their names stand whole in a column beside the plot.
  chart_->legend()->setAlignment(Qt::AlignRight);
  view_->setMinimumSize(860, 420);
  BuildSwitches();
  setWindowTitle(QText(ws_, Msg::SchChartRiceCaption));
  Refresh();
}

void TRiceScheduleGraph::BuildSwitches() {
  // Two rows, so that the nine switches fit beside each other on a narrow screen.
  auto* panel = new QWidget(widget());
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(14);
  auto box = [this, panel, grid](const char* name, Msg text, bool checked, int row, int col) {
    auto* b = new QCheckBox(QText(ws_, text), panel);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(checked);
    connect(b, &QCheckBox::clicked, this, [this] { ShowSwitches(); });
    grid->addWidget(b, row, col);
  };
  for (int s = 0; s < kRiceSeriesCount - 1; ++s)
    box(kRiceLooks[s].boxName, kRiceLooks[s].box, true, s / 4, s % 4);
  box("BarCheckBox", Msg::SchChartAsBars, false, 1, 3);
  box("ThreeDCheckBox", Msg::GuiChart3D, false, 0, 4);
  AddSwitchWidget(panel);
}

void TRiceScheduleGraph::Refresh() {
  const ScheduleRun* run = RunOf(main_, WindowSlot::RiceSchedule);
  data_ = run ? RiceScheduleChartOf(*run) : RiceScheduleChart{};
  for (int s = 0; s < kRiceSeriesCount; ++s) Fill(lines_[static_cast<size_t>(s)], data_.series[s]);
  // The two depletions side by side within each day.
  satBars_->Fill(data_.of(RiceSeries::DeplSat), -0.4, 0.4);
  smBars_->Fill(data_.of(RiceSeries::DeplSm), 0, 0.4);
  SetValueRange(data_.range.min, data_.range.max);
  const auto [first, last] = DaySpan(data_.of(RiceSeries::Zero));
  SetDayRange(first, last);
  chart_->setTitle(QText(ws_, Msg::SchChartRiceCaption) + QStringLiteral(" - ") +
                   QStd(ws_.crop.CropName));
  ShowSwitches();
}

void TRiceScheduleGraph::ShowSwitches() {
  const bool asBars = Switch("BarCheckBox")->isChecked();
  for (int s = 0; s < kRiceSeriesCount - 1; ++s) {
    const bool shown = Switch(kRiceLooks[s].boxName)->isChecked();
    const bool depletion =
        s == static_cast<int>(RiceSeries::DeplSat) || s == static_cast<int>(RiceSeries::DeplSm);
    lines_[static_cast<size_t>(s)]->setVisible(shown && !(depletion && asBars));
  }
  satBars_->Series()->setVisible(Switch("DeplSatCheckBox")->isChecked() && asBars);
  smBars_->Series()->setVisible(Switch("DeplSmCheckBox")->isChecked() && asBars);
  for (QLineSeries* line : lines_) ShowInLegend(chart_, line);
  ShowInLegend(chart_, satBars_->Series());
  ShowInLegend(chart_, smBars_->Series());
  ShowZeroLabel(true);
  SetDepth(Switch("ThreeDCheckBox")->isChecked());
}

}  // namespace vsk
