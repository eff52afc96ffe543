// The rice scheduling and land preparation pages of the options dialog.
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/vskworkspace.h"
#include "ui/base/vsktextid.h"
#include "ui/dialogs/vskoptionspages.h"

namespace vsk {

namespace {

// A group box whose title follows its catalogue id.
QGroupBox* Box(const Workspace& ws, Msg title) {
  auto* box = new QGroupBox;
  SetTextId(box, ws, title);
  return box;
}

// The object name lets tests and scripts find the button; the text follows its catalogue id.
QRadioButton* Radio(const Workspace& ws, const char* name, Msg text) {
  auto* radio = new QRadioButton;
  radio->setObjectName(QString::fromLatin1(name));
  SetTextId(radio, ws, text);
  return radio;
}

// A stored code with no button leaves the group's checked state as it was.
void Check(QButtonGroup* group, int id) {
  if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

// Timing on the left, application on the right.
void SideBySide(QWidget* page, QWidget* timing, QWidget* application) {
  // Equal stretch gives each of the two boxes half the width.
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(timing, 1);
  layout->addWidget(application, 1);
}

}  // namespace

// ---- rice scheduling -----------------------------------------------------------------

TRiceOptionsPage::TRiceOptionsPage(Workspace& ws) : TOptionsPage(ws, OptionPage::Rice) {
  // Built in a statement of its own because the order in which call arguments are evaluated is
  // unspecified. This way the timing lists and fields are created first, so they are registered
  // for load and store, and come in tab order, before the application's.
  QWidget* timing = BuildTiming();
  SideBySide(this, timing, BuildApplication());
}

QWidget* TRiceOptionsPage::BuildTiming() {
  Options& p = Probe();
  QGroupBox* box = Box(ws_, Msg::OptTimingBox);
  auto* layout = new QVBoxLayout(box);
  // Ten items, with ten pages below in the same order: the stack shows the page at the list's
  // index.
  timing_ =
      AddList("RiceTimingComboBox",
              {Msg::OptRiceTiming1, Msg::OptRiceTiming2, Msg::OptRiceTiming3, Msg::OptRiceTiming4,
               Msg::OptRiceTiming5, Msg::OptRiceTiming6, Msg::OptRiceTiming7, Msg::OptRiceTiming8,
               Msg::OptRiceTiming9, Msg::OptRiceTiming10});
  layout->addWidget(timing_);
  timingPages_ = AddStack("RiceTimingPages", timing_);
  QStackedWidget* pages = timingPages_;
  // The first page holds only the user-schedule button, which stays disabled until the dialog
  // gives its opener.
  pages->addWidget(Padded(UserScheduleButton(Msg::OptSetUserTiming, true)));
  pages->addWidget(Padded(FieldLine(Msg::OptWaterDepthLabel, &p.ricetwd, Msg::OptMm)));
  pages->addWidget(Padded(FieldLine(Msg::OptDesatLabel, &p.ricetdesat, Msg::OptPercent)));
  pages->addWidget(Padded(FieldLine(Msg::OptCritDeplLabel, &p.ricetdepl, Msg::OptPercent)));
  const void* thresholds[4] = {&p.ricetfixedany1[1], &p.ricetfixedany1[2], &p.ricetfixedany1[3],
                               &p.ricetfixedany1[4]};
  // One unit list per stage, with codes 1 to 3, stored in ricetfixedany2 beside the stage value in
  // ricetfixedany1.
  const char* unitNames[4] = {"RiceTBox1", "ricetbox2", "ricetbox3", "ricetbox4"};
  for (int s = 0; s < 4; ++s)
    thresholdUnits_[s] = AddList(unitNames[s], {Msg::OptTUnit1, Msg::OptTUnit2, Msg::OptTUnit3});
  // With unit lists given, StageLines puts each stage's list in the unit column, and the
  // OptPercent label goes unused.
  pages->addWidget(Padded(StageLines(thresholds, Msg::OptPercent, thresholdUnits_)));
  const void* intervals[4] = {&p.ricetfixedint[1], &p.ricetfixedint[2], &p.ricetfixedint[3],
                              &p.ricetfixedint[4]};
  // Intervals and reductions have a fixed unit, so they get no lists.
  pages->addWidget(Padded(StageLines(intervals, Msg::OptDays)));
  const void* reductions[4] = {&p.ricetetred[1], &p.ricetetred[2], &p.ricetetred[3],
                               &p.ricetetred[4]};
  pages->addWidget(Padded(StageLines(reductions, Msg::OptPercent)));
  pages->addWidget(Padded(FieldLine(Msg::OptYieldRedLabel, &p.ricetyieldred, Msg::OptPercent)));
  pages->addWidget(Padded(FieldLine(Msg::OptContinuousLabel, &p.ricecontinuous, Msg::OptMmDay)));
  QLabel* rainfed = Label(Msg::OptRainfedText);
  rainfed->setWordWrap(true);
  pages->addWidget(Padded(rainfed));
  layout->addWidget(pages);
  connect(timing_, &QComboBox::currentIndexChanged, this, [this] { TimingChanged(); });
  return box;
}

QWidget* TRiceOptionsPage::BuildApplication() {
  Options& p = Probe();
  QGroupBox* box = Box(ws_, Msg::OptApplicationBox);
  auto* layout = new QVBoxLayout(box);
  // Six items, with six pages below in list order.
  application_ =
      AddList("RiceApplicationComboBox", {Msg::OptRiceAppl1, Msg::OptRiceAppl2, Msg::OptRiceAppl3,
                                          Msg::OptRiceAppl4, Msg::OptRiceAppl5, Msg::OptRiceAppl6});
  layout->addWidget(application_);
  applicationPages_ = AddStack("RiceApplicationPages", application_);
  QStackedWidget* pages = applicationPages_;
  pages->addWidget(Padded(UserScheduleButton(Msg::OptSetUserDepth, false)));
  pages->addWidget(Padded(FieldLine(Msg::OptWaterDepthLabel, &p.riceawd, Msg::OptMm)));
  pages->addWidget(Padded(FieldLine(Msg::OptSaturationLabel, &p.riceasat, Msg::OptPercent)));
  pages->addWidget(Padded(FieldLine(Msg::OptFcLevelLabel, &p.riceafc, Msg::OptPercent)));
  const void* levels[4] = {&p.riceafixedany1[1], &p.riceafixedany1[2], &p.riceafixedany1[3],
                           &p.riceafixedany1[4]};
  // Refill levels also take their unit per stage, with codes 1 to 3 kept in riceafixedany2.
  const char* unitNames[4] = {"riceabox1", "riceabox2", "riceabox3", "riceabox4"};
  for (int s = 0; s < 4; ++s)
    refillUnits_[s] = AddList(unitNames[s], {Msg::OptAUnit1, Msg::OptAUnit2, Msg::OptAUnit3});
  pages->addWidget(Padded(StageLines(levels, Msg::OptPercent, refillUnits_)));
  pages->addWidget(Padded(FieldLine(Msg::OptFixedDepthLabel, &p.riceafixeddepth, Msg::OptMm)));
  layout->addWidget(pages);
  // Placed outside the stack, so efficiency shows for every application choice.
  layout->addWidget(FieldLine(Msg::OptApplEffLabel, &p.riceappleff, Msg::OptPercent));
  return box;
}

void TRiceOptionsPage::load(const Options& o) {
  SelectCode(timing_, o.ricetimopt);
  SelectCode(application_, o.riceapplopt);
  for (int s = 0; s < 4; ++s) {
    // Stage s (0..3) reads element s + 1 of the unit arrays, matching the stage fields, which use
    // elements 1 to 4.
    SelectCode(thresholdUnits_[s], o.ricetfixedany2[s + 1]);
    SelectCode(refillUnits_[s], o.riceafixedany2[s + 1]);
  }
  TOptionsPage::load(o);
}

void TRiceOptionsPage::store(Options& o) {
  o.ricetimopt = static_cast<byte>(ChosenCode(timing_));
  o.riceapplopt = static_cast<byte>(ChosenCode(application_));
  for (int s = 0; s < 4; ++s) {
    // Unit codes go back to the same elements that load reads.
    o.ricetfixedany2[s + 1] = ChosenCode(thresholdUnits_[s]);
    o.riceafixedany2[s + 1] = ChosenCode(refillUnits_[s]);
  }
  // The fields are written first so LimitRiceStageValues sees the new values. It changes `o` and
  // returns message ids, each shown as its own warning. The controls keep the entered text until
  // the next load.
  TOptionsPage::store(o);
  for (Msg warning : LimitRiceStageValues(o)) ws_.ui.warning(ws_.text(warning));
}

void TRiceOptionsPage::SelectDependentPages() {
  // The stacks are set from the lists directly because the lists' signal fires only on a change of
  // index. The application rule is then applied for the same reason.
  timingPages_->setCurrentIndex(timing_->currentIndex());
  applicationPages_->setCurrentIndex(application_->currentIndex());
  TimingChanged();
}

// Continuous irrigation gives its own depth, and a rainfed crop none: no application then.
void TRiceOptionsPage::TimingChanged() {
  const RiceTiming timing{static_cast<byte>(ChosenCode(timing_))};
  // For every other timing the application list is enabled and its pages shown. The efficiency
  // line stays in every case.
  const bool none = timing == RiceTiming::Continuous || timing == RiceTiming::Rainfed;
  application_->setEnabled(!none);
  applicationPages_->setVisible(!none);
}

// ---- land preparation ----------------------------------------------------------------

TLandPrepOptionsPage::TLandPrepOptionsPage(Workspace& ws) : TOptionsPage(ws, OptionPage::LandPrep) {
  inner_ = new QTabWidget;
  inner_->setObjectName(QStringLiteral("LandPrepPages"));
  // Tabs are added with empty captions and named by index below. These indices must follow the
  // addTab order, as must kInner in HelpAnchor.
  inner_->addTab(BuildGeneral(), QString());
  inner_->addTab(BuildPrePuddling(), QString());
  inner_->addTab(BuildPuddling(), QString());
  SetTabTextId(inner_, 0, ws_, Msg::OptTabLandGeneral);
  SetTabTextId(inner_, 1, ws_, Msg::OptTabPrePuddling);
  SetTabTextId(inner_, 2, ws_, Msg::OptTabPuddling);
  // Every caption whole, in every language.
  inner_->setElideMode(Qt::ElideNone);
  // Without scroll buttons, the tab bar needs room for all its captions at once.
  inner_->setUsesScrollButtons(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(inner_);
}

const char* TLandPrepOptionsPage::HelpAnchor() const {
  static const char* const kInner[3] = {"landprep-general", "landprep-prepuddling",
                                        "landprep-puddling"};
  // The clamp maps -1, returned when no tab is current, to the anchor of the general page.
  return kInner[std::clamp(inner_->currentIndex(), 0, 2)];
}

QWidget* TLandPrepOptionsPage::BuildGeneral() {
  QGroupBox* maxBox = Box(ws_, Msg::OptMaxPercBox);
  auto* maxGrid = new QGridLayout(maxBox);
  maxPerc_ = new QButtonGroup(this);
  // Button ids are the MaxPercolation enum values, which load and store compare with checkedId.
  QRadioButton* cubeRoot = Radio(ws_, "MaxPercOpt1radiobutton", Msg::OptMaxPerc1);
  QRadioButton* user = Radio(ws_, "maxpercopt2radiobutton", Msg::OptMaxPerc2);
  maxPerc_->addButton(cubeRoot, static_cast<int>(MaxPercolation::CubeRootOfNonPuddled));
  maxPerc_->addButton(user, static_cast<int>(MaxPercolation::UserDefined));
  maxGrid->addWidget(cubeRoot, 0, 0);
  maxGrid->addWidget(Label(Msg::OptMaxPercFormula), 0, 1, 1, 3);
  maxGrid->addWidget(user, 1, 0);
  // The user-defined rate field stays editable whichever radio is checked.
  maxGrid->addWidget(AddField(&Probe().userdefpuddlepercrate), 1, 1);
  maxGrid->addWidget(Label(Msg::OptMmDay), 1, 2);
  maxGrid->setColumnStretch(3, 1);

  QGroupBox* changeBox = Box(ws_, Msg::OptChangePercBox);
  auto* changeGrid = new QGridLayout(changeBox);
  changePerc_ = new QButtonGroup(this);
  QRadioButton* log = Radio(ws_, "changeinpercopt1radiobutton", Msg::OptChangePerc1);
  QRadioButton* linear = Radio(ws_, "changeinpercopt2radiobutton", Msg::OptChangePerc2);
  // Ids are the PercolationChange values, as for the maximum above.
  changePerc_->addButton(log, static_cast<int>(PercolationChange::Logarithmic));
  changePerc_->addButton(linear, static_cast<int>(PercolationChange::Linear));
  changeGrid->addWidget(log, 0, 0);
  changeGrid->addWidget(Label(Msg::OptChangePercFormula), 0, 1);
  changeGrid->addWidget(linear, 1, 0);
  changeGrid->addWidget(Label(Msg::OptChangePercLinear), 1, 1);
  changeGrid->setColumnStretch(2, 1);

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(maxBox);
  layout->addWidget(changeBox);
  // The soaking depth, in centimetres, sits below both boxes.
  layout->addWidget(FieldLine(Msg::OptSoakLabel, &Probe().soakbelowpuddledepth, Msg::OptCm));
  layout->addStretch(1);
  return page;
}

QWidget* TLandPrepOptionsPage::BuildPrePuddling() {
  Options& p = Probe();
  Phase& phase = prePuddling_;
  QGroupBox* timingBox = Box(ws_, Msg::OptTimingBox);
  auto* timing = new QVBoxLayout(timingBox);
  // Two items with two timing pages. Unlike the scheduling pages, each inner page is the field
  // line itself, and the stretch after the stack keeps the box contents at the top.
  phase.timing =
      AddList("PrePuddlingTimingCombobox", {Msg::OptPrePudTiming1, Msg::OptPrePudTiming2});
  timing->addWidget(phase.timing);
  phase.timingPages = AddStack("PrePuddlingTimingPages", phase.timing);
  phase.timingPages->addWidget(FieldLine(Msg::OptDesatLabel, &p.prepuddletdesat, Msg::OptPercent));
  phase.timingPages->addWidget(
      FieldLine(Msg::OptDepletionFcLabel, &p.prepuddletdepl, Msg::OptPercent));
  timing->addWidget(phase.timingPages);
  timing->addStretch(1);

  QGroupBox* applBox = Box(ws_, Msg::OptApplicationBox);
  auto* appl = new QVBoxLayout(applBox);
  phase.application =
      AddList("PrePuddlingApplicationCombobox", {Msg::OptPrePudAppl1, Msg::OptPrePudAppl2});
  appl->addWidget(phase.application);
  // Two application items with two pages, in list order.
  phase.applicationPages = AddStack("PrePuddlingApplicationPages", phase.application);
  phase.applicationPages->addWidget(
      FieldLine(Msg::OptFixedDepthLabel, &p.prepuddleafixeddepth, Msg::OptMm));
  phase.applicationPages->addWidget(
      FieldLine(Msg::OptSaturationLabel, &p.prepuddleasat, Msg::OptPercent));
  appl->addWidget(phase.applicationPages);
  appl->addStretch(1);

  auto* page = new QWidget;
  SideBySide(page, timingBox, applBox);
  return page;
}

QWidget* TLandPrepOptionsPage::BuildPuddling() {
  Options& p = Probe();
  Phase& phase = puddling_;
  QGroupBox* timingBox = Box(ws_, Msg::OptTimingBox);
  auto* timing = new QVBoxLayout(timingBox);
  // Two timing items with two pages, and three application items with three pages, each in list
  // order.
  phase.timing = AddList("PuddlingTimingComboBox", {Msg::OptPudTiming1, Msg::OptPudTiming2});
  timing->addWidget(phase.timing);
  phase.timingPages = AddStack("PuddlingTimingPages", phase.timing);
  phase.timingPages->addWidget(FieldLine(Msg::OptWaterDepthLabel, &p.puddletwd, Msg::OptMm));
  phase.timingPages->addWidget(FieldLine(Msg::OptDesatLabel, &p.puddletdesat, Msg::OptPercent));
  timing->addWidget(phase.timingPages);
  timing->addStretch(1);

  QGroupBox* applBox = Box(ws_, Msg::OptApplicationBox);
  auto* appl = new QVBoxLayout(applBox);
  phase.application = AddList("PuddlingApplicationComboBox",
                              {Msg::OptPudAppl1, Msg::OptPudAppl2, Msg::OptPudAppl3});
  appl->addWidget(phase.application);
  phase.applicationPages = AddStack("PuddlingApplicationPages", phase.application);
  phase.applicationPages->addWidget(FieldLine(Msg::OptWaterDepthLabel, &p.puddleawd, Msg::OptMm));
  phase.applicationPages->addWidget(
      FieldLine(Msg::OptSaturationLabel, &p.puddleasat, Msg::OptPercent));
  phase.applicationPages->addWidget(
      FieldLine(Msg::OptFixedDepthLabel, &p.puddleafixeddepth, Msg::OptMm));
  appl->addWidget(phase.applicationPages);
  appl->addStretch(1);

  auto* page = new QWidget;
  SideBySide(page, timingBox, applBox);
  return page;
}

void TLandPrepOptionsPage::load(const Options& o) {
  // Any stored value other than CubeRootOfNonPuddled shows as UserDefined, and any other than
  // Logarithmic shows as Linear. Each group therefore has a button checked after load.
  Check(maxPerc_, static_cast<int>(o.MaxPercolationOpt() == MaxPercolation::CubeRootOfNonPuddled
                                       ? MaxPercolation::CubeRootOfNonPuddled
                                       : MaxPercolation::UserDefined));
  Check(changePerc_, static_cast<int>(o.PercolationChangeOpt() == PercolationChange::Logarithmic
                                          ? PercolationChange::Logarithmic
                                          : PercolationChange::Linear));
  // Each phase list is set from its own code; SelectDependentPages then turns the matching stacks.
  SelectCode(prePuddling_.timing, o.prepuddlingtimopt);
  SelectCode(prePuddling_.application, o.prepuddlingapplopt);
  SelectCode(puddling_.timing, o.puddlingtimopt);
  SelectCode(puddling_.application, o.puddlingapplopt);
  TOptionsPage::load(o);
}

void TLandPrepOptionsPage::store(Options& o) {
  // With no radio checked, checkedId is -1 and the second choice of each group is stored.
  o.Set(maxPerc_->checkedId() == static_cast<int>(MaxPercolation::CubeRootOfNonPuddled)
            ? MaxPercolation::CubeRootOfNonPuddled
            : MaxPercolation::UserDefined);
  o.Set(changePerc_->checkedId() == static_cast<int>(PercolationChange::Logarithmic)
            ? PercolationChange::Logarithmic
            : PercolationChange::Linear);
  // Phase codes are the 1-based list positions.
  o.prepuddlingtimopt = static_cast<byte>(ChosenCode(prePuddling_.timing));
  o.prepuddlingapplopt = static_cast<byte>(ChosenCode(prePuddling_.application));
  o.puddlingtimopt = static_cast<byte>(ChosenCode(puddling_.timing));
  o.puddlingapplopt = static_cast<byte>(ChosenCode(puddling_.application));
  TOptionsPage::store(o);
}

void TLandPrepOptionsPage::SelectDependentPages() {
  // Only the stacks follow their lists here; no phase choice enables or hides anything.
  for (const Phase* phase : {&prePuddling_, &puddling_}) {
    phase->timingPages->setCurrentIndex(phase->timing->currentIndex());
    phase->applicationPages->setCurrentIndex(phase->application->currentIndex());
  }
}

}  // namespace vsk
