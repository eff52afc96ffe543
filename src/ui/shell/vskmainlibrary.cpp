// New crop and soil data from the crop and soil library.
#include "core/vskdatafile.h"
#include "core/vskworkspace.h"
#include "crop/vskcropsoilcalc.h"
#include "library/vsklibrary.h"
#include "ui/base/vskdatachild.h"
#include "ui/dialogs/vsklibraryform.h"
#include "ui/shell/vskmain.h"

namespace vsk {

// Runs the library dialog for crops or for soils. A cancelled dialog does nothing, and so does an
// accepted one with no entry selected.
void TMainForm::NewFromLibrary(bool crops) {
  TLibraryForm dialog(ws_, crops, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (crops) {
    if (const LibraryCrop* entry = dialog.SelectedCrop()) TakeLibraryCrop(*entry);
  } else {
    if (const LibrarySoil* entry = dialog.SelectedSoil()) TakeLibrarySoil(*entry);
  }
}

bool TMainForm::TakeLibraryCrop(const LibraryCrop& entry) {
  // dry starts true and goes to CropRecordOf along with the entry; NewCropKind then uses it to
  // pick the crop kind of the new data.
  bool dry = true;
  const TCropRecord crop = CropRecordOf(entry, dry);
  OpenCropWindow(ws_.session.CropIsDry);
  NewCropKind(dry);
  TDataForm* w = ActiveDataForm();
  // The user kept the crop the window held (or no crop window could be opened).
  if (!w || !Holds(RowOf(w->Slot()), DataKind::Crop) || ws_.session.HasData(DataKind::Crop))
    return false;
  ws_.crop = crop;
  // Only months 1 to 12 set a planting date. For example, month 4 gives "01/04", which
  // ParseDayMonth reads; any other value keeps the date in force.
  if (entry.plantingMonth >= 1 && entry.plantingMonth <= 12) {
    const std::string day = FormatC("01/%02d", entry.plantingMonth);
    if (const auto planting = ParseDayMonth(day)) ws_.session.PlantingDate = *planting;
  }
  ws_.session.UserEdited(DataKind::Crop);
  w->Refresh();
  UpdateCommands();
  return true;
}

bool TMainForm::TakeLibrarySoil(const LibrarySoil& entry) {
  // The same order as for crops: open the soil window, clear it with New, then take the entry only
  // if the soil data are really gone.
  OpenSoilWindow();
  NewCommand();
  TDataForm* w = ActiveDataForm();
  if (!w || !Holds(RowOf(w->Slot()), DataKind::Soil) || ws_.session.HasData(DataKind::Soil))
    return false;
  ws_.soil = SoilRecordOf(entry);
  ws_.session.UserEdited(DataKind::Soil);
  w->Refresh();
  UpdateCommands();
  return true;
}

}  // namespace vsk
