// File ▸ Import climate data: a CSV file of daily or monthly records becomes a new untitled
// Penman-Monteith climate window. The file is read and checked whole before any window is
// touched; only then is the save question of the climate data shown now asked.
#include <vector>

#include "climate/vskclimateimport.h"
#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskdatachild.h"
#include "ui/dialogs/vskimportdialog.h"
#include "ui/shell/vskmain.h"

namespace vsk {

void TMainForm::ImportClimateCommand() {
  Commit();
  FileDialogRequest dialog;
  dialog.filter = std::string(ws_.text(Msg::ImportFilter));
  dialog.filterIndex = 1;
  dialog.initialDir = ws_.session.Current(FolderKind::Climate);
  dialog.mustExist = true;
  if (auto chosen = ws_.ui.openFileDialog(dialog)) ImportClimateFile(chosen->path);
}

void TMainForm::ImportClimateFile(const std::string& path) {
  std::string content;
  FileFailure failure;
  if (!ReadWholeFile(path, content, &failure)) {
    ws_.ui.error(
        WithCause(FormatText(ws_.text(Msg::ClimateOpenError), {path}), failure, ws_.texts));
    return;
  }
  CsvTable table;
  ImportProblem problem;
  if (!ParseCsv(content, table, ws_.texts, problem)) {
    ws_.ui.error(problem.text);
    return;
  }
  TImportDialog dialog(ws_, table, GuessMapping(table, ws_.options), this);
  if (dialog.exec() != QDialog::Accepted) return;
  const auto imported =
      ReadClimateImport(table, dialog.Mapping(), dialog.Station(), ws_.options, ws_.texts, problem);
  if (!imported) {
    ws_.ui.error(problem.text);
    return;
  }
  if (!GiveUpClimateWindows()) return;
  ApplyClimateImport(ws_, *imported);
  OpenClimateWindow(imported->kind, true);
  UpdateDataStatus();
}

bool TMainForm::GiveUpClimateWindows() {
  // The input windows of climate data (never the output windows that only read them).
  std::vector<TDataForm*> held;
  for (const WindowRow& row : WindowRows())
    if (Holds(row, DataKind::Climate))
      if (auto* w = qobject_cast<TDataForm*>(Window(row.slot))) held.push_back(w);
  for (TDataForm* w : held)
    if (!w->SaveQuestion()) return false;
  // The question is answered: the data shown now go with their windows, unasked again.
  ws_.session.StatusOf(DataKind::Climate) = dsNone;
  for (TDataForm* w : held) w->close();
  return true;
}

}  // namespace vsk
