/*
 * Remembers what the data status panel last showed. On each Update it compares the session state
 * with that, rebuilds only the fields whose status or file name changed, and reports which fields,
 * the crop kind and the title need redrawing. Each data kind's snapshot lives in shown_, and
 * Forget clears one to force a redraw. Update also has the session refresh its changed flag before
 * the title is compared.
 */
#include "output/vskstatusmodel.h"

#include <cctype>

namespace vsk {

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The tooltip always holds the whole path, even when the status is none and no text is shown.
StatusFieldView FileField(byte status, const std::string& name) {
  StatusFieldView v;
  v.tooltip = name;
  if (status == dsNone) return v;
  v.text = Lower(FileNameOnly(name));
  v.red = status == dsChanged;
  return v;
}

}  // namespace

StatusFieldId StatusFieldOf(DataKind kind) {
  switch (kind) {
    case DataKind::Climate:
      return StatusFieldId::Eto;
    case DataKind::Rain:
      return StatusFieldId::Rain;
    case DataKind::Crop:
      return StatusFieldId::Crop;
    case DataKind::Soil:
      return StatusFieldId::Soil;
    case DataKind::Pattern:
      return StatusFieldId::Pattern;
    case DataKind::Schedule:
      return StatusFieldId::Schedule;
  }
  // Reached only for a value outside the enum's listed kinds.
  return StatusFieldId::Eto;
}

void DataStatusModel::Forget(DataKind kind) {
  shown_[static_cast<size_t>(kind)].valid = false;
}

StatusChanges DataStatusModel::Update(SessionState& s, bool cropWindowOpen) {
  StatusChanges changes;
  for (int k = 0; k < kDataKindCount; ++k) {
    const auto kind = static_cast<DataKind>(k);
    Shown& shown = shown_[static_cast<size_t>(k)];
    const byte status = s.StatusOf(kind);
    const std::string& name = s.File(kind);
    // An unchanged kind is skipped, so its field is not reported as changed.
    if (shown.valid && shown.status == status && shown.name == name) continue;
    shown = {true, status, name};
    const auto field = static_cast<size_t>(StatusFieldOf(kind));
    // A schedule is shown once it has a file or changes of its own.
    const bool visible = kind != DataKind::Schedule || name != kUntitled || status == dsChanged;
    fields_[field] = FileField(visible ? status : static_cast<byte>(dsNone), name);
    changes.field[field] = true;
    if (kind == DataKind::Crop) changes.crop = true;
  }
  // The first update only records the crop kind, so cropKind is reported only on a later flip
  // between dry and rice.
  if (kindValid_ && cropIsDry_ != s.CropIsDry) changes.cropKind = true;
  kindValid_ = true;
  cropIsDry_ = s.CropIsDry;
  StatusFieldView planting;
  // With the crop window closed the planting field is empty and not red. It is compared with the
  // field itself, not with a snapshot in shown_.
  if (cropWindowOpen) {
    planting.text = FormatDayMonth(s.PlantingDate);
    planting.red = s.PlantingDate != s.SavedPlantingDate;
  }
  auto& plantingField = fields_[static_cast<size_t>(StatusFieldId::Planting)];
  if (planting.text != plantingField.text || planting.red != plantingField.red) {
    plantingField = planting;
    changes.field[static_cast<size_t>(StatusFieldId::Planting)] = true;
  }
  // This must run before the title test, which reads the SessionChanged it updates.
  s.UpdateSessionChanged(cropWindowOpen);
  if (!titleValid_ || titleChanged_ != s.SessionChanged || titleName_ != s.SessionFileName) {
    titleValid_ = true;
    titleChanged_ = s.SessionChanged;
    titleName_ = s.SessionFileName;
    changes.title = true;
  }
  return changes;
}

}  // namespace vsk
