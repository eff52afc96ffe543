// What the frame's commands do: the command table's actions, the module buttons and the New
// menus' entries, each to the operation of the frame that carries it out.
#include <QMdiArea>
#include <QToolButton>

#include "core/vskworkspace.h"
#include "ui/dialogs/vskoptionsform.h"
#include "ui/shell/vskmain.h"

namespace vsk {

// Dispatches each command of the command table to the frame's operation for it. New session and
// Close session share one path. Printer setup does nothing, and every Edit command falls through
// to RunEditCommand by default.
void TMainForm::Run(Command id) {
  switch (id) {
    case Command::NewSession:
    case Command::CloseSession:
      CloseSessionCommand();
      break;
    case Command::OpenSession:
      OpenSessionCommand();
      break;
    case Command::SaveSession:
      SaveSessionCommand(false);
      break;
    case Command::SaveSessionAs:
      SaveSessionCommand(true);
      break;
    case Command::NewCropFromLibrary:
      NewFromLibrary(true);
      break;
    case Command::NewSoilFromLibrary:
      NewFromLibrary(false);
      break;
    case Command::Open:
      OpenCommand();
      break;
    case Command::ImportClimate:
      ImportClimateCommand();
      break;
    case Command::Save:
      SaveCommandRun(SaveCommand::Save);
      break;
    case Command::SaveAs:
      SaveCommandRun(SaveCommand::SaveAs);
      break;
    case Command::SaveAll:
      SaveAllCommand();
      break;
    case Command::ExportCsv:
      ExportTableCommand();
      break;
    case Command::Print:
      PrintCommand();
      break;
    case Command::PrinterSetup:
      break;
    case Command::Exit:
      close();
      break;
    case Command::Cwr:
      OpenCwrWindow();
      break;
    case Command::Schedule:
      RunScheduleCommand();
      break;
    case Command::Scheme:
      OpenSchemeWindow();
      break;
    case Command::ClimateChart:
      ClimateChartCommand();
      break;
    case Command::CwrChart:
      OpenChartWindow(WindowSlot::CwrGraph);
      break;
    case Command::ScheduleChart:
      // The schedule chart is the chart of the dry or the rice schedule window, as the session's
      // crop kind says.
      OpenChartWindow(
          ChartOf(ws_.session.CropIsDry ? WindowSlot::CropSchedule : WindowSlot::RiceSchedule));
      break;
    case Command::Options:
      OptionsCommand(OptionsOpening::AllPages);
      break;
    case Command::FileLocations:
      FoldersCommand();
      break;
    // The user-defined irrigation days and depths, also reached from the options dialog.
    case Command::UserTiming:
      UserScheduleCommand(true);
      break;
    case Command::UserDepth:
      UserScheduleCommand(false);
      break;
    case Command::SaveDefault:
      SaveDefaultCommand();
      break;
    case Command::LoadDefault:
      LoadDefaultCommand();
      break;
    case Command::Cascade:
      mdi_->cascadeSubWindows();
      break;
    case Command::TileHorizontal:
      TileWindows(true);
      break;
    case Command::TileVertical:
      TileWindows(false);
      break;
    case Command::CentreWindow:
      CentreWindowCommand();
      break;
    case Command::CentreAll:
      CentreAllCommand();
      break;
    case Command::CloseAll:
      CloseAllWindows();
      break;
    case Command::HelpTopics:
      ShowHelp();
      break;
    case Command::About:
      ShowAbout();
      break;
    case Command::OpeningScreen:
      ShowWelcome();
      break;
    case Command::HelpKey:
      // F1 opens the page of the active child window, or an empty topic when no child is active.
      ShowHelp(ActiveHelpTopic());
      break;
    case Command::Estimate:
      // Because F6 fires anywhere in the program, it does only what the Estimate button could:
      // nothing while that button is hidden or disabled.
      if (EstimateShown() && ToolButton(ToolId::Estimate)->isEnabled()) EstimateCommand();
      break;
    default:
      RunEditCommand(id);
      break;
  }
}

// The module buttons' commands; Count does nothing.
void TMainForm::ModuleCommand(ModuleButton button) {
  switch (button) {
    case ModuleButton::Climate:
      ClimateButtonCommand();
      break;
    case ModuleButton::Rain:
      RainButtonCommand();
      break;
    case ModuleButton::Crop:
      OpenCropWindow(ws_.session.CropIsDry);
      break;
    case ModuleButton::Soil:
      OpenSoilWindow();
      break;
    case ModuleButton::Cwr:
      OpenCwrWindow();
      break;
    case ModuleButton::Schedule:
      RunScheduleCommand();
      break;
    case ModuleButton::CropPat:
      OpenCropPatternWindow();
      break;
    case ModuleButton::Scheme:
      OpenSchemeWindow();
      break;
    case ModuleButton::Count:
      break;
  }
}

void TMainForm::OpenWindow(WindowSlot slot) {
  const WindowRow& row = RowOf(slot);
  // The first case that matches wins: charts, then climate, rain and crop windows of the row's
  // kind, then schedules. Any other window opens through its module button.
  if (row.role == WindowRole::Chart) return OpenChartWindow(slot);
  if (Holds(row, DataKind::Climate)) return OpenClimateWindow(row.eto, false);
  if (Holds(row, DataKind::Rain)) return OpenRainWindow(static_cast<int>(row.rain));
  if (Holds(row, DataKind::Crop)) return OpenCropWindow(row.crop == CropKind::Dry);
  if (Holds(row, DataKind::Schedule)) return RunScheduleCommand();
  ModuleCommand(row.button);
}

void TMainForm::FileNew(WindowSlot slot) {
  const WindowRow& row = RowOf(slot);
  // Opens or shows the module's window first. A row in a New family then gets new data of its
  // kind; any other row uses the plain New command on the window that is now active.
  ModuleCommand(row.button);
  if (row.newMenu != NewMenuKind::None)
    NewKind(slot);
  else
    NewCommand();
}

void TMainForm::NewKind(WindowSlot slot) {
  const WindowRow& row = RowOf(slot);
  // Each kind field the row sets, not None, starts new data of that kind.
  if (row.eto != EtoKind::None) NewClimateKind(row.eto);
  if (row.rain != RainKind::None) NewRainKind(static_cast<int>(row.rain));
  if (row.crop != CropKind::None) NewCropKind(row.crop == CropKind::Dry);
}

}  // namespace vsk
