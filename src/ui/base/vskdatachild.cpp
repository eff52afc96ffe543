/*
 * Adds file-backed data to the child-window base. The kind picks the session's status and file
 * name, and the save question to ask. Deactivating or closing a window first commits the edit in
 * progress. Closing asks the save question unless the shell has already confirmed Close All, and
 * it stores a refusal in the session's CloseCancelled. After closing, the kind's data are
 * discarded when KeepDataOnClose is set. The dialog helpers build open and save requests from the
 * session's current folders.
 */
#include "ui/base/vskdatachild.h"

#include "core/vskglobal.h"
#include "core/vskworkspace.h"

#include "core/vskworkspace.h"
#include "ui/base/vskshell.h"

namespace vsk {

namespace {

Msg SaveQuestionOf(DataKind kind) {
  switch (kind) {
    case DataKind::Climate:
      return Msg::SaveClimateQuestion;
    case DataKind::Rain:
      return Msg::SaveRainQuestion;
    case DataKind::Crop:
      return Msg::SaveCropQuestion;
    case DataKind::Soil:
      return Msg::SaveSoilQuestion;
    case DataKind::Pattern:
      return Msg::PatSaveChanges;
    case DataKind::Schedule:
      return Msg::SchedSaveQuestion;
  }
  // Reached only for a value outside the listed kinds.
  return Msg::SaveClimateQuestion;
}

}  // namespace

TDataForm::TDataForm(Shell& shell, WindowSlot slot, DataKind kind)
    : Tvskchildform(shell, slot), kind_(kind) {}

void TDataForm::FormDeactivate() {
  Commit();
}

bool TDataForm::SaveQuestion() {
  // Only dsChanged leads to a question; every other status lets the caller go on.
  if (ws_.session.StatusOf(kind_) != dsChanged) return true;
  shell_.BringToFront(this);
  return shell_.AskSaveChanges(ws_.text(SaveQuestionOf(kind_)));
}

std::string TDataForm::FileName() const {
  return ws_.session.File(kind_);
}

bool TDataForm::MayClose() {
  Commit();
  // Closing all windows asked every question before the first window closed.
  if (shell_.ClosingConfirmed()) return true;
  const bool may = SaveQuestion();
  // The flag is overwritten on each call, so it holds the answer given for the last window asked.
  ws_.session.CloseCancelled = !may;
  return may;
}

FileDialogRequest TDataForm::KindOpenDialog(Msg filter, FolderKind folder, int index) const {
  FileDialogRequest dialog;
  dialog.filter = std::string(ws_.text(filter));
  dialog.filterIndex = index;
  dialog.initialDir = ws_.session.CurrentFolder[static_cast<int>(folder)];
  dialog.mustExist = true;
  return dialog;
}

FileDialogRequest TDataForm::KindSaveDialog(Msg filter, FolderKind folder,
                                            std::string_view name) const {
  // The save request starts as the open request with filter index 1 and then drops the must-exist
  // rule.
  FileDialogRequest dialog = KindOpenDialog(filter, folder);
  dialog.title = FormatText(ws_.text(Msg::GuiSaveTitle), {name});
  const std::string& file = ws_.session.File(kind_);
  // While the file is kUntitled nothing is proposed; otherwise the name without its folder is
  // proposed.
  dialog.proposedName = file == kUntitled ? std::string() : FileNameOnly(file);
  dialog.mustExist = false;
  return dialog;
}

void TDataForm::Closed() {
  if (ws_.session.KeepDataOnClose) DiscardData();
}

}  // namespace vsk
