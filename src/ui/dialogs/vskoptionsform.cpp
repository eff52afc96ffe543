#include "ui/dialogs/vskoptionsform.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/vskworkspace.h"
#include "rain/vskraincalc.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"

namespace vsk {

namespace {

void Select(QComboBox* list, int value) {
  list->setCurrentIndex(value >= 1 && value <= list->count() ? value - 1 : 0);
}
int Chosen(const QComboBox* list) {
  return list->currentIndex() + 1;
}
void Check(QButtonGroup* group, int id) {
  if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

}  // namespace

TOptionsForm::TOptionsForm(Shell& main)
    : QDialog(main.DialogParent()), main_(main), ws_(main.ws()) {
  setObjectName(QStringLiteral("OptionsForm"));
  setWindowTitle(QText(ws_, Msg::OptCaption));
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("OptionsPages"));
  page_[0] = BuildEtoPage();
  page_[1] = BuildRainPage();
  page_[2] = BuildNonRicePage();
  page_[3] = BuildRicePage();
  page_[4] = BuildLandPrepPage();
  const char* names[5] = {"EToTabSheet", "RainTabSheet", "NonRiceSchedulingTabSheet",
                          "RiceSchedulingTabSheet", "LandPrepTabSheet"};
  const Msg captions[5] = {Msg::OptTabEto, Msg::OptTabRain, Msg::OptTabNonRice, Msg::OptTabRice,
                           Msg::OptTabLandPrep};
  for (int i = 0; i < 5; ++i) {
    page_[i]->setObjectName(QString::fromLatin1(names[i]));
    pages_->addTab(page_[i], QText(ws_, captions[i]));
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(BuildButtons());
}

QComboBox* TOptionsForm::List(const char* name) const {
  return findChild<QComboBox*>(QString::fromLatin1(name));
}
QLineEdit* TOptionsForm::Field(const char* name) const {
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}
QStackedWidget* TOptionsForm::Stack(const char* name) const {
  return findChild<QStackedWidget*>(QString::fromLatin1(name));
}

std::string TOptionsForm::HelpTopic() const {
  const QWidget* shown = pages_->currentWidget();
  std::string anchor;
  if (shown == Page(OptionPage::Eto)) anchor = "eto";
  if (shown == Page(OptionPage::Rain)) anchor = "rain";
  if (shown == Page(OptionPage::NonRice)) anchor = "nonrice";
  if (shown == Page(OptionPage::Rice)) anchor = "rice";
  if (shown == Page(OptionPage::LandPrep)) {
    static const char* const kInner[3] = {"landprep-general", "landprep-prepuddling",
                                          "landprep-puddling"};
    anchor = kInner[std::clamp(landPages_->currentIndex(), 0, 2)];
  }
  return anchor.empty() ? std::string("options.html") : "options.html#" + anchor;
}

bool TOptionsForm::PageShown(OptionPage page) const {
  return pages_->isTabVisible(pages_->indexOf(Page(page)));
}

void TOptionsForm::SetUserScheduleDialog(std::function<void(bool timing)> open) {
  userSchedule_ = std::move(open);
  for (QPushButton* b : userButtons_) b->setEnabled(static_cast<bool>(userSchedule_));
}

int TOptionsForm::Show(OptionsOpening opening) {
  Prepare(opening);
  return exec();
}

void TOptionsForm::Prepare(OptionsOpening opening) {
  ChoosePages(opening);
  LoadControls();
  SelectDependentPages();
  cancel_->setEnabled(true);
  cancel_->setFocus();
}

void TOptionsForm::ChoosePages(OptionsOpening opening) {
  auto show = [this](OptionPage page, bool on) {
    pages_->setTabVisible(pages_->indexOf(Page(page)), on);
  };
  QComboBox* temp = List("OptionsTempComboBox");
  if (opening == OptionsOpening::AllPages) {
    const bool dryAdjusted = main_.Window(WindowSlot::CropSchedule) && ws_.session.ScheduleAdjusted;
    const bool riceAdjusted =
        main_.Window(WindowSlot::RiceSchedule) && ws_.session.ScheduleAdjusted;
    show(OptionPage::Eto, true);
    show(OptionPage::Rain, true);
    show(OptionPage::NonRice, !dryAdjusted);
    show(OptionPage::Rice, !riceAdjusted);
    show(OptionPage::LandPrep, !riceAdjusted);
    temp->setEnabled(true);
    pages_->setCurrentWidget(Page(OptionPage::Eto));
    landPages_->setCurrentIndex(0);
    return;
  }
  for (OptionPage p : {OptionPage::Eto, OptionPage::Rain, OptionPage::NonRice, OptionPage::Rice,
                       OptionPage::LandPrep})
    show(p, false);
  if (main_.ModuleButtonDown(ModuleButton::Climate)) {
    show(OptionPage::Eto, true);
    if (ws_.session.EtoKind == 0) temp->setEnabled(true);
  } else if (main_.ModuleButtonDown(ModuleButton::Rain)) {
    show(OptionPage::Rain, true);
  } else if (main_.ModuleButtonDown(ModuleButton::Schedule)) {
    show(OptionPage::NonRice, ws_.session.CropIsDry);
    show(OptionPage::Rice, !ws_.session.CropIsDry);
    show(OptionPage::LandPrep, !ws_.session.CropIsDry);
  }
}

// ---- activation ----------------------------------------------------------------------

void TOptionsForm::LoadControls() {
  loading_ = true;
  const Options& o = ws_.options;
  Select(List("OptionsHumidityComboBox"), o.humidityasperc ? 1 : 2);
  Select(List("OptionsWindComboBox"), o.windaskmday ? 1 : 2);
  Select(List("OptionsSunComboBox"), static_cast<int>(o.sunshineunit) + 1);
  Select(List("OptionsEToComboBox"), o.etoasmmday ? 1 : 2);
  Select(List("OptionsTempComboBox"), o.newtempnotaverage ? 1 : 2);
  Select(List("OptionsEToTypeComboBox"), main_.EstimateNewData() ? 2 : 1);
  Check(erMethod_, o.ermethod >= 1 && o.ermethod <= 4 ? o.ermethod : 5);
  Select(List("timingcombobox"), o.timopt);
  Select(List("applicationcombobox"), o.applopt);
  Select(List("RiceTimingComboBox"), o.ricetimopt);
  Select(List("RiceApplicationComboBox"), o.riceapplopt);
  const char* tboxes[4] = {"RiceTBox1", "ricetbox2", "ricetbox3", "ricetbox4"};
  const char* aboxes[4] = {"riceabox1", "riceabox2", "riceabox3", "riceabox4"};
  for (int s = 0; s < 4; ++s) {
    Select(List(tboxes[s]), o.ricetfixedany2[s + 1]);
    Select(List(aboxes[s]), o.riceafixedany2[s + 1]);
  }
  Select(List("PrePuddlingTimingCombobox"), o.prepuddlingtimopt);
  Select(List("PrePuddlingApplicationCombobox"), o.prepuddlingapplopt);
  Select(List("PuddlingTimingComboBox"), o.puddlingtimopt);
  Select(List("PuddlingApplicationComboBox"), o.puddlingapplopt);
  Check(maxPerc_, o.maxpercopt == 1 ? 1 : 2);
  Check(changePerc_, o.changeinpercopt == 1 ? 1 : 2);
  for (const NumericOption& f : NumericOptions())
    ShowField(Field(f.control), NumericValue(ws_.options, f));
  rainxLabel_->setText(Field("rainxintedit")->text());
  loading_ = false;
  if (main_.EstimateNewData()) EtoTypeChanged();
}

void TOptionsForm::SelectDependentPages() {
  const char* stacks[][2] = {{"timingcombobox", "TimingPages"},
                             {"applicationcombobox", "ApplicationPages"},
                             {"RiceTimingComboBox", "RiceTimingPages"},
                             {"RiceApplicationComboBox", "RiceApplicationPages"},
                             {"PrePuddlingTimingCombobox", "PrePuddlingTimingPages"},
                             {"PrePuddlingApplicationCombobox", "PrePuddlingApplicationPages"},
                             {"PuddlingTimingComboBox", "PuddlingTimingPages"},
                             {"PuddlingApplicationComboBox", "PuddlingApplicationPages"}};
  for (const auto& pair : stacks) Stack(pair[1])->setCurrentIndex(List(pair[0])->currentIndex());
  TimingChanged();
  RiceTimingChanged();
}

// ---- list changes --------------------------------------------------------------------

void TOptionsForm::EtoTypeChanged() {
  if (loading_) return;
  QComboBox* temp = List("OptionsTempComboBox");
  if (List("OptionsEToTypeComboBox")->currentIndex() == 1) {
    temp->setCurrentIndex(0);
    temp->setEnabled(false);
  } else {
    temp->setEnabled(true);
  }
}

void TOptionsForm::TimingChanged() {
  const bool rainfed = List("timingcombobox")->currentIndex() == 7;
  List("applicationcombobox")->setEnabled(!rainfed);
  Stack("ApplicationPages")->setVisible(!rainfed);
}

void TOptionsForm::RiceTimingChanged() {
  const int timing = List("RiceTimingComboBox")->currentIndex();
  const bool none = timing == 8 || timing == 9;  // continuously, rainfed
  List("RiceApplicationComboBox")->setEnabled(!none);
  Stack("RiceApplicationPages")->setVisible(!none);
}

// ---- numeric fields ------------------------------------------------------------------

double TOptionsForm::UpperBound(const NumericOption& field) const {
  return field.max == kSoilBound ? PercolationRateBound(ws_.soil) : field.max;
}

void TOptionsForm::ShowField(QLineEdit* edit, double value) {
  const NumericOption* f = FindNumericOption(edit->objectName().toStdString());
  edit->setText(QStd(OptionFieldText(value, f->real)));
  edit->setStyleSheet(QString());
}

void TOptionsForm::FieldLeft(QLineEdit* edit) {
  if (loading_ || !edit->isModified()) return;
  const NumericOption* f = FindNumericOption(edit->objectName().toStdString());
  const FieldCheck check =
      CheckOptionText(edit->text().toStdString(), f->min, UpperBound(*f), f->real);
  if (check.refused) ws_.ui.message(ws_.text(Msg::ValueOutOfRange));
  ShowField(edit, check.value);
  if (check.refused) edit->setStyleSheet(QStringLiteral("color: red"));
  if (edit == Field("rainxintedit")) rainxLabel_->setText(edit->text());
}

void TOptionsForm::ApplyField(const char* control) {
  const NumericOption* f = FindNumericOption(control);
  QLineEdit* edit = Field(control);
  if (edit->isModified()) FieldLeft(edit);
  const FieldCheck check =
      CheckOptionText(edit->text().toStdString(), f->min, UpperBound(*f), f->real);
  SetNumericValue(ws_.options, *f, check.value);
}

// ---- apply ---------------------------------------------------------------------------

void TOptionsForm::ApplyEtoPage() {
  main_.SetEstimateNewData(List("OptionsEToTypeComboBox")->currentIndex() == 1);
  ws_.options.newtempnotaverage = List("OptionsTempComboBox")->currentIndex() == 0;
  ClimateUnits units;
  units.humidityasperc = List("OptionsHumidityComboBox")->currentIndex() == 0;
  units.windaskmday = List("OptionsWindComboBox")->currentIndex() == 0;
  units.sunshineunit = static_cast<SunshineUnit>(List("OptionsSunComboBox")->currentIndex());
  units.etoasmmday = List("OptionsEToComboBox")->currentIndex() == 0;
  ChangeClimateUnits(ws_, UnitsOf(ws_.options), units);
}

void TOptionsForm::ApplyRainPage() {
  ws_.options.ermethod = static_cast<byte>(erMethod_->checkedId() > 0 ? erMethod_->checkedId() : 5);
  for (const NumericOption& f : NumericOptions())
    if (f.page == OptionPage::Rain) ApplyField(f.control);
}

void TOptionsForm::ApplyNonRicePage() {
  ws_.options.timopt = static_cast<byte>(Chosen(List("timingcombobox")));
  ws_.options.applopt = static_cast<byte>(Chosen(List("applicationcombobox")));
  for (const NumericOption& f : NumericOptions())
    if (f.page == OptionPage::NonRice) ApplyField(f.control);
}

void TOptionsForm::ApplyRicePage() {
  Options& o = ws_.options;
  o.ricetimopt = static_cast<byte>(Chosen(List("RiceTimingComboBox")));
  o.riceapplopt = static_cast<byte>(Chosen(List("RiceApplicationComboBox")));
  const char* tboxes[4] = {"RiceTBox1", "ricetbox2", "ricetbox3", "ricetbox4"};
  const char* aboxes[4] = {"riceabox1", "riceabox2", "riceabox3", "riceabox4"};
  for (int s = 0; s < 4; ++s) {
    o.ricetfixedany2[s + 1] = Chosen(List(tboxes[s]));
    o.riceafixedany2[s + 1] = Chosen(List(aboxes[s]));
  }
  for (const NumericOption& f : NumericOptions())
    if (f.page == OptionPage::Rice) ApplyField(f.control);
  for (Msg warning : LimitRiceStageValues(o)) ws_.ui.warning(ws_.text(warning));
}

void TOptionsForm::ApplyLandPrepPage() {
  Options& o = ws_.options;
  o.maxpercopt = static_cast<byte>(maxPerc_->checkedId() == 1 ? 1 : 2);
  o.changeinpercopt = static_cast<byte>(changePerc_->checkedId() == 1 ? 1 : 2);
  o.prepuddlingtimopt = static_cast<byte>(Chosen(List("PrePuddlingTimingCombobox")));
  o.prepuddlingapplopt = static_cast<byte>(Chosen(List("PrePuddlingApplicationCombobox")));
  o.puddlingtimopt = static_cast<byte>(Chosen(List("PuddlingTimingComboBox")));
  o.puddlingapplopt = static_cast<byte>(Chosen(List("PuddlingApplicationComboBox")));
  for (const NumericOption& f : NumericOptions())
    if (f.page == OptionPage::LandPrep) ApplyField(f.control);
}

void TOptionsForm::ApplyControls() {
  ApplyEtoPage();
  ApplyRainPage();
  if (PageShown(OptionPage::NonRice)) ApplyNonRicePage();
  if (PageShown(OptionPage::Rice)) ApplyRicePage();
  if (PageShown(OptionPage::LandPrep)) ApplyLandPrepPage();
  // What the rice per-stage limits changed is shown again.
  LoadControls();
  SelectDependentPages();
}

// ---- buttons -------------------------------------------------------------------------

void TOptionsForm::OkClicked() {
  ws_.session.SessionChanged = 1;
  const Options before = ws_.options;
  ApplyControls();
  // The rain file holds the effective-rain method too: changed here, the rain data changed,
  // and their save question offers to keep the method with them.
  if (ws_.session.HasData(DataKind::Rain) && !SameRainFileMethod(before, ws_.options))
    ws_.session.StatusOf(DataKind::Rain) = dsChanged;
  main_.OptionsApplied(PageShown(OptionPage::NonRice), PageShown(OptionPage::Rice));
  accept();
}

void TOptionsForm::reject() {
  if (cancel_->isEnabled()) QDialog::reject();
}

void TOptionsForm::SaveDefaultClicked() {
  if (ws_.ui.ask(AskKind::Confirmation, ws_.text(Msg::OptSaveDefaultConfirm), Buttons::OkCancel) !=
      Answer::Ok)
    return;
  ApplyControls();
  if (!WriteOptions(ws_.SettingsFile, ws_.options, ws_.texts)) ws_.error(Msg::IniWriteError);
  cancel_->setEnabled(false);
}

void TOptionsForm::ResetClicked() {
  if (ws_.ui.ask(AskKind::Confirmation, ws_.text(Msg::OptResetConfirm), Buttons::OkCancel) !=
      Answer::Ok)
    return;
  // The data in memory follow the units of the defaults at once, as OK would convert them.
  const ClimateUnits before = UnitsOf(ws_.options);
  const bool read = ReadOptions(ws_.SettingsFile, ws_.options, true, false, ws_.texts);
  const ClimateUnits after = UnitsOf(ws_.options);
  ChangeClimateUnits(ws_, before, after);
  if (!read) ws_.error(Msg::IniReadError);
  LoadControls();
  SelectDependentPages();
  cancel_->setEnabled(false);
  ws_.session.SessionChanged = 1;
}

}  // namespace vsk
