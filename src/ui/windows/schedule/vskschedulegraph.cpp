/*
 * Draws the dry-crop and rice schedule charts from the last run held by the matching schedule
 * window, which is found through the shell by its slot. Each window builds check boxes whose
 * states together make up a switches value. Clicking any box hands the current switches to the
 * plot's Show. Refresh fetches the run, or an empty chart when the schedule window is gone, fills
 * the plot with it and then reapplies the switches. Picture builds an exported picture from the
 * same stored data and the live boxes.
 */
#include "ui/windows/schedule/vskschedulegraph.h"

#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktextid.h"
#include "ui/windows/schedule/vskschedule.h"

namespace vsk {

namespace {

// The last run of the schedule window in `slot`, or none when the window is gone.
const ScheduleRun* RunOf(Shell& shell, WindowSlot slot) {
  // qobject_cast yields null both when the slot holds no window and when it holds a window of
  // another type, so either case returns none.
  auto* form = qobject_cast<TScheduleForm*>(shell.Window(slot));
  return form ? &form->Run() : nullptr;
}

}  // namespace

// ---- dry crop ----

TCropScheduleGraph::TCropScheduleGraph(Shell& shell)
    : TChartForm(shell, WindowSlot::CropScheduleGraph),
      plot_(std::make_unique<DrySchedulePlot>(chart_, ws_)) {
  // A default-constructed switches value supplies the starting check state of each box.
  const DryScheduleSwitches start;
  auto show = [this] { ShowSwitches(); };
  AddSwitch("DepLevelCheckbox", Msg::SchChartDepletion, start.depletion, show);
  AddSwitch("ramcheckbox", Msg::SchChartRamBox, start.ram, show);
  AddSwitch("tamcheckbox", Msg::SchChartTamBox, start.tam, show);
  AddSwitch("BarCheckBox", Msg::SchChartAsBar, start.asBars, show);
  AddSwitch("ThreeDCheckBox", Msg::GuiChart3D, start.threeD, show);
  SetTitleId(this, ws_, Msg::SchChartCaption);
  // Filled once at construction, so the chart shows the current run before any later redraw.
  Refresh();
}

void TCropScheduleGraph::Refresh() {
  const ScheduleRun* run = RunOf(shell_, WindowSlot::CropSchedule);
  // Without a schedule window an empty chart replaces the previous data, so no stale series stay
  // on screen.
  data_ = run ? DryScheduleChartOf(*run) : DryScheduleChart{};
  plot_->Fill(data_, ScheduleChartTitle(ws_, false));
  // The switches are applied after Fill, so the newly filled series follow the boxes as they
  // stand.
  ShowSwitches();
}

DryScheduleSwitches TCropScheduleGraph::Switches() const {
  DryScheduleSwitches s;
  // Each box is found by the object name it was registered under, so these names must match the
  // ones given in the constructor.
  s.depletion = Switch("DepLevelCheckbox")->isChecked();
  s.ram = Switch("ramcheckbox")->isChecked();
  s.tam = Switch("tamcheckbox")->isChecked();
  s.asBars = Switch("BarCheckBox")->isChecked();
  s.threeD = Switch("ThreeDCheckBox")->isChecked();
  return s;
}

void TCropScheduleGraph::ShowSwitches() {
  plot_->Show(Switches());
}

ChartPicture TCropScheduleGraph::Picture() const {
  // Uses the stored data and the live boxes, so the exported picture matches what the window
  // shows.
  return DryScheduleChartPicture(ws_, data_, ScheduleChartTitle(ws_, false), Switches());
}

// ---- rice ----

namespace {

struct RiceBox {
  Msg text;
  const char* name;
};

// Index s of this table is index s of the switches' shown array, both in BuildSwitches and in
// Switches.
const RiceBox kRiceBoxes[kRiceSeriesCount - 1] = {
    {Msg::SchChartDeplSatBox, "DeplSatCheckBox"},
    {Msg::SchChartDeplSmBox, "DeplSmCheckBox"},
    {Msg::SchChartSatRootBox, "SatRootCheckBox"},
    {Msg::SchChartTamRootBox, "TamRootCheckBox"},
    {Msg::SchChartRamRootBox, "RamRootCheckBox"},
    {Msg::SchChartSatPuddleBox, "SatPuddleCheckBox"},
    {Msg::SchChartTamPuddleBox, "TamPuddleCheckBox"},
};

}  // namespace

TRiceScheduleGraph::TRiceScheduleGraph(Shell& shell)
    : TChartForm(shell, WindowSlot::RiceScheduleGraph),
      plot_(std::make_unique<RiceSchedulePlot>(chart_, ws_)) {
  view_->setMinimumSize(860, 420);
  BuildSwitches();
  SetTitleId(this, ws_, Msg::SchChartRiceCaption);
  Refresh();
}

void TRiceScheduleGraph::BuildSwitches() {
  // Two rows, so that the nine switches fit beside each other on a narrow screen.
  auto* panel = new QWidget(widget());
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(14);
  // Makes one box, registers it under its object name for the Switch lookups, and places it in the
  // grid at row, col.
  auto box = [this, panel, grid](const char* name, Msg text, bool checked, int row, int col) {
    auto* b = WithTextId(new QCheckBox(panel), ws_, text);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(checked);
    connect(b, &QCheckBox::clicked, this, [this] { ShowSwitches(); });
    grid->addWidget(b, row, col);
    KeepSwitch(name, b);
  };
  const RiceScheduleSwitches start;
  for (int s = 0; s < kRiceSeriesCount - 1; ++s)
    box(kRiceBoxes[s].name, kRiceBoxes[s].text, start.shown[static_cast<size_t>(s)], s / 4, s % 4);
  box("BarCheckBox", Msg::SchChartAsBars, start.asBars, 1, 3);
  box("ThreeDCheckBox", Msg::GuiChart3D, start.threeD, 0, 4);
  AddSwitchWidget(panel);
}

void TRiceScheduleGraph::Refresh() {
  const ScheduleRun* run = RunOf(shell_, WindowSlot::RiceSchedule);
  // The same fetch as the dry chart, from the rice schedule window's slot.
  data_ = run ? RiceScheduleChartOf(*run) : RiceScheduleChart{};
  plot_->Fill(data_, ScheduleChartTitle(ws_, true));
  ShowSwitches();
}

RiceScheduleSwitches TRiceScheduleGraph::Switches() const {
  RiceScheduleSwitches s;
  for (int i = 0; i < kRiceSeriesCount - 1; ++i)
    s.shown[static_cast<size_t>(i)] = Switch(kRiceBoxes[i].name)->isChecked();
  s.asBars = Switch("BarCheckBox")->isChecked();
  s.threeD = Switch("ThreeDCheckBox")->isChecked();
  return s;
}

void TRiceScheduleGraph::ShowSwitches() {
  plot_->Show(Switches());
}

ChartPicture TRiceScheduleGraph::Picture() const {
  return RiceScheduleChartPicture(ws_, data_, ScheduleChartTitle(ws_, true), Switches());
}

}  // namespace vsk
