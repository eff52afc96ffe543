#include "ui/base/vskdatachild.h"

#include "core/vskworkspace.h"
#include "ui/shell/vskmain.h"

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
  return Msg::SaveClimateQuestion;
}

}  // namespace

TDataForm::TDataForm(TMainForm& main, WindowSlot slot, DataKind kind)
    : Tvskchildform(main, slot), kind_(kind) {}

void TDataForm::FormDeactivate() {
  Commit();
}

bool TDataForm::SaveQuestion() {
  if (ws_.session.StatusOf(kind_) != dsChanged) return true;
  main_.BringToFront(this);
  return main_.AskSaveChanges(ws_.text(SaveQuestionOf(kind_)));
}

std::string TDataForm::FileName() const {
  return ws_.session.File(kind_);
}

bool TDataForm::MayClose() {
  Commit();
  const bool may = SaveQuestion();
  ws_.session.CloseCancelled = !may;
  return may;
}

void TDataForm::Closed() {
  if (ws_.session.KeepDataOnClose) DiscardData();
}

}  // namespace vsk
