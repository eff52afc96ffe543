/*
 * Keeps the per-kind bookkeeping of SessionState: each data kind moves between dsNone, dsChanged
 * and dsSaved as modules report reads, writes, resets and edits. A snapshot of the six file names
 * and the planting-date text is taken at construction, at StartUp and by TakeSnapshot.
 * UpdateSessionChanged compares the current state against that snapshot and can only lower
 * SessionChanged to 1. A successful write and a file chosen in a dialog move the kind's current
 * folder; a successful read does not.
 */
#include "core/vsksessionstate.h"

namespace vsk {

SessionState::SessionState() {
  // Every name starts as kUntitled, so the snapshot taken next holds six untitled names and the
  // date text of PlantingDate 0.
  FileName.fill(kUntitled);
  SessionSnapshot = CurrentSnapshot();
}

FolderKind FolderOf(DataKind kind) {
  // The Pattern and Schedule kinds have no folder of their own and share the Session folder.
  switch (kind) {
    case DataKind::Climate:
      return FolderKind::Climate;
    case DataKind::Rain:
      return FolderKind::Rain;
    case DataKind::Crop:
      return FolderKind::Crop;
    case DataKind::Soil:
      return FolderKind::Soil;
    case DataKind::Pattern:
    case DataKind::Schedule:
      return FolderKind::Session;
  }
  // Reached only for a value outside the listed enumerators.
  return FolderKind::Session;
}

void SessionState::ReaderSucceeded(DataKind kind, const std::string& path) {
  // Unlike WriterSucceeded, a read leaves the current folder of the kind as it was.
  File(kind) = path;
  StatusOf(kind) = dsSaved;
}

void SessionState::WriterSucceeded(DataKind kind, const std::string& path) {
  File(kind) = path;
  StatusOf(kind) = dsSaved;
  Current(FolderOf(kind)) = FileFolder(path);
}

void SessionState::FileChosen(DataKind kind, const std::string& path) {
  Current(FolderOf(kind)) = FileFolder(path);
}

void SessionState::RecordReset(DataKind kind) {
  StatusOf(kind) = dsNone;
  File(kind) = kUntitled;
}

void SessionState::UserEdited(DataKind kind) {
  StatusOf(kind) = dsChanged;
}

void SessionState::StartUp(const Options& options) {
  for (int k = 0; k < kDataKindCount; ++k) RecordReset(static_cast<DataKind>(k));
  EtoKind = 0;
  RainKind = options.newraintype;
  CropIsDry = options.newcropnotrice;
  PlantingDate = 0;
  SavedPlantingDate = 0;
  SessionFileName.clear();
  // The same value TakeSnapshot sets; UpdateSessionChanged never sets it back to 2.
  SessionChanged = 2;
  KeepDataOnClose = true;
  CloseCancelled = false;
  ScheduleAdjusted = false;
  SessionSnapshot = CurrentSnapshot();
}

std::array<std::string, 7> SessionState::CurrentSnapshot() const {
  // Only the first 100 characters count, so two names that differ only after that compare equal.
  auto cut = [](const std::string& s) { return s.substr(0, 100); };
  return {cut(File(DataKind::Climate)), cut(File(DataKind::Rain)),    cut(File(DataKind::Crop)),
          cut(File(DataKind::Soil)),    FormatDayMonth(PlantingDate), cut(File(DataKind::Pattern)),
          cut(File(DataKind::Schedule))};
}

void SessionState::TakeSnapshot() {
  SessionSnapshot = CurrentSnapshot();
  SavedPlantingDate = PlantingDate;
  SessionChanged = 2;
}

// Field 4 is skipped in the loop, so a changed planting date marks the session only when
// plantingShown is true and PlantingDate differs from SavedPlantingDate.
void SessionState::UpdateSessionChanged(bool plantingShown) {
  const auto now = CurrentSnapshot();
  for (int i = 0; i < 7; ++i) {
    if (i == 4) continue;  // the planting date is compared as a date below
    if (now[static_cast<size_t>(i)] != SessionSnapshot[static_cast<size_t>(i)]) SessionChanged = 1;
  }
  if (plantingShown && PlantingDate != SavedPlantingDate) SessionChanged = 1;
}

}  // namespace vsk
