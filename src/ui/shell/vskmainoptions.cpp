// The Settings commands of the main window: the options and file-locations dialogs, and
// saving and loading the default options and folders.
#include "core/vsksettings.h"
#include "core/vskworkspace.h"
#include "output/vskoptionrules.h"
#include "ui/dialogs/vskfoldersform.h"
#include "ui/dialogs/vskoptionsform.h"
#include "ui/dialogs/vskuserdefschedule.h"
#include "ui/shell/vskmain.h"

namespace vsk {

TOptionsForm* TMainForm::OptionsDialog() {
  if (!optionsForm_) {
    optionsForm_ = new TOptionsForm(*this);
    optionsForm_->SetUserScheduleDialog(
        [this](bool timing) { UserScheduleCommand(timing, optionsForm_->HelpTopic()); });
  }
  return optionsForm_;
}

TFoldersForm* TMainForm::FoldersDialog() {
  if (!foldersForm_) foldersForm_ = new TFoldersForm(ws_, this);
  return foldersForm_;
}

void TMainForm::OptionsCommand(OptionsOpening opening) {
  OptionsDialog()->Show(opening);
}

void TMainForm::FoldersCommand() {
  FoldersDialog()->Show();
}

void TMainForm::RefreshOptionWindows() {
  for (WindowSlot slot :
       {WindowSlot::MonthEToPM, WindowSlot::DecEToPM, WindowSlot::DayEToPM, WindowSlot::MonthMETo,
        WindowSlot::DecMETo, WindowSlot::DayMETo, WindowSlot::MonthRain, WindowSlot::DecRain,
        WindowSlot::DayRain, WindowSlot::Soil})
    if (Tvskchildform* w = Window(slot)) w->Refresh();
  // An open climate/ETo/rain chart shows the converted values too.
  ClimateDataEdited();
}

void TMainForm::OptionsApplied(bool nonRiceShown, bool riceShown) {
  RefreshOptionWindows();
  // The requirements and the scheme supply follow the options at once, in front or not.
  for (WindowSlot slot : {WindowSlot::Cwr, WindowSlot::Scheme})
    if (Tvskchildform* w = Window(slot)) w->Refresh();
  Tvskchildform* dry = Window(WindowSlot::CropSchedule);
  Tvskchildform* rice = Window(WindowSlot::RiceSchedule);
  if (dry && nonRiceShown) {
    ws_.session.ScheduleAdjusted = false;
    dry->Refresh();
  } else if (rice && riceShown) {
    ws_.session.ScheduleAdjusted = false;
    rice->Refresh();
  }
  UpdateCommands();
}

void TMainForm::SaveDefaultCommand() {
  if (ws_.ui.ask(AskKind::Confirmation, ws_.text(Msg::GuiSaveDefaultConfirm), Buttons::OkCancel) !=
      Answer::Ok)
    return;
  FileFailure failure;
  if (!WriteFolders(ws_.SettingsFile, ws_.session, ws_.texts, &failure))
    ws_.ui.error(SettingsErrorText(Msg::IniWriteError, failure, ws_.texts));
  if (!WriteOptions(ws_.SettingsFile, ws_.options, ws_.texts, &failure))
    ws_.ui.error(SettingsErrorText(Msg::IniWriteError, failure, ws_.texts));
}

void TMainForm::LoadDefaultCommand() {
  if (ws_.ui.ask(AskKind::Confirmation, ws_.text(Msg::GuiLoadDefaultConfirm), Buttons::OkCancel) !=
      Answer::Ok)
    return;
  // The climate/ETo data in memory follow the units loaded, so that they keep their values.
  const ClimateUnits before = UnitsOf(ws_.options);
  FileFailure failure;
  const bool read = ReadOptions(ws_.SettingsFile, ws_.options, false, false, ws_.texts, &failure);
  ChangeClimateUnits(ws_, before, UnitsOf(ws_.options));
  if (!read) ws_.ui.error(SettingsErrorText(Msg::IniReadError, failure, ws_.texts));
  if (!ReadFolders(ws_.SettingsFile, ws_.session, ws_.texts, &failure))
    ws_.ui.error(SettingsErrorText(Msg::IniReadError, failure, ws_.texts));
  RefreshOptionWindows();
}

}  // namespace vsk

namespace vsk {

void TMainForm::UserScheduleCommand(bool timing, std::string helpTopic) {
  if (!userDefForm_) userDefForm_ = new TUserdefschedule(ws_, this);
  userDefForm_->SetHelpTopic(std::move(helpTopic));
  if (!userDefForm_->Execute(timing ? UserDefColumn::Days : UserDefColumn::Depths)) return;
  // A schedule on user-defined timing or depths follows the new tables at once.
  for (WindowSlot slot : {WindowSlot::CropSchedule, WindowSlot::RiceSchedule})
    if (Tvskchildform* window = Window(slot)) window->Refresh();
}

}  // namespace vsk
