/*
 * Builds the measured-ETo windows: a station line, plus a year for daily data, above a sheet table
 * over a MeasuredEtoSheet of the window's kind. Edits from either part end in Edited, which
 * retitles the window and tells the shell that commands and climate data changed. Typing alone
 * only refreshes the commands. Refresh redraws the fields, the table and the caption from the
 * workspace. Commit stores whichever of the table or the focused field holds a pending edit.
 */
#include "ui/windows/climate/vskmeasuredeto.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/base/vsktextid.h"

namespace vsk {

TMEToForm::TMEToForm(Shell& shell, WindowSlot slot, vsk::EtoKind kind)
    : TEtoDataForm(shell, slot, EtoKindCode(kind)),
      sheet_(std::make_unique<MeasuredEtoSheet>(ws_, kind)),
      fields_(new StationFields(ws_, this)) {
  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(6, 6, 6, 6);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->addWidget(WithTextId(new QLabel(body), ws_, Msg::OutStation), 0, 0);
  grid->addWidget(fields_->Make(StationFields::Station, body), 0, 1);
  // Only the daily kind makes a Year edit; elsewhere that slot of StationFields stays nullptr and
  // showing it is skipped.
  if (kind == EtoKind::DayMeasured) {
    grid->addWidget(WithTextId(new QLabel(body), ws_, Msg::OutYear), 0, 2);
    grid->addWidget(fields_->Make(StationFields::Year, body), 0, 3);
  }
  // Column 4 takes the spare width, so the station and year fields keep their widths at the left.
  grid->setColumnStretch(4, 1);
  outer->addLayout(grid);
  sheetTable_ = MakeSheetTable(*sheet_, body, "METoGrid", [this] { Edited(); });
  outer->addWidget(sheetTable_, 1);
  setWidget(body);
  connect(fields_, &StationFields::typed, this, [this] { shell_.CommandsChanged(); });
  connect(fields_, &StationFields::stored, this, [this] { Edited(); });
  // Fills the fields and the table from the workspace and sets the first caption.
  Refresh();
}

void TMEToForm::Refresh() {
  fields_->Show();
  sheetTable_->Show();
  setWindowTitle(CaptionText());
}

void TMEToForm::Commit() {
  // An open cell editor wins; otherwise only a focused station field is stored.
  if (sheetTable_->Editing())
    sheetTable_->Commit();
  else
    fields_->CommitFocused(focusWidget());
}

void TMEToForm::Edited() {
  setWindowTitle(CaptionText());
  shell_.CommandsChanged();
  shell_.ClimateDataEdited();
}

TMonthMEToForm::TMonthMEToForm(Shell& shell)
    : TMEToForm(shell, WindowSlot::MonthMETo, EtoKind::MonthMeasured) {}

TDecMEToForm::TDecMEToForm(Shell& shell)
    : TMEToForm(shell, WindowSlot::DecMETo, EtoKind::DecadeMeasured) {}

TDayMEToForm::TDayMEToForm(Shell& shell)
    : TMEToForm(shell, WindowSlot::DayMETo, EtoKind::DayMeasured) {}

void TDayMEToForm::NewData() {
  TEtoDataForm::NewData();
  // After the base reset, the session's ETo kind is set to daily measured so that the fresh data
  // match this window.
  ws_.session.EtoKind = EtoKindCode(EtoKind::DayMeasured);
}

}  // namespace vsk
