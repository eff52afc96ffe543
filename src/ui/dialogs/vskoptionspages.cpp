// The climate/ETo, rainfall and non-rice scheduling pages of the options dialog.
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <array>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktextid.h"
#include "ui/dialogs/vskoptionspages.h"

namespace vsk {

namespace {

// A group box whose title follows its catalogue id, so a language switch sets it again.
QGroupBox* Box(const Workspace& ws, Msg title) {
  auto* box = new QGroupBox;
  SetTextId(box, ws, title);
  return box;
}

// An id with no button in the group leaves the group's checked state as it was.
void Check(QButtonGroup* group, int id) {
  if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

}  // namespace

// ---- climate / ETo -------------------------------------------------------------------

TEtoOptionsPage::TEtoOptionsPage(Workspace& ws) : TOptionsPage(ws, OptionPage::Eto) {
  QGroupBox* units = Box(ws_, Msg::OptUnitsBox);
  auto* form = new QFormLayout(units);
  // The four unit lists describe the data in memory. store never writes them; the dialog reads
  // them through Units().
  humidity_ = AddList("OptionsHumidityComboBox", {Msg::OptHumidity1, Msg::OptHumidity2});
  wind_ = AddList("OptionsWindComboBox", {Msg::OptWind1, Msg::OptWind2});
  sunshine_ =
      AddList("OptionsSunComboBox", {Msg::OptSun1, Msg::OptSun2, Msg::OptSun3, Msg::OptSun4});
  eto_ = AddList("OptionsEToComboBox", {Msg::OptEto1, Msg::OptEto2});
  form->addRow(Label(Msg::OptHumidityLabel), humidity_);
  form->addRow(Label(Msg::OptWindLabel), wind_);
  form->addRow(Label(Msg::OptSunLabel), sunshine_);
  form->addRow(Label(Msg::OptEtoLabel), eto_);
  QGroupBox* fresh = Box(ws_, Msg::OptNewDataBox);
  auto* newForm = new QFormLayout(fresh);
  etoType_ = AddList("OptionsEToTypeComboBox", {Msg::OptEtoType1, Msg::OptEtoType2});
  // Connected only after AddList has filled the list. The move from no item to the first item
  // during filling therefore never reaches EtoTypeChanged while temperature_ is still null.
  connect(etoType_, &QComboBox::currentIndexChanged, this, [this] { EtoTypeChanged(); });
  temperature_ = AddList("OptionsTempComboBox", {Msg::OptTemp1, Msg::OptTemp2});
  newForm->addRow(Label(Msg::OptEtoTypeLabel), etoType_);
  newForm->addRow(Label(Msg::OptTempLabel), temperature_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(units);
  layout->addWidget(fresh);
  layout->addStretch(1);
}

void TEtoOptionsPage::load(const Options& o) {
  // A true flag selects the first item (code 1) and false the second. sunshineunit 0..3 gives
  // codes 1..4, and any other value falls back to the first item in SelectCode.
  SelectCode(humidity_, o.humidityasperc ? 1 : 2);
  SelectCode(wind_, o.windaskmday ? 1 : 2);
  SelectCode(sunshine_, static_cast<int>(o.sunshineunit) + 1);
  SelectCode(eto_, o.etoasmmday ? 1 : 2);
  SelectCode(temperature_, o.newtempnotaverage ? 1 : 2);
}

void TEtoOptionsPage::store(Options& o) {
  // Only the temperature choice is stored as an option here; the dialog reads the ETo type through
  // EstimateAll.
  o.newtempnotaverage = temperature_->currentIndex() == 0;
}

ClimateUnits TEtoOptionsPage::Units() const {
  ClimateUnits units;
  units.humidityasperc = humidity_->currentIndex() == 0;
  units.windaskmday = wind_->currentIndex() == 0;
  // The list index is the enum value directly: 0 for the first of the four items.
  units.sunshineunit = static_cast<SunshineUnit>(sunshine_->currentIndex());
  units.etoasmmday = eto_->currentIndex() == 0;
  return units;
}

bool TEtoOptionsPage::EstimateAll() const {
  return etoType_->currentIndex() == 1;
}

void TEtoOptionsPage::SetEstimateAll(bool all) {
  // loading_ keeps EtoTypeChanged from acting on this change, and only `true` applies the rule
  // afterwards. `false` therefore leaves the temperature list enabled or disabled as it was.
  loading_ = true;
  etoType_->setCurrentIndex(all ? 1 : 0);
  loading_ = false;
  if (all) EtoTypeChanged();
}

void TEtoOptionsPage::EnableTemperature() const {
  temperature_->setEnabled(true);
}

// New data estimated all from temperature take the mean temperature as given.
void TEtoOptionsPage::EtoTypeChanged() {
  if (loading_) return;
  if (EstimateAll()) {
    // Temperature is set to its first item (code 1) and locked. Switching back only unlocks it and
    // keeps that item.
    temperature_->setCurrentIndex(0);
    temperature_->setEnabled(false);
  } else {
    temperature_->setEnabled(true);
  }
}

// ---- rainfall ------------------------------------------------------------------------

TRainOptionsPage::TRainOptionsPage(Workspace& ws) : TOptionsPage(ws, OptionPage::Rain) {
  QGroupBox* box = Box(ws_, Msg::OptErBox);
  auto* grid = new QGridLayout(box);
  method_ = new QButtonGroup(this);
  const char* names[5] = {"ERM1RadioButton", "ERM2radiobutton", "ERM3radiobutton",
                          "ERM4RadioButton", "ERM5RadioButton"};
  const Msg texts[5] = {Msg::OptErm1, Msg::OptErm2, Msg::OptErm3, Msg::OptErm4, Msg::OptErm5};
  std::array<QRadioButton*, 5> radios{};
  for (size_t i = 0; i < radios.size(); ++i) {
    radios[i] = new QRadioButton;
    SetTextId(radios[i], ws_, texts[i]);
    radios[i]->setObjectName(QString::fromLatin1(names[i]));
    // Ids 1..5 double as the effective-rain method codes that load checks and store writes.
    method_->addButton(radios[i], static_cast<int>(i) + 1);
  }
  Options& p = Probe();
  auto* fixed = new QHBoxLayout;
  fixed->addWidget(radios[0]);
  fixed->addWidget(AddField(&p.erfixperc));
  fixed->addWidget(Label(Msg::OptPercent));
  fixed->addStretch(1);
  grid->addLayout(fixed, 0, 0, 1, 2);
  grid->addWidget(radios[1], 1, 0, 1, 2);
  grid->addWidget(radios[2], 2, 0, 1, 2);
  QLineEdit* raina = AddField(&p.raina);
  QLineEdit* rainb = AddField(&p.rainb);
  // rainx_ is the limit field of the first line. The second line shows its text in rainxLabel_
  // instead of having a field of its own.
  rainx_ = AddField(&p.rainx);
  grid->addLayout(FormulaLine(0, raina, rainb, rainx_), 3, 0, 1, 2);
  rainxLabel_ = new QLabel;
  rainxLabel_->setObjectName(QStringLiteral("rainxlabel"));
  QLineEdit* rainc = AddField(&p.rainc);
  QLineEdit* raind = AddField(&p.raind);
  QHBoxLayout* second = FormulaLine(1, rainc, raind, nullptr);
  // Inserted before the last layout item, which is the stretch, so the limit text and then the mm
  // unit follow the line's last words.
  second->insertWidget(second->count() - 1, rainxLabel_);
  second->insertWidget(second->count() - 1, Label(Msg::OptMm));
  grid->addLayout(second, 4, 0, 1, 2);
  grid->addWidget(radios[3], 5, 0, 1, 2);
  grid->addWidget(radios[4], 6, 0, 1, 2);
  // The limit of the second line is the one of the first, as entered.
  connect(rainx_, &QLineEdit::editingFinished, this,
          [this] { rainxLabel_->setText(rainx_->text()); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addStretch(1);
  // The formula words are not bound to ids, so they are set here once and again on each language
  // switch.
  Retranslate();
}

// A line of the empirical formula: its words around the fields, the fields at the places of
// "%s" in the catalogue text.
QHBoxLayout* TRainOptionsPage::FormulaLine(int line, QLineEdit* a, QLineEdit* b, QWidget* limit) {
  auto* layout = new QHBoxLayout;
  // Indents the formula lines under the radio buttons.
  layout->addSpacing(24);
  QWidget* fields[3] = {a, b, limit};
  // Lays out words0 a words1 b words2 limit words3. A null field is skipped, so the second line
  // gets four word labels and two fields.
  for (int i = 0; i < 4; ++i) {
    auto* words = new QLabel;
    formulaWords_[line].push_back(words);
    layout->addWidget(words);
    if (i < 3 && fields[i]) layout->addWidget(fields[i]);
  }
  layout->addStretch(1);
  return layout;
}

void TRainOptionsPage::Retranslate() {
  const Msg texts[2] = {Msg::OptErFormula1, Msg::OptErFormula2};
  for (int line = 0; line < 2; ++line) {
    // A text with three "%s" splits into four parts, one per label. With fewer parts the later
    // labels get empty text and are hidden; parts past the fourth are dropped.
    const QStringList parts = QText(ws_, texts[line]).split(QStringLiteral("%s"));
    for (size_t i = 0; i < formulaWords_[line].size(); ++i) {
      const qsizetype at = static_cast<qsizetype>(i);
      const QString words = at < parts.size() ? parts[at].trimmed() : QString();
      formulaWords_[line][i]->setText(words);
      formulaWords_[line][i]->setVisible(!words.isEmpty());
    }
  }
}

void TRainOptionsPage::load(const Options& o) {
  const EffRainMethod m = o.EffRainMethodOpt();
  // A stored method outside FixedPercentage..UsdaScs is shown as NotConsidered.
  const bool known = m >= EffRainMethod::FixedPercentage && m <= EffRainMethod::UsdaScs;
  Check(method_, static_cast<int>(known ? m : EffRainMethod::NotConsidered));
  TOptionsPage::load(o);
  // Set after the base load, so the label repeats the text just shown in rainx_.
  rainxLabel_->setText(rainx_->text());
}

void TRainOptionsPage::store(Options& o) {
  o.ermethod =
      static_cast<byte>(method_->checkedId() > 0 ? method_->checkedId()
                                                 : static_cast<int>(EffRainMethod::NotConsidered));
  TOptionsPage::store(o);
}

// ---- non-rice crop scheduling --------------------------------------------------------

TNonRiceOptionsPage::TNonRiceOptionsPage(Workspace& ws) : TOptionsPage(ws, OptionPage::NonRice) {
  auto* layout = new QHBoxLayout(this);
  // Timing and application take equal halves of the width.
  layout->addWidget(BuildTiming(), 1);
  layout->addWidget(BuildApplication(), 1);
}

QWidget* TNonRiceOptionsPage::BuildTiming() {
  Options& p = Probe();
  QGroupBox* box = Box(ws_, Msg::OptTimingBox);
  auto* layout = new QVBoxLayout(box);
  // The eight items and the eight pages added below are in the same order, because the stack shows
  // the page at the list's index.
  timing_ = AddList("timingcombobox",
                    {Msg::OptTiming1, Msg::OptTiming2, Msg::OptTiming3, Msg::OptTiming4,
                     Msg::OptTiming5, Msg::OptTiming6, Msg::OptTiming7, Msg::OptTiming8});
  layout->addWidget(timing_);
  timingPages_ = AddStack("TimingPages", timing_);
  timingPages_->addWidget(Padded(UserScheduleButton(Msg::OptSetUserTiming, true)));
  QLabel* critical = Label(Msg::OptCritDeplText);
  critical->setWordWrap(true);
  timingPages_->addWidget(Padded(critical));
  timingPages_->addWidget(Padded(FieldLine(Msg::OptCritDeplLabel, &p.deplram, Msg::OptPercent)));
  // The per-stage fields use elements 1 to 4 of the option arrays.
  const void* intervals[4] = {&p.timfixint[1], &p.timfixint[2], &p.timfixint[3], &p.timfixint[4]};
  timingPages_->addWidget(Padded(StageLines(intervals, Msg::OptDays)));
  timingPages_->addWidget(Padded(FieldLine(Msg::OptMmDepletion, &p.timdepl, Msg::OptMm)));
  const void* reductions[4] = {&p.useretred[1], &p.useretred[2], &p.useretred[3], &p.useretred[4]};
  timingPages_->addWidget(Padded(StageLines(reductions, Msg::OptPercent)));
  timingPages_->addWidget(Padded(FieldLine(Msg::OptYieldRedLabel, &p.yielddefi, Msg::OptPercent)));
  QLabel* rainfed = Label(Msg::OptRainfedText);
  rainfed->setWordWrap(true);
  timingPages_->addWidget(Padded(rainfed));
  layout->addWidget(timingPages_);
  connect(timing_, &QComboBox::currentIndexChanged, this, [this] { TimingChanged(); });
  return box;
}

QWidget* TNonRiceOptionsPage::BuildApplication() {
  Options& p = Probe();
  QGroupBox* box = Box(ws_, Msg::OptApplicationBox);
  auto* layout = new QVBoxLayout(box);
  application_ =
      AddList("applicationcombobox", {Msg::OptAppl1, Msg::OptAppl2, Msg::OptAppl3, Msg::OptAppl4});
  layout->addWidget(application_);
  // The four pages below follow the four items in list order.
  applicationPages_ = AddStack("ApplicationPages", application_);
  applicationPages_->addWidget(Padded(UserScheduleButton(Msg::OptSetUserDepth, false)));
  QLabel* refill = Label(Msg::OptRefillFcText);
  refill->setWordWrap(true);
  applicationPages_->addWidget(Padded(refill));
  applicationPages_->addWidget(
      Padded(FieldLine(Msg::OptFieldCapLabel, &p.fieldcapcorr, Msg::OptPercent)));
  applicationPages_->addWidget(
      Padded(FieldLine(Msg::OptFixedDepthLabel, &p.fixirridept, Msg::OptMm)));
  layout->addWidget(applicationPages_);
  // Placed outside the stack, so efficiency is shown for every application choice.
  layout->addWidget(FieldLine(Msg::OptApplEffLabel, &p.appleff, Msg::OptPercent));
  return box;
}

void TNonRiceOptionsPage::load(const Options& o) {
  SelectCode(timing_, o.timopt);
  SelectCode(application_, o.applopt);
  TOptionsPage::load(o);
}

void TNonRiceOptionsPage::store(Options& o) {
  // ChosenCode gives 1..count, so the byte holds at most 8 here.
  o.timopt = static_cast<byte>(ChosenCode(timing_));
  o.applopt = static_cast<byte>(ChosenCode(application_));
  TOptionsPage::store(o);
}

void TNonRiceOptionsPage::SelectDependentPages() {
  // The stacks are set directly because the lists' signal fires only when load changes an index.
  // The rainfed rule is applied for the same reason.
  timingPages_->setCurrentIndex(timing_->currentIndex());
  applicationPages_->setCurrentIndex(application_->currentIndex());
  TimingChanged();
}

// A rainfed crop is given no application.
void TNonRiceOptionsPage::TimingChanged() {
  // For a rainfed crop the application list is disabled and its pages hidden, while the efficiency
  // line below stays.
  const bool rainfed = DryTiming{static_cast<byte>(ChosenCode(timing_))} == DryTiming::Rainfed;
  application_->setEnabled(!rainfed);
  applicationPages_->setVisible(!rainfed);
}

}  // namespace vsk
