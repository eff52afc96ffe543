/*
 * Builds the options dialog from five tab pages held in page_ (ETo, rain, non-rice, rice and land
 * preparation), with eto_, rain_ and landPrep_ as typed pointers to three of them. Show runs
 * Prepare, which picks the visible tabs, loads every page from ws_.options, retranslates and grows
 * the dialog to fit, and then runs the dialog modally. OK, Save as default and Reset write the
 * options back, and Reset converts climate data in memory when the units change. After Save as
 * default or Reset, Cancel is disabled and reject refuses to close, so the dialog can then be left
 * only by OK.
 */
#include "ui/dialogs/vskoptionsform.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/vskworkspace.h"
#include "rain/vskraincalc.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktextid.h"
#include "ui/dialogs/vskhelpform.h"
#include "ui/dialogs/vskoptionspages.h"

namespace vsk {

TOptionsForm::TOptionsForm(Shell& shell)
    : QDialog(shell.DialogParent()), shell_(shell), ws_(shell.ws()) {
  setObjectName(QStringLiteral("OptionsForm"));
  SetTitleId(this, ws_, Msg::OptCaption);
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("OptionsPages"));
  // Every caption whole, in every language: the tab bar asks for the width of them all.
  pages_->setElideMode(Qt::ElideNone);
  pages_->setUsesScrollButtons(false);
  eto_ = new TEtoOptionsPage(ws_);
  rain_ = new TRainOptionsPage(ws_);
  landPrep_ = new TLandPrepOptionsPage(ws_);
  page_[0] = eto_;
  page_[1] = rain_;
  page_[2] = new TNonRiceOptionsPage(ws_);
  page_[3] = new TRiceOptionsPage(ws_);
  page_[4] = landPrep_;
  const char* names[5] = {"EToTabSheet", "RainTabSheet", "NonRiceSchedulingTabSheet",
                          "RiceSchedulingTabSheet", "LandPrepTabSheet"};
  const Msg captions[5] = {Msg::OptTabEto, Msg::OptTabRain, Msg::OptTabNonRice, Msg::OptTabRice,
                           Msg::OptTabLandPrep};
  // The names and captions arrays follow the order of page_. Each page receives the address of
  // userSchedule_, which later assignments in SetUserScheduleDialog update in place.
  for (int i = 0; i < 5; ++i) {
    page_[i]->setObjectName(QString::fromLatin1(names[i]));
    page_[i]->SetUserSchedule(&userSchedule_);
    pages_->addTab(page_[i], QString());
    SetTabTextId(pages_, i, ws_, captions[i]);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(BuildButtons());
}

QTabWidget* TOptionsForm::LandPrepPages() const {
  return landPrep_->InnerPages();
}
QLabel* TOptionsForm::RainXLabel() const {
  return rain_->RainXLabel();
}
QButtonGroup* TOptionsForm::ErMethod() const {
  return rain_->Method();
}
QButtonGroup* TOptionsForm::MaxPercOpt() const {
  return landPrep_->MaxPercolation();
}
QButtonGroup* TOptionsForm::ChangeInPercOpt() const {
  return landPrep_->PercolationChange();
}

void TOptionsForm::Retranslate() {
  RetranslateTexts(this, ws_);
  for (TOptionsPage* page : page_) page->Retranslate();
}

std::string TOptionsForm::HelpTopic() const {
  // The topic is the current tab's page with that page's anchor. The plain options page is used
  // only when no page in page_ matches.
  for (const TOptionsPage* page : page_)
    if (pages_->currentWidget() == page) return std::string("options.html#") + page->HelpAnchor();
  return "options.html";
}

bool TOptionsForm::PageShown(OptionPage page) const {
  // A tab hidden by ChoosePages still exists and keeps its index; only its visibility is reported.
  return pages_->isTabVisible(pages_->indexOf(Page(page)));
}

void TOptionsForm::SetUserScheduleDialog(std::function<void(bool timing)> open) {
  userSchedule_ = std::move(open);
  for (TOptionsPage* page : page_) page->SetUserSchedule(&userSchedule_);
}

int TOptionsForm::Show(OptionsOpening opening) {
  Prepare(opening);
  return exec();
}

void TOptionsForm::Prepare(OptionsOpening opening) {
  ChoosePages(opening);
  LoadControls();
  Retranslate();
  FitTexts();
  // Cancel is enabled again on every showing, because Save as default and Reset disable it.
  cancel_->setEnabled(true);
  cancel_->setFocus();
}

// The language may have changed since the last showing, while the dialog was hidden: its texts
// are set again from their ids (Prepare), the tabs ask for the room of the new captions and the
// dialog grows to give it.
void TOptionsForm::FitTexts() {
  // Geometry is updated and the layout recomputed before minimumSizeHint is read, so the hint
  // reflects the new captions. expandedTo lets the dialog grow but never shrink.
  pages_->updateGeometry();
  landPrep_->InnerPages()->updateGeometry();
  layout()->invalidate();
  layout()->activate();
  resize(size().expandedTo(minimumSizeHint()));
}

void TOptionsForm::ChoosePages(OptionsOpening opening) {
  auto show = [this](OptionPage page, bool on) {
    pages_->setTabVisible(pages_->indexOf(Page(page)), on);
  };
  // With all pages, the ETo and rain tabs always show. A scheduling tab is hidden only while its
  // schedule window is open and the schedule has been adjusted.
  if (opening == OptionsOpening::AllPages) {
    const bool dryAdjusted =
        shell_.Window(WindowSlot::CropSchedule) && ws_.session.ScheduleAdjusted;
    const bool riceAdjusted =
        shell_.Window(WindowSlot::RiceSchedule) && ws_.session.ScheduleAdjusted;
    show(OptionPage::Eto, true);
    show(OptionPage::Rain, true);
    show(OptionPage::NonRice, !dryAdjusted);
    show(OptionPage::Rice, !riceAdjusted);
    show(OptionPage::LandPrep, !riceAdjusted);
    eto_->EnableTemperature();
    pages_->setCurrentWidget(Page(OptionPage::Eto));
    landPrep_->InnerPages()->setCurrentIndex(0);
    return;
  }
  // Otherwise all tabs start hidden, and the first pressed module button among Climate, Rain and
  // Schedule decides which come back. If none is pressed, no tab shows.
  for (OptionPage p : {OptionPage::Eto, OptionPage::Rain, OptionPage::NonRice, OptionPage::Rice,
                       OptionPage::LandPrep})
    show(p, false);
  if (shell_.ModuleButtonDown(ModuleButton::Climate)) {
    show(OptionPage::Eto, true);
    if (ws_.session.EtoKind == 0) eto_->EnableTemperature();
  } else if (shell_.ModuleButtonDown(ModuleButton::Rain)) {
    show(OptionPage::Rain, true);
  } else if (shell_.ModuleButtonDown(ModuleButton::Schedule)) {
    // A dry crop shows the non-rice tab; any other crop shows the rice and land-preparation tabs.
    show(OptionPage::NonRice, ws_.session.CropIsDry);
    show(OptionPage::Rice, !ws_.session.CropIsDry);
    show(OptionPage::LandPrep, !ws_.session.CropIsDry);
  }
}

// Every page shows the option set, with the inner pages its lists choose.
void TOptionsForm::LoadControls() {
  for (TOptionsPage* page : page_) page->load(ws_.options);
  eto_->SetEstimateAll(shell_.EstimateNewData());
  // Dependent inner pages are selected only after every page has loaded, so the choice follows the
  // loaded values.
  for (TOptionsPage* page : page_) page->SelectDependentPages();
}

// The climate/ETo and rain pages are always stored, the others while shown. The climate data
// in memory are converted to the units chosen.
void TOptionsForm::ApplyControls() {
  shell_.SetEstimateNewData(eto_->EstimateAll());
  eto_->store(ws_.options);
  ChangeClimateUnits(ws_, UnitsOf(ws_.options), eto_->Units());
  rain_->store(ws_.options);
  for (OptionPage p : {OptionPage::NonRice, OptionPage::Rice, OptionPage::LandPrep})
    if (PageShown(p)) Page(p)->store(ws_.options);
  // What the rice per-stage limits changed is shown again.
  LoadControls();
}

QWidget* TOptionsForm::BuildButtons() {
  auto* buttons = new QDialogButtonBox(this);
  // No button becomes default through focus, so Enter does not press whichever button was last
  // focused.
  auto add = [&](const char* name, Msg text, QDialogButtonBox::ButtonRole role) {
    auto* b = buttons->addButton(QString(), role);
    SetTextId(b, ws_, text);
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

// ---- buttons -------------------------------------------------------------------------

void TOptionsForm::OkClicked() {
  ws_.session.SessionChanged = 1;
  // A copy of the options is kept before applying, so the rain-file method can be compared
  // afterwards.
  const Options before = ws_.options;
  ApplyControls();
  // The rain file holds the effective-rain method too: changed here, the rain data changed,
  // and their save question offers to keep the method with them.
  if (ws_.session.HasData(DataKind::Rain) && !SameRainFileMethod(before, ws_.options))
    ws_.session.StatusOf(DataKind::Rain) = dsChanged;
  // The shell learns which scheduling tabs were visible, the same ones ApplyControls stored.
  shell_.OptionsApplied(PageShown(OptionPage::NonRice), PageShown(OptionPage::Rice));
  accept();
}

void TOptionsForm::reject() {
  // QDialog routes Escape and closing the window through reject, so these also do nothing while
  // Cancel is disabled.
  if (cancel_->isEnabled()) QDialog::reject();
}

void TOptionsForm::SaveDefaultClicked() {
  // Nothing is applied or written unless the user answers OK.
  if (ws_.ui.ask(AskKind::Confirmation, ws_.text(Msg::OptSaveDefaultConfirm), Buttons::OkCancel) !=
      Answer::Ok)
    return;
  ApplyControls();
  // A failed write is reported, yet Cancel is still disabled, because ApplyControls has already
  // changed the options in memory.
  if (!WriteOptions(ws_.SettingsFile, ws_.options, ws_.texts)) ws_.error(Msg::IniWriteError);
  cancel_->setEnabled(false);
}

void TOptionsForm::ResetClicked() {
  if (ws_.ui.ask(AskKind::Confirmation, ws_.text(Msg::OptResetConfirm), Buttons::OkCancel) !=
      Answer::Ok)
    return;
  // The data in memory follow the units of the defaults at once, as OK would convert them.
  const ClimateUnits before = UnitsOf(ws_.options);
  // The units are taken before and after the read, and the data are converted before any read
  // error is reported.
  const bool read = ReadOptions(ws_.SettingsFile, ws_.options, true, false, ws_.texts);
  const ClimateUnits after = UnitsOf(ws_.options);
  ChangeClimateUnits(ws_, before, after);
  if (!read) ws_.error(Msg::IniReadError);
  // The controls are reloaded from the options just read, and Cancel is disabled as after Save as
  // default.
  LoadControls();
  cancel_->setEnabled(false);
  ws_.session.SessionChanged = 1;
}

}  // namespace vsk
