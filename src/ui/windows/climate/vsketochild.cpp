/*
 * Adapts the generic data window to climate/ETo data: each base-class hook calls the matching
 * climate routine on the workspace and records folders, files and the kind in the session.
 * etoKind_ holds a kind code and chooses the window caption, the save title and the save filter.
 */
#include "ui/windows/climate/vsketochild.h"

#include "climate/vskETocalc.h"
#include "climate/vskclimatefile.h"
#include "climate/vskclimaterecalc.h"
#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "output/vskclimateedit.h"
#include "output/vskclimatetable.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"

namespace vsk {

namespace {

// MonthPM and any code not listed fall to the monthly PM filter.
Msg SaveFilterOf(int etoKind) {
  switch (EtoKindOf(etoKind)) {
    case EtoKind::DayPM:
      return Msg::GuiSaveFilterDayPM;
    case EtoKind::DecadePM:
      return Msg::GuiSaveFilterDecPM;
    case EtoKind::DayMeasured:
      return Msg::GuiSaveFilterDayMeas;
    case EtoKind::DecadeMeasured:
      return Msg::GuiSaveFilterDecMeas;
    case EtoKind::MonthMeasured:
      return Msg::GuiSaveFilterMonthMeas;
    default:
      return Msg::GuiSaveFilterMonthPM;
  }
}

}  // namespace

TEtoDataForm::TEtoDataForm(Shell& shell, WindowSlot slot, int etoKind)
    : TDataForm(shell, slot, DataKind::Climate), etoKind_(etoKind) {}

void TEtoDataForm::Closed() {
  TDataForm::Closed();
  // Closing the window clears the session's current climate kind.
  ws_.session.EtoKind = EtoKindCode(EtoKind::None);
}

void TEtoDataForm::DiscardData() {
  ClearClimate(ws_);
}

bool TEtoDataForm::ReadFile(const std::string& path) {
  if (!OpenClimateFile(ws_, path)) return false;
  // The folder is stored only after a successful open; a failed read leaves the session as it was.
  ws_.session.Current(FolderKind::Climate) = FileFolder(path);
  return true;
}

bool TEtoDataForm::WriteFile(const std::string& path) {
  if (!WriteClimateFile(ws_, path)) return false;
  // The session learns of the written file only when the write succeeded.
  ws_.session.WriterSucceeded(DataKind::Climate, path);
  return true;
}

void TEtoDataForm::NewData() {
  NewClimateData(ws_, shell_.EstimateNewData());
}

FileDialogRequest TEtoDataForm::OpenDialog() const {
  return KindOpenDialog(Msg::GuiClimateOpenFilter, FolderKind::Climate, 7);
}

FileDialogRequest TEtoDataForm::SaveDialog() const {
  FileDialogRequest dialog;
  dialog.title = FormatText(ws_.text(Msg::GuiSaveTitle), {EtoKindName(ws_, etoKind_)});
  dialog.filter = std::string(ws_.text(SaveFilterOf(etoKind_)));
  dialog.filterIndex = 1;
  const std::string& name = ws_.session.File(DataKind::Climate);
  // E.g. "SITE.PEN" is proposed as "SITE.PEm"; the check ignores case, so "site.pen" becomes
  // "site.pem". An untitled file proposes no name.
  std::string proposed = name == kUntitled ? std::string() : FileNameOnly(name);
  // An old-format file is proposed under the current monthly format (.PEm).
  if (UpperCase(FileExtension(proposed)) == ".PEN") proposed.back() = 'm';
  dialog.proposedName = proposed;
  dialog.initialDir = ws_.session.CurrentFolder[static_cast<int>(FolderKind::Climate)];
  dialog.mustExist = false;
  return dialog;
}

void TEtoDataForm::RecomputeAll() {
  vsk::RecomputeAll(ws_);
}

QString TEtoDataForm::CaptionText() const {
  // E.g. the kind's name, a dash, then the session's climate file path.
  return QStd(EtoKindName(ws_, etoKind_)) + QStringLiteral(" - ") +
         QStd(ws_.session.File(DataKind::Climate));
}

}  // namespace vsk
