// The pages of the options dialog: their lists, fields and dependent inner pages.
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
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
#include <array>

#include "ui/base/vskqtext.h"
#include "ui/dialogs/vskhelpform.h"
#include "ui/dialogs/vskoptionsform.h"

namespace vsk {

namespace {

constexpr Msg kStages[4] = {Msg::OptStageInitial, Msg::OptStageDevelopment, Msg::OptStageMid,
                            Msg::OptStageLate};

QWidget* Padded(QWidget* inner) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(inner);
  layout->addStretch(1);
  return page;
}

}  // namespace

QComboBox* TOptionsForm::AddList(const char* name, std::initializer_list<Msg> items) {
  auto* list = new QComboBox(this);
  list->setObjectName(QString::fromLatin1(name));
  for (Msg item : items) list->addItem(QText(ws_, item));
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

QLineEdit* TOptionsForm::AddField(const char* control) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(control));
  edit->setMaximumWidth(70);
  edit->setAlignment(Qt::AlignRight);
  connect(edit, &QLineEdit::editingFinished, this, [this, edit] { FieldLeft(edit); });
  // Enter moves on to the next control, which leaves the field.
  connect(edit, &QLineEdit::returnPressed, this, [edit] {
    QWidget* next = edit->nextInFocusChain();
    while (next != edit &&
           !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)))
      next = next->nextInFocusChain();
    next->setFocus(Qt::TabFocusReason);
  });
  return edit;
}

QStackedWidget* TOptionsForm::AddStack(const char* name, QComboBox* list) {
  auto* stack = new QStackedWidget(this);
  stack->setObjectName(QString::fromLatin1(name));
  if (list)
    connect(list, &QComboBox::currentIndexChanged, stack, [stack](int index) {
      if (index >= 0 && index < stack->count()) stack->setCurrentIndex(index);
    });
  return stack;
}

QWidget* TOptionsForm::FieldLine(Msg label, const char* control, Msg unit) {
  auto* line = new QWidget;
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QText(ws_, label)));
  layout->addWidget(AddField(control));
  layout->addWidget(new QLabel(QText(ws_, unit)));
  layout->addStretch(1);
  return line;
}

QWidget* TOptionsForm::StageLines(const char* const controls[4], Msg unit,
                                  QComboBox* const units[4]) {
  auto* box = new QWidget;
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int s = 0; s < 4; ++s) {
    grid->addWidget(new QLabel(QText(ws_, kStages[s])), s, 0);
    grid->addWidget(AddField(controls[s]), s, 1);
    if (units)
      grid->addWidget(units[s], s, 2);
    else
      grid->addWidget(new QLabel(QText(ws_, unit)), s, 2);
  }
  grid->setColumnStretch(3, 1);
  return box;
}

QPushButton* TOptionsForm::UserScheduleButton(Msg text, bool timing) {
  auto* button = new QPushButton(QText(ws_, text));
  button->setEnabled(false);
  connect(button, &QPushButton::clicked, this, [this, timing] {
    if (userSchedule_) userSchedule_(timing);
  });
  userButtons_.push_back(button);
  return button;
}

QWidget* TOptionsForm::BuildEtoPage() {
  auto* units = new QGroupBox(QText(ws_, Msg::OptUnitsBox));
  auto* form = new QFormLayout(units);
  form->addRow(QText(ws_, Msg::OptHumidityLabel),
               AddList("OptionsHumidityComboBox", {Msg::OptHumidity1, Msg::OptHumidity2}));
  form->addRow(QText(ws_, Msg::OptWindLabel),
               AddList("OptionsWindComboBox", {Msg::OptWind1, Msg::OptWind2}));
  form->addRow(QText(ws_, Msg::OptSunLabel),
               AddList("OptionsSunComboBox", {Msg::OptSun1, Msg::OptSun2, Msg::OptSun3}));
  form->addRow(QText(ws_, Msg::OptEtoLabel),
               AddList("OptionsEToComboBox", {Msg::OptEto1, Msg::OptEto2}));
  auto* fresh = new QGroupBox(QText(ws_, Msg::OptNewDataBox));
  auto* newForm = new QFormLayout(fresh);
  QComboBox* type = AddList("OptionsEToTypeComboBox", {Msg::OptEtoType1, Msg::OptEtoType2});
  connect(type, &QComboBox::currentIndexChanged, this, [this] { EtoTypeChanged(); });
  newForm->addRow(QText(ws_, Msg::OptEtoTypeLabel), type);
  newForm->addRow(QText(ws_, Msg::OptTempLabel),
                  AddList("OptionsTempComboBox", {Msg::OptTemp1, Msg::OptTemp2}));
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(units);
  layout->addWidget(fresh);
  layout->addStretch(1);
  return page;
}

QWidget* TOptionsForm::BuildRainPage() {
  auto* box = new QGroupBox(QText(ws_, Msg::OptErBox));
  auto* grid = new QGridLayout(box);
  erMethod_ = new QButtonGroup(this);
  const char* names[5] = {"ERM1RadioButton", "ERM2radiobutton", "ERM3radiobutton",
                          "ERM4RadioButton", "ERM5RadioButton"};
  const Msg texts[5] = {Msg::OptErm1, Msg::OptErm2, Msg::OptErm3, Msg::OptErm4, Msg::OptErm5};
  std::array<QRadioButton*, 5> radios{};
  for (int i = 0; i < 5; ++i) {
    radios[static_cast<size_t>(i)] = new QRadioButton(QText(ws_, texts[i]));
    radios[static_cast<size_t>(i)]->setObjectName(QString::fromLatin1(names[i]));
    erMethod_->addButton(radios[static_cast<size_t>(i)], i + 1);
  }
  auto* fixed = new QHBoxLayout;
  fixed->addWidget(radios[0]);
  fixed->addWidget(AddField("erfixpercintedit"));
  fixed->addWidget(new QLabel(QText(ws_, Msg::OptPercent)));
  fixed->addStretch(1);
  grid->addLayout(fixed, 0, 0, 1, 2);
  grid->addWidget(radios[1], 1, 0, 1, 2);
  grid->addWidget(radios[2], 2, 0, 1, 2);
  // The two lines of the empirical formula, their numbers in fields.
  auto formula = [this](Msg text, const char* a, const char* b, QWidget* limit) {
    const QStringList parts = QText(ws_, text).split(QStringLiteral("%s"));
    auto* line = new QHBoxLayout;
    line->addSpacing(24);
    QWidget* fields[3] = {AddField(a), AddField(b), limit};
    for (qsizetype i = 0; i < parts.size(); ++i) {
      if (!parts[i].trimmed().isEmpty()) line->addWidget(new QLabel(parts[i].trimmed()));
      if (i < 3 && fields[i]) line->addWidget(fields[i]);
    }
    line->addStretch(1);
    return line;
  };
  grid->addLayout(
      formula(Msg::OptErFormula1, "rainaRealEdit", "rainbIntEdit", AddField("rainxintedit")), 3, 0,
      1, 2);
  rainxLabel_ = new QLabel;
  rainxLabel_->setObjectName(QStringLiteral("rainxlabel"));
  QHBoxLayout* second = formula(Msg::OptErFormula2, "raincrealedit", "raindintedit", nullptr);
  second->insertWidget(second->count() - 1, rainxLabel_);
  second->insertWidget(second->count() - 1, new QLabel(QText(ws_, Msg::OptMm)));
  grid->addLayout(second, 4, 0, 1, 2);
  grid->addWidget(radios[3], 5, 0, 1, 2);
  grid->addWidget(radios[4], 6, 0, 1, 2);
  return Padded(box);
}

QWidget* TOptionsForm::BuildNonRicePage() {
  auto* timingBox = new QGroupBox(QText(ws_, Msg::OptTimingBox));
  auto* timing = new QVBoxLayout(timingBox);
  QComboBox* list = AddList("timingcombobox",
                            {Msg::OptTiming1, Msg::OptTiming2, Msg::OptTiming3, Msg::OptTiming4,
                             Msg::OptTiming5, Msg::OptTiming6, Msg::OptTiming7, Msg::OptTiming8});
  timing->addWidget(list);
  QStackedWidget* stack = AddStack("TimingPages", list);
  stack->addWidget(Padded(UserScheduleButton(Msg::OptSetUserTiming, true)));
  auto* crit = new QLabel(QText(ws_, Msg::OptCritDeplText));
  crit->setWordWrap(true);
  stack->addWidget(Padded(crit));
  stack->addWidget(Padded(FieldLine(Msg::OptCritDeplLabel, "DeplRamIntEdit", Msg::OptPercent)));
  const char* intervals[4] = {"TimFixInt1IntEdit", "TimFixInt2Intedit", "TimFixInt3IntEdit",
                              "TimFixInt4IntEdit"};
  stack->addWidget(Padded(StageLines(intervals, Msg::OptDays)));
  stack->addWidget(Padded(FieldLine(Msg::OptMmDepletion, "timdeplintedit", Msg::OptMm)));
  const char* reductions[4] = {"Useretred1intedit", "useretred2intedit", "useretred3intedit",
                               "useretred4intedit"};
  stack->addWidget(Padded(StageLines(reductions, Msg::OptPercent)));
  stack->addWidget(Padded(FieldLine(Msg::OptYieldRedLabel, "YieldDefiIntEdit", Msg::OptPercent)));
  auto* rainfed = new QLabel(QText(ws_, Msg::OptRainfedText));
  rainfed->setWordWrap(true);
  stack->addWidget(Padded(rainfed));
  timing->addWidget(stack);
  connect(list, &QComboBox::currentIndexChanged, this, [this] { TimingChanged(); });

  auto* applBox = new QGroupBox(QText(ws_, Msg::OptApplicationBox));
  auto* appl = new QVBoxLayout(applBox);
  QComboBox* applList =
      AddList("applicationcombobox", {Msg::OptAppl1, Msg::OptAppl2, Msg::OptAppl3, Msg::OptAppl4});
  appl->addWidget(applList);
  QStackedWidget* applStack = AddStack("ApplicationPages", applList);
  applStack->addWidget(Padded(UserScheduleButton(Msg::OptSetUserDepth, false)));
  auto* refill = new QLabel(QText(ws_, Msg::OptRefillFcText));
  refill->setWordWrap(true);
  applStack->addWidget(Padded(refill));
  applStack->addWidget(
      Padded(FieldLine(Msg::OptFieldCapLabel, "fieldcapcorrintedit", Msg::OptPercent)));
  applStack->addWidget(
      Padded(FieldLine(Msg::OptFixedDepthLabel, "fixirrideptintedit", Msg::OptMm)));
  appl->addWidget(applStack);
  appl->addWidget(FieldLine(Msg::OptApplEffLabel, "ApplEffIntEdit", Msg::OptPercent));

  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(timingBox, 1);
  layout->addWidget(applBox, 1);
  return page;
}

QWidget* TOptionsForm::BuildRicePage() {
  auto* timingBox = new QGroupBox(QText(ws_, Msg::OptTimingBox));
  auto* timing = new QVBoxLayout(timingBox);
  QComboBox* list =
      AddList("RiceTimingComboBox",
              {Msg::OptRiceTiming1, Msg::OptRiceTiming2, Msg::OptRiceTiming3, Msg::OptRiceTiming4,
               Msg::OptRiceTiming5, Msg::OptRiceTiming6, Msg::OptRiceTiming7, Msg::OptRiceTiming8,
               Msg::OptRiceTiming9, Msg::OptRiceTiming10});
  timing->addWidget(list);
  QStackedWidget* stack = AddStack("RiceTimingPages", list);
  stack->addWidget(Padded(UserScheduleButton(Msg::OptSetUserTiming, true)));
  stack->addWidget(Padded(FieldLine(Msg::OptWaterDepthLabel, "RiceTWDIntEdit", Msg::OptMm)));
  stack->addWidget(Padded(FieldLine(Msg::OptDesatLabel, "RiceTDeSatIntEdit", Msg::OptPercent)));
  stack->addWidget(Padded(FieldLine(Msg::OptCritDeplLabel, "RiceTDeplIntEdit", Msg::OptPercent)));
  const char* thresholds[4] = {"RiceTFixedAny1IntEdit", "RiceTFixedAny2IntEdit",
                               "RiceTFixedAny3IntEdit", "RiceTFixedAny4IntEdit"};
  const char* tboxes[4] = {"RiceTBox1", "ricetbox2", "ricetbox3", "ricetbox4"};
  QComboBox* tunits[4];
  for (int s = 0; s < 4; ++s)
    tunits[s] = AddList(tboxes[s], {Msg::OptTUnit1, Msg::OptTUnit2, Msg::OptTUnit3});
  stack->addWidget(Padded(StageLines(thresholds, Msg::OptPercent, tunits)));
  const char* intervals[4] = {"RiceTFixedInt1IntEdit", "RiceTFixedInt2IntEdit",
                              "RiceTFixedInt3IntEdit", "RiceTFixedInt4IntEdit"};
  stack->addWidget(Padded(StageLines(intervals, Msg::OptDays)));
  const char* reductions[4] = {"RiceTEtRed1IntEdit", "RiceTETred2IntEdit", "RiceTETred3IntEdit",
                               "RiceTETred4IntEdit"};
  stack->addWidget(Padded(StageLines(reductions, Msg::OptPercent)));
  stack->addWidget(
      Padded(FieldLine(Msg::OptYieldRedLabel, "RiceTYieldredIntEdit", Msg::OptPercent)));
  stack->addWidget(
      Padded(FieldLine(Msg::OptContinuousLabel, "RiceContinuousIntEdit", Msg::OptMmDay)));
  auto* rainfed = new QLabel(QText(ws_, Msg::OptRainfedText));
  rainfed->setWordWrap(true);
  stack->addWidget(Padded(rainfed));
  timing->addWidget(stack);
  connect(list, &QComboBox::currentIndexChanged, this, [this] { RiceTimingChanged(); });

  auto* applBox = new QGroupBox(QText(ws_, Msg::OptApplicationBox));
  auto* appl = new QVBoxLayout(applBox);
  QComboBox* applList =
      AddList("RiceApplicationComboBox", {Msg::OptRiceAppl1, Msg::OptRiceAppl2, Msg::OptRiceAppl3,
                                          Msg::OptRiceAppl4, Msg::OptRiceAppl5, Msg::OptRiceAppl6});
  appl->addWidget(applList);
  QStackedWidget* applStack = AddStack("RiceApplicationPages", applList);
  applStack->addWidget(Padded(UserScheduleButton(Msg::OptSetUserDepth, false)));
  applStack->addWidget(Padded(FieldLine(Msg::OptWaterDepthLabel, "RiceAWDIntEdit", Msg::OptMm)));
  applStack->addWidget(
      Padded(FieldLine(Msg::OptSaturationLabel, "RiceASatIntEdit", Msg::OptPercent)));
  applStack->addWidget(Padded(FieldLine(Msg::OptFcLevelLabel, "RiceAFCIntEdit", Msg::OptPercent)));
  const char* levels[4] = {"RiceAFixedany1intedit", "riceafixedany2intedit",
                           "riceafixedany3intedit", "riceafixedany4intedit"};
  const char* aboxes[4] = {"riceabox1", "riceabox2", "riceabox3", "riceabox4"};
  QComboBox* aunits[4];
  for (int s = 0; s < 4; ++s)
    aunits[s] = AddList(aboxes[s], {Msg::OptAUnit1, Msg::OptAUnit2, Msg::OptAUnit3});
  applStack->addWidget(Padded(StageLines(levels, Msg::OptPercent, aunits)));
  applStack->addWidget(
      Padded(FieldLine(Msg::OptFixedDepthLabel, "RiceAFixedDepthIntEdit", Msg::OptMm)));
  appl->addWidget(applStack);
  appl->addWidget(FieldLine(Msg::OptApplEffLabel, "RiceApplEffIntEdit", Msg::OptPercent));

  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(timingBox, 1);
  layout->addWidget(applBox, 1);
  return page;
}

QWidget* TOptionsForm::BuildGeneralLandPage() {
  auto* maxBox = new QGroupBox(QText(ws_, Msg::OptMaxPercBox));
  auto* maxGrid = new QGridLayout(maxBox);
  maxPerc_ = new QButtonGroup(this);
  auto* keld = new QRadioButton(QText(ws_, Msg::OptMaxPerc1));
  keld->setObjectName(QStringLiteral("MaxPercOpt1radiobutton"));
  auto* user = new QRadioButton(QText(ws_, Msg::OptMaxPerc2));
  user->setObjectName(QStringLiteral("maxpercopt2radiobutton"));
  maxPerc_->addButton(keld, 1);
  maxPerc_->addButton(user, 2);
  maxGrid->addWidget(keld, 0, 0);
  maxGrid->addWidget(new QLabel(QText(ws_, Msg::OptMaxPercFormula)), 0, 1, 1, 3);
  maxGrid->addWidget(user, 1, 0);
  maxGrid->addWidget(AddField("UserDefPuddlePercRateRealEdit"), 1, 1);
  maxGrid->addWidget(new QLabel(QText(ws_, Msg::OptMmDay)), 1, 2);
  maxGrid->setColumnStretch(3, 1);

  auto* changeBox = new QGroupBox(QText(ws_, Msg::OptChangePercBox));
  auto* changeGrid = new QGridLayout(changeBox);
  changePerc_ = new QButtonGroup(this);
  auto* log = new QRadioButton(QText(ws_, Msg::OptChangePerc1));
  log->setObjectName(QStringLiteral("changeinpercopt1radiobutton"));
  auto* linear = new QRadioButton(QText(ws_, Msg::OptChangePerc2));
  linear->setObjectName(QStringLiteral("changeinpercopt2radiobutton"));
  changePerc_->addButton(log, 1);
  changePerc_->addButton(linear, 2);
  changeGrid->addWidget(log, 0, 0);
  changeGrid->addWidget(new QLabel(QText(ws_, Msg::OptChangePercFormula)), 0, 1);
  changeGrid->addWidget(linear, 1, 0);
  changeGrid->addWidget(new QLabel(QText(ws_, Msg::OptChangePercLinear)), 1, 1);
  changeGrid->setColumnStretch(2, 1);

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(maxBox);
  layout->addWidget(changeBox);
  layout->addWidget(FieldLine(Msg::OptSoakLabel, "SoakBelowPuddleDepthIntEdit", Msg::OptCm));
  layout->addStretch(1);
  return page;
}

QWidget* TOptionsForm::BuildPrePuddlingPage() {
  auto* timingBox = new QGroupBox(QText(ws_, Msg::OptTimingBox));
  auto* timing = new QVBoxLayout(timingBox);
  QComboBox* list =
      AddList("PrePuddlingTimingCombobox", {Msg::OptPrePudTiming1, Msg::OptPrePudTiming2});
  timing->addWidget(list);
  QStackedWidget* stack = AddStack("PrePuddlingTimingPages", list);
  stack->addWidget(FieldLine(Msg::OptDesatLabel, "PrePuddlingTFixedDesatIntEdit", Msg::OptPercent));
  stack->addWidget(
      FieldLine(Msg::OptDepletionFcLabel, "PrePuddlingTFixedDeplIntEdit", Msg::OptPercent));
  timing->addWidget(stack);
  timing->addStretch(1);

  auto* applBox = new QGroupBox(QText(ws_, Msg::OptApplicationBox));
  auto* appl = new QVBoxLayout(applBox);
  QComboBox* applList =
      AddList("PrePuddlingApplicationCombobox", {Msg::OptPrePudAppl1, Msg::OptPrePudAppl2});
  appl->addWidget(applList);
  QStackedWidget* applStack = AddStack("PrePuddlingApplicationPages", applList);
  applStack->addWidget(
      FieldLine(Msg::OptFixedDepthLabel, "PrePuddlingAFixedDepthIntEdit", Msg::OptMm));
  applStack->addWidget(
      FieldLine(Msg::OptSaturationLabel, "PrePuddlingAFixedSatIntEdit", Msg::OptPercent));
  appl->addWidget(applStack);
  appl->addStretch(1);

  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(timingBox, 1);
  layout->addWidget(applBox, 1);
  return page;
}

QWidget* TOptionsForm::BuildPuddlingPage() {
  auto* timingBox = new QGroupBox(QText(ws_, Msg::OptTimingBox));
  auto* timing = new QVBoxLayout(timingBox);
  QComboBox* list = AddList("PuddlingTimingComboBox", {Msg::OptPudTiming1, Msg::OptPudTiming2});
  timing->addWidget(list);
  QStackedWidget* stack = AddStack("PuddlingTimingPages", list);
  stack->addWidget(FieldLine(Msg::OptWaterDepthLabel, "PuddlingTFixedWDIntEdit", Msg::OptMm));
  stack->addWidget(FieldLine(Msg::OptDesatLabel, "PuddlingTFixedDeSatIntEdit", Msg::OptPercent));
  timing->addWidget(stack);
  timing->addStretch(1);

  auto* applBox = new QGroupBox(QText(ws_, Msg::OptApplicationBox));
  auto* appl = new QVBoxLayout(applBox);
  QComboBox* applList = AddList("PuddlingApplicationComboBox",
                                {Msg::OptPudAppl1, Msg::OptPudAppl2, Msg::OptPudAppl3});
  appl->addWidget(applList);
  QStackedWidget* applStack = AddStack("PuddlingApplicationPages", applList);
  applStack->addWidget(FieldLine(Msg::OptWaterDepthLabel, "PuddlingAFixedWDIntEdit", Msg::OptMm));
  applStack->addWidget(
      FieldLine(Msg::OptSaturationLabel, "PuddlingAFixedSatIntEdit", Msg::OptPercent));
  applStack->addWidget(
      FieldLine(Msg::OptFixedDepthLabel, "puddlingafixeddepthintedit", Msg::OptMm));
  appl->addWidget(applStack);
  appl->addStretch(1);

  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(timingBox, 1);
  layout->addWidget(applBox, 1);
  return page;
}

QWidget* TOptionsForm::BuildLandPrepPage() {
  landPages_ = new QTabWidget;
  landPages_->setObjectName(QStringLiteral("LandPrepPages"));
  landPages_->addTab(BuildGeneralLandPage(), QText(ws_, Msg::OptTabLandGeneral));
  landPages_->addTab(BuildPrePuddlingPage(), QText(ws_, Msg::OptTabPrePuddling));
  landPages_->addTab(BuildPuddlingPage(), QText(ws_, Msg::OptTabPuddling));
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(landPages_);
  return page;
}

QWidget* TOptionsForm::BuildButtons() {
  auto* buttons = new QDialogButtonBox(this);
  auto add = [&](const char* name, Msg text, QDialogButtonBox::ButtonRole role) {
    auto* b = buttons->addButton(QText(ws_, text), role);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  ok_ = add("OkButton", Msg::GuiOk, QDialogButtonBox::AcceptRole);
  cancel_ = add("CancelButton", Msg::OptCancel, QDialogButtonBox::RejectRole);
  saveDefault_ = add("SaveDefaultButton", Msg::GuiSaveDefault, QDialogButtonBox::ActionRole);
  reset_ = add("ResetButton", Msg::OptResetDefaults, QDialogButtonBox::ResetRole);
  help_ = add("HelpButton", Msg::OptHelp, QDialogButtonBox::HelpRole);
  connect(help_, &QPushButton::clicked, this, [this] { ShowHelpFrom(this, HelpTopic()); });
  AddHelpKey(this, [this] { return HelpTopic(); });
  connect(ok_, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(saveDefault_, &QPushButton::clicked, this, [this] { SaveDefaultClicked(); });
  connect(reset_, &QPushButton::clicked, this, [this] { ResetClicked(); });
  return buttons;
}

}  // namespace vsk
